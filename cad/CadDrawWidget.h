// Shows a drawing component's bitmap on screen and tells it when its size
// changes. The component (a child of this widget, with the same object
// name) does all the drawing; the widget only displays the result.
#pragma once

#include "CadDrawMain.h"

#include <QWidget>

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

private:
    void FitBitmap();

    TCadDraw *FCad = nullptr;
};
