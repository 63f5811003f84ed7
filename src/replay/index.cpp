// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/index.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace replay {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Entete = "bouncelot3-index 1";
// An index is small; a larger file is not one.
constexpr std::size_t TailleIndexMax = 1 << 20;

std::vector<std::string_view> Mots(std::string_view ligne) {
    std::vector<std::string_view> mots;
    while (!ligne.empty()) {
        const std::size_t espace = ligne.find(' ');
        mots.push_back(ligne.substr(0, espace));
        if (espace == std::string_view::npos) break;
        ligne.remove_prefix(espace + 1);
    }
    return mots;
}

template <typename T>
std::optional<T> Nombre(std::string_view mot, int base = 10) {
    T v{};
    const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v, base);
    if (ec != std::errc() || fin != mot.data() + mot.size() || mot.empty()) return std::nullopt;
    return v;
}

}  // namespace

std::uint64_t Empreinte(std::string_view contenu) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : contenu) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

Index Index::DepuisTexte(std::string_view texte) {
    Index index;
    bool entete = true;
    while (!texte.empty()) {
        const std::size_t nl = texte.find('\n');
        const std::string_view ligne = texte.substr(0, nl);
        texte.remove_prefix(nl == std::string_view::npos ? texte.size() : nl + 1);
        if (entete) {
            if (ligne != Entete) return {};
            entete = false;
            continue;
        }
        const auto mots = Mots(ligne);
        if (mots.size() < 5) continue;
        const auto fichier = Desechapper(mots[0]);
        const auto taille = Nombre<std::uint64_t>(mots[1]);
        const auto empreinte = Nombre<std::uint64_t>(mots[2], 16);
        if (!fichier || fichier->empty() || !taille || !empreinte) continue;
        Entree e{*taille, *empreinte, {}};
        if (mots[3] == "ok" && mots.size() == 9) {
            const auto score = Nombre<long long>(mots[4]);
            const auto niveau = Nombre<long long>(mots[5]);
            const auto chrono = Nombre<long long>(mots[6]);
            const auto nom = Desechapper(mots[8]);
            if (!score || !niveau || !chrono || !nom || (mots[7] != "0" && mots[7] != "1"))
                continue;
            e.verdict = {true, {*score, *niveau, *chrono, *nom, mots[7] == "1"}, {}};
        } else if (mots[3] == "damaged" && mots.size() == 5) {
            const auto pourquoi = Desechapper(mots[4]);
            if (!pourquoi) continue;
            e.verdict = {false, {}, *pourquoi};
        } else {
            continue;
        }
        index.entrees_[*fichier] = std::move(e);
    }
    return index;
}

Index Index::Lire(const std::string& dossier) {
    std::ifstream in(fs::u8path(dossier) / NomIndex, std::ios::binary);
    if (!in) return {};
    std::string texte(TailleIndexMax + 1, '\0');
    in.read(texte.data(), static_cast<std::streamsize>(texte.size()));
    texte.resize(static_cast<std::size_t>(in.gcount()));
    if (texte.size() > TailleIndexMax) return {};
    return DepuisTexte(texte);
}

std::string Index::Texte() const {
    std::string t(Entete);
    t += '\n';
    for (const auto& [fichier, e] : entrees_) {
        char empreinte[17];
        std::snprintf(empreinte, sizeof empreinte, "%016llx",
                      static_cast<unsigned long long>(e.empreinte));
        t += Echapper(fichier) + ' ' + std::to_string(e.taille) + ' ' + empreinte;
        const Resultat& r = e.verdict.resultat;
        if (e.verdict.sain)
            t += " ok " + std::to_string(r.score) + ' ' + std::to_string(r.niveau) + ' ' +
                 std::to_string(r.chrono) + ' ' + (r.finie ? "1 " : "0 ") + Echapper(r.nom);
        else
            t += " damaged " + Echapper(e.verdict.pourquoi);
        t += '\n';
    }
    return t;
}

bool Index::Ecrire(const std::string& dossier) const {
    std::error_code ec;
    const fs::path chemin = fs::u8path(dossier) / NomIndex;
    fs::path provisoire = chemin;
    provisoire += ".tmp";
    {
        std::ofstream out(provisoire, std::ios::binary | std::ios::trunc);
        out << Texte();
        out.flush();
        if (!out) {
            fs::remove(provisoire, ec);
            return false;
        }
    }
    fs::rename(provisoire, chemin, ec);
    if (ec) fs::remove(provisoire, ec);
    return !ec;
}

const Verdict* Index::Trouver(const std::string& fichier, std::string_view contenu) const {
    const auto it = entrees_.find(fichier);
    if (it == entrees_.end() || it->second.taille != contenu.size() ||
        it->second.empreinte != Empreinte(contenu))
        return nullptr;
    return &it->second.verdict;
}

void Index::Noter(const std::string& fichier, std::string_view contenu, Verdict verdict) {
    Entree e{contenu.size(), Empreinte(contenu), std::move(verdict)};
    auto& place = entrees_[fichier];
    if (place.taille == e.taille && place.empreinte == e.empreinte && place.verdict == e.verdict)
        return;
    place = std::move(e);
    change_ = true;
}

void Index::Garder(const std::set<std::string>& fichiers) {
    change_ |=
        std::erase_if(entrees_, [&](const auto& e) { return !fichiers.contains(e.first); }) > 0;
}

}  // namespace replay
