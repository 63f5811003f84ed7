// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's text face. Wherever the game writes in "Verdana" it gets DejaVu
// Sans, asked for by its family name, unhinted: the system's copy when it is
// installed, else the one embedded in the program. A text then measures the
// same on every machine, on screen or off it.

#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>
#include <string>

namespace view {

inline constexpr const char* FamilleVerdana = "DejaVu Sans";

// Makes the regular and bold faces available, registering the embedded ones
// when the system lacks them; once is enough, later calls only report. False
// when a face is neither installed nor could be registered.
bool EnregistrerPolices();

// The face at a character height in pixels.
QFont Verdana(int pixels, bool gras);

// A text of the game (Windows-1252) as Qt wants it.
QString VersQt(const std::string& cp1252);

// Width of the text in pixels, as the centring rules use it.
int LargeurTexte(const QFont& police, const QString& texte);

// Writes the text with the top of its character cell at y, its left edge at
// x, with the painter's font and pen and no background.
void EcrireTexte(QPainter& p, int x, int y, const QString& texte);

// The room a text takes in a face, its line boxes down to the last whole
// pixel: on its own lines, or also wrapped at spaces to `largeur` with `retour`.
QSize Encombrement(const QFont& police, const QString& texte, int largeur, bool retour);

// The smallest size a text of the game is drawn at.
inline constexpr int TaillePlancher = 6;

// The face that makes a text fit a box, every text of the game drawn in a box
// goes through it: the face asked for when the text fits at its size (wrapped
// where `retour` allows), else the same one pixel smaller, and again, until
// it fits or reaches TaillePlancher.
QFont PoliceAjustee(const QFont& police, const QString& texte, QSize boite, bool retour);

}  // namespace view
