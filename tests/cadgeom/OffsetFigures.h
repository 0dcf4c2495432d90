// Random figures for checking that a construction gives the same answer
// wherever its figure lies: the figure is made near the origin, moved by an
// offset, and the answer there must be the origin's answer moved by the same
// offset.
//
// Every coordinate made here lies on a grid of 2^-30 and every offset is a
// whole number below 2^21, so the moved figure is exactly the same figure:
// what differs is only the construction's own arithmetic. The random numbers
// come from mt19937_64's raw output, the same on every platform.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CadDrawTypes.h"
#include "GeomShapes.h"

namespace offsetfigures {

inline constexpr double kOffsets[] = {0.0, 1e3, 1e4, 1e5, 1e6};
// Answers agree within this (coordinates, radii, lengths and degrees).
inline constexpr double kSameAnswer = 1e-6;

inline double onGrid(double v) { return std::ldexp(std::nearbyint(std::ldexp(v, 30)), -30); }

// A move by whole units: exact for every coordinate on the grid.
struct Shift {
    double dx = 0.0, dy = 0.0;
    TDPoint operator()(TDPoint p) const { return {p.x + dx, p.y + dy, p.z}; }
    TDLine operator()(TDLine l) const { return {(*this)(l.Point1), (*this)(l.Point2)}; }
    TDArc operator()(TDArc a) const
    {
        a.Center = (*this)(a.Center);
        return a;
    }
};

// What a construction gives: its status, the coordinates that move with the
// figure (x, y pairs) and the values that stay (z, radii, angles, lengths).
struct Answer {
    int status = 0;
    std::vector<double> moved;
    std::vector<double> kept;

    void point(const TDPoint &p)
    {
        moved.push_back(p.x);
        moved.push_back(p.y);
        kept.push_back(p.z);
    }
    void line(const TDLine &l)
    {
        point(l.Point1);
        point(l.Point2);
    }
    void arc(const TDArc &a)
    {
        point(a.Center);
        kept.insert(kept.end(), {a.r, a.sa, a.ea});
    }
    void value(double v) { kept.push_back(v); }
};

// Empty when the answer at the offset is the origin's moved by it, otherwise
// what differs.
inline std::string difference(const Answer &origin, const Answer &there, const Shift &s)
{
    std::ostringstream out;
    out.precision(17);
    if (origin.status != there.status || origin.moved.size() != there.moved.size() ||
        origin.kept.size() != there.kept.size()) {
        out << "status " << origin.status << " at the origin, " << there.status << " there";
        return out.str();
    }
    const auto differs = [](double a, double b) {
        return !(std::fabs(a - b) <= kSameAnswer) && !(std::isnan(a) && std::isnan(b));
    };
    for (std::size_t i = 0; i < origin.moved.size(); ++i) {
        const double back = there.moved[i] - (i % 2 == 0 ? s.dx : s.dy);
        if (differs(origin.moved[i], back)) {
            out << (i % 2 == 0 ? "x" : "y") << " of point " << i / 2 << ": " << origin.moved[i]
                << " at the origin, " << back << " there moved back";
            return out.str();
        }
    }
    for (std::size_t i = 0; i < origin.kept.size(); ++i)
        if (differs(origin.kept[i], there.kept[i])) {
            out << "value " << i << ": " << origin.kept[i] << " at the origin, " << there.kept[i] << " there";
            return out.str();
        }
    return {};
}

// Random figures near the origin, every coordinate on the grid.
class Figures {
public:
    explicit Figures(std::uint64_t seed) : gen(seed) {}

    double unit() { return double(gen() >> 11) * 0x1p-53; }
    double uniform(double a, double b) { return a + (b - a) * unit(); }
    double angle() { return uniform(0.0, 360.0); }
    bool coin() { return (gen() >> 63) != 0; }
    int below(int n) { return static_cast<int>(unit() * n); }

    // A new figure size, 10 to 100.
    void newSize() { size = uniform(10.0, 100.0); }
    double length() { return onGrid(uniform(0.3 * size, size)); }
    TDPoint point() { return P(onGrid(uniform(-size, size)), onGrid(uniform(-size, size))); }
    TDPoint along(TDPoint from, double deg, double dist) const
    {
        const double t = deg * M_PI / 180.0;
        return P(onGrid(from.x + dist * std::cos(t)), onGrid(from.y + dist * std::sin(t)), from.z);
    }
    TDArc circle() { return C(point(), length()); }

    // The kinds of line a table takes in turn: any direction, horizontal,
    // vertical, and steep ones whose run lies below, near and above the
    // intersection's 1e-6 for a vertical line.
    enum class Kind { Any, Horizontal, Vertical, Steep };
    static constexpr int kKinds = 4;
    TDLine line(Kind kind, TDPoint from)
    {
        const double len = length();
        const double sign = coin() ? 1.0 : -1.0;
        switch (kind) {
        case Kind::Horizontal:
            return L(from, P(onGrid(from.x + sign * len), from.y));
        case Kind::Vertical:
            return L(from, P(from.x, onGrid(from.y + sign * len)));
        case Kind::Steep: {
            static constexpr double runs[] = {3e-7, 8e-7, 4e-6, 2e-4, 1e-2};
            const double run = runs[below(5)] * (coin() ? 1.0 : -1.0);
            return L(from, P(onGrid(from.x + run), onGrid(from.y + sign * len)));
        }
        case Kind::Any:
            break;
        }
        return L(from, along(from, angle(), len));
    }
    TDLine line(Kind kind) { return line(kind, point()); }
    TDLine line(int i) { return line(static_cast<Kind>(i % kKinds)); }

    // The undirected direction of a line in degrees, [0, 180).
    static double direction(const TDLine &l)
    {
        const double d = std::atan2(l.Point2.y - l.Point1.y, l.Point2.x - l.Point1.x) * 180.0 / M_PI;
        return std::fmod(d + 360.0, 180.0);
    }
    static double apart(const TDLine &a, const TDLine &b)
    {
        const double d = std::fabs(direction(a) - direction(b));
        return std::min(d, 180.0 - d);
    }
    // A line of the given kind at least 5 degrees from every other.
    TDLine lineApart(int i, std::initializer_list<TDLine> others)
    {
        for (;;) {
            const TDLine l = line(i);
            bool ok = true;
            for (const TDLine &o : others)
                ok = ok && apart(l, o) >= 5.0;
            if (ok)
                return l;
            i = 0; // a line of the same fixed direction never gets apart
        }
    }

    double size = 10.0;

private:
    std::mt19937_64 gen;
};

// A construction run on one figure moved by a shift.
using Construction = std::function<Answer(const Shift &)>;

// Runs every construction that make() returns, for `count` figures, at every
// offset, in a direction of its own per figure; each answer must be the
// origin's moved. Returns how many figures succeeded (status 0) at the origin.
inline int expectSameAnywhere(const char *name, int count, std::uint64_t seed,
                              const std::function<Construction(Figures &, int)> &make)
{
    Figures figures(seed);
    int succeeded = 0, wrong = 0;
    std::string first;
    for (int i = 0; i < count; ++i) {
        figures.newSize();
        const Construction run = make(figures, i);
        const double heading = figures.angle() * M_PI / 180.0;
        const Answer origin = run(Shift{});
        if (origin.status == 0)
            ++succeeded;
        for (double offset : kOffsets) {
            const Shift s{std::nearbyint(offset * std::cos(heading)), std::nearbyint(offset * std::sin(heading))};
            const std::string d = difference(origin, run(s), s);
            if (!d.empty() && wrong++ == 0)
                first = "figure " + std::to_string(i) + " at offset " + std::to_string(offset) + ": " + d;
        }
    }
    EXPECT_EQ(wrong, 0) << name << ", first: " << first;
    return succeeded;
}

} // namespace offsetfigures
