// SPDX-License-Identifier: GPL-3.0-or-later
// The mailed record: the plain record, and the mail request whose name can
// carry any character without changing the request.

#include "store/record.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "lang/cp1252.h"
#include "lang/langue.h"

namespace {

// Compares the two texts built for a mailed record with what they should hold. The plain record is
// checked against literals. The mail request is built from texts of the language table, then
// either taken apart again with Qt's URL classes or compared byte for byte. The store works in
// Windows-1252, so the text becomes UTF-8 just before Qt reads it.
TEST(RecordEnClair, TagPointsLevelAndTheFirstFiveCharactersOfTheTrimmedName) {
    const struct {
        std::string nom;
        std::string clair;
    } cas[] = {
        {"", "31001234012"},
        {"Jo", "31001234012Jo"},
        {"   Jo ", "31001234012Jo"},
        {"Joueur1", "31001234012Joueu"},
        {"Zo\xE9 Lou", "31001234012Zo\xE9 L"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Points go in as five times and the level as three times the value shown: 6170 gives
        // 001234 and 36 gives 012, followed by the name.
        EXPECT_EQ(store::RecordEnClair("31", 5 * 1234, 3 * 12, c.nom), c.clair);
    }
    // No record yet: the tag, six zeros and three zeros.
    EXPECT_EQ(store::RecordEnClair("31", 0, 0, ""), "31000000000");
}

// The request as a mail program reads it: its fields and the decoded body.
struct Lue {
    QString adresse, fragment;
    QList<std::pair<QString, QString>> champs;
};
Lue Lire(const std::string& requete) {
    // fromStdString reads UTF-8, and the request can hold raw bytes such as \xE9, so it must be
    // converted first.
    const QUrl url(QString::fromStdString(lang::Cp1252VersUtf8(requete)), QUrl::TolerantMode);
    // An ASSERT would not compile here, since it needs a function that returns void.
    EXPECT_TRUE(url.isValid()) << requete;
    Lue l;
    l.adresse = url.path();
    l.fragment = url.fragment();
    // The query is split at & and = before the values are decoded, so a bare & in a name would
    // show up as an extra field.
    l.champs = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    return l;
}

TEST(RequeteMailRecord, AHostileNameComesBackAsTypedAndAddsNoField) {
    lang::TabLangue t;
    t.InitialiserLangue(false);
    const store::TextesMail en{t.Texte(lang::TxtMailDebut, lang::LangueAnglais),
                               t.Texte(lang::TxtMailScore, lang::LangueAnglais),
                               t.Texte(lang::TxtMailFin, lang::LangueAnglais)};
    // Left as it is, the first name would add a second body and open a fragment at #; its %20 must
    // come back as three characters, not as a blank.
    for (const std::string nom : {"a&body=x#%20?", " Zo\xE9 = 100% & co ", "+;/:@'\"<>"}) {
        SCOPED_TRACE(nom);
        const std::string requete =
            store::RequeteMailRecord("records@example.org", en, nom, "b4e0");
        const Lue l = Lire(requete);
        EXPECT_EQ(l.adresse, "records@example.org");
        EXPECT_TRUE(l.fragment.isEmpty());
        // Stops the test here if a field is missing, as the lines below index both.
        ASSERT_EQ(l.champs.size(), 2);
        EXPECT_EQ(l.champs[0],
                  std::make_pair(QStringLiteral("subject"), QStringLiteral("Bouncelot3")));
        EXPECT_EQ(l.champs[1].first, "body");
        const QString attendu = "My name : " + QString::fromStdString(lang::Cp1252VersUtf8(nom)) +
                                " \r\nMy score (encrypted) : b4e0 \r\n";
        EXPECT_TRUE(l.champs[1].second.endsWith(attendu)) << l.champs[1].second.toStdString();
    }
}

TEST(RequeteMailRecord, JoueurOneInFrench) {
    lang::TabLangue t;
    t.InitialiserLangue(false);
    const store::TextesMail fr{t.Texte(lang::TxtMailDebut, lang::LangueFrancais),
                               t.Texte(lang::TxtMailScore, lang::LangueFrancais),
                               t.Texte(lang::TxtMailFin, lang::LangueFrancais)};
    // The literal is cut after \xE9 because a hex escape would swallow the a that follows.
    EXPECT_EQ(store::RequeteMailRecord("records@bouncelot3.example.org", fr, "Joueur1", "b4e0"),
              "mailto:records@bouncelot3.example.org?subject=Bouncelot3&body="
              "Bonjour. %0D%0A%0D%0AJ'ai r\xE9"
              "alis\xE9 mon nouveau record personnel \xE0 Bouncelot3. "
              "%0D%0AMerci de m'inscrire dans le tableau des records sur "
              "https://bouncelot3.example.org/records "
              "%0D%0A%0D%0AMon nom : Joueur1 %0D%0AMon score (crypt\xE9) : b4e0 %0D%0A");
}

}  // namespace
