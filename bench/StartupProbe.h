// Start-up timing for bench/startup_bench.py: reports the moment the first
// frame of a window reaches the screen and ends the program.
//
// A window holding an OpenGL widget is composed by its top-level window and
// presented with a buffer swap; the widget's frameSwapped signal follows that
// swap, so it marks the first painted window. A window without one is taken
// as painted once its first paint event has been handled.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QOpenGLWidget>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace startup_probe {

// Prints the monotonic clock in nanoseconds (the clock Python's
// time.monotonic_ns reads) and what was seen, then leaves the event loop.
inline void report(const char *how)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-frame %lld %s\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, how);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
}

inline bool reported = false;

inline void reportOnce(const char *how)
{
    if (!reported) {
        reported = true;
        report(how);
    }
}

// The window's first paint event ends the wait when it holds no OpenGL
// widget by then (a program may drop its 3D view before showing).
class PaintWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !static_cast<QWidget *>(watched)->findChild<QOpenGLWidget *>())
            QTimer::singleShot(0, qApp, [] { reportOnce("paint"); });
        return QObject::eventFilter(watched, event);
    }
};

// Watches the window (to be called before it is shown).
inline void watch(QWidget &window)
{
    if (auto *gl = window.findChild<QOpenGLWidget *>())
        QObject::connect(gl, &QOpenGLWidget::frameSwapped, qApp, [] { reportOnce("swap"); });
    window.installEventFilter(new PaintWatch(&window));
}

} // namespace startup_probe
