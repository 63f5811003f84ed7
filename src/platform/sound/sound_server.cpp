#include "platform/sound/sound_server.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// A client configuration that names a server or lets the library look for
// one over the network (whatever the value: a "no" costs only the loading).
bool ConfigurationMayName(std::string_view texte) {
    while (!texte.empty()) {
        const auto finLigne = texte.find('\n');
        std::string_view ligne = texte.substr(0, finLigne);
        texte = finLigne == std::string_view::npos ? std::string_view() : texte.substr(finLigne + 1);
        const auto debut = ligne.find_first_not_of(" \t");
        if (debut == std::string_view::npos || ligne[debut] == ';' || ligne[debut] == '#') continue;
        ligne.remove_prefix(debut);
        const std::string_view cle = ligne.substr(0, ligne.find_first_of(" \t="));
        if (cle == "default-server" || cle == "auto-connect-localhost" || cle == "auto-connect-display") return true;
    }
    return false;
}

// A display on another machine may carry the address of the player's server
// (a forwarded X connection).
bool DisplayElsewhere(const std::string& affichage) {
    const auto deuxPoints = affichage.rfind(':');
    if (deuxPoints == std::string::npos) return false;
    const std::string hote = affichage.substr(0, deuxPoints);
    return !hote.empty() && hote != "unix" && hote[0] != '/';
}

}  // namespace

bool soundServerMayAnswer(const SoundServerClues& c) {
    const auto valeur = [&c](const char* nom) {
        std::optional<std::string> v = c.env(nom);
        return v && !v->empty() ? v : std::nullopt;
    };
    if (valeur("PULSE_SERVER") || valeur("PULSE_CLIENTCONFIG")) return true;
    if (const auto affichage = valeur("DISPLAY"); affichage && DisplayElsewhere(*affichage)) return true;

    // The user's server listens in the runtime folder; without one the library
    // has places of its own, not looked into here.
    std::string dossier;
    if (const auto p = valeur("PULSE_RUNTIME_PATH")) dossier = *p;
    else if (const auto x = valeur("XDG_RUNTIME_DIR")) dossier = *x + "/pulse";
    else return true;
    if (c.exists(dossier + "/native")) return true;
    if (c.exists("/run/pulse/native") || c.exists("/var/run/pulse/native")) return true;

    std::vector<std::string> configurations = {"/etc/pulse/client.conf"};
    for (const std::string& nom : c.files("/etc/pulse/client.conf.d"))
        if (nom.ends_with(".conf")) configurations.push_back("/etc/pulse/client.conf.d/" + nom);
    const auto maison = valeur("HOME");
    if (const auto xdg = valeur("XDG_CONFIG_HOME")) configurations.push_back(*xdg + "/pulse/client.conf");
    else if (maison) configurations.push_back(*maison + "/.config/pulse/client.conf");
    if (maison) configurations.push_back(*maison + "/.pulse/client.conf");
    for (const std::string& chemin : configurations)
        if (const auto texte = c.readFile(chemin); texte && ConfigurationMayName(*texte)) return true;
    return false;
}

SoundServerClues SoundServerClues::system() {
    SoundServerClues c;
    c.env = [](const char* nom) -> std::optional<std::string> {
        const char* v = std::getenv(nom);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    c.exists = [](const std::string& chemin) { return access(chemin.c_str(), F_OK) == 0; };
    // Read with the C library: the C++ streams would set up their locales
    // (more than 100 KB of the C++ library's pages) for a few lines of text.
    c.readFile = [](const std::string& chemin) -> std::optional<std::string> {
        std::FILE* f = std::fopen(chemin.c_str(), "rbe");
        if (!f) return std::nullopt;
        // A configuration is a few lines: more than 64 KB is not read further.
        std::string texte(64 * 1024, '\0');
        texte.resize(std::fread(texte.data(), 1, texte.size(), f));
        std::fclose(f);
        return texte;
    };
    c.files = [](const std::string& dossier) {
        std::vector<std::string> noms;
        if (DIR* d = opendir(dossier.c_str())) {
            while (const dirent* e = readdir(d)) noms.emplace_back(e->d_name);
            closedir(d);
        }
        return noms;
    };
    return c;
}

}  // namespace platform
