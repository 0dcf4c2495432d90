// The settings file (DataFolder + "Quenlar.ini"): INI text in the form of the
// part files, one section [Quenlar] with the keys, in this order:
//   Units=0            unit index 0, 1 or 2 (any other text reads as 0)
//   ConeFile=<path>    the last part file
//   LoadLastFile=0     load it at start-up
//   ShowBends=0        show bend lines and the bend panel
//   ShowSeam=0         show the seam line and the seam panel
// Booleans are written 1 and 0 and read as integers: any integer other than 0
// is true, a text that is no integer gives the default (false).
// The reader takes any bytes without harm; the writer merges into the file's
// present bytes, whatever they hold (ini_merge, IniText.h): every line but
// those of our keys in the first [Quenlar] section stays byte for byte. A
// cone file path that holds a line break is not written: the file keeps the
// path it holds.
#pragma once

#include "IniText.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

struct TSettingsValues {
    int Units = 0;
    QString ConeFile;
    bool LoadLastFile = false;
    bool ShowBends = false;
    bool ShowSeam = false;
};

inline constexpr const char *SettingsSection = "Quenlar";
// A settings file is read whole up to this size, so that writing keeps all of
// it; a larger file is not written over, and no larger file is written.
inline constexpr std::size_t SettingsMaxBytes = IniMaxBytes;

// Reads settings bytes; missing or unreadable values keep their defaults.
TSettingsValues read_settings(std::string_view bytes);
// The file's bytes after writing the values into its present bytes (any
// bytes); nothing, with *fault set, when the present bytes are above
// SettingsMaxBytes (the file was not read whole) or the bytes written would be
// (the next save would not read them whole).
std::optional<QByteArray> write_settings(std::string_view present, const TSettingsValues &values,
                                         IniWriteFault *fault = nullptr);
