// The Calculate and Clear Data commands of the main window.
#include "MainUnit.h"

#include "ConeCalculate.h"
#include "ConeDrawings.h"
#include "ConeTypes.h"

void TMainForm::CalculateMenuClick(QObject *)
{
    clear_all_drawing_display();
    EditGuard = false;
    if (!calculate())
        return;
    refresh_after_calculate();
    if (Mycone.IsCylinder)
        display_regular_cylinder_dims();
    else
        display_regular_cone_dims();
}

void TMainForm::ClearMenuClick(QObject *) { Clear_Data(); }
