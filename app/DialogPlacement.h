// Places a dialog in the middle of the main window (or of the screen when
// there is none yet).
#pragma once

class QWidget;

void centreOnMainWindow(QWidget &dialog);
