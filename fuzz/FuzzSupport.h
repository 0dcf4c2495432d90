// What the fuzz targets share: reading typed values out of the fuzzer's
// bytes, the one application object, and the invariant checks that stop the
// run (abort) with a message when a target finds a broken promise.
#pragma once

#include "CadDrawElements.h"
#include "CadDrawMain.h"
#include "ConeTypes.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Stops the run: libFuzzer keeps the input that led here.
[[noreturn]] inline void fuzz_fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

inline void fuzz_check(bool holds, const char *what)
{
    if (!holds)
        fuzz_fail(what);
}

// Takes typed values from the front of the input; past its end every value
// reads as zero (and strings as empty).
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t *data, std::size_t size) : p(data), n(size) {}

    bool empty() const { return n == 0; }
    std::uint8_t byte()
    {
        if (n == 0)
            return 0;
        --n;
        return *p++;
    }
    template <typename T> T raw()
    {
        T v{};
        unsigned char buf[sizeof(T)] = {};
        for (auto &b : buf)
            b = byte();
        std::memcpy(&v, buf, sizeof(T));
        return v;
    }
    // An integer in [lo, hi].
    int range(int lo, int hi)
    {
        const std::uint32_t span = static_cast<std::uint32_t>(hi - lo) + 1u;
        return lo + static_cast<int>(raw<std::uint16_t>() % span);
    }
    // A number that is often ordinary and sometimes anything at all: a small
    // decimal, a raw double (NaN, infinities and huge values included).
    double number()
    {
        switch (byte() % 4) {
        case 0:
            return static_cast<double>(raw<std::int16_t>()) / 16.0;
        case 1:
            return static_cast<double>(raw<std::int32_t>()) / 1024.0;
        case 2:
            return static_cast<double>(raw<float>());
        default:
            return raw<double>();
        }
    }
    // A string of up to maxLength bytes, taken up to the next NUL.
    std::string text(std::size_t maxLength)
    {
        std::string s;
        while (n > 0 && s.size() < maxLength) {
            const char c = static_cast<char>(byte());
            if (c == '\0')
                break;
            s.push_back(c);
        }
        return s;
    }
    // The rest of the input.
    std::string rest()
    {
        std::string s(reinterpret_cast<const char *>(p), n);
        p += n;
        n = 0;
        return s;
    }

private:
    const std::uint8_t *p;
    std::size_t n;
};

// One application object for the whole run, on the offscreen platform.
inline QApplication &fuzzApp()
{
    static int argc = 1;
    static char name[] = "quenlar-fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

inline bool finite_coords(const TElement &e)
{
    for (int i = 1; i <= 6; ++i)
        if (!std::isfinite(e.GetCoord(i)))
            return false;
    return true;
}

// Every element of the list has finite coordinates.
inline void check_finite_elements(const TElements &elements, const char *what)
{
    for (int i = 0; i < elements.Count(); ++i)
        fuzz_check(finite_coords(*elements.GetElement(i)), what);
}

inline bool finite_ring(const TPathArray &ring)
{
    for (const TPathPoint &p : ring)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z))
            return false;
    return true;
}
