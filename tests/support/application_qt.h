// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text needs a running Qt application (the font database); the suites make
// one on first use and keep it to the end.

#include <QGuiApplication>

inline void AssurerApplicationQt() {
    static int argc = 1;
    static char nom[] = "bouncelot3_tests";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication* application =
        QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
}
