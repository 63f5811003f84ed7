// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the shell asks of the presentation: draw into the window face. The
// default draws nothing, which is what headless play without pictures needs.

#include <string>

namespace shell {

// The record panel as the view shows it: the help texts of the current
// language, the name box with its caret and selection, the links' hover.
struct PanneauRecordVu {
    bool visible = false;
    std::string aide1, aide2, envoyer, aide3;  // Windows-1252
    std::string nom;                           // Windows-1252
    int curseur = 0, ancre = 0;
    bool survolEnvoyer = false, survolOK = false;
};

class Vue {
public:
    virtual ~Vue() = default;
    // Draws cell (x, y) after the code has been stored (nothing for walls, the
    // entry row or while the menu covers the well).
    virtual void AffSmilies(int /*x*/, int /*y*/, int /*code*/, bool /*redraw*/) {}
    virtual void AffPieceSuivante() {}
    virtual void AffCptNiveau() {}
    virtual void AffCptScore() {}
    virtual void AffCptSmilies() {}
    virtual void AffMessage() {}
    virtual void AffOption(int /*k*/) {}
    virtual void AffJauge() {}
    // The face's buttons in state s: 1 normal, 2 hovered, 3 pressed. The game
    // keeps the states; the view draws the one it is given.
    virtual void AffIconMenu(int /*s*/) {}
    virtual void AffIconPanic(int /*s*/) {}
    virtual void AffIconQuit(int /*s*/) {}
    // Frame `image` (from 1) of the celebration's phase 0..3.
    virtual void AffYoupiMdr(int /*phase*/, int /*image*/) {}
    // The whole face again, as the state shows it. Asked by the game's own
    // paint handler (Jeu::FormPaint), which settles the state first.
    virtual void FormPaint() {}
    // The level banner over the well (text in Windows-1252).
    virtual void AfficherBanniere(bool /*visible*/, const std::string& /*texte*/) {}
    // The record panel over the well, after any change of it.
    virtual void AffPanneauRecord(const PanneauRecordVu& /*panneau*/) {}
    // One frame of the menu unrolling, h rows of it shown (38..376).
    virtual void AffImageOuvertureMenu(int /*h*/) {}
    // One frame of the menu rolling up, with its top at well row i (19 down to -1).
    virtual void AffImageFermetureMenu(int /*i*/) {}
    // Hot zone `zone` of the open menu (index in ZonesChaudes), lit or plain.
    virtual void AffZoneMenu(int /*zone*/, bool /*survol*/) {}
    // The menu pictures for the current language, sound switch and record.
    virtual void ConstruireImagesMenu() {}
    // Whether every smiley and half carries the mark of its colour; the
    // caller repaints the whole face after a change.
    virtual void AppliquerMarquesCouleurs(bool /*marques*/) {}
};

}  // namespace shell
