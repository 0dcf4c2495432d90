// One QApplication for a whole test program, made on first use. The program
// runs with HOME in a temporary folder of its own, so no test reads or writes
// the user's documents folder or settings.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

inline QApplication &ensureApp()
{
    static QTemporaryDir home;
    static const bool homeSet = [] {
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        return true;
    }();
    (void)homeSet;
    static int argc = 1;
    static char name[] = "quenlar-tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}
