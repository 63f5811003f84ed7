// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ini_settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>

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
    const QString texte =
        v.typeId() == QMetaType::QStringList ? v.toStringList().join(',') : v.toString();
    return texte.toLatin1().toStdString();
}

namespace {

// Every key of an INI file and its value, as QSettings reads it.
QMap<QString, QVariant> Contenu(const QString& fichier) {
    QMap<QString, QVariant> m;
    const QSettings s(fichier, QSettings::IniFormat);
    for (const QString& k : s.allKeys()) m.insert(k, s.value(k));
    return m;
}

}  // namespace

bool IniSettingsStore::write(const std::string& key, const std::string& name,
                             const std::string& value) {
    // QSettings' own atomic write renames its temporary file over the old one
    // even when the disk filled up while writing it (Qt 6.4): the old saved
    // game would be lost for a cut file. So the new file is made under
    // another name, read back from the disk, and only then renamed over the
    // old one; a failure at any step leaves the old file as it was.
    const QString dossier = QFileInfo(fichier_).absolutePath();
    if (!QDir().mkpath(dossier)) return false;
    QLockFile verrou(fichier_ + QStringLiteral(".lock"));  // the lock QSettings takes too
    if (!verrou.lock()) return false;
    // Files a writer killed mid-write left behind: every writer makes its
    // files under this lock, so none of them is in use.
    const QString base = QFileInfo(fichier_).fileName() + QLatin1Char('.');
    for (const QString& f :
         QDir(dossier).entryList({base + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        if (f != base + QStringLiteral("lock")) QFile::remove(dossier + QLatin1Char('/') + f);

    // Nothing in an oversized file could be read: the new file replaces it.
    QMap<QString, QVariant> voulu = tropGrand() ? QMap<QString, QVariant>() : Contenu(fichier_);
    voulu.insert(cle(key, name),
                 QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size())));

    QString nouveau;
    {
        QTemporaryFile t(fichier_ + QStringLiteral(".XXXXXX"));
        t.setAutoRemove(false);
        if (!t.open()) return false;
        nouveau = t.fileName();
    }
    auto echec = [&nouveau] {
        QFile::remove(nouveau);
        return false;
    };
    {
        QSettings s(nouveau, QSettings::IniFormat);
        s.setAtomicSyncRequired(true);
        for (auto it = voulu.cbegin(); it != voulu.cend(); ++it) s.setValue(it.key(), it.value());
        s.sync();
        if (s.status() != QSettings::NoError) return echec();
    }
    // Read back through a second name of the same file, which QSettings has
    // never cached: what is on the disk, not what was meant to be.
    const QString relu = nouveau + QStringLiteral(".relu");
    if (::link(QFile::encodeName(nouveau).constData(), QFile::encodeName(relu).constData()) != 0)
        return echec();
    const bool entier = Contenu(relu) == voulu;
    QFile::remove(relu);
    if (!entier) return echec();

    const int fd = ::open(QFile::encodeName(nouveau).constData(), O_RDONLY | O_CLOEXEC);
    const bool surDisque = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!surDisque || ::rename(QFile::encodeName(nouveau).constData(),
                               QFile::encodeName(fichier_).constData()) != 0)
        return echec();
    return true;
}

bool IniSettingsStore::writable() {
    const QString dossier = QFileInfo(fichier_).absolutePath();
    if (!QDir().mkpath(dossier)) return false;
    // A new file in the folder, as the atomic write makes one; gone at once.
    QTemporaryFile essai(dossier + QStringLiteral("/.Bouncelot3-essai-XXXXXX"));
    if (!essai.open() || essai.write("0", 1) != 1 || !essai.flush()) return false;
    // The file itself, when it exists, is replaced by a rename: the folder
    // allows that, but a folder in its place does not.
    return !QFileInfo(fichier_).isDir();
}

std::string IniSettingsStore::location() const {
    return QFileInfo(fichier_).absolutePath().toLocal8Bit().toStdString();
}

}  // namespace platform
