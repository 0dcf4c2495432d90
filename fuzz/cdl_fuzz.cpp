// The CDL reader on any bytes (see CadFileFuzz.h for what is checked).
#include "CadFileFuzz.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return cad_file_fuzz::run(data, size, ctCdl, "cdl", [](TSettings &s, TElements &e, std::string_view b) {
        return read_cdl(s, e, b, 0xFFFFFFFFu);
    });
}
