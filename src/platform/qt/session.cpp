// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/session.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtGlobal>
#include <cerrno>

namespace platform {
namespace {

bool platformeChoisie = false;

// The toolkit's Wayland platform is a package of its own (qt6-wayland).
bool PluginWayland() {
    QStringList dossiers =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    dossiers << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& d : dossiers)
        if (QFileInfo::exists(d + QStringLiteral("/platforms/libqwayland-generic.so"))) return true;
    return false;
}

// The compositor's socket the Wayland client library would connect to.
bool SocketWayland(bool sessionWayland) {
    QString nom = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (nom.isEmpty() && sessionWayland) nom = QStringLiteral("wayland-0");
    if (nom.isEmpty()) return false;
    if (!nom.startsWith(QLatin1Char('/'))) {
        const QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (dossier.isEmpty()) return false;
        nom = dossier + QLatin1Char('/') + nom;
    }
    struct stat st {};
    return ::stat(QFile::encodeName(nom).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

void EnsureRuntimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // The same folder the toolkit would fall back to, so other programs of the
    // session agree on it: the temporary folder's runtime-USER.
    const uid_t uid = ::getuid();
    QByteArray utilisateur;
    if (const passwd* pw = ::getpwuid(uid)) utilisateur = pw->pw_name;
    if (utilisateur.isEmpty()) utilisateur = QByteArray::number(uid);
    const QByteArray dossier = QFile::encodeName(QDir::tempPath()) + "/runtime-" + utilisateur;
    if (::mkdir(dossier.constData(), 0700) != 0 && errno != EEXIST) return;
    // Only a real folder of ours, closed to everyone else, will do.
    struct stat st {};
    if (::lstat(dossier.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid) return;
    if ((st.st_mode & 0777) != 0700 && ::chmod(dossier.constData(), 0700) != 0) return;
    qputenv("XDG_RUNTIME_DIR", dossier);
}

void ChooseToolkitPlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    const bool sessionWayland = qgetenv("XDG_SESSION_TYPE") == "wayland";
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = SocketWayland(sessionWayland) && PluginWayland();
    QByteArray choix;
    if (wayland && (sessionWayland || !x11))
        choix = "wayland";
    else if (x11)
        choix = "xcb";
    if (choix.isEmpty()) return;  // no display at all: the toolkit says so
    qputenv("QT_QPA_PLATFORM", choix);
    platformeChoisie = true;
}

bool ToolkitOnX11Only() {
    // "xcb" or "xcb:options"; a list ("xcb;offscreen") has a fallback.
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    return plateforme == "xcb" || plateforme.startsWith("xcb:");
}

QString MissingDisplay() {
    const QString plateforme = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (plateforme.isEmpty()) {
        // Nothing chosen: neither display can serve, and the toolkit's own guesses would fail.
        if (!x11.isEmpty()) return {};
        if (wayland.isEmpty()) return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return QStringLiteral("DISPLAY is not set and the Wayland display '%1' cannot be used")
            .arg(wayland);
    }
    if (ToolkitOnX11Only() && x11.isEmpty()) return QStringLiteral("DISPLAY is not set");
    return {};
}

void ForgetToolkitPlatformChoice() {
    if (platformeChoisie) qunsetenv("QT_QPA_PLATFORM");
    platformeChoisie = false;
}

}  // namespace platform
