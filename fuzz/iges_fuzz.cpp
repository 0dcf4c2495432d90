// The IGES reader on any bytes (see CadFileFuzz.h for what is checked).
#include "CadFileFuzz.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return cad_file_fuzz::run(data, size, ctIges, "igs", [](TSettings &s, TElements &e, std::string_view b) {
        return read_iges(s, e, b);
    });
}
