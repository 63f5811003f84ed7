// SPDX-License-Identifier: GPL-3.0-or-later
// The option panel, the gauge and the celebration box.

#include <algorithm>

#include "view/dessin.h"
#include "view/places.h"
#include "view/vue_qt.h"

namespace view {

void VueQt::AffOption(int k) {
    if (k < 1 || k > engine::NbOptions) return;
    const QRect place = RectOption(k);
    QImage& bmp = atlas_.BmpOption;
    atlas_.FondFace.Copier(bmp, 0, 0, place);
    if (etat_.TabOptions[static_cast<std::size_t>(k)] == 1) {
        const QImage& icone = atlas_.TabIconesOptions[static_cast<std::size_t>(k)];
        const int debut = etat_.OptionClignotementDebutDuree;
        const int fin = etat_.OptionClignotementFinDuree;
        // The blink's dark half: an announcement counter that is even.
        const bool sombre = (debut != 0 && debut % 2 == 0) || (fin != 0 && fin % 2 == 0);
        if (!sombre) Poser(bmp, 0, 0, icone);
        // While lines are being erased the announced icon stays lit.
        if (debut > 0 && jeu_.minuteries().TmrEffacement.enabled()) Poser(bmp, 0, 0, icone);
    }
    Copier(face_, place.x(), place.y(), bmp);
    Marquer(place);
}

void VueQt::AffJauge() {
    QImage& bmp = atlas_.BmpJauge;
    const int h = PbxJauge.height();
    atlas_.FondFace.Copier(bmp, 0, 0, PbxJauge);
    if (etat_.OptionTraitementDureeMax > 0) {
        // Past the maximum (the end announcement) the gauge is simply full. The
        // fill's transparent pixels, outside the tube, keep the face under them.
        const long long b = 130LL * etat_.OptionTraitementDuree / etat_.OptionTraitementDureeMax;
        const int hauteur = static_cast<int>(std::clamp<long long>(b, 0, h));
        Poser(bmp, 0, h - hauteur, atlas_.BmpJaugePleine,
              QRect(0, h - hauteur, PbxJauge.width(), hauteur));
    }
    Copier(face_, PbxJauge.x(), PbxJauge.y(), bmp);
    Marquer(PbxJauge);
}

void VueQt::AffYoupiMdr(int phase, int image) {
    const QImage cadre = atlas_.CadreYoupi(phase, image);
    if (cadre.isNull()) return;
    Copier(face_, PbxYoupiMdr.x(), PbxYoupiMdr.y(), cadre);
    Marquer(PbxYoupiMdr);
}

}  // namespace view
