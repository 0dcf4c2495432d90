// The part file ("*.cone"): the inputs of one part as INI text, one section
// [QUENLAR] with the keys in the order of their file slots (ConeControls.h):
//
//   [QUENLAR]
//   Units=0
//   ConeHeight=
//   ...
//   Overlap=
//
// The values are the edits' texts exactly as they stand; "Units" is 0, 1 or 2,
// "SeamAngle" a number written with a point (read with a point or a comma).
// The file may hold sections of other programs, which may hold anything.
// The reader takes any bytes: a text that is no part file gives a fault and
// no inputs; missing keys give empty texts, 0 for "Units" and "SeamAngle".
// The writer merges into the present bytes of the file (ini_merge, IniText.h).
#pragma once

#include "ConeControls.h"
#include "IniText.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

// The inputs a part file holds.
struct TPartInputs {
    int Units = 0;
    double SeamAngle = 0.0;
    QString PartName;
    // The texts of the stored edits, by ConeControl (only edits with a file
    // key are used).
    std::array<QString, ConeControlCount> Texts{};

    QString &text(ConeControl c) { return Texts[static_cast<std::size_t>(c)]; }
    const QString &text(ConeControl c) const { return Texts[static_cast<std::size_t>(c)]; }
};

enum class PartFileFault {
    None,
    TooBig,    // above PartFileMaxBytes
    NulByte,   // holds a NUL byte
    BadUtf8,   // not UTF-8 text
    NoSection, // no [QUENLAR] section
    BadLine,   // a line that is no section, key=value, comment or blank
};

inline constexpr std::size_t PartFileMaxBytes = IniMaxBytes;
inline constexpr const char *PartFileSection = "QUENLAR";

struct TPartFileRead {
    PartFileFault fault = PartFileFault::None;
    std::size_t line = 0; // 1-based line of a BadLine fault
    TPartInputs inputs;
};

// The edits stored in a part file, in the order of their file slots.
const std::vector<ConeControl> &part_file_edits();

// Reads part-file bytes; never fails on any input. The lines before the first
// section and those of the [QUENLAR] sections must be text of the INI kinds;
// the lines of other sections are not looked at.
TPartFileRead read_part_file(std::string_view bytes);
// The fault as a sentence ("Line 3 is no section, key=value, comment or
// blank line."); empty for None.
QString part_file_fault_text(const TPartFileRead &read);

// The bytes of the part file after writing the inputs into the file's present
// bytes (empty for a new file): other programs' sections, whatever they hold,
// foreign keys and comments stay byte for byte. Present bytes that are no
// part file even with our section (a fault before the first section or in
// ours) are replaced as a whole. A value is written without its line breaks.
// Nothing, with *fault set, when the present bytes are above PartFileMaxBytes
// (the file was not read whole) or the bytes written would be (the reader
// would refuse them).
std::optional<QByteArray> write_part_file(std::string_view present, const TPartInputs &inputs,
                                          IniWriteFault *fault = nullptr);

// "Units": an integer 0 to 2; any other text gives 0.
int part_units_from_text(std::string_view text);
// A value's bytes as text, malformed UTF-8 replaced, a leading byte-order mark
// kept as a character (so that the value is written back as it was read).
QString part_text_from_utf8(std::string_view bytes);
// "SeamAngle": a number with a point or a comma; any other text gives 0.
double seam_angle_from_text(std::string_view text);
// "SeamAngle" as written: the shortest form that reads back to the same
// value (general layout, a point), so at most 15 significant digits for any
// value that has such a form.
std::string seam_angle_text(double value);
