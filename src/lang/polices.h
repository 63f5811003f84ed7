#pragma once
// The game's text face. Wherever the game writes in "Verdana" it gets DejaVu
// Sans, embedded in the program and asked for by its family name, unhinted:
// a text then measures the same on every machine, on screen or off it.

#include <QFont>
#include <QPainter>
#include <QString>
#include <string>

namespace lang {

inline constexpr const char* FamilleVerdana = "DejaVu Sans";

// Registers the embedded regular and bold faces; once is enough, later calls
// only report. False when one of them could not be registered.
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

}  // namespace lang
