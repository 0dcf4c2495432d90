#include "ModalSeam.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

int TModalSeam::exec(QDialog &dialog) { return dialog.exec(); }

bool TModalSeam::openFile(const QString &path)
{
    // Never through a shell: the path reaches the desktop service as a URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace {
TModalSeam interactiveSeam;
TModalSeam *currentSeam = &interactiveSeam;
} // namespace

TModalSeam &modalSeam() { return *currentSeam; }

void setModalSeam(TModalSeam *seam) { currentSeam = seam ? seam : &interactiveSeam; }
