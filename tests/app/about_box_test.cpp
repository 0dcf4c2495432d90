/*
 * Checks the about box after FormCreate has run with the box as its own sender: its fixed texts,
 * the start position of the sliding layout, the picture's size and place, and that its three
 * property animations and the blur effect run only between show() and a click on Close.
 */
#include "TestApp.h"

#include "AboutUnit.h"

#include <QAbstractAnimation>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QPushButton>
#include <QPropertyAnimation>

#include <gtest/gtest.h>

TEST(AboutBox, TextsVersionAndPicture)
{
    ensureApp();
    TAboutBox box;
    box.FormCreate(&box);
    EXPECT_EQ(box.Label1->text(), "Quenlar");
    EXPECT_EQ(box.Label2->text(), "By Ombrix Software");
    // Only checked for being non-empty, so any wording passes.
    EXPECT_FALSE(box.Label3->text().isEmpty());
    EXPECT_EQ(box.Label4->text(), "Ver.  1.0.0");
    EXPECT_EQ(box.Layout2->y(), 280); // slides in from below
    EXPECT_EQ(box.ImageControl1->Bitmap().size(), QSize(600, 600));
    EXPECT_EQ(box.ImageControl1->geometry(), QRect(-85, -100, 480, 480));
    EXPECT_EQ(box.CloseButton->text(), "Close");
}

TEST(AboutBox, AnimationsRunOnlyWhileShown)
{
    ensureApp();
    TAboutBox box;
    box.FormCreate(&box);
    // The three animations are checked together before showing, while shown and after closing.
    const QPropertyAnimation *animations[] = {box.FloatAnimation1, box.FloatAnimation2, box.FloatAnimation3};
    for (const auto *a : animations)
        EXPECT_EQ(a->state(), QAbstractAnimation::Stopped);
    EXPECT_FALSE(box.GaussianBlurEffect1->isEnabled());

    box.show();
    for (const auto *a : animations)
        EXPECT_EQ(a->state(), QAbstractAnimation::Running) << a->objectName().toStdString();
    EXPECT_TRUE(box.GaussianBlurEffect1->isEnabled());
    EXPECT_EQ(box.FloatAnimation1->endValue().toDouble(), 360.0);
    EXPECT_EQ(box.FloatAnimation1->duration(), 12000);
    EXPECT_EQ(box.FloatAnimation3->endValue().toPoint(), QPoint(50, 50));

    // Called directly with the button as sender; the box must end up hidden with everything
    // stopped.
    box.CloseButtonClick(box.CloseButton);
    EXPECT_FALSE(box.isVisible());
    for (const auto *a : animations)
        EXPECT_EQ(a->state(), QAbstractAnimation::Stopped);
    EXPECT_FALSE(box.GaussianBlurEffect1->isEnabled());
}
