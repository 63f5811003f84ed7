// SPDX-License-Identifier: GPL-3.0-or-later
// The program: `bouncelot3 [NAME]` plays in a window; `bouncelot3 --headless
// [--seed N] [--config-dir DIR] [--mail-probe] [NAME]` plays a script from
// standard input on the virtual clock. `--help` tells the rest.

#include <QGuiApplication>
#include <cstdio>
#include <istream>
#include <ostream>
#include <streambuf>

#include "app/headless.h"
#include "app/ligne_commande.h"
#include "app/parties.h"
#include "app/reel.h"
#include "app/regard_seul.h"
#include "platform/qt/session.h"

namespace {

// Help and version go to standard output; a failed write is an error.
int Afficher(const char* texte) {
    std::fputs(texte, stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// A stream buffer straight over a C stream, for the headless run's script and
// replies. The standard C++ streams are not used: <iostream> sets up the C++
// library's locales at every start (a quarter of a megabyte of its pages
// resident), for a window that never writes a line.
class TamponC : public std::streambuf {
public:
    explicit TamponC(std::FILE* f) : f_(f) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return std::fputc(c, f_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), f_));
    }
    int sync() override { return std::fflush(f_) == 0 ? 0 : -1; }
    int_type underflow() override {
        const int c = std::getc(f_);
        if (c == EOF) return traits_type::eof();
        lu_ = static_cast<char>(c);
        setg(&lu_, &lu_, &lu_ + 1);
        return traits_type::to_int_type(lu_);
    }

private:
    std::FILE* f_;
    char lu_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const app::LigneCommande l = app::LireLigneCommande(argc, argv);
    switch (l.action) {
        case app::LigneCommande::Action::Aide:
            return Afficher(app::TexteAide());
        case app::LigneCommande::Action::Version:
            return Afficher("Bouncelot3 " BL_VERSION "\n");
        case app::LigneCommande::Action::Erreur:
            std::fprintf(stderr, "bouncelot3: %s\nTry 'bouncelot3 --help' for more information.\n",
                         l.erreur.c_str());
            return 2;
        case app::LigneCommande::Action::Jouer:
            break;
    }
    // The toolkit sees the program's name only: its own options (-platform,
    // -style, -session...) would otherwise take a saved game's name. It is set
    // up through its environment variables (QT_QPA_PLATFORM...).
    static char nomParDefaut[] = "bouncelot3";
    char* argvQt[] = {argc > 0 && argv[0] ? argv[0] : nomParDefaut, nullptr};
    int argcQt = 1;
    platform::EnsureRuntimeDir();
    if (!l.replay.empty()) {
        // Watched in the game's window where there is a display to show it;
        // else (or with --headless) straight through on the virtual clock.
        if (!l.headless) {
            platform::ChooseToolkitPlatform();
            if (platform::MissingDisplay().isEmpty() &&
                !qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
                QGuiApplication::setDesktopFileName(
                    QStringLiteral("io.github.bouncelot3.Bouncelot3"));
                return app::RegarderReel(l.replay, l.vitesse, argcQt, argvQt);
            }
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argcQt, argvQt);
        TamponC sortie(stdout), erreurs(stderr);
        std::ostream out(&sortie), err(&erreurs);
        const bool lu = app::RejouerFichier(l.replay, l.vitesse, out, err);
        out.flush();
        return lu ? 0 : 1;
    }
    if (!l.headless) {
        platform::ChooseToolkitPlatform();
        // Said in one line, where the toolkit would abort with its own words.
        const QString sansAffichage = platform::MissingDisplay();
        if (!sansAffichage.isEmpty()) {
            std::fprintf(stderr, "bouncelot3: cannot open the display: %s\n",
                         qPrintable(sansAffichage));
            return 1;
        }
        // The desktop entry's name: the window's id on Wayland, and what task
        // bars match it with for its icon and name.
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bouncelot3.Bouncelot3"));
        return app::ExecuterReel(l.options, argcQt, argvQt);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argcQt, argvQt);
    TamponC entree(stdin), sortie(stdout), erreurs(stderr);
    std::istream in(&entree);
    std::ostream out(&sortie), err(&erreurs);
    in.tie(&out);  // the replies so far go out before the next line is waited for
    err.setf(std::ios::unitbuf);
    return app::ExecuterHeadless(l.options, in, out, err);
}
