// The settings file on any bytes: the reader gives a unit of 0 to 2; writing
// the values it read back into the same bytes reads again to the same values
// and keeps every line but those of our keys as it was (other sections,
// foreign keys, bytes that are no UTF-8, NULs): the file keeps what it does
// not own.
#include "FuzzSupport.h"

#include "IniText.h"
#include "SettingsFile.h"

#include <vector>

namespace {

bool same(const TSettingsValues &a, const TSettingsValues &b)
{
    return a.Units == b.Units && a.ConeFile == b.ConeFile && a.LoadLastFile == b.LoadLastFile &&
           a.ShowBends == b.ShowBends && a.ShowSeam == b.ShowSeam;
}

// The lines of the text without the first line of each of our keys in the
// first [Quenlar] section (the lines a write may change); whether the text
// has that section.
std::vector<std::string> linesNotOurs(const TIniText &ini, bool &hasSection)
{
    static const char *const keys[] = {"Units", "ConeFile", "LoadLastFile", "ShowBends", "ShowSeam"};
    const std::vector<std::string> &lines = ini.lines();
    std::vector<bool> ours(lines.size(), false);
    hasSection = false;
    std::size_t i = 0;
    for (; i < lines.size(); ++i) {
        if (ini.kind(i) != TIniText::LineKind::Section)
            continue;
        const std::string_view t = ini_trim(lines[i]);
        if (ini_same_name(ini_trim(t.substr(1, t.size() - 2)), SettingsSection))
            break;
    }
    if (i < lines.size()) {
        hasSection = true;
        for (const char *key : keys)
            for (std::size_t k = i + 1; k < lines.size() && ini.kind(k) != TIniText::LineKind::Section; ++k) {
                if (ini.kind(k) != TIniText::LineKind::Key)
                    continue;
                const std::string_view l = lines[k];
                if (ini_same_name(ini_trim(l.substr(0, l.find('='))), key)) {
                    ours[k] = true;
                    break;
                }
            }
    }
    std::vector<std::string> kept;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (!ours[k])
            kept.push_back(lines[k]);
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > SettingsMaxBytes + 16)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TSettingsValues values = read_settings(bytes);
    fuzz_check(values.Units >= 0 && values.Units <= 2, "the unit is 0 to 2");
    if (const auto written = write_settings(bytes, values)) {
        const std::string_view text(written->constData(), static_cast<std::size_t>(written->size()));
        const TSettingsValues again = read_settings(text);
        fuzz_check(same(again, values), "written settings read to their values");

        bool hadSection = false, hasSection = false;
        const std::vector<std::string> before = linesNotOurs(TIniText(bytes), hadSection);
        std::vector<std::string> after = linesNotOurs(TIniText(text), hasSection);
        fuzz_check(hasSection, "written settings hold their section");
        if (!hadSection) {
            // A new section goes at the end, after a blank line.
            fuzz_check(!after.empty() && after.back() == "[" + std::string(SettingsSection) + "]",
                       "a new section goes at the end");
            after.pop_back();
            if (!before.empty() && !ini_trim(before.back()).empty()) {
                fuzz_check(!after.empty() && after.back().empty(), "a new section follows a blank line");
                after.pop_back();
            }
        }
        fuzz_check(after == before, "writing the settings keeps every line that is not ours");
    }
    return 0;
}
