// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture and sound of the game. Each function draws one element;
// Skin() assembles the skin from them at the places the game cuts them from.

#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace artgen {

// Cell sprites, 19 x 19, pure red where transparent. With `marque`, the
// pieces of colours 1..4 carry the mark of their colour.
QImage Demi(int couleur, int lien, bool marque = false);          // code 100 + 10c + u
QImage Effacement(int couleur, int etape, bool marque = false);   // code 200 + 10c + s
QImage SmileyCase(int couleur, int visage, bool marque = false);  // code -(100 + 10c + f)
QImage Obstacle(int code);                                        // 981..999
QImage CarreGris(int w, int h);  // the pictures that never show in play

// The fifteen option icons, 32 x 32, in option order.
QImage IconeOption(int k);

// The window face, 496 x 458, and the pictures drawn over it.
QImage Face();
QImage JaugePleine();  // 15 x 130
enum class Bouton { Menu, Panic, Quit };
QImage ImageBouton(Bouton b, int etat);   // states 1..3
QImage Drapeau(int langue, bool survol);  // 18 x 12

// The celebration frames, 30 x 24, drawn over the face under their box.
enum class Phase { Apparition, Joie, Disparition, Mdr };
int NbImagesYoupi(Phase phase);
QImage Youpi(const QImage& face, Phase phase, int i);  // i from 1

// The whole skin, 762 x 504.
QImage Skin();

// The marked set, 162 x 374: the sprites of colours 1..4 with their marks,
// one column per colour (halves, the four laughing erase frames, smilies),
// under them the bottom band of the menu with its pieces marked, and at
// PlaceLegendeMarquee the face's legend of the colours (BoiteLegende of the
// skin) with its smilies marked.
QImage Marques(const QImage& skin);
inline constexpr QPoint PlaceLegendeMarquee(80, 0);

// Every sprite of the skin at 4x on grey, for people to judge them.
QImage Planche(const QImage& skin);

// The other pictures of the program.
QImage Menu(bool marques = false);    // 162 x 376
QImage MenuHaut();                    // 162 x 8
QImage Dialogue();                    // 32 x 32 on pure red
QImage Splash();                      // 224 x 154
QImage IconePanic(bool puitsSombre);  // 16 x 16 with alpha
QImage IconeApplication(int taille);  // with alpha

// The nine sounds, mono samples in -1..1 at FrequenceSon.
inline constexpr int FrequenceSon = 44100;
inline const char* const NomsSons[] = {
    "Pose",      "Explosion",       "Suppression",        "Evenement",          "MenuClic",
    "MenuPorte", "OptionSelection", "OptionClignotement", "OptionDeclenchement"};
std::vector<float> Son(const QString& nom);

}  // namespace artgen
