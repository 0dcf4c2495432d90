// The cone model reads and writes the main window's named controls and
// reports through message boxes. It does so only through this interface, so
// that the model runs and is tested without a window. The application binds
// it to the real main window (controls found by their object names); tests
// bind it to a small fake.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class TCadDraw;

class TConeUi {
public:
    TConeUi();
    virtual ~TConeUi();
    TConeUi(const TConeUi &) = delete;
    TConeUi &operator=(const TConeUi &) = delete;

    // Text of a named edit (the names are those of ConeControls.h).
    virtual QString text(const QString &control) const = 0;
    // A program write into a named edit or label. Never runs a change handler.
    virtual void setText(const QString &control, const QString &text) = 0;
    // Text colour of a named edit, alpha-RGB (FF000000 black, FF0000FF blue).
    virtual void setTextColor(const QString &control, std::uint32_t argb) = 0;
    // Value of a named spin box.
    virtual double value(const QString &control) const = 0;
    virtual void setValue(const QString &control, double value) = 0;
    // Item index of the settings dialog's unit combo box (-1: none selected).
    virtual int unitIndex() const = 0;
    // The message box: returns the value of the button pressed (1, 2, 6, 7).
    virtual int myMessage(const QString &title, const QString &body, int kind,
                          const QString &caption) = 0;
    // The platform's plain message dialog with one OK button.
    virtual void showMessage(const QString &text) = 0;
    // The main window's status line.
    virtual void setStatus(const QString &text) = 0;
    // Shows or hides a named panel of the main window. Ignored by default.
    virtual void setVisible(const QString &control, bool visible) { (void)control; (void)visible; }
    // State of a named check box of the settings dialog. Unticked by default.
    virtual bool isChecked(const QString &control) const { (void)control; return false; }
    // The main window's drawing component of that name (CadDraw1 the flat
    // pattern, CadDraw2 the sheet). By default, and for any other name, a
    // component that belongs to no window, one per name, made on first use
    // and owned by this interface (freed with it).
    virtual TCadDraw &cadDraw(const QString &name);
    // Gives the keyboard focus to a named control. Ignored by default.
    virtual void setFocus(const QString &control) { (void)control; }
    // Told when a calculation has ended (its message windows closed).
    // Ignored by default.
    virtual void calculationEnded() {}
    // Holds and releases the panels (nested holds count): while held, a
    // panel shown or hidden changes on screen only when the last hold ends,
    // to what it was last told. Ignored by default.
    virtual void holdPanels() {}
    virtual void releasePanels() {}

private:
    std::map<QString, std::unique_ptr<TCadDraw>> FDetached;
};

// The interface the model uses; never null (a silent default is installed).
TConeUi &coneUi();
// Installs an interface (nullptr restores the silent default). The caller
// keeps ownership.
void setConeUi(TConeUi *ui);
