// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the game: the embedded pictures, the sprites cut out of the
// skin once at start and looked up by table, and the empty working pictures
// the drawing operations compose in.
//
// A transparent picture keeps its pure-red pixels as fully transparent ones
// (premultiplied ARGB), so an ordinary QPainter draw leaves out exactly those
// pixels and copies every other one unchanged. Opaque pictures are RGB32.

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "shell/zones.h"

namespace view {

// The key colour: outside the window, transparent in a sprite.
inline constexpr QRgb Rouge = 0xFFFF0000u;

inline constexpr int LargeurFace = shell::LargeurFace;
inline constexpr int HauteurFace = shell::HauteurFace;

// Names of the embedded files.
namespace ressource {
inline constexpr const char* Skin = ":/skin.bmp";
inline constexpr const char* Menu = ":/menu.bmp";
// The pieces with the marks of their colours: the sprites of colours 1..4 and
// the menu's band of pieces (see AppliquerMarques).
inline constexpr const char* Marques = ":/marques.bmp";
inline constexpr const char* MenuHaut = ":/menu-haut.bmp";
inline constexpr const char* Dialogue = ":/dialogue.bmp";
inline constexpr const char* Splash = ":/splash.bmp";
inline constexpr const char* IconPanic1 = ":/icon-panic1.png";
inline constexpr const char* IconPanic2 = ":/icon-panic2.png";
// The window icon's sizes. The desktop finds the larger ones through the
// installed desktop entry; each size here is converted and sent to the X
// server whole when the window shows.
inline constexpr const char* IconeApplication[] = {":/bouncelot3-16.png", ":/bouncelot3-32.png",
                                                   ":/bouncelot3-48.png", ":/bouncelot3-128.png"};
// The WAVE resource of a sound name ("Pose", "Explosion", ...).
QString Son(const char* nom);
}  // namespace ressource

// An embedded picture as RGB32 (as ARGB32 when it has an alpha channel), or
// only the rectangle `zone` of it; null when it is missing or does not hold
// the zone. Every picture is read this way.
QImage ChargerImage(const char* nom, const QRect& zone = QRect());
// The size of an embedded picture, read from its header alone; empty when it is missing.
QSize TailleImage(const char* nom);
// An uncompressed 24-bit BMP image as RGB32; null for any other content.
// With a zone, only that rectangle of it (null when the image does not hold it).
QImage LireBmp24(const unsigned char* octets, std::size_t taille, const QRect& zone = QRect());
// The same picture with its pure-red pixels made transparent (in place for
// a picture given away).
QImage Transparente(const QImage& image);
QImage Transparente(QImage&& image);

// The ground every drawing of the face starts from: the skin's face, kept
// only where the face changes (the well and the menu over it, the message
// strip, the preview, the counters, the option slots, the gauge). Everywhere
// else nothing is ever drawn: the face keeps the skin's pixels from its first
// drawing on. The well's cells and the option slots have only a few
// different grounds: each is kept once.
class Fond {
public:
    Fond() = default;
    explicit Fond(const QImage& skin);
    // Copies the rectangle `source` of the ground to (x, y) of `dst`; false
    // (and the parts it does not keep left as they were) when it does not
    // keep the whole rectangle.
    bool Copier(QImage& dst, int x, int y, const QRect& source) const;
    // Puts the ground back under every changing part of the face, but for
    // what lies inside `sauf`.
    void Restaurer(QImage& face, const QRect& sauf = QRect()) const;
    bool isNull() const { return parties_.empty(); }

private:
    struct Partie {
        QRect place;
        QImage image;
    };
    std::vector<Partie> parties_;       // the changing parts around the cells, the option slots
    std::array<QImage, 8 * 19> cases_;  // cell (x, y) at (x - 1) * 19 + y - 1, shared when alike
};

struct Atlas {
    // The hidden pictures of the window, as loaded (pure red still red).
    QImage ImgSkin, ImgMenu, ImgMenuHaut, ImgDialogue, IconPanic1, IconPanic2;

    // Cell sprites indexed by cell code, -159..259; codes without a picture hold a null one.
    static constexpr int PremierCode = -159;
    static constexpr int DernierCode = 259;
    std::array<QImage, DernierCode - PremierCode + 1> TabSprites;
    std::array<QImage, 19> TabObstacles;  // code - 981

    // One-based tables, as the game numbers them (element 0 unused).
    std::array<QImage, 16> TabIconesOptions;
    QImage BmpJaugePleine;
    std::array<QImage, 4> BmpIconMenu, BmpIconPanic, BmpIconQuit;  // states 1..3, opaque
    std::array<QImage, 8> BmpDrapeau, BmpDrapeauSurvol;            // languages 1..7
    QImage BmpMenuHaut;
    std::array<QImage, 12> TabYoupiApparition;  // opaque celebration frames
    std::array<QImage, 13> TabYoupiJoie;
    std::array<QImage, 16> TabYoupiDisparition;
    std::array<QImage, 43> TabYoupiMdr;
    Fond FondFace;  // the ground of the face's changing parts (the record panel's too)

    // The pieces of colours 1..4 carry the marks of their colours (AppliquerMarques).
    bool Marques = false;

    // Empty pictures the drawing operations fill.
    QImage BmpCase, BmpPiece, BmpOption, BmpJauge;
    QImage BmpMenu;
    // Set for a program that let go of what it can make again (AllegerAtlas):
    // the whole menu picture is then kept only while it is being drawn.
    bool Allege = false;
    // Credit lines: programme, design, smilies; each plain and lit.
    std::array<QImage, 3> BmpCredits, BmpCreditsSurvol;
    // Menu lines: new game, sound, records page, send record, pause, panic, quit.
    std::array<QImage, 7> BmpLignesMenu, BmpLignesMenuSurvol;

    // Frame `image` of a celebration phase (0 appearing, 1 joy, 2 laughter,
    // 3 vanishing), or a null picture; read from the embedded skin when the
    // tables were let go of.
    QImage CadreYoupi(int phase, int image) const;

    // The sprite of a cell code, or a null picture when the code has none.
    const QImage& Sprite(int code) const;
    // The tile of an obstacle code 981..999, or a null picture.
    const QImage& Obstacle(int code) const;
};

// Loads the hidden pictures from the embedded resources; false when one is missing.
bool ChargerImages(Atlas& atlas);

// Cuts every sprite out of the skin and makes the working pictures. `etape`
// runs between the groups of cuts (the splash's cursor blinks there).
void DecouperAtlas(Atlas& atlas, const std::function<void()>& etape = {});

// For a program that keeps its atlas from then on, once its view has drawn
// the face from the skin: lets go of what the cuts were made from. The skin
// goes (the ground keeps what the drawings need), the celebration frames are
// read from the embedded skin as they are shown, the menu's background is
// read again each time the menu pictures are drawn, and those are made only
// then (see ConstruireImagesMenu).
void AllegerAtlas(Atlas& atlas);

// How a program holds its pictures once its view is up: whole, or lightened
// (AllegerAtlas). Both draw the same pixels; the lightened atlas keeps about
// 2 MB less private memory and reads again what it let go of.
enum class ModeAtlas { Entier, Allege };
// The mode the game runs in on a player's desktop.
inline constexpr ModeAtlas ModeJoueur = ModeAtlas::Allege;
// Puts the atlas in `mode`, once its view has drawn the face.
void AppliquerMode(Atlas& atlas, ModeAtlas mode);
// Before the menu pictures are drawn: reads the menu's background back when
// AllegerAtlas let go of it; true when it read it.
bool ChargerFondMenu(Atlas& atlas);

// Rows y .. y + hauteur - 1 of the menu's background, as loaded (pure red
// still red), read alone.
QImage ChargerBandeMenu(int y, int hauteur);

// The menu's rows that hold its pieces, and the same rows with the pieces
// marked (as loaded, pure red still red).
inline constexpr QRect BandePiecesMenu(0, 344, 162, 32);
QImage ChargerBandeMenuMarquee();

// The face's legend of the colours (LegendeCouleurs) as the skin holds it, or
// with its smilies marked as the pieces are, read alone.
QImage ChargerLegende(bool marques);

// Puts the sprites of the halves, the laughing erase frames and the smilies
// of colours 1..4 with the marks of their colours, or back without them, read
// from the embedded pictures: nothing more is kept while they are marked. The
// menu pictures made from then on carry the marks too.
void AppliquerMarques(Atlas& atlas, bool marques);

// The window face as the skin holds it: the window with an empty well.
QImage FaceNue(const QImage& skin);

}  // namespace view
