#!/usr/bin/env python3
"""Compares an X capture (xwd) of the game's window with a 640x480 palette PNG of the same screen: the
picture must be whole, scaled by a whole factor, centred, with black around it.
Usage: compare_capture.py CAPTURE.xwd REFERENCE.png"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from images import PALETTE, read_palette_png, read_xwd  # noqa: E402


def main():
    width, height, at = read_xwd(sys.argv[1])
    _, _, ref = read_palette_png(sys.argv[2])
    k = max(1, min(width // 640, height // 480))
    ox, oy = (width - 640 * k) // 2, (height - 480 * k) // 2
    bad = 0
    for y in range(0, height, 3):
        for x in range(0, width, 3):
            inside = ox <= x < ox + 640 * k and oy <= y < oy + 480 * k
            want = PALETTE[ref[(y - oy) // k * 640 + (x - ox) // k]] if inside else (0, 0, 0)
            if at(x, y) != want:
                bad += 1
    print("window %dx%d, picture x%d at (%d, %d): %d sampled pixels differ" % (width, height, k, ox, oy, bad))
    return 0 if bad == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
