"""Reads a DXF file with ezdxf and prints what it found.

First line: "AUDIT <errors>"; then one line per entity of the model space:
"<type> <layer> <numbers...>" (LINE: start and end; ARC: centre, radius,
start and end angle; CIRCLE: centre, radius; POINT: location). Exit status 2
when ezdxf cannot read the file.
"""
import sys

import ezdxf


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except Exception as exc:  # any reading failure is a test failure
        print("READ-ERROR", exc)
        return 2
    auditor = doc.audit()
    print("AUDIT", len(auditor.errors))
    for err in auditor.errors:
        print("#", err)
    for e in doc.modelspace():
        t = e.dxftype()
        d = e.dxf
        if t == "LINE":
            nums = list(d.start) + list(d.end)
        elif t == "ARC":
            nums = list(d.center) + [d.radius, d.start_angle, d.end_angle]
        elif t == "CIRCLE":
            nums = list(d.center) + [d.radius]
        elif t == "POINT":
            nums = list(d.location)
        else:
            nums = []
        print(t, d.layer, " ".join(repr(float(n)) for n in nums))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
