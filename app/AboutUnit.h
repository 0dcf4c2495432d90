// The About box: product name, maker, copyright line and version.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // Creation handler: runs once the global AboutBox is set.
    void FormCreate(QObject *Sender);
    void CloseButtonClick(QObject *Sender);

    QWidget *Layout2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *CloseButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

extern TAboutBox *AboutBox;
