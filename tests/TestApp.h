// One QApplication for a whole test program, made on first use. The program
// runs with HOME in a temporary folder of its own, so no test reads or writes
// the user's documents folder or settings.
#pragma once

#include <QApplication>
#include <QByteArray>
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

// HOME in a fresh folder of its own while the object lives, so that what one
// test writes below it (the data folder, the settings file written on
// closing, part files) is never seen by the next; HOME and XDG_CONFIG_HOME as
// they were afterwards.
class TempHome {
public:
    TempHome() : oldHome((ensureApp(), qgetenv("HOME"))), oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", dir.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~TempHome()
    {
        qputenv("HOME", oldHome);
        if (oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    bool isValid() const { return dir.isValid(); }
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    QByteArray oldHome, oldConfig;
};
