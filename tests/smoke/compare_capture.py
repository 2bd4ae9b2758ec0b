#!/usr/bin/env python3
"""Compares an X capture (xwd) of the game's window with a 640x480 palette PNG of the same screen: the
picture must be whole, scaled by a whole factor, centred, with black around it.
Usage: compare_capture.py CAPTURE.xwd REFERENCE.png"""
import struct
import sys
import zlib

PALETTE = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170), (170, 85, 0),
           (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255), (255, 85, 85),
           (255, 85, 255), (255, 255, 85), (255, 255, 255)]


def read_png_indices(path):
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 3, "not an 8-bit palette image"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    rows, prev = [], bytearray(width)
    for y in range(height):
        f = raw[y * (width + 1)]
        line = bytearray(raw[y * (width + 1) + 1:(y + 1) * (width + 1)])
        for x in range(width):
            a = line[x - 1] if x else 0
            b = prev[x]
            c = prev[x - 1] if x else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def read_xwd(path):
    data = open(path, "rb").read()
    h = struct.unpack(">25I", data[:100])
    header_size, width, height, bpp, bpl, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
    pixels = data[header_size + 12 * ncolors:]

    def at(x, y):
        o = y * bpl + x * bpp // 8
        v = struct.unpack("<I", pixels[o:o + 4])[0]
        return ((v >> 16) & 255, (v >> 8) & 255, v & 255)
    return width, height, at


def main():
    width, height, at = read_xwd(sys.argv[1])
    _, _, ref = read_png_indices(sys.argv[2])
    k = max(1, min(width // 640, height // 480))
    ox, oy = (width - 640 * k) // 2, (height - 480 * k) // 2
    bad = 0
    for y in range(0, height, 3):
        for x in range(0, width, 3):
            inside = ox <= x < ox + 640 * k and oy <= y < oy + 480 * k
            want = PALETTE[ref[(y - oy) // k][(x - ox) // k]] if inside else (0, 0, 0)
            if at(x, y) != want:
                bad += 1
    print("window %dx%d, picture x%d at (%d, %d): %d sampled pixels differ" % (width, height, k, ox, oy, bad))
    return 0 if bad == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
