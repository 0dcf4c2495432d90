// The About box: product name, maker, copyright line and version over a
// turning, softly pulsing picture; the texts slide in when the box opens.
// The animations run only while the box shows.
#pragma once

#include <QDialog>
#include <QPixmap>

class QGraphicsBlurEffect;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QWidget;

// The picture of the About box, turned about its centre by RotationAngle
// (degrees) and drawn at Scale.
class TImageControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double RotationAngle READ RotationAngle WRITE setRotationAngle)

public:
    explicit TImageControl(QWidget *parent = nullptr);
    double RotationAngle() const { return FRotationAngle; }
    void setRotationAngle(double degrees);
    // The picture, painted when first needed (not while the program starts).
    const QPixmap &Bitmap() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QPixmap FBitmap;
    double FRotationAngle = 0.0;
};

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // Creation handler: runs once the global AboutBox is set.
    void FormCreate(QObject *Sender);
    // Start and stop the effect and the three animations.
    void FormShow(QObject *Sender);
    void FormClose(QObject *Sender);
    void CloseButtonClick(QObject *Sender);

    TImageControl *ImageControl1 = nullptr;
    QGraphicsBlurEffect *GaussianBlurEffect1 = nullptr;
    QPropertyAnimation *FloatAnimation1 = nullptr; // turns the picture
    QPropertyAnimation *FloatAnimation2 = nullptr; // pulses the blur
    QPropertyAnimation *FloatAnimation3 = nullptr; // slides the texts in
    QWidget *Layout2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *CloseButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

extern TAboutBox *AboutBox;

// The About box's picture, drawn by the program: a flat pattern of a cone
// laid out over a sheet, 600 by 600 pixels.
QPixmap aboutPicture();
