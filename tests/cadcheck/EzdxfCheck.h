// Reads a DXF file with ezdxf (Debian's python3) and compares what it finds
// with the elements the drawing wrote.
#pragma once

#include "CadDrawElements.h"
#include "CadDrawSettings.h"

#include <QString>

#include <string>

// Empty when ezdxf's audit reports no error and the model space holds the
// written elements in order with the same layers and coordinates; otherwise
// what differs.
std::string ezdxf_mismatch(const QString &path, const TSettings &Settings, const TElements &Elements);
