// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/instance.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <algorithm>
#include <csignal>
#include <cstring>

namespace window {
namespace {

int paire[2] = {-1, -1};

void SurSignal(int) {
    const char c = 1;
    // Only a write, which is safe in a signal handler; the loop does the rest.
    [[maybe_unused]] const auto n = ::write(paire[0], &c, 1);
}

constexpr char kCommandeMontrer[] = "montrer";
constexpr char kNomWayland[] = "XDG_ACTIVATION_TOKEN";
constexpr char kNomX11[] = "DESKTOP_STARTUP_ID";
constexpr char kNomReglages[] = "settings";
constexpr char kNomParties[] = "games";
// Calls read at once at most: more would be another copy's doing gone wrong.
constexpr std::size_t kAppelsMax = 8;

// A folder only this user can enter: no other user can put a socket there
// before ours, nor reach ours.
bool DossierPrive(const QString& dossier) {
    struct stat st {};
    return ::lstat(QFile::encodeName(dossier).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// The socket's address; false when the path does not fit in one.
bool Adresse(const QString& chemin, sockaddr_un& adresse) {
    const QByteArray c = QFile::encodeName(chemin);
    adresse = {};
    adresse.sun_family = AF_UNIX;
    if (c.isEmpty() || static_cast<std::size_t>(c.size()) >= sizeof adresse.sun_path) return false;
    std::memcpy(adresse.sun_path, c.constData(), static_cast<std::size_t>(c.size()));
    return true;
}

// A token's text: printable ASCII, nothing that could cut a line or a property.
bool TextePropre(const QByteArray& t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

}  // namespace

// One later copy's call being read.
struct InstanceUnique::Appel {
    int fd = -1;
    QByteArray lu;
    std::unique_ptr<QSocketNotifier> notifier;
};

JetonActivation JetonActivation::DuLancement() {
    return {qgetenv(kNomWayland), qgetenv(kNomX11)};
}

InstanceUnique::InstanceUnique(const QString& nomExecutable) {
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const bool prive = !dossier.isEmpty() && DossierPrive(dossier);
    if (dossier.isEmpty()) dossier = QDir::tempPath();
    chemin_ = dossier + QLatin1Char('/') + nomExecutable + QStringLiteral(".lock");
    if (prive)
        cheminAppels_ = dossier + QLatin1Char('/') + nomExecutable + QStringLiteral(".socket");
}

InstanceUnique::~InstanceUnique() {
    notifier_.reset();
    for (auto& a : appels_) {
        a->notifier.reset();
        ::close(a->fd);
    }
    if (ecoute_ >= 0) {
        ::close(ecoute_);
        ::unlink(QFile::encodeName(cheminAppels_).constData());
    }
}

bool InstanceUnique::Acquerir() {
    verrou_ = std::make_unique<QLockFile>(chemin_);
    // A lock left by a crashed copy is taken over (its process is gone).
    if (!verrou_->tryLock(0)) return false;
    sockaddr_un adresse;
    if (cheminAppels_.isEmpty() || !Adresse(cheminAppels_, adresse)) return true;
    ecoute_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (ecoute_ < 0) return true;
    // Only the lock's holder listens: a socket already there was left by a
    // copy that crashed, and nobody answers on it any more.
    ::unlink(adresse.sun_path);
    if (::bind(ecoute_, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(ecoute_, 4) != 0) {
        ::close(ecoute_);
        ecoute_ = -1;
    }
    return true;
}

bool InstanceUnique::AppelerPremiere(const JetonActivation& jeton) const {
    sockaddr_un adresse;
    if (cheminAppels_.isEmpty() || !Adresse(cheminAppels_, adresse)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Non-blocking: a copy that stopped taking calls is not waited for. The
    // message fits in the socket's buffer, and is read after this copy ends.
    const QByteArray message = MessageAppel(jeton);
    const bool envoye =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0 &&
        ::send(fd, message.constData(), static_cast<std::size_t>(message.size()), MSG_NOSIGNAL) ==
            message.size();
    ::close(fd);
    return envoye;
}

void InstanceUnique::EcouterAppels(std::function<void(const JetonActivation&)> montrer) {
    montrer_ = std::move(montrer);
    if (ecoute_ < 0 || notifier_) return;
    notifier_ = std::make_unique<QSocketNotifier>(ecoute_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Accepter(); });
}

void InstanceUnique::Accepter() {
    for (;;) {
        const int fd = ::accept4(ecoute_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Only this user's own programs can reach the folder; checked again all the same.
        ucred qui{};
        socklen_t taille = sizeof qui;
        if (appels_.size() >= kAppelsMax ||
            ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &qui, &taille) != 0 ||
            qui.uid != ::getuid()) {
            ::close(fd);
            continue;
        }
        auto appel = std::make_unique<Appel>();
        appel->fd = fd;
        appel->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        Appel* a = appel.get();
        QObject::connect(a->notifier.get(), &QSocketNotifier::activated, [this, a] { Lire(*a); });
        appels_.push_back(std::move(appel));
    }
}

void InstanceUnique::Lire(Appel& appel) {
    char tampon[512];
    bool fini = false;
    for (;;) {
        const auto n = ::read(appel.fd, tampon, sizeof tampon);
        if (n > 0) {
            appel.lu.append(tampon, n);
            if (appel.lu.size() <= kTailleAppelMax) continue;
            appel.lu.clear();  // too long to be a call
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (errno == EINTR) continue;
            return;  // more to come
        }
        fini = true;
        break;
    }
    if (!fini) return;
    JetonActivation jeton;
    const bool valable = LireAppel(appel.lu, jeton);
    // The notifier runs this: it goes once its signal has returned.
    appel.notifier->setEnabled(false);
    appel.notifier.release()->deleteLater();
    ::close(appel.fd);
    appels_.erase(std::find_if(appels_.begin(), appels_.end(),
                               [&](const auto& a) { return a.get() == &appel; }));
    if (valable && montrer_) montrer_(jeton);
}

QByteArray InstanceUnique::MessageAppel(const JetonActivation& jeton) {
    QByteArray m = QByteArray(kCommandeMontrer) + '\n';
    if (!jeton.wayland.isEmpty() && TextePropre(jeton.wayland))
        m += QByteArray(kNomWayland) + '=' + jeton.wayland + '\n';
    if (!jeton.x11.isEmpty() && TextePropre(jeton.x11))
        m += QByteArray(kNomX11) + '=' + jeton.x11 + '\n';
    if (jeton.reglages) m += QByteArray(kNomReglages) + "=1\n";
    if (jeton.parties) m += QByteArray(kNomParties) + "=1\n";
    return m.size() <= kTailleAppelMax ? m : QByteArray(kCommandeMontrer) + '\n';
}

bool InstanceUnique::LireAppel(const QByteArray& message, JetonActivation& jeton) {
    jeton = {};
    if (message.size() > kTailleAppelMax || !message.endsWith('\n')) return false;
    const QList<QByteArray> lignes = message.chopped(1).split('\n');
    if (lignes.front() != kCommandeMontrer) return false;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QByteArray& l = lignes[i];
        const qsizetype egal = l.indexOf('=');
        if (egal <= 0 || !TextePropre(l)) return false;
        const QByteArray nom = l.left(egal), valeur = l.mid(egal + 1);
        if (nom == kNomWayland) jeton.wayland = valeur;
        if (nom == kNomX11) jeton.x11 = valeur;
        if (nom == kNomReglages) jeton.reglages = valeur == "1";
        if (nom == kNomParties) jeton.parties = valeur == "1";
        // Other names: a later version's, left alone.
    }
    return true;
}

SignauxFermeture::SignauxFermeture(std::function<void()> fermer) : fermer_(std::move(fermer)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(paire[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char tampon[16];
        [[maybe_unused]] const auto n = ::read(paire[1], tampon, sizeof tampon);
        if (fermer_) fermer_();
    });
    struct sigaction sa {};
    sa.sa_handler = &SurSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
}

SignauxFermeture::~SignauxFermeture() {
    for (int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
    notifier_.reset();
    for (int& fd : paire) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace window
