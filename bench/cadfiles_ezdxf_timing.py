"""Times ezdxf writing the entities that bench/cadfiles_bench.cpp writes.

Run with Debian's python3: /usr/bin/python3 bench/cadfiles_ezdxf_timing.py
[count]. Prints the seconds ezdxf takes to write a drawing of count (default
100,000) lines, arcs, points and circles to memory, the time to build those
entities first, and the bytes written.
"""
import io
import sys
import time

import ezdxf


def main(count):
    start = time.perf_counter()
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    for i in range(count):
        x, y = (i % 1000) * 1.25, (i // 1000) * 0.75
        attribs = {"layer": str(1 + i % 7)}
        kind = i % 4
        if kind == 0:
            msp.add_line((x, y, 0), (x + 3.5, y - 2.25, 0), dxfattribs=dict(attribs, color=7))
        elif kind == 1:
            msp.add_arc((x, y, 0), 2.5, 15, 195, dxfattribs=dict(attribs, color=1))
        elif kind == 2:
            msp.add_point((x, y, 1.5), dxfattribs=dict(attribs, color=3))
        else:
            msp.add_circle((x, y, 0), 1.75, dxfattribs=dict(attribs, color=5))
    built = time.perf_counter()
    stream = io.StringIO()
    doc.write(stream)
    done = time.perf_counter()
    print(f"ezdxf {ezdxf.__version__}: {count} entities built in {built - start:.3f} s, "
          f"written in {done - built:.3f} s ({len(stream.getvalue())} bytes)")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 100000)
