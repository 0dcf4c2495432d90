// One CAD file reader under the fuzzer, for the targets cdl_fuzz, dxf_fuzz
// and iges_fuzz. The bytes are read twice: by the reader on a fresh list, and
// by LoadFromFile from a file into a drawing that already holds elements.
// Promises checked: a file the reader takes leaves only elements with finite
// coordinates (points, lines, arcs and circles within the coordinate limit);
// a load that fails leaves the drawing's elements, file name and unit as they
// were; a load that succeeds holds only finite elements.
#pragma once

#include "FuzzSupport.h"

#include "CadDrawOps.h"
#include "CadFileCommon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string_view>
#include <vector>

namespace cad_file_fuzz {

inline void check_read(const TElements &elements, const char *what)
{
    for (int i = 0; i < elements.Count(); ++i) {
        const TElement &e = *elements.GetElement(i);
        fuzz_check(finite_coords(e), what);
        if (e.Etype() >= etPoint && e.Etype() <= etCircle)
            for (int c : {1, 2})
                fuzz_check(std::fabs(e.GetCoord(c)) <= kCoordLimit, what);
    }
}

// Everything a failed load must leave alone.
struct Snapshot {
    std::vector<std::array<double, 6>> coords;
    std::vector<std::int32_t> kinds;
    QString fileName;
    std::int32_t unit = 0;

    explicit Snapshot(const TCadDraw &cad)
    {
        const TElements &elements = cad.Elements();
        for (int i = 0; i < elements.Count(); ++i) {
            const TElement &e = *elements.GetElement(i);
            coords.push_back(e.Coords().c);
            kinds.push_back(e.Etype());
        }
        fileName = cad.CadSettings().cdl_filename;
        unit = cad.CadSettings().iges_unit;
    }
    bool operator==(const Snapshot &) const = default;
};

inline const QString &scratch_file(const char *extension)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.") + QLatin1String(extension));
    return path;
}

template <typename Reader>
int run(const std::uint8_t *data, std::size_t size, int cadType, const char *extension, Reader read)
{
    if (size > 65536)
        return 0;
    fuzzApp();
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    TSettings settings;
    TElements elements;
    if (read(settings, elements, bytes))
        check_read(elements, "a file the reader takes holds only finite elements");

    const QString &path = scratch_file(extension);
    {
        QFile file(path);
        fuzz_check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file opens");
        fuzz_check(file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) ==
                       static_cast<qint64>(size),
                   "the scratch file takes the input");
    }
    auto cad = std::make_unique<TCadDraw>();
    cad->SetBitmapSize(32, 32);
    cad->SetCadType(cadType);
    cad->MakeLine(0, 0, 0, 10, 5.5, 0);
    cad->MakeArc(1, 1, 2, 0, 3, 0, 90);
    cad->CadSettings().cdl_filename = QStringLiteral("before.cad");
    const Snapshot before(*cad);
    QString reason;
    const int result = cad->LoadFromFile(path, &reason);
    fuzz_check(result == 0 || result == 2, "a load that finds its file reads it or says why not");
    if (result == 0)
        check_read(cad->Elements(), "a load that succeeds holds only finite elements");
    else
        fuzz_check(Snapshot(*cad) == before && !reason.isEmpty(), "a load that fails changes nothing");
    return 0;
}

} // namespace cad_file_fuzz
