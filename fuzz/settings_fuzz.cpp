// The settings file on any bytes: the reader gives a unit of 0 to 2, and
// writing the values it read back into the same bytes reads again to the
// same values.
#include "FuzzSupport.h"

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
    if (const auto written = write_settings(bytes, values)) {
        const TSettingsValues again =
            read_settings(std::string_view(written->constData(), static_cast<std::size_t>(written->size())));
        fuzz_check(same(again, values), "written settings read to their values");
    }
    return 0;
}
