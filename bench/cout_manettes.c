// SPDX-License-Identifier: GPL-3.0-or-later
// What a gamepad library costs in private memory (RssAnon) once loaded and
// started, in a process that already has the game's own libraries loaded
// (their list, one path a line, read from a running game's /proc/PID/maps).
// Not built with the game: it compares SDL2 (what the game uses) with
// libmanette (libmanette-0.2-0 must be installed to measure it).
//
//   cc -O1 bench/cout_manettes.c -o cout_manettes $(pkg-config --cflags --libs glib-2.0) -ldl
//   awk '$6 ~ /\.so/ { print $6 }' /proc/$(pidof bouncelot3)/maps | sort -u > libs.txt
//   ./cout_manettes libs.txt sdl; ./cout_manettes libs.txt manette
#include <dlfcn.h>
#include <glib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static long rss_anon_kb(void) {
    FILE* f = fopen("/proc/self/status", "r");
    char l[256];
    long v = -1;
    while (f && fgets(l, sizeof l, f))
        if (!strncmp(l, "RssAnon:", 8)) v = atol(l + 8);
    if (f) fclose(f);
    return v;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s LIBS.txt sdl|manette\n", argv[0]);
        return 2;
    }
    (void)g_main_context_default();  // the toolkit's event loop runs on GLib's
    FILE* f = fopen(argv[1], "r");
    char chemin[512];
    while (f && fgets(chemin, sizeof chemin, f)) {
        chemin[strcspn(chemin, "\n")] = 0;
        if (!strstr(chemin, "plugins")) dlopen(chemin, RTLD_NOW | RTLD_GLOBAL);
    }
    if (f) fclose(f);
    const long avant = rss_anon_kb();
    long charge = 0;
    if (!strcmp(argv[2], "sdl")) {
        void* l = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!l) return fprintf(stderr, "%s\n", dlerror()), 1;
        charge = rss_anon_kb();
        int (*init)(unsigned) = (int (*)(unsigned))dlsym(l, "SDL_InitSubSystem");
        void (*lire)(void) = (void (*)(void))dlsym(l, "SDL_GameControllerUpdate");
        init(0x2000u);  // SDL_INIT_GAMECONTROLLER, with the joystick subsystem
        lire();
    } else {
        void* l = dlopen("libmanette-0.2.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!l) return fprintf(stderr, "%s\n", dlerror()), 1;
        charge = rss_anon_kb();
        void* (*moniteur)(void) = (void* (*)(void))dlsym(l, "manette_monitor_new");
        void* (*parcourir)(void*) = (void* (*)(void*))dlsym(l, "manette_monitor_iterate");
        (void)parcourir(moniteur());
        g_main_context_iteration(NULL, FALSE);
    }
    printf("%s: loaded %+ld KB, started %+ld KB, in all %+ld KB\n", argv[2], charge - avant,
           rss_anon_kb() - charge, rss_anon_kb() - avant);
    return 0;
}
