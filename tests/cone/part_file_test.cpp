/*
 * Tests the part file and settings file readers and writers against bytes as they come from disk.
 * Each writer takes the present file's bytes and the values to store, and returns the new bytes or
 * nothing. It rewrites only the key lines of its own section and keeps every other byte in place,
 * so writing what it just wrote, or what was read back from it, must give the same bytes again.
 * Each reader parses the bytes; the part reader also reports a fault kind with a line number.
 * Reader and writer share a size limit, so the writer refuses to produce a file its reader would
 * reject.
 */
#include "PartFile.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Wraps the writer's output as a string_view with an explicit size, so embedded NULs survive and
// the result can go straight back into the readers.
std::string_view view(const QByteArray &b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }

// What default inputs write with no present file: the section header and 18 keys in a fixed order,
// all empty except Units and SeamAngle, which are written as 0. That makes the 19 lines counted
// below.
const char *const EmptyPartFile = "[QUENLAR]\n"
                                  "Units=0\n"
                                  "ConeHeight=\n"
                                  "TopDiameter=\n"
                                  "TopAngle=\n"
                                  "BottomDiameter=\n"
                                  "BottomAngle=\n"
                                  "SeamAngle=0\n"
                                  "TopShift=\n"
                                  "TopEllipseWidth=\n"
                                  "BottomEllipseWidth=\n"
                                  "SideLength=\n"
                                  "SideAngle=\n"
                                  "PartName=\n"
                                  "SheetWidth=\n"
                                  "SheetHeight=\n"
                                  "XClearance=\n"
                                  "YClearance=\n"
                                  "Overlap=\n";

} // namespace

TEST(PartFile, EmptyPartWritesTheNineteenLines)
{
    const auto bytes = write_part_file({}, TPartInputs{});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->toStdString(), EmptyPartFile);
    // The 15 edits are the text keys. Units, SeamAngle and PartName are written from their own
    // fields.
    EXPECT_EQ(part_file_edits().size(), 15u);
}

TEST(PartFile, WritesAndReadsBack)
{
    // Texts are stored as typed, without being parsed: an arithmetic expression, a non-number and
    // a value with a comma and spaces all come back unchanged. A non-ASCII path reads back equal,
    // too.
    TPartInputs in;
    in.Units = 2;
    in.SeamAngle = 12.5;
    in.PartName = QStringLiteral("/home/u/Quenlar/Ä b.cone");
    in.text(ConeControl::TopDiameter) = "2*30";
    in.text(ConeControl::BottomDiameter) = "10";
    in.text(ConeControl::SheetWidth) = "abc";
    in.text(ConeControl::Overlap) = " 0,5 ";
    const auto bytes = write_part_file({}, in);
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->indexOf("SeamAngle=12.5\n"), -1);
    EXPECT_NE(bytes->indexOf("Overlap= 0,5 \n"), -1);
    const TPartFileRead r = read_part_file(view(*bytes));
    ASSERT_EQ(r.fault, PartFileFault::None);
    EXPECT_EQ(r.inputs.Units, 2);
    EXPECT_EQ(r.inputs.SeamAngle, 12.5);
    EXPECT_EQ(r.inputs.PartName, in.PartName);
    EXPECT_EQ(r.inputs.Texts, in.Texts);
}

TEST(PartFile, OverwritingKeepsForeignKeysSectionsAndOrder)
{
    // The section header is matched without regard to case and is kept as written.
    const std::string present = "; made by hand\n"
                                "[Other]\n"
                                "Colour=blue\n"
                                "\n"
                                "[quenlar]\n"
                                "overlap=1\n"
                                "Vendor=x\n"
                                "units=1\n"
                                "\n"
                                "[Tail]\n"
                                "k=v\n";
    TPartInputs in;
    in.Units = 2;
    in.text(ConeControl::Overlap) = "0.25";
    const auto bytes = write_part_file(present, in);
    ASSERT_TRUE(bytes);
    // The present keys keep their place but take the fixed spelling (overlap becomes Overlap), and
    // the foreign key Vendor stays between them. The missing keys are added in the fixed order
    // after the section's last key, before the blank line and the next section. Overlap is not
    // added twice.
    EXPECT_EQ(bytes->toStdString(), "; made by hand\n"
                                    "[Other]\n"
                                    "Colour=blue\n"
                                    "\n"
                                    "[quenlar]\n"
                                    "Overlap=0.25\n"
                                    "Vendor=x\n"
                                    "Units=2\n"
                                    "ConeHeight=\n"
                                    "TopDiameter=\n"
                                    "TopAngle=\n"
                                    "BottomDiameter=\n"
                                    "BottomAngle=\n"
                                    "SeamAngle=0\n"
                                    "TopShift=\n"
                                    "TopEllipseWidth=\n"
                                    "BottomEllipseWidth=\n"
                                    "SideLength=\n"
                                    "SideAngle=\n"
                                    "PartName=\n"
                                    "SheetWidth=\n"
                                    "SheetHeight=\n"
                                    "XClearance=\n"
                                    "YClearance=\n"
                                    "\n"
                                    "[Tail]\n"
                                    "k=v\n");
    // Writing the same inputs again changes nothing.
    EXPECT_EQ(write_part_file(view(*bytes), in), bytes);
}

TEST(PartFile, PresentBytesThatAreNoTextAreReplaced)
{
    // Neither of these inputs holds our section, and the result is the fresh file byte for byte,
    // with nothing of the present bytes kept.
    const std::string pdf = "%PDF-1.3\n1 0 obj\n<<\n>>\n";
    const auto bytes = write_part_file(pdf, TPartInputs{});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->toStdString(), EmptyPartFile);
    EXPECT_EQ(write_part_file(std::string("a\0b", 3), TPartInputs{})->toStdString(), EmptyPartFile);
}

// Another program's section stays byte for byte whatever it holds (a byte
// that is no UTF-8, a NUL, a line of no INI kind, CR LF line ends, more than
// 64 KiB), before or after ours; the file written reads, and writing it again
// changes nothing.
TEST(PartFile, OtherProgramsSectionsStayWhateverTheyHold)
{
    using namespace std::string_literals;
    // Grows past 70 KiB with keys named by the current size, so each key is unique.
    std::string big = "[Big]\n";
    while (big.size() <= 70 * 1024)
        big += "row" + std::to_string(big.size()) + "=" + std::string(50, 'v') + "\n";
    const std::string others[] = {
        "[Paths]\nlast=/home/j\xF6rg/x.cone\n"s,
        "[Blob]\nraw=a\0b\n\0\n"s,
        "[Notes]\nthis line is no key\n  {\"json\": 1}\n"s,
        "[Windows]\r\nsaved=by Notepad\r\n\r\n; CRs before the line end\r\r\n"s,
        big,
    };
    TPartInputs in;
    in.Units = 1;
    in.text(ConeControl::TopDiameter) = "6";
    for (const std::string &other : others) {
        for (const bool first : {true, false}) {
            SCOPED_TRACE(other.substr(0, 12) + (first ? " first" : " last"));
            // The Units=2 and TopDiameter=3 here are replaced by the inputs' 1 and 6.
            const std::string ours = "[QUENLAR]\nUnits=2\nTopDiameter=3\n";
            const std::string present = first ? other + ours : ours + other;
            // Whatever another section holds, the reader does not refuse the file for it.
            ASSERT_EQ(read_part_file(present).fault, PartFileFault::None);
            const auto bytes = write_part_file(present, in);
            ASSERT_TRUE(bytes);
            const std::string written = bytes->toStdString();
            if (first)
                EXPECT_EQ(written.substr(0, other.size()), other);
            else
                EXPECT_EQ(written.substr(written.size() - other.size()), other);
            // Our section is rewritten to exactly the empty layout plus the single character "6".
            // Units=1 is as long as Units=0, and no blank line is added, because the section
            // already exists.
            EXPECT_EQ(written.size(), other.size() + std::string_view(EmptyPartFile).size() + 1); // "6"
            const TPartFileRead r = read_part_file(written);
            ASSERT_EQ(r.fault, PartFileFault::None);
            EXPECT_EQ(r.inputs.Units, 1);
            EXPECT_EQ(r.inputs.text(ConeControl::TopDiameter), "6");
            EXPECT_EQ(write_part_file(written, r.inputs), bytes);
        }
    }
    EXPECT_GT(big.size(), 64u * 1024);
    // A file that was not read whole cannot be kept whole: not written.
    EXPECT_FALSE(write_part_file(std::string(PartFileMaxBytes + 1, '\n'), in));
}

// A value that a line cannot hold (a part file named with a line break, a
// legal name) blocks no save: it is written without its line breaks, and adds
// no line and no key of its own.
TEST(PartFile, ValuesWithLineBreaksAreWrittenWithoutThem)
{
    const struct {
        const char *value, *written;
    } cases[] = {{"a\nb", "ab"}, {"a\r", "a"}, {"\n[QUENLAR]\nUnits=2", "[QUENLAR]Units=2"}, {"\r\n", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        TPartInputs in;
        in.text(ConeControl::TopShift) = c.value;
        in.PartName = QStringLiteral("/d/") + c.value + QStringLiteral(".cone");
        const auto bytes = write_part_file({}, in);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->count('\n'), 19);
        const TPartFileRead r = read_part_file(view(*bytes));
        ASSERT_EQ(r.fault, PartFileFault::None);
        EXPECT_EQ(r.inputs.text(ConeControl::TopShift), c.written);
        EXPECT_EQ(r.inputs.PartName, QStringLiteral("/d/") + c.written + QStringLiteral(".cone"));
        EXPECT_EQ(r.inputs.Units, 0);
    }
}

TEST(PartFile, CaseAndLineEndsOfOtherWriters)
{
    // The byte-order mark is skipped, CR LF line ends are accepted, key names are matched without
    // regard to case, and a comma works as the decimal separator. Keys that are absent read as
    // empty text.
    const TPartFileRead r = read_part_file("\xEF\xBB\xBF[quenlar]\r\nunits=2\r\ntopdiameter=60\r\nSEAMANGLE=7,5\r\n");
    ASSERT_EQ(r.fault, PartFileFault::None);
    EXPECT_EQ(r.inputs.Units, 2);
    EXPECT_EQ(r.inputs.text(ConeControl::TopDiameter), "60");
    EXPECT_EQ(r.inputs.SeamAngle, 7.5);
    EXPECT_EQ(r.inputs.text(ConeControl::ConeHeight), "");
}

TEST(PartFile, UnitsAndSeamAngleTexts)
{
    const struct {
        const char *text;
        int units;
    } units[] = {{"0", 0}, {"1", 1}, {"2", 2}, {" 2 ", 2}, {"+1", 1}, {"3", 0}, {"-1", 0}, {"1.0", 0}, {"x", 0},
                 {"", 0}, {"99999999999999999999", 0}};
    for (const auto &c : units)
        EXPECT_EQ(part_units_from_text(c.text), c.units) << c.text;

    const struct {
        const char *text;
        double angle;
    } seams[] = {{"0", 0}, {"45", 45}, {"12.5", 12.5}, {"12,5", 12.5}, {"-30", -30}, {"", 0}, {"x", 0},
                 {"1e400", 0}, {"nan", 0}, {"12.5.1", 0}};
    for (const auto &c : seams)
        EXPECT_EQ(seam_angle_from_text(c.text), c.angle) << c.text;

    const struct {
        double value;
        const char *text;
    } written[] = {{0, "0"}, {45, "45"}, {12.5, "12.5"}, {-30, "-30"}, {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}};
    for (const auto &c : written)
        EXPECT_EQ(seam_angle_text(c.value), c.text);
}

// Every angle is written in the shortest form that reads back to it: the
// spin box's whole degrees as before, and any value a file holds (16 or 17
// digits, the largest and smallest doubles) read, written and read again to
// the same value.
TEST(PartFile, SeamAnglesReadBackToWhatTheFileHolds)
{
    const struct {
        const char *held; // the value in the file
        double value;     // as read
        const char *written;
    } cases[] = {
        {"0", 0.0, "0"},
        {"360", 360.0, "360"},
        {"12,5", 12.5, "12.5"},
        {"+7", 7.0, "7"},
        {"-0", -0.0, "-0"},
        {"0.1234567890123456", 0.1234567890123456, "0.1234567890123456"},
        {"0.30000000000000004", 0.1 + 0.2, "0.30000000000000004"},
        {"1.7976931348623157e308", 1.7976931348623157e308, "1.7976931348623157e+308"},
        {"4.9e-324", 4.9e-324, "5e-324"},
        {"2.2250738585072014E-308", 2.2250738585072014e-308, "2.2250738585072014e-308"},
        {"1e-7", 1e-7, "1e-07"},
        {"123456789012345678", 123456789012345678.0, "1.2345678901234568e+17"},
        {"1e15", 1e15, "1e+15"},
    };
    for (const auto &c : cases) {
        const std::string file = std::string("[QUENLAR]\nSeamAngle=") + c.held + "\n";
        const TPartFileRead r = read_part_file(file);
        ASSERT_EQ(r.fault, PartFileFault::None) << c.held;
        EXPECT_EQ(r.inputs.SeamAngle, c.value) << c.held;
        EXPECT_EQ(seam_angle_text(r.inputs.SeamAngle), c.written) << c.held;
        const auto bytes = write_part_file(file, r.inputs);
        ASSERT_TRUE(bytes) << c.held;
        // The search includes the leading LF, so it matches a whole key line and not the end of
        // another value.
        EXPECT_NE(bytes->indexOf(QByteArray("\nSeamAngle=") + c.written + "\n"), -1) << c.held;
        const TPartFileRead again = read_part_file(view(*bytes));
        EXPECT_EQ(again.inputs.SeamAngle, r.inputs.SeamAngle) << c.held;
        // signbit is checked separately because -0.0 compares equal to 0.0.
        EXPECT_EQ(std::signbit(again.inputs.SeamAngle), std::signbit(c.value)) << c.held;
        EXPECT_EQ(write_part_file(view(*bytes), again.inputs), bytes) << c.held;
    }
}

TEST(PartFile, FilesThatAreNoPartFiles)
{
    const struct {
        std::string bytes;
        PartFileFault fault;
        std::size_t line;
    } cases[] = {
        {std::string(PartFileMaxBytes + 1, ' '), PartFileFault::TooBig, 0},
        {std::string("[QUENLAR]\nUnits=\0\n", 18), PartFileFault::NulByte, 0},
        {"[QUENLAR]\nTopDiameter=\xFF\n", PartFileFault::BadUtf8, 0},
        {"", PartFileFault::NoSection, 0},
        {"Units=2\n", PartFileFault::NoSection, 0},
        {"[Other]\nUnits=2\n", PartFileFault::NoSection, 0},
        {"[QUENLAR]\nUnits=2\nnot a key\n", PartFileFault::BadLine, 3},
        {"%PDF-1.3\n[QUENLAR]\n", PartFileFault::BadLine, 1},
        // Files that are part files.
        {"[QUENLAR]\n", PartFileFault::None, 0},
        {std::string(PartFileMaxBytes - 10, '\n') + "[QUENLAR]\n", PartFileFault::None, 0},
    };
    for (const auto &c : cases) {
        const TPartFileRead r = read_part_file(c.bytes);
        EXPECT_EQ(r.fault, c.fault) << c.bytes.substr(0, 40);
        EXPECT_EQ(r.line, c.line) << c.bytes.substr(0, 40);
        EXPECT_EQ(part_file_fault_text(r).isEmpty(), c.fault == PartFileFault::None);
        if (c.fault != PartFileFault::None) {
            // On any fault the inputs keep their defaults.
            EXPECT_EQ(r.inputs.Units, 0);
        }
    }
    // The message names the line number the reader reported.
    EXPECT_EQ(part_file_fault_text(read_part_file("[QUENLAR]\nbad\n")),
              "Line 2 is no section, key=value, comment or blank line.");
}

// No part file and no settings file is written that would be refused when
// read (another program's large section): the bytes written may reach the
// limit the reader reads up to, one byte more are not written, and a present
// file above the limit is not written over.
TEST(PartAndSettingsFiles, NothingWrittenAboveTheReadersLimit)
{
    TPartInputs in;
    in.text(ConeControl::TopDiameter) = "6";
    TSettingsValues v;
    v.ConeFile = QStringLiteral("/d/a.cone");
    using Writer = std::function<std::optional<QByteArray>(std::string_view, IniWriteFault *)>;
    using Reader = std::function<bool(std::string_view)>;
    const struct {
        const char *file;
        std::size_t limit;
        const char *ours;
        Writer write;
        Reader readsBack;
    } files[] = {
        {"part file", PartFileMaxBytes, "[QUENLAR]\nUnits=0\n",
         [&in](std::string_view present, IniWriteFault *fault) { return write_part_file(present, in, fault); },
         [&in](std::string_view bytes) {
             const TPartFileRead r = read_part_file(bytes);
             return r.fault == PartFileFault::None && r.inputs.Texts == in.Texts;
         }},
        {"settings", SettingsMaxBytes, "[Quenlar]\nUnits=0\n",
         [&v](std::string_view present, IniWriteFault *fault) { return write_settings(present, v, fault); },
         [&v](std::string_view bytes) { return read_settings(bytes).ConeFile == v.ConeFile; }},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.file);
        // Another program's section of fill bytes before ours, which gains
        // its keys when written.
        const auto present = [&f](std::size_t fill) { return "[Big]\nx=" + std::string(fill, 'v') + "\n" + f.ours; };
        // Each fill byte adds exactly one byte to the output, so the output size at fill 0 gives
        // the fill that makes the output exactly the limit long. One byte more is too big to read
        // back, and present bytes over the limit were never read whole.
        const auto small = f.write(present(0), nullptr);
        ASSERT_TRUE(small);
        const std::size_t atLimit = f.limit - static_cast<std::size_t>(small->size());
        const struct {
            std::size_t fill;
            IniWriteFault fault;
        } cases[] = {
            {atLimit, IniWriteFault::None},
            {atLimit + 1, IniWriteFault::TooBigToRead},
            {f.limit + 1 - present(0).size(), IniWriteFault::NotReadWhole},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.fill);
            const std::string bytes = present(c.fill);
            // Only the third case's present bytes pass the limit. The first two are smaller than
            // their output, because writing adds our keys.
            EXPECT_EQ(bytes.size() <= f.limit, c.fault != IniWriteFault::NotReadWhole);
            // Starts from a fault other than None, so the check below proves the writer itself
            // reported None on success.
            IniWriteFault fault = IniWriteFault::NotReadWhole;
            const auto written = f.write(bytes, &fault);
            EXPECT_EQ(fault, c.fault);
            ASSERT_EQ(written.has_value(), c.fault == IniWriteFault::None);
            if (written) {
                // At the limit the output is exactly as long as the reader accepts.
                EXPECT_EQ(static_cast<std::size_t>(written->size()), f.limit);
                EXPECT_TRUE(f.readsBack(view(*written)));
            }
        }
    }
}

TEST(SettingsFile, FirstWriteAndReadBack)
{
    TSettingsValues v;
    v.ConeFile = "/home/u/Documents/Quenlar/untitled.cone";
    const auto bytes = write_settings({}, v);
    ASSERT_TRUE(bytes);
    // A fresh settings file holds the section and five keys, with booleans written as 0 or 1.
    EXPECT_EQ(bytes->toStdString(), "[Quenlar]\n"
                                    "Units=0\n"
                                    "ConeFile=/home/u/Documents/Quenlar/untitled.cone\n"
                                    "LoadLastFile=0\n"
                                    "ShowBends=0\n"
                                    "ShowSeam=0\n");
    const TSettingsValues r = read_settings(view(*bytes));
    EXPECT_EQ(r.ConeFile, v.ConeFile);
    EXPECT_EQ(write_settings(view(*bytes), r), bytes);

    // A path that a line cannot hold blocks no save: the file keeps the path
    // it holds (none in a new file), and everything else is written.
    v.ConeFile = "/a\nb.cone";
    v.ShowSeam = true;
    // Unlike the part file, the settings writer does not strip the line break. It keeps the
    // ConeFile line the file holds, and a fresh file gets no ConeFile line at all.
    const auto kept = write_settings(view(*bytes), v);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->toStdString(), "[Quenlar]\n"
                                   "Units=0\n"
                                   "ConeFile=/home/u/Documents/Quenlar/untitled.cone\n"
                                   "LoadLastFile=0\n"
                                   "ShowBends=0\n"
                                   "ShowSeam=1\n");
    const auto fresh = write_settings({}, v);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->toStdString(), "[Quenlar]\nUnits=0\nLoadLastFile=0\nShowBends=0\nShowSeam=1\n");
}

TEST(SettingsFile, ValuesRead)
{
    const struct {
        const char *text;
        int units;
        bool load, bends, seam;
    } cases[] = {
        {"[Quenlar]\nUnits=2\nLoadLastFile=1\nShowBends=1\nShowSeam=1\n", 2, true, true, true},
        {"[quenlar]\r\nunits=1\r\nshowbends=5\r\nshowseam=-1\r\n", 1, false, true, true},
        {"[Quenlar]\nUnits=3\nLoadLastFile=yes\nShowBends=0\nShowSeam=\n", 0, false, false, false},
        {"[Quenlar]\nUnits=-2\n", 0, false, false, false},
        {"\x00\xFF garbage", 0, false, false, false},
        {"", 0, false, false, false},
    };
    for (const auto &c : cases) {
        const TSettingsValues v = read_settings(c.text);
        EXPECT_EQ(v.Units, c.units) << c.text;
        EXPECT_EQ(v.LoadLastFile, c.load) << c.text;
        EXPECT_EQ(v.ShowBends, c.bends) << c.text;
        EXPECT_EQ(v.ShowSeam, c.seam) << c.text;
    }
}

// Writing what was read gives a file that reads to the same values, also for
// files no writer of ours made (found by fuzzing the reader and writer).
TEST(SettingsFile, MalformedFilesReadTheSameAfterWriting)
{
    using namespace std::string_literals;
    const std::string cases[] = {
        // A second byte-order mark would become the file's own one once the
        // first is dropped by the writer, and the header would start to count.
        "\xEF\xBB\xBF\xEF\xBB\xBF[quenlar]\r\nUnits=2\r\n"s,
        // A stray CR before CR LF: the header and key end in CR.
        "[quenlar]\r\r\nunits=2\r\r\nShowSeam=1\r\r\n"s,
        // A value that starts with byte-order marks keeps them.
        "[Quenlar]\nUnits=1\nConeFile=\xEF\xBB\xBF\xEF\xBB\xBF/root\n"s,
        "[Q\xEF\xBB\xBFlar]\nUnits=2\n[Quenlar]\nu$nits=2\ncounits=1\nconefile=Cx=1\n;c\n"s,
    };
    for (const std::string &c : cases) {
        const TSettingsValues v = read_settings(c);
        const auto bytes = write_settings(c, v);
        ASSERT_TRUE(bytes) << c;
        const TSettingsValues again = read_settings(view(*bytes));
        EXPECT_EQ(again.Units, v.Units) << c;
        EXPECT_EQ(again.ConeFile, v.ConeFile) << c;
        EXPECT_EQ(again.ShowSeam, v.ShowSeam) << c;
    }
    // The reader skips both byte-order marks, accepts a header and keys ending in CR, and keeps
    // the marks at the start of a value as two U+FEFF characters.
    EXPECT_EQ(read_settings(cases[0]).Units, 2);
    EXPECT_EQ(read_settings(cases[1]).Units, 2);
    EXPECT_TRUE(read_settings(cases[1]).ShowSeam);
    EXPECT_EQ(read_settings(cases[2]).ConeFile, QString(2, QChar(0xFEFF)) + QStringLiteral("/root"));
}

// Writing the settings changes only the lines of our keys in the first
// [Quenlar] section: bytes that are no UTF-8 (a path written by hand in
// Latin-1), NULs, lines of no INI kind and files of any size stay byte for
// byte, in their place.
TEST(SettingsFile, WritingKeepsEveryLineThatIsNotOurs)
{
    using namespace std::string_literals;
    const std::string ours = "Units=1\nConeFile=/d/a.cone\nLoadLastFile=1\nShowBends=0\nShowSeam=1\n";
    std::string big = "[Big]\n";
    for (int i = 0; big.size() <= 100 * 1024; ++i)
        big += "key" + std::to_string(i) + "=" + std::string(40, 'v') + "\n";
    const struct {
        std::string present, written;
    } cases[] = {
        {"[Paths]\nlast=/home/j\xF6rg/x.cone\n[Quenlar]\nUnits=2\n[Tail]\nz=1\n"s,
         "[Paths]\nlast=/home/j\xF6rg/x.cone\n[Quenlar]\n"s + ours + "[Tail]\nz=1\n"},
        {"[Other]\na=1\0b\n\0\n[Quenlar]\nShowSeam=0\n"s, "[Other]\na=1\0b\n\0\n[Quenlar]\nShowSeam=1\n"s +
                                                                "Units=1\nConeFile=/d/a.cone\nLoadLastFile=1\nShowBends=0\n"},
        {"[quenlar]\nMine=\xE9t\xE9\nunits=0\nconefile=C:\\j\xF6rg.cone\nnot a key line\n"s,
         "[quenlar]\nMine=\xE9t\xE9\nUnits=1\nConeFile=/d/a.cone\nnot a key line\n"
         "LoadLastFile=1\nShowBends=0\nShowSeam=1\n"s},
        {big + "[Quenlar]\nUnits=2\n[Tail]\nz=\xFF\n"s, big + "[Quenlar]\n" + ours + "[Tail]\nz=\xFF\n"s},
        {"; only a comment \x80\n"s, "; only a comment \x80\n\n[Quenlar]\n"s + ours},
        // Lines not ours keep their CR LF line ends, the lines of our keys end
        // in LF.
        {"[Mine]\r\nk=v\r\n\r\n[Quenlar]\r\nUnits=2\r\nOther=1\r\n"s,
         "[Mine]\r\nk=v\r\n\r\n[Quenlar]\r\nUnits=1\nOther=1\r\nConeFile=/d/a.cone\nLoadLastFile=1\nShowBends=0\n"
         "ShowSeam=1\n"s},
    };
    TSettingsValues v;
    v.Units = 1;
    v.ConeFile = QStringLiteral("/d/a.cone");
    v.LoadLastFile = true;
    v.ShowSeam = true;
    for (const auto &c : cases) {
        const auto bytes = write_settings(c.present, v);
        ASSERT_TRUE(bytes) << c.present.substr(0, 60);
        EXPECT_EQ(bytes->toStdString(), c.written) << c.present.substr(0, 60);
        const TSettingsValues r = read_settings(view(*bytes));
        EXPECT_EQ(r.Units, 1);
        EXPECT_EQ(r.ConeFile, v.ConeFile);
        EXPECT_TRUE(r.LoadLastFile);
        EXPECT_FALSE(r.ShowBends);
        EXPECT_TRUE(r.ShowSeam);
        EXPECT_EQ(write_settings(view(*bytes), r), bytes);
    }
    // Confirms that the big case really is larger than 100 KiB.
    EXPECT_GT(cases[3].present.size(), 100u * 1024);
}
