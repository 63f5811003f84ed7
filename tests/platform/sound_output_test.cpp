// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output with no server to answer: every call is ignored, at once.

#include "platform/sound/sound_output.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "view/atlas.h"

namespace {

// Sets an environment variable for the life of the object, then puts it back.
class Variable {
public:
    Variable(const char* nom, const std::string& valeur) : nom_(nom) {
        if (const char* v = getenv(nom)) avant_ = v;
        setenv(nom, valeur.c_str(), 1);
    }
    ~Variable() {
        if (avant_)
            setenv(nom_, avant_->c_str(), 1);
        else
            unsetenv(nom_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* nom_;
    std::optional<std::string> avant_;
};

TEST(SoundOutput, WithNoServerEveryCallIsIgnored) {
    // The library is pointed at a socket where nothing listens.
    const QTemporaryDir vide;
    ASSERT_TRUE(vide.isValid());
    const Variable serveur("PULSE_SERVER",
                           "unix:" + vide.filePath(QStringLiteral("personne")).toStdString());
    QFile f(view::ressource::Son("Pose"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pose = f.readAll();
    const std::string_view octets(pose.constData(), static_cast<std::size_t>(pose.size()));

    platform::SoundOutput sortie;
    sortie.setFormat(octets);
    for (int i = 0; i < 3; ++i) sortie.play(octets);
    sortie.setFormat("not a wave");
    sortie.play("not a wave");
    EXPECT_FALSE(sortie.connected());
}

}  // namespace
