// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/langue.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <vector>

#include "lang/adresses.h"
#include "lang/cp1252.h"

namespace lang {
namespace {

using Ligne = std::array<const char*, NbLangues>;

// The same text in every language.
Ligne Partout(const char* t) {
    // Only the pointer is kept, seven times, so t must stay alive as long as the row is read.
    return {t, t, t, t, t, t, t};
}
// French, then one English text for the six others.
Ligne FrAutres(const char* fr, const char* autres) {
    return {fr, autres, autres, autres, autres, autres, autres};
}

// The pieces are joined in order with nothing between them; each caller puts its own spaces in the
// pieces.
std::string Joindre(std::initializer_list<std::string> morceaux) {
    std::string s;
    for (const auto& m : morceaux) s += m;
    return s;
}

}  // namespace

// Builds the tables in UTF-8, converts them into the members as Windows-1252, then adapts the mail
// texts. It can be called again: each cell is assigned anew, and keys set by ChangerToucheMenu go
// back to the written ones.
void TabLangue::InitialiserLangue(bool clientMailSansSautsDeLigne) {
    // This string and the four after it must outlive the conversion loops below, because the rows
    // hold their c_str() pointers and not copies.
    const std::string credProg = Joindre({"prog : ", AdresseCreditsProg});
    const std::string credDesign = Joindre({"design : ", AdresseCreditsDesign});
    const std::string credSmilies = Joindre({"smilies : ", AdresseCreditsSmilies});
    // The line breaks are percent-encoded as %0D%0A, the form SansSautsDeLigne looks for when they
    // have to go.
    const std::string mailFr =
        Joindre({"Bonjour. %0D%0A%0D%0AJ'ai réalisé mon nouveau record personnel à Bouncelot3. "
                 "%0D%0AMerci de m'inscrire dans le tableau des records sur ",
                 AdresseHallOfFame, " %0D%0A%0D%0AMon nom : "});
    const std::string mailEn =
        Joindre({"Hello. %0D%0A%0D%0AI carried out my new personal record on Bouncelot3. "
                 "%0D%0AThank you to register me in the hall of fame on ",
                 AdresseHallOfFame, " %0D%0A%0D%0AMy name : "});

    // Rows stand in the order of Entree and columns in the order of Langue, less one. A new entry
    // needs its row at the same place: a row too few shifts the later texts and leaves null
    // pointers at the end, which Utf8VersCp1252 cannot take as a string_view.
    const std::array<Ligne, NbEntrees> lignes{{
        Partout("Bouncelot3"),
        Partout(Version),
        Partout(Auteur),
        Partout(credProg.c_str()),
        Partout(credDesign.c_str()),
        Partout(credSmilies.c_str()),
        {"Supprimez tous les", "Remove all the", "Schaffen Sie alle", "Schaft alle smilies",
         "¡ Suprima los todos", "Suprimam todos os", "Eliminate tutti"},
        {"smilies en formant des", "smilies by forming", "smilies ab, indem man",
         "af door rijen van", "smilies formando", "smilies formando", "i smilies formando"},
        {"rangées de 4 couleurs", "identical lines of", "Reihen von 4 identischen",
         "4 identieke kleuren", "hileras de 4 colores", "alinhamentos de 4", "file di 4 colori"},
        {"identiques !", "4 colors !", "Farben bildend !", "te vormen !", "idénticos !",
         "cores idênticas !", "identici !"},
        Partout(".::."),
        Partout("...."),
        {"Nouvelle partie • F2", "New game • F2", "Neues spiel • F2", "Nieuw spel • F2",
         "Nuevo juego • F2", "Novo jogo • F2", "Nuovo gioco • F2"},
        {"Son|On • F3", "Sound|On • F3", "Ton|On • F3", "Geluid|On • F3", "Sonido|On • F3",
         "Som|On • F3", "Suono|On • F3"},
        {"Records • F4", "Hall of Fame • F4", "Rekorde • F4", "Records • F4", "Marcas • F4",
         "Recordes • F4", "Record • F4"},
        {"Mon record • F5", "My record • F5", "Mein rekord • F5", "Mijn record • F5",
         "Mi marca • F5", "O meu recorde • F5", "Il mio record • F5"},
        {"Pause • Entrée", "Paused • Enter", "Pause • Enter", "Pause • Enter", "Pausa • Enter",
         "Pausa • Enter", "Pausa • Enter"},
        {"Panique • Echap", "Panic • Esc", "Panik • Esc", "Paniek • Esc", "Pánico • Esc",
         "Pânico • Esc", "Panico • Esc"},
        {"Fermer", "Close", "Schließen", "Sluit", "Cerrar", "Fechar", "Chiudi"},
        {"Record", "Record", "Rekord", "Record", "Marca", "Recorde", "Record"},
        {"Son|Off • F3", "Sound|Off • F3", "Ton|Off • F3", "Geluid|Off • F3", "Sonido|Off • F3",
         "Som|Off • F3", "Suono|Off • F3"},
        FrAutres("Erreur dans la base de registre !", "Error in the register base !"),
        {"Pause", "Paused", "Pause", "Pause", "Pausa", "Pausa", "Pausa"},
        {"Perdu !", "Game over", "Spiel rüber", "Spel over", "Juego encima", "Jogo sobre",
         "Gioco sopra"},
        {"Niveau", "Level", "Niveau", "Niveau", "Nivel", "Nível", "Livello"},
        {"Votre nom", "Your name", "Ihr name", "Uw naam", "Su nombre", "Seu nome",
         "Il vostro nome"},
        FrAutres(mailFr.c_str(), mailEn.c_str()),
        FrAutres(" %0D%0AMon score (crypté) : ", " %0D%0AMy score (encrypted) : "),
        Partout(" %0D%0A"),
        {"Voulez-vous abandonner la partie en cours ?",
         "Do you want to stop the play in progress ?", "Möchten sie das in bewegungspiel stoppen ?",
         "Wilt u het spel in uitvoering vooruitgang tegenhouden ?",
         "¿ Usted desea parar el juego en marcha ?", "Você quer parar o jogo em andamento ?",
         "Desiderate arrestare il gioco in progresso ?"},
        {"A quel niveau souhaitez-vous démarrer ?", "On which level do you want to start ?",
         "Auf welchem niveau möchten sie beginnen ?", "Op welk niveau wilt u beginnen ?",
         "¿ En qué nivel usted desea comenzar ?", "Em que nível você quer começar ?",
         "A quale livello desiderate cominciare ?"},
        {"Aucun programme du bureau n'a pu ouvrir cette adresse. Vous pouvez la copier :",
         "No program on this desktop could open this address. You can copy it:",
         "Kein Programm auf diesem Desktop konnte diese Adresse öffnen. Sie können sie kopieren:",
         "Geen programma op dit bureaublad kon dit adres openen. U kunt het kopiëren:",
         "Ningún programa del escritorio pudo abrir esta dirección. Puede copiarla:",
         "Nenhum programa do ambiente de trabalho conseguiu abrir este endereço. Pode copiá-lo:",
         "Nessun programma del desktop ha potuto aprire questo indirizzo. Potete copiarlo:"},
    }};
    // Rows follow Controle in the same way. The \r in the French mail hint is a plain control
    // character below 0x80, so it goes through the conversion unchanged.
    const std::array<Ligne, NbControles> controles{{
        {"Félicitations !", "Congratulations !", "Glückwünsche !", "Gelukwensen !",
         "¡ Enhorabuena !", "Felitações !", "Congratulazioni !"},
        {"Vous venez de battre le précédent record !",
         "You have just beaten the preceding record !",
         "Sie haben soeben den vorhergehenden rekord geschlagen !",
         "U komt om het vorige record slaan !", "¡ Acaban de pegar la anterior marca !",
         "Acaba de bater o precedente recorde !", "Avete appena battuto il record precedente !"},
        {"• Envoyer score •", "• Send score •", "• Stand senden •", "• Stand verzenden •",
         "• Enviar resultado •", "• Enviar contabilizar •", "• Inviare punteggio •"},
        {"(envoi par mail\rpour apparaître dans le\rtableau des records)",
         "(sending by mail to appear in the hall of fame)",
         "(Sendung durch allee, um in der tabelle der rekorde zu erscheinen)",
         "(zending per mail om in de tabel van de records voor te komen)",
         "(envío por correo electrónico para aparecer en el cuadro de las marcas)",
         "(envio por mail para aparecer no quadro dos recordes)",
         "(spedizione per mail per apparire nella tabella dei record)"},
        {"Retour au jeu", "Back to game", "Zurück zu spiel", "Terug naar spel", "Vuelta al juego",
         "Regresso ao jogo", "Ritorno al gioco"},
        {"Fermer", "Close", "Schließen", "Sluit", "Cerrar", "Fechar", "Chiudi"},
    }};

    // The conversion makes owned strings, so nothing in the members points to the local tables
    // once this method returns.
    for (int e = 0; e < NbEntrees; ++e)
        for (int l = 0; l < NbLangues; ++l) textes_[e][l] = Utf8VersCp1252(lignes[e][l]);
    for (int c = 0; c < NbControles; ++c)
        for (int l = 0; l < NbLangues; ++l) controles_[c][l] = Utf8VersCp1252(controles[c][l]);

    // The help and settings tables are written elsewhere in UTF-8, with the same order of entry
    // then language, and get the same conversion.
    for (int e = 0; e < NbEntreesAide; ++e)
        for (int l = 0; l < NbLangues; ++l) aide_[e][l] = Utf8VersCp1252(LignesAide()[e][l]);
    for (int e = 0; e < NbEntreesReglage; ++e)
        for (int l = 0; l < NbLangues; ++l)
            reglages_[e][l] = Utf8VersCp1252(LignesReglages()[e][l]);

    if (clientMailSansSautsDeLigne)
        for (Entree e : {TxtMailDebut, TxtMailScore, TxtMailFin})
            for (auto& t : textes_[e]) t = SansSautsDeLigne(t);
    // The saved lines belong to the previous filling. If they stayed, ChangerToucheMenu would find
    // them and rebuild its menu lines from them instead of from the texts just written.
    textesEcrits_.clear();
}

// The language falls back to English, but the entry is used as the index as it is, so it must be
// one of those before NbEntrees. The reference points into the table: its content changes when
// ChangerToucheMenu or InitialiserLangue writes that cell again.
const std::string& TabLangue::Texte(Entree e, int langue) const {
    return textes_[e][IndiceLangue(langue)];
}

// As with Texte, the control must be one of those before NbControles; only the language has a
// fallback.
const std::string& TabLangue::TexteControle(Controle c, int langue) const {
    return controles_[c][IndiceLangue(langue)];
}

// An entry out of range reads as the window's title. The check matters because TexteOption works
// out the entry by arithmetic: option 1 is AideOption1 itself and option 15 is AideOption1 + 14,
// the last before AideTitreRegard.
const std::string& TabLangue::TexteAide(EntreeAide e, int langue) const {
    if (e < 0 || e >= NbEntreesAide) e = AideTitre;
    return aide_[e][IndiceLangue(langue)];
}

// Rewrites the line in all seven languages at once, so a later change of language needs no further
// call.
void TabLangue::ChangerToucheMenu(Entree e, int touche) {
    if (e < 0 || e >= NbEntrees) return;
    // try_emplace copies the current texts only when the entry has no saved copy yet. The first
    // call therefore keeps the lines as written, and later ones start from that copy, not from a
    // line that was already changed. ecrits refers to the copy in the map, so writing to textes_
    // below does not alter it.
    const auto& ecrits = textesEcrits_.try_emplace(e, textes_[e]).first->second;
    for (int l = 0; l < NbLangues; ++l) {
        std::string texte = ecrits[static_cast<std::size_t>(l)];
        // The search runs from the end, so the last bullet followed by a space marks the key. In
        // "New game \x95 F2" it is found at 9, and the first 11 characters are kept, bullet and
        // space included.
        const std::size_t point = texte.rfind("\x95 ");  // the bullet, in Windows-1252
        // With touche 0, or in a line that has no bullet, the written text goes back unchanged.
        // NomTouche counts languages from 1, hence l + 1, and it returns Windows-1252, so its
        // result can be appended directly.
        if (touche != 0 && point != std::string::npos)
            texte = texte.substr(0, point + 2) + NomTouche(touche, l + 1);
        textes_[e][l] = std::move(texte);
    }
}

// An entry out of range reads as the settings window's title, and an unknown language as English.
const std::string& TabLangue::TexteReglage(EntreeReglage e, int langue) const {
    if (e < 0 || e >= NbEntreesReglage) e = RegTitre;
    return reglages_[e][IndiceLangue(langue)];
}

std::string Colonne(const std::string& ligne, int i) {
    // Only the first tab separates: any later one stays in the second column. For "F2\tNew game",
    // column 0 is "F2" and column 1 is "New game".
    const std::size_t tab = ligne.find('\t');
    if (tab == std::string::npos) return i == 0 ? ligne : std::string();
    return i == 0 ? ligne.substr(0, tab) : ligne.substr(tab + 1);
}

// The codes stand in the order of Langue, so 3 gives index 2, "de". They are literals, so the
// pointer stays valid for the whole run.
const char* CodeLangue(int langue) {
    static constexpr const char* codes[NbLangues] = {"fr", "en", "de", "nl", "es", "pt", "it"};
    return codes[IndiceLangue(langue)];
}

std::string SansSautsDeLigne(std::string texte) {
    // The pattern is in lower case because each character of the text goes through tolower before
    // it is compared.
    static const std::string motif = "%0d%0a";
    // The bound is written as a sum because size() is unsigned: a subtraction would wrap around
    // for a text shorter than the pattern. Here such a text never enters the loop.
    for (std::size_t i = 0; i + motif.size() <= texte.size();) {
        bool egal = true;
        for (std::size_t k = 0; k < motif.size() && egal; ++k)
            egal = std::tolower(static_cast<unsigned char>(texte[i + k])) == motif[k];
        // After a removal i stays where it is, since the following text has moved down to it. Two
        // breaks in a row, "%0D%0A%0D%0A", are therefore both removed.
        if (egal)
            texte.erase(i, motif.size());
        else
            ++i;
    }
    return texte;
}

// Compares the whole identifier with the lists, so a regional variant that is not listed gets
// English even when its language has a group: 0x0813 gives Dutch, 0x0409 is in no list and gives
// English.
int LangueDepuisIdentifiant(std::uint16_t id) {
    struct Groupe {
        Langue langue;
        std::vector<std::uint16_t> ids;
    };
    // No identifier stands in two groups, so their order does not matter. The French group also
    // holds 0x1401, 0x1801 and 0x1C01, whose low byte differs from the 0x0C of the others; a test
    // on the low byte alone would not give the same answer. The table is static, so its vectors
    // are built once, on the first call.
    static const Groupe groupes[] = {
        {LangueFrancais, {0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C, 0x180C, 0x1401, 0x1801, 0x1C01}},
        {LangueAllemand, {0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}},
        {LangueNeerlandais, {0x0413, 0x0813}},
        {LangueEspagnol,
         {0x040A, 0x080A, 0x0C0A, 0x100A, 0x140A, 0x180A, 0x1C0A, 0x200A, 0x240A, 0x280A,
          0x2C0A, 0x300A, 0x340A, 0x380A, 0x3C0A, 0x400A, 0x440A, 0x480A, 0x4C0A, 0x500A}},
        {LanguePortugais, {0x0416, 0x0816}},
        {LangueItalien, {0x0410, 0x0810}},
    };
    for (const Groupe& g : groupes)
        if (std::find(g.ids.begin(), g.ids.end(), id) != g.ids.end()) return g.langue;
    return LangueAnglais;
}

}  // namespace lang
