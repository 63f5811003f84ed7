// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/assemblage.h"

namespace view {

Assemblage::~Assemblage() {
    // The view goes before the game: the game draws nothing more.
    jeu().setVue(nullptr);
}

VueQt& Assemblage::Afficher(Atlas atlas, ModeAtlas mode) {
    jeu().setVue(nullptr);
    vue_.reset();
    atlas_ = std::make_unique<Atlas>(std::move(atlas));
    vue_ = std::make_unique<VueQt>(jeu(), *atlas_);
    AppliquerMode(*atlas_, mode);
    jeu().setVue(vue_.get());
    return *vue_;
}

Atlas AtlasDecoupe(const std::function<void()>& etape) {
    Atlas atlas;
    if (ChargerImages(atlas)) DecouperAtlas(atlas, etape);
    return atlas;
}

}  // namespace view
