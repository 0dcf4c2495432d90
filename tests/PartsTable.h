// The worked parts of tests/data/parts.txt, read by one loader for every test
// program that runs over them.
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// One row of the table: a name, eight dimensions that stay 0 unless the row sets them, and the
// expectations kept as text.
struct TestPart {
    std::string name{};
    float T = 0, B = 0, H = 0;
    float shift = 0, topAngle = 0, bottomAngle = 0;
    float topWidth = 0, bottomWidth = 0;
    std::map<std::string, std::string> expect{}; // the expectations by key
    // Both ends alike, as the derivation finds a cylinder.
    bool cylinder() const { return T == B && topWidth == bottomWidth; }
};

namespace parts_table_detail {

inline std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Splits text on whitespace into key=value tokens, cutting at the first '=', so "a=b=c" gives key
// a and value "b=c", and "k=" gives an empty value. A repeated key keeps its last value. A token
// with no '=' or starting with '=' throws, naming the row in where.
inline std::map<std::string, std::string> pairs(const std::string &text, const std::string &where)
{
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        const auto eq = token.find('=');
        if (eq == std::string::npos || eq == 0)
            throw std::runtime_error("parts table: '" + token + "' is not key=value in " + where);
        out[token.substr(0, eq)] = token.substr(eq + 1);
    }
    return out;
}

} // namespace parts_table_detail

// Every part of the table, in its order. Throws on a line it cannot read.
inline std::vector<TestPart> load_parts()
{
    using namespace parts_table_detail;
    const std::string path = std::string(QUENLAR_TEST_DATA_DIR) + "/parts.txt";
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("parts table: cannot open " + path);
    std::vector<TestPart> parts;
    std::string line;
    while (std::getline(file, line)) {
        // A '#' counts as a comment only once leading blanks are trimmed, so an indented "  #
        // note" is skipped too.
        if (trim(line).empty() || trim(line)[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        std::string field;
        // A trailing '|' adds no empty field, so "a|b|" gives two fields and throws, while "a|b| "
        // gives three with an empty third.
        while (std::getline(row, field, '|'))
            fields.push_back(trim(field));
        if (fields.size() != 3)
            throw std::runtime_error("parts table: three fields expected in: " + line);
        TestPart p;
        p.name = fields[0];
        const std::map<std::string, float TestPart::*> keys = {
            {"T", &TestPart::T},
            {"B", &TestPart::B},
            {"H", &TestPart::H},
            {"shift", &TestPart::shift},
            {"topAngle", &TestPart::topAngle},
            {"bottomAngle", &TestPart::bottomAngle},
            {"topWidth", &TestPart::topWidth},
            {"bottomWidth", &TestPart::bottomWidth},
        };
        // Each dimension key is mapped to its member, so a key outside these eight throws instead
        // of being ignored.
        for (const auto &[key, value] : pairs(fields[1], p.name)) {
            const auto k = keys.find(key);
            if (k == keys.end())
                throw std::runtime_error("parts table: unknown dimension " + key + " in " + p.name);
            // strtof gives 0 for text it cannot parse, so "T=abc" sets T to 0 without an error.
            p.*(k->second) = std::strtof(value.c_str(), nullptr);
        }
        // Expectation keys are not checked here; each test reads the keys it needs.
        p.expect = pairs(fields[2], p.name);
        parts.push_back(p);
    }
    return parts;
}
