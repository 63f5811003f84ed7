// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of its recording (the inputs that reach it from the
// desktop, noted as they arrive), and the replay of a recorded game.

#include "shell/rejeu.h"

#include "shell/partie.h"

namespace shell {

void Jeu::TaperTexte(const std::string& texte) {
    Noter(replay::Entree::Sorte::Texte, 0, texte);
    panneauRecord_.EdtRecordNomTaper(texte);
}

void Jeu::Cliquer(replay::Controle c) {
    Noter(replay::Entree::Sorte::Clic, static_cast<int>(c));
    switch (c) {
        case replay::Controle::IconMenu:
            return souris_.CliquerBouton(Bouton::Menu);
        case replay::Controle::IconPanic:
            return souris_.CliquerBouton(Bouton::Panic);
        case replay::Controle::IconQuit:
            return souris_.CliquerBouton(Bouton::Quit);
        case replay::Controle::TrayGauche:
            return TrayClicGauche();
        case replay::Controle::TrayDroit:
            return TrayClicDroit();
        case replay::Controle::PopPanicRestaurer:
            return LienMenuPanicEnleverClick();
        case replay::Controle::PopQuitter:
            return LienMenuQuitterClick();
        case replay::Controle::RecordOK:
            return panneauRecord_.LienRecordOKClick();
        case replay::Controle::RecordEnvoyer:
            return panneauRecord_.LienRecordEnvoyerClick();
        case replay::Controle::DebugTriche:
            return SpbDebugTricheClick();
        case replay::Controle::DebugTrace:
            return SpbDebugTraceClick();
        case replay::Controle::Reglages:
            return ReglagesClick();
        case replay::Controle::Parties:
            return PartiesClick();
    }
}

void Jeu::NoterActivation(bool active) {
    Noter(replay::Entree::Sorte::Activation, active ? 1 : 0);
}

std::uint64_t Jeu::Evenements() const {
    return tmr_.TmrAnim.fires() + tmr_.TmrJeu.fires() + tmr_.TmrEffacement.fires() +
           tmr_.TmrDescente.fires() + tmr_.TmrMenuClgt.fires() + tmr_.TmrChrono.fires() +
           tmr_.TmrYoupiMdr.fires();
}

void Jeu::TerminerEnregistrement(bool finie) {
    if (!enregistreur_) return;
    enregistreur_->Terminer(Evenements(), {.score = etat_.Score,
                                           .niveau = etat_.Niveau,
                                           .chrono = etat_.Chrono,
                                           .nom = etat_.RecordNom,
                                           .finie = finie});
}

namespace {

// The recorded inputs, each given when the replay's clock reaches its tick.
class Source : public platform::InputSource {
public:
    Source(const replay::Fichier& f, Jeu& jeu, platform::HeadlessDesktop& bureau,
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
                    jeu_.RestaurerReglages();
                else
                    (void)jeu_.ChangerReglage(e.texte, e.valeur);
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

}  // namespace

std::string Rejouer(const replay::Fichier& f, const FinRejeu& fin) {
    platform::Scheduler scheduler;
    platform::VirtualLoop loop(scheduler, f.tick);
    platform::Random hasard(f.seed);
    hasard.skip(f.draws);
    platform::HeadlessDesktop bureau;
    bureau.setSystemLanguageId(static_cast<std::uint16_t>(f.langId));
    bureau.setMailClientWithoutLineBreaks(f.mailProbe);
    for (const replay::ValeurStockee& v : f.stockees)
        bureau.settingsStore().write(v.cle, v.nom, v.valeur);
    bureau.setModalWait(
        [&loop](const std::function<bool()>& done) { loop.run(platform::kNever, done); });

    Partie partie(scheduler, hasard, bureau);
    partie.enregistreur().setActif(false);
    Jeu& jeu = partie.jeu();
    jeu.setDemandeFermeture([] {});  // the end is the recording's, not the game's
    bureau.setOnShown([&jeu] { jeu.FormPaint(); });
    std::string erreur;
    Source source(f, jeu, bureau, loop, erreur);
    loop.setInput(&source);
    bool finie = false;
    // After every event: the end met (every input given, as many timer
    // events as recorded), or passed (the game went another way).
    auto verifier = [&] {
        if (finie || !erreur.empty()) return;
        if (source.epuisee() && jeu.Evenements() >= f.evenements) {
            finie = true;
            fin(jeu, bureau);
            loop.requestQuit();
        } else if (loop.now() > f.fin || jeu.Evenements() > f.evenements) {
            erreur = "the replay went astray: it passed the recorded end without meeting it";
            loop.requestQuit();
        }
    };
    loop.setAfterEvent(verifier);
    // Started as the headless program starts its game.
    bureau.setVisible(false);
    jeu.FormCreate(f.argument);
    bureau.setVisible(true);
    bureau.setActive(true);
    jeu.FormPaint();
    verifier();
    if (!finie && erreur.empty()) loop.run(platform::kNever);
    if (!finie && erreur.empty()) erreur = "the replay ended before the recorded end";
    return finie ? std::string() : erreur;
}

}  // namespace shell
