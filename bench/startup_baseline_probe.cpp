// The least a Qt program with a 3D view does to show itself: one window
// holding one QOpenGLWidget that clears its frame, at the main window's size.
#include "StartupProbe.h"

#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QVBoxLayout>

namespace {

class ClearView : public QOpenGLWidget, protected QOpenGLFunctions {
protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ClearView);
    window.resize(638, 510);
    startup_probe::watch(window);
    window.show();
    return app.exec();
}
