// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/regard.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <variant>

#include "lang/adresses.h"
#include "lang/textes_rejeu.h"
#include "platform/core/touches.h"
#include "shell/zones.h"
#include "view/assemblage.h"
#include "view/places.h"
#include "view/polices.h"
#include "view/vue_qt.h"

namespace window {

// What this window shows and drives is the game's.
using shell::FinRejeu;
using shell::HauteurFace;
using shell::Jeu;
using shell::LargeurFace;
using shell::PlacesBoutons;
using shell::Rejeu;

namespace {

class TempsQt : public TempsReel {
public:
    TempsQt() { horloge_.start(); }
    platform::Ms Maintenant() override { return horloge_.elapsed(); }
    bool Attendre(platform::Ms jusqua) override {
        QEventLoop boucle;
        QTimer reveil;
        reveil.setSingleShot(true);
        reveil.setTimerType(Qt::PreciseTimer);
        bool attendu = false;
        QObject::connect(&reveil, &QTimer::timeout, &boucle, [&] {
            attendu = true;
            boucle.quit();
        });
        if (jusqua != platform::kNever)
            reveil.start(
                static_cast<int>(std::clamp<platform::Ms>(jusqua - Maintenant(), 0, 1 << 30)));
        QEventLoop* avant = boucle_;
        boucle_ = &boucle;
        reveille_ = false;
        boucle.exec();
        boucle_ = avant;
        return attendu || reveille_;
    }
    void Reveiller() override {
        reveille_ = true;
        if (boucle_) boucle_->quit();
    }

private:
    QElapsedTimer horloge_;
    QEventLoop* boucle_ = nullptr;
    bool reveille_ = false;
};

// The replay's view with the banner over its message strip, as a control
// over the face: the view's own picture stays as the replay draws it.
class EcranRegard : public view::Ecran {
public:
    EcranRegard(const view::VueQt& vue, const Regard& regard) : vue_(vue), regard_(regard) {}
    const QImage& Face() const override { return vue_.Face(); }
    QRegion Dessus() const override { return vue_.Dessus() + view::PbxMessage; }
    QImage Composer(const QRect& zone, int facteur) const override {
        QImage image = vue_.Composer(zone, facteur);
        const QRect r = zone & vue_.Face().rect();
        if (!r.intersects(view::PbxMessage)) return image;
        const QRect bande = view::PbxMessage;
        const QString texte = view::VersQt(regard_.TexteBanniere());
        QPainter p(&image);
        p.scale(std::max(1, facteur), std::max(1, facteur));
        p.translate(-r.topLeft());
        p.setClipRect(r & bande);
        p.fillRect(bande, QColor(53, 62, 72));
        p.setFont(view::PoliceAjustee(view::Verdana(11, true), texte, bande.size(), false));
        p.setPen(Qt::white);
        p.drawText(bande, Qt::AlignCenter, texte);
        return image;
    }

private:
    const view::VueQt& vue_;
    const Regard& regard_;
};

// Behind by more than this, the pace starts again from where the replay is
// rather than catching up in a burst that shows nothing.
constexpr platform::Ms RetardMax = 100;

}  // namespace

std::unique_ptr<TempsReel> TempsReelQt() {
    return std::make_unique<TempsQt>();
}

Regard::Regard(Fenetre& fenetre, Jeu* courant, view::VueQt* vueCourante, TempsReel* temps)
    : fenetre_(fenetre),
      courant_(courant),
      vueCourante_(vueCourante),
      tempsQt_(temps ? nullptr : TempsReelQt()),
      temps_(temps ? *temps : *tempsQt_) {}

Regard::~Regard() = default;

std::string Regard::Regarder(const std::string& chemin) {
    if (rejeu_ || aRegarder_) return "a recorded game is already being watched";
    if (courant_ && courant_->etat().InitEnCours)
        return "the game is setting up a level: try again in a moment";
    auto lu = replay::LireFichier(chemin, lang::Version);
    if (auto* refus = std::get_if<std::string>(&lu)) return *refus;
    aRegarder_ = std::move(std::get<replay::Fichier>(lu));
    // From the event loop: whoever asked (a dialog's button) returns first.
    QTimer::singleShot(0, &fenetre_, [this] {
        const replay::Fichier f = std::move(*aRegarder_);
        aRegarder_.reset();
        const Issue issue = Regarder(f, 1);
        if (!issue.erreur.empty() && onMessage) onMessage(issue.erreur);
    });
    return {};
}

Regard::Issue Regard::Regarder(const replay::Fichier& f, int vitesse, const FinRejeu& fin) {
    if (courant_) {
        // Asked from the games window, the game is paused already, by an
        // input its own recording holds; these only cover other ways in.
        // Back from the notification area first, as the settings come.
        if (!courant_->bureau().windowVisible()) courant_->commandes().TrayClicGauche();
        const engine::EtatJeu& e = courant_->etat();
        if (!e.Pause && !e.Perdu && !e.InitEnCours) courant_->PauseActivation(true);
    }
    view::Assemblage* assemblage = nullptr;
    Rejeu rejeu(f, [&assemblage](platform::Scheduler& s, platform::Random& h,
                                 platform::DesktopServices& b) {
        auto a = std::make_shared<view::Assemblage>(s, h, b);
        // The view writes into its atlas (menu pictures, colour marks): one of its own.
        a->Afficher(view::AtlasDecoupe());
        assemblage = a.get();
        return a;
    });
    view::VueQt& vue = assemblage->vue();
    EcranRegard ecran(vue, *this);
    const QRect face(0, 0, LargeurFace, HauteurFace);
    if (vueCourante_) vueCourante_->setRafraichir({});
    vue.setRafraichir([this](const QRect& r) { fenetre_.Rafraichir(r); });
    fenetre_.setEcran(&ecran);
    fenetre_.setInterception(this);
    // The pad's shoulders set the pace, slower and faster; the rest of the
    // pad reaches neither game.
    if (courant_)
        courant_->manettes().setInterception([this](platform::PadButton b) {
            if (b == platform::PadButton::LeftShoulder && vitesse_ > 1)
                ChangerVitesse(vitesse_ / 2);
            if (b == platform::PadButton::RightShoulder && vitesse_ < 8)
                ChangerVitesse(vitesse_ * 2);
        });
    fenetre_.Rafraichir(face);

    rejeu_ = &rejeu;
    vitesse_ = vitesse;
    pause_ = false;
    debut_ = rejeu.DebutVisible();
    ancreVirtuel_ = cible_ = rejeu.boucle().now();
    ancreReel_ = temps_.Maintenant();
    rejeu.boucle().setPace([this](platform::Ms cible) { Cadencer(cible); });
    Issue issue;
    fini_ = false;
    issue.erreur = rejeu.Jouer([this, &fin](const Jeu& jeu, const platform::HeadlessDesktop& b) {
        fini_ = true;  // what waits still runs out at once, not in real time
        if (fin) fin(jeu, b);
    });
    issue.arrete = rejeu.arrete();
    // Watched from the game, its last board stays on screen until the
    // player ends the watch; a program that only watches exits at the end.
    if (courant_ && issue.erreur.empty() && !issue.arrete) {
        tenue_ = true;
        fenetre_.Rafraichir(view::PbxMessage);
        while (tenue_ && temps_.Attendre(platform::kNever)) {
        }
        tenue_ = false;
    }
    rejeu_ = nullptr;

    // The running game as it was, shown again.
    fenetre_.setInterception(nullptr);
    if (courant_) courant_->manettes().setInterception({});
    fenetre_.setEcran(vueCourante_);
    if (vueCourante_)
        vueCourante_->setRafraichir([this](const QRect& r) { fenetre_.Rafraichir(r); });
    fenetre_.Rafraichir(face);
    return issue;
}

std::string Regard::TexteBanniere() const {
    if (!rejeu_) return {};
    Jeu& jeu = rejeu_->jeu();
    const int langue = jeu.etat().Langue;
    const std::string apres =
        pause_ ? jeu.Txt(lang::TxtPause) : view::TexteMessage(jeu.etat(), jeu.langue());
    // "×" and "·" in Windows-1252.
    return lang::TexteRejeu(langue) + " \xD7" + std::to_string(vitesse_) + " \xB7 " + apres;
}

void Regard::Cadencer(platform::Ms cible) {
    cible_ = cible;
    // What comes before the watched game's first input (a run's earlier
    // games, a wait before it) and the time a dialog of the game stood open
    // show nothing worth watching: they pass at once, the pace going on
    // from where they end.
    if (rejeu_ && (cible <= debut_ || rejeu_->bureau().modalOpen())) {
        ancreReel_ = temps_.Maintenant();
        ancreVirtuel_ = cible;
        return;
    }
    for (;;) {
        if (!rejeu_ || rejeu_->arrete() || fini_) return;
        if (pause_) {
            if (!temps_.Attendre(platform::kNever)) Arreter();
            continue;
        }
        const platform::Ms maintenant = temps_.Maintenant();
        const platform::Ms du = ancreReel_ + (cible - ancreVirtuel_ + vitesse_ - 1) / vitesse_;
        if (du <= maintenant) {
            if (maintenant - du > RetardMax) {
                ancreReel_ = maintenant;
                ancreVirtuel_ = cible;
            }
            return;
        }
        if (!temps_.Attendre(du)) Arreter();
    }
}

void Regard::Reancrer() {
    if (!rejeu_) return;
    const platform::Ms maintenant = temps_.Maintenant();
    const platform::Ms vu = ancreVirtuel_ + (maintenant - ancreReel_) * vitesse_;
    ancreVirtuel_ =
        std::clamp(vu, rejeu_->boucle().now(), std::max(cible_, rejeu_->boucle().now()));
    ancreReel_ = maintenant;
}

void Regard::ChangerVitesse(int vitesse) {
    if (!pause_) Reancrer();
    vitesse_ = vitesse;
    fenetre_.Rafraichir(view::PbxMessage);
    temps_.Reveiller();
}

void Regard::Arreter() {
    if (rejeu_) rejeu_->Arreter();
    tenue_ = false;
    temps_.Reveiller();
}

void Regard::Touche(int vk) {
    if (!rejeu_) return;
    namespace vk_ = platform::vk;
    if (tenue_) {  // the end shows: nothing left to pace
        if (vk == vk_::Escape) Arreter();
        return;
    }
    if (vk >= '1' && vk <= '4') return ChangerVitesse(1 << (vk - '1'));
    if (vk >= vk_::Num1 && vk <= vk_::Num1 + 3) return ChangerVitesse(1 << (vk - vk_::Num1));
    if (vk == vk_::Space) {
        if (pause_)
            ancreReel_ = temps_.Maintenant();
        else
            Reancrer();
        pause_ = !pause_;
        fenetre_.Rafraichir(view::PbxMessage);
        temps_.Reveiller();
        return;
    }
    if (vk == vk_::Escape) Arreter();
}

void Regard::Clic(int x, int y) {
    if (PlacesBoutons[2].Contient(x, y)) Arreter();
}

}  // namespace window
