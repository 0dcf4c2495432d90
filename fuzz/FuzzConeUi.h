// The main window as the cone model sees it, for the fuzz targets: control
// texts and values in maps, messages counted. A control name that is not in
// the table of controls stops the run.
#pragma once

#include "FuzzSupport.h"

#include "ConeControls.h"
#include "ConeUi.h"

#include <QMap>
#include <QString>

class FuzzConeUi : public TConeUi {
public:
    FuzzConeUi() { setConeUi(this); }
    ~FuzzConeUi() override { setConeUi(nullptr); }

    QString text(const QString &control) const override { return known(control), texts.value(control); }
    void setText(const QString &control, const QString &t) override { known(control), texts[control] = t; }
    void setTextColor(const QString &control, std::uint32_t) override { known(control); }
    double value(const QString &control) const override { return known(control), values.value(control, 0.0); }
    void setValue(const QString &control, double v) override { known(control), values[control] = v; }
    int unitIndex() const override { return units; }
    int myMessage(const QString &, const QString &, int, const QString &) override { return ++messages, 1; }
    void showMessage(const QString &) override { ++messages; }
    void setStatus(const QString &) override {}
    void setVisible(const QString &control, bool) override { known(control); }
    bool isChecked(const QString &control) const override { return known(control), checked.value(control, false); }
    TCadDraw &cadDraw(const QString &name) override { return known(name), TConeUi::cadDraw(name); }
    void setFocus(const QString &control) override { known(control); }

    static void known(const QString &control)
    {
        fuzz_check(findControl(control) != nullptr, "the cone model names only controls of the window");
    }

    QMap<QString, QString> texts;
    QMap<QString, double> values;
    QMap<QString, bool> checked;
    int units = 0;
    int messages = 0;
};
