// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy at a time, per executable name and user: a later copy asks
// the running one to show itself and ends. And the signals a desktop sends to
// close a program, turned into an ordinary close.

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace window {

// What the desktop gave a launch so that its window may take the focus: the
// Wayland activation token (XDG_ACTIVATION_TOKEN) and the X11 startup id
// (DESKTOP_STARTUP_ID); either may be empty.
struct JetonActivation {
    QByteArray wayland;
    QByteArray x11;
    // The later copy was started with --settings: the settings window opens.
    bool reglages = false;
    // Likewise with --games: the games window opens.
    bool parties = false;
    // The launch's own, read from its environment.
    static JetonActivation DuLancement();
};

class InstanceUnique {
public:
    // The lock and the call socket are named after the executable's file name,
    // in the user's runtime folder.
    explicit InstanceUnique(const QString& nomExecutable);
    ~InstanceUnique();
    // False when another copy runs (its lock is held by a live process). The
    // copy that takes the lock listens for the calls of later ones.
    bool Acquerir();
    // From a copy that did not get the lock: asks the running one to show
    // itself, handing it the launch's token; false when it cannot be reached.
    // Never waits.
    bool AppelerPremiere(const JetonActivation& jeton) const;
    // The running copy: `montrer` runs on the event loop at each later copy's
    // call (the application object must exist). Nothing wakes up meanwhile.
    void EcouterAppels(std::function<void(const JetonActivation&)> montrer);
    QString chemin() const { return chemin_; }
    // Empty when the runtime folder is not a private one: no call is taken then.
    QString cheminAppels() const { return cheminAppels_; }

    // The text of one call, and back: a later copy's message to the running one.
    static QByteArray MessageAppel(const JetonActivation& jeton);
    static bool LireAppel(const QByteArray& message, JetonActivation& jeton);
    static constexpr int kTailleAppelMax = 4096;

private:
    struct Appel;
    void Accepter();
    void Lire(Appel& appel);

    QString chemin_;
    QString cheminAppels_;
    std::unique_ptr<QLockFile> verrou_;
    int ecoute_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<std::unique_ptr<Appel>> appels_;
    std::function<void(const JetonActivation&)> montrer_;
};

// SIGTERM, SIGINT and SIGHUP call `fermer` on the event loop, not in the signal handler.
class SignauxFermeture : public QObject {
public:
    explicit SignauxFermeture(std::function<void()> fermer);
    ~SignauxFermeture() override;

private:
    std::function<void()> fermer_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace window
