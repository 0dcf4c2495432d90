/*
 * Turns status codes into message texts and passes them to a message hook. geometry_status_text
 * and check_error2_text both index geometry_error_text by the code minus 902. check_error2_text
 * then tries the fixed table of run-time and loader numbers, and otherwise builds "I/O Error "
 * plus the decimal code through str_int2. CHECK_ERROR2 hands any non-empty text to error_box2 and
 * maps 0 and 103 to 0.
 */
#include "GeomStatus.h"

#include <charconv>
#include <utility>

const std::array<std::string, 7> geometry_error_text = {
    "PARALLEL LINES",
    "UNDEFINED LINE",
    "ARC DOES NOT INTERSECT",
    "RADIUS DOES NOT INTERSECT",
    "CONCENTRIC CIRCLES",
    "CAN'T ALLOCATE MEMORY",
    "3 POINTS ON SAME LINE",
};

std::string geometry_status_text(int index)
{
    // Only 902 to 908 may index the table. 905 gives index 3, "RADIUS DOES NOT INTERSECT"; 901 or
    // 909 give "Undefined".
    if (index < 902 || index > 908)
        return "Undefined";
    return geometry_error_text[static_cast<std::size_t>(index - 902)];
}

int error_box2(const std::string &)
{
    return 0;
}

namespace {

// The vocabulary of the status check: the geometry codes and the run-time and
// loader error numbers it has always known.
const std::pair<int, const char *> kCheckTexts[] = {
    {2, "FILE NOT FOUND"},
    {3, "PATH NOT FOUND"},
    {5, "FILE ACCESS DENIED"},
    {6, "Library Requires Seperate Data Segments"},
    {10, "Wrong Windows Version"},
    {11, "Invalid .EXE File"},
    {12, "OS/2 Application"},
    {13, "Dos 4.0 Application"},
    {14, "Unknown .EXE Type"},
    {15, "Earlier Windows Version"},
    {16, "Can't Load Second Instance"},
    {17, "EMS Error on Second Loading"},
    {18, "Can't Load Protected Mode Program"},
    {32, "Sharing Violation"},
    {100, "ATTEMPT TO READ PAST END OF FILE"},
    {101, "DISK IS FULL"},
    {102, "FILE NOT ASSIGNED"},
    {104, "FILE NOT OPEN FOR INPUT"},
    {105, "FILE NOT OPEN FOR OUTPUT"},
    {106, "INVALID NUMERIC FORMAT"},
    {150, "DISK IS WRITE PROTECTED"},
    {151, "UNKNOWN DRIVE"},
    {152, "DRIVE NOT READY"},
    {153, "UNKNOWN COMMAND"},
    {154, "CRC ERROR IN DATA"},
    {155, "BAD DRIVE REQUEST STRUCTURE LENGTH"},
    {156, "DISK SEEK ERROR"},
    {157, "UNKNOWN MEDIA TYPE"},
    {158, "SECTOR NOT FOUND"},
    {159, "PRINTER OUT OF PAPER"},
    {160, "DEVICE WRITE FAULT"},
    {161, "DEVICE READ FAULT"},
    {162, "HARDWARE FAILURE"},
};

} // namespace

std::string check_error2_text(int code)
{
    // Geometry codes are tried first, then kCheckTexts. Any other code except 0 and 103 becomes,
    // for example, "I/O Error 7".
    if (code >= 902 && code <= 908)
        return geometry_error_text[static_cast<std::size_t>(code - 902)];
    for (const auto &[c, text] : kCheckTexts)
        if (c == code)
            return text;
    if (code == 0 || code == 103)
        return {};
    return "I/O Error " + str_int2(code);
}

int CHECK_ERROR2(int code)
{
    const std::string text = check_error2_text(code);
    if (!text.empty())
        error_box2(text);
    // 0 and 103 report success. Every other code is passed back unchanged, negative ones such as
    // geomNoArc included.
    return (code == 0 || code == 103) ? 0 : code;
}

std::string str_int2(int value)
{
    // Sixteen characters hold any 32-bit int, which needs at most eleven with the sign. to_chars
    // writes no terminator, so the string is built from the written range.
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
