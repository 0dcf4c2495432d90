// The DXF reader on any bytes (see CadFileFuzz.h for what is checked). A
// file without CRs reads the same entities once its LF line ends become
// CR LF, CR, LF CR or CR CR LF.
#include "CadFileFuzz.h"

namespace {

struct Read {
    std::vector<std::array<double, 6>> coords;
    std::vector<std::int32_t> kinds, layers;
    std::vector<TAlphaColor> colours;
    bool operator==(const Read &) const = default;
};

Read read(std::string_view bytes)
{
    TSettings settings;
    TElements elements;
    read_dxf(settings, elements, bytes, 0xFFFFFFFFu);
    Read r;
    for (int i = 0; i < elements.Count(); ++i) {
        const TElement &e = *elements.GetElement(i);
        r.coords.push_back(e.Coords().c);
        r.kinds.push_back(e.Etype());
        r.layers.push_back(e.Layer());
        r.colours.push_back(e.LineColor());
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int result = cad_file_fuzz::run(data, size, ctDxf, "dxf", [](TSettings &s, TElements &e, std::string_view b) {
        return read_dxf(s, e, b, 0xFFFFFFFFu);
    });
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (size <= 65536 && bytes.find('\r') == std::string_view::npos) {
        const Read lf = read(bytes);
        for (const char *end : {"\r\n", "\r", "\n\r", "\r\r\n"}) {
            std::string converted;
            for (const char c : bytes)
                converted += c == '\n' ? std::string_view(end) : std::string_view(&c, 1);
            fuzz_check(read(converted) == lf, "every kind of line end reads the same entities");
        }
    }
    return result;
}
