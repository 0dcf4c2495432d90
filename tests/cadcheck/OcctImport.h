// Imports an IGES file through Open CASCADE's IGES reader and reports what it
// found: the load check messages, the declared unit and every transferred
// point and edge in millimetres.
#pragma once

#include <string>
#include <vector>

struct OcctEdge {
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    bool circle = false;
    double radius = 0; // circles only
};

struct OcctImport {
    bool read = false;
    std::string checks; // empty when the load check list is empty
    int unitFlag = 0;
    std::string unitName;
    int entities = 0; // entities in the model
    int roots = 0;    // entities offered for transfer
    std::vector<std::vector<double>> points;
    std::vector<OcctEdge> edges;
};

OcctImport occt_import_iges(const std::string &path);
