// Outside checks of the PDF files the tests write: qpdf's structure check and
// poppler's renderer. A missing tool fails the test that calls them.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// qpdf --check on the file: passes on exit code 0.
inline ::testing::AssertionResult qpdfAccepts(const QString &path)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    if (!qpdf.waitForStarted(10000))
        return ::testing::AssertionFailure() << "qpdf did not start (is it installed?)";
    qpdf.waitForFinished(60000);
    const QByteArray out = qpdf.readAllStandardOutput() + qpdf.readAllStandardError();
    if (qpdf.exitStatus() != QProcess::NormalExit || qpdf.exitCode() != 0)
        return ::testing::AssertionFailure() << "qpdf --check exit " << qpdf.exitCode() << ": " << out.toStdString();
    return ::testing::AssertionSuccess();
}

// Every page rendered by pdftoppm at dpi, in page order, as greyscale images.
inline std::vector<QImage> renderPages(const QString &path, int dpi)
{
    std::vector<QImage> pages;
    QTemporaryDir dir;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"), path,
                    dir.path() + QStringLiteral("/page")});
    if (!pdftoppm.waitForStarted(10000)) {
        ADD_FAILURE() << "pdftoppm did not start (is it installed?)";
        return pages;
    }
    pdftoppm.waitForFinished(120000);
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        pages.push_back(QImage(dir.path() + QLatin1Char('/') + f).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

// Writes the bytes to a file in dir and returns its path.
inline QString writePdf(const QTemporaryDir &dir, const std::string &bytes, const char *name = "test.pdf")
{
    const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}
