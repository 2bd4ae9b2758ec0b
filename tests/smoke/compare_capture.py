#!/usr/bin/env python3
"""Compares an X capture (xwd) of the game's window with a 640x480 palette PNG of the same screen: the
picture must be whole, scaled by a whole factor, centred, with black around it. With --placed only where
the picture lies is compared: the capture's lit pixels fill the reference's lit rectangle as the window's
size places it (the screen may differ inside, as after a walk).
Usage: compare_capture.py [--placed] CAPTURE.xwd REFERENCE.png"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from images import PALETTE, read_palette_png, read_xwd, xwd_lit_box  # noqa: E402


def placement(width, height):
    k = max(1, min(width // 640, height // 480))
    return k, (width - 640 * k) // 2, (height - 480 * k) // 2


def compare_pixels(capture, reference):
    width, height, at = read_xwd(capture)
    _, _, ref = read_palette_png(reference)
    k, ox, oy = placement(width, height)
    bad = 0
    for y in range(0, height, 3):
        for x in range(0, width, 3):
            inside = ox <= x < ox + 640 * k and oy <= y < oy + 480 * k
            want = PALETTE[ref[(y - oy) // k * 640 + (x - ox) // k]] if inside else (0, 0, 0)
            if at(x, y) != want:
                bad += 1
    print("window %dx%d, picture x%d at (%d, %d): %d sampled pixels differ" % (width, height, k, ox, oy, bad))
    return bad == 0


def compare_placement(capture, reference):
    width, height, _ = read_xwd(capture)
    w, h, ref = read_palette_png(reference)
    rows = [y for y in range(h) if any(ref[y * w:(y + 1) * w])]
    columns = [x for x in range(w) if any(ref[y * w + x] for y in rows)]
    k, ox, oy = placement(width, height)
    want = (ox + columns[0] * k, oy + rows[0] * k, ox + (columns[-1] + 1) * k - 1, oy + (rows[-1] + 1) * k - 1)
    got = xwd_lit_box(capture)
    print("window %dx%d, picture x%d at (%d, %d): lit %s, %s expected" % (width, height, k, ox, oy, got, want))
    return got == want


def main():
    args = sys.argv[1:]
    placed = args[0] == "--placed"
    if placed:
        args = args[1:]
    return 0 if (compare_placement if placed else compare_pixels)(*args) else 1


if __name__ == "__main__":
    sys.exit(main())
