// SPDX-License-Identifier: GPL-3.0-or-later
// The face as a whole, the board and the preview, the level banner and the
// menu overlay.

#include "view/vue_qt.h"

#include <algorithm>

#include "view/dessin.h"
#include "view/echelle.h"
#include "view/images_menu.h"
#include "view/places.h"
#include "view/polices.h"

namespace view {

namespace {
const QColor FondBanniere(53, 62, 72);  // $483E35
}  // namespace

VueQt::VueQt(const shell::Contexte& jeu, Atlas& atlas)
    : jeu_(jeu), etat_(jeu.etat()), atlas_(atlas), face_(FaceNue(atlas.ImgSkin)) {
    view::EnregistrerPolices();
    policeCompteur_ = view::Verdana(13, true);  // 10 points at 96 dpi
    policeMessage_ = view::Verdana(11, false);  // 8 points
    policeBanniere_ = view::Verdana(16, true);
    if (atlas_.Marques) PoserLegende();
}

void VueQt::PoserLegende() {
    const QImage legende = ChargerLegende(atlas_.Marques);
    if (!legende.isNull()) Copier(face_, LegendeCouleurs.x(), LegendeCouleurs.y(), legende);
}

void VueQt::Marquer(const QRect& r) {
    if (enPeinture_) return;
    if (rafraichir_) rafraichir_(r);
}

QRegion VueQt::Dessus() const {
    QRegion dessus;
    if (banniereVisible_) dessus += LblMessage;
    if (panneauRecord_.visible) dessus += RectPanneauRecord();
    return dessus;
}

QImage VueQt::Composer(const QRect& zone, int facteur) const {
    const QRect r = zone & face_.rect();
    const int k = std::max(1, facteur);
    QImage image =
        k == 1 || r.isEmpty() ? QImage(r.size(), QImage::Format_RGB32) : Agrandir(face_, r, k);
    if (k == 1) Copier(image, 0, 0, face_, r);
    QPainter p(&image);
    p.scale(k, k);
    p.translate(-r.topLeft());
    // The banner stays over whatever is drawn under it.
    if (banniereVisible_ && r.intersects(LblMessage)) {
        p.setClipRect(r & LblMessage);
        p.fillRect(LblMessage, FondBanniere);
        p.setFont(policeBanniereTexte_);
        p.setPen(Qt::white);
        p.drawText(LblMessage, Qt::AlignCenter | Qt::TextWordWrap, banniereTexte_);
    }
    if (panneauRecord_.visible && r.intersects(RectPanneauRecord())) {
        // The panel's ground is the empty well: it looks like the face.
        const QRect sous = r & RectPanneauRecord();
        if (k == 1) {
            atlas_.FondFace.Copier(image, sous.x() - r.x(), sous.y() - r.y(), sous);
        } else {
            // What the ground does not keep stays the face, as at 1.
            QImage fond = face_.copy(sous);
            atlas_.FondFace.Copier(fond, 0, 0, sous);
            p.save();
            p.resetTransform();
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage((sous.topLeft() - r.topLeft()) * k, Agrandir(fond, fond.rect(), k));
            p.restore();
        }
        PeindrePanneauRecord(p, r);
    }
    return image;
}

void VueQt::AfficherBanniere(bool visible, const std::string& texte) {
    banniereVisible_ = visible;
    banniereTexte_ = view::VersQt(texte);
    policeBanniereTexte_ =
        view::PoliceAjustee(policeBanniere_, banniereTexte_, LblMessage.size(), true);
    Marquer(LblMessage);
}

void VueQt::ComposerCase(int x, int y, int code) {
    QImage& bmp = atlas_.BmpCase;
    atlas_.FondFace.Copier(bmp, 0, 0, RectCase(x, y));
    if (engine::EstObstacle(code))
        Poser(bmp, 0, 0, atlas_.Obstacle(code));
    else if (code < engine::CaseVide)
        Poser(bmp, 0, 0, atlas_.Sprite(code));
}

void VueQt::AffSmilies(int x, int y, int code, bool redraw) {
    // The code is already stored: walls, the entry row and the covered well stay as they look.
    if (code == engine::CaseMur) return;
    if (redraw && (etat_.MenuAffiche || etat_.OuvertureMenu || etat_.FermetureMenu)) return;
    if (y < 1) return;
    ComposerCase(x, y, code);
    if (!redraw) return;
    const QRect r = RectCase(x, y);
    Copier(face_, r.x(), r.y(), atlas_.BmpCase);
    Marquer(r);
}

void VueQt::AffPieceSuivante() {
    QImage& bmp = atlas_.BmpPiece;
    atlas_.FondFace.Copier(bmp, 0, 0, PbxPiece);
    Poser(bmp, 0, 0, atlas_.Sprite(etat_.PieceSuivanteCouleur1));
    Poser(bmp, 19, 0, atlas_.Sprite(etat_.PieceSuivanteCouleur2));
    Copier(face_, PbxPiece.x(), PbxPiece.y(), bmp);
    Marquer(PbxPiece);
}

// The game has ended any animation of the menu and set the buttons first.
void VueQt::FormPaint() {
    enPeinture_ = true;
    if (etat_.MenuAffiche && menuDansFace_ && !imagesMenuDemandees_) {
        // The whole menu is on the face already, as it is shown: it stays.
        atlas_.FondFace.Restaurer(face_, ZoneMenu);
    } else if (etat_.MenuAffiche) {
        atlas_.FondFace.Restaurer(face_);
        PoserMenu();
    } else {
        atlas_.FondFace.Restaurer(face_);
        menuDansFace_ = false;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 19; ++y) AffSmilies(x, y, etat_.Case(x, y), true);
    }
    for (int k = 1; k <= engine::NbOptions; ++k) AffOption(k);
    AffJauge();
    AffIconMenu(etat_.EtatIconMenu);
    AffIconPanic(etat_.EtatIconPanic);
    AffIconQuit(etat_.EtatIconQuit);
    AffPieceSuivante();
    AffCptNiveau();
    AffCptScore();
    AffCptSmilies();
    AffMessage();
    enPeinture_ = false;
    Marquer(face_.rect());
}

void VueQt::PoserCaseDansCadre(QImage& cadre, int x, int y) {
    if (y < 1 || y > 19) return;
    const int code = etat_.Case(x, y);
    if (code == engine::CaseVide || code == engine::CaseMur) return;
    ComposerCase(x, y, code);
    Copier(cadre, (x - 1) * 19 + 5, (y - 1) * 19 + 10, atlas_.BmpCase);
}

// A frame of the menu's animation, `hauteur` rows of the overlay from its
// top: the bare well, the cells of the given rows (they show through the
// menu's notch), the menu with its lower edge at `yMenu`, its top edge.
void VueQt::AffImageMenu(int hauteur, int premiereLigne, int derniereLigne, int yMenu) {
    const QRect zone(ZoneMenu.x(), ZoneMenu.y(), ZoneMenu.width(), hauteur);
    menuDansFace_ = false;
    // The frame is drawn in place, through a picture that is a view onto the
    // face's rectangle it covers: whatever falls outside it is left out.
    QImage cadre(face_.bits() + zone.y() * face_.bytesPerLine() + zone.x() * 4, zone.width(),
                 zone.height(), face_.bytesPerLine(), face_.format());
    atlas_.FondFace.Copier(cadre, 0, 0, zone);
    for (int x = 1; x <= 8; ++x)
        for (int y = premiereLigne; y <= derniereLigne; ++y) PoserCaseDansCadre(cadre, x, y);
    ImagesMenuAJour();
    Poser(cadre, 0, yMenu, atlas_.BmpMenu);
    Poser(cadre, 0, 0, atlas_.BmpMenuHaut);
    Marquer(zone);
}

void VueQt::AffImageOuvertureMenu(int h) {
    AffImageMenu(h, h / 19 - 1, h / 19, h - ZoneMenu.height());
    if (h < ZoneMenu.height()) return;
    // The last frame: the whole menu is on the face.
    menuDansFace_ = true;
    LacherMenu();
}

// The first frame reaches 409 rows down, below the well: the rows the menu
// uncovers are i to i + 2.
void VueQt::AffImageFermetureMenu(int i) {
    AffImageMenu((i + 2) * 19 + 10, i, i + 2, i * 19 - 366);
    if (i > -1) return;
    LacherMenu();  // the last frame
}

void VueQt::AffZoneMenu(int zone, bool survol) {
    if (zone < 0 || zone >= static_cast<int>(shell::ZonesChaudes.size())) return;
    const shell::ZoneChaude& z = shell::ZonesChaudes[static_cast<std::size_t>(zone)];
    ImagesMenuAJour(false);  // the line pictures alone
    const auto n = static_cast<std::size_t>(z.numero);
    const QImage* image = nullptr;
    switch (z.sorte) {
        case shell::SorteZone::Credit:
            image = survol ? &atlas_.BmpCreditsSurvol[n - 1] : &atlas_.BmpCredits[n - 1];
            break;
        case shell::SorteZone::Drapeau:
            image = survol ? &atlas_.BmpDrapeauSurvol[n] : &atlas_.BmpDrapeau[n];
            break;
        case shell::SorteZone::Ligne:
            image = survol ? &atlas_.BmpLignesMenuSurvol[n - 1] : &atlas_.BmpLignesMenu[n - 1];
            break;
    }
    // A line whose picture was let go of is made for the occasion.
    QImage faite;
    if (image->isNull() && z.sorte != shell::SorteZone::Drapeau && imagesMenuFaites_) {
        faite = ImageLigneMenu(z.sorte == shell::SorteZone::Credit, n - 1, survol,
                               *imagesMenuFaites_, jeu_.langue());
        image = &faite;
    }
    Poser(face_, z.plage.x1, z.plage.y1, *image);
    Marquer(QRect(QPoint(z.plage.x1, z.plage.y1), image->size()));
}

void VueQt::ConstruireImagesMenu() {
    imagesMenuDemandees_ = etat_;
    // An open menu shows the change at once.
    if (jeu_.FenetreVisible() && etat_.MenuAffiche) {
        PoserMenu();
        Marquer(ZoneMenu);
        AffMessage();
    }
}

void VueQt::AppliquerMarquesCouleurs(bool marques) {
    if (atlas_.Marques == marques) return;
    AppliquerMarques(atlas_, marques);
    // The legend of the colours shows the marks too; nothing else draws there.
    PoserLegende();
    Marquer(LegendeCouleurs);
    // The menu's pieces change too: its pictures are made again, for the
    // game as they showed it, when the menu is next drawn.
    if (!imagesMenuDemandees_ && imagesMenuFaites_) imagesMenuDemandees_ = imagesMenuFaites_;
    menuDansFace_ = false;
}

void VueQt::PoserMenu() {
    ImagesMenuAJour();
    Poser(face_, ZoneMenu.x(), ZoneMenu.y(), atlas_.BmpMenu);
    menuDansFace_ = true;
    LacherMenu();
}

void VueQt::LacherMenu() {
    if (!atlas_.Allege || atlas_.BmpMenu.isNull()) return;
    // Kept: the two lines that blink at rest, plain and lit (only they were
    // made lit); the others are made when hovered. The plain lines were views
    // onto the menu picture.
    for (std::size_t i = 0; i < atlas_.BmpLignesMenu.size(); ++i)
        atlas_.BmpLignesMenu[i] = LigneClignotante(i) ? atlas_.BmpLignesMenu[i].copy() : QImage();
    atlas_.BmpCredits.fill(QImage());
    atlas_.BmpMenu = QImage();
}

void VueQt::ImagesMenuAJour(bool menuEntier) {
    // New pictures make the menu on the face out of date until it is drawn again.
    if (imagesMenuDemandees_) menuDansFace_ = false;
    // The whole menu picture let go of is made again from the game as it was
    // when the pictures were asked for.
    if (menuEntier && !imagesMenuDemandees_ && atlas_.BmpMenu.isNull() && imagesMenuFaites_)
        imagesMenuDemandees_ = imagesMenuFaites_;
    if (!imagesMenuDemandees_) return;
    const bool relu = ChargerFondMenu(atlas_);
    view::ConstruireImagesMenu(atlas_, *imagesMenuDemandees_, jeu_.langue());
    if (relu) atlas_.ImgMenu = QImage();  // read again next time
    imagesMenuFaites_ = std::move(imagesMenuDemandees_);
    imagesMenuDemandees_.reset();
    // Only the lines were wanted: the whole menu picture goes at once.
    if (!menuEntier) LacherMenu();
}

}  // namespace view
