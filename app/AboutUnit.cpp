#include "AboutUnit.h"

#include "DialogPlacement.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(305, 273);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    Layout2 = new QWidget(this);
    Layout2->setObjectName(QStringLiteral("Layout2"));
    Layout2->setGeometry(50, 24, 205, 225);
    auto *col = new QVBoxLayout(Layout2);
    col->setContentsMargins(0, 0, 0, 0);

    auto label = [this, col](const QString &name, const QColor &color, bool big) {
        auto *l = new QLabel(Layout2);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignHCenter);
        l->setWordWrap(true);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, color);
        l->setPalette(lp);
        if (big) {
            QFont font = l->font();
            font.setBold(true);
            font.setPixelSize(20);
            l->setFont(font);
        }
        col->addWidget(l);
        return l;
    };
    Label1 = label(QStringLiteral("Label1"), Qt::red, true);
    Label2 = label(QStringLiteral("Label2"), Qt::red, true);
    Label3 = label(QStringLiteral("Label3"), Qt::red, true);
    Label4 = label(QStringLiteral("Label4"), Qt::cyan, false);
    col->addStretch(1);

    CloseButton = new QPushButton(QStringLiteral("Close"), Layout2);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFixedSize(80, 22);
    col->addWidget(CloseButton, 0, Qt::AlignHCenter);
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(CloseButton); });
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::FormCreate(QObject *)
{
    Label1->setText(QStringLiteral("Quenlar"));
    Label2->setText(QStringLiteral("By Ombrix Software"));
    Label3->setText(QStringLiteral("\u00A9 Ombrix Software"));
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral("?");
    Label4->setText(QStringLiteral("Ver. ") + QStringLiteral(" ") + version);
}

void TAboutBox::CloseButtonClick(QObject *) { accept(); }

void TAboutBox::showEvent(QShowEvent *event)
{
    centreOnMainWindow(*this);
    QDialog::showEvent(event);
}
