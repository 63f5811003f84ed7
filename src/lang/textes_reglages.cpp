// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's texts, in seven languages.

#include "lang/langue.h"

namespace lang {

// Serves the settings window's wording from one constant table, a row per entry and a column per
// language, and converts nothing: the caller gets the literals as they are written here. Position
// is the only key, so rows must stay in the order of the enum that NbEntreesReglage closes, and
// columns in the order fr, en, de, nl, es, pt, it. Counting from zero, [2][1] is "Keys" and [3][2]
// is "Größe". Rows 1 and 15 hold the same words but are separate entries, so merging them would
// shift all that follow. Row 23 ends with a colon and a space in each language.
const std::array<std::array<const char*, NbLangues>, NbEntreesReglage>& LignesReglages() {
    // fr, en, de, nl, es, pt, it
    static const std::array<std::array<const char*, NbLangues>, NbEntreesReglage> lignes{{
        {"Réglages…", "Settings…", "Einstellungen…", "Instellingen…", "Ajustes…", "Definições…",
         "Impostazioni…"},
        {"Réglages", "Settings", "Einstellungen", "Instellingen", "Ajustes", "Definições",
         "Impostazioni"},
        {"Touches", "Keys", "Tasten", "Toetsen", "Teclas", "Teclas", "Tasti"},
        {"Taille", "Size", "Größe", "Grootte", "Tamaño", "Tamanho", "Dimensione"},
        {"Marquer les couleurs", "Mark the colours", "Farben markieren", "Kleuren markeren",
         "Marcar los colores", "Marcar as cores", "Segna i colori"},
        {"Aller à gauche", "Move left", "Nach links", "Naar links", "Mover a la izquierda",
         "Mover para a esquerda", "Sposta a sinistra"},
        {"Aller à droite", "Move right", "Nach rechts", "Naar rechts", "Mover a la derecha",
         "Mover para a direita", "Sposta a destra"},
        {"Tourner", "Turn", "Drehen", "Draaien", "Girar", "Rodar", "Ruota"},
        {"Descendre", "Drop", "Fallen lassen", "Laten vallen", "Bajar", "Descer", "Fai cadere"},
        {"Pause avec le menu / reprise", "Pause with the menu / resume", "Pause mit Menü / weiter",
         "Pauze met menu / verder", "Pausa con el menú / seguir", "Pausa com o menu / retomar",
         "Pausa con il menu / riprendi"},
        {"Nouveau jeu", "New game", "Neues Spiel", "Nieuw spel", "Juego nuevo", "Novo jogo",
         "Nuova partita"},
        {"Son oui/non", "Sound on/off", "Ton an/aus", "Geluid aan/uit", "Sonido sí/no",
         "Som sim/não", "Suono sì/no"},
        {"Page des records", "Records page", "Rekordseite", "Recordpagina", "Página de récords",
         "Página de recordes", "Pagina dei record"},
        {"Envoyer le record", "Send the record", "Rekord senden", "Record versturen",
         "Enviar el récord", "Enviar o recorde", "Invia il record"},
        {"Panique", "Panic", "Panik", "Paniek", "Pánico", "Pânico", "Panico"},
        {"Réglages", "Settings", "Einstellungen", "Instellingen", "Ajustes", "Definições",
         "Impostazioni"},
        {"Mes parties", "My games", "Meine Spiele", "Mijn spellen", "Mis partidas", "Os meus jogos",
         "Le mie partite"},
        {"Appuyez sur une touche (Échap : annuler)", "Press a key (Esc: cancel)",
         "Taste drücken (Esc: abbrechen)", "Druk op een toets (Esc: annuleren)",
         "Pulse una tecla (Esc: cancelar)", "Prima uma tecla (Esc: cancelar)",
         "Premi un tasto (Esc: annulla)"},
        {"Automatique", "Automatic", "Automatisch", "Automatisch", "Automático", "Automático",
         "Automatica"},
        {"Non", "Off", "Aus", "Uit", "No", "Não", "No"},
        {"Oui", "On", "An", "Aan", "Sí", "Sim", "Sì"},
        {"Réglages d'origine", "Restore defaults", "Standard wiederherstellen",
         "Standaard herstellen", "Restaurar valores", "Repor predefinições",
         "Ripristina predefiniti"},
        {"Fermer", "Close", "Schließen", "Sluiten", "Cerrar", "Fechar", "Chiudi"},
        {"Cette touche sert déjà : ", "This key is already used for: ",
         "Diese Taste ist schon belegt: ", "Deze toets is al in gebruik: ",
         "Esta tecla ya se usa para: ", "Esta tecla já é usada para: ",
         "Questo tasto è già usato per: "},
        {"Une touche de modification ne peut servir seule.", "A modifier key cannot be used alone.",
         "Eine Umschalttaste allein geht nicht.", "Een wijzigingstoets kan niet alleen dienen.",
         "Una tecla modificadora no puede usarse sola.",
         "Uma tecla modificadora não pode ser usada sozinha.",
         "Un tasto modificatore non può essere usato da solo."},
        {"Cette touche ouvre l'aide.", "This key opens the help.", "Diese Taste öffnet die Hilfe.",
         "Deze toets opent de hulp.", "Esta tecla abre la ayuda.", "Esta tecla abre a ajuda.",
         "Questo tasto apre l'aiuto."},
        {"Cette taille ne tient pas sur l'écran.", "This size does not fit on the screen.",
         "Diese Größe passt nicht auf den Bildschirm.", "Deze grootte past niet op het scherm.",
         "Este tamaño no cabe en la pantalla.", "Este tamanho não cabe no ecrã.",
         "Questa dimensione non entra nello schermo."},
    }};
    // The reference stays valid until the program ends, because the table is static and its cells
    // point to string literals; a caller may keep it or a pointer taken from it, and has nothing
    // to free. The compiler rejects a row or a column too many, but not one too few: cells left
    // out at the end become null pointers. A comma forgotten between two texts is just as quiet,
    // since adjacent literals join: "Keys" "Tasten" would become "KeysTasten" in the English
    // column, the later languages would move one place left and the Italian cell would be null.
    return lignes;
}

}  // namespace lang
