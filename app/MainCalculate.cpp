// The Calculate and Clear Data commands of the main window, and the order in
// which the user's input reaches the calculation.
#include "MainUnit.h"

#include "CommitEdit.h"
#include "ConeCalculate.h"
#include "ConeDrawings.h"
#include "ConeOps.h"
#include "ConeTypes.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {

// What an empty Calculate needs, on the status line.
const char *const NeedMoreDimensions = "Enter one diameter and two other dimensions";

} // namespace

void TMainForm::handleInput(QObject *sender, Handler handler)
{
    if (!FTakingInput && calculation_running()) {
        // Applied after the running calculation, once however often it
        // arrives meanwhile.
        const bool queued = std::any_of(FLateInputs.begin(), FLateInputs.end(), [&](const TLateInput &late) {
            return late.sender == sender && late.handler == handler;
        });
        if (!queued)
            FLateInputs.push_back({sender, handler});
        return;
    }
    (this->*handler)(sender);
}

void TMainForm::calculationEnded()
{
    if (FLateInputs.empty() || FLateInputsPosted)
        return;
    // Not inside the command whose calculation ended: after it.
    FLateInputsPosted = true;
    QTimer::singleShot(0, this, [this] {
        FLateInputsPosted = false;
        handleLateInputs();
    });
}

void TMainForm::handleLateInputs()
{
    std::vector<TLateInput> late;
    late.swap(FLateInputs);
    for (const TLateInput &input : late)
        if (input.sender)
            handleInput(input.sender, input.handler);
}

void TMainForm::takeFocusedInput()
{
    QWidget *focus = focusWidget();
    if (!focus)
        return;
    const QScopedValueRollback<bool> taking(FTakingInput, true);
    if (auto *edit = qobject_cast<TCommitEdit *>(focus)) {
        edit->commit();
        return;
    }
    // A spin box's own edit has the focus; typed digits become its value.
    for (QWidget *w = focus; w && w != this; w = w->parentWidget()) {
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            spin->interpretText();
            return;
        }
    }
}

void TMainForm::CalculateMenuClick(QObject *Sender)
{
    // Asked for inside a running calculation (from one of its message
    // windows), the command is turned away whole, as the calculation would
    // be: clearing the display first would blank the part being built.
    if (calculation_refused())
        return;
    // What was typed into the focused edit or spin box counts, as when the
    // user leaves it; the one calculation below takes it with the rest.
    takeFocusedInput();
    // Cleared, calculated and refreshed, each drawing is painted once.
    const TDisplayHold hold;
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
