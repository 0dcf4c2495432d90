/*
 * Builds the settings dialog in code and keeps its choices in the settings file. FormCreate hides
 * the load-last-file box; load_settings then applies the file to the controls and to the bend and
 * seam panels, and may load the last part file. save_settings merges the values into the file as
 * it stands. showEvent takes a snapshot of the controls each time the program shows the dialog,
 * reject puts them back from it, and OK saves and applies them.
 */
#include "SettingsUnit.h"

#include "ConeCalculate.h"
#include "ConeOps.h"
#include "DialogPlacement.h"
#include "FileSave.h"
#include "MyAppData.h"
#include "MyFileOps.h"
#include "MyMessage.h"
#include "PartFileOps.h"
#include "SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Set by the startup code; the destructor clears it only while it still points at this dialog.
TSettingsForm *SettingsForm = nullptr;

// A title bar with a close box only: no minimise or maximise buttons.
TSettingsForm::TSettingsForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SettingsForm"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(282, 233);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(14, 12, 14, 12);
    col->setSpacing(8);

    Label1 = new QLabel(QStringLiteral("Printing at 1:1 scale requires a Unit System"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    col->addWidget(Label1);

    auto *units = new QHBoxLayout;
    Label32 = new QLabel(QStringLiteral("Units:"), this);
    Label32->setObjectName(QStringLiteral("Label32"));
    units->addWidget(Label32);
    UnitsComboBox = new QComboBox(this);
    UnitsComboBox->setObjectName(QStringLiteral("UnitsComboBox"));
    UnitsComboBox->addItems({QStringLiteral("Inches"), QStringLiteral("Centimeters"), QStringLiteral("Millimeters")});
    // No unit chosen yet: read as inches.
    UnitsComboBox->setCurrentIndex(-1);
    units->addWidget(UnitsComboBox, 1);
    col->addLayout(units);

    // Each box joins the column as it is made, so the order of the calls below is their order from
    // top to bottom.
    auto box = [this, col](const QString &name, const QString &caption) {
        auto *check = new QCheckBox(caption, this);
        check->setObjectName(name);
        col->addWidget(check);
        return check;
    };
    LoadLastFileCheckBox = box(QStringLiteral("LoadLastFileCheckBox"), QStringLiteral("Load Last File on Startup"));
    BendLinesCheckBox = box(QStringLiteral("BendLinesCheckBox"), QStringLiteral("Show Bend Lines"));
    SeamLineCheckBox = box(QStringLiteral("SeamLineCheckBox"), QStringLiteral("Show Seam Line"));
    col->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    buttons->addWidget(Button1);
    col->addLayout(buttons);

    // The OK button's only handler; as the default button it is also reached with Enter.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

TSettingsForm::~TSettingsForm()
{
    if (SettingsForm == this)
        SettingsForm = nullptr;
}

QString settingsFilePath() { return DataFolder + QStringLiteral("Quenlar.ini"); }

void TSettingsForm::FormCreate(QObject *)
{
    // Hidden from the user, yet its state is still read from and written to the settings file.
    LoadLastFileCheckBox->hide();
    load_settings();
    set_unit_labels();
}

void TSettingsForm::load_settings()
{
    const QString path = settingsFilePath();
    // A missing file is not read at all. A file that exists but cannot be read also gives an empty
    // value, with no message, since no error text is asked for.
    const auto bytes =
        QFileInfo::exists(path) ? readFileBytes(path, SettingsMaxBytes, nullptr) : std::optional<QByteArray>();
    if (!bytes) {
        // No settings yet (a first start), or none that can be read: the
        // boxes keep their defaults, and the bend and seam panels follow
        // them as they do after every start.
        set_bend_box(BendLinesCheckBox->isChecked());
        set_seam_box(SeamLineCheckBox->isChecked());
        return;
    }
    const TSettingsValues v = read_settings(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    UnitsComboBox->setCurrentIndex(v.Units);
    BendLinesCheckBox->setChecked(v.ShowBends);
    set_bend_box(v.ShowBends);
    SeamLineCheckBox->setChecked(v.ShowSeam);
    set_seam_box(v.ShowSeam);
    LoadLastFileCheckBox->setChecked(v.LoadLastFile);
    if (v.LoadLastFile) {
        QString file = v.ConeFile;
        // A bare file name is taken to lie in DataFolder, as save_cone_file stores it.
        if (!file.isEmpty() && !file.contains(QLatin1Char('/')))
            file = DataFolder + file;
        // A last file that has gone is passed over silently; load_cone_file reports any other
        // fault.
        if (!file.isEmpty() && QFileInfo::exists(file))
            load_cone_file(file);
    }
}

bool TSettingsForm::save_settings()
{
    const QString path = settingsFilePath();
    // The untitled name stays in CurrentConeFile after this returns, whether or not the write
    // succeeds.
    if (CurrentConeFile.isEmpty())
        CurrentConeFile = DataFolder + QStringLiteral("untitled.cone");
    TSettingsValues v;
    v.Units = get_current_units();
    v.ConeFile = CurrentConeFile;
    v.LoadLastFile = LoadLastFileCheckBox->isChecked();
    v.ShowBends = BendLinesCheckBox->isChecked();
    v.ShowSeam = SeamLineCheckBox->isChecked();
    // Applied before the write, so a failed write still leaves the bend panel following the box.
    set_bend_box(v.ShowBends);

    // Reports the path and reason, and gives the false that each failing step returns.
    auto fail = [&path](const QString &why) {
        MyMessage(QStringLiteral("Can't Save Settings"), path + QLatin1Char('\n') + why, 0);
        return false;
    };
    // The file is written over only when all of it was read: the lines that
    // are not ours stay.
    QByteArray present;
    if (QFileInfo::exists(path)) {
        QString error;
        const auto bytes = readFileBytes(path, SettingsMaxBytes, &error);
        if (!bytes)
            return fail(error + QStringLiteral(" The file is left as it is."));
        present = *bytes;
    }
    IniWriteFault fault = IniWriteFault::None;
    const auto bytes =
        write_settings(std::string_view(present.constData(), static_cast<std::size_t>(present.size())), v, &fault);
    if (!bytes)
        return fail(tooBigText(fault, SettingsMaxBytes));
    QString error;
    if (!save_file_bytes(path, *bytes, &error))
        return fail(error);
    return true;
}

void TSettingsForm::Button1Click(QObject *)
{
    save_settings();
    // The seam panel shows only for a modified cone with the box checked. The dialog is accepted
    // even when the save failed.
    set_seam_box(is_modified_cone() && SeamLineCheckBox->isChecked());
    set_bend_box(BendLinesCheckBox->isChecked());
    set_unit_labels();
    accept();
}

void TSettingsForm::reject()
{
    // Esc or the close box: the unit and the boxes are as they were when the
    // dialog opened (the unit labels and panels change only on OK).
    if (FShown) {
        // FShown stays empty until the program has shown the dialog once; until then the controls
        // are left as they are.
        UnitsComboBox->setCurrentIndex(FShown->units);
        LoadLastFileCheckBox->setChecked(FShown->loadLastFile);
        BendLinesCheckBox->setChecked(FShown->showBends);
        SeamLineCheckBox->setChecked(FShown->showSeam);
    }
    QDialog::reject();
}

void TSettingsForm::showEvent(QShowEvent *event)
{
    // Shown by the program (not given back by the window system after being
    // minimised): what the settings are before the user changes them.
    if (!event->spontaneous())
        FShown = TShownSettings{UnitsComboBox->currentIndex(), LoadLastFileCheckBox->isChecked(),
                                BendLinesCheckBox->isChecked(), SeamLineCheckBox->isChecked()};
    // Runs on every show, spontaneous or not.
    centreOnMainWindow(*this);
    QDialog::showEvent(event);
}
