// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/parties.h"
#include "debug/invariants.h"
#include "debug/trace.h"
#include "lang/cp1252.h"
#include "platform/core/gamepads.h"
#include "platform/core/headless_desktop.h"
#include "platform/core/langid.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/touches.h"
#include "platform/qt/ini_settings_store.h"
#include "shell/jeu.h"
#include "store/bdr.h"
#include "store/crypter.h"
#include "view/assemblage.h"

namespace app {
namespace {

using platform::Ms;

// Splits at any white space, so runs of blanks count as one separator and a blank line gives an
// empty list. Commande tests for that before it reads m[0].
std::vector<std::string> Mots(const std::string& ligne) {
    std::istringstream in(ligne);
    std::vector<std::string> mots;
    for (std::string m; in >> m;) mots.push_back(m);
    return mots;
}

// The whole text must be a decimal number: "12x" stops at the x, short of the end, and fails, as
// do an empty text, a leading "+" and a value too large for long long. A minus sign passes, so
// callers check the range themselves. On failure v may already have changed ("12x" leaves 12 in
// it).
bool LireEntier(const std::string& s, long long& v) {
    const char* fin = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), fin, v);
    return ec == std::errc() && p == fin;
}

namespace vk = platform::vk;

// A sentence as the reason of an error line, which goes on after it.
std::string SansPoint(std::string texte) {
    if (!texte.empty() && texte.back() == '.') texte.pop_back();
    return texte;
}

// Script keeps a pointer to its Session and Session holds its Script by value, so dispatchInput is
// defined below, once both classes are complete.
class Session;

// The script: each line a command, read when the timeline reaches it.
class Script : public platform::InputSource {
public:
    // The two ExecuterHeadless functions pass either a stream or an author and null for the other;
    // dispatchInput looks at the author first. The time starts at the loop's present, so the first
    // line is due at once.
    Script(std::istream* in, Auteur* auteur, platform::VirtualLoop& loop)
        : in_(in), auteur_(auteur), loop_(loop), temps_(loop.now()) {}
    // The due time stays where it is until attendre moves it, so commands that follow one another
    // without a wait are due at the same virtual moment. Once the input has ended, kNever keeps
    // the loop from asking for more.
    Ms nextInputTime() const override { return fin_ ? platform::kNever : temps_; }
    void dispatchInput() override;
    void setSession(Session* s) { session_ = s; }
    // Counted from the loop's present time: a `wait 500` read at 1000 ms makes the next line due
    // at 1500 ms.
    void attendre(Ms ms) { temps_ = loop_.now() + ms; }
    bool fin() const { return fin_; }

private:
    std::istream* in_;
    Auteur* auteur_;
    platform::VirtualLoop& loop_;
    Ms temps_;
    bool fin_ = false;
    Session* session_ = nullptr;
};

// RedemarrerSansEcrire: as if the program had been killed, then started again.
enum class Suite { Continuer, Quitter, Redemarrer, RedemarrerSansEcrire };

// The scheduler, loop, desktop, store and script live for the whole run, while the game itself is
// rebuilt by Executer at each restart. The script therefore goes on at its next line, and time
// does not start again, when a new game takes over.
class Session {
public:
    // With a seed given the random draws can be repeated from one run to the next; otherwise the
    // seed comes from the clock.
    Session(const OptionsHeadless& o, std::istream* in, Auteur* auteur, std::ostream& out,
            std::ostream& err)
        : options_(o),
          out_(out),
          err_(err),
          hasard_(o.seedGiven ? o.seed : platform::clockSeed()),
          loop_(scheduler_),
          bdr_(o.configDir),
          script_(in, auteur, loop_) {
        // The script can be handed a Session still under construction because it uses the pointer
        // in dispatchInput, which waits for the loop to run.
        script_.setSession(this);
        loop_.setInput(&script_);
        bureau_.setSystemLanguageId(platform::systemLangId());
        bureau_.setMailClientWithoutLineBreaks(o.mailProbe);
        bureau_.setSettingsStore(&bdr_);
        // A dialog waits by running the same loop again, one level deeper, until it is done. The
        // script goes on being read meanwhile, which is how an `answer` line can close the dialog
        // that a previous line opened.
        bureau_.setModalWait(
            [this](const std::function<bool()>& done) { loop_.run(platform::kNever, done); });
        // Both pointers are null between two games, and vue_ is still null while Afficher runs, so
        // a window shown at those moments paints nothing.
        bureau_.setOnShown([this] {
            if (jeu_ && vue_) jeu_->affichage().FormPaint();
        });
    }

    // One turn of this loop is one life of the program: build the game, start it, run the timeline
    // until a quit is requested, close, then either start again or return the exit status.
    int Executer() {
        for (;;) {
            // The previous turn ended with a quit request and a reason. Both must be cleared, or
            // the new game would keep the old reason: Fermer replaces nothing but Continuer.
            suite_ = Suite::Continuer;
            loop_.clearQuit();
            // Each run wired as the program starts, its atlas (a copy of the one
            // cut) held as players' is.
            partie_ = std::make_unique<view::Assemblage>(scheduler_, hasard_, bureau_);
            jeu_ = &partie_->jeu();
            // Its games recorded like the real program's.
            partie_->enregistreur().setDossier(DossierParties(options_.configDir));
            partie_->enregistreur().setHorloge(DateLocale);
            jeu_->commandes().setDemandeFermeture([this] { Fermer(Suite::Quitter); });
            vue_ = &partie_->Afficher(atlas_);
            shell::DemarrerSansFenetre(*jeu_, bureau_, options_.argument);
            // Starting may already open a dialog, during which the script can ask to quit or
            // restart; the two windows asked for by the options are opened only if it has not.
            // They open again after a restart.
            if (options_.reglages && suite_ == Suite::Continuer) jeu_->dialogues().ReglagesClick();
            if (options_.parties && suite_ == Suite::Continuer) jeu_->dialogues().PartiesClick();
            loop_.run(platform::kNever);
            if (suite_ == Suite::Continuer) suite_ = Suite::Quitter;  // end of input
            // A `setstore` restart skips the orderly close, so that the text it has just stored is
            // what the next game finds.
            if (suite_ != Suite::RedemarrerSansEcrire) jeu_->FormDestroy();
            // The next run draws on from where this one's game left the generator.
            hasard_ = jeu_->partie().hasard;
            // These two point into partie_, so they are cleared before it is destroyed; the
            // callback given to setOnShown tests them. The generator above is copied out first for
            // the same reason.
            jeu_ = nullptr;
            vue_ = nullptr;
            partie_.reset();
            // A broken invariant is remembered across restarts, so one found in the first game
            // still sets the status when the last one ends.
            if (suite_ != Suite::Redemarrer && suite_ != Suite::RedemarrerSansEcrire)
                return invariantCasse_ ? kStatutInvariantCasse : 0;
        }
    }

    void Commande(const std::string& ligne);
    // The last argument tells the author whether its line is asked for at the top level, or from
    // inside a handler that is waiting, for example on a dialog.
    std::optional<std::string> LigneAuteur(Auteur& a) {
        return a.LigneSuivante(*jeu_, bureau_, loop_.depth() == 1);
    }

    // Debug builds check the game's invariants after every command read at the
    // top level, between handlers (inside a handler's wait they may be half-done).
    void Verifier() {
#ifndef NDEBUG
        // The game goes on after a broken invariant: the message goes to the error stream, and the
        // exit status tells it at the end.
        if (!jeu_ || loop_.depth() != 1) return;
        const std::string faute = debug::VerifierInvariants(jeu_->etat(), jeu_->minuteries());
        if (faute.empty()) return;
        err_ << "invariant broken: " << faute << '\n';
        invariantCasse_ = true;
#endif
    }

private:
    // The first reason wins. If a `quit` is read after a `restart` and before the loop has
    // returned, the program still restarts.
    void Fermer(Suite s) {
        if (suite_ == Suite::Continuer) suite_ = s;
        loop_.requestQuit();
    }
    // A bad command does not stop the script or change the exit status; the line is quoted as it
    // was written and the next one is read.
    void Erreur(const std::string& ligne, const std::string& pourquoi) {
        err_ << "error: " << pourquoi << ": " << ligne << '\n';
    }
    void Touche(const std::string& ligne, const std::vector<std::string>& m);
    void Clic(const std::string& ligne, const std::string& nom);
    void Taper(const std::string& ligne);
    void Souris(const std::string& ligne, const std::vector<std::string>& m);
    void Statut();
    QImage Photo() const;
    void Trace();
    bool CommandeReglages(const std::string& brute, const std::vector<std::string>& m);
    bool CommandeStockage(const std::string& c, const std::string& ligne);
    bool CommandeManette(const std::string& brute, const std::string& ligne,
                         const std::vector<std::string>& m);

    // Held by reference: the options must outlive the session, as they do in ExecuterHeadless,
    // where the session is a local.
    const OptionsHeadless& options_;
    std::ostream& out_;
    std::ostream& err_;
    // Members are built in this order, whatever the constructor's list says: loop_ needs
    // scheduler_, and script_ reads the time from loop_. partie_ comes after what it is wired to,
    // so it is destroyed before them.
    platform::Scheduler scheduler_;
    platform::Random hasard_;
    platform::VirtualLoop loop_;
    platform::HeadlessDesktop bureau_;
    platform::IniSettingsStore bdr_;
    Script script_;
    // Cut once for the whole run; the mask of the shots is its skin.
    const view::Atlas atlas_ = view::AtlasDecoupe();
    std::unique_ptr<view::Assemblage> partie_;
    shell::Jeu* jeu_ = nullptr;
    view::VueQt* vue_ = nullptr;
    Suite suite_ = Suite::Continuer;
    bool invariantCasse_ = false;  // once, in the whole run: the exit status tells it
};

// Takes one line per call and leaves the rest to later turns of the loop. A blank or comment line
// counts as a command that does nothing.
void Script::dispatchInput() {
    std::string ligne;
    bool lue = false;
    if (auteur_) {
        auto l = session_->LigneAuteur(*auteur_);
        if ((lue = l.has_value())) ligne = std::move(*l);
    } else {
        lue = static_cast<bool>(std::getline(*in_, ligne));
    }
    if (!lue) {
        fin_ = true;
        loop_.requestQuit();  // end of input closes the program normally
        return;
    }
    session_->Commande(ligne);
    session_->Verifier();
}

void Session::Commande(const std::string& brute) {
    // Everything from "#" on is dropped: `wait 500 # half a second` leaves two words. Commands get
    // the raw line too, for error messages and for `type`, whose text may hold a "#".
    std::string ligne = brute.substr(0, brute.find('#'));
    // Mots would skip a final carriage return by itself, but `setstore` and `pad connect` take the
    // rest of this line as it stands and would keep it.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const std::vector<std::string> m = Mots(ligne);
    if (m.empty()) return;
    const std::string& c = m[0];
    if (c == "wait") {
        long long ms = 0;
        if (m.size() != 2 || !LireEntier(m[1], ms) || ms < 0)
            return Erreur(brute, "wait needs a count of milliseconds");
        script_.attendre(ms);
    } else if (c == "key") {
        Touche(brute, m);
    } else if (c == "type") {
        Taper(brute);
    } else if (c == "mouse") {
        Souris(brute, m);
    } else if (c == "click") {
        if (m.size() != 2) return Erreur(brute, "click needs one control name");
        Clic(brute, m[1]);
    } else if (c == "activate") {
        if (m.size() != 2 || (m[1] != "on" && m[1] != "off"))
            return Erreur(brute, "activate needs on or off");
        // The desktop changes state first, so that whatever the game does on being told finds the
        // desktop already in agreement.
        bureau_.setActive(m[1] == "on");
        jeu_->NoterActivation(m[1] == "on");
    } else if (c == "answer") {
        // A wrong count of words is turned into None, so it gets the same message as an unknown
        // name.
        const auto r =
            m.size() == 2 ? platform::modalResultFromName(m[1]) : platform::ModalResult::None;
        if (r == platform::ModalResult::None)
            return Erreur(brute, "answer needs ok, cancel, abort, retry, ignore, yes or no");
        if (!bureau_.answer(r)) return Erreur(brute, "no dialog is open");
    } else if (c == "dump") {
        Trace();
    } else if (c == "status") {
        Statut();
    } else if (c == "events") {
        for (const std::string& e : bureau_.takeEvents()) out_ << e << '\n';
        out_.flush();
    } else if (c == "shot") {
        if (m.size() != 2 || !Photo().save(QString::fromStdString(m[1]), "PNG"))
            return Erreur(brute, "shot needs a file it can write");
    } else if (c == "replay") {
        // The speed is 1 when left out. It is checked here for being a whole number, and
        // RejouerFichier receives it as given.
        long long vitesse = 1;
        if (m.size() < 2 || m.size() > 3 || (m.size() == 3 && !LireEntier(m[2], vitesse)))
            return Erreur(brute, "replay needs a file and a speed of 1, 2, 4 or 8");
        RejouerFichier(m[1], static_cast<int>(vitesse), out_, err_);
        out_.flush();
    } else if (c == "games") {
        for (const std::string& l : ListerParties(DossierParties(options_.configDir)))
            out_ << l << '\n';
        out_.flush();
    } else if (c == "restart") {
        Fermer(Suite::Redemarrer);
    } else if (c == "quit") {
        Fermer(Suite::Quitter);
    } else if (CommandeStockage(c, ligne)) {
    } else if (CommandeReglages(brute, m)) {
    } else if (CommandeManette(brute, ligne, m)) {
    } else {
        Erreur(brute, "unknown command");
    }
}

// `settings` prints every setting, `setting NAME VALUE` changes one as the
// settings window does, `setting reset` restores them all.
bool Session::CommandeReglages(const std::string& brute, const std::vector<std::string>& m) {
    // Like the two other helpers that end Commande's chain, it returns true when the first word is
    // one of its own, even after printing an error. False passes the line on, at last to "unknown
    // command".
    if (m[0] == "settings") {
        if (m.size() != 1) {
            Erreur(brute, "settings takes nothing");
            return true;
        }
        for (const auto& [nom, valeur] : shell::Lignes(jeu_->reglages()))
            out_ << nom << '=' << valeur << '\n';
        out_.flush();
    } else if (m[0] == "setting") {
        if (m.size() == 2 && m[1] == "reset") {
            jeu_->dialogues().RestaurerReglages();
        } else if (m.size() != 3) {
            Erreur(brute, "setting needs a name and a value, or reset");
        } else if (const shell::Verdict v = jeu_->dialogues().ChangerReglage(m[1], m[2]); !v) {
            // The first two refusals have short fixed texts. The others reuse the game's own
            // sentence, asked for in English whatever language the game is in, converted to UTF-8,
            // and without its full stop because the quoted line follows.
            Erreur(brute, v.refus == shell::Refus::NomInconnu ? "unknown setting"
                          : v.refus == shell::Refus::ValeurInvalide
                              ? "bad value"
                              : SansPoint(lang::Cp1252VersUtf8(
                                    jeu_->dialogues().TexteRefus(v, lang::LangueAnglais))));
        }
    } else {
        return false;
    }
    return true;
}

// `store` prints the stored saved game as it is stored, or (none); `setstore
// TEXT` stores Crypter(TEXT) (the rest of the line) and starts again on it.
bool Session::CommandeStockage(const std::string& c, const std::string& ligne) {
    const std::string& nom = jeu_->etat().NomSauvegarde;
    if (c == "store") {
        // A name that is not in the store prints (none), while an empty stored value prints an
        // empty line.
        const auto valeur = bdr_.read(store::CleBdr, nom);
        out_ << (valeur ? *valeur : "(none)") << '\n';
        out_.flush();
    } else if (c == "setstore") {
        // Skips the command and exactly one separator: in `setstore abc` the word ends at 8 and
        // the text starts at 9. With two spaces the second belongs to the text, and the bare
        // command gives an empty one.
        const std::size_t debut = ligne.find("setstore") + 8;
        const std::string texte = debut < ligne.size() ? ligne.substr(debut + 1) : std::string();
        store::EcrireStringDansBdr(bdr_, nom, store::Crypter(texte));
        Fermer(Suite::RedemarrerSansEcrire);
    } else {
        return false;
    }
    return true;
}

// A virtual gamepad: `pad connect [NAME]` plugs one in (named by the rest of
// the line), `pad disconnect` pulls out the last one plugged in, and `pad
// press|release BUTTON`, `pad axis AXIS VALUE` act on it, with the
// game-controller names of its buttons and axes.
bool Session::CommandeManette(const std::string& brute, const std::string& ligne,
                              const std::vector<std::string>& m) {
    if (m[0] != "pad") return false;
    const std::string sorte = m.size() > 1 ? m[1] : "";
    if (sorte == "connect") {
        // Inner spaces are kept and outer blanks trimmed. For a name made of blanks both searches
        // find nothing: the first erase empties the text, then npos + 1 wraps to 0 and the second
        // erases from the start of an empty text, which is valid.
        std::string nom = ligne.substr(ligne.find("connect") + 7);
        nom.erase(0, nom.find_first_not_of(" \t"));
        nom.erase(nom.find_last_not_of(" \t") + 1);
        bureau_.connectPad(nom.empty() ? "Gamepad" : nom);
        return true;
    }
    // Each command's count of words.
    static const std::pair<const char*, std::size_t> kSortes[] = {
        {"disconnect", 2}, {"press", 3}, {"release", 3}, {"axis", 4}};
    // Zero means the second word is in none of the table's rows. Below, the count also stands for
    // the kind of command: 2 is disconnect, 3 a button, 4 an axis.
    std::size_t mots = 0;
    for (const auto& [nom, n] : kSortes)
        if (sorte == nom) mots = n;
    if (mots == 0) {
        Erreur(brute, "pad needs connect, disconnect, press, release or axis");
        return true;
    }
    if (m.size() != mots) {
        Erreur(brute, mots == 2   ? "pad disconnect takes nothing"
                      : mots == 3 ? "pad " + sorte + " needs one button"
                                  : "pad axis needs an axis and a value");
        return true;
    }
    platform::FakeGamepads& pads = bureau_.pads();
    const int pad = pads.last();
    if (mots == 3) {
        // The name is looked up before the pad, so a misspelt button is reported as such even when
        // no pad is connected.
        const auto bouton = platform::padButtonFromName(m[2]);
        if (!bouton) {
            Erreur(brute, "unknown pad button");
        } else if (pad < 0) {
            Erreur(brute, "no pad is connected");
        } else if (sorte == "press") {
            pads.press(pad, *bouton);
        } else {
            pads.release(pad, *bouton);
        }
    } else if (mots == 4) {
        // The checks go from the axis name to the value to the pad, and the first that fails gives
        // the message. That message spells out the limits, so it must follow kPadAxisMin and
        // kPadAxisMax if they change.
        const auto axe = platform::padAxisFromName(m[2]);
        long long valeur = 0;
        if (!axe)
            Erreur(brute, "unknown pad axis");
        else if (!LireEntier(m[3], valeur) || valeur < platform::kPadAxisMin ||
                 valeur > platform::kPadAxisMax)
            Erreur(brute, "pad axis needs a value from -32768 to 32767");
        else if (pad < 0)
            Erreur(brute, "no pad is connected");
        else
            pads.axis(pad, *axe, static_cast<int>(valeur));
    } else if (!bureau_.disconnectPad(pad)) {
        // The pad number is not tested on this path; the result of disconnectPad decides.
        Erreur(brute, "no pad is connected");
    }
    return true;
}

void Session::Touche(const std::string& ligne, const std::vector<std::string>& m) {
    // The line is checked in full before the window's state is, so a wrong key or modifier is
    // reported even at a moment when a good one would be ignored.
    if (m.size() < 2) return Erreur(ligne, "key needs a key");
    const int code = vk::CodeDeNom(m[1]);
    if (code < 0) return Erreur(ligne, "unknown key");
    shell::Modificateurs mod;
    for (std::size_t i = 2; i < m.size(); ++i) {
        if (m[i] == "shift")
            mod.shift = true;
        else if (m[i] == "ctrl")
            mod.ctrl = true;
        else if (m[i] == "alt")
            mod.alt = true;
        else
            return Erreur(ligne, "unknown modifier");
    }
    if (bureau_.modalOpen() || !bureau_.windowVisible()) return;  // the window gets no keys
    jeu_->ToucheFenetre(code, mod);
}

// `type TEXT`: the rest of the line as it is, spaces and "#" included (UTF-8),
// typed into the edit box that has the keyboard focus.
void Session::Taper(const std::string& ligne) {
    std::string texte = ligne.substr(ligne.find("type") + 4);
    if (!texte.empty() && texte.back() == '\r') texte.pop_back();
    if (!texte.empty()) texte.erase(0, 1);  // the space after the command
    // Text typed while the box cannot receive it is dropped without an error, like a key pressed
    // at such a time.
    if (bureau_.modalOpen() || !bureau_.windowVisible() ||
        !jeu_->panneauRecord().EdtRecordNomFocus())
        return;
    jeu_->TaperTexte(lang::Utf8VersCp1252(texte));
}

// `mouse down|move|up X Y [left|right|middle]`, at window client coordinates.
void Session::Souris(const std::string& ligne, const std::vector<std::string>& m) {
    static const std::pair<const char*, shell::EvenementSouris> kSortes[] = {
        {"down", shell::EvenementSouris::Appui},
        {"move", shell::EvenementSouris::Deplacement},
        {"up", shell::EvenementSouris::Relachement},
    };
    static const std::pair<const char*, shell::BoutonSouris> kBoutons[] = {
        {"left", shell::BoutonSouris::Gauche},
        {"right", shell::BoutonSouris::Droit},
        {"middle", shell::BoutonSouris::Milieu},
    };
    // Negative positions and positions beyond the window are accepted. The limit of 100000 either
    // way keeps the casts to int further down from losing anything.
    long long x = 0, y = 0;
    if (m.size() < 4 || m.size() > 5 || !LireEntier(m[2], x) || !LireEntier(m[3], y) ||
        x < -100000 || x > 100000 || y < -100000 || y > 100000)
        return Erreur(ligne, "mouse needs down, move or up, then X and Y");
    const auto sorte = std::find_if(std::begin(kSortes), std::end(kSortes),
                                    [&](const auto& s) { return m[1] == s.first; });
    if (sorte == std::end(kSortes)) return Erreur(ligne, "mouse needs down, move or up");
    // The button may be left out, for a move as well as for a press or release, and then counts as
    // the left one.
    shell::BoutonSouris bouton = shell::BoutonSouris::Gauche;
    if (m.size() == 5) {
        const auto b = std::find_if(std::begin(kBoutons), std::end(kBoutons),
                                    [&](const auto& k) { return m[4] == k.first; });
        if (b == std::end(kBoutons)) return Erreur(ligne, "mouse button is left, right or middle");
        bouton = b->second;
    }
    if (bureau_.modalOpen() || !bureau_.windowVisible()) return;  // the window gets no input
    jeu_->souris().Evenement(sorte->second, bouton, static_cast<int>(x), static_cast<int>(y));
}

void Session::Clic(const std::string& ligne, const std::string& nom) {
    using replay::Controle;
    shell::Jeu& j = *jeu_;
    // The three groups differ: the window's icons need a visible window and no open dialog, the
    // tray's entries need just the tray icon, and the record panel's buttons need the panel and
    // the window but do not look at dialogs.
    const bool fenetre = !bureau_.modalOpen() && bureau_.windowVisible();
    const bool icone = bureau_.trayShown();
    const bool panneau = j.panneauRecord().Visible() && bureau_.windowVisible();
    // Each control and whether it takes a click now.
    const std::pair<Controle, bool> kControles[] = {
        {Controle::IconMenu, fenetre},      {Controle::IconPanic, fenetre},
        {Controle::IconQuit, fenetre},      {Controle::TrayGauche, icone},
        {Controle::TrayDroit, icone},       {Controle::PopPanicRestaurer, icone},
        {Controle::PopQuitter, icone},      {Controle::RecordOK, panneau},
        {Controle::RecordEnvoyer, panneau}, {Controle::DebugTriche, true},
        {Controle::DebugTrace, true},       {Controle::Reglages, true},
        {Controle::Parties, true},
    };
    for (const auto& [c, prend] : kControles) {
        // A known control that takes no click now is left alone without an error; the message
        // below is for names that match no row of the table.
        if (nom != replay::NomControle(c)) continue;
        if (prend) j.Cliquer(c);
        return;
    }
    Erreur(ligne, "unknown control");
}

void Session::Statut() {
    out_ << LigneStatut(*jeu_, bureau_, false) << '\n';
    out_.flush();
}

// What the window shows, at the window's factor; outside its outline (pure
// red on the skin) is transparent.
QImage Session::Photo() const {
    // The factor divides the coordinates below, so it is held to at least 1.
    const int k = std::max(1, bureau_.windowFactor());
    // ARGB32 gives one QRgb per pixel, which the cast below needs, and the alpha that the cut-out
    // corners need.
    QImage ecran = vue_->Composer(vue_->face().rect(), k).convertToFormat(QImage::Format_ARGB32);
    const QImage& skin = atlas_.ImgSkin;
    for (int y = 0; y < ecran.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(ecran.scanLine(y));
        // The skin is at the face's own size, so the screen's position is divided by the factor:
        // at 2, rows 0 and 1 both read the skin's row 0. It is read as 32-bit pixels too.
        const auto* fond = reinterpret_cast<const QRgb*>(skin.constScanLine(y / k));
        for (int x = 0; x < ecran.width(); ++x)
            if (fond[x / k] == view::Rouge) ligne[x] = 0;
    }
    return ecran;
}

void Session::Trace() {
    std::string t = debug::TexteTrace(jeu_->etat(), jeu_->minuteries());
    // The trace's carriage returns become line feeds, so that it prints as separate lines.
    for (char& ch : t)
        if (ch == '\r') ch = '\n';
    out_ << t;
    out_.flush();
}

}  // namespace

std::string LigneStatut(const shell::Jeu& jeu, const platform::DesktopServices& bureau,
                        bool rejeu) {
    const engine::EtatJeu& e = jeu.etat();
    std::ostringstream s;
    // Takes long long so that the flags print as 0 or 1, and leaves a blank after the value to
    // separate it from the next field.
    auto champ = [&s](const char* nom, long long v) { s << nom << '=' << v << ' '; };
    champ("Niveau", e.Niveau);
    champ("Score", e.Score);
    champ("NbSmilies", e.NbSmilies);
    champ("Chrono", e.Chrono);
    champ("Perdu", e.Perdu);
    champ("Pause", e.Pause);
    champ("MenuAffiche", e.MenuAffiche);
    champ("NiveauCommence", e.NiveauCommence);
    champ("Langue", e.Langue);
    champ("Son", e.Son);
    champ("LgAlignement", e.LgAlignement);
    champ("NbCouleurs", e.NbCouleurs);
    champ("OptionEnCours", e.OptionEnCours);
    champ("OptionTraitementDuree", e.OptionTraitementDuree);
    champ("OptionTraitementDureeMax", e.OptionTraitementDureeMax);
    champ("RecordScore", e.RecordScore);
    champ("RecordNiveau", e.RecordNiveau);
    s << "TabOptions=";
    // Index 0 is left out and nothing separates the values: with options 4 and 8 at 0 and the
    // others at 1, the text begins 11101110.
    for (int k = 1; k <= engine::NbOptions; ++k) s << e.TabOptions[k];
    s << ' ';
    champ("NbOptionsRestantes", e.NbOptionsRestantes);
    champ("OptionClignotementDebutDuree", e.OptionClignotementDebutDuree);
    champ("OptionClignotementFinDuree", e.OptionClignotementFinDuree);
    champ("OptionVeilleDuree", e.OptionVeilleDuree);
    // The rules keep this one as text; atoi gives 0 when it does not start with a number.
    champ("Triche", std::atoi(jeu.regles().triche().c_str()));
    champ("Echelle", bureau.windowFactor());
    champ("MarquesCouleurs", jeu.reglages().marquesCouleurs);
    champ("Replay", rejeu);
    champ("PnlRecord", jeu.panneauRecord().Visible());
    // The two free texts come last, because a name may hold spaces; the fields before them can be
    // split at the blanks.
    s << "EdtRecordNom=" << jeu.panneauRecord().EdtRecordNom() << ' ';
    s << "RecordNom=" << e.RecordNom;
    return s.str();
}

int ExecuterHeadless(const OptionsHeadless& options, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    // The stream is borrowed for the length of this call, restarts included, and the null author
    // makes the script read from it.
    Session session(options, &in, nullptr, out, err);
    return session.Executer();
}

int ExecuterHeadless(const OptionsHeadless& options, Auteur& auteur, std::ostream& out,
                     std::ostream& err) {
    // Same run, with the lines supplied one at a time by the author, who sees the game and the
    // desktop before giving each.
    Session session(options, nullptr, &auteur, out, err);
    return session.Executer();
}

}  // namespace app
