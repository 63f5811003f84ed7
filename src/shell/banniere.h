// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level banner over the well: shown when a level is set up, gone when
// the game resumes or the menu opens. A press on it drags the window.

#include <string>

#include "shell/vue.h"

namespace shell {

class Banniere {
public:
    // `vue` is the game's current view, which the wiring may change later.
    explicit Banniere(Vue* const& vue) : vue_(vue) {}

    void Afficher(std::string texte) {
        texte_ = std::move(texte);
        visible_ = true;
        vue_->AfficherBanniere(true, texte_);
    }
    void Cacher() {
        if (!visible_) return;
        visible_ = false;
        vue_->AfficherBanniere(false, texte_);
    }
    bool Visible() const { return visible_; }
    const std::string& Texte() const { return texte_; }

private:
    Vue* const& vue_;
    bool visible_ = false;
    std::string texte_;  // Windows-1252
};

}  // namespace shell
