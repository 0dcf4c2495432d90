// The settings file on any bytes: the reader gives a unit of 0 to 2; writing
// the values it read back into the same bytes reads again to the same values,
// is no larger than the next save reads whole, and keeps every line but those
// of our keys as it was, its line end included (other sections, foreign keys,
// bytes that are no UTF-8, NULs): the file keeps what it does not own. A cone
// file path with a line break keeps the path the file holds.
#include "IniFuzz.h"

#include "SettingsFile.h"

namespace {

bool same(const TSettingsValues &a, const TSettingsValues &b)
{
    return a.Units == b.Units && a.ConeFile == b.ConeFile && a.LoadLastFile == b.LoadLastFile &&
           a.ShowBends == b.ShowBends && a.ShowSeam == b.ShowSeam;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > SettingsMaxBytes + 16)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TSettingsValues values = read_settings(bytes);
    fuzz_check(values.Units >= 0 && values.Units <= 2, "the unit is 0 to 2");
    IniWriteFault fault = IniWriteFault::None;
    const auto written = write_settings(bytes, values, &fault);
    fuzz_check(written.has_value() == (fault == IniWriteFault::None), "settings not written say why");
    fuzz_check((fault == IniWriteFault::NotReadWhole) == (size > SettingsMaxBytes),
               "settings read whole, and only those, are written over");
    if (!written)
        return 0;
    fuzz_check(static_cast<std::size_t>(written->size()) <= SettingsMaxBytes,
               "no settings are written that the next save does not read whole");
    const std::string_view text(written->constData(), static_cast<std::size_t>(written->size()));
    const TSettingsValues again = read_settings(text);
    fuzz_check(same(again, values), "written settings read to their values");
    ini_fuzz::check_keeps_lines_not_ours(bytes, text, SettingsSection,
                                         {"Units", "ConeFile", "LoadLastFile", "ShowBends", "ShowSeam"});

    // A path that a line cannot hold blocks nothing: the file keeps the path
    // it holds, and the rest is written.
    TSettingsValues broken = values;
    broken.ConeFile += QStringLiteral("\n");
    broken.ShowSeam = !values.ShowSeam;
    const auto kept = write_settings(bytes, broken);
    fuzz_check(kept.has_value(), "a path with a line break blocks no write");
    const TSettingsValues keptValues =
        read_settings(std::string_view(kept->constData(), static_cast<std::size_t>(kept->size())));
    fuzz_check(keptValues.ConeFile == values.ConeFile, "a path with a line break keeps the path the file holds");
    fuzz_check(keptValues.ShowSeam == broken.ShowSeam, "a path with a line break keeps the other values written");
    return 0;
}
