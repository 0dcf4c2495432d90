/*
 * Implements the cone model's interface to the application's widgets, finding each control by
 * object name, first in the main window and then in the settings dialog. Each read and write
 * dispatches on the class of the widget found. An unknown name or unsupported class reads as
 * empty, zero or false, and writes to it are ignored. Writes run under a signal blocker, so no
 * change handler fires. Visibility changes can be held: while a hold is open they are recorded per
 * control and applied when the last hold is released.
 */
#include "MainConeUi.h"

#include "CadDrawMain.h"
#include "MainUnit.h"
#include "MyMessage.h"
#include "SettingsUnit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

// The first match wins. A name that exists in both windows resolves to the main window's control.
QWidget *TMainConeUi::find(const QString &control)
{
    if (MainForm) {
        if (auto *w = MainForm->findChild<QWidget *>(control))
            return w;
    }
    if (SettingsForm) {
        if (auto *w = SettingsForm->findChild<QWidget *>(control))
            return w;
    }
    return nullptr;
}

QString TMainConeUi::text(const QString &control) const
{
    QWidget *w = find(control);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        return spin->text();
    // A combo box, or any class not listed above, reads as an empty string.
    return {};
}

void TMainConeUi::setText(const QString &control, const QString &text)
{
    QWidget *w = find(control);
    // A program write: the edit's commit signal is never raised by setText,
    // and blocking keeps any other listener quiet as well.
    const QSignalBlocker blocker(w);
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(text);
        // Clearing the modified flag keeps a commit edit from taking this program text as user
        // typing.
        edit->setModified(false);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setText(text);
    }
}

void TMainConeUi::setTextColor(const QString &control, std::uint32_t argb)
{
    QWidget *w = find(control);
    if (!w)
        return;
    QPalette pal = w->palette();
    const QColor color = QColor::fromRgba(argb);
    // A line edit's typed text uses the Text role, while labels and other widgets draw with
    // WindowText.
    pal.setColor(qobject_cast<QLineEdit *>(w) ? QPalette::Text : QPalette::WindowText, color);
    w->setPalette(pal);
}

double TMainConeUi::value(const QString &control) const
{
    QWidget *w = find(control);
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return spin->value();
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
        return spin->value();
    return 0.0;
}

void TMainConeUi::setValue(const QString &control, double value)
{
    QWidget *w = find(control);
    const QSignalBlocker blocker(w);
    if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        // Non-finite values are ignored. The clamp to ±1e9 keeps the rounded value within int
        // range, and 2.5 rounds to 3.
        if (std::isfinite(value))
            spin->setValue(static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9))));
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(w)) {
        if (std::isfinite(value))
            spin->setValue(value);
    }
}

int TMainConeUi::unitIndex() const
{
    if (SettingsForm && SettingsForm->UnitsComboBox)
        return SettingsForm->UnitsComboBox->currentIndex();
    // Gives -1 when the settings dialog or its units combo box does not exist.
    return -1;
}

int TMainConeUi::myMessage(const QString &title, const QString &body, int kind, const QString &caption)
{
    return MyMessage(title, body, kind, caption);
}

void TMainConeUi::showMessage(const QString &text) { ShowMessage(text); }

void TMainConeUi::setStatus(const QString &text) { status(text); }

void TMainConeUi::setVisible(const QString &control, bool visible)
{
    // Only the last value per control is kept, in the order first told. For example, hiding and
    // then showing the same panel under a hold leaves one entry, set to visible.
    if (FPanelHolds > 0) {
        const auto due = std::find_if(FPanelsDue.begin(), FPanelsDue.end(),
                                      [&](const std::pair<QString, bool> &panel) { return panel.first == control; });
        if (due != FPanelsDue.end())
            due->second = visible;
        else
            FPanelsDue.emplace_back(control, visible);
        return;
    }
    // Hiding the panel that holds the focus moves the focus on (Qt's rule):
    // only a panel that stays hidden does so.
    if (QWidget *w = find(control))
        w->setVisible(visible);
}

void TMainConeUi::holdPanels() { ++FPanelHolds; }

void TMainConeUi::releasePanels()
{
    // A release with no hold open is ignored. Of nested holds, only the outermost release applies
    // the changes.
    if (FPanelHolds == 0 || --FPanelHolds > 0)
        return;
    // The list is emptied before the replay, and since the hold count is now zero, each setVisible
    // call acts directly.
    const std::vector<std::pair<QString, bool>> due = std::exchange(FPanelsDue, {});
    for (const auto &[control, visible] : due)
        setVisible(control, visible);
}

bool TMainConeUi::isChecked(const QString &control) const
{
    if (auto *button = qobject_cast<QAbstractButton *>(find(control)))
        return button->isChecked();
    return false;
}

TCadDraw &TMainConeUi::cadDraw(const QString &name)
{
    // The component is a child of its drawing surface and carries its name.
    if (MainForm) {
        if (auto *cad = MainForm->findChild<TCadDraw *>(name))
            return *cad;
    }
    // If the main window has no component with that name, the base class resolves it.
    return TConeUi::cadDraw(name);
}

void TMainConeUi::setFocus(const QString &control)
{
    if (QWidget *w = find(control))
        w->setFocus();
}

void TMainConeUi::calculationEnded()
{
    if (MainForm)
        MainForm->calculationEnded();
}

void installMainConeUi()
{
    // The local static lives until the program ends, so repeated calls bind the same instance.
    static TMainConeUi ui;
    setConeUi(&ui);
}
