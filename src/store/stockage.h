// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved game in the settings store: its text in and out, and the restore
// of the game's state from that text. What the player sees of a restore is
// the game's.

#include <optional>
#include <string>
#include <string_view>

#include "engine/etat.h"
#include "platform/core/settings_store.h"

namespace store {

// Where the saved game lives, as plain text under its name. The default
// keeps nothing, which is what a game without a settings store needs.
class Stockage {
public:
    virtual ~Stockage() = default;
    // The text stored under `nom`; "" when none is.
    virtual std::string Lire(const std::string& /*nom*/) { return {}; }
    // Stores `texte` under `nom` ("" leaves an empty value: no game).
    virtual void Ecrire(const std::string& /*nom*/, const std::string& /*texte*/) {}
    // The folder (UTF-8) when the store cannot be written, so that nothing
    // will be kept; nothing when it can.
    virtual std::optional<std::string> DossierNonInscriptible() { return std::nullopt; }
};

// The settings store under its one key, the text scrambled.
class StockageBdr : public Stockage {
public:
    explicit StockageBdr(platform::SettingsStore& bdr) : bdr_(bdr) {}

    std::string Lire(const std::string& nom) override;
    void Ecrire(const std::string& nom, const std::string& texte) override;
    std::optional<std::string> DossierNonInscriptible() override;

private:
    platform::SettingsStore& bdr_;
};

// Restores the saved game `texte` into `e`: the board, every saved field and
// the rules of the option running. Everything is checked before anything
// changes: false, `e` untouched, when the text is damaged.
bool Restaurer(std::string_view texte, engine::EtatJeu& e);

// What the player is told at start when the store cannot be written, in
// language 1..7, naming the folder (given in UTF-8).
std::string TextePasDeSauvegarde(int langue, const std::string& dossierUtf8);

}  // namespace store
