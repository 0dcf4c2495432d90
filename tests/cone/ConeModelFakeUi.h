// A stand-in for the main window as the cone model sees it: control texts,
// colours and spin-box values in maps, and a record of every message. A name
// that is not in the table of controls fails the running test.
#pragma once

#include "ConeControls.h"
#include "ConeUi.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class ConeModelFakeUi : public TConeUi {
public:
    ConeModelFakeUi() { setConeUi(this); }
    ~ConeModelFakeUi() override { setConeUi(nullptr); }
    ConeModelFakeUi(const ConeModelFakeUi &) = delete;
    ConeModelFakeUi &operator=(const ConeModelFakeUi &) = delete;

    QString text(const QString &control) const override
    {
        known(control);
        return texts.value(control);
    }
    void setText(const QString &control, const QString &t) override
    {
        known(control);
        texts[control] = t;
        writes << control;
    }
    void setTextColor(const QString &control, std::uint32_t argb) override
    {
        known(control);
        colors[control] = argb;
    }
    double value(const QString &control) const override
    {
        known(control);
        return values.value(control, 0.0);
    }
    void setValue(const QString &control, double v) override
    {
        known(control);
        values[control] = v;
    }
    int unitIndex() const override { return units; }
    int myMessage(const QString &title, const QString &body, int kind, const QString &caption) override
    {
        boxes << title;
        (void)body;
        lastKind = kind;
        (void)caption;
        return 1;
    }
    void showMessage(const QString &t) override { plain << t; }
    void setStatus(const QString &t) override { status = t; }
    void setVisible(const QString &control, bool v) override
    {
        known(control);
        visible[control] = v;
    }
    bool isChecked(const QString &control) const override
    {
        known(control);
        return checked.value(control, false);
    }
    TCadDraw &cadDraw(const QString &name) override
    {
        known(name);
        return TConeUi::cadDraw(name);
    }
    void setFocus(const QString &control) override { known(control); }

    // Fails the running test when the model names a control the window does
    // not have.
    static void known(const QString &control)
    {
        if (!findControl(control))
            ADD_FAILURE() << "the cone model named an unknown control: " << control.toStdString();
    }

    QMap<QString, QString> texts;
    QMap<QString, std::uint32_t> colors;
    QMap<QString, double> values;
    QMap<QString, bool> visible;
    QMap<QString, bool> checked; // check boxes the test has ticked
    int units = 0;
    QStringList boxes;  // titles shown through the message box
    QStringList plain;  // texts shown in the plain message dialog
    QStringList writes; // controls the model wrote into
    QString status;
    int lastKind = -1;
};
