// Where the application keeps its files, its version and the screen's scale.
//
// DataFolder, BundleFolder and VersionText are set once, first thing in the
// main window's creation (initAppPaths); CurrentConeFile and PartBaseName
// follow the part file last loaded or saved.
#pragma once

#include <QString>

// The application data folder with a trailing "/": "Quenlar/" in the user's
// documents folder, or the documents folder itself when that cannot be made.
extern QString DataFolder;
// The executable's folder with a trailing "/" (inside a macOS bundle: the
// bundle's Contents folder); the help document lies below it.
extern QString BundleFolder;
// The program's version, "?" when unknown.
extern QString VersionText;
// Full path of the part file last loaded or saved, empty before.
extern QString CurrentConeFile;
// Name of the current part file up to its first "." (no folder).
extern QString PartBaseName;

// The user's documents folder with a trailing "/", made if missing.
QString GetMyDocumentPath();
// The application data folder; sets BundleFolder and VersionText on the way.
QString GetMyAppData();
// DataFolder := GetMyAppData(). Called once, first in the main window's
// creation.
void initAppPaths();
// The program's version ("1.0.0"), "?" when it is not known.
QString GetApplicationVersion();
// The application's own version string, empty when none is set.
QString get_version();
// The screen's scale factor, at least 1.0.
float get_screen_scale_factor();
// The default path proposed for a new file of the given extension:
// DataFolder + the part's base name ("untitled" for a part not yet saved or
// loaded) + "." + extension (no "." for an empty extension).
QString make_filename(const QString &extension);

// The pure pieces of the above, for tests.
// The data folder below the documents folder docs (with its "/"), made if
// missing; docs itself when it cannot be made.
QString appDataFolderIn(const QString &docs);
// The bundle folder for the executable's folder exeDir: the part before
// "/MacOS" inside a bundle, else exeDir; with a trailing "/".
QString bundleFolderFor(const QString &exeDir);
// A reported scale: values below 1 (and no value) become 1.
float screenScaleFrom(double reported);
// The base name of a part file path: its file name up to the first ".".
QString partBaseNameOf(const QString &path);
