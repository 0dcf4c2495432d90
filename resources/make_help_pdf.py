#!/usr/bin/python3
"""Writes QuenlarHelp.pdf, the program's short help document, from the text
below: plain PDF 1.4 text pages in Helvetica, no outside library.

    /usr/bin/python3 resources/make_help_pdf.py resources/QuenlarHelp.pdf
"""
import sys

HELP = """\
#Quenlar Help
Quenlar lays out sheet-metal parts: cones, cylinders, cones with a shifted
top or inclined ends, and their flat patterns, ready to cut or to print.

#Entering a part
Choose the unit of measure under File > Settings (inches, centimetres or
millimetres). Type at least three of the five main dimensions (top diameter,
bottom diameter, height, side angle, side length), one of them a diameter,
and press Calculate (F2). The dimensions the program works out are shown in
blue; the ones you typed stay black. Every edit accepts an expression, such
as 2*30 or 100/3, with a point as the decimal separator; a number on its own
may also be typed with a comma, as 2,5.
View > Clear Data empties the dimensions, the results, the drawings and the
3D view, to start a new part.

Top shift, top angle, bottom angle and the two ellipse widths make a general
part; its flat pattern is developed from the 3D model.

#Tabs
Cone: the part in 3D. Drag to turn it, use the wheel to zoom, and the View
menu for the standard views.
Flat Shape: the flat pattern with its dimensions, the number of segments
and the seam overlap; the number of bends once Show Bend Lines is on, and,
for parts with a top shift or an elliptical end, the seam position once
Show Seam Line is on.
Sheet: for a right cone, how many patterns fit on a sheet of the size given.

#Files
File > Save Definition writes the part's inputs to a .cone file;
File > Load Definition reads one back and calculates it.
File > Save Flat Pattern PDF writes the flat pattern at full size on Letter
pages, 8 by 10.5 inches per tile, each framed and labelled with its row and
column, so that the printed pages can be laid edge to edge. Print them at
100 % (no fit to page).
File > Print Data Sheet prints one page with the part's dimensions and
values, its flat pattern and, for a right cone on a sheet, the nesting.
File > Save Flat Pattern CAD and Save 3D CAD write DXF, CDL or IGES files;
the extension you type chooses the format.

#Settings
Units: the unit of all edits and results.
Show Bend Lines: show the No. of Bends box and draw that many bend lines
(4 bends or more) on the Flat Shape tab, for right cones and cylinders as for
general parts; a cylinder with an inclined end or a part with an end angle
above 0 has none. While it is off, the box is hidden.
Show Seam Line: show the Seam Angle box and draw the seam line on the Flat
Shape tab, for a part with a top shift or an elliptical end. While it is
off, the box is hidden.
The settings are kept in Quenlar.ini in the Quenlar folder of your
documents folder, which is also where part files and exports go by default.
"""

def esc(s):
    return s.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")

def page_streams(text):
    lines = text.splitlines()
    pages, cur, y = [], [], 740
    for line in lines:
        if y < 60:
            pages.append(cur); cur, y = [], 740
        if line.startswith("#"):
            y -= 10
            cur.append("BT /F2 14 Tf 56 %d Td (%s) Tj ET" % (y, esc(line[1:])))
            y -= 22
        elif line.strip() == "":
            y -= 8
        else:
            cur.append("BT /F1 11 Tf 56 %d Td (%s) Tj ET" % (y, esc(line)))
            y -= 15
    pages.append(cur)
    return ["\n".join(p) + "\n" for p in pages]

def build(text):
    streams = page_streams(text)
    n = len(streams)
    objs = []
    objs.append("<< /Type /Catalog /Pages 2 0 R >>")
    kids = " ".join("%d 0 R" % (5 + 2 * i) for i in range(n))
    objs.append("<< /Type /Pages /Kids [ %s ] /Count %d >>" % (kids, n))
    objs.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    objs.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>")
    for i, s in enumerate(streams):
        objs.append("<< /Type /Page /Parent 2 0 R /MediaBox [ 0 0 612 792 ] "
                    "/Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents %d 0 R >>" % (6 + 2 * i))
        data = s.encode("latin-1")
        objs.append(b"<< /Length %d >>\nstream\n" % len(data) + data + b"endstream")
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for i, o in enumerate(objs, 1):
        offsets.append(len(out))
        body = o if isinstance(o, bytes) else o.encode("latin-1")
        out += b"%d 0 obj\n" % i + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objs) + 1)
    for off in offsets:
        out += b"%010d 00000 n \n" % off
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objs) + 1, xref)
    return bytes(out)

if __name__ == "__main__":
    with open(sys.argv[1], "wb") as f:
        f.write(build(HELP))
