// What the part-file and settings fuzz targets check of the one merging
// writer: writing keeps every line that is not one of our keys' lines, byte
// for byte with its line end.
#pragma once

#include "FuzzSupport.h"

#include "IniText.h"

#include <string>
#include <string_view>
#include <vector>

namespace ini_fuzz {

// The lines of the bytes with their line ends (the CRs and the LF), without
// the byte-order marks at the start; a last line without a line end counts
// as one ending in LF (it takes one when a line follows it).
inline std::vector<std::string> linesWithEnds(std::string_view bytes)
{
    while (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::size_t size = lf == std::string_view::npos ? bytes.size() : lf + 1;
        lines.emplace_back(bytes.substr(0, size));
        if (lf == std::string_view::npos)
            lines.back() += '\n';
        bytes.remove_prefix(size);
    }
    return lines;
}

// A line of linesWithEnds as TIniText reads it: without its CRs and LF.
inline std::string_view withoutLineEnd(std::string_view line)
{
    line.remove_suffix(1);
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The lines of the bytes, with their line ends, without the first line of
// each of our keys in the first section of that name (the lines a write may
// change); whether the text has that section.
inline std::vector<std::string> linesNotOurs(std::string_view bytes, std::string_view section,
                                             const std::vector<std::string_view> &keys, bool &hasSection)
{
    const TIniText ini(bytes);
    const std::vector<std::string> raw = linesWithEnds(bytes);
    fuzz_check(raw.size() == ini.lineCount(), "the text has a line for each line end");
    const std::size_t count = ini.lineCount();
    std::vector<bool> ours(count, false);
    hasSection = false;
    std::size_t i = 0;
    for (; i < count; ++i) {
        if (ini.kind(i) != TIniText::LineKind::Section)
            continue;
        const std::string_view t = ini_trim(ini.line(i));
        if (ini_same_name(ini_trim(t.substr(1, t.size() - 2)), section))
            break;
    }
    if (i < count) {
        hasSection = true;
        for (std::string_view key : keys)
            for (std::size_t k = i + 1; k < count && ini.kind(k) != TIniText::LineKind::Section; ++k) {
                if (ini.kind(k) != TIniText::LineKind::Key)
                    continue;
                const std::string_view l = ini.line(k);
                if (ini_same_name(ini_trim(l.substr(0, l.find('='))), key)) {
                    ours[k] = true;
                    break;
                }
            }
    }
    std::vector<std::string> kept;
    for (std::size_t k = 0; k < count; ++k)
        if (!ours[k])
            kept.push_back(raw[k]);
    return kept;
}

// Writing the text before into the text after kept every line that is not
// ours, in its place; a section that was missing was added at the end, after
// a blank line.
inline void check_keeps_lines_not_ours(std::string_view before, std::string_view after, std::string_view section,
                                       const std::vector<std::string_view> &keys)
{
    bool hadSection = false, hasSection = false;
    const std::vector<std::string> old = linesNotOurs(before, section, keys, hadSection);
    std::vector<std::string> now = linesNotOurs(after, section, keys, hasSection);
    fuzz_check(hasSection, "the file written holds our section");
    if (!hadSection) {
        fuzz_check(!now.empty() && now.back() == "[" + std::string(section) + "]\n", "a new section goes at the end");
        now.pop_back();
        if (!old.empty() && !ini_trim(withoutLineEnd(old.back())).empty()) {
            fuzz_check(!now.empty() && now.back() == "\n", "a new section follows a blank line");
            now.pop_back();
        }
    }
    fuzz_check(now == old, "writing keeps every line that is not ours, with its line end");
}

} // namespace ini_fuzz
