// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the help window and of the option icons' tips, in seven
// languages. A line of a table holds its two columns apart with a tab: a key
// and what it does, an option's name and its effect.

#include "lang/langue.h"

namespace lang {

// Supplies the help texts as one fixed table, with a row for each text and a column for each
// language. The columns run French, English, German, Dutch, Spanish, Portuguese, Italian in every
// row, so a translation is found by its position alone and must keep its place. Rows are known by
// position too: the title and section headings come first, then the keys, the mouse, the options,
// the replay and the gamepad, so inserting or moving a row shifts all those after it. A tab inside
// a text parts its two columns and has to be kept in every language.
const std::array<std::array<const char*, NbLangues>, NbEntreesAide>& LignesAide() {
    static const std::array<std::array<const char*, NbLangues>, NbEntreesAide> lignes{{
        {"Aide", "Help", "Hilfe", "Hulp", "Ayuda", "Ajuda", "Aiuto"},
        {"Touches", "Keys", "Tasten", "Toetsen", "Teclas", "Teclas", "Tasti"},
        {"Souris", "Mouse", "Maus", "Muis", "Ratón", "Rato", "Mouse"},
        {"Options", "Options", "Optionen", "Opties", "Opciones", "Opções", "Opzioni"},
        {"De temps en temps une option est tirée dans le panneau de gauche : les icônes "
         "s'éteignent une "
         "à une, la dernière clignote puis change les règles pour un moment (la jauge à côté du "
         "panneau "
         "montre combien de temps).",
         "Now and then an option is drawn in the panel on the left: the icons go out one by one, "
         "the last "
         "one blinks, then changes the rules for a while (the gauge beside the panel shows how "
         "long).",
         "Ab und zu wird im linken Feld eine Option gezogen: die Symbole erlöschen eines nach dem "
         "anderen, "
         "das letzte blinkt und ändert dann für eine Weile die Regeln (die Anzeige neben dem Feld "
         "zeigt, "
         "wie lange).",
         "Af en toe wordt in het paneel links een optie getrokken: de pictogrammen doven een voor "
         "een, het "
         "laatste knippert en verandert dan een tijdje de regels (de meter naast het paneel toont "
         "hoe lang).",
         "De vez en cuando se sortea una opción en el panel de la izquierda: los iconos se apagan "
         "uno a "
         "uno, el último parpadea y luego cambia las reglas durante un rato (el indicador junto al "
         "panel "
         "muestra cuánto tiempo).",
         "De vez em quando é sorteada uma opção no painel da esquerda: os ícones apagam-se um a "
         "um, o "
         "último pisca e depois muda as regras durante algum tempo (o indicador ao lado do painel "
         "mostra "
         "quanto tempo).",
         "Di tanto in tanto viene estratta un'opzione nel pannello a sinistra: le icone si "
         "spengono una "
         "alla volta, l'ultima lampeggia e poi cambia le regole per un po' (l'indicatore accanto "
         "al "
         "pannello mostra per quanto)."},

        // The keys.
        {"Gauche, Droite (pavé 4, 6)\tdéplacer la paire",
         "Left, Right (keypad 4, 6)\tmove the pair",
         "Links, Rechts (Ziffernblock 4, 6)\tdas Paar verschieben",
         "Links, Rechts (numeriek 4, 6)\thet paar verplaatsen",
         "Izquierda, Derecha (teclado numérico 4, 6)\tmover la pareja",
         "Esquerda, Direita (teclado numérico 4, 6)\tmover o par",
         "Sinistra, Destra (tastierino 4, 6)\tspostare la coppia"},
        {"Haut (pavé 5, 8)\ttourner la paire", "Up (keypad 5, 8)\tturn the pair",
         "Hoch (Ziffernblock 5, 8)\tdas Paar drehen", "Omhoog (numeriek 5, 8)\thet paar draaien",
         "Arriba (teclado numérico 5, 8)\tgirar la pareja",
         "Cima (teclado numérico 5, 8)\trodar o par", "Su (tastierino 5, 8)\truotare la coppia"},
        {"Bas, Espace (pavé 0, 2)\tfaire tomber la paire vite",
         "Down, Space (keypad 0, 2)\tdrop the pair quickly",
         "Runter, Leertaste (Ziffernblock 0, 2)\tdas Paar schnell fallen lassen",
         "Omlaag, Spatie (numeriek 0, 2)\thet paar snel laten vallen",
         "Abajo, Espacio (teclado numérico 0, 2)\tdejar caer la pareja rápido",
         "Baixo, Espaço (teclado numérico 0, 2)\tdeixar cair o par depressa",
         "Giù, Spazio (tastierino 0, 2)\tfar cadere la coppia in fretta"},
        {"Entrée\tpause avec le menu, ou reprise depuis le menu",
         "Enter\tpause with the menu, or resume from it",
         "Eingabe\tPause mit dem Menü, oder weiter aus dem Menü",
         "Enter\tpauze met het menu, of verder vanuit het menu",
         "Intro\tpausa con el menú, o seguir desde el menú",
         "Enter\tpausa com o menu, ou retomar a partir do menu",
         "Invio\tpausa con il menu, o riprendere dal menu"},
        {"Toute autre touche\tcommencer un niveau quand sa bannière s'affiche",
         "Any other key\tstart a level when its banner shows",
         "Jede andere Taste\tein Niveau beginnen, wenn sein Banner erscheint",
         "Elke andere toets\teen niveau beginnen wanneer zijn banier verschijnt",
         "Cualquier otra tecla\tempezar un nivel cuando aparece su cartel",
         "Qualquer outra tecla\tcomeçar um nível quando aparece o seu letreiro",
         "Qualsiasi altro tasto\tiniziare un livello quando appare il suo cartello"},
        {"Echap\tpanique : cacher le jeu dans la zone de notification",
         "Esc\tpanic: hide the game in the notification area",
         "Esc\tPanik: das Spiel im Benachrichtigungsfeld verstecken",
         "Esc\tpaniek: het spel verbergen in het systeemvak",
         "Esc\tpánico: esconder el juego en el área de notificación",
         "Esc\tpânico: esconder o jogo na área de notificação",
         "Esc\tpanico: nascondere il gioco nell'area di notifica"},
        {"F1\tcette aide", "F1\tthis help", "F1\tdiese Hilfe", "F1\tdeze hulp", "F1\testa ayuda",
         "F1\testa ajuda", "F1\tquesto aiuto"},
        {"F2\tnouvelle partie", "F2\tnew game", "F2\tneues Spiel", "F2\tnieuw spel",
         "F2\tnuevo juego", "F2\tnovo jogo", "F2\tnuovo gioco"},
        {"F3\tson activé ou coupé", "F3\tsound on or off", "F3\tTon an oder aus",
         "F3\tgeluid aan of uit", "F3\tsonido sí o no", "F3\tsom ligado ou desligado",
         "F3\tsuono acceso o spento"},
        {"F4\tla page web des records", "F4\tthe records web page", "F4\tdie Webseite der Rekorde",
         "F4\tde webpagina van de records", "F4\tla página web de las marcas",
         "F4\ta página web dos recordes", "F4\tla pagina web dei record"},
        {"F5\tenvoyer votre record", "F5\tsend your record", "F5\tIhren Rekord senden",
         "F5\tuw record verzenden", "F5\tenviar su marca", "F5\tenviar o seu recorde",
         "F5\tinviare il vostro record"},
        {"F6\tles réglages", "F6\tthe settings", "F6\tdie Einstellungen", "F6\tde instellingen",
         "F6\tlos ajustes", "F6\tas definições", "F6\tle impostazioni"},
        {"F7\tvos parties", "F7\tyour games", "F7\tIhre Spiele", "F7\tuw spellen",
         "F7\tsus partidas", "F7\tos seus jogos", "F7\tle vostre partite"},
        {"Alt+F4\tfermer (la partie est gardée)", "Alt+F4\tclose (the game is saved)",
         "Alt+F4\tschließen (das Spiel wird gespeichert)",
         "Alt+F4\tsluiten (het spel wordt bewaard)", "Alt+F4\tcerrar (el juego se guarda)",
         "Alt+F4\tfechar (o jogo é guardado)", "Alt+F4\tchiudere (il gioco viene salvato)"},

        // The mouse.
        {"La fenêtre n'a pas de cadre : faites-la glisser par sa face.",
         "The window has no frame: drag it by its face.",
         "Das Fenster hat keinen Rahmen: ziehen Sie es an seiner Fläche.",
         "Het venster heeft geen rand: sleep het aan zijn voorkant.",
         "La ventana no tiene marco: arrástrela por su cara.",
         "A janela não tem moldura: arraste-a pela sua face.",
         "La finestra non ha cornice: trascinatela per la sua faccia."},
        {"Les trois boutons de la face ouvrent ou ferment le menu, mettent le jeu dans la barre "
         "des tâches "
         "(il se met en pause) et le ferment (la partie est gardée).",
         "The three buttons on the face open or close the menu, put the game in the task bar (it "
         "pauses) "
         "and close it (it is saved).",
         "Die drei Knöpfe auf der Fläche öffnen oder schließen das Menü, legen das Spiel in die "
         "Taskleiste "
         "(es pausiert) und schließen es (es wird gespeichert).",
         "De drie knoppen op de voorkant openen of sluiten het menu, zetten het spel in de "
         "taakbalk (het "
         "pauzeert) en sluiten het (het wordt bewaard).",
         "Los tres botones de la cara abren o cierran el menú, llevan el juego a la barra de "
         "tareas (se "
         "pausa) y lo cierran (se guarda).",
         "Os três botões da face abrem ou fecham o menu, põem o jogo na barra de tarefas (fica em "
         "pausa) "
         "e fecham-no (é guardado).",
         "I tre pulsanti sulla faccia aprono o chiudono il menu, mettono il gioco nella barra "
         "delle "
         "applicazioni (va in pausa) e lo chiudono (viene salvato)."},
        {"Dans le menu ouvert, la ligne sous le pointeur s'allume : cliquez dessus, ou sur un "
         "drapeau "
         "pour la langue, ou sur une adresse des crédits.",
         "In the open menu the line under the pointer lights up: click it, a flag for the "
         "language, or "
         "an address of the credits.",
         "Im offenen Menü leuchtet die Zeile unter dem Zeiger auf: klicken Sie sie an, eine Flagge "
         "für "
         "die Sprache oder eine Adresse der Mitwirkenden.",
         "In het open menu licht de regel onder de aanwijzer op: klik erop, op een vlag voor de "
         "taal of "
         "op een adres van de makers.",
         "En el menú abierto se ilumina la línea bajo el puntero: haga clic en ella, en una "
         "bandera para "
         "el idioma o en una dirección de los créditos.",
         "No menu aberto acende-se a linha sob o ponteiro: clique nela, numa bandeira para a "
         "língua ou "
         "num endereço dos créditos.",
         "Nel menu aperto si illumina la riga sotto il puntatore: fate clic su di essa, su una "
         "bandiera "
         "per la lingua o su un indirizzo dei crediti."},
        {"Un clic sur l'icône de la zone de notification ramène le jeu caché ; son bouton droit "
         "propose "
         "aussi Fermer.",
         "A click on the icon in the notification area brings the hidden game back; its right "
         "button also "
         "offers Close.",
         "Ein Klick auf das Symbol im Benachrichtigungsfeld holt das versteckte Spiel zurück; "
         "seine "
         "rechte Taste bietet auch Schließen an.",
         "Een klik op het pictogram in het systeemvak haalt het verborgen spel terug; de "
         "rechterknop "
         "biedt ook Sluit.",
         "Un clic en el icono del área de notificación trae de vuelta el juego escondido; su botón "
         "derecho ofrece también Cerrar.",
         "Um clique no ícone da área de notificação traz de volta o jogo escondido; o seu botão "
         "direito "
         "oferece também Fechar.",
         "Un clic sull'icona nell'area di notifica riporta il gioco nascosto; il suo tasto destro "
         "offre "
         "anche Chiudi."},
        {"Laissez le pointeur sur l'icône d'une option pour lire ce qu'elle fait.",
         "Rest the pointer on an option's icon to read what it does.",
         "Lassen Sie den Zeiger auf dem Symbol einer Option ruhen, um zu lesen, was sie bewirkt.",
         "Laat de aanwijzer op het pictogram van een optie rusten om te lezen wat ze doet.",
         "Deje el puntero sobre el icono de una opción para leer lo que hace.",
         "Deixe o ponteiro sobre o ícone de uma opção para ler o que faz.",
         "Lasciate il puntatore sull'icona di un'opzione per leggere cosa fa."},

        // The fifteen options, in their numbers' order.
        {"Bombe\tLa prochaine paire est une bombe : là où elle tombe, elle explose avec les cases "
         "autour.",
         "Bomb\tThe next pair is a bomb: where it lands, it blows up with the cells around it.",
         "Bombe\tDas nächste Paar ist eine Bombe: wo es landet, explodiert es mit den Feldern "
         "ringsum.",
         "Bom\tHet volgende paar is een bom: waar het landt, ontploft het met de vakjes eromheen.",
         "Bomba\tLa próxima pareja es una bomba: donde cae, explota con las casillas de alrededor.",
         "Bomba\tO próximo par é uma bomba: onde cai, explode com as casas à volta.",
         "Bomba\tLa prossima coppia è una bomba: dove cade, esplode con le caselle intorno."},
        {"Cadenas\tAucune rangée n'est supprimée pendant un moment ; celles formées entre-temps "
         "partent à la fin.",
         "Padlock\tNo line is removed for a while; the lines formed meanwhile go when it ends.",
         "Vorhängeschloss\tEine Weile wird keine Reihe entfernt; die inzwischen gebildeten "
         "verschwinden am Ende.",
         "Hangslot\tEen tijdje verdwijnt geen rij; de rijen die intussen ontstaan verdwijnen aan "
         "het eind.",
         "Candado\tDurante un rato no se elimina ninguna hilera; las formadas entretanto se van al "
         "final.",
         "Cadeado\tDurante algum tempo nenhum alinhamento sai; os formados entretanto saem no fim.",
         "Lucchetto\tPer un po' nessuna fila viene eliminata; quelle formate nel frattempo "
         "spariscono alla fine."},
        {"Rangées de 3\tTrois cases d'une couleur alignées suffisent, pour un moment.",
         "Lines of 3\tThree cells of a colour in a line are enough, for a while.",
         "Reihen von 3\tEine Weile genügen drei Felder einer Farbe in einer Reihe.",
         "Rijen van 3\tEen tijdje zijn drie vakjes van een kleur op een rij genoeg.",
         "Hileras de 3\tDurante un rato bastan tres casillas de un color en línea.",
         "Alinhamentos de 3\tDurante algum tempo bastam três casas de uma cor alinhadas.",
         "File di 3\tPer un po' bastano tre caselle di un colore in fila."},
        {"Mélange\tChaque smiley prend une couleur au hasard.",
         "Shuffle\tEvery smiley takes a colour at random.",
         "Mischen\tJeder Smiley bekommt eine zufällige Farbe.",
         "Mengen\tElke smiley krijgt een willekeurige kleur.",
         "Mezcla\tCada smiley toma un color al azar.",
         "Mistura\tCada smiley recebe uma cor ao acaso.",
         "Miscuglio\tOgni smiley prende un colore a caso."},
        {"Obstacle\tUn gros bloc se dresse au milieu du puits pour un moment.",
         "Obstacle\tA large block stands in the middle of the well for a while.",
         "Hindernis\tEin großer Block steht eine Weile mitten im Schacht.",
         "Obstakel\tEen groot blok staat een tijdje midden in de put.",
         "Obstáculo\tUn gran bloque se alza en medio del pozo durante un rato.",
         "Obstáculo\tUm grande bloco ergue-se no meio do poço durante algum tempo.",
         "Ostacolo\tUn grande blocco sta in mezzo al pozzo per un po'."},
        {"Montée\tTout le puits monte d'une rangée.",
         "Rising well\tEverything in the well moves up one row.",
         "Anstieg\tAlles im Schacht rückt eine Reihe nach oben.",
         "Stijging\tAlles in de put schuift een rij omhoog.",
         "Subida\tTodo el pozo sube una hilera.", "Subida\tTudo no poço sobe uma linha.",
         "Salita\tTutto il pozzo sale di una fila."},
        {"Quatrième couleur\tLes paires apportent une quatrième couleur pour un moment.",
         "Fourth colour\tThe pairs bring a fourth colour for a while.",
         "Vierte Farbe\tDie Paare bringen eine Weile eine vierte Farbe.",
         "Vierde kleur\tDe paren brengen een tijdje een vierde kleur.",
         "Cuarto color\tLas parejas traen un cuarto color durante un rato.",
         "Quarta cor\tOs pares trazem uma quarta cor durante algum tempo.",
         "Quarto colore\tLe coppie portano un quarto colore per un po'."},
        {"Sortie\tTout le puits explose, smilies compris : en route pour le niveau suivant.",
         "Exit\tEverything in the well explodes, smilies too: on to the next level.",
         "Ausgang\tAlles im Schacht explodiert, auch die Smilies: weiter zum nächsten Niveau.",
         "Uitgang\tAlles in de put ontploft, ook de smilies: door naar het volgende niveau.",
         "Salida\tTodo el pozo explota, smilies incluidos: al nivel siguiente.",
         "Saída\tTudo no poço explode, smilies incluídos: segue-se o nível seguinte.",
         "Uscita\tTutto il pozzo esplode, smilies compresi: si passa al livello successivo."},
        {"Caillou\tUne case du puits devient un caillou ; aucune rangée ne l'enlève, une explosion "
         "si.",
         "Pebble\tA cell of the well turns into a pebble; no line removes it, an explosion does.",
         "Kiesel\tEin Feld des Schachts wird zum Kiesel; keine Reihe entfernt ihn, eine Explosion "
         "schon.",
         "Kiezel\tEen vakje van de put wordt een kiezel; geen rij haalt hem weg, een ontploffing "
         "wel.",
         "Piedra\tUna casilla del pozo se vuelve piedra; ninguna hilera la quita, una explosión "
         "sí.",
         "Pedra\tUma casa do poço torna-se pedra; nenhum alinhamento a tira, uma explosão sim.",
         "Sasso\tUna casella del pozzo diventa un sasso; nessuna fila lo toglie, un'esplosione "
         "sì."},
        {"Ciseaux\tUne rangée du puits explose.", "Scissors\tOne row of the well explodes.",
         "Schere\tEine Reihe des Schachts explodiert.", "Schaar\tEen rij van de put ontploft.",
         "Tijeras\tUna hilera del pozo explota.", "Tesoura\tUma linha do poço explode.",
         "Forbici\tUna fila del pozzo esplode."},
        {"Cadeau\tUne demi-paire tombe dans chaque colonne qui a de la place.",
         "Gift\tA lone half drops into every column that has room.",
         "Geschenk\tIn jede Spalte mit Platz fällt eine einzelne Hälfte.",
         "Cadeau\tIn elke kolom met ruimte valt een losse helft.",
         "Regalo\tUna media pareja cae en cada columna con sitio.",
         "Presente\tUma metade solta cai em cada coluna com espaço.",
         "Regalo\tUna mezza coppia cade in ogni colonna con spazio."},
        {"Bombe de couleur\tTous les smilies et demi-paires d'une couleur explosent.",
         "Colour bomb\tEvery smiley and half of one colour explodes.",
         "Farbbombe\tAlle Smilies und Hälften einer Farbe explodieren.",
         "Kleurbom\tAlle smilies en helften van een kleur ontploffen.",
         "Bomba de color\tTodos los smilies y medias parejas de un color explotan.",
         "Bomba de cor\tTodos os smilies e metades de uma cor explodem.",
         "Bomba di colore\tTutti gli smilies e le mezze coppie di un colore esplodono."},
        {"Ivresse\tDe temps en temps un mouvement part de travers, pour un moment.",
         "Drunkenness\tNow and then a move goes astray, for a while.",
         "Rausch\tAb und zu geht eine Bewegung daneben, eine Weile lang.",
         "Dronkenschap\tAf en toe gaat een beweging de verkeerde kant op, een tijdje lang.",
         "Borrachera\tDe vez en cuando un movimiento se tuerce, durante un rato.",
         "Embriaguez\tDe vez em quando um movimento sai torto, durante algum tempo.",
         "Ebbrezza\tOgni tanto una mossa va storta, per un po'."},
        {"Rangées de 5\tIl faut cinq cases d'une couleur alignées, pour un moment.",
         "Lines of 5\tFive cells of a colour in a line are needed, for a while.",
         "Reihen von 5\tEine Weile braucht es fünf Felder einer Farbe in einer Reihe.",
         "Rijen van 5\tEen tijdje zijn vijf vakjes van een kleur op een rij nodig.",
         "Hileras de 5\tDurante un rato hacen falta cinco casillas de un color en línea.",
         "Alinhamentos de 5\tDurante algum tempo são precisas cinco casas de uma cor alinhadas.",
         "File di 5\tPer un po' servono cinque caselle di un colore in fila."},
        {"Soleil\tLa prochaine paire est faite de deux smilies.",
         "Sun\tThe next pair is two smilies.", "Sonne\tDas nächste Paar besteht aus zwei Smilies.",
         "Zon\tHet volgende paar bestaat uit twee smilies.",
         "Sol\tLa próxima pareja son dos smilies.", "Sol\tO próximo par são dois smilies.",
         "Sole\tLa prossima coppia è fatta di due smilies."},

        // A recorded game watched in the window.
        {"Revoir une partie", "Watching a game", "Ein Spiel ansehen", "Een spel bekijken",
         "Ver una partida", "Ver um jogo", "Rivedere una partita"},
        {"Pendant qu'une de vos parties est revue (F7, Revoir), le jeu en cours attend et ces "
         "touches servent au film :",
         "While one of your games is watched again (F7, Watch), the game in play waits and these "
         "keys drive the replay:",
         "Während eines Ihrer Spiele noch einmal angesehen wird (F7, Ansehen), wartet das "
         "laufende Spiel, und diese Tasten steuern die Wiedergabe:",
         "Terwijl een van uw spellen opnieuw bekeken wordt (F7, Bekijken), wacht het lopende "
         "spel en sturen deze toetsen de herhaling:",
         "Mientras se vuelve a ver una de sus partidas (F7, Ver), la partida en curso espera y "
         "estas teclas manejan la repetición:",
         "Enquanto um dos seus jogos é visto de novo (F7, Ver), o jogo em curso espera e estas "
         "teclas comandam a repetição:",
         "Mentre una delle vostre partite viene rivista (F7, Guarda), il gioco in corso aspetta e "
         "questi tasti guidano la replica:"},
        {"vitesse 1x, 2x, 4x, 8x", "speed 1x, 2x, 4x, 8x", "Tempo 1x, 2x, 4x, 8x",
         "snelheid 1x, 2x, 4x, 8x", "velocidad 1x, 2x, 4x, 8x", "velocidade 1x, 2x, 4x, 8x",
         "velocità 1x, 2x, 4x, 8x"},
        {"pause ou reprise", "pause or resume", "Pause oder weiter", "pauze of verder",
         "pausa o seguir", "pausa ou retomar", "pausa o riprendere"},
        {"finir de regarder (comme le bouton de fermeture de la face)",
         "end the watch (as does the close button on the face)",
         "das Ansehen beenden (wie der Schließknopf auf der Fläche)",
         "het bekijken beëindigen (zoals de sluitknop op de voorkant)",
         "terminar de ver (como el botón de cierre de la cara)",
         "terminar de ver (como o botão de fechar da face)",
         "finire di guardare (come il pulsante di chiusura sulla faccia)"},
        {"plus lent, plus vite", "slower, faster", "langsamer, schneller", "langzamer, sneller",
         "más lento, más rápido", "mais lento, mais rápido", "più lento, più veloce"},

        // The gamepad.
        {"Manette", "Gamepad", "Gamepad", "Gamepad", "Mando", "Comando", "Gamepad"},
        {"Toute manette courante joue sans réglage ; les réglages (F6) changent ses boutons.",
         "Any common gamepad plays without set-up; the settings (F6) change its buttons.",
         "Jedes übliche Gamepad spielt ohne Einrichtung; die Einstellungen (F6) ändern seine "
         "Knöpfe.",
         "Elke gangbare gamepad speelt zonder instellen; de instellingen (F6) veranderen zijn "
         "knoppen.",
         "Cualquier mando corriente juega sin ajustes; los ajustes (F6) cambian sus botones.",
         "Qualquer comando comum joga sem configuração; as definições (F6) mudam os seus botões.",
         "Qualsiasi gamepad comune gioca senza impostazioni; le impostazioni (F6) cambiano i suoi "
         "pulsanti."},
        {"pause avec le menu, ou reprise ; commencer un niveau quand sa bannière s'affiche",
         "pause with the menu, or resume; start a level when its banner shows",
         "Pause mit dem Menü, oder weiter; ein Niveau beginnen, wenn sein Banner erscheint",
         "pauze met het menu, of verder; een niveau beginnen wanneer zijn banier verschijnt",
         "pausa con el menú, o seguir; empezar un nivel cuando aparece su cartel",
         "pausa com o menu, ou retomar; começar um nível quando aparece o seu letreiro",
         "pausa con il menu, o riprendere; iniziare un livello quando appare il suo cartello"},
        {"dans le menu ouvert : allumer une ligne, puis la choisir",
         "in the open menu: light a line, then choose it",
         "im offenen Menü: eine Zeile aufleuchten lassen, dann wählen",
         "in het open menu: een regel oplichten, dan kiezen",
         "en el menú abierto: iluminar una línea y luego elegirla",
         "no menu aberto: acender uma linha e depois escolhê-la",
         "nel menu aperto: illuminare una riga, poi sceglierla"},
        {"OK et Annuler dans les dialogues du jeu ; A valide aussi le panneau du record",
         "OK and Cancel in the game's dialogs; A is also OK in the record panel",
         "OK und Abbrechen in den Dialogen des Spiels; A ist auch OK im Rekordfeld",
         "OK en Annuleren in de dialogen van het spel; A is ook OK in het recordpaneel",
         "Aceptar y Cancelar en los diálogos del juego; A también acepta en el panel de la marca",
         "OK e Cancelar nos diálogos do jogo; A também confirma no painel do recorde",
         "OK e Annulla nei dialoghi del gioco; A conferma anche nel pannello del record"},
    }};
    // The table is a static local filled with string literals, so each call returns the same one
    // and both the reference and the texts stay valid until the program ends. Its size is fixed by
    // NbEntreesAide and NbLangues: a row or text too many does not compile, but one too few does,
    // and leaves null pointers at the end. Neighbouring literals are joined by the compiler, which
    // is how long texts span several lines; a comma forgotten between two languages therefore
    // merges them, moves the following ones one column to the left and leaves the last column
    // null.
    return lignes;
}

}  // namespace lang
