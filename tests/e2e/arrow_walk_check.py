#!/usr/bin/env python3
"""Looks at the screenshots of the fall-arrow walk on a stage whose board
fills the width of the frame (nine cells of 76 px from x = 18).

    arrow_walk_check.py WALK_A WALK_B TOUCHED LATER COLS_A COLS_B

COLS_A and COLS_B are the board columns (0-8, comma-separated) the arrows
stand in on WALK_A and, one step later, on WALK_B, the last frame before a
touch on the board; TOUCHED is the frame after the touch and LATER a few
frames after that. From WALK_A to WALK_B exactly the columns of both
change (the arrows walked, nothing else moved); from WALK_B to TOUCHED
exactly the columns of WALK_B (the touch took the arrows away); and LATER
equals TOUCHED (they stay away, and nothing walks)."""
import struct
import sys
import zlib

BOARD_X, CELL = 18, 76


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                sys.exit(f"{path}: only 8-bit RGB or RGBA")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def changed_columns(a, b):
    """Board column of every pixel that differs clearly between a and b."""
    wa, ha, ca, ra = a
    wb, hb, cb, rb = b
    if (wa, ha) != (wb, hb):
        sys.exit("the screenshots differ in size")
    seen = {}
    for y in range(ha):
        for x in range(wa):
            pa, pb = ra[y][x * ca:x * ca + 3], rb[y][x * cb:x * cb + 3]
            if max(abs(pa[i] - pb[i]) for i in range(3)) > 24:
                col = (x - BOARD_X) // CELL if x >= BOARD_X else -1
                seen[col] = seen.get(col, 0) + 1
    return seen


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    walk_a, walk_b, touched, later = (read_png(p) for p in sys.argv[1:5])
    cols_a = {int(c) for c in sys.argv[5].split(",")}
    cols_b = {int(c) for c in sys.argv[6].split(",")}
    ok = True
    for what, before, after, want in (("the step", walk_a, walk_b, cols_a | cols_b),
                                      ("the touch", walk_b, touched, cols_b),
                                      ("the frames after the touch", touched, later, set())):
        seen = changed_columns(before, after)
        got = {c for c, n in seen.items() if n >= 20}
        if got != want:
            print(f"{what} changed board columns {sorted(got)}, not {sorted(want)}: {seen}")
            ok = False
    sys.exit(0 if ok else 1)


main()
