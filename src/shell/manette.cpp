// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepads: their buttons and the left stick turned into the game's
// actions.

#include "shell/manette.h"

#include "shell/zones.h"

namespace shell {
namespace {

using platform::PadButton;
using platform::PadEvent;

bool Repete(Action a) {
    return a == Action::Gauche || a == Action::Droite || a == Action::Descendre;
}

}  // namespace

Manettes::Manettes(platform::Scheduler& scheduler, platform::DesktopServices& bureau,
                   const engine::EtatJeu& etat, const Reglages& reglages,
                   const PanneauRecord& panneauRecord, RouteurSouris& souris, Saisie& saisie)
    : bureau_(bureau),
      etat_(etat),
      reglages_(reglages),
      panneauRecord_(panneauRecord),
      souris_(souris),
      saisie_(saisie),
      m_(scheduler) {
    m_.repetition.setHandler([this] { Repeter(); });
    if (platform::Gamepads* pads = bureau_.gamepads())
        pads->setListener([this](const PadEvent& e) { Evenement(e); });
}

Manettes::~Manettes() {
    if (platform::Gamepads* pads = bureau_.gamepads()) pads->setListener({});
}

void Manettes::setInterception(std::function<void(platform::PadButton)> f) {
    interception_ = std::move(f);
    if (interception_) ArreterRepetition();  // a held direction stops here
}

void Manettes::Evenement(const PadEvent& ev) {
    EtatManette& m = m_;
    const bool branchement =
        ev.kind == PadEvent::Kind::Connected || ev.kind == PadEvent::Kind::Disconnected;
    if (interception_ && !branchement) {
        if (ev.kind == PadEvent::Kind::Press) interception_(static_cast<PadButton>(ev.code));
        return;
    }
    switch (ev.kind) {
        case PadEvent::Kind::Connected:
            if (m.reglages && m.reglages->changed) m.reglages->changed();
            return;
        case PadEvent::Kind::Disconnected: {
            if (m.reglages && m.reglages->changed) m.reglages->changed();
            if (m.repetee && m.repetee->pad == ev.pad) ArreterRepetition();
            m.sticks.erase(ev.pad);
            // Pulled out during play, as a console does: the game pauses with its menu.
            const engine::EtatJeu& e = etat_;
            if (!e.Pause && !e.Perdu && !e.InitEnCours && bureau_.windowVisible() &&
                !bureau_.modalOpen())
                Agir(Action::Pause);
            return;
        }
        case PadEvent::Kind::Press:
            return Bouton(ev.pad, static_cast<PadButton>(ev.code));
        case PadEvent::Kind::Release:
            if (m.repetee == EtatManette::Source{ev.pad, static_cast<PadButton>(ev.code)})
                ArreterRepetition();
            return;
        case PadEvent::Kind::Axis:
            break;
    }
    if (ev.code != static_cast<int>(platform::PadAxis::LeftX)) return;
    const int sens = ev.value < -ZoneMorteStick ? -1 : ev.value > ZoneMorteStick ? 1 : 0;
    int& avant = m.sticks[ev.pad];
    if (sens == avant) return;
    avant = sens;
    if (m.repetee == EtatManette::Source{ev.pad, std::nullopt}) ArreterRepetition();
    if (sens == 0 || !Prend()) return;
    const Action a = sens < 0 ? Action::Gauche : Action::Droite;
    Agir(a);
    DemarrerRepetition({ev.pad, std::nullopt}, a);
}

// Whether the game takes a move now: not under a dialog, nor while the
// record panel's name box has the keys.
bool Manettes::Prend() const {
    return bureau_.windowVisible() && !bureau_.modalOpen() &&
           !(etat_.Perdu && panneauRecord_.Visible());
}

void Manettes::Bouton(int pad, PadButton b) {
    if (m_.reglages) {
        // The settings window takes the buttons, to choose them.
        if (m_.reglages->pressed) m_.reglages->pressed(platform::padButtonName(b));
        return;
    }
    if (bureau_.modalOpen()) {
        // A choice dialog of the game: A is its main button, B cancels.
        if (m_.boutonA && b == PadButton::A) bureau_.closeDialog(*m_.boutonA);
        if (m_.boutonA && b == PadButton::B) bureau_.closeDialog(platform::ModalResult::Cancel);
        return;
    }
    if (!bureau_.windowVisible()) return;
    // The record panel takes its name from the keyboard; A is its OK link.
    if (etat_.Perdu && panneauRecord_.Visible()) {
        if (b == PadButton::A) saisie_.Cliquer(replay::Controle::RecordOK);
        return;
    }
    // The open menu: the d-pad moves a highlight over its lines, A acts on it.
    const engine::EtatJeu& e = etat_;
    if (e.Pause && e.MenuAffiche && !e.OuvertureMenu && !e.FermetureMenu &&
        (b == PadButton::DpUp || b == PadButton::DpDown || b == PadButton::A))
        return LigneMenu(b);
    const std::optional<Action> a = reglages_.ActionDeBouton(b);
    if (!a) return;
    // Start is Enter, but it starts a level from its banner as any other key does.
    if (*a == Action::Pause && etat_.Pause && !etat_.MenuAffiche && !etat_.Perdu) {
        if (const int touche = ToucheSansAction()) saisie_.ToucheFenetre(touche, {}, {});
        return;
    }
    Agir(*a);
    if (Repete(*a)) DemarrerRepetition({pad, b}, *a);
}

void Manettes::Agir(Action a) {
    for (int touche : reglages_.touches[static_cast<std::size_t>(a)]) {
        if (touche == 0) continue;
        saisie_.ToucheFenetre(touche, {}, {});
        return;
    }
}

// The highlight goes through the mouse router as the pointer would, with the
// same lit line and sound, and is recorded as such.
void Manettes::LigneMenu(PadButton b) {
    constexpr int NbLignes = 7;
    int& ligne = m_.ligneMenu;
    // Where the pointer went since, or a menu opened again, the highlight starts afresh.
    if (ligne != 0 && souris_.ZoneSurvolee() != Zone(SorteZone::Ligne, ligne).nom) ligne = 0;
    if (b == PadButton::A) {
        if (ligne == 0) return;
        const Plage p = Zone(SorteZone::Ligne, ligne).plage;
        ligne = 0;
        souris_.Evenement(EvenementSouris::Appui, BoutonSouris::Gauche, (p.x1 + p.x2) / 2,
                          (p.y1 + p.y2) / 2);
        souris_.Evenement(EvenementSouris::Relachement, BoutonSouris::Gauche, (p.x1 + p.x2) / 2,
                          (p.y1 + p.y2) / 2);
        return;
    }
    if (b == PadButton::DpDown)
        ligne = ligne % NbLignes + 1;
    else
        ligne = ligne <= 1 ? NbLignes : ligne - 1;
    const Plage p = Zone(SorteZone::Ligne, ligne).plage;
    souris_.Evenement(EvenementSouris::Deplacement, BoutonSouris::Gauche, (p.x1 + p.x2) / 2,
                      (p.y1 + p.y2) / 2);
}

int Manettes::ToucheSansAction() const {
    for (int touche = 'A'; touche <= 'Z'; ++touche)
        if (!reglages_.ActionDeTouche(touche)) return touche;
    return 0;
}

void Manettes::DemarrerRepetition(EtatManette::Source s, Action a) {
    EtatManette& m = m_;
    m.repetee = s;
    m.actionRepetee = a;
    m.premiereRepetition = true;
    m.repetition.stop();
    m.repetition.setInterval(bureau_.keyRepeat().delay);
    m.repetition.start();
}

void Manettes::ArreterRepetition() {
    m_.repetee.reset();
    m_.repetition.stop();
}

void Manettes::Repeter() {
    EtatManette& m = m_;
    if (m.premiereRepetition) {
        m.premiereRepetition = false;
        m.repetition.setInterval(bureau_.keyRepeat().interval);
    }
    if (etat_.Perdu && panneauRecord_.Visible()) return ArreterRepetition();
    if (Prend()) Agir(m.actionRepetee);
}

platform::ModalResult Manettes::Choisir(const platform::ChoiceDialog& d,
                                        platform::ModalResult boutonA) {
    const std::optional<platform::ModalResult> avant = m_.boutonA;
    m_.boutonA = boutonA;
    const platform::ModalResult r = bureau_.choice(d);
    m_.boutonA = avant;
    return r;
}

}  // namespace shell
