#include "view/images_menu.h"

#include <QColor>
#include <QPainter>
#include <string>

#include "lang/polices.h"
#include "view/dessin.h"

namespace view {

namespace {

constexpr int LargeurMenu = 162;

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

// Writes the text centred across the menu's width with the top of its cell at y.
void EcrireCentre(QImage& image, int y, const std::string& texte, const Police& police) {
    const QFont f = lang::Verdana(police.hauteur, police.gras);
    const QString t = lang::VersQt(texte);
    QPainter p(&image);
    // Text never covers the transparent pixels: they stay transparent, exactly.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setFont(f);
    p.setPen(police.couleur);
    lang::EcrireTexte(p, (LargeurMenu - lang::LargeurTexte(f, t)) / 2, y, t);
}

// One clickable line: the strip of the menu background it covers, and its text.
void Ligne(QImage& image, const QImage& fond, BandeMenu zone, const std::string& texte,
           const Police& police) {
    Copier(image, 0, 0, fond, QRect(0, zone.y, LargeurMenu, zone.hauteur));
    EcrireCentre(image, 0, texte, police);
}

// The texts of the credit lines and of the menu lines, in the game's state.
const std::string& TexteCredit(std::size_t i, const engine::EtatJeu& e, const lang::TabLangue& langue) {
    const lang::Entree credits[3] = {lang::TxtCreditsProg, lang::TxtCreditsDesign, lang::TxtCreditsSmilies};
    return langue.Texte(credits[i], e.Langue);
}
const std::string& TexteLigne(std::size_t i, const engine::EtatJeu& e, const lang::TabLangue& langue) {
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
    lang::EnregistrerPolices();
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

    for (std::size_t i = 0; i < 3; ++i) {
        Ligne(a.BmpCreditsSurvol[i], fond, ZonesCredits[i], TexteCredit(i, e, langue), Survol(FonteCred123));
        Ligne(a.BmpCredits[i], fond, ZonesCredits[i], TexteCredit(i, e, langue), FonteCred123);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        Ligne(a.BmpLignesMenuSurvol[i], fond, ZonesLignes[i], TexteLigne(i, e, langue),
              Survol(FonteMenu123456));
        Ligne(a.BmpLignesMenu[i], fond, ZonesLignes[i], TexteLigne(i, e, langue), FonteMenu123456);
    }

    // The background, once the lines are cut from it, becomes the menu itself.
    QImage& menu = a.BmpMenu;
    menu = std::move(fond);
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
    for (const auto& t : textes) EcrireCentre(menu, t.y, t.texte, t.police);

    // The plain pictures over the texts: the fourth line covers the top of the second ornament.
    for (std::size_t i = 0; i < 3; ++i) Poser(menu, 0, ZonesCredits[i].y, a.BmpCredits[i]);
    for (int l = 1; l <= NbLangues; ++l)
        Poser(menu, XDrapeau(l), YDrapeaux, a.BmpDrapeau[static_cast<std::size_t>(l)]);
    for (std::size_t i = 0; i < 7; ++i) Poser(menu, 0, ZonesLignes[i].y, a.BmpLignesMenu[i]);

    // Posed, the plain pictures are exactly the menu's strips: from now on
    // they are read-only views onto the menu's pixels rather than copies.
    const auto bande = [&menu](BandeMenu z) {
        return QImage(menu.constBits() + z.y * menu.bytesPerLine(), LargeurMenu, z.hauteur,
                      menu.bytesPerLine(), menu.format());
    };
    for (std::size_t i = 0; i < 3; ++i) {
        Q_ASSERT(bande(ZonesCredits[i]) == a.BmpCredits[i]);
        a.BmpCredits[i] = bande(ZonesCredits[i]);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        Q_ASSERT(bande(ZonesLignes[i]) == a.BmpLignesMenu[i]);
        a.BmpLignesMenu[i] = bande(ZonesLignes[i]);
    }
}

}  // namespace view
