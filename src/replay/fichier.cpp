// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/fichier.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/touches.h"
#include "replay/mots.h"

namespace replay {
namespace {

// Turns a Fichier into lines of text and back, and moves such text to and from disk. Ecrire puts
// down a format line, the header fields, the store lines, the game line, one line per input and
// the end line; Lire takes them in that order alone and gives a Fichier or the text of a refusal.
// LigneEntree and LireEntree are the two halves of the input format and must change together. They
// share the word tables, where a word's position is the number held in the Entree, so reordering a
// table changes what is written and read.
constexpr std::array<const char*, NbControles> kControles{
    "PbxIconMenu",       "PbxIconPanic", "PbxIconQuit",  "tray-left",         "tray-right",
    "PopPanicRestaurer", "PopQuitter",   "LienRecordOK", "LienRecordEnvoyer", "SpbDebugTriche",
    "SpbDebugTrace",     "settings",     "games"};
constexpr std::array<const char*, 3> kSouris{"down", "move", "up"};
constexpr std::array<const char*, 3> kBoutons{"left", "right", "middle"};
// The modal results by their number (platform::ModalResult), 1..7.
constexpr std::array<const char*, 8> kReponses{"",      "ok",     "cancel", "abort",
                                               "retry", "ignore", "yes",    "no"};
// A word's position is its bit in Entree::b: shift is 1, ctrl 2, alt 4, so ctrl with alt is 6.
constexpr std::array<const char*, 3> kModificateurs{"shift", "ctrl", "alt"};

// Gives the position of an exact match, or -1. Empty entries are skipped, so the unused place 0 of
// kReponses can never be matched.
template <std::size_t N>
int Indice(const std::array<const char*, N>& noms, std::string_view mot) {
    for (std::size_t i = 0; i < N; ++i)
        if (*noms[i] && mot == noms[i]) return static_cast<int>(i);
    return -1;
}

// A refusal's text; the line number says where.
std::string Refus(std::size_t numero, const std::string& pourquoi) {
    return "line " + std::to_string(numero) + ": " + pourquoi;
}

// A key's name, which reads back as that key; "none" for no key.
std::string NomTouche(int code) {
    return code == 0 ? "none" : platform::vk::NomDeCode(code);
}

// The numbers in e.a and e.b index the tables directly, so the caller must keep them within range
// for the kind of input. A mouse press at tick 1500 with a = 0, b = 0, x = 10, y = 20 gives "1500
// mouse down 10 20 left".
std::string LigneEntree(const Entree& e) {
    std::ostringstream s;
    s << e.tick << ' ';
    switch (e.sorte) {
        case Entree::Sorte::Touche:
            s << "key " << NomTouche(e.a);
            for (int i = 0; i < 3; ++i)
                if (e.b & (1 << i)) s << ' ' << kModificateurs[static_cast<std::size_t>(i)];
            // Left out when empty, since LireEntree refuses an empty text after a key.
            if (!e.texte.empty()) s << " text " << Echapper(e.texte);
            break;
        case Entree::Sorte::Texte:
            s << "type " << Echapper(e.texte);
            break;
        case Entree::Sorte::Souris:
            s << "mouse " << kSouris[static_cast<std::size_t>(e.a)] << ' ' << e.x << ' ' << e.y
              << ' ' << kBoutons[static_cast<std::size_t>(e.b)];
            break;
        case Entree::Sorte::Clic:
            s << "click " << kControles[static_cast<std::size_t>(e.a)];
            break;
        case Entree::Sorte::Activation:
            s << "activate " << (e.a ? "on" : "off");
            break;
        case Entree::Sorte::Reponse:
            s << "answer " << kReponses[static_cast<std::size_t>(e.a)];
            break;
        case Entree::Sorte::Reglage:
            // An empty setting name stands for the reset of the settings, which is why LireEntree
            // refuses a setting line whose name is empty.
            if (e.texte.empty())
                s << "setting reset";
            else
                s << "setting " << Echapper(e.texte) << ' ' << Echapper(e.valeur);
            break;
        case Entree::Sorte::Saut:
            s << "jump " << e.a;
            break;
    }
    return s.str();
}

// One input line after its tick; an error text when it cannot be one.
std::optional<std::string> LireEntree(const std::vector<std::string_view>& m, Entree& e) {
    // Lire has already read the tick in m[0] and checked that a second word exists.
    const std::string_view c = m[1];
    const std::size_t n = m.size();
    if (c == "key") {
        if (n < 3) return "key needs a key";
        e.sorte = Entree::Sorte::Touche;
        // "none": the text came without a key.
        e.a = m[2] == "none" ? 0 : platform::vk::CodeDeNom(std::string(m[2]));
        // Code 0 is kept for "none"; a name that yields 0 in any other way is refused.
        if (e.a < 0 || e.a > 255 || (e.a == 0 && m[2] != "none")) return "unknown key";
        std::size_t i = 3;
        for (; i < n; ++i) {
            const int k = Indice(kModificateurs, m[i]);
            // A repeated modifier stops the loop as an unknown word does. In "key A shift shift"
            // the second shift is left over, so the test of i against n below refuses the line.
            if (k < 0 || (e.b & (1 << k))) break;
            e.b |= 1 << k;
        }
        // The text must be the last word of the line; anything after it leaves i short of n and
        // the line is refused.
        if (i + 2 == n && m[i] == "text") {
            auto t = Desechapper(m[i + 1]);
            if (!t || t->empty()) return "bad text";
            e.texte = std::move(*t);
            i += 2;
        }
        if (i != n) return "unknown key modifier";
    } else if (c == "type") {
        if (n != 3) return "type needs one text";
        e.sorte = Entree::Sorte::Texte;
        auto t = Desechapper(m[2]);
        if (!t) return "bad text";
        e.texte = std::move(*t);
    } else if (c == "mouse") {
        if (n != 6) return "mouse needs down, move or up, X, Y and a button";
        e.sorte = Entree::Sorte::Souris;
        e.a = Indice(kSouris, m[2]);
        e.b = Indice(kBoutons, m[5]);
        if (e.a < 0 || e.b < 0 || !Nombre(m[3], e.x) || !Nombre(m[4], e.y) || e.x < -100000 ||
            e.x > 100000 || e.y < -100000 || e.y > 100000)
            return "bad mouse event";
    } else if (c == "click") {
        e.sorte = Entree::Sorte::Clic;
        // The word count is tested first, so m[2] is read only when it exists; the same order
        // holds in the branches below.
        if (n != 3 || (e.a = Indice(kControles, m[2])) < 0) return "unknown control";
    } else if (c == "activate") {
        e.sorte = Entree::Sorte::Activation;
        if (n != 3 || (m[2] != "on" && m[2] != "off")) return "activate needs on or off";
        e.a = m[2] == "on";
    } else if (c == "answer") {
        e.sorte = Entree::Sorte::Reponse;
        if (n != 3 || (e.a = Indice(kReponses, m[2])) < 1) return "unknown dialog answer";
    } else if (c == "setting") {
        e.sorte = Entree::Sorte::Reglage;
        // The name stays empty, which is how LigneEntree recognises a reset.
        if (n == 3 && m[2] == "reset") return std::nullopt;
        if (n != 4) return "setting needs a name and a value, or reset";
        auto nom = Desechapper(m[2]);
        auto valeur = Desechapper(m[3]);
        if (!nom || nom->empty() || !valeur) return "bad setting";
        e.texte = std::move(*nom);
        e.valeur = std::move(*valeur);
    } else if (c == "jump") {
        e.sorte = Entree::Sorte::Saut;
        if (n != 3 || !Nombre(m[2], e.a) || e.a <= 0) return "jump needs a time ahead";
    } else {
        return "unknown input";
    }
    return std::nullopt;
}

}  // namespace

const char* NomControle(Controle c) {
    return kControles[static_cast<std::size_t>(c)];
}

// The result is never empty and holds no space or line break, so it stays one word when a line is
// split. An empty text becomes \e, and "a b\" becomes a\x20b\x5c. Bytes from 0x7f up are escaped
// too, so UTF-8 text comes out as plain ASCII.
std::string Echapper(std::string_view texte) {
    if (texte.empty()) return "\\e";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (const char ch : texte) {
        const auto u = static_cast<unsigned char>(ch);
        if (u > 0x20 && u < 0x7f && u != '\\') {
            s += ch;
        } else {
            s += "\\x";
            s += kHex[u >> 4];
            s += kHex[u & 15];
        }
    }
    return s;
}

// The strict inverse of Echapper: it accepts the spelling Echapper would write and gives nothing
// for another. So \x41 is refused, as A is written bare, and so are upper-case hex digits and a \e
// inside a longer word.
std::optional<std::string> Desechapper(std::string_view mot) {
    if (mot == "\\e") return std::string();
    if (mot.empty()) return std::nullopt;
    std::string s;
    for (std::size_t i = 0; i < mot.size(); ++i) {
        const auto u = static_cast<unsigned char>(mot[i]);
        // A raw space, control character or non-ASCII byte must come as an escape.
        if (u <= 0x20 || u >= 0x7f) return std::nullopt;
        if (u != '\\') {
            s += mot[i];
            continue;
        }
        unsigned v = 0;
        // An escape takes four characters. The length is tested first, so mot[i + 1] and the two
        // digits are inside the word.
        if (i + 4 > mot.size() || mot[i + 1] != 'x') return std::nullopt;
        for (std::size_t k = i + 2; k < i + 4; ++k) {
            const char h = mot[k];
            const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
            if (d < 0) return std::nullopt;
            v = v * 16 + static_cast<unsigned>(d);
        }
        // Only what must be escaped is: one text has one spelling.
        if (v > 0x20 && v < 0x7f && v != '\\') return std::nullopt;
        s += static_cast<char>(v);
        // Three here and one from the loop's own step pass the four characters of the escape.
        i += 3;
    }
    return s;
}

// The order of the lines is the one Lire demands. The last line needs its line break as well,
// since Lire takes a line without one as cut. The version and the date go out unescaped, so they
// must be printable ASCII without a line break or Lire will refuse the file.
std::string Ecrire(const Fichier& f) {
    std::ostringstream s;
    s << Magique << ' ' << VersionFormat << '\n';
    s << "version " << f.version << '\n';
    s << "date " << f.date << '\n';
    s << "seed " << f.seed << '\n';
    s << "draws " << f.draws << '\n';
    s << "tick " << f.tick << '\n';
    s << "argument " << Echapper(f.argument) << '\n';
    s << "langid " << f.langId << '\n';
    s << "mailprobe " << (f.mailProbe ? 1 : 0) << '\n';
    for (const ValeurStockee& v : f.stockees)
        s << "store " << Echapper(v.cle) << ' ' << Echapper(v.nom) << ' ' << Echapper(v.valeur)
          << '\n';
    s << "game " << f.debutPartie << '\n';
    for (const Entree& e : f.entrees) s << LigneEntree(e) << '\n';
    s << "end " << f.fin << ' ' << f.evenements << " score " << f.resultat.score << " level "
      << f.resultat.niveau << " chrono " << f.resultat.chrono << " name "
      << Echapper(f.resultat.nom) << " finished " << (f.resultat.finie ? 1 : 0) << '\n';
    return s.str();
}

// Makes one pass and returns at the first refusal. The size is tested before anything is parsed,
// and `numero` counts the lines from 1 for the messages.
Lecture Lire(std::string_view texte, std::string_view version) {
    if (texte.size() > TailleMax) return std::string("the file is larger than 1 MB");
    Fichier f;
    std::size_t pos = 0;
    std::size_t numero = 0;
    // The next line without its line break; nothing at the end of the text.
    auto ligne = [&]() -> std::optional<std::string_view> {
        if (pos >= texte.size()) return std::nullopt;
        std::size_t fin = texte.find('\n', pos);
        // Ecrire ends each line with a break, so a last line without one is a file that stopped
        // halfway, even if what is left of it would parse.
        if (fin == std::string_view::npos) return std::nullopt;  // a cut line
        const std::string_view l = texte.substr(pos, fin - pos);
        pos = fin + 1;
        ++numero;
        return l;
    };
    const std::string coupe = "the file is cut short";
    if (texte.empty()) return std::string("the file is empty");
    // Only as many characters as the text has are compared. A file cut inside the first word, say
    // after its first three letters, passes here and is then reported as cut short instead of as
    // some other kind of file.
    if (texte.substr(0, std::min(texte.size(), Magique.size())) !=
        Magique.substr(0, std::min(texte.size(), Magique.size())))
        return std::string("this is not a recorded game of Bouncelot3");
    auto l = ligne();
    if (!l) return coupe;
    if (l->substr(0, Magique.size()) != Magique)
        return std::string("this is not a recorded game of Bouncelot3");
    // The whole line must match, so trailing characters are refused too. In the message below, the
    // min keeps the start of substr within the line when nothing follows the first word, as substr
    // throws beyond the end; at most 20 characters are quoted, escaped.
    if (*l != std::string(Magique) + ' ' + std::to_string(VersionFormat))
        return "the file is in a replay format this program does not read (" +
               Echapper(l->substr(std::min(l->size(), Magique.size() + 1), 20)) + ")";

    // The header, each field in its order: "NAME VALUE".
    auto champ = [&](std::string_view nom) -> std::variant<std::string_view, std::string> {
        auto h = ligne();
        if (!h) return coupe;
        // The length is tested before the character after the name is read. "seed 42" gives "42",
        // "seeds 42" is refused, and "date " with nothing after the space gives an empty value,
        // which is what Ecrire writes when there is no date.
        if (h->substr(0, nom.size()) != nom || h->size() <= nom.size() || (*h)[nom.size()] != ' ')
            return Refus(numero, "a header line '" + std::string(nom) + "' was expected");
        return h->substr(nom.size() + 1);
    };
// A macro because the refusal must return from Lire itself, which a lambda cannot do. The variable
// is declared outside the inner block to stay usable after it; it is a view into `texte`, so what
// must last is copied into f.
#define BL_CHAMP(nom, var)                                                          \
    std::string_view var;                                                           \
    {                                                                               \
        auto r = champ(nom);                                                        \
        if (auto* erreur = std::get_if<std::string>(&r)) return std::move(*erreur); \
        var = std::get<std::string_view>(r);                                        \
    }
    BL_CHAMP("version", v)
    for (const char ch : v)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f)
            return Refus(numero, "bad version");
    // The two versions must be identical. The characters were checked just above, so the version
    // can be quoted here unescaped.
    if (v != version)
        return "the game was recorded by Bouncelot3 " + std::string(v) + ", not by this " +
               std::string(version);
    f.version = v;
    BL_CHAMP("date", date)
    f.date = date;
    for (const char ch : f.date)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f)
            return Refus(numero, "bad date");
    BL_CHAMP("seed", seed)
    if (!Nombre(seed, f.seed)) return Refus(numero, "bad seed");
    BL_CHAMP("draws", draws)
    // A game draws a few thousand times; more would take long to skip.
    if (!Nombre(draws, f.draws) || f.draws > 100000000) return Refus(numero, "bad draws");
    BL_CHAMP("tick", tick)
    if (!Nombre(tick, f.tick) || f.tick < 0 || f.tick > (std::int64_t{1} << 40))
        return Refus(numero, "bad tick");
    BL_CHAMP("argument", argument)
    auto a = Desechapper(argument);
    // Desechapper gives nothing for a bad spelling, while a game started without an argument has
    // \e here and reads back as an empty string.
    if (!a) return Refus(numero, "bad argument");
    f.argument = std::move(*a);
    BL_CHAMP("langid", langid)
    if (!Nombre(langid, f.langId) || f.langId < 0 || f.langId > 0xffff)
        return Refus(numero, "bad language");
    BL_CHAMP("mailprobe", mail)
    if (mail != "0" && mail != "1") return Refus(numero, "bad mailprobe");
    f.mailProbe = mail == "1";
#undef BL_CHAMP

    // The tick of the last input, starting from the header's tick: inputs may share a tick but
    // never go back, and the end may not come before the last of them.
    std::int64_t dernier = f.tick;
    // Splits the loop in two: before the game line only store and game lines are taken, after it
    // only inputs and the end. A store line after the game line is therefore refused as a bad
    // input.
    bool partie = false;
    for (;;) {
        auto suivante = ligne();
        if (!suivante) return coupe;
        const std::vector<std::string_view> m = Mots(*suivante);
        if (!partie && m[0] == "store") {
            if (m.size() != 4) return Refus(numero, "store needs a key, a name and a value");
            auto cle = Desechapper(m[1]);
            auto nom = Desechapper(m[2]);
            auto valeur = Desechapper(m[3]);
            if (!cle || !nom || !valeur) return Refus(numero, "bad store value");
            f.stockees.push_back({std::move(*cle), std::move(*nom), std::move(*valeur)});
        } else if (!partie && m[0] == "game") {
            // The game may begin later than the recording, when others were played before it, but
            // not earlier.
            if (m.size() != 2 || !Nombre(m[1], f.debutPartie) || f.debutPartie < f.tick)
                return Refus(numero, "bad game start");
            partie = true;
        } else if (partie && m[0] == "end") {
            Resultat& r = f.resultat;
            // The end line has 11 words, or 13 with "finished" and its flag; without them r.finie
            // keeps its default. The count is tested first, so m[1] to m[10] exist when they are
            // read.
            if ((m.size() != 11 && m.size() != 13) || !Nombre(m[1], f.fin) || f.fin < dernier ||
                f.fin < f.debutPartie || !Nombre(m[2], f.evenements) || m[3] != "score" ||
                !Nombre(m[4], r.score) || m[5] != "level" || !Nombre(m[6], r.niveau) ||
                m[7] != "chrono" || !Nombre(m[8], r.chrono) || m[9] != "name")
                return Refus(numero, "bad end");
            auto nom = Desechapper(m[10]);
            if (!nom) return Refus(numero, "bad name");
            r.nom = std::move(*nom);
            if (m.size() == 13) {
                if (m[11] != "finished" || (m[12] != "0" && m[12] != "1"))
                    return Refus(numero, "bad end");
                r.finie = m[12] == "1";
            }
            // `pos` is just past the end line's break, so even one empty line more is refused,
            // under the number of the line that follows.
            if (pos != texte.size()) return Refus(numero + 1, "nothing may follow the end");
            return f;
        } else if (partie) {
            Entree e;
            if (m.size() < 2 || !Nombre(m[0], e.tick))
                return Refus(numero, "an input was expected");
            // The next test would refuse this too, as `dernier` starts at f.tick; this one gives a
            // clearer message. An input older than f.debutPartie is accepted: the file also keeps
            // those of the games before.
            if (e.tick < f.tick) return Refus(numero, "an input before the start");
            if (e.tick < dernier) return Refus(numero, "the tick goes back");
            dernier = e.tick;
            if (auto erreur = LireEntree(m, e)) return Refus(numero, *erreur);
            f.entrees.push_back(std::move(e));
        } else {
            return Refus(numero, "a store or game line was expected");
        }
    }
}

// Reads at most taille + 1 bytes, so a file that is too large is recognised by the extra byte
// without being loaded whole: with a limit of 10, a file of 5000 bytes gives 11 characters.
std::variant<std::string, Illisible> LireTexte(const std::string& chemin, std::size_t taille) {
    std::error_code ec;
    // Tested before opening, because on Linux a folder can be opened as a stream and only the
    // reading fails, which would look like an empty file.
    if (std::filesystem::is_directory(std::filesystem::u8path(chemin), ec))
        return Illisible{chemin + " is a folder, not a recorded game"};
    std::ifstream in(std::filesystem::u8path(chemin), std::ios::binary);
    if (!in) return Illisible{"cannot read " + chemin};
    std::string texte(taille + 1, '\0');
    in.read(texte.data(), static_cast<std::streamsize>(texte.size()));
    // A file shorter than the buffer puts the stream in a failed state, but gcount still tells how
    // many bytes arrived; the unused zeros are cut off.
    texte.resize(static_cast<std::size_t>(in.gcount()));
    return texte;
}

// The text goes first to a file beside the target, which is then renamed over it, so the target
// never holds a partly written text. Being in the same folder keeps both on one file system, which
// a rename needs. The folder must already exist.
bool EcrireAtomique(const std::string& chemin, std::string_view texte) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path final = fs::u8path(chemin);
    fs::path provisoire = final;
    provisoire += ".tmp";
    {
        // The inner block closes the file before the rename, which Windows can refuse for an open
        // file.
        std::ofstream out(provisoire, std::ios::binary | std::ios::trunc);
        out << texte;
        // Flushed before the test, since a full disk may show only when the buffered text is
        // really written.
        out.flush();
        if (!out) {
            fs::remove(provisoire, ec);
            return false;
        }
    }
    fs::rename(provisoire, final, ec);
    if (ec) fs::remove(provisoire, ec);
    return !ec;
}

Lecture LireFichier(const std::string& chemin, std::string_view version) {
    auto texte = LireTexte(chemin);
    // A file that cannot be read and a text that cannot be parsed come back alike, as the
    // refusal's text, so the caller has one case to handle.
    if (auto* refus = std::get_if<Illisible>(&texte)) return std::move(refus->pourquoi);
    return Lire(std::get<std::string>(texte), version);
}

}  // namespace replay
