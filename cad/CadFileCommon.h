// CAD files: what the CDL, DXF and IGES writers and readers share. Number
// formats, the field readers, the element filter, the colour tables and the
// choice of format by file extension.
//
// Writers append the whole file text to a string; the drawing component
// saves that text atomically. Readers take the file's bytes (any bytes: they
// never crash, hang or index outside a table) and append elements through
// make_element to the list they are given; the caller reads into a fresh list
// and replaces or extends its drawing only when the read succeeded.
#pragma once

#include "CadDrawElements.h"
#include "CadDrawSettings.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// CAD file kinds (TSettings::cad_type).
enum : std::int32_t {
    ctCdl = 1,
    ctDxf = 2,
    ctIges = 3,
};

// IGES unit flags (TSettings::iges_unit).
enum : std::int32_t {
    iuInch = 1,
    iuMillimetre = 2,
    iuCentimetre = 10,
};

// The file kind for a file name, from its extension in any case: ".cdl" CDL,
// ".igs" and ".iges" IGES, anything else (or none) DXF.
std::int32_t cad_type_for_filename(const QString &FileName);

// ---- number formats -----------------------------------------------------------

// Fixed point rounded to 4 decimals, trailing zeros and the leading zero
// dropped: 12.5 "12.5", 100 "100.0", 0.5 ".5", -0.25 "-.25". A value that
// rounds to zero is ".0" whatever its sign.
std::string str_real(double x);
void append_real(std::string &out, double x);
// Decimal digits with a leading "-" when negative.
std::string str_int(long long i);
// Up to 15 significant digits, no trailing zeros, no point for whole numbers,
// the exponent form ("1E-6", "1E15") below 0.00001 and from 10^15 on.
std::string str_general(double x);

// ---- field readers ------------------------------------------------------------

// The fields of a CDL (cad_type 1) or IGES (3) line, with blanks removed:
// CDL drops the text before the first blank and ends the line with a comma;
// IGES turns the first ";" into ",". A field is the text before each comma.
// A line with 23 or more commas has no fields. Views point into Buffer.
void split_fields(std::string_view Line, std::int32_t cad_type, std::string &Buffer,
                  std::vector<std::string_view> &Fields);
// Field n (from 1) of a line as a number: a missing, empty or malformed field
// reads 0, "mDe" reads m times 10 to the e; a result that is not finite reads 0.
double item(int n, std::string_view Line, std::int32_t cad_type);
// A field as item reads it.
double field_value(std::string_view Field);
// A field of already split fields (0 when missing).
double field_at(const std::vector<std::string_view> &Fields, int n);

// A decimal number: optional sign, digits, optional point and fraction,
// optional exponent; false for anything else or a value that is not finite.
bool parse_decimal(std::string_view Text, double &Value);
// An integer made only of blanks, signs and digits; 0 for anything else or a
// value beyond 32 bits.
std::int32_t val_int(std::string_view Text);
// The text without its blanks (character 32).
std::string strip_spaces(std::string_view Text);
// Nearest integer (halves to even) and truncation toward zero; 0 when the
// value is not finite or lies beyond 32 bits.
std::int32_t round_int(double v);
std::int32_t trunc_int(double v);

// Re-orients a circle read from a CDL file onto another view's plane.
void fix_circle(double &x, double &y, double &z, int view, int &newview);

// Splits bytes into lines: a line ends at LF, CR, or a CR LF pair. A file
// whose first line ends in LF CR, or in CR CR LF (a CR LF file converted to
// CR LF once more), ends its lines so: such a pair or triple is one line end,
// and the file reads as the same file with LF ends (an empty line stays one).
class TLineReader {
public:
    explicit TLineReader(std::string_view Bytes);
    bool next(std::string_view &Line);
    bool atEnd() const { return FPos >= FBytes.size(); }

private:
    std::string_view FBytes;
    std::size_t FPos = 0;
    std::string_view FEnd; // the file's own line end of two or three bytes, if any
};

// ---- elements -----------------------------------------------------------------

// Whether a writer of the kind writes the element: not deleted, on a visible
// layer, of a kind the format holds, with finite coordinates.
bool cad_writes(std::int32_t cad_type, const TSettings &Settings, const TElement &Element);

// Whether a reader may make an element of the kind from these values: every
// coordinate finite and within +-1e9 (angles finite).
bool cad_coords_ok(int kind, double c1, double c2, double c3, double c4, double c5, double c6);

// The arc view slot of a view number: 1 to 4 the settings' arc_view, 5 and 6
// the two side views read from DXF; nullptr for any other number.
TArcView *arc_view_slot(TSettings &Settings, int view);
const TArcView *arc_view_slot(const TSettings &Settings, int view);
// Every slot undefined, then view 1 the identity (the state before a read).
void reset_arc_views(TSettings &Settings);

// ---- colour tables ------------------------------------------------------------

int get_cdl_color(TAlphaColor Color);
TAlphaColor set_cdl_color(int Index, TAlphaColor Background);
int get_dxf_color(TAlphaColor Color);
TAlphaColor set_dxf_color(int Number, TAlphaColor Background);
int get_igs_color(TAlphaColor Color);
TAlphaColor set_iges_color(int Number);

// ---- the three formats ---------------------------------------------------------

void write_cdl(const TSettings &Settings, const TElements &Elements, std::string &Out);
void write_dxf(const TSettings &Settings, const TElements &Elements, std::string &Out);
// FileName goes, without its folder, into the start record.
void write_iges(const TSettings &Settings, const TElements &Elements, std::string &Out,
                const QString &FileName);

// Readers: append to Elements and fill the arc view slots (CDL, DXF) or the
// unit (IGES) of Settings. Background is the drawing's background colour
// (black and white read so that they stay visible). False, with a reason,
// when the file as a whole cannot be taken (IGES sections that disagree with
// the terminate record); the caller then keeps its drawing.
bool read_cdl(TSettings &Settings, TElements &Elements, std::string_view Bytes, TAlphaColor Background);
bool read_dxf(TSettings &Settings, TElements &Elements, std::string_view Bytes, TAlphaColor Background);
bool read_iges(TSettings &Settings, TElements &Elements, std::string_view Bytes, QString *Reason = nullptr);
