// The cone model's view of the real windows: controls are found by their
// object names in the main window (then in the settings dialog); program
// writes never run change handlers.
#pragma once

#include "ConeUi.h"

#include <utility>
#include <vector>

class QWidget;

class TMainConeUi final : public TConeUi {
public:
    QString text(const QString &control) const override;
    void setText(const QString &control, const QString &text) override;
    void setTextColor(const QString &control, std::uint32_t argb) override;
    double value(const QString &control) const override;
    void setValue(const QString &control, double value) override;
    int unitIndex() const override;
    int myMessage(const QString &title, const QString &body, int kind, const QString &caption) override;
    void showMessage(const QString &text) override;
    void setStatus(const QString &text) override;
    void setVisible(const QString &control, bool visible) override;
    bool isChecked(const QString &control) const override;
    TCadDraw &cadDraw(const QString &name) override;
    void setFocus(const QString &control) override;
    void calculationEnded() override;
    void holdPanels() override;
    void releasePanels() override;

private:
    static QWidget *find(const QString &control);

    int FPanelHolds = 0;
    // What each panel shown or hidden under the hold is to be, in the order
    // first told.
    std::vector<std::pair<QString, bool>> FPanelsDue;
};

// Binds the cone model to the application's windows (start-up).
void installMainConeUi();
