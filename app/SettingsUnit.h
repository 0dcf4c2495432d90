// The settings dialog: unit of measure and the bend-line and seam-line
// display options. Other parts of the program read its controls directly.
// OK writes the settings and shows the unit labels and panels they ask for;
// Esc and the close box leave every setting as it was.
#pragma once

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TSettingsForm : public QDialog {
    Q_OBJECT

public:
    explicit TSettingsForm(QWidget *parent = nullptr);
    ~TSettingsForm() override;

    // Creation handler: runs once the global SettingsForm is set.
    void FormCreate(QObject *Sender);
    // Reads the settings file (DataFolder + "Quenlar.ini"), applies it to the
    // boxes and panels and loads the last part file when asked to.
    void load_settings();
    // Writes the settings file; a failed write is reported and keeps the
    // previous file. Returns whether the file was written.
    bool save_settings();
    void Button1Click(QObject *Sender);

    QLabel *Label1 = nullptr;
    QLabel *Label32 = nullptr;
    QComboBox *UnitsComboBox = nullptr;
    QCheckBox *LoadLastFileCheckBox = nullptr;
    QCheckBox *BendLinesCheckBox = nullptr;
    QCheckBox *SeamLineCheckBox = nullptr;
    QPushButton *Button1 = nullptr;

public slots:
    // Esc or the close box: every setting back as it was when the dialog
    // was shown.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The settings when the dialog was shown.
    struct TShownSettings {
        int units = -1;
        bool loadLastFile = false;
        bool showBends = false;
        bool showSeam = false;
    };
    std::optional<TShownSettings> FShown;
};

extern TSettingsForm *SettingsForm;

// The path of the settings file: DataFolder + "Quenlar.ini".
QString settingsFilePath();
