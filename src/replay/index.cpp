// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/index.h"

#include <cstdio>
#include <filesystem>
#include <variant>

#include "replay/mots.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

// Remembers, per file name, the verdict of one watched recording, and moves that memory between a
// map and a text file. Lire loads the text and DepuisTexte parses it line by line; Texte and
// Ecrire do the reverse, so the two sides must agree on word order. Between loading and writing,
// Trouver answers from the map, while Noter and Garder alter it and raise change_, which tells the
// caller whether writing is worthwhile. Parsing fills the map directly and leaves change_ false.
constexpr std::string_view Entete = "bouncelot3-index 1";
// An index is small; a larger file is not one.
constexpr std::size_t TailleIndexMax = 1 << 20;

}  // namespace

std::uint64_t Empreinte(std::string_view contenu) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : contenu) {
        // Plain char may be signed: without the cast, byte 0xe9 would widen to a negative value
        // and flip the upper 56 bits as well.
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
        // The last line may lack its newline. npos + 1 would wrap to 0, remove nothing and loop
        // for ever, so the rest is dropped whole.
        texte.remove_prefix(nl == std::string_view::npos ? texte.size() : nl + 1);
        if (entete) {
            if (ligne != Entete) return {};
            entete = false;
            continue;
        }
        const auto mots = Mots(ligne);
        // Five words make the shortest entry, the damaged one; this also guards mots[0] to mots[4]
        // below.
        if (mots.size() < 5) continue;
        const auto fichier = Desechapper(mots[0]);
        Entree e;
        if (!fichier || fichier->empty() || !Nombre(mots[1], e.taille) ||
            !Nombre(mots[2], e.empreinte, 16))
            continue;
        if (mots[3] == "ok" && mots.size() == 9) {
            Resultat& r = e.verdict.resultat;
            const auto nom = Desechapper(mots[8]);
            if (!Nombre(mots[4], r.score) || !Nombre(mots[5], r.niveau) ||
                !Nombre(mots[6], r.chrono) || !nom || (mots[7] != "0" && mots[7] != "1"))
                continue;
            r.nom = *nom;
            r.finie = mots[7] == "1";
            e.verdict.sain = true;
        } else if (mots[3] == "damaged" && mots.size() == 5) {
            const auto pourquoi = Desechapper(mots[4]);
            if (!pourquoi) continue;
            e.verdict.pourquoi = *pourquoi;
        } else {
            continue;
        }
        // When a name occurs twice, the later line wins.
        index.entrees_[*fichier] = std::move(e);
    }
    return index;
}

Index Index::Lire(const std::string& dossier) {
    const auto texte = LireTexte((fs::u8path(dossier) / NomIndex).string(), TailleIndexMax);
    const auto* contenu = std::get_if<std::string>(&texte);
    // LireTexte may return one byte more than the limit, which marks a file too large; such a text
    // is refused, not parsed cut short.
    if (!contenu || contenu->size() > TailleIndexMax) return {};
    return DepuisTexte(*contenu);
}

std::string Index::Texte() const {
    std::string t(Entete);
    t += '\n';
    for (const auto& [fichier, e] : entrees_) {
        // Sixteen hex digits and the final zero.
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
    return EcrireAtomique((fs::u8path(dossier) / NomIndex).string(), Texte());
}

const Verdict* Index::Trouver(const std::string& fichier, std::string_view contenu) const {
    const auto it = entrees_.find(fichier);
    // Sizes are compared first, so the content is hashed only when they match.
    if (it == entrees_.end() || it->second.taille != contenu.size() ||
        it->second.empreinte != Empreinte(contenu))
        return nullptr;
    // Points into the map: it holds until this entry is replaced or erased.
    return &it->second.verdict;
}

void Index::Noter(const std::string& fichier, std::string_view contenu, Verdict verdict) {
    Entree e{contenu.size(), Empreinte(contenu), std::move(verdict)};
    auto& place = entrees_[fichier];
    // A new name finds a default entry here, which cannot match: its size is 0, and the
    // fingerprint of empty content is the starting constant, not 0.
    if (place.taille == e.taille && place.empreinte == e.empreinte && place.verdict == e.verdict)
        return;
    place = std::move(e);
    change_ = true;
}

void Index::Garder(const std::set<std::string>& fichiers) {
    // Or-ed in, so that a change Noter recorded is kept when nothing is erased.
    change_ |=
        std::erase_if(entrees_, [&](const auto& e) { return !fichiers.contains(e.first); }) > 0;
}

}  // namespace replay
