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
    j.setDemandeFermeture([] {});  // the end is the recording's, not the game's
    bureau_.setOnShown([&j] { j.FormPaint(); });
    source_ = std::make_unique<SourceRejeu>(f_, j, bureau_, loop_, erreur_);
    loop_.setInput(source_.get());
}

Rejeu::~Rejeu() {
    loop_.setInput(nullptr);
    loop_.setAfterEvent({});
    loop_.setPace({});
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
    // After every event: the end met (every input given, as many timer
    // events as recorded), or passed (the game went another way).
    auto verifier = [&] {
        if (finie || arrete_ || !erreur_.empty()) return;
        if (source_->epuisee() && jeu.Evenements() >= f_.evenements) {
            finie = true;
            fin(jeu, bureau_);
            loop_.requestQuit();
        } else if (loop_.now() > f_.fin || jeu.Evenements() > f_.evenements) {
            erreur_ = "the replay went astray: it passed the recorded end without meeting it";
            loop_.requestQuit();
        }
    };
    loop_.setAfterEvent(verifier);
    // Started as the headless program starts its game.
    bureau_.setVisible(false);
    jeu.FormCreate(f_.argument);
    bureau_.setVisible(true);
    bureau_.setActive(true);
    jeu.FormPaint();
    verifier();
    if (!finie && !arrete_ && erreur_.empty()) loop_.run(platform::kNever);
    loop_.setAfterEvent({});
    if (arrete_ || finie) return {};
    if (erreur_.empty()) erreur_ = "the replay ended before the recorded end";
    return erreur_;
}

std::string Rejouer(const replay::Fichier& f, const FinRejeu& fin) {
    Rejeu rejeu(f);
    return rejeu.Jouer(fin);
}

}  // namespace shell
