/*
 * Centres a dialog over the visible main window's frame, or otherwise over the primary screen's
 * available area. If neither gives an area, the dialog stays where it is.
 */
#include "DialogPlacement.h"

#include "MainUnit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnMainWindow(QWidget &dialog)
{
    QRect area;
    if (MainForm && MainForm->isVisible())
        area = MainForm->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame(QPoint(0, 0), dialog.size());
    frame.moveCenter(area.center());
    dialog.move(frame.topLeft());
}
