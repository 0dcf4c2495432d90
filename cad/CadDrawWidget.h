// Shows a drawing component's bitmap on screen, tells it when its size
// changes and hands it the mouse. The component (a child of this widget,
// with the same object name) does all the drawing and the mouse handling;
// the widget only displays the result, with the zoom window's rubber band
// over it.
#pragma once

#include "CadDrawMain.h"

#include <QWidget>

class QMouseEvent;
class QWheelEvent;

// The component's button and shift state for a Qt button, buttons held and
// modifier keys.
TMouseButton mouse_button(Qt::MouseButton Button);
TShiftState shift_state(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers, bool Double = false);

class TCadDrawWidget : public QWidget {
    Q_OBJECT
public:
    explicit TCadDrawWidget(QWidget *parent = nullptr);
    ~TCadDrawWidget() override;

    TCadDraw &Cad() { return *FCad; }
    const TCadDraw &Cad() const { return *FCad; }

    // Names the widget and its component alike.
    void SetName(const QString &name);
    // Gives the component's bitmap the widget's size now, if it differs.
    // For a widget that is hidden, and so gets its resize event only when
    // it is shown.
    void SyncSize();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void FitBitmap();
    void OverlayChanged();

    TCadDraw *FCad = nullptr;
};
