#include "SettingsFile.h"

#include "IniText.h"
#include "PartFile.h"

#include <charconv>

namespace {

std::optional<bool> parseBool(std::string_view text)
{
    text = ini_trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v != 0;
}

} // namespace

TSettingsValues read_settings(std::string_view bytes)
{
    TSettingsValues v;
    const TIniText ini(bytes);
    auto value = [&ini](const char *key) { return ini.value(SettingsSection, key); };
    if (const auto units = value("Units"))
        v.Units = part_units_from_text(*units);
    if (const auto file = value("ConeFile"))
        v.ConeFile = part_text_from_utf8(*file);
    auto flag = [&value](const char *key, bool &target) {
        if (const auto text = value(key))
            if (const auto b = parseBool(*text))
                target = *b;
    };
    flag("LoadLastFile", v.LoadLastFile);
    flag("ShowBends", v.ShowBends);
    flag("ShowSeam", v.ShowSeam);
    return v;
}

std::optional<QByteArray> write_settings(std::string_view present, const TSettingsValues &values, IniWriteFault *fault)
{
    // Whatever the present bytes hold (bytes that are no UTF-8, NULs, lines
    // of no INI kind), only the lines of our keys change; but a file that was
    // not read whole cannot be kept whole.
    if (present.size() > SettingsMaxBytes)
        return ini_write_refused(IniWriteFault::NotReadWhole, fault);
    std::string file = values.ConeFile.toStdString();
    const int units = values.Units >= 0 && values.Units <= 2 ? values.Units : 0;
    std::vector<TIniKeyValue> keys{
        {"Units", std::to_string(units)},
        // A path that a line cannot hold keeps the path the file holds.
        {"ConeFile", ini_is_one_line(file) ? std::optional<std::string>(std::move(file)) : std::nullopt},
        {"LoadLastFile", values.LoadLastFile ? "1" : "0"},
        {"ShowBends", values.ShowBends ? "1" : "0"},
        {"ShowSeam", values.ShowSeam ? "1" : "0"},
    };
    const std::string text = ini_merge(TIniText(present), SettingsSection, keys);
    if (text.size() > SettingsMaxBytes)
        return ini_write_refused(IniWriteFault::TooBigToRead, fault);
    if (fault)
        *fault = IniWriteFault::None;
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}
