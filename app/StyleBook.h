// A named holder of a window's style sheet. The main window's style book
// StyleBookMac is empty: the window keeps the platform's default look.
#pragma once

#include <QObject>
#include <QString>

class TStyleBook : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString styleSheet READ StyleSheet WRITE SetStyleSheet)

public:
    explicit TStyleBook(QObject *parent = nullptr) : QObject(parent) {}

    QString StyleSheet() const { return FStyleSheet; }
    void SetStyleSheet(const QString &Value) { FStyleSheet = Value; }

private:
    QString FStyleSheet;
};
