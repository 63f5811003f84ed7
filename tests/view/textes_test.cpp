// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the game draws in a box fits it, in each of the seven languages:
// wrapped where the box is tall enough, else in a smaller face, never cut
// and never too small to read.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "shell/panneau_record.h"
#include "view/face_banc.h"
#include "view/polices.h"

namespace {

using lang::TabLangue;

// Smaller than this, a text is no longer read at a glance: its box or its words must change.
constexpr int TailleLisible = 8;

QSize TailleCadre(std::string_view nom) {
    for (const shell::ControleRecord& c : shell::ControlesRecord)
        if (nom == c.nom) return {c.cadre.largeur, c.cadre.hauteur};
    ADD_FAILURE() << "no control " << nom;
    return {};
}

// The menu writes one line across its width, two pixels clear of either edge.
QSize LigneMenu(const QFont& police) {
    return {view::ZoneMenu.width() - 4, QFontMetrics(police).height()};
}

QString Texte(const std::string& cp1252) {
    QString s = view::VersQt(cp1252);
    s.replace(QChar('\r'), QChar('\n'));  // the French help breaks its own lines
    return s;
}

TEST(Textes, EveryTextFitsItsBoxInEveryLanguage) {
    AssurerApplicationQt();
    ASSERT_TRUE(view::EnregistrerPolices());
    TabLangue t;
    t.InitialiserLangue(false);
    using namespace lang;
    using namespace view;
    const auto entree = [&t](Entree e) { return [&t, e](int l) { return t.Texte(e, l); }; };
    const auto controle = [&t](Controle c) {
        return [&t, c](int l) { return t.TexteControle(c, l); };
    };
    const QFont f9 = Verdana(9, false), f11 = Verdana(11, false), g11 = Verdana(11, true),
                g16 = Verdana(16, true);
    const struct {
        const char* quoi;
        std::function<std::string(int)> texte;
        QFont police;
        QSize boite;
        bool retour;
    } cas[] = {
        // The record panel, its links plain and lit.
        {"record title", controle(LblRecordAide1), g16, TailleCadre("LblRecordAide1"), false},
        {"record beaten", controle(LblRecordAide2), f11, TailleCadre("LblRecordAide2"), true},
        {"record mail", controle(LblRecordAide3), f11, TailleCadre("LblRecordAide3"), true},
        {"send link", controle(LienRecordEnvoyer), f11, TailleCadre("LienRecordEnvoyer"), false},
        {"send link lit", controle(LienRecordEnvoyer), g11, TailleCadre("LienRecordEnvoyer"),
         false},
        // The level banner at the highest level a game reaches, and the message strip.
        {"banner", [&t](int l) { return t.Texte(TxtNiveau, l) + " 999"; }, g16,
         view::LblMessage.size(), true},
        {"lost", entree(TxtPerdu), f11, view::PbxMessage.size(), false},
        {"paused", entree(TxtPause), f11, view::PbxMessage.size(), false},
        // The menu: its head, its help, its lines plain and lit, its record.
        {"title", entree(TxtTitre), g16, LigneMenu(g16), false},
        {"version", entree(TxtVersion), f9, LigneMenu(f9), false},
        {"author", entree(TxtAuteur), f9, LigneMenu(f9), false},
        {"credit 1", entree(TxtCreditsProg), Verdana(9, true), LigneMenu(f9), false},
        {"credit 2", entree(TxtCreditsDesign), Verdana(9, true), LigneMenu(f9), false},
        {"credit 3", entree(TxtCreditsSmilies), Verdana(9, true), LigneMenu(f9), false},
        {"help 1", entree(TxtAide1), f11, LigneMenu(f11), false},
        {"help 2", entree(TxtAide2), f11, LigneMenu(f11), false},
        {"help 3", entree(TxtAide3), f11, LigneMenu(f11), false},
        {"help 4", entree(TxtAide4), f11, LigneMenu(f11), false},
        {"new game", entree(TxtMenuNouveauJeu), g11, LigneMenu(g11), false},
        {"sound on", entree(TxtMenuSonOn), g11, LigneMenu(g11), false},
        {"sound off", entree(TxtMenuSonOff), g11, LigneMenu(g11), false},
        {"records", entree(TxtMenuHallOfFame), g11, LigneMenu(g11), false},
        {"my record", entree(TxtMenuEnvoyerRecord), g11, LigneMenu(g11), false},
        {"pause", entree(TxtMenuPause), g11, LigneMenu(g11), false},
        {"panic", entree(TxtMenuPanic), g11, LigneMenu(g11), false},
        {"close", entree(TxtMenuQuitter), g11, LigneMenu(g11), false},
        {"record", entree(TxtRecord), f11, LigneMenu(f11), false},
    };
    for (int l = 1; l <= NbLangues; ++l) {
        for (const auto& c : cas) {
            const QString texte = Texte(c.texte(l));
            SCOPED_TRACE(std::string(CodeLangue(l)) + " " + c.quoi + ": " + texte.toStdString());
            const QFont f = PoliceAjustee(c.police, texte, c.boite, c.retour);
            const QSize s = Encombrement(f, texte, c.boite.width(), c.retour);
            EXPECT_LE(s.width(), c.boite.width());
            EXPECT_LE(s.height(), c.boite.height());
            EXPECT_GE(f.pixelSize(), TailleLisible);
        }
    }
}

TEST(Textes, AFaceIsMadeSmallerOnlyWhenTheTextNeedsIt) {
    AssurerApplicationQt();
    const QFont f = view::Verdana(11, false);
    const QString deuxMots = QStringLiteral("Bouncelot3 Bouncelot3");
    const int large = view::Encombrement(f, deuxMots, 1000, false).width();
    const int haute = view::Encombrement(f, deuxMots, 1000, false).height();
    const int deuxLignes = view::Encombrement(f, deuxMots, large * 2 / 3, true).height();
    ASSERT_GT(deuxLignes, haute + haute / 2);
    const struct {
        const char* quoi;
        QSize boite;
        bool retour;
        bool plusPetite;
    } cas[] = {
        {"one line in a wide box", {large, haute}, false, false},
        {"two lines in a box two lines high", {large * 2 / 3, deuxLignes}, true, false},
        {"one line in a box too narrow", {large - 1, haute}, false, true},
        {"one line in a box too low", {large, haute - 1}, false, true},
        {"wrapped, one line too many", {large * 2 / 3, deuxLignes - 1}, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QFont ajustee = view::PoliceAjustee(f, deuxMots, c.boite, c.retour);
        EXPECT_EQ(ajustee.pixelSize() < 11, c.plusPetite);
        EXPECT_EQ(ajustee.bold(), f.bold());
    }
    // A text that fits no box stops at the smallest size.
    EXPECT_EQ(view::PoliceAjustee(f, deuxMots, {3, 3}, true).pixelSize(), view::TaillePlancher);
}

// The lost game's record panel, in each language: no label is cut at its top
// (a text taller than its box, centred in it, lost its first line's top).
TEST(Textes, NoLabelOfTheRecordPanelIsCut) {
    for (int l = 1; l <= lang::NbLangues; ++l) {
        SCOPED_TRACE(lang::CodeLangue(l));
        FaceBanc b;
        b.e().Langue = l;
        b.e().Pause = 1;
        b.jeu.PauseDesactivation();  // no level banner
        const QImage vide = b.vue.Ecran().copy();
        b.e().Perdu = 1;
        b.jeu.panneauRecord().Ouvrir();
        const QImage ecran = b.vue.Ecran().copy();
        for (const char* nom :
             {"LblRecordAide1", "LblRecordAide2", "LblRecordAide3", "LienRecordEnvoyer"}) {
            SCOPED_TRACE(nom);
            QRect boite;
            for (const shell::ControleRecord& c : shell::ControlesRecord)
                if (std::string_view(c.nom) == nom)
                    boite = QRect(shell::PnlRecord.x + c.cadre.x, shell::PnlRecord.y + c.cadre.y,
                                  c.cadre.largeur, c.cadre.hauteur);
            const QRect encre = Difference(ecran.copy(boite), vide.copy(boite));
            ASSERT_FALSE(encre.isEmpty());
            EXPECT_GT(encre.top(), 0);
            EXPECT_GT(encre.left(), 0);
            EXPECT_LT(encre.right(), boite.width() - 1);
        }
    }
}

}  // namespace
