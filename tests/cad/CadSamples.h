// Drawings shared by the CAD file tests (tests/cad) and the outside-reader
// tests (tests/cadcheck).
#pragma once

#include "CadDrawOps.h"
#include "CadFileCommon.h"

#include <QFile>
#include <QString>

#include <string>

// Points, lines, arcs and a circle in several colours, layers, line types
// and views, plus elements that no file holds: a text, a deleted line and a
// line on a hidden layer (9). Layer 9 of Settings is hidden.
inline void make_sample_drawing(TSettings &S, TElements &E)
{
    auto add = [&](int kind, TAlphaColor colour, std::initializer_list<double> c, int linetype, int layer,
                   int view) {
        double v[6] = {0, 0, 0, 0, 0, 0};
        int i = 0;
        for (const double x : c)
            v[i++] = x;
        return make_element(S, E, kind, colour, v[0], v[1], v[2], v[3], v[4], v[5], 0, linetype, layer, hlNone,
                            view);
    };
    add(etLine, 0xFFFFFFFFu, {0, 0, 0, 10, 5.5, 0}, 0, 1, 1);
    add(etArc, 0xFFFF0000u, {1, 2, 0, 3, 30, 120}, 2, 2, 1);
    add(etPoint, 0xFF800000u, {4, 5, 6}, 0, 3, 1);
    add(etCircle, 0xFF008000u, {-5, -5, 0, 2}, 0, 1, 1);
    add(etLine, 0xFF0000FFu, {-1.25, 2.5, 3.75, 7, -8, 9.0001}, 1, 254, 1);
    add(etArc, 0xFFFFFF00u, {0, 10, 0, 1.5, 0, 360}, 0, 5, 2);
    add(etArc, 0xFF000000u, {-1234.5678, -1234.5678, -1234.5678, 1000, 200, 300}, 0, 7, 1);
    add(etArrow, 0xFF00FFFFu, {1, 1, 0, 2}, 0, 1, 1);
    add(etText, 0xFF00FFFFu, {3, 3}, 0, 1, 1);
    E[add(etLine, 0xFFFFFFFFu, {0, 0, 0, 1, 1, 0}, 0, 1, 1)]->SetDeleted(true);
    add(etLine, 0xFFFFFFFFu, {0, 0, 0, 2, 2, 0}, 0, 9, 1);
    S.visible_layer[9] = false;
}

inline QString cad_data_path(const char *name)
{
    return QStringLiteral(QUENLAR_SOURCE_DIR "/tests/data/cad/") + QString::fromLatin1(name);
}

inline std::string read_bytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}
