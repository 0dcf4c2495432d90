// One QApplication for a whole test program, made on first use.
#pragma once

#include <QApplication>

inline QApplication &ensureApp()
{
    static int argc = 1;
    static char name[] = "quenlar-tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}
