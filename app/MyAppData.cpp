/*
 * Works out where the application keeps its files, its version text and the screen scale.
 * initAppPaths stores GetMyAppData's folder in DataFolder, and GetMyAppData fills BundleFolder and
 * VersionText on the way, so every global is set by that one call. make_filename builds on
 * DataFolder and PartBaseName, so its paths carry a folder only after initAppPaths has run. The
 * helpers take their inputs as arguments, so tests can check them without a real executable path
 * or screen.
 */
#include "MyAppData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

#ifndef QUENLAR_VERSION
// With no version given at build time the string is empty, and GetApplicationVersion then reports
// "?".
#define QUENLAR_VERSION ""
#endif

QString DataFolder;
QString BundleFolder;
QString VersionText;
QString CurrentConeFile;
QString PartBaseName;

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString GetMyDocumentPath()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A platform with no documents location falls back to the home folder, so the result always
    // ends in "/" and names a folder.
    if (docs.isEmpty())
        docs = QDir::homePath();
    docs = withSlash(docs);
    QDir().mkpath(docs);
    return docs;
}

QString appDataFolderIn(const QString &docs)
{
    const QString folder = withSlash(docs) + QStringLiteral("Quenlar/");
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return folder;
    return withSlash(docs);
}

QString bundleFolderFor(const QString &exeDir)
{
    QString dir = exeDir;
    // The "/" appended first lets a path ending in "/MacOS" match as well: "/A.app/Contents/MacOS"
    // is cut at its "/MacOS/" and becomes "/A.app/Contents/".
    const qsizetype macos = (dir + QLatin1Char('/')).indexOf(QStringLiteral("/MacOS/"));
    if (macos >= 0)
        dir.truncate(macos);
    return withSlash(dir);
}

QString GetApplicationVersion()
{
    const QString version = QStringLiteral(QUENLAR_VERSION);
    return version.isEmpty() ? QStringLiteral("?") : version;
}

QString GetMyAppData()
{
    const QString folder = appDataFolderIn(GetMyDocumentPath());
    BundleFolder = bundleFolderFor(QCoreApplication::applicationDirPath());
    VersionText = GetApplicationVersion();
    return folder;
}

void initAppPaths() { DataFolder = GetMyAppData(); }

QString get_version() { return QCoreApplication::applicationVersion(); }

float screenScaleFrom(double reported)
{
    if (!std::isfinite(reported) || reported < 1.0)
        return 1.0f;
    return static_cast<float>(reported);
}

float get_screen_scale_factor()
{
    // Without a QGuiApplication, as in a console test, no screen is asked and the scale is 1.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screenScaleFrom(screen ? screen->devicePixelRatio() : 1.0);
}

QString partBaseNameOf(const QString &path)
{
    // With no "/", lastIndexOf gives -1 and mid(0) keeps the whole path; "d/b.c.cone" gives "b".
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

QString make_filename(const QString &extension)
{
    QString result = DataFolder + (PartBaseName.isEmpty() ? QStringLiteral("untitled") : PartBaseName);
    if (!extension.isEmpty())
        result += QLatin1Char('.') + extension;
    return result;
}
