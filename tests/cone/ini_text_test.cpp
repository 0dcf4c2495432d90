#include "IniText.h"

#include <gtest/gtest.h>

TEST(IniText, ReadsByteOrderMarkAndCrLf)
{
    const TIniText ini("\xEF\xBB\xBF[Quenlar]\r\nUnits=2\r\nConeFile=/a b/c.cone\r\n");
    EXPECT_EQ(ini.value("Quenlar", "Units"), "2");
    EXPECT_EQ(ini.value("QUENLAR", "units"), "2");
    EXPECT_EQ(ini.value("quenlar", "CONEFILE"), "/a b/c.cone");
    EXPECT_EQ(ini.value("Quenlar", "Missing"), std::nullopt);
    EXPECT_EQ(ini.value("Other", "Units"), std::nullopt);
    EXPECT_EQ(ini.line(2), "ConeFile=/a b/c.cone");
    EXPECT_EQ(ini.text(), "[Quenlar]\r\nUnits=2\r\nConeFile=/a b/c.cone\r\n");
}

// The lines not set keep their line ends byte for byte (CR LF, CRs before
// it, none at the end of the text); the lines set end in LF. A last line
// without a line end takes an LF once a line follows it.
TEST(IniText, LinesNotSetKeepTheirLineEnds)
{
    const struct {
        const char *before;
        const char *section, *key, *value;
        const char *after;
    } cases[] = {
        {"[S]\r\na=1\r\nb=2\r\n", "S", "a", "9", "[S]\r\na=9\nb=2\r\n"},
        {"[S]\r\na=1\r\n", "S", "b", "2", "[S]\r\na=1\r\nb=2\n"},
        {"[T]\r\nx=1\r\n", "S", "a", "1", "[T]\r\nx=1\r\n\n[S]\na=1\n"},
        {"[S]\r\r\nk=v\r\r\n\r\n[T]\n", "S", "a", "1", "[S]\r\r\nk=v\r\r\na=1\n\r\n[T]\n"},
        {"[T]\nx=1", "S", "a", "1", "[T]\nx=1\n\n[S]\na=1\n"},
        {"x\r", "S", "a", "1", "x\r\n\n[S]\na=1\n"},
        {"[S]\na=1\n[T]\nz=\xFF\r", "S", "a", "2", "[S]\na=2\n[T]\nz=\xFF\r"},
        {"[S]\na=1\nlast", "S", "b", "1", "[S]\na=1\nlast\nb=1\n"},
        {"[S]\r\na=1", "S", "a", "2", "[S]\r\na=2\n"},
    };
    for (const auto &c : cases) {
        TIniText ini(c.before);
        EXPECT_TRUE(ini.setValue(c.section, c.key, c.value));
        EXPECT_EQ(ini.text(), c.after) << testing::PrintToString(std::string(c.before));
    }
}

TEST(IniText, LineKinds)
{
    const TIniText ini("[A]\n; note\n# note\n\n  \nk = v\nnonsense\n=v\n [ B ] \n");
    using K = TIniText::LineKind;
    const K kinds[] = {K::Section, K::Comment, K::Comment, K::Blank, K::Blank, K::Key, K::Other, K::Other, K::Section};
    ASSERT_EQ(ini.lineCount(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(ini.kind(i), kinds[i]) << i;
    EXPECT_EQ(ini.value("a", "K"), " v"); // the value stands as written after "="
    EXPECT_TRUE(ini.hasSection("b"));
}

TEST(IniText, SettingKeepsPlacesAndForeignLines)
{
    const struct {
        const char *before;
        const char *section, *key, *value;
        const char *after;
    } cases[] = {
        // A present key keeps its place (written with the name given).
        {"[S]\na=1\nB=2\nc=3\n", "s", "b", "9", "[S]\na=1\nb=9\nc=3\n"},
        // A new key goes after the section's last key, before blank lines,
        // comments and the next section.
        {"[S]\na=1\n\n; next\n[T]\nx=1\n", "S", "b", "2", "[S]\na=1\nb=2\n\n; next\n[T]\nx=1\n"},
        {"[S]\n[T]\nx=1\n", "S", "b", "2", "[S]\nb=2\n[T]\nx=1\n"},
        // A new section goes at the end, after a blank line.
        {"[T]\nx=1\n", "S", "a", "", "[T]\nx=1\n\n[S]\na=\n"},
        {"", "S", "a", "1", "[S]\na=1\n"},
        {"[T]\nx=1\n\n", "S", "a", "1", "[T]\nx=1\n\n[S]\na=1\n"},
        // The first of two equal keys is the one.
        {"[S]\na=1\nA=2\n", "S", "a", "3", "[S]\na=3\nA=2\n"},
        // Keys before any section and lines of no kind stay.
        {"top=1\n[S]\n?junk\n", "S", "a", "1", "top=1\n[S]\n?junk\na=1\n"},
    };
    for (const auto &c : cases) {
        TIniText ini(c.before);
        EXPECT_TRUE(ini.setValue(c.section, c.key, c.value));
        EXPECT_EQ(ini.text(), c.after) << c.before;
    }
}

TEST(IniText, RefusesValuesThatWouldAddLines)
{
    TIniText ini("[S]\na=1\n");
    EXPECT_FALSE(ini.setValue("S", "a", "1\n[X]"));
    EXPECT_FALSE(ini.setValue("S", "a", "1\r"));
    EXPECT_FALSE(ini.setValue("S", "a=b", "1"));
    EXPECT_EQ(ini.text(), "[S]\na=1\n");
}

TEST(IniText, Utf8Check)
{
    const struct {
        std::string_view bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", true}, // ä € 😀
        {"\xC3", false},                               // cut short
        {"\xC0\xAF", false},                           // overlong
        {"\xE0\x80\xAF", false},                       // overlong
        {"\xED\xA0\x80", false},                       // surrogate
        {"\xF4\x90\x80\x80", false},                   // above U+10FFFF
        {"\x80", false},
        {"\xFF", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << testing::PrintToString(std::string(c.bytes));
}

TEST(IniText, AnyBytesParseWithoutHarm)
{
    std::uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        const int n = static_cast<int>(seed % 200);
        for (int i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const char pool[] = "[]=;#\r\n \t aZ\xEF\xBB\xBF\x00\xFF";
            bytes += pool[(seed >> 16) % (sizeof pool)];
        }
        TIniText ini(bytes);
        (void)ini.value("S", "a");
        // Read and written again, the text is the bytes without their
        // byte-order marks.
        std::string_view unmarked = bytes;
        while (unmarked.substr(0, 3) == "\xEF\xBB\xBF")
            unmarked.remove_prefix(3);
        EXPECT_EQ(ini.text(), unmarked);
        ini.setValue("S", "a", "1");
        const TIniText again(ini.text());
        EXPECT_EQ(again.value("S", "a").has_value(), true);
    }
}
