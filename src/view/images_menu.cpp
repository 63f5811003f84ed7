// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/images_menu.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <string>

#include "platform/core/memoire.h"
#include "view/dessin.h"
#include "view/polices.h"

namespace view {

namespace {

constexpr int MargeMenu = 2;  // kept clear at either side of a text

// The fonts of the menu's texts: colour, character height, weight.
struct Police {
    QColor couleur;
    int hauteur;
    bool gras;
};
const Police FonteMenu123456{QColor(239, 239, 239), 11, false};
const Police FonteTitr1{QColor(0, 0, 0), 16, true};
const Police FonteTitr23{QColor(63, 63, 63), 9, false};
const Police FonteCred123{QColor(63, 63, 63), 9, false};
const Police FonteAide1234{QColor(63, 63, 63), 11, false};
const Police FonteAide56{QColor(63, 63, 63), 11, true};
const Police FonteReco1{QColor(255, 205, 155), 11, false};
const Police FonteReco23{QColor(255, 205, 155), 11, true};

// A lit line: the same face and height, bold and white.
Police Survol(const Police& p) {
    return {QColor(255, 255, 255), p.hauteur, true};
}

// Writes the text centred across the menu's width with the top of its cell at
// y; nothing is drawn outside `dans` when it is given.
void EcrireCentre(QImage& image, int y, const std::string& texte, const Police& police,
                  const QRegion& dans = {}) {
    const QString t = view::VersQt(texte);
    // One line across the menu, clear of its edges.
    const QFont demandee = view::Verdana(police.hauteur, police.gras);
    const QSize boite(LargeurMenu - 2 * MargeMenu, QFontMetrics(demandee).height());
    const QFont f = view::PoliceAjustee(demandee, t, boite, false);
    QPainter p(&image);
    if (!dans.isEmpty()) p.setClipRegion(dans);
    // Text never covers the transparent pixels: they stay transparent, exactly.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setFont(f);
    p.setPen(police.couleur);
    view::EcrireTexte(p, (LargeurMenu - view::LargeurTexte(f, t)) / 2, y, t);
}

QRect Rect(BandeMenu zone) {
    return {0, zone.y, LargeurMenu, zone.hauteur};
}

// A lit line: its strip of the background, and its text.
QImage Ligne(const QImage& fond, BandeMenu zone, const std::string& texte, const Police& police) {
    QImage image = fond.copy(Rect(zone));
    EcrireCentre(image, 0, texte, police);
    return image;
}

// The texts of the credit lines and of the menu lines, in the game's state.
const std::string& TexteCredit(std::size_t i, const engine::EtatJeu& e,
                               const lang::TabLangue& langue) {
    const lang::Entree credits[3] = {lang::TxtCreditsProg, lang::TxtCreditsDesign,
                                     lang::TxtCreditsSmilies};
    return langue.Texte(credits[i], e.Langue);
}
const std::string& TexteLigne(std::size_t i, const engine::EtatJeu& e,
                              const lang::TabLangue& langue) {
    using namespace lang;
    const Entree lignes[7] = {TxtMenuNouveauJeu, e.Son == 1 ? TxtMenuSonOn : TxtMenuSonOff,
                              TxtMenuHallOfFame, TxtMenuEnvoyerRecord,
                              TxtMenuPause,      TxtMenuPanic,
                              TxtMenuQuitter};
    return langue.Texte(lignes[i], e.Langue);
}

}  // namespace

QImage ImageLigneMenu(bool credit, std::size_t i, bool survol, const engine::EtatJeu& e,
                      const lang::TabLangue& langue) {
    if (i >= (credit ? 3u : 7u)) return {};
    view::EnregistrerPolices();
    const BandeMenu zone = credit ? ZonesCredits[i] : ZonesLignes[i];
    QImage image = Transparente(ChargerBandeMenu(zone.y, zone.hauteur));
    if (image.isNull()) return image;
    const Police& police = credit ? FonteCred123 : FonteMenu123456;
    EcrireCentre(image, 0, credit ? TexteCredit(i, e, langue) : TexteLigne(i, e, langue),
                 survol ? Survol(police) : police);
    return image;
}

void ConstruireImagesMenu(Atlas& a, const engine::EtatJeu& e, const lang::TabLangue& langue) {
    using namespace lang;
    EnregistrerPolices();
    auto txt = [&](Entree entree) -> const std::string& { return langue.Texte(entree, e.Langue); };
    // A program that reads the background again each time turns it in place.
    QImage fond = a.Allege ? Transparente(std::move(a.ImgMenu)) : Transparente(a.ImgMenu);
    // Marked pieces: their band replaces the plain one, before any text is written.
    if (a.Marques)
        Copier(fond, BandePiecesMenu.x(), BandePiecesMenu.y(),
               Transparente(ChargerBandeMenuMarquee()));

    // The lit pictures, from the bare background. A program that keeps only
    // what it needs at rest makes those of the blinking lines alone: the
    // others are made when hovered.
    for (std::size_t i = 0; i < 3; ++i)
        a.BmpCreditsSurvol[i] = a.Allege ? QImage()
                                         : Ligne(fond, ZonesCredits[i], TexteCredit(i, e, langue),
                                                 Survol(FonteCred123));
    for (std::size_t i = 0; i < 7; ++i)
        a.BmpLignesMenuSurvol[i] =
            a.Allege && !LigneClignotante(i)
                ? QImage()
                : Ligne(fond, ZonesLignes[i], TexteLigne(i, e, langue), Survol(FonteMenu123456));

    // The background becomes the menu itself: the texts are written into it,
    // each line's text within its strip and the other texts outside the strips
    // (the fourth line's strip covers the top of the second ornament).
    QImage& menu = a.BmpMenu;
    menu = std::move(fond);
    QRegion bandes;
    for (const BandeMenu z : ZonesCredits) bandes += Rect(z);
    for (const BandeMenu z : ZonesLignes) bandes += Rect(z);
    const QRegion horsBandes = QRegion(menu.rect()) - bandes;
    const std::string record =
        std::to_string(e.RecordNiveau / 3) + " \x95 " + std::to_string(e.RecordScore / 5);
    const struct {
        int y;
        const std::string& texte;
        const Police& police;
    } textes[] = {
        {23, txt(TxtTitre), FonteTitr1},       {41, txt(TxtVersion), FonteTitr23},
        {53, txt(TxtAuteur), FonteTitr23},     {117, txt(TxtAide1), FonteAide1234},
        {130, txt(TxtAide2), FonteAide1234},   {143, txt(TxtAide3), FonteAide1234},
        {156, txt(TxtAide4), FonteAide1234},   {169, txt(TxtOrnement1), FonteAide56},
        {230, txt(TxtOrnement2), FonteAide56}, {300, txt(TxtRecord), FonteReco1},
        {313, e.RecordNom, FonteReco23},       {326, record, FonteReco23},
    };
    for (const auto& t : textes) EcrireCentre(menu, t.y, t.texte, t.police, horsBandes);
    for (std::size_t i = 0; i < 3; ++i)
        EcrireCentre(menu, ZonesCredits[i].y, TexteCredit(i, e, langue), FonteCred123,
                     Rect(ZonesCredits[i]));
    for (std::size_t i = 0; i < 7; ++i)
        EcrireCentre(menu, ZonesLignes[i].y, TexteLigne(i, e, langue), FonteMenu123456,
                     Rect(ZonesLignes[i]));
    for (int l = 1; l <= NbLangues; ++l)
        Poser(menu, XDrapeau(l), YDrapeaux, a.BmpDrapeau[static_cast<std::size_t>(l)]);

    // The plain pictures are the menu's strips: read-only views onto its pixels.
    const auto bande = [&menu](BandeMenu z) {
        return QImage(menu.constBits() + z.y * menu.bytesPerLine(), LargeurMenu, z.hauteur,
                      menu.bytesPerLine(), menu.format());
    };
    for (std::size_t i = 0; i < 3; ++i) a.BmpCredits[i] = bande(ZonesCredits[i]);
    for (std::size_t i = 0; i < 7; ++i) a.BmpLignesMenu[i] = bande(ZonesLignes[i]);
    // The menu's many texts are written: the fonts' pages need not stay.
    platform::RelacherPolices();
}

}  // namespace view
