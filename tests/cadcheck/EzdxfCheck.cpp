/*
 * Runs a Python script under python3 on a written DXF file and parses its output. The first output
 * line must be exactly "AUDIT 0". Each later line that is not blank and not a '#' comment
 * describes one entity: type, layer, then coordinates. These lines are matched, in order, against
 * the elements that cad_writes accepts for DXF. The first difference found is returned as text,
 * and an empty string means everything matched.
 */
#include "EzdxfCheck.h"

#include "CadFileCommon.h"

#include <QProcess>
#include <QStringList>

#include <cmath>
#include <sstream>
#include <vector>

std::string ezdxf_mismatch(const QString &path, const TSettings &Settings, const TElements &Elements)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(QUENLAR_SOURCE_DIR "/tests/cadcheck/ezdxf_check.py"), path});
    // Allows up to 60 seconds. If the interpreter fails to start or does not finish, QProcess's
    // error string is returned.
    if (!p.waitForFinished(60000))
        return "python3 with ezdxf did not run: " + p.errorString().toStdString();
    const std::string out = p.readAllStandardOutput().toStdString();
    if (p.exitCode() != 0)
        return "ezdxf failed: " + out + p.readAllStandardError().toStdString();
    std::istringstream in(out);
    std::string line;
    std::getline(in, line);
    if (line != "AUDIT 0")
        return "ezdxf audit: " + line + "\n" + out;
    std::vector<std::string> found;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            found.push_back(line);
    // k advances only for elements that cad_writes accepts, so skipped elements use up no output
    // line.
    std::size_t k = 0;
    for (int i = 0; i < Elements.Count(); ++i) {
        const TElement &e = *Elements[i];
        if (!cad_writes(ctDxf, Settings, e))
            continue;
        if (k >= found.size())
            return "ezdxf found fewer entities than written";
        std::istringstream f(found[k++]);
        std::string type, layer;
        f >> type >> layer;
        const char *want = e.Etype() == etLine ? "LINE" : e.Etype() == etArc ? "ARC"
                                                     : e.Etype() == etCircle ? "CIRCLE"
                                                                             : "POINT";
        // Lines and arcs compare 6 coordinates and circles 4. Any other element type is expected
        // as POINT with 3.
        const int count = e.Etype() == etLine || e.Etype() == etArc ? 6 : e.Etype() == etCircle ? 4 : 3;
        if (type != want || layer != str_int(e.Layer()))
            return "entity " + std::to_string(k) + ": " + type + " on " + layer;
        for (int c = 1; c <= count; ++c) {
            double v = 0;
            f >> v;
            // The tolerance is 6e-5 plus a tiny relative part; at v = 100 it is about 6.00001e-5.
            // The comparison is written negated, so a NaN reading counts as a mismatch.
            if (!(std::fabs(v - e.GetCoord(c)) <= 6e-5 + 1e-12 * std::fabs(v)))
                return "entity " + std::to_string(k) + " coordinate " + std::to_string(c) + ": " +
                       std::to_string(v) + " instead of " + std::to_string(e.GetCoord(c));
        }
    }
    // Lines left over mean the script saw entities that were never written.
    if (k != found.size())
        return "ezdxf found more entities than written";
    return {};
}
