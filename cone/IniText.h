// The INI text of the part files and the settings file, read and written by
// our own code so that the files keep their form:
//   - sections and keys compare without regard to (ASCII) case;
//   - reading drops the UTF-8 byte-order marks at the start and the CRs at the
//     end of each line, so CR LF and LF line ends both read;
//   - a key already present keeps its place and takes the new value, a new key
//     goes after the last key of its section, a new section at the end;
//   - every line the program does not set is written back byte for byte, its
//     line end included (other sections, foreign keys, comments, blank
//     lines); the lines it sets end in LF, and no byte-order mark is written.
// No Qt: the text is bytes (UTF-8), and any bytes parse without harm.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniText {
public:
    // What one line of the text is.
    enum class LineKind : unsigned char { Blank, Comment, Section, Key, Other };

    TIniText() = default;
    // Splits the bytes into lines; never fails (see faults()).
    explicit TIniText(std::string_view bytes);

    // The value of the first key of that name in the first section of that
    // name; nothing when either is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Whether a section of that name is present.
    bool hasSection(std::string_view section) const;
    // Sets a key's value (see the rules above). The value must hold no CR or
    // LF (it would make lines of its own); such a value is refused with false.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);

    // The text as written: each line as read followed by its line end as
    // read, each line set followed by LF (and a last line read without a line
    // end followed by LF once a line comes after it).
    std::string text() const;

    // The lines (as read, without their line ends, or as set) and their kinds.
    std::size_t lineCount() const { return lines_.size(); }
    std::string_view line(std::size_t line) const;
    LineKind kind(std::size_t line) const;

private:
    // Index of the header line of the first section of that name.
    std::optional<std::size_t> sectionLine(std::string_view section) const;
    // Index of the line of the key within the section whose header is at
    // header, if present.
    std::optional<std::size_t> keyLine(std::size_t header, std::string_view key) const;

    // Where the text of a line lies in the buffer. A file of millions of
    // short lines takes a few bytes per line, not a string each, and the
    // searches for sections and keys walk the kinds, one byte per line.
    struct Line {
        std::size_t begin = 0;
        std::size_t size = 0;
    };

    static LineKind classify(std::string_view line);
    // Puts a line of the given text at index at (kept at the end of the buffer).
    void insertLine(std::size_t at, std::string_view text);

    // The line end of a line as read: its CRs and LF, or what ends the bytes
    // read.
    std::string_view readLineEnd(const Line &l) const;

    std::string buffer_; // the bytes read, then the text of each line set
    std::size_t read_ = 0; // how many bytes of buffer_ were read
    std::vector<Line> lines_;
    std::vector<LineKind> kinds_; // the kind of each line
};

// The part files and the settings file are read whole up to this size, so
// that writing keeps all of them; a larger file is not written over, and no
// larger file is written.
inline constexpr std::size_t IniMaxBytes = 16 * 1024 * 1024;

// Why the writer of a part file or of the settings gives nothing.
enum class IniWriteFault {
    None,
    NotReadWhole, // the present file is above the limit: it was not read whole
    TooBigToRead, // the file written would be above the limit, which the reader refuses
};

// A writer's refusal: nothing, with *fault (when asked for) saying why.
inline std::nullopt_t ini_write_refused(IniWriteFault why, IniWriteFault *fault)
{
    if (fault)
        *fault = why;
    return std::nullopt;
}

// One key to write: its value, or nothing to leave the key's line as the text
// holds it (or does not hold it).
struct TIniKeyValue {
    std::string_view key;
    std::optional<std::string> value;
};

// The one merging writer of the part files and the settings file: the text
// of the present file (read from any bytes) with the keys of one section set
// in the order given (see the rules above), as bytes; every line it does not
// set stays byte for byte, line end included. A value is written on one line:
// its CRs and LFs are dropped.
std::string ini_merge(TIniText present, std::string_view section, const std::vector<TIniKeyValue> &keys);

// Whether the text holds no CR and no LF.
bool ini_is_one_line(std::string_view text);

// ASCII case-insensitive comparison.
bool ini_same_name(std::string_view a, std::string_view b);
// The text without leading and trailing blanks and tabs.
std::string_view ini_trim(std::string_view s);
// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);
