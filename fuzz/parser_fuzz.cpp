// The expression parser on any text: it finishes, returns one of its four
// statuses, and a finite value only with status 1 (0 otherwise); blanks never
// change the result; parsew agrees with Parse.
#include "FuzzSupport.h"
#include "MCPARSER.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data), size);
    int status = -1;
    const double value = Parse(text, status);
    fuzz_check(status == psSyntaxError || status == psValue || status == psMathError || status == psEmpty,
               "Parse returns one of its statuses");
    if (status == psValue)
        fuzz_check(std::isfinite(value), "an evaluated expression is finite");
    else
        fuzz_check(value == 0.0 && !std::signbit(value), "a failed parse gives 0");

    std::string bare = text;
    bare.erase(std::remove(bare.begin(), bare.end(), ' '), bare.end());
    int bareStatus = -1;
    const double bareValue = Parse(bare, bareStatus);
    fuzz_check(bareStatus == status, "blanks do not change the status");
    fuzz_check((std::isnan(value) && std::isnan(bareValue)) || bareValue == value,
               "blanks do not change the value");

    const double silent = parsew(text);
    fuzz_check((std::isnan(value) && std::isnan(silent)) || silent == value, "parsew agrees with Parse");
    return 0;
}
