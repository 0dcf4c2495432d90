// The 3D view at start-up on the X display: where OpenGL works the view is
// the OpenGL one; where the display has none, its message stands in its place
// and the window is shown and painted all the same (the program's start runs
// in a process of its own, since OpenGL is switched off before it begins).
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct StartRun {
    int exitCode = -1;
    bool crashed = true;
    QString out;
};

StartRun startWith(bool openGL)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (openGL)
        env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    else
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUENLAR_START_CHECK), {});
    StartRun r;
    if (!p.waitForFinished(60000))
        return r;
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

TEST(StartUpView, OpenGLViewWhereTheDisplayHasOpenGL)
{
    const StartRun r = startWith(true);
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("view=opengl exposed=1 in-tab=1")) << r.out.toStdString();
}

TEST(StartUpView, MessageInItsPlaceWhereNoContextCanBeMade)
{
    const StartRun r = startWith(false);
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("view=message exposed=1 in-tab=1")) << r.out.toStdString();
}

} // namespace
