// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window: borderless and shaped, it shows the face image and
// turns keyboard and mouse events into the game's handlers.

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "shell/jeu.h"
#include "view/echelle.h"
#include "view/ecran.h"

namespace platform {
class PeintreX11;
class SettingsStore;
}  // namespace platform

namespace window {

// What takes the window's keys and clicks in the game's place (a recorded
// game being watched): nothing reaches the game meanwhile.
class Interception {
public:
    virtual ~Interception() = default;
    // A key press, as a virtual key code.
    virtual void Touche(int vk) = 0;
    // A press of the left button, at face coordinates.
    virtual void Clic(int x, int y) = 0;
};

class Fenetre : public QWidget {
public:
    explicit Fenetre(shell::Jeu& jeu);
    // A window without a game of its own: it only shows what it is given.
    Fenetre();
    ~Fenetre() override;

    // What the window shows, owned by the view; null shows the background.
    void setEcran(const view::Ecran* ecran) { ecran_ = ecran; }
    const view::Ecran* ecran() const { return ecran_; }
    // The outline, in face pixels.
    void setContour(const QRegion& contour);
    // Marks a rectangle of the face for the next paint.
    void Rafraichir(const QRect& rect);
    // While set, the keys and clicks go there instead of to the game.
    void setInterception(Interception* i);
    Interception* interception() const { return interception_; }
    // Asked to close: the program closes once no handler is waiting any more.
    std::function<void()> onCloseRequest;
    // Whole factor between face pixels and the window's own (unscaled) units.
    int facteur() const { return facteur_; }
    // A fixed size: each face pixel a square of `facteur` screen pixels (1 to
    // 3), whatever the desktop's scale; 0 follows the desktop. Applied at
    // once, the window keeping its centre.
    void setTailleFixe(int facteur);
    int tailleFixe() const { return fixe_; }
    // The whole factor between face pixels and screen pixels now (at a
    // fractional scale, the nearest one).
    int facteurEcran() const;
    // Whether the face at fixed factor `facteur` fits the free area of the window's screen.
    bool tailleTient(int facteur) const;
    // How the face lies on the window's screen pixels.
    const view::Echelle& echelle() const { return echelle_; }

protected:
    bool event(QEvent* event) override;
    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void appliquerEchelle();
    // Hands a mouse event to the game, at face coordinates.
    void souris(shell::EvenementSouris ev, QMouseEvent* event);
    // A move while a press on the face is held: true once it is taken as the
    // start of a drag, or while it is still too short to be one.
    bool DebutDeplacement(QMouseEvent* event);
    // A rectangle of the window's units in screen pixels, and back (rounded outwards).
    QRect EnEcran(const QRect& r) const;
    QRect EnFenetre(const QRect& r) const;
    // Screen rectangle `zone` (at most a band high) at a fractional scale:
    // what the window shows there, in a picture of the zone's size.
    QImage Reduire(const QRect& zone);
    // The factor the controls over the face are composed at.
    int FacteurControles() const;

    shell::Jeu* jeu_ = nullptr;
    Interception* interception_ = nullptr;
    const view::Ecran* ecran_ = nullptr;
    QRegion contour_;
    int facteur_ = 1;
    int fixe_ = 0;  // the fixed size's factor, or 0
    // The window is the face times facteur_ in its own units, at a whole
    // factor of screen pixels: the toolkit scales it and its shape.
    bool parUnites_ = true;
    double ratio_ = 1;  // the toolkit's own scale: screen pixels per unit of the window
    view::Echelle echelle_;
    std::vector<std::uint32_t> bande_;  // a band at a fractional scale, while it is sent
    // Dirty parts of the face wait for the next frame: a 1 ms game tick must
    // not mean a thousand paints a second.
    QRegion sale_;
    QTimer image_;
    QElapsedTimer dernierePeinture_;
    // On X the face goes to the screen straight from the view's memory.
    bool direct_ = false;
    std::unique_ptr<platform::PeintreX11> peintre_;
    // Where a press that may drag the window was made, and with which button,
    // until the drag starts or the button comes up.
    std::optional<std::pair<QPointF, Qt::MouseButton>> appuiDeplacement_;
    bool PeindreDirect(const QRegion& zones);
};

// The whole factor for a screen's density: crisp pixels, never blurred.
int FacteurEntier(double devicePixelRatio, int hauteurEcran);
// The window's size in screen pixels at our whole factor and the toolkit's
// scale, rounded as the toolkit rounds it.
QSize TailleEcran(int facteur, double devicePixelRatio);
// The window's size in the toolkit's units for a fixed factor of screen pixels.
QSize TailleFixe(int facteur, double devicePixelRatio);
// Whether a window of that size fits in a free area given in the toolkit's units.
bool TailleTient(int facteur, double devicePixelRatio, QSize disponible);
// Puts a top-level window in the middle of its screen's free area.
void Centrer(QWidget& w);
// The window's place between runs, on X11 (on Wayland the compositor places
// windows): kept in the settings store at close, under a key of its own, and
// taken again at start when its middle is on one of the screens now; else
// the window is centred.
void Placer(QWidget& w, platform::SettingsStore& bdr);
void RetenirPlace(const QWidget& w, platform::SettingsStore& bdr);

}  // namespace window
