#include "SettingsUnit.h"

#include "DialogPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSettingsForm *SettingsForm = nullptr;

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

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

TSettingsForm::~TSettingsForm()
{
    if (SettingsForm == this)
        SettingsForm = nullptr;
}

void TSettingsForm::FormCreate(QObject *)
{
    LoadLastFileCheckBox->hide();
    load_settings();
}

void TSettingsForm::load_settings() {}

void TSettingsForm::save_settings() {}

void TSettingsForm::Button1Click(QObject *) { accept(); }

void TSettingsForm::showEvent(QShowEvent *event)
{
    centreOnMainWindow(*this);
    QDialog::showEvent(event);
}
