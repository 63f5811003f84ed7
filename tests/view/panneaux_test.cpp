// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes around the well: counters, message strip, option slots and gauge.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "view/face_banc.h"
#include "view/polices.h"

namespace {

// Where the box differs from the bare face, in box coordinates.
QRect Encre(const FaceBanc& b, const QRect& boite) {
    return Difference(Partie(b.face(), boite), Partie(b.skin(), boite));
}

// Width of the ink of a text written alone in a font.
int LargeurEncre(const std::string& texte, const QFont& police) {
    // The empty canvas is kept as the reference. Comparing against it measures the pixels really
    // inked, not the font's advance width, which includes side bearings.
    QImage vide(300, 40, QImage::Format_ARGB32_Premultiplied);
    vide.fill(Qt::transparent);
    QImage image = vide.copy();
    QPainter p(&image);
    p.setFont(police);
    p.setPen(Qt::white);
    // The point is the left end of the baseline, so 20 columns stay free before the text and no
    // glyph is cut on the left.
    p.drawText(QPoint(20, 30), QString::fromStdString(texte));
    p.end();
    return Difference(image, vide).width();
}

TEST(Compteurs, ShowTheNumberCentredInItsBox) {
    FaceBanc b;
    const QFont gras13 = view::Verdana(13, true), normal11 = view::Verdana(11, false);
    // Level and score are stored as multiples of what is shown, rounded down: 12 / 3 gives level
    // 4, 35 / 5 gives 7 points and 4 / 5 gives 0.
    const struct {
        const char* quoi;
        std::function<void(engine::EtatJeu&)> regler;
        std::function<void()> dessiner;
        QRect boite;
        std::string texte;
        // A reference to one of the two fonts above, which must outlive the table.
        const QFont& police;
    } cas[] = {
        {"level 4 held as 12", [](auto& e) { e.Niveau = 12; },
         [&] { b.jeu.affichage().AffCptNiveau(); }, view::PbxCptNiveau, "4", gras13},
        {"7 points held as 35", [](auto& e) { e.Score = 35; },
         [&] { b.jeu.affichage().AffCptScore(); }, view::PbxCptScore, "7", gras13},
        {"no points", [](auto& e) { e.Score = 4; }, [&] { b.jeu.affichage().AffCptScore(); },
         view::PbxCptScore, "0", gras13},
        {"smilies as they are", [](auto& e) { e.NbSmilies = 12; },
         [&] { b.jeu.affichage().AffCptSmilies(); }, view::PbxCptSmilies, "12", gras13},
        {"play time", [](auto& e) { e.Chrono = 59; }, [&] { b.jeu.affichage().AffMessage(); },
         view::PbxMessage, "00:59", normal11},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.regler(b.e());
        c.dessiner();
        const QRect encre = Encre(b, c.boite);
        // With no ink the margins below would mean nothing, so the test stops here.
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_NEAR(encre.width(), LargeurEncre(c.texte, c.police), 2);
        // right() is the last inked column, hence the -1: in a box 50 wide, ink from 20 to 29
        // leaves 20 on each side.
        const int gauche = encre.left(), droite = c.boite.width() - 1 - encre.right();
        EXPECT_NEAR(gauche, droite, 2);
        // The area reported for repainting is the whole box, not just the ink.
        EXPECT_EQ(b.sales.back(), c.boite);
    }
}

TEST(Compteurs, ANumberWiderThanItsBoxIsCutAtBothEdges) {
    FaceBanc b;
    // 617283945 still fits an int and shows as the nine digits 123456789.
    b.e().Score = 5 * 123456789;
    const QImage avant = b.face().copy();
    b.jeu.affichage().AffCptScore();
    // Compared over the whole face, so that a digit spilling out of the box would be seen.
    const QRect change = Difference(b.face(), avant);
    EXPECT_TRUE(view::PbxCptScore.contains(change));
    EXPECT_GE(change.width(), view::PbxCptScore.width() - 4);
}

TEST(Message, FormatsThePlayTime) {
    const struct {
        int chrono;
        const char* texte;
    } cas[] = {
        {0, "00:00"},         {59, "00:59"},        {75, "01:15"},
        {3600, "1:00:00"},    {3725, "1:02:05"},    {36000, "10:00:00"},
        {359999, "99:59:59"}, {360000, "10000:00"},  // from 100 hours the hour field loses its
                                                     // colon
    };
    // For instance 3725 = 1 x 3600 + 2 x 60 + 5 gives 1:02:05. Hours appear only from 3600 on and
    // are not padded.
    for (const auto& c : cas) EXPECT_EQ(view::TexteChrono(c.chrono), c.texte) << c.chrono;
}

TEST(Message, ShowsTheLostWordBeforeThePauseWordInTheCurrentLanguage) {
    FaceBanc b;
    engine::EtatJeu& e = b.e();
    const lang::TabLangue& t = b.jeu.langue();
    e.Chrono = 75;
    e.Langue = lang::LangueFrancais;
    EXPECT_EQ(view::TexteMessage(e, t), "01:15");
    e.Pause = 1;
    EXPECT_EQ(view::TexteMessage(e, t), t.Texte(lang::TxtPause, lang::LangueFrancais));
    // Pause stays set, so this checks which word wins when both flags are up.
    e.Perdu = 1;
    EXPECT_EQ(view::TexteMessage(e, t), t.Texte(lang::TxtPerdu, lang::LangueFrancais));
    e.Langue = lang::LangueAnglais;
    EXPECT_EQ(view::TexteMessage(e, t), t.Texte(lang::TxtPerdu, lang::LangueAnglais));
    // If both languages had the same word, the check above would pass even with the language
    // ignored.
    EXPECT_NE(t.Texte(lang::TxtPerdu, lang::LangueFrancais),
              t.Texte(lang::TxtPerdu, lang::LangueAnglais));
}

// Slot k of the panel, from the game's table of column and row offsets.
QRect Case(int k) {
    // Slots count from 1, row by row: slot 8 has column 7 % 3 = 1 and row 7 / 3 = 2, so its corner
    // is (61, 133). Past 15 the row index would run off the table.
    const int dx[] = {0, 35, 70}, dy[] = {0, 33, 66, 99, 132};
    return {26 + dx[(k - 1) % 3], 67 + dy[(k - 1) / 3], 32, 32};
}

TEST(Options, EachSlotShowsItsIconAtItsOffsetAndACrossedOutOneTheBareFace) {
    FaceBanc b;
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        b.e().TabOptions.fill(0);
        b.e().TabOptions[static_cast<std::size_t>(k)] = 1;
        // Every slot is redrawn before any is compared, so the icon of the previous round must go
        // and a slot painting over its neighbour is caught.
        for (int j = 1; j <= 15; ++j) b.jeu.affichage().AffOption(j);
        for (int j = 1; j <= 15; ++j) {
            const QImage attendu = j == k ? SurFond(b.skin(), Case(j), b.atlas.TabIconesOptions[k])
                                          : Partie(b.skin(), Case(j));
            ASSERT_EQ(Partie(b.face(), Case(j)), attendu) << "slot " << j;
        }
    }
}

TEST(Options, TheAnnouncedIconBlinksDarkOnEvenCountersButStaysLitDuringAnErase) {
    FaceBanc b;
    const int k = 8;
    b.e().TabOptions[k] = 1;
    const QImage allume = SurFond(b.skin(), Case(k), b.atlas.TabIconesOptions[k]);
    const QImage eteint = Partie(b.skin(), Case(k));
    const struct {
        int debut, fin;
        bool effacement, allume;
    } cas[] = {
        {1, 0, false, true},
        {2, 0, false, false},
        {3, 0, false, true},
        {0, 1, false, true},
        {0, 2, false, false},
        {0, 3, false, true},
        {2, 0, true, true},   // the announcement stays
                              // lit while lines are
                              // erased
        {0, 2, true, false},  // the end announcement does not
    };
    // The option stays active throughout; only the counters and the erase timer vary. A dark row
    // after a lit one also shows that drawing removes the old icon.
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.debut << " " << c.fin << " " << c.effacement);
        b.e().OptionClignotementDebutDuree = c.debut;
        b.e().OptionClignotementFinDuree = c.fin;
        // The erase is signalled by the timer being enabled; the loop is never advanced here, so
        // it does not run.
        b.jeu.minuteries().TmrEffacement.setEnabled(c.effacement);
        b.jeu.affichage().AffOption(k);
        EXPECT_EQ(Partie(b.face(), Case(k)), c.allume ? allume : eteint);
    }
}

// The height is 130 x duration / maximum, rounded down: 1 of 20 gives 6. Beyond the maximum it
// stays at 130, and a zero maximum gives an empty gauge, which here must also wipe the full one
// drawn just before.
TEST(Jauge, FillsFromTheBottomByTheRunningTime) {
    FaceBanc b;
    const struct {
        int duree, max, hauteur;
    } cas[] = {
        {1, 20, 6}, {10, 20, 65}, {20, 20, 130}, {21, 20, 130}, {5, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.duree << "/" << c.max);
        b.e().OptionTraitementDuree = c.duree;
        b.e().OptionTraitementDureeMax = c.max;
        b.jeu.affichage().AffJauge();
        QImage attendu =
            Partie(b.skin(), view::PbxJauge).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&attendu);
        // Source and target share the same offset, so the full picture is uncovered in place from
        // the bottom, not slid up: at 65, rows 65 to 129 are copied.
        p.drawImage(QPoint(0, 130 - c.hauteur), b.atlas.BmpJaugePleine,
                    QRect(0, 130 - c.hauteur, 15, c.hauteur));
        p.end();
        // Images of different formats never compare equal, hence the conversion back.
        EXPECT_EQ(Partie(b.face(), view::PbxJauge), attendu.convertToFormat(QImage::Format_RGB32));
    }
}

}  // namespace
