#!/usr/bin/env python3
"""Writes the bundled example images: one synthetic 64 x 48 DEM (a hill and
a valley on a tilted plane) as byte, integer, real and ASCII IDRISI images,
each a .doc header and an .img data file; and the real DEM in the newer
layout (an .rdc header and an .rst image) with its top-left corner flagged
as missing data."""
import math
import os
import struct

COLUMNS, ROWS = 64, 48
HERE = os.path.dirname(os.path.abspath(__file__))


def elevation(column, row):
    x, y = column / (COLUMNS - 1), row / (ROWS - 1)
    hill = 120 * math.exp(-((x - 0.3) ** 2 + (y - 0.4) ** 2) / 0.03)
    valley = -60 * math.exp(-((x - 0.75) ** 2) / 0.01)
    return 100 + 60 * x + 30 * y + hill + valley


def doc_text(title, data_type, file_type, low, high):
    lines = [
        ("file title", title), ("data type", data_type), ("file type", file_type),
        ("columns", COLUMNS), ("rows", ROWS), ("ref. system", "plane"),
        ("ref. units", "m"), ("unit dist.", "1.0000000"),
        ("min. X", "0.0000000"), ("max. X", "6400.0000000"),
        ("min. Y", "0.0000000"), ("max. Y", "4800.0000000"),
        ("pos'n error", "unknown"), ("resolution", "100.0000000"),
        ("min. value", low), ("max. value", high), ("value units", "m"),
        ("value error", "unknown"), ("flag value", "none"),
        ("flag def'n", "none"), ("legend cats", "0"),
    ]
    return "".join("%-12s: %s\r\n" % (label, value) for label, value in lines)


FLAG = -9999


def rdc_text(title, low, high):
    lines = [
        ("file format", "IDRISI Raster A.1"), ("file title", title),
        ("data type", "real"), ("file type", "binary"),
        ("columns", COLUMNS), ("rows", ROWS), ("ref. system", "plane"),
        ("ref. units", "m"), ("unit dist.", "1.0000000"),
        ("min. X", "0.0000000"), ("max. X", "6400.0000000"),
        ("min. Y", "0.0000000"), ("max. Y", "4800.0000000"),
        ("pos'n error", "unknown"), ("resolution", "100.0000000"),
        ("min. value", low), ("max. value", high),
        ("display min", low), ("display max", high), ("value units", "m"),
        ("value error", "unknown"), ("flag value", FLAG),
        ("flag def'n", "missing data"), ("legend cats", "0"),
        ("lineage", "synthetic: the example DEM, its top-left corner missing"),
    ]
    return "".join("%-12s: %s\r\n" % (label, value) for label, value in lines)


def write_flagged(cells):
    values = [FLAG if c + r < 12 else cells[r * COLUMNS + c]
              for r in range(ROWS) for c in range(COLUMNS)]
    data = struct.pack("<%df" % len(values), *values)
    kept = [v for v in struct.unpack("<%df" % len(values), data) if v != FLAG]
    base = os.path.join(HERE, "dem-flag")
    with open(base + ".rdc", "w", newline="") as rdc:
        rdc.write(rdc_text("Example DEM (real, flagged corner)",
                           "%.7f" % min(kept), "%.7f" % max(kept)))
    with open(base + ".rst", "wb") as rst:
        rst.write(data)


def main():
    cells = [elevation(c, r) for r in range(ROWS) for c in range(COLUMNS)]
    kinds = {
        "byte": ([min(255, max(0, round(v))) for v in cells], "B", "binary"),
        "integer": ([round(v * 10) for v in cells], "h", "binary"),
        "real": (cells, "f", "binary"),
        "ascii": (cells, None, "ascii"),
    }
    for name, (values, record, file_type) in kinds.items():
        base = os.path.join(HERE, "dem-" + name)
        data_type = "real" if name == "ascii" else name
        if record:
            data = struct.pack("<%d%s" % (len(values), record), *values)
            values = struct.unpack("<%d%s" % (len(values), record), data)
        else:
            text = ""
            for row in range(ROWS):
                row_values = values[row * COLUMNS:(row + 1) * COLUMNS]
                text += " ".join("%.2f" % v for v in row_values) + "\r\n"
            data = text.encode("ascii")
            values = [float("%.2f" % v) for v in values]
        low, high = min(values), max(values)
        fmt = "%d" if record in ("B", "h") else "%.7f"
        with open(base + ".doc", "w", newline="") as doc:
            doc.write(doc_text("Example DEM (" + name + ")", data_type, file_type,
                               fmt % low, fmt % high))
        with open(base + ".img", "wb") as img:
            img.write(data)
    write_flagged(cells)


if __name__ == "__main__":
    main()
