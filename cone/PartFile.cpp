#include "PartFile.h"

#include <QStringDecoder>

#include "IniText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

const std::vector<ConeControl> &part_file_edits()
{
    static const std::vector<ConeControl> edits = [] {
        std::vector<std::pair<int, ConeControl>> bySlot;
        for (const ConeControlRow &row : ConeControls)
            if (row.fileKey && row.kind == ControlKind::Edit)
                bySlot.emplace_back(row.fileSlot, row.control);
        std::sort(bySlot.begin(), bySlot.end());
        std::vector<ConeControl> out;
        for (const auto &s : bySlot)
            out.push_back(s.second);
        return out;
    }();
    return edits;
}

namespace {

std::optional<long long> parseInteger(std::string_view text)
{
    text = ini_trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return v;
}

} // namespace

QString part_text_from_utf8(std::string_view bytes)
{
    // QString::fromUtf8 would drop a byte-order mark at the start of the
    // value, and the text would then be written back without it.
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

int part_units_from_text(std::string_view text)
{
    const auto v = parseInteger(text);
    return v && *v >= 0 && *v <= 2 ? static_cast<int>(*v) : 0;
}

double seam_angle_from_text(std::string_view text)
{
    std::string s(ini_trim(text));
    for (char &c : s)
        if (c == ',')
            c = '.';
    std::string_view v = s;
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || end != v.data() + v.size() || v.empty() || !std::isfinite(value))
        return 0.0;
    return value;
}

std::string seam_angle_text(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    // The shortest text that reads back to the same value, in the general
    // layout: whole degrees and short decimals as "45" or "12.5", and a value
    // read from a file with 16 or 17 digits written with as many, so that a
    // file read and written again reads to the same angle.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

namespace {

// Whether a section header names our section.
bool isOurSection(const TIniText &ini, std::size_t line)
{
    const std::string_view t = ini_trim(ini.line(line));
    return ini_same_name(ini_trim(t.substr(1, t.size() - 2)), PartFileSection);
}

// The first fault of the bytes as a part file. The lines of other programs'
// sections are theirs and may hold anything; the lines before the first
// section and those of our sections must be text (no NUL, UTF-8) of the INI
// kinds.
PartFileFault textFault(std::string_view bytes, const TIniText &ini, std::size_t &faultLine)
{
    if (bytes.size() > PartFileMaxBytes)
        return PartFileFault::TooBig;
    // The first line of ours for which bad is true.
    auto firstOf = [&](auto bad) -> std::optional<std::size_t> {
        bool ours = true; // before the first section
        for (std::size_t i = 0; i < ini.lineCount(); ++i) {
            if (ini.kind(i) == TIniText::LineKind::Section)
                ours = isOurSection(ini, i);
            if (ours && bad(i))
                return i;
        }
        return std::nullopt;
    };
    if (firstOf([&](std::size_t i) { return ini.line(i).find('\0') != std::string_view::npos; }))
        return PartFileFault::NulByte;
    if (firstOf([&](std::size_t i) { return !is_valid_utf8(ini.line(i)); }))
        return PartFileFault::BadUtf8;
    if (const auto other = firstOf([&](std::size_t i) { return ini.kind(i) == TIniText::LineKind::Other; })) {
        faultLine = *other + 1;
        return PartFileFault::BadLine;
    }
    return ini.hasSection(PartFileSection) ? PartFileFault::None : PartFileFault::NoSection;
}

} // namespace

TPartFileRead read_part_file(std::string_view bytes)
{
    TPartFileRead r;
    if (bytes.size() > PartFileMaxBytes) {
        r.fault = PartFileFault::TooBig;
        return r;
    }
    const TIniText ini(bytes);
    r.fault = textFault(bytes, ini, r.line);
    if (r.fault != PartFileFault::None)
        return r;
    auto value = [&ini](const char *key) { return ini.value(PartFileSection, key); };
    if (const auto units = value(controlRow(ConeControl::UnitsComboBox).fileKey))
        r.inputs.Units = part_units_from_text(*units);
    if (const auto seam = value(controlRow(ConeControl::SeamSpinBox).fileKey))
        r.inputs.SeamAngle = seam_angle_from_text(*seam);
    if (const auto name = value(PartNameKey))
        r.inputs.PartName = part_text_from_utf8(*name);
    for (ConeControl c : part_file_edits())
        if (const auto text = value(controlRow(c).fileKey))
            r.inputs.text(c) = part_text_from_utf8(*text);
    return r;
}

QString part_file_fault_text(const TPartFileRead &read)
{
    switch (read.fault) {
    case PartFileFault::None:
        return {};
    case PartFileFault::TooBig:
        return QStringLiteral("The file is larger than %1 MiB.").arg(PartFileMaxBytes / (1024 * 1024));
    case PartFileFault::NulByte:
        return QStringLiteral("The file holds NUL bytes.");
    case PartFileFault::BadUtf8:
        return QStringLiteral("The file is not UTF-8 text.");
    case PartFileFault::NoSection:
        return QStringLiteral("The file has no [QUENLAR] section.");
    case PartFileFault::BadLine:
        return QStringLiteral("Line %1 is no section, key=value, comment or blank line.").arg(read.line);
    }
    return {};
}

std::optional<QByteArray> write_part_file(std::string_view present, const TPartInputs &inputs, IniWriteFault *fault)
{
    if (present.size() > PartFileMaxBytes)
        return ini_write_refused(IniWriteFault::NotReadWhole, fault);
    // Every line of a part file that is not ours stays; bytes that are no
    // part file even with our section added (text of no INI kind before the
    // first section, a NUL in our section) are replaced as a whole.
    TIniText ini(present);
    std::size_t line = 0;
    const PartFileFault found = textFault(present, ini, line);
    if (found != PartFileFault::None && found != PartFileFault::NoSection)
        ini = TIniText();
    // Every key in the order of its slot.
    std::vector<std::pair<int, TIniKeyValue>> keys;
    keys.push_back({controlRow(ConeControl::UnitsComboBox).fileSlot,
                    {controlRow(ConeControl::UnitsComboBox).fileKey,
                     std::to_string(inputs.Units >= 0 && inputs.Units <= 2 ? inputs.Units : 0)}});
    keys.push_back({controlRow(ConeControl::SeamSpinBox).fileSlot,
                    {controlRow(ConeControl::SeamSpinBox).fileKey, seam_angle_text(inputs.SeamAngle)}});
    keys.push_back({PartNameSlot, {PartNameKey, inputs.PartName.toStdString()}});
    for (ConeControl c : part_file_edits())
        keys.push_back({controlRow(c).fileSlot, {controlRow(c).fileKey, inputs.text(c).toStdString()}});
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<TIniKeyValue> ordered;
    for (auto &slotKey : keys)
        ordered.push_back(std::move(slotKey.second));
    const std::string text = ini_merge(std::move(ini), PartFileSection, ordered);
    if (text.size() > PartFileMaxBytes)
        return ini_write_refused(IniWriteFault::TooBigToRead, fault);
    if (fault)
        *fault = IniWriteFault::None;
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}
