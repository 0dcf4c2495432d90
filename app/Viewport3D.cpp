/*
 * Draws the shared 3D scene in an OpenGL widget, or shows a message where OpenGL cannot be used.
 * The constructor mirrors the scene's pivots as a tree of named TSceneNode objects and points the
 * scene's change callback at the newest viewport. initializeGL builds two shader programs, one lit
 * for the mesh and one for coloured lines, and sets Ready only when both link. paintGL then draws
 * the mesh, the end anchors' lines and the grid planes, in that order. Mouse and wheel input goes
 * to the Viewport3D1 handlers and is followed by a repaint.
 */
#include "Viewport3D.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// The viewport that the scene's change callback repaints: the last one made. It is null once that
// one is destroyed, so a change after that repaints nothing.
TViewport3D *currentView = nullptr;

// Column-major copy of a matrix for glUniformMatrix4fv.
void toColumnMajor(const TMatrix3D &m, float out[16])
{
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out[c * 4 + r] = m.m[r][c];
}

// Hands the fragment shader the world position and the normal turned by the normal matrix; only
// uMvp places the vertex on screen.
const char *litVertexShader = R"(
attribute vec3 aPos;
attribute vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
varying vec3 vPos;
varying vec3 vNormal;
void main()
{
    vPos = (uModel * vec4(aPos, 1.0)).xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Lights each pixel with one directional light: emissive, ambient, diffuse and specular terms,
// each channel capped at 1.
const char *litFragmentShader = R"(
varying vec3 vPos;
varying vec3 vNormal;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uDiffuse;
uniform vec3 uAmbient;
uniform vec3 uEmissive;
uniform vec3 uSpecular;
uniform float uShininess;
void main()
{
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vPos);
    // Both sides are lit: the normal always faces the eye.
    if (dot(n, v) < 0.0)
        n = -n;
    vec3 l = normalize(-uLightDir);
    float d = max(dot(n, l), 0.0);
    float s = 0.0;
    if (d > 0.0)
        s = pow(max(dot(reflect(-l, n), v), 0.0), uShininess);
    vec3 c = uEmissive + uAmbient * uLightColor + uDiffuse * uLightColor * d + uSpecular * uLightColor * s;
    gl_FragColor = vec4(min(c, vec3(1.0)), 1.0);
}
)";

const char *lineVertexShader = R"(
attribute vec3 aPos;
attribute vec4 aColor;
uniform mat4 uMvp;
varying vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

const char *lineFragmentShader = R"(
varying vec4 vColor;
void main()
{
    gl_FragColor = vColor;
}
)";

QByteArray shaderSource(bool es, const char *body)
{
    // OpenGL ES shaders need the version 100 header and a default float precision. Desktop
    // contexts get version 120, which accepts the same attribute and varying syntax.
    QByteArray src = es ? QByteArray("#version 100\nprecision mediump float;\n") : QByteArray("#version 120\n");
    return src + body;
}

void setVec3(QOpenGLShaderProgram &p, const char *name, std::uint32_t argb)
{
    // The alpha of the colour is not passed on.
    p.setUniformValue(name, colorRed(argb), colorGreen(argb), colorBlue(argb));
}

} // namespace

TSceneNode::TSceneNode(const QString &name, TPivot3D *pivot, QObject *parent)
    : QObject(parent), Pivot(pivot)
{
    setObjectName(name);
}

TViewport3D::TViewport3D(QWidget *parent) : QOpenGLWidget(parent)
{
    setObjectName(QStringLiteral("Viewport3D1"));
    setCursor(Qt::SizeAllCursor);
    setMinimumSize(64, 64);
    TScene3D &scene = scene3D();
    auto node = [](TPivot3D &pivot, QObject *parent) {
        return new TSceneNode(QString::fromStdString(pivot.Name), &pivot, parent);
    };
    node(scene.Light1, this);
    TSceneNode *mesh = node(scene.Mesh1, this);
    // The material node has no pivot and hangs under the mesh node.
    new TSceneNode(QString::fromStdString(scene.Mesh1.Material.Name), nullptr, mesh);
    node(scene.BottomPlane, node(scene.BottomEllipseDummy, this));
    node(scene.TopPlane, node(scene.TopEllipseDummy, this));
    // Nested as CameraX, then CameraY, then Camera1.
    node(scene.Camera1, node(scene.CameraY, node(scene.CameraX, this)));
    currentView = this;
    scene.OnChanged = [] {
        if (currentView)
            currentView->update();
    };
}

TViewport3D::~TViewport3D()
{
    if (currentView == this)
        currentView = nullptr;
    // A widget that was never shown has no context and so no programs. The programs are deleted
    // while the context is current.
    if (context()) {
        makeCurrent();
        releaseGL();
        doneCurrent();
    }
}

void TViewport3D::releaseGL()
{
    delete LitProgram;
    LitProgram = nullptr;
    delete LineProgram;
    LineProgram = nullptr;
    Ready = false;
}

void TViewport3D::initializeGL()
{
    // initializeGL can run again for a new context, so the old programs are dropped first.
    releaseGL();
    QOpenGLContext *ctx = context();
    // Without a valid context, Ready stays false and paintGL shows the message.
    if (!ctx || !ctx->isValid())
        return;
    initializeOpenGLFunctions();
    const bool es = ctx->isOpenGLES();
    // Linked programs are kept in the user's cache where the driver can hand
    // them out, so that a later start need not compile them again (a shader
    // that does not build then fails the link).
    auto build = [es](QOpenGLShaderProgram &program, const char *vertex, const char *fragment,
                      const char *secondAttribute) {
        if (!program.addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, shaderSource(es, vertex))
            || !program.addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, shaderSource(es, fragment)))
            return false;
        // Locations 0 and 1 are bound before linking, so that they match the attribute indices
        // that drawLines and paintGL enable.
        program.bindAttributeLocation("aPos", 0);
        program.bindAttributeLocation(secondAttribute, 1);
        return program.link();
    };
    LitProgram = new QOpenGLShaderProgram;
    LineProgram = new QOpenGLShaderProgram;
    // If the lit program fails, the line program is not built; either failure drops both.
    const bool ok = build(*LitProgram, litVertexShader, litFragmentShader, "aNormal")
                    && build(*LineProgram, lineVertexShader, lineFragmentShader, "aColor");
    if (!ok) {
        releaseGL();
        return;
    }
    Ready = true;
}

void TViewport3D::drawLines(const std::vector<TLine3D> &lines, const TMatrix3D &mvp)
{
    if (lines.empty())
        return;
    // Three position floats and four colour floats per endpoint, two endpoints per line. For
    // example, 2 lines give 12 position floats, 16 colour floats and 4 vertices.
    std::vector<float> pos, col;
    pos.reserve(lines.size() * 6);
    col.reserve(lines.size() * 8);
    for (const TLine3D &l : lines) {
        for (const TPoint3D &p : {l.Start, l.End}) {
            pos.insert(pos.end(), {p.X, p.Y, p.Z});
            // The colour's alpha is scaled by the line's Opacity.
            col.insert(col.end(), {colorRed(l.Color), colorGreen(l.Color), colorBlue(l.Color),
                                   colorAlpha(l.Color) * l.Opacity});
        }
    }
    float m[16];
    toColumnMajor(mvp, m);
    LineProgram->bind();
    glUniformMatrix4fv(LineProgram->uniformLocation("uMvp"), 1, GL_FALSE, m);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // The attributes are read from the vectors in client memory, which live until after
    // glDrawArrays.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, pos.data());
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 0, col.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(pos.size() / 3));
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    LineProgram->release();
}

void TViewport3D::paintGL()
{
    if (!Ready) {
        // A context without working shaders (or none at all): say so instead
        // of the model, through the painter alone.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, noOpenGLMessage());
        return;
    }
    TScene3D &scene = scene3D();
    const std::uint32_t bg = scene.BackgroundColor;
    glClearColor(colorRed(bg), colorGreen(bg), colorBlue(bg), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const TViewProjection vp = camera_view_projection(scene, float(width()), float(height()));
    // Projection after view; the model or anchor matrix is multiplied in on the right for each
    // draw.
    const TMatrix3D viewProj = vp.Projection * vp.View;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // No culling, so the inside of the shell is drawn too; the fragment shader turns each normal
    // towards the eye.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    // The mesh, pushed back a little so that the ring outlines on its edges
    // stay in front of it.
    const TMeshData &data = scene.Mesh1.Data;
    // The mesh is drawn only when every vertex has a normal. An index past the vertices is
    // skipped, so positions and normals stay paired.
    if (scene.Mesh1.Visible && !data.Indices.empty() && data.Normals.size() == data.Vertices.size()) {
        std::vector<float> pos, nrm;
        pos.reserve(data.Indices.size() * 3);
        nrm.reserve(data.Indices.size() * 3);
        // Expanded to plain triangles in index order, three indices to a triangle.
        for (std::uint32_t i : data.Indices) {
            if (i >= data.Vertices.size())
                continue;
            const TPoint3D &p = data.Vertices[i];
            const TPoint3D &n = data.Normals[i];
            pos.insert(pos.end(), {p.X, p.Y, p.Z});
            nrm.insert(nrm.end(), {n.X, n.Y, n.Z});
        }
        const TMatrix3D model = scene.Mesh1.absoluteMatrix();
        float m[16], mm[16], nm[9];
        toColumnMajor(viewProj * model, m);
        toColumnMajor(model, mm);
        // The normal matrix is the upper-left 3×3 of the model matrix, in column order.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                nm[c * 3 + r] = model.m[r][c];
        const TMatrix3D cam = scene.Camera1.absoluteMatrix();
        const TPoint3D light = scene.Light1.absoluteDirection();
        const TLightMaterial &mat = scene.Mesh1.Material;
        LitProgram->bind();
        glUniformMatrix4fv(LitProgram->uniformLocation("uMvp"), 1, GL_FALSE, m);
        glUniformMatrix4fv(LitProgram->uniformLocation("uModel"), 1, GL_FALSE, mm);
        glUniformMatrix3fv(LitProgram->uniformLocation("uNormalMatrix"), 1, GL_FALSE, nm);
        // The eye is the translation column of the camera's absolute matrix.
        LitProgram->setUniformValue("uEye", cam.m[0][3], cam.m[1][3], cam.m[2][3]);
        LitProgram->setUniformValue("uLightDir", light.X, light.Y, light.Z);
        setVec3(*LitProgram, "uLightColor", scene.Light1.Color);
        setVec3(*LitProgram, "uDiffuse", mat.Diffuse);
        setVec3(*LitProgram, "uAmbient", mat.Ambient);
        setVec3(*LitProgram, "uEmissive", mat.Emissive);
        setVec3(*LitProgram, "uSpecular", mat.Specular);
        LitProgram->setUniformValue("uShininess", mat.Shininess);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 1.0f);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, pos.data());
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, nrm.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pos.size() / 3));
        glDisableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
        glDisable(GL_POLYGON_OFFSET_FILL);
        LitProgram->release();
    }

    // The render events of the two end anchors, each in its local frame.
    TContext3D bottom, top;
    // Each anchor's render event fills its context in the anchor's own frame; the anchor's
    // absolute matrix then places the lines.
    BottomEllipseDummyRender(bottom);
    TopEllipseDummyRender(top);
    if (scene.BottomEllipseDummy.Visible)
        drawLines(bottom.Lines, viewProj * scene.BottomEllipseDummy.absoluteMatrix());
    if (scene.TopEllipseDummy.Visible)
        drawLines(top.Lines, viewProj * scene.TopEllipseDummy.absoluteMatrix());

    // The grid planes: translucent lines that test depth but do not hide
    // what lies behind them.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const TGridPlane3D *plane : {&scene.BottomPlane, &scene.TopPlane}) {
        // A plane is skipped when it or its parent is hidden, or when it has no parent.
        if (!plane->Visible || !plane->Parent || !plane->Parent->Visible)
            continue;
        const std::vector<TPoint3D> pts = plane->gridLines();
        std::vector<TLine3D> lines;
        lines.reserve(pts.size() / 2);
        // Points come in pairs, one line each; an odd last point is dropped, so 5 points give 2
        // lines.
        for (std::size_t i = 0; i + 1 < pts.size(); i += 2)
            lines.push_back({pts[i], pts[i + 1], 1.0f, plane->LineColor});
        drawLines(lines, viewProj * plane->absoluteMatrix());
    }
    // Depth writes are turned back on and blending off for the next frame's mesh.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void TViewport3D::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    Viewport3D1MouseDown(down, float(p.x()), float(p.y()));
    event->accept();
}

void TViewport3D::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    // Whether the left button is held goes along with each move, and the view repaints after every
    // move.
    Viewport3D1MouseMove(down, event->buttons().testFlag(Qt::LeftButton), float(p.x()), float(p.y()));
    update();
    event->accept();
}

void TViewport3D::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // A wheel event with no vertical turn, such as a sideways scroll, changes nothing but is still
    // accepted.
    if (delta != 0) {
        Viewport3D1MouseWheel(delta);
        update();
    }
    event->accept();
}

bool openGLAvailable()
{
    // Platforms that draw widgets into memory only cannot compose an OpenGL
    // widget, even where they can make a context.
    static const QStringList rasterOnly = {QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                           QStringLiteral("vnc"), QStringLiteral("linuxfb")};
    // Compared with the name of the platform plugin the application runs on.
    return !rasterOnly.contains(QGuiApplication::platformName());
}

QString noOpenGLMessage()
{
    return QStringLiteral("The 3D view needs OpenGL, which is not available on this display.");
}

QWidget *createViewport3D(QWidget *parent, bool withOpenGL)
{
    if (withOpenGL)
        return new TViewport3D(parent);
    // The label gets the viewport's object name, so a lookup by name finds whichever one was made.
    auto *label = new QLabel(noOpenGLMessage(), parent);
    label->setObjectName(QStringLiteral("Viewport3D1"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("background-color: black; color: white;"));
    return label;
}

QWidget *createViewport3D(QWidget *parent)
{
    return createViewport3D(parent, openGLAvailable());
}
