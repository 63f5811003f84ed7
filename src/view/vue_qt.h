// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The presentation of the main window. Every drawing operation of the game
// draws into one off-screen picture, the window face (496 x 458, RGB32), as
// onto the window's own canvas. The level banner and the record panel are
// child controls over the face: they are not drawn into it, but over the
// parts of it the window shows under them, as it shows them. Every change is
// reported as a rectangle of the screen to bring to the display.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <optional>
#include <string>

#include "engine/etat.h"
#include "lang/langue.h"
#include "shell/contexte.h"
#include "shell/vue.h"
#include "view/atlas.h"
#include "view/ecran.h"

namespace view {

class VueQt : public shell::Vue, public view::Ecran {
public:
    // The atlas must be cut (DecouperAtlas); the view writes its menu pictures.
    VueQt(const shell::Contexte& jeu, Atlas& atlas);

    // Told of every rectangle of the face that changed.
    void setRafraichir(std::function<void(const QRect&)> rafraichir) {
        rafraichir_ = std::move(rafraichir);
    }

    // The window's canvas.
    const QImage& face() const { return face_; }
    // What the window shows: the face with the visible child controls over it.
    QImage Ecran() const { return Composer(face_.rect()); }
    // The same, for the window.
    const QImage& Face() const override { return face_; }
    QRegion Dessus() const override;
    QImage Composer(const QRect& zone, int facteur = 1) const override;

    // Board and preview.
    void AffSmilies(int x, int y, int code, bool redraw) override;
    void AffPieceSuivante() override;
    void FormPaint() override;
    // Counters, message strip and buttons.
    void AffCptNiveau() override;
    void AffCptScore() override;
    void AffCptSmilies() override;
    void AffMessage() override;
    void AffIconMenu(int s) override;
    void AffIconPanic(int s) override;
    void AffIconQuit(int s) override;
    // Option panel, gauge and celebration.
    void AffOption(int k) override;
    void AffJauge() override;
    void AffYoupiMdr(int phase, int image) override;
    // Child controls and the menu.
    void AfficherBanniere(bool visible, const std::string& texte) override;
    void AffPanneauRecord(const shell::PanneauRecordVu& panneau) override;
    void AffImageOuvertureMenu(int h) override;
    void AffImageFermetureMenu(int i) override;
    void AffZoneMenu(int zone, bool survol) override;
    // Asks for the menu pictures of the current language, sound switch and
    // record; they are drawn when the menu is next shown (at once if it is).
    void ConstruireImagesMenu() override;
    // Switches the pieces' sprites, the menu's pictures and the face's legend
    // of the colours to or from the marked ones; the caller repaints the face.
    void AppliquerMarquesCouleurs(bool marques) override;

private:
    // Brings a changed part of the face to the screen and reports it.
    void Marquer(const QRect& r);
    // Puts the legend of the colours on the face, marked as the atlas is.
    void PoserLegende();
    // Composes cell (x, y) with its code in BmpCase: the face under it, then the sprite.
    void ComposerCase(int x, int y, int code);
    // The cell as the menu's frames draw it: on the bare well, only when it holds something.
    void PoserCaseDansCadre(QImage& cadre, int x, int y);
    void AffImageMenu(int hauteur, int premiereLigne, int derniereLigne, int yMenu);
    // Repaints a box from the skin, then writes the text centred in it at its top;
    // a text that would not fit is made smaller with `ajuster`, else cut.
    void EcrireCentre(const QRect& boite, const QFont& police, const std::string& texte,
                      bool ajuster = false);
    void AffCompteur(const QRect& boite, int valeur);
    void AffBouton(const QRect& boite, const QImage& image);

    const shell::Contexte& jeu_;
    const engine::EtatJeu& etat_;
    Atlas& atlas_;
    QImage face_;
    QFont policeCompteur_, policeMessage_, policeBanniere_;
    std::function<void(const QRect&)> rafraichir_;
    bool enPeinture_ = false;  // a full repaint reports the whole face once, at its end
    // The game as it was when the menu pictures were last asked for, until
    // they are drawn: drawing them costs text layout the start need not wait for.
    std::optional<engine::EtatJeu> imagesMenuDemandees_;
    // The game as it was when the current menu pictures were made, to make
    // the whole menu picture again once it was let go of.
    std::optional<engine::EtatJeu> imagesMenuFaites_;
    // Draws the menu pictures asked for; with `menuEntier`, also the whole
    // menu picture if it was let go of.
    void ImagesMenuAJour(bool menuEntier = true);
    // Draws the whole menu, plain, onto the face.
    void PoserMenu();
    // Lets go of the whole menu picture when the atlas keeps only what it must.
    void LacherMenu();
    bool menuDansFace_ = false;  // the face shows the whole menu (lines lit or not)
    bool banniereVisible_ = false;
    QString banniereTexte_;
    QFont policeBanniereTexte_;  // the banner's face, made smaller if the text needs it
    // The record panel over the screen, inside `zone` (panneau_record.cpp).
    void PeindrePanneauRecord(QPainter& p, const QRect& zone) const;
    static QRect RectPanneauRecord();
    shell::PanneauRecordVu panneauRecord_;
    int decalageNom_ = 0;  // how far the name box's text is scrolled left, in pixels
};

// The play time of the message strip: [h:]mm:ss, the hour field cut to three characters.
std::string TexteChrono(int chrono);
// What the message strip shows: the lost word, else the pause word, else the play time.
std::string TexteMessage(const engine::EtatJeu& e, const lang::TabLangue& langue);

}  // namespace view
