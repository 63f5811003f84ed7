// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text needs a running Qt application (the font database); the suites make
// one on first use and keep it to the end.

#include <QApplication>
#include <QGuiApplication>

inline void AssurerApplicationQt() {
    static int argc = 1;
    static char nom[] = "bouncelot3_tests";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication* application =
        QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
}

// Dialogs and windows are widgets: they need a widget application. Under
// ctest each test runs in a process of its own; run together after a suite
// that made a plain application first, the tests that need one are skipped.
inline bool ApplicationWidgets() {
    static int argc = 1;
    static char nom[] = "bouncelot3_tests";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
