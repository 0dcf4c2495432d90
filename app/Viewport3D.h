// The "Cone" tab's 3D view: draws the scene of scene3D() (Scene3D.h) through
// OpenGL 2.1 / OpenGL ES 2 shaders: the lit, two-sided mesh Mesh1, the lines of
// the two end anchors' render events and the two end grid planes, depth-tested
// together, seen through the camera rig CameraX > CameraY > Camera1. Left-drag
// turns the rig, the wheel moves the camera nearer or farther.
#pragma once

#include "ConeView3D.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

class QOpenGLShaderProgram;

// A named object of the scene, as a child QObject of the view so that it is
// found by its name (findChild<TSceneNode *>("Camera1")).
class TSceneNode : public QObject {
    Q_OBJECT
public:
    TSceneNode(const QString &name, TPivot3D *pivot, QObject *parent);
    TPivot3D *pivot() const { return Pivot; }

private:
    TPivot3D *Pivot;
};

class TViewport3D : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit TViewport3D(QWidget *parent = nullptr);
    ~TViewport3D() override;

    // True once the OpenGL resources were made and the shaders compiled.
    bool isReady() const { return Ready; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void releaseGL();
    void drawLines(const std::vector<TLine3D> &lines, const TMatrix3D &mvp);

    TViewDown down;
    QOpenGLShaderProgram *LitProgram = nullptr;
    QOpenGLShaderProgram *LineProgram = nullptr;
    bool Ready = false;
};

// Whether the platform can show an OpenGL view at all: false on those that
// draw widgets into memory only. No context is made here: whether one can be
// made on the display is told by the 3D view's own context when the main
// window is first shown (TMainForm::setVisible).
bool openGLAvailable();

// The widget of the "Cone" tab, named "Viewport3D1": the 3D view where OpenGL
// is available, otherwise a label with a short message.
QWidget *createViewport3D(QWidget *parent);
QWidget *createViewport3D(QWidget *parent, bool withOpenGL);

// The text shown in place of the 3D view without OpenGL.
QString noOpenGLMessage();
