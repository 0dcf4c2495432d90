// The Calculate and Clear Data commands of the main window.
#include "MainUnit.h"

#include "ConeCalculate.h"
#include "ConeDrawings.h"
#include "ConeOps.h"
#include "ConeTypes.h"

#include <QAction>
#include <QPushButton>

namespace {

// What an empty Calculate needs, on the status line.
const char *const NeedMoreDimensions = "Enter one diameter and two other dimensions";

} // namespace

void TMainForm::CalculateMenuClick(QObject *Sender)
{
    // Cleared, calculated and refreshed, each drawing is painted once.
    const TCadRedrawHold hold = hold_drawings();
    clear_all_drawing_display();
    EditGuard = false;
    if (!calculate()) {
        // The calculation itself stays silent when too few dimensions are
        // given; the user who asked for it is told what is missing.
        const bool asked = Sender == CalculateMenu || Sender == Button1 || Sender == CalcButton;
        if (asked && !EditGuard && !has_enough_cone_data())
            status(QString::fromLatin1(NeedMoreDimensions));
        return;
    }
    refresh_after_calculate();
    if (Mycone.IsCylinder)
        display_regular_cylinder_dims();
    else
        display_regular_cone_dims();
}

void TMainForm::ClearMenuClick(QObject *)
{
    Clear_Data();
    clear_results();
}
