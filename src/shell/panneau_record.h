#pragma once
// The record panel's controls and where they are, shared by the game (which
// finds the control under the mouse) and the view (which draws them).

namespace shell {

struct Cadre {
    int x, y, largeur, hauteur;
    bool Contient(int px, int py) const {
        return px >= x && px < x + largeur && py >= y && py < y + hauteur;
    }
};

// The panel on the window face; its controls in the panel's own pixels.
inline constexpr Cadre PnlRecord{172, 34, 152, 361};
inline constexpr Cadre EdtRecordNom{20, 142, 112, 19};

enum class SorteControle { Label, Lien, Boite };

struct ControleRecord {
    const char* nom;
    Cadre cadre;
    SorteControle sorte;
};

// Labels stacked from the top and from the bottom, the name box between them.
inline constexpr ControleRecord ControlesRecord[] = {
    {"LblRecordPlacement1", {0, 0, 152, 50}, SorteControle::Label},
    {"LblRecordAide1", {0, 50, 152, 18}, SorteControle::Label},
    {"LblRecordPlacement2", {0, 68, 152, 12}, SorteControle::Label},
    {"LblRecordAide2", {0, 80, 152, 39}, SorteControle::Label},  // three lines, centred where two were
    {"EdtRecordNom", EdtRecordNom, SorteControle::Boite},
    {"LienRecordEnvoyer", {0, 228, 152, 13}, SorteControle::Lien},
    {"LblRecordAide3", {0, 241, 152, 39}, SorteControle::Label},
    {"LblRecordPlacement3", {0, 280, 152, 18}, SorteControle::Label},
    {"LienRecordOK", {0, 298, 152, 13}, SorteControle::Lien},
    {"LblRecordPlacement4", {0, 311, 152, 50}, SorteControle::Label},
};

}  // namespace shell
