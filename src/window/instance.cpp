#include "window/instance.h"

#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {
namespace {

int paire[2] = {-1, -1};

void SurSignal(int) {
    const char c = 1;
    // Only a write, which is safe in a signal handler; the loop does the rest.
    [[maybe_unused]] const auto n = ::write(paire[0], &c, 1);
}

}  // namespace

InstanceUnique::InstanceUnique(const QString& nomExecutable) {
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty()) dossier = QDir::tempPath();
    chemin_ = dossier + QLatin1Char('/') + nomExecutable + QStringLiteral(".lock");
}

bool InstanceUnique::Acquerir() {
    verrou_ = std::make_unique<QLockFile>(chemin_);
    // A lock left by a crashed copy is taken over (its process is gone).
    return verrou_->tryLock(0);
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

}  // namespace shell
