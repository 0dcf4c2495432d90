#include "IniText.h"

#include <algorithm>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The name of a section header line ("[name]", blanks around allowed).
std::optional<std::string_view> headerName(std::string_view line)
{
    const std::string_view t = ini_trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return ini_trim(t.substr(1, t.size() - 2));
}

// The key of a key=value line.
std::optional<std::string_view> keyName(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = ini_trim(line.substr(0, eq));
    if (key.empty())
        return std::nullopt;
    return key;
}

} // namespace

std::string_view ini_trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool ini_same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

bool is_valid_utf8(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07u;
        } else {
            return false;
        }
        if (n - i < len)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(bytes[i + k]);
            if ((cc & 0xC0u) != 0x80u)
                return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

TIniText::TIniText(std::string_view bytes)
{
    // Every byte-order mark at the start goes, not only the first: the text
    // is written without one, and a second mark left on the first line would
    // turn into the file's own mark when that text is read again.
    while (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    buffer_.assign(bytes);
    read_ = buffer_.size();
    const std::size_t count = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    lines_.reserve(count);
    kinds_.reserve(count);
    std::size_t begin = 0;
    while (begin < buffer_.size()) {
        const std::size_t lf = buffer_.find('\n', begin);
        const std::size_t end = lf == std::string::npos ? buffer_.size() : lf;
        // The CRs before the LF ("\r\r\n" too) belong to the line end, not
        // to the line: a line not set is written back with its line end as
        // it stands, a line set ends in LF alone.
        std::size_t size = end - begin;
        while (size > 0 && buffer_[begin + size - 1] == '\r')
            --size;
        lines_.push_back({begin, size});
        kinds_.push_back(classify(std::string_view(buffer_).substr(begin, size)));
        if (lf == std::string::npos)
            break;
        begin = lf + 1;
    }
}

std::string_view TIniText::line(std::size_t line) const
{
    const Line &l = lines_.at(line);
    return std::string_view(buffer_).substr(l.begin, l.size);
}

TIniText::LineKind TIniText::kind(std::size_t line) const { return kinds_.at(line); }

TIniText::LineKind TIniText::classify(std::string_view line)
{
    const std::string_view t = ini_trim(line);
    if (t.empty())
        return LineKind::Blank;
    if (t.front() == ';' || t.front() == '#')
        return LineKind::Comment;
    if (headerName(t))
        return LineKind::Section;
    if (keyName(t))
        return LineKind::Key;
    return LineKind::Other;
}

void TIniText::insertLine(std::size_t at, std::string_view text)
{
    const auto offset = static_cast<std::ptrdiff_t>(at);
    lines_.insert(lines_.begin() + offset, Line{buffer_.size(), text.size()});
    kinds_.insert(kinds_.begin() + offset, classify(text));
    buffer_.append(text);
}

std::optional<std::size_t> TIniText::sectionLine(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (kind(i) != LineKind::Section)
            continue;
        if (ini_same_name(*headerName(line(i)), section))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniText::keyLine(std::size_t header, std::string_view key) const
{
    for (std::size_t i = header + 1; i < lines_.size(); ++i) {
        const LineKind k = kind(i);
        if (k == LineKind::Section)
            break;
        if (k == LineKind::Key && ini_same_name(*keyName(line(i)), key))
            return i;
    }
    return std::nullopt;
}

bool TIniText::hasSection(std::string_view section) const { return sectionLine(section).has_value(); }

std::optional<std::string> TIniText::value(std::string_view section, std::string_view key) const
{
    const auto header = sectionLine(section);
    if (!header)
        return std::nullopt;
    const auto at = keyLine(*header, key);
    if (!at)
        return std::nullopt;
    const std::string_view l = line(*at);
    return std::string(l.substr(l.find('=') + 1));
}

bool TIniText::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (value.find_first_of("\r\n") != std::string_view::npos || key.find_first_of("\r\n=") != std::string_view::npos ||
        section.find_first_of("\r\n") != std::string_view::npos)
        return false;
    std::string text;
    text.reserve(key.size() + 1 + value.size());
    text.append(key).append(1, '=').append(value);

    auto header = sectionLine(section);
    if (!header) {
        if (!lines_.empty() && kind(lines_.size() - 1) != LineKind::Blank)
            insertLine(lines_.size(), {});
        insertLine(lines_.size(), "[" + std::string(section) + "]");
        insertLine(lines_.size(), text);
        return true;
    }
    if (const auto at = keyLine(*header, key)) {
        lines_[*at] = Line{buffer_.size(), text.size()};
        buffer_.append(text);
        return true;
    }
    // After the last key of the section (right after its header when it has
    // none), so blank lines and comments before the next section stay there.
    std::size_t after = *header;
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        const LineKind k = kind(i);
        if (k == LineKind::Section)
            break;
        if (k == LineKind::Key || k == LineKind::Other)
            after = i;
    }
    insertLine(after + 1, text);
    return true;
}

std::string_view TIniText::readLineEnd(const Line &l) const
{
    const std::size_t from = l.begin + l.size;
    const std::size_t lf = buffer_.find('\n', from);
    const std::size_t to = lf < read_ ? lf + 1 : read_;
    return std::string_view(buffer_).substr(from, to - from);
}

std::string TIniText::text() const
{
    // The lines set lie in the buffer after the bytes read and end in LF.
    std::string out;
    out.reserve(buffer_.size() + lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line &l = lines_[i];
        out.append(buffer_, l.begin, l.size);
        if (l.begin >= read_) {
            out.append(1, '\n');
            continue;
        }
        // A line read keeps its line end; the last line of the bytes read
        // may have none, and takes an LF once a line follows it.
        const std::string_view end = readLineEnd(l);
        out.append(end);
        if ((end.empty() || end.back() != '\n') && i + 1 < lines_.size())
            out.append(1, '\n');
    }
    return out;
}

bool ini_is_one_line(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

std::string ini_merge(TIniText ini, std::string_view section, const std::vector<TIniKeyValue> &keys)
{
    for (const TIniKeyValue &kv : keys) {
        if (!kv.value)
            continue;
        std::string value = *kv.value;
        std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
        ini.setValue(section, kv.key, value);
    }
    return ini.text();
}
