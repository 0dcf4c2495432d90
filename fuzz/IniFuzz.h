// What the part-file and settings fuzz targets check of the one merging
// writer: writing keeps every line that is not one of our keys' lines.
#pragma once

#include "FuzzSupport.h"

#include "IniText.h"

#include <string>
#include <string_view>
#include <vector>

namespace ini_fuzz {

// The lines of the text without the first line of each of our keys in the
// first section of that name (the lines a write may change); whether the
// text has that section.
inline std::vector<std::string> linesNotOurs(const TIniText &ini, std::string_view section,
                                             const std::vector<std::string_view> &keys, bool &hasSection)
{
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
            kept.emplace_back(ini.line(k));
    return kept;
}

// Writing the text before into the text after kept every line that is not
// ours, in its place; a section that was missing was added at the end, after
// a blank line.
inline void check_keeps_lines_not_ours(std::string_view before, std::string_view after, std::string_view section,
                                       const std::vector<std::string_view> &keys)
{
    bool hadSection = false, hasSection = false;
    const std::vector<std::string> old = linesNotOurs(TIniText(before), section, keys, hadSection);
    std::vector<std::string> now = linesNotOurs(TIniText(after), section, keys, hasSection);
    fuzz_check(hasSection, "the file written holds our section");
    if (!hadSection) {
        fuzz_check(!now.empty() && now.back() == "[" + std::string(section) + "]", "a new section goes at the end");
        now.pop_back();
        if (!old.empty() && !ini_trim(old.back()).empty()) {
            fuzz_check(!now.empty() && now.back().empty(), "a new section follows a blank line");
            now.pop_back();
        }
    }
    fuzz_check(now == old, "writing keeps every line that is not ours");
}

} // namespace ini_fuzz
