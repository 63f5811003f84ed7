// SPDX-License-Identifier: GPL-3.0-or-later
// The games window's texts, in seven languages.

#include "lang/textes_parties.h"

#include <array>

#include "lang/cp1252.h"
#include "lang/langue.h"

namespace lang {

// The table is static and stays in UTF-8; each call converts the one text it needs and returns it
// as a string of its own, which the caller can keep. Rows must follow the order of EntreePartie,
// with a row for each entry before NbEntreesPartie.
std::string TextePartie(EntreePartie e, int langue) {
    // fr, en, de, nl, es, pt, it
    static const std::array<std::array<const char*, NbLangues>, NbEntreesPartie> lignes{{
        {"Mes parties…", "My games…", "Meine Spiele…", "Mijn spellen…", "Mis partidas…",
         "Os meus jogos…", "Le mie partite…"},
        {"Mes parties", "My games", "Meine Spiele", "Mijn spellen", "Mis partidas", "Os meus jogos",
         "Le mie partite"},
        {"Meilleures parties", "Best games", "Beste Spiele", "Beste spellen", "Mejores partidas",
         "Melhores jogos", "Migliori partite"},
        {"Parties récentes", "Recent games", "Letzte Spiele", "Recente spellen",
         "Partidas recientes", "Jogos recentes", "Partite recenti"},
        {"Rang", "Rank", "Platz", "Plaats", "Puesto", "Posição", "Posizione"},
        {"Points", "Points", "Punkte", "Punten", "Puntos", "Pontos", "Punti"},
        {"Niveau", "Level", "Level", "Niveau", "Nivel", "Nível", "Livello"},
        {"Temps", "Time", "Zeit", "Tijd", "Tiempo", "Tempo", "Tempo"},
        {"Date", "Date", "Datum", "Datum", "Fecha", "Data", "Data"},
        {"Nom", "Name", "Name", "Naam", "Nombre", "Nome", "Nome"},
        {"Revoir", "Watch", "Ansehen", "Bekijken", "Ver", "Ver", "Guarda"},
        {"Fermer", "Close", "Schließen", "Sluiten", "Cerrar", "Fechar", "Chiudi"},
        {"Aucune partie pour l'instant.", "No games yet.", "Noch keine Spiele.",
         "Nog geen spellen.", "Aún no hay partidas.", "Ainda não há jogos.",
         "Nessuna partita finora."},
        {"abîmée", "damaged", "beschädigt", "beschadigd", "dañada", "danificado", "danneggiata"},
    }};
    // An entry out of range reads as PartTitre. This must come before the lookup, where the cast
    // to an unsigned index would turn a negative entry into a huge one.
    if (e < 0 || e >= NbEntreesPartie) e = PartTitre;
    // An unknown language takes the English column. The ellipsis in "My games…" is three bytes in
    // the table and comes out as the single byte 0x85.
    return Utf8VersCp1252(lignes[static_cast<std::size_t>(e)][IndiceLangue(langue)]);
}

}  // namespace lang
