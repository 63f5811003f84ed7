// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of its recording (the inputs that reach it from the
// desktop, noted as they arrive), and the replay of a recorded game.

#include "shell/rejeu.h"

#include "shell/partie.h"

namespace shell {

void Jeu::TaperTexte(const std::string& texte) {
    porte_.Noter(replay::Entree::Sorte::Texte, 0, texte);
    panneauRecord_.EdtRecordNomTaper(texte);
}

void Jeu::Cliquer(replay::Controle c) {
    porte_.Noter(replay::Entree::Sorte::Clic, static_cast<int>(c));
    switch (c) {
        case replay::Controle::IconMenu:
            return souris_.CliquerBouton(Bouton::Menu);
        case replay::Controle::IconPanic:
            return souris_.CliquerBouton(Bouton::Panic);
        case replay::Controle::IconQuit:
            return souris_.CliquerBouton(Bouton::Quit);
        case replay::Controle::TrayGauche:
            return commandes_.TrayClicGauche();
        case replay::Controle::TrayDroit:
            return commandes_.TrayClicDroit();
        case replay::Controle::PopPanicRestaurer:
            return commandes_.LienMenuPanicEnleverClick();
        case replay::Controle::PopQuitter:
            return commandes_.LienMenuQuitterClick();
        case replay::Controle::RecordOK:
            return panneauRecord_.LienRecordOKClick();
        case replay::Controle::RecordEnvoyer:
            return panneauRecord_.LienRecordEnvoyerClick();
        case replay::Controle::DebugTriche:
            return commandes_.SpbDebugTricheClick();
        case replay::Controle::DebugTrace:
            return commandes_.SpbDebugTraceClick();
        case replay::Controle::Reglages:
            return dialogues_.ReglagesClick();
        case replay::Controle::Parties:
            return dialogues_.PartiesClick();
    }
}

void Jeu::NoterActivation(bool active) {
    porte_.Noter(replay::Entree::Sorte::Activation, active ? 1 : 0);
}

namespace {

// The result an end line must agree with: the name is the watched game's,
// whatever the line says. A line may leave out that its game was over (files
// of older builds do), never claim it of a game that was not.
bool MemeResultat(const replay::Resultat& vu, const replay::Resultat& ligne) {
    return vu.score == ligne.score && vu.niveau == ligne.niveau && vu.chrono == ligne.chrono &&
           (vu.finie || !ligne.finie);
}

std::string TexteResultat(const replay::Resultat& r) {
    return "score " + std::to_string(r.score) + " level " + std::to_string(r.niveau) + " chrono " +
           std::to_string(r.chrono) + " finished " + (r.finie ? "1" : "0");
}

}  // namespace

// The recorded inputs, each given when the replay's clock reaches its tick.
class SourceRejeu : public platform::InputSource {
public:
    SourceRejeu(const replay::Fichier& f, Jeu& jeu, platform::HeadlessDesktop& bureau,
                platform::VirtualLoop& loop, std::string& erreur)
        : f_(f), jeu_(jeu), bureau_(bureau), loop_(loop), erreur_(erreur) {}
    bool epuisee() const { return suivante_ >= f_.entrees.size(); }
    platform::Ms nextInputTime() const override {
        return epuisee() || !erreur_.empty() ? platform::kNever : f_.entrees[suivante_].tick;
    }
    void dispatchInput() override {
        if (epuisee() || !erreur_.empty()) {
            loop_.requestQuit();  // nothing more can happen
            return;
        }
        Donner(f_.entrees[suivante_++]);
    }

private:
    void Donner(const replay::Entree& e) {
        using S = replay::Entree::Sorte;
        switch (e.sorte) {
            case S::Touche:
                return jeu_.ToucheFenetre(
                    e.a, {.shift = (e.b & 1) != 0, .ctrl = (e.b & 2) != 0, .alt = (e.b & 4) != 0},
                    e.texte);
            case S::Texte:
                return jeu_.TaperTexte(e.texte);
            case S::Souris:
                return jeu_.souris().Evenement(static_cast<EvenementSouris>(e.a),
                                               static_cast<BoutonSouris>(e.b), e.x, e.y);
            case S::Clic:
                return jeu_.Cliquer(static_cast<replay::Controle>(e.a));
            case S::Activation:
                return bureau_.setActive(e.a != 0);
            case S::Reponse:
                if (!bureau_.answer(static_cast<platform::ModalResult>(e.a)))
                    Egare("an answer came with no dialog open");
                return;
            case S::Reglage:
                if (e.texte.empty())
                    jeu_.dialogues().RestaurerReglages();
                else
                    (void)jeu_.dialogues().ChangerReglage(e.texte, e.valeur);
                return;
            case S::Saut:
                return jeu_.scheduler().jump(loop_.now() + e.a);
        }
    }
    void Egare(const std::string& pourquoi) {
        if (erreur_.empty())
            erreur_ =
                "the replay went astray at tick " + std::to_string(loop_.now()) + ": " + pourquoi;
        loop_.requestQuit();
    }

    const replay::Fichier& f_;
    Jeu& jeu_;
    platform::HeadlessDesktop& bureau_;
    platform::VirtualLoop& loop_;
    std::string& erreur_;
    std::size_t suivante_ = 0;
};

Rejeu::Rejeu(replay::Fichier f, const Fabrique& fabrique)
    : f_(std::move(f)), loop_(scheduler_, f_.tick), hasard_(f_.seed) {
    hasard_.skip(f_.draws);
    bureau_.setSystemLanguageId(static_cast<std::uint16_t>(f_.langId));
    bureau_.setMailClientWithoutLineBreaks(f_.mailProbe);
    for (const replay::ValeurStockee& v : f_.stockees)
        bureau_.settingsStore().write(v.cle, v.nom, v.valeur);
    bureau_.setModalWait(
        [this](const std::function<bool()>& done) { loop_.run(platform::kNever, done); });
    partie_ = fabrique ? fabrique(scheduler_, hasard_, bureau_)
                       : std::make_shared<Partie>(scheduler_, hasard_, bureau_);
    partie_->enregistreur().setActif(false);
    Jeu& j = partie_->jeu();
    j.commandes().setDemandeFermeture([] {});  // the end is the recording's, not the game's
    bureau_.setOnShown([&j] { j.affichage().FormPaint(); });
    source_ = std::make_unique<SourceRejeu>(f_, j, bureau_, loop_, erreur_);
    loop_.setInput(source_.get());
}

Rejeu::~Rejeu() {
    loop_.setInput(nullptr);
    loop_.setAfterEvent({});
    loop_.setPace({});
}

platform::Ms Rejeu::DebutVisible() const {
    for (const replay::Entree& e : f_.entrees)
        if (e.tick >= f_.debutPartie) return e.tick;
    return f_.debutPartie;
}

Jeu& Rejeu::jeu() {
    return partie_->jeu();
}

void Rejeu::Arreter() {
    arrete_ = true;
    loop_.requestQuit();
}

std::string Rejeu::Jouer(const FinRejeu& fin) {
    Jeu& jeu = partie_->jeu();
    bool finie = false;
    const auto enCours = [&] { return !finie && !arrete_ && erreur_.empty(); };
    // The end met: the game there must have the result the end line says.
    const auto conclure = [&] {
        if (const replay::Resultat r = jeu.porte().Resultat(); !MemeResultat(r, f_.resultat)) {
            erreur_ = "the replay went astray at tick " + std::to_string(loop_.now()) +
                      ": its end line says " + TexteResultat(f_.resultat) +
                      ", the game watched to its end has " + TexteResultat(r);
        } else {
            finie = true;
            fin(jeu, bureau_);
        }
        loop_.requestQuit();
    };
    const auto auBout = [&] {
        return source_->epuisee() && jeu.porte().Evenements() == f_.evenements;
    };
    // Where the game ended its recording itself (lost, left for a new game,
    // a name given), the end is met there exactly, whatever the handler
    // that did it goes on to do.
    jeu.porte().setSurTerminer([&] {
        if (enCours() && auBout() && loop_.now() == f_.fin) conclure();
    });
    // Else after an event: the end met (every input given, exactly as many
    // timer events as recorded, none due before the recorded end's time, and
    // no handler waiting: the program closed there), or passed (the game
    // went another way).
    auto verifier = [&] {
        if (!enCours()) return;
        if (loop_.now() > f_.fin || jeu.porte().Evenements() > f_.evenements) {
            erreur_ = "the replay went astray: it passed the recorded end without meeting it";
            loop_.requestQuit();
        } else if (auBout() && scheduler_.nextDue() >= f_.fin && loop_.depth() <= 1) {
            conclure();
        }
    };
    loop_.setAfterEvent(verifier);
    // Started as the headless program starts its game.
    DemarrerSansFenetre(jeu, bureau_, f_.argument);
    verifier();
    if (enCours()) loop_.run(platform::kNever);
    loop_.setAfterEvent({});
    jeu.porte().setSurTerminer({});
    if (arrete_ || finie) return {};
    if (erreur_.empty()) erreur_ = "the replay ended before the recorded end";
    return erreur_;
}

std::string Rejouer(const replay::Fichier& f, const FinRejeu& fin) {
    Rejeu rejeu(f);
    return rejeu.Jouer(fin);
}

replay::Verdict Verifier(const replay::Fichier& f) {
    replay::Resultat r;
    const std::string erreur = Rejouer(
        f, [&r](const Jeu& jeu, const platform::HeadlessDesktop&) { r = jeu.porte().Resultat(); });
    if (!erreur.empty()) return {false, {}, erreur};
    return {true, r, {}};
}

}  // namespace shell
