#pragma once
// One running copy at a time, per executable name and user; and the signals a
// desktop sends to close a program, turned into an ordinary close.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace shell {

class InstanceUnique {
public:
    // The lock is named after the executable's file name, in the user's runtime folder.
    explicit InstanceUnique(const QString& nomExecutable);
    // False when another copy runs (its lock is held by a live process).
    bool Acquerir();
    QString chemin() const { return chemin_; }

private:
    QString chemin_;
    std::unique_ptr<QLockFile> verrou_;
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

}  // namespace shell
