// Starts the program's windows as its main() does, shows the main window
// until it is on the screen and painted, and prints what stands in the 3D
// view's place ("view=opengl" or "view=message") and whether the window was
// exposed. The gl tests run it with and without OpenGL on the display.
#include "MainUnit.h"
#include "StartUp.h"
#include "Viewport3D.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    // The application stays to the end of the process, as in the test
    // programs: its OpenGL driver is then still loaded when the leak check
    // of the sanitizer build runs, and what the driver keeps for its whole
    // life is not taken for a leak.
    static QApplication *app = new QApplication(argc, argv);
    (void)app;
    QApplication::setApplicationName(QStringLiteral("Quenlar"));
    createForms();
    MainForm->show();
    const bool exposed = QTest::qWaitForWindowExposed(MainForm, 10000);
    QTest::qWait(300); // a few frames
    const char *view = "other";
    if (qobject_cast<TViewport3D *>(MainForm->Viewport3D1))
        view = "opengl";
    else if (auto *label = qobject_cast<QLabel *>(MainForm->Viewport3D1); label && label->text() == noOpenGLMessage())
        view = "message";
    const bool inTab = MainForm->ConeTab->isAncestorOf(MainForm->Viewport3D1) && MainForm->Viewport3D1->isVisible();
    std::printf("view=%s exposed=%d in-tab=%d\n", view, exposed ? 1 : 0, inTab ? 1 : 0);
    std::fflush(stdout);
    destroyForms();
    return 0;
}
