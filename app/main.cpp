/*
 * Builds the forms, shows the main window, runs the event loop, then destroys the forms before the
 * application object goes away.
 */
#include "MainUnit.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlar"));
    createForms();
    MainForm->show();
    const int result = app.exec();
    destroyForms();
    return result;
}
