// The program's own start (app/main.cpp) up to its first painted main window.
#include "MainUnit.h"
#include "StartUp.h"
#include "StartupProbe.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlar"));
    createForms();
    startup_probe::watch(*MainForm);
    MainForm->show();
    const int result = app.exec();
    destroyForms();
    return result;
}
