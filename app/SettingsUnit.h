// The settings dialog: unit of measure and the bend-line and seam-line
// display options. Other parts of the program read its controls directly.
#pragma once

#include <QDialog>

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
    void load_settings();
    void save_settings();
    void Button1Click(QObject *Sender);

    QLabel *Label1 = nullptr;
    QLabel *Label32 = nullptr;
    QComboBox *UnitsComboBox = nullptr;
    QCheckBox *LoadLastFileCheckBox = nullptr;
    QCheckBox *BendLinesCheckBox = nullptr;
    QCheckBox *SeamLineCheckBox = nullptr;
    QPushButton *Button1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

extern TSettingsForm *SettingsForm;
