#include "platform/qt/ini_settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

IniSettingsStore::IniSettingsStore(const std::string& dossier) {
    QString d = QString::fromStdString(dossier);
    if (d.isEmpty())
        d = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Bouncelot3";
    fichier_ = d + "/Bouncelot3.ini";
}

QString IniSettingsStore::encodedName(const std::string& name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // An empty name would address the key itself; "_" is no encoding of a byte.
    if (name.empty()) return QStringLiteral("_");
    QString s;
    s.reserve(static_cast<qsizetype>(name.size()));
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        const bool garde = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == '-';
        if (garde) {
            s += QChar(c);
        } else {
            s += QChar('_');
            s += QChar(kHex[c >> 4]);
            s += QChar(kHex[c & 15]);
        }
    }
    return s;
}

QString IniSettingsStore::cle(const std::string& key, const std::string& name) const {
    // The key path is the program's own ("SOFTWARE\Bouncelot3"): its segments
    // become groups. Only the value name can come from outside.
    QString chemin = QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
    chemin.replace('\\', '/');
    return chemin + '/' + encodedName(name);
}

bool IniSettingsStore::tropGrand() const {
    const QFileInfo f(fichier_);
    return f.exists() && f.size() > kTailleMax;
}

std::optional<std::string> IniSettingsStore::read(const std::string& key, const std::string& name) {
    // A file this big was never written by the game: read as holding nothing,
    // rather than parsed for seconds into hundreds of megabytes.
    if (tropGrand()) return std::nullopt;
    const QSettings s(fichier_, QSettings::IniFormat);
    const QVariant v = s.value(cle(key, name));
    if (!v.isValid()) return std::nullopt;
    // A value edited by hand into a list reads as its items joined again.
    const QString texte = v.typeId() == QMetaType::QStringList ? v.toStringList().join(',') : v.toString();
    return texte.toLatin1().toStdString();
}

bool IniSettingsStore::write(const std::string& key, const std::string& name, const std::string& value) {
    // Nothing in an oversized file could be read: a new file replaces it.
    if (tropGrand()) QFile::remove(fichier_);
    QSettings s(fichier_, QSettings::IniFormat);
    // QSettings then writes a temporary file and renames it over the old one,
    // under a lock: a crash mid-write leaves the old file whole.
    s.setAtomicSyncRequired(true);
    s.setValue(cle(key, name), QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size())));
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace platform
