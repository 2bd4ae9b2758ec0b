#!/usr/bin/env python3
"""Builds src/platform/drawing/stroke_font_data.cpp, the glyph tables of the two stroked fonts, from the
public-domain Hershey fonts: futural.jhf for the small font and scripts.jhf for the script font.
The Czech letters of the Kamenický page and the frame glyphs 0x10..0x13 are composed here.
The letters, digits and punctuation of the small font are drawn here on its pixel grids at sizes
4, 5 and 6 (PIXEL_GLYPHS, PIXEL_GLYPHS_5, PIXEL_GLYPHS_6); Hershey gives it only its advances and the symbols the game never writes.

    make_fonts.py            regenerate the checked-in file
    make_fonts.py --check    regenerate into a temporary file and compare (skipped without the fonts)
"""

import argparse
import math
import os
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HERSHEY_DIR = '/usr/share/hershey-fonts'
OUTPUT = os.path.join(ROOT, 'src', 'platform', 'drawing', 'stroke_font_data.cpp')
PEN_UP = -128


def read_jhf(path):
    """Glyphs of a jhf file in file order: (left, right, strokes), y relative to the baseline."""
    with open(path, encoding='latin-1') as f:
        lines = f.read().split('\n')
    records, pending = [], ''
    for line in lines:
        line = line.rstrip('\r')
        if not pending and not line.strip():
            continue
        pending += line
        count = int(pending[5:8])
        if len(pending) >= 8 + 2 * count:  # long glyphs wrap onto continuation lines
            records.append(pending[:8 + 2 * count])
            pending = ''
    glyphs = []
    for rec in records:
        count = int(rec[5:8])
        data = rec[8:]
        pairs = [(data[2 * k], data[2 * k + 1]) for k in range(count)]
        left, right = ord(pairs[0][0]) - 82, ord(pairs[0][1]) - 82
        strokes = [[]]
        for a, b in pairs[1:]:
            if a == ' ' and b == 'R':
                strokes.append([])
            else:
                strokes[-1].append((ord(a) - 82 - left, ord(b) - 82 - 9))
        glyphs.append(Glyph(right - left, [s for s in strokes if s]))
    return glyphs


class Glyph:
    def __init__(self, advance, strokes):
        self.advance = advance
        self.strokes = strokes

    on_grid = False  # drawn on the small font's pixel grid at size 4
    letter_strokes = None  # of a composed letter: the strokes before its accent

    def copy(self):
        g = Glyph(self.advance, [list(s) for s in self.strokes])
        g.on_grid = self.on_grid
        g.letter_strokes = self.letter_strokes
        return g

    def points(self):
        return [p for s in self.strokes for p in s]


# Per font: the Hershey file, the heights the accents are placed against (units above the baseline),
# and the advances changed from the Hershey ones.
FONTS = {
    'small': dict(
        file='futural.jhf',
        x_height=16, cap=21, descent=7,
        # Hershey's x-height of 14 leaves 4-pixel bowls at the sizes the game uses; small letters
        # are stretched to 16 below the x-height and squeezed above it.
        stretch_x_height=(14, 16),
        lower_zone=(21, 24),    # accents of small letters: bottom, top
        upper_zone=(27, 30),    # kept flat so they stay below the line above
        descender_squash=1.0,
        space=17,
        ring=(2.5, 21, 26, 27, 31.5),
        dot_gap=2.5,
        # the heights the table reports, in units: the pixel grid's capitals and descenders
        ascent=6 * 3, depth=1 * 3,
    ),
    'script': dict(
        file='scripts.jhf',
        x_height=9, cap=21, descent=9,
        lower_zone=(13, 18),
        upper_zone=(24, 27),
        stretch_x_height=None,
        descender_squash=0.75,  # Hershey's 12-unit descenders hit capital accents at 25 px spacing
        space=14,
        ring=(2.5, 12.5, 18, 23.5, 27.5),
        dot_gap=2.5,
    ),
}

SLANT = {'small': 0.0, 'script': 0.3}  # x shift per unit of height of the script's letters

# Kamenický upper half: code -> (base letter, accent).
COMPOSED = {
    0x80: ('C', 'caron'), 0x81: ('u', 'diaeresis'), 0x82: ('e', 'acute'), 0x83: ('d', 'apostrophe'),
    0x84: ('a', 'diaeresis'), 0x85: ('D', 'caron'), 0x86: ('T', 'caron'), 0x87: ('c', 'caron'),
    0x88: ('e', 'caron'), 0x89: ('E', 'caron'), 0x8A: ('L', 'acute'), 0x8B: ('I', 'acute'),
    0x8C: ('l', 'apostrophe'), 0x8D: ('l', 'acute'), 0x8E: ('A', 'diaeresis'), 0x8F: ('A', 'acute'),
    0x90: ('E', 'acute'), 0x91: ('z', 'caron'), 0x92: ('Z', 'caron'), 0x93: ('o', 'circumflex'),
    0x94: ('o', 'diaeresis'), 0x95: ('O', 'acute'), 0x96: ('u', 'ring'), 0x97: ('U', 'acute'),
    0x98: ('y', 'acute'), 0x99: ('O', 'diaeresis'), 0x9A: ('U', 'diaeresis'), 0x9B: ('S', 'caron'),
    0x9C: ('L', 'apostrophe'), 0x9D: ('Y', 'acute'), 0x9E: ('R', 'caron'), 0x9F: ('t', 'apostrophe'),
    0xA0: ('a', 'acute'), 0xA1: ('i', 'acute'), 0xA2: ('o', 'acute'), 0xA3: ('u', 'acute'),
    0xA4: ('n', 'caron'), 0xA5: ('N', 'caron'), 0xA6: ('U', 'ring'), 0xA7: ('O', 'circumflex'),
    0xA8: ('s', 'caron'), 0xA9: ('r', 'caron'), 0xAA: ('r', 'acute'), 0xAB: ('R', 'acute'),
}

# Hand corrections of the accent centre (units to the right), where the letter's top misleads.
ACCENT_DX = {
    'small': {'L': 2.0, 'r': 1.0, 'y': 0.5, 't': 0.0},
    'script': {},
}


def sample(glyph, step=0.25):
    """Points along every stroke, for measuring the outline."""
    out = []
    for s in glyph.strokes:
        if len(s) == 1:
            out.append(s[0])
        for (x1, y1), (x2, y2) in zip(s, s[1:]):
            n = max(1, int(math.hypot(x2 - x1, y2 - y1) / step))
            out.extend((x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n) for k in range(n + 1))
    return out


def top_centre(glyph, band):
    pts = sample(glyph)
    top = min(y for _, y in pts)
    xs = [x for x, y in pts if y <= top + band]
    return (min(xs) + max(xs)) / 2, -top


def accent_strokes(font, kind, cx, bottom, top):
    """Strokes of an accent centred on cx between the heights bottom and top (units above baseline)."""
    slant = SLANT[font]
    mid = (bottom + top) / 2

    def p(x, h):  # h = height above the baseline; script accents lean with the letters
        return (cx + x + slant * (h - mid), -h)

    h = top - bottom
    if kind == 'acute':
        w = 1.5 if font == 'small' else 2.0
        return [[p(-w, bottom), p(w, top)]]
    if kind == 'caron':
        w = 2.5 if font == 'small' else 3.0
        return [[p(-w, top), p(0, bottom), p(w, top)]]
    if kind == 'circumflex':
        w = 2.5 if font == 'small' else 3.0
        return [[p(-w, bottom), p(0, top), p(w, bottom)]]
    if kind == 'diaeresis':
        d = FONTS[font]['dot_gap']
        if font == 'small':
            return [[p(-d, mid)], [p(d, mid)]]
        return [[p(-d, mid - 0.5), p(-d, mid + 0.5)], [p(d, mid - 0.5), p(d, mid + 0.5)]]
    if kind == 'ring':
        r = FONTS[font]['ring'][0]
        ring = [p(r * math.cos(a * math.pi / 4), mid + (h / 2) * math.sin(a * math.pi / 4)) for a in range(9)]
        return [ring]
    raise ValueError(kind)


def apostrophe(font, x, top):
    """The háček of ď ť ľ Ľ: a short stroke beside the stem, like an apostrophe."""
    if font == 'small':
        return [[(x, -top), (x, -(top - 4.5))]]
    return [[(x + 1, -top), (x, -(top - 4))]]


def without_dot(glyph, x_height):
    """i without its dot: drop the strokes lying wholly above the x-height."""
    g = glyph.copy()
    g.strokes = [s for s in g.strokes if max(y for _, y in s) > -(x_height + 1.5)]
    return g


def compose(font, base, base_ch, kind):
    cfg = FONTS[font]
    g = base.copy()
    if base_ch == 'i':
        g = without_dot(base, cfg['x_height'])
    if kind == 'apostrophe':
        pts = sample(g)
        top = -min(y for _, y in pts)
        # the stem is the part of the outline near its top; the mark keeps a pixel clear of it
        stem = max(x for x, y in pts if y <= -top + 3)
        # far enough that a blank column stays between them at every size
        if font == 'small':
            x = stem + (8.5 if base_ch == 't' else 7.5)  # ť also clears the end of its crossbar
        else:
            x = stem + 3.5
        g.strokes += apostrophe(font, x, top)
        right = max(px for s in g.strokes for px, _ in s)
        if base_ch != 'L':
            g.advance = max(g.advance, math.ceil(right + (4 if font == 'small' else 1)))
        return g
    upper = base_ch.isupper() or base_ch in 'bdfhklt'
    bottom, top = cfg['upper_zone'] if upper else cfg['lower_zone']
    if kind == 'ring':
        _, lb, lt, ub, ut = cfg['ring']
        bottom, top = (ub, ut) if upper else (lb, lt)
    if base_ch == 'i':  # centre on the stem where the dot was
        stem = [x for x, y in sample(g) if y <= -(cfg['x_height'] - 2)]
        cx = (min(stem) + max(stem)) / 2
    else:
        cx, _ = top_centre(g, 4.0 if upper else 3.0)
    cx += ACCENT_DX[font].get(base_ch, 0.0)
    g.strokes += accent_strokes(font, kind, cx, bottom, top)
    return g


def frame_glyph(code):
    """0x10 ▶ and 0x11 ◀ (filled by horizontal rows), 0x12 and 0x13 dashes at half capital height.
    They advance nothing and draw just outside the row they frame, the opening ones left of their pen
    and the closing ones right of it, so that a row's text may fill it to its last column (the
    inventory's money amount over the Peníze row) and keep a blank column; each triangle covers the
    dash of its place, as a selected row replaces a listed one."""
    centre, half = -10.5, 6.0
    if code in (0x10, 0x11):
        direction = 1 if code == 0x10 else -1  # the way it points
        base, length = -direction * 15.0, 11.0
        strokes = []
        steps = 12
        for k in range(steps + 1):
            y = centre - half + 2 * half * k / steps
            reach = length * (1 - abs(y - centre) / half)
            strokes.append([(base, y), (base + direction * reach, y)])
        strokes.append([(base, centre - half), (base + direction * length, centre),
                        (base, centre + half), (base, centre - half)])
        return Glyph(0, strokes)
    sign = -1 if code == 0x12 else 1
    return Glyph(0, [[(sign * 4.0, centre), (sign * 7.5, centre)]])


def hyphen(font):
    if font == 'small':
        return Glyph(13, [[(3, -9), (10, -9)]])
    return Glyph(12, [[(2, -5), (10, -5)]])


def tilde(font):
    # the texts use ~ as a quotation mark, so it is a small raised wave
    if font == 'small':
        return Glyph(12, [[(2, -15), (4, -17.5), (6, -17.5), (8, -15.5), (10, -15.5), (12, -18)]])
    return Glyph(14, [[(2, -14), (4, -17), (6, -17.5), (8, -15.5), (10, -15.5), (13, -18.5)]])


def scale_y(glyph, factor):
    g = glyph.copy()
    g.strokes = [[(x, y * factor) for x, y in s] for s in g.strokes]
    return g


def squash(glyph, factor):
    if factor == 1.0:
        return glyph
    g = glyph.copy()
    g.strokes = [[(x, y * factor if y > 0 else y) for x, y in s] for s in g.strokes]
    return g


def stretch(glyph, old, new, cap):
    def f(y):
        if y >= 0:
            return y
        if y >= -old:
            return y * new / old
        if y >= -cap:
            return -new + (y + old) * (cap - new) / (cap - old)
        return y
    g = glyph.copy()
    g.strokes = [[(x, f(y)) for x, y in s] for s in g.strokes]
    return g


def exclamation(font):
    # Hershey's dot sits too close to the stroke to stay apart at 7 pixels
    return Glyph(10, [[(5, -21), (5, -7.5)], [(5, -0.5)]])


def respace(glyph, advance):
    # keeps the glyph centred in its new advance
    dx = (advance - glyph.advance) / 2
    glyph.strokes = [[(x + dx, y) for x, y in s] for s in glyph.strokes]
    glyph.advance = advance


def narrow(glyph, advance, ink_right):
    """Squeezes the strokes towards the left stem so that the rightmost reaches ink_right, then sets
    the advance; for letters whose width has to drop a pixel without touching their neighbours."""
    pts = glyph.points()
    left, right = min(x for x, _ in pts), max(x for x, _ in pts)
    k = (ink_right - left) / (right - left)
    glyph.strokes = [[(left + (x - left) * k, y) for x, y in s] for s in glyph.strokes]
    glyph.advance = advance


def small_o():
    # Hershey's o is half a unit off centre, which rounds to a lopsided box at 4 to 6 pixels; an octagon
    # keeps it round at every size the small font is drawn at
    return Glyph(19, [[(6, -16), (12, -16), (15, -13), (15, -3), (12, 0), (6, 0), (3, -3), (3, -13), (6, -16)]])

# The small font on its pixel grid at size 4: x in pixels from the glyph's left edge, y in pixels
# from the baseline (up negative). Column 0 stays blank, so neighbouring letters keep a blank column
# between them; the ink runs from column 1 to the advance less one. Capitals and digits are 7 rows
# (y -6..0), the x-height 5 rows (-4..0), ascenders reach -6 and descenders +1, so lines 10 pixels
# apart keep a blank row between them; accents of small letters lie at -7..-6, of capitals at -9..-8.
# Polylines separated by ';', points by spaces. Sizes 5 and 6 have grids of their own (below).
PIXEL_X = 100 / 27  # Hershey units per pixel at size 4, across and down
PIXEL_Y = 3
PIXEL_GLYPHS = {
    'a': '2,-4 3,-4 4,-3 4,0; 4,-2 2,-2 1,-1 2,0 4,0',
    'b': '1,-6 1,0 3,0 4,-1 4,-3 3,-4 1,-4',
    'c': '4,-4 2,-4 1,-3 1,-1 2,0 4,0',
    'd': '4,-6 4,0 2,0 1,-1 1,-3 2,-4 4,-4',
    'e': '1,-2 4,-2 4,-3 3,-4 2,-4 1,-3 1,-1 2,0 4,0',
    'f': '2,-6 1,-5 1,0; 1,-4 2,-4',
    'g': '4,-4 2,-4 1,-3 1,-2 2,-1 4,-1; 4,-4 4,0 3,1 1,1',
    'h': '1,-6 1,0; 1,-3 2,-4 3,-4 4,-3 4,0',
    'i': '1,-6; 1,-4 1,0',
    'j': '2,-6; 2,-4 2,0 1,1',
    'k': '1,-6 1,0; 4,-4 2,-2 4,0',
    'l': '1,-6 1,-1 2,0',
    'm': '1,-4 1,0; 1,-3 2,-4 3,-3 3,0; 3,-3 4,-4 5,-3 5,0',
    'n': '1,-4 1,0; 1,-3 2,-4 3,-4 4,-3 4,0',
    'o': '2,-4 3,-4 4,-3 4,-1 3,0 2,0 1,-1 1,-3 2,-4',
    'p': '1,-4 1,1; 1,-4 3,-4 4,-3 4,-2 3,-1 1,-1',
    'q': '4,-4 4,1; 4,-4 2,-4 1,-3 1,-2 2,-1 4,-1',
    'r': '1,-4 1,0; 1,-3 2,-4',
    's': '4,-4 2,-4 1,-3 2,-2 3,-2 4,-1 3,0 1,0',
    't': '1,-5 1,-1 2,0; 1,-4 2,-4',
    'u': '1,-4 1,-1 2,0 3,0 4,-1; 4,-4 4,0',
    'v': '1,-4 1,-2 2,-1 2,0; 3,-4 3,-2 2,-1',
    'w': '1,-4 1,-1 2,0 3,-1 3,-3; 3,-1 4,0 5,-1 5,-4',
    'x': '1,-4 1,-3 2,-2 3,-2 4,-1 4,0; 4,-4 4,-3 3,-2; 2,-2 1,-1 1,0',
    'y': '1,-4 1,-2 2,-1 3,-1; 3,-4 3,0 2,1 1,1',
    'z': '1,-4 4,-4 4,-3 1,0 4,0',
    'A': '1,0 1,-5 2,-6 3,-6 4,-5 4,0; 1,-3 4,-3',
    'B': '1,0 1,-6 4,-6 5,-5 5,-4 4,-3 1,-3; 4,-3 5,-2 5,-1 4,0 1,0',
    'C': '5,-5 4,-6 2,-6 1,-5 1,-1 2,0 4,0 5,-1',
    'D': '1,0 1,-6 3,-6 5,-4 5,-2 3,0 1,0',
    'E': '4,-6 1,-6 1,0 4,0; 1,-3 3,-3',
    'F': '4,-6 1,-6 1,0; 1,-3 3,-3',
    'G': '5,-5 4,-6 2,-6 1,-5 1,-1 2,0 4,0 5,-1 5,-3 3,-3',
    'H': '1,-6 1,0; 5,-6 5,0; 1,-3 5,-3',
    'I': '1,-6 1,0',
    'J': '3,-6 3,-1 2,0 1,-1',
    'K': '1,-6 1,0; 5,-6 2,-3 5,0',
    'L': '1,-6 1,0 4,0',
    'M': '1,0 1,-6 3,-4 5,-6 5,0',
    'N': '1,0 1,-6; 1,-5 5,-1; 5,-6 5,0',
    'O': '2,-6 4,-6 5,-5 5,-1 4,0 2,0 1,-1 1,-5 2,-6',
    'P': '1,0 1,-6 4,-6 5,-5 5,-4 4,-3 1,-3',
    'Q': '2,-6 4,-6 5,-5 5,-1 4,0 2,0 1,-1 1,-5 2,-6; 3,-2 5,0',
    'R': '1,0 1,-6 4,-6 5,-5 5,-4 4,-3 1,-3; 3,-3 5,-1 5,0',
    'S': '4,-5 3,-6 2,-6 1,-5 1,-4 2,-3 3,-3 4,-2 4,-1 3,0 2,0 1,-1',
    'T': '1,-6 3,-6; 2,-6 2,0',
    'U': '1,-6 1,-1 2,0 4,0 5,-1 5,-6',
    'V': '1,-6 1,-4 3,0; 5,-6 5,-4 3,0',
    'W': '1,-6 1,-1 2,0 3,-1 3,-3; 3,-1 4,0 5,-1 5,-6',
    'X': '1,-6 1,-5 2,-4 2,-2 1,-1 1,0; 4,-6 4,-5 3,-4 3,-2 4,-1 4,0',
    'Y': '1,-6 1,-4 2,-3 2,0; 4,-6 4,-4 3,-3 2,-3',
    'Z': '1,-6 4,-6 4,-5 1,-2 1,0 4,0',
    '0': '2,-6 3,-6 4,-5 4,-1 3,0 2,0 1,-1 1,-5 2,-6',
    '1': '2,-5 3,-6 3,0',
    '2': '1,-5 2,-6 3,-6 4,-5 4,-4 1,-1 1,0 4,0',
    '3': '1,-6 4,-6 2,-4 3,-4 4,-3 4,-1 3,0 2,0 1,-1',
    '4': '1,-6 1,-2 4,-2; 3,-4 3,0',
    '5': '4,-6 1,-6 1,-3 3,-3 4,-2 4,-1 3,0 1,0',
    '6': '4,-6 2,-6 1,-5 1,-1 2,0 3,0 4,-1 4,-2 3,-3 1,-3',
    '7': '1,-6 4,-6 4,-5 2,-3 2,0',
    '8': '2,-3 1,-4 1,-5 2,-6 3,-6 4,-5 4,-4 3,-3 2,-3 1,-2 1,-1 2,0 3,0 4,-1 4,-2 3,-3',
    '9': '1,0 3,0 4,-1 4,-5 3,-6 2,-6 1,-5 1,-4 2,-3 4,-3',
    '.': '1,0',
    ',': '2,-1 2,0 1,1',
    ':': '1,-3; 1,0',
    ';': '1,-3; 1,0 1,1',
    '!': '1,-6 1,-2; 1,0',
    '?': '1,-5 2,-6 3,-6 4,-5 4,-4 3,-3 3,-2; 3,0',
    '"': '1,-6 1,-5; 3,-6 3,-5',
    "'": '1,-6 1,-5',
    '(': '3,-6 2,-5 2,0 3,1',
    ')': '1,-6 2,-5 2,0 1,1',
    '-': '1,-2 3,-2',
    '/': '1,0 5,-6',
    '$': '4,-5 2,-5 1,-4 2,-3 3,-3 4,-2 3,-1 1,-1; 3,-6 3,0',
    '%': '1,-6 2,-6 2,-5 1,-5 1,-6; 5,-6 1,0; 4,-1 5,-1 5,0 4,0 4,-1',
    '~': '1,-5 1,-6 2,-6',
}
# Sizes 5 and 6 are drawn on their own pixel grids in the same notation, each glyph with its advance
# in pixels (the advances of size 4 scaled, so every text keeps its width and place). Capitals and
# digits are 9 rows at size 5 (y -8..0) and 11 at size 6 (-10..0), the x-height 6 and 8 rows,
# descenders 1 and 2. Column 0 stays blank (columns 0 and 1 at size 6) and the ink runs to the
# advance less one, so the gap after a letter is the same give or take a pixel; the narrowest
# letters stand in the middle of their advance.
PIXEL_GLYPHS_5 = {
    'a': (6, '2,-5 4,-5 5,-4 5,0; 5,-3 2,-3 1,-2 1,-1 2,0 5,0'),
    'b': (6, '1,-8 1,0 4,0 5,-1 5,-4 4,-5 1,-5'),
    'c': (6, '5,-5 2,-5 1,-4 1,-1 2,0 5,0'),
    'd': (6, '5,-8 5,0 2,0 1,-1 1,-4 2,-5 5,-5'),
    'e': (6, '1,-3 5,-3 5,-4 4,-5 2,-5 1,-4 1,-1 2,0 5,0'),
    'f': (4, '3,-8 2,-8 1,-7 1,0; 1,-5 3,-5'),
    'g': (6, '5,-5 2,-5 1,-4 1,-2 2,-1 5,-1; 5,-5 5,0 4,1 1,1'),
    'h': (6, '1,-8 1,0; 1,-4 2,-5 4,-5 5,-4 5,0'),
    'i': (4, '2,-7; 2,-5 2,0'),
    'j': (4, '2,-7; 2,-5 2,1 0,1'),
    'k': (6, '1,-8 1,0; 5,-5 2,-3 5,0'),
    'l': (3, '1,-8 1,-1 2,0'),
    'm': (8, '1,-5 1,0; 1,-4 2,-5 3,-5 4,-4 4,0; 4,-4 5,-5 6,-5 7,-4 7,0'),
    'n': (6, '1,-5 1,0; 1,-4 2,-5 4,-5 5,-4 5,0'),
    'o': (6, '2,-5 4,-5 5,-4 5,-1 4,0 2,0 1,-1 1,-4 2,-5'),
    'p': (6, '1,-5 1,1; 1,-5 4,-5 5,-4 5,-2 4,-1 1,-1'),
    'q': (6, '5,-5 5,1; 5,-5 2,-5 1,-4 1,-2 2,-1 5,-1'),
    'r': (4, '1,-5 1,0; 1,-4 2,-5 3,-5'),
    's': (6, '5,-5 2,-5 1,-4 2,-3 4,-3 5,-2 5,-1 4,0 1,0'),
    't': (4, '2,-7 2,-1 3,0; 1,-5 3,-5'),
    'u': (7, '1,-5 1,-1 2,0 5,0 6,-1; 6,-5 6,0'),
    'v': (6, '1,-5 1,-4 3,0; 5,-5 5,-4 3,0'),
    'w': (8, '1,-5 1,-1 2,0 3,0 4,-1 4,-3; 4,-1 5,0 6,0 7,-1 7,-5'),
    'x': (6, '1,-5 1,-4 2,-3 4,-3 5,-2 5,0; 5,-5 5,-4 4,-3; 2,-3 1,-2 1,0'),
    'y': (6, '1,-5 1,-2 2,-1 5,-1; 5,-5 5,0 4,1 1,1'),
    'z': (6, '1,-5 5,-5 5,-4 1,0 5,0'),
    'A': (6, '1,0 1,-7 2,-8 4,-8 5,-7 5,0; 1,-4 5,-4'),
    'B': (8, '1,0 1,-8 5,-8 6,-7 6,-5 5,-4 1,-4; 5,-4 6,-3 6,-1 5,0 1,0'),
    'C': (8, '6,-7 5,-8 2,-8 1,-7 1,-1 2,0 5,0 6,-1'),
    'D': (8, '1,0 1,-8 4,-8 6,-6 6,-2 4,0 1,0'),
    'E': (7, '5,-8 1,-8 1,0 5,0; 1,-4 4,-4'),
    'F': (6, '5,-8 1,-8 1,0; 1,-4 4,-4'),
    'G': (8, '6,-7 5,-8 2,-8 1,-7 1,-1 2,0 5,0 6,-1 6,-4 3,-4'),
    'H': (8, '1,-8 1,0; 6,-8 6,0; 1,-4 6,-4'),
    'I': (3, '1,-8 1,0'),
    'J': (6, '4,-8 4,-1 3,0 2,0 1,-1'),
    'K': (8, '1,-8 1,0; 6,-8 2,-4 6,0'),
    'L': (6, '1,-8 1,0 5,0'),
    'M': (9, '1,0 1,-8 4,-5 7,-8 7,0'),
    'N': (7, '1,0 1,-8; 1,-7 6,-2; 6,-8 6,0'),
    'O': (8, '2,-8 5,-8 6,-7 6,-1 5,0 2,0 1,-1 1,-7 2,-8'),
    'P': (7, '1,0 1,-8 5,-8 6,-7 6,-5 5,-4 1,-4'),
    'Q': (8, '2,-8 5,-8 6,-7 6,-1 5,0 2,0 1,-1 1,-7 2,-8; 4,-2 6,0'),
    'R': (8, '1,0 1,-8 5,-8 6,-7 6,-5 5,-4 1,-4; 4,-4 6,-2 6,0'),
    'S': (7, '5,-7 4,-8 2,-8 1,-7 1,-5 2,-4 4,-4 5,-3 5,-1 4,0 2,0 1,-1'),
    'T': (6, '1,-8 5,-8; 3,-8 3,0'),
    'U': (8, '1,-8 1,-1 2,0 5,0 6,-1 6,-8'),
    'V': (6, '1,-8 1,-5 3,0; 5,-8 5,-5 3,0'),
    'W': (9, '1,-8 1,-1 2,0 3,0 4,-1 4,-4; 4,-1 5,0 6,0 7,-1 7,-8'),
    'X': (7, '1,-8 1,-7 2,-5 2,-3 1,-1 1,0; 5,-8 5,-7 4,-5 4,-3 5,-1 5,0'),
    'Y': (6, '1,-8 1,-6 3,-4 3,0; 5,-8 5,-6 3,-4'),
    'Z': (7, '1,-8 5,-8 5,-7 1,-2 1,0 5,0'),
    '0': (7, '2,-8 4,-8 5,-7 5,-1 4,0 2,0 1,-1 1,-7 2,-8'),
    '1': (7, '2,-6 4,-8 4,0; 2,0 5,0'),
    '2': (7, '1,-7 2,-8 4,-8 5,-7 5,-5 1,-1 1,0 5,0'),
    '3': (7, '1,-8 5,-8 2,-5 4,-5 5,-4 5,-1 4,0 2,0 1,-1'),
    '4': (7, '1,-8 1,-3 5,-3; 4,-5 4,0'),
    '5': (7, '5,-8 1,-8 1,-4 4,-4 5,-3 5,-1 4,0 1,0'),
    '6': (7, '5,-8 2,-8 1,-7 1,-1 2,0 4,0 5,-1 5,-3 4,-4 1,-4'),
    '7': (7, '1,-8 5,-8 5,-7 2,-4 2,0'),
    '8': (7, '2,-4 1,-5 1,-7 2,-8 4,-8 5,-7 5,-5 4,-4 2,-4 1,-3 1,-1 2,0 4,0 5,-1 5,-3 4,-4'),
    '9': (7, '1,0 4,0 5,-1 5,-7 4,-8 2,-8 1,-7 1,-5 2,-4 5,-4'),
    '.': (3, '1,0'),
    ',': (3, '2,-1 2,0 1,1'),
    ':': (3, '1,-4; 1,0'),
    ';': (3, '1,-4; 1,0 1,1'),
    '!': (4, '2,-8 2,-3; 2,0'),
    '?': (6, '1,-7 2,-8 4,-8 5,-7 5,-5 4,-4 4,-3; 4,0'),
    '"': (6, '1,-8 1,-7; 4,-8 4,-7'),
    "'": (4, '1,-8 1,-7'),
    '(': (5, '4,-8 3,-7 3,0 4,1'),
    ')': (5, '1,-8 2,-7 2,0 1,1'),
    '-': (5, '1,-3 4,-3'),
    '/': (8, '1,0 6,-8'),
    '$': (7, '5,-7 2,-7 1,-6 1,-5 2,-4 4,-4 5,-3 5,-2 4,-1 1,-1; 3,-8 3,0'),
    '%': (9, '1,-8 2,-8 2,-7 1,-7 1,-8; 6,-8 1,0; 5,-1 6,-1 6,0 5,0 5,-1'),
    '~': (4, '1,-7 1,-8 2,-8'),
}
PIXEL_GLYPHS_6 = {
    'a': (8, '3,-7 6,-7 7,-6 7,0; 7,-4 3,-4 2,-3 2,-1 3,0 7,0'),
    'b': (8, '2,-10 2,0 6,0 7,-1 7,-6 6,-7 2,-7'),
    'c': (8, '7,-7 3,-7 2,-6 2,-1 3,0 7,0'),
    'd': (8, '7,-10 7,0 3,0 2,-1 2,-6 3,-7 7,-7'),
    'e': (8, '2,-4 7,-4 7,-6 6,-7 3,-7 2,-6 2,-1 3,0 7,0'),
    'f': (5, '4,-10 3,-10 2,-9 2,0; 1,-7 4,-7'),
    'g': (8, '7,-7 3,-7 2,-6 2,-3 3,-2 7,-2; 7,-7 7,1 6,2 2,2'),
    'h': (8, '2,-10 2,0; 2,-6 3,-7 6,-7 7,-6 7,0'),
    'i': (5, '3,-9; 3,-7 3,0'),
    'j': (5, '3,-9; 3,-7 3,1 2,2 1,2'),
    'k': (8, '2,-10 2,0; 7,-7 3,-3 7,0; 4,-4 7,0'),
    'l': (5, '2,-10 2,-1 3,0 4,0'),
    'm': (12, '2,-7 2,0; 2,-6 3,-7 5,-7 6,-6 6,0; 6,-6 7,-7 9,-7 10,-6 10,0'),
    'n': (8, '2,-7 2,0; 2,-6 3,-7 6,-7 7,-6 7,0'),
    'o': (8, '3,-7 6,-7 7,-6 7,-1 6,0 3,0 2,-1 2,-6 3,-7'),
    'p': (8, '2,-7 2,2; 2,-7 6,-7 7,-6 7,-3 6,-2 2,-2'),
    'q': (8, '7,-7 7,2; 7,-7 3,-7 2,-6 2,-3 3,-2 7,-2'),
    'r': (5, '2,-7 2,0; 2,-5 4,-7'),
    's': (8, '7,-7 3,-7 2,-6 2,-5 3,-4 6,-4 7,-3 7,-1 6,0 2,0'),
    't': (5, '2,-9 2,-1 3,0 4,0; 1,-7 4,-7'),
    'u': (8, '2,-7 2,-1 3,0 6,0 7,-1; 7,-7 7,0'),
    'v': (7, '2,-7 2,-5 4,0; 6,-7 6,-5 4,0'),
    'w': (10, '2,-7 2,-1 3,0 4,0 5,-1 5,-4; 5,-1 6,0 8,0 9,-1 9,-7'),
    'x': (8, '2,-7 7,0; 7,-7 2,0'),
    'y': (7, '2,-7 2,-3 3,-2 6,-2; 6,-7 6,1 5,2 2,2'),
    'z': (8, '2,-7 7,-7 7,-6 2,-1 2,0 7,0'),
    'A': (8, '2,0 2,-8 4,-10 5,-10 7,-8 7,0; 2,-5 7,-5'),
    'B': (9, '1,0 1,-10 6,-10 8,-8 8,-7 6,-5 1,-5; 6,-5 8,-3 8,-2 6,0 1,0'),
    'C': (9, '8,-8 6,-10 3,-10 1,-8 1,-2 3,0 6,0 8,-2'),
    'D': (9, '1,0 1,-10 4,-10 8,-7 8,-3 4,0 1,0'),
    'E': (9, '7,-10 2,-10 2,0 7,0; 2,-5 5,-5'),
    'F': (8, '7,-10 2,-10 2,0; 2,-5 5,-5'),
    'G': (9, '8,-8 6,-10 3,-10 1,-8 1,-2 3,0 6,0 8,-2 8,-5 4,-5'),
    'H': (10, '2,-10 2,0; 9,-10 9,0; 2,-5 9,-5'),
    'I': (4, '2,-10 2,0'),
    'J': (7, '5,-10 5,-2 3,0 2,-2'),
    'K': (9, '1,-10 1,0; 8,-10 3,-5 8,0'),
    'L': (8, '2,-10 2,0 7,0'),
    'M': (11, '2,0 2,-10 6,-6 10,-10 10,0'),
    'N': (9, '1,0 1,-10; 1,-8 8,-2; 8,-10 8,0'),
    'O': (10, '4,-10 7,-10 9,-8 9,-2 7,0 4,0 2,-2 2,-8 4,-10'),
    'P': (9, '1,0 1,-10 6,-10 8,-8 8,-7 6,-5 1,-5'),
    'Q': (10, '4,-10 7,-10 9,-8 9,-2 7,0 4,0 2,-2 2,-8 4,-10; 6,-3 9,0'),
    'R': (9, '1,0 1,-10 6,-10 8,-8 8,-7 6,-5 1,-5; 4,-5 8,-1 8,0'),
    'S': (9, '7,-8 5,-10 4,-10 2,-8 2,-7 4,-5 5,-5 7,-3 7,-2 5,0 4,0 2,-2'),
    'T': (7, '1,-10 6,-10; 3,-10 3,0'),
    'U': (10, '2,-10 2,-2 4,0 7,0 9,-2 9,-10'),
    'V': (8, '2,-10 2,-7 4,-1 4,0; 7,-10 7,-7 5,-1 5,0'),
    'W': (11, '2,-10 2,-1 3,0 5,0 6,-1 6,-5; 6,-1 7,0 9,0 10,-1 10,-10'),
    'X': (9, '2,-10 2,-8 4,-7 4,-3 2,-2 2,0; 7,-10 7,-8 5,-7 5,-3 7,-2 7,0'),
    'Y': (8, '2,-10 2,-8 4,-5 4,0; 7,-10 7,-8 5,-5 4,-5'),
    'Z': (9, '2,-10 7,-10 7,-8 2,-3 2,0 7,0'),
    '0': (9, '4,-10 5,-10 7,-8 7,-2 5,0 4,0 2,-2 2,-8 4,-10'),
    '1': (9, '3,-8 5,-10 5,0; 3,0 7,0'),
    '2': (9, '2,-8 4,-10 5,-10 7,-8 7,-7 2,-2 2,0 7,0'),
    '3': (9, '2,-10 7,-10 4,-7 5,-7 7,-5 7,-2 5,0 4,0 2,-2'),
    '4': (9, '2,-10 2,-3 7,-3; 5,-7 5,0'),
    '5': (9, '7,-10 2,-10 2,-5 5,-5 7,-3 7,-2 5,0 2,0'),
    '6': (9, '7,-10 4,-10 2,-8 2,-2 4,0 5,0 7,-2 7,-3 5,-5 2,-5'),
    '7': (9, '2,-10 7,-10 7,-8 4,-5 4,0'),
    '8': (9, '4,-5 2,-7 2,-8 4,-10 5,-10 7,-8 7,-7 5,-5 4,-5 2,-3 2,-2 4,0 5,0 7,-2 7,-3 5,-5'),
    '9': (9, '2,0 5,0 7,-2 7,-8 5,-10 4,-10 2,-8 2,-7 4,-5 7,-5'),
    '.': (4, '2,0'),
    ',': (4, '3,-1 3,0 2,1 2,2'),
    ':': (4, '2,-5; 2,0'),
    ';': (4, '2,-5; 2,0 2,2'),
    '!': (5, '3,-10 3,-3; 3,0'),
    '?': (8, '2,-8 4,-10 5,-10 7,-8 7,-7 5,-5 5,-3; 5,0'),
    '"': (7, '2,-10 2,-8; 5,-10 5,-8'),
    "'": (5, '2,-10 2,-8'),
    '(': (6, '5,-10 3,-8 3,0 5,2'),
    ')': (6, '2,-10 4,-8 4,0 2,2'),
    '-': (6, '2,-3 5,-3'),
    '/': (10, '2,0 9,-10'),
    '$': (9, '7,-8 6,-9 3,-9 2,-8 2,-7 4,-5 5,-5 7,-3 7,-2 6,-1 3,-1 2,-2; 5,-10 5,0'),
    '%': (11, '2,-10 4,-10 4,-8 2,-8 2,-10; 9,-10 2,0; 7,-2 9,-2 9,0 7,0 7,-2'),
    '~': (5, '2,-8 2,-10 4,-10'),
}
SIZED_GLYPHS = {5: PIXEL_GLYPHS_5, 6: PIXEL_GLYPHS_6}

# Advances at size 4, in pixels, wider than Hershey's: V converges to one pixel in five columns, the
# comma has a tail beside its full stop.
PIXEL_ADVANCE_4 = {'V': 6, ',': 3}

# Per size: the lowest row of the accents of small letters and of capitals (and ĺ); the háček of
# ď ť ľ Ľ, an upright beside the stem a blank column clear of the letter (its column, its rows);
# the small letter i without its dot, for í.
GRIDS = {
    4: dict(accent_row={False: -6, True: -8}, apostrophe={'d': 6, 't': 4, 'l': 3, 'L': 3},
            apostrophe_rows=(-6, -5), dotless_i='1,-4 1,0'),
    5: dict(accent_row={False: -7, True: -10}, apostrophe={'d': 8, 't': 5, 'l': 3, 'L': 4},
            apostrophe_rows=(-8, -7), dotless_i='2,-5 2,0'),
    6: dict(accent_row={False: -9, True: -12}, apostrophe={'d': 10, 't': 6, 'l': 6, 'L': 5},
            apostrophe_rows=(-10, -8), dotless_i='3,-7 3,0'),
}
# Marks drawn by hand, and advances in pixels, where the rule does not fit: at size 4 the čárka of í
# stands clear of the column of the dot of i, so the two differ in more than a pixel.
PIXEL_MARKS = {4: {0xA1: '2,-6 3,-7'}}
PIXEL_COMPOSED_ADVANCE = {4: {0xA1: 3}, 5: {0xA1: 4}, 6: {0xA1: 5}}


def grid_strokes(text):
    return [[tuple(float(v) for v in p.split(',')) for p in part.split()] for part in text.split(';')]


def pixel_glyph(advance, text):
    g = Glyph(advance, [[(x * PIXEL_X, y * PIXEL_Y) for x, y in s] for s in grid_strokes(text)])
    g.on_grid = True
    return g


def pixel_columns(glyph):
    xs = [x / PIXEL_X for x, _ in glyph.points()]
    return min(xs), max(xs)


def pixel_accent(kind, left, right, upper, size):
    """Strokes of an accent over ink from column left to right, in pixels of the size, its lowest row
    at the size's accent row."""
    centre = (left + right) / 2
    b = GRIDS[size]['accent_row'][upper]
    c = math.floor(centre + 0.5)  # the middle column of a mark of odd width
    wide = size > 4 and right - left >= 4  # room for a mark five pixels wide
    if kind == 'acute':  # a čárka that slants up to the right, heavier at its top
        if size == 4:
            return [[(c - 1, b), (c, b - 1), (c + 1, b - 1)]]
        if size == 5 and upper:
            # two rows, as at size 4: the capitals' three rows reached the ring of the button above
            # "Útok", a row higher than any other text of the size
            return [[(c - 1, b), (c, b - 1), (c + 1, b - 1)]]
        if size == 5:
            return [[(c - 1, b), (c + 1, b - 2)]]
        return [[(c - 2, b), (c - 1, b - 1), (c, b - 1), (c + 1, b - 2)]]
    if kind in ('caron', 'circumflex'):  # a "v" (or its mirror) three or five pixels wide
        w, h = (2, 2) if wide else (1, 1)
        low, high = (b, b - h) if kind == 'caron' else (b - h, b)
        return [[(c - w, high), (c, low), (c + w, high)]]
    if kind == 'ring':  # round one blank pixel at size 4, two at size 5, four at size 6
        if size == 4:
            return [[(c, b - 2), (c + 1, b - 1), (c, b), (c - 1, b - 1), (c, b - 2)]]
        x = math.floor(centre - 1.5)
        if size == 5:
            return [[(x + 1, b - 2), (x + 2, b - 2), (x + 3, b - 1), (x + 2, b), (x + 1, b), (x, b - 1), (x + 1, b - 2)]]
        return [[(x + 1, b - 3), (x + 2, b - 3), (x + 3, b - 2), (x + 3, b - 1), (x + 2, b), (x + 1, b), (x, b - 1),
                 (x, b - 2), (x + 1, b - 3)]]
    if kind == 'diaeresis':
        row = b if size == 4 else b - 1
        return [[(math.ceil(centre - 1.5), row)], [(math.floor(centre + 1.5), row)]]
    raise ValueError(kind)


def grid_marks(base_px, base_ch, kind, size, code):
    """The marks of a composed letter in pixels of the size, over its letter's strokes in pixels."""
    if code in PIXEL_MARKS.get(size, {}):
        return grid_strokes(PIXEL_MARKS[size][code])
    grid = GRIDS[size]
    if kind == 'apostrophe':
        x = grid['apostrophe'][base_ch]
        return [[(x, grid['apostrophe_rows'][0]), (x, grid['apostrophe_rows'][1])]]
    xs = [x for s in base_px for x, _ in s]
    return pixel_accent(kind, min(xs), max(xs), base_ch.isupper() or base_ch in 'bdfhklt', size)


def compose_pixel(base, base_ch, kind, code):
    g = pixel_glyph(base.advance, GRIDS[4]['dotless_i']) if base_ch == 'i' else base.copy()
    letter_px = [[(x / PIXEL_X, y / PIXEL_Y) for x, y in s] for s in g.strokes]
    marks = grid_marks(letter_px, base_ch, kind, 4, code)
    g.letter_strokes = len(g.strokes)
    g.strokes += [[(x * PIXEL_X, y * PIXEL_Y) for x, y in m] for m in marks]
    return g


# Pixels per half unit of the rasteriser (platform/drawing/stroke_fonts.cpp) for the small font at size 4,
# and the sizes above it that have their own table.
SMALL_SCALE = ((27, 200), (1, 6))
SIZE_RATIOS = {5: (4, 3), 6: (5, 3)}


def raster(v, a, r):
    """The rasteriser's v * a * r rounded half away from zero."""
    n, d = v * a[0] * r[0], a[1] * r[1]
    return (2 * n + d) // (2 * d) if n >= 0 else -((-2 * n + d) // (2 * d))


def half_units_for(pixel, a, r):
    """Half units that the rasteriser puts on the given pixel."""
    h = round(pixel * a[1] * r[1] / (a[0] * r[0]))
    for cand in (h, h - 1, h + 1):
        if raster(cand, a, r) == pixel:
            return cand
    raise ValueError(pixel)


def to_units(advance, strokes, size):
    """A glyph drawn in pixels of a size, in the units its table holds."""
    r = (1, 1) if size == 4 else SIZE_RATIOS[size]
    g = Glyph(half_units_for(advance, SMALL_SCALE[0], r) / 2,
              [[(half_units_for(x, SMALL_SCALE[0], r) / 2, half_units_for(y, SMALL_SCALE[1], r) / 2)
                for x, y in s] for s in strokes])
    g.on_grid = True
    return g


def sized_font(dense, size):
    """The small font's table for a larger size: its own grid glyphs and composed letters; the
    symbols the texts never use and the frame glyphs are those of size 4, scaled."""
    glyphs = [g.copy() for g in dense]
    letters = {}
    for ch, (advance, text) in SIZED_GLYPHS[size].items():
        letters[ch] = grid_strokes(text)
        glyphs[ord(ch)] = to_units(advance, letters[ch], size)
    for code, (base_ch, kind) in COMPOSED.items():
        base = grid_strokes(GRIDS[size]['dotless_i']) if base_ch == 'i' else letters[base_ch]
        advance = PIXEL_COMPOSED_ADVANCE.get(size, {}).get(code)
        if advance is None:
            advance = raster(q(dense[code].advance), SMALL_SCALE[0], SIZE_RATIOS[size])
        glyphs[code] = to_units(advance, base + grid_marks(base, base_ch, kind, size, code), size)
    return glyphs


def build_font(font, hershey_dir):
    cfg = FONTS[font]
    hershey = read_jhf(os.path.join(hershey_dir, cfg['file']))
    glyphs = [None] * 256
    for i, g in enumerate(hershey[:95]):
        glyphs[32 + i] = squash(g, cfg['descender_squash'])
    if cfg['stretch_x_height']:
        old, new = cfg['stretch_x_height']
        for c in range(ord('a'), ord('z') + 1):
            glyphs[c] = stretch(glyphs[c], old, new, cfg['cap'])
        glyphs[ord('!')] = exclamation(font)
        glyphs[ord('o')] = small_o()
        # the common round letters a touch tighter, so that at size 5 they advance like the space
        # and the buttons' recoloured letters land on theirs
        for c in 'abdghnopqu':
            glyphs[ord(c)].advance = 18
        respace(glyphs[ord('i')], 10)
        respace(glyphs[ord('l')], 10)
        # The buttons recolour their first two letters by drawing "N     " and " a    " over
        # "Nahoru", each centred, so a letter lands on its own only where the word and its padded
        # copies add up alike. These advances put the first letters at size 5 on their own but
        # Vezmi's ("ezmi" stays wider than four spaces); the second letters stay a pixel off where a
        # capital and a round letter cannot together match two spaces (tests/unit/fonts_test.cpp
        # holds the table). m and r are squeezed so they still clear their neighbours; they, and N
        # at size 6, are a pixel narrower at the other sizes too.
        for c in 'NP':
            respace(glyphs[ord(c)], 20.5)
        glyphs[ord('u')].advance = 18.5
        narrow(glyphs[ord('m')], 26, 23.5)
        narrow(glyphs[ord('r')], 12, 9)
    glyphs[32] = Glyph(cfg['space'], [])
    glyphs[ord('-')] = hyphen(font)
    glyphs[ord('~')] = tilde(font)
    for code in range(0x10, 0x14):
        glyphs[code] = frame_glyph(code)
    if font == 'small':
        # the advances stay, so every text keeps its width and place; the strokes are redrawn
        composed_advance = {code: compose(font, glyphs[ord(b)], b, kind).advance
                            for code, (b, kind) in COMPOSED.items()}
        for ch, text in PIXEL_GLYPHS.items():
            advance = glyphs[ord(ch)].advance
            if ch in PIXEL_ADVANCE_4:
                advance = half_units_for(PIXEL_ADVANCE_4[ch], SMALL_SCALE[0], (1, 1)) / 2
            glyphs[ord(ch)] = pixel_glyph(advance, text)
        for code in range(33, 127):
            if chr(code) not in PIXEL_GLYPHS:  # symbols the texts never use: Hershey's, to the new height
                glyphs[code] = scale_y(glyphs[code], PIXEL_Y * 6 / cfg['cap'])
    for code, (base_ch, kind) in COMPOSED.items():
        if font == 'small':
            glyphs[code] = compose_pixel(glyphs[ord(base_ch)], base_ch, kind, code)
            glyphs[code].advance = composed_advance[code]  # ď ť ľ are wider than their letters
            if code in PIXEL_COMPOSED_ADVANCE[4]:
                glyphs[code].advance = half_units_for(PIXEL_COMPOSED_ADVANCE[4][code], SMALL_SCALE[0], (1, 1)) / 2
        else:
            glyphs[code] = compose(font, glyphs[ord(base_ch)], base_ch, kind)
    return glyphs


def q(v):
    """Half units, rounded half away from zero."""
    v2 = v * 2
    return int(math.floor(v2 + 0.5)) if v2 >= 0 else -int(math.floor(-v2 + 0.5))


def encode(glyphs):
    points, table = [], []
    for code, g in enumerate(glyphs):
        if g is None:
            table.append(None)
            continue
        first = len(points) // 2
        for k, s in enumerate(g.strokes):
            if k:
                points += [PEN_UP, PEN_UP]
            last = None
            for x, y in s:
                p = (q(x), q(y))
                if p == last:
                    continue
                assert -127 <= p[0] <= 127 and -127 <= p[1] <= 127, (code, p)
                points += list(p)
                last = p
        count = len(points) // 2 - first
        assert 0 <= q(g.advance) <= 255
        table.append((first, count, q(g.advance)))
    return points, table


def char_comment(code):
    if 0x20 <= code < 0x7F:
        ch = chr(code)
        return {'\\': 'backslash'}.get(ch, ch)
    upper = {c: u for c, u in zip(range(0x80, 0xAC),
                                  'ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ')}
    return upper.get(code, {0x10: 'frame, triangle right', 0x11: 'frame, triangle left',
                            0x12: 'frame, dash', 0x13: 'frame, dash'}.get(code, ''))


def emit_font(out, font, glyphs, size=None):
    cfg = FONTS[font]
    points, table = encode(glyphs)
    ident = ('Small' if font == 'small' else 'Script') + (str(size) if size else '')
    name = f'{font}_font_table' + (f'_size{size}' if size else '')
    out.append(f'constexpr std::int8_t k{ident}Points[] = {{')
    for k in range(0, len(points), 24):
        out.append('    ' + ', '.join(str(v) for v in points[k:k + 24]) + ',')
    out.append('};')
    out.append('')
    out.append(f'constexpr StrokeGlyph k{ident}Glyphs[256] = {{')
    for code, entry in enumerate(table):
        first, count, advance = entry
        comment = char_comment(code)
        out.append(f'    {{{first}, {count}, {advance}}},  // 0x{code:02X} {comment}'.rstrip())
    out.append('};')
    return (f'const StrokeFontTable {name} = {{k{ident}Glyphs, k{ident}Points, '
            f'{q(cfg.get("ascent", cfg["cap"]))}, {q(cfg.get("depth", cfg["descent"]))}, {q(cfg["space"])}}};')


def generate(hershey_dir):
    out = [
        '// Generated by tools/make_fonts.py, do not edit.',
        '// The small font\'s letters, digits and punctuation are drawn on its pixel grid in the generator;',
        '// its advances and other symbols and the script font are built from the Hershey fonts futural.jhf',
        '// and scripts.jhf; see',
        '// data/fonts/HERSHEY-ACKNOWLEDGEMENT. The Hershey Fonts were originally created by Dr. A. V. Hershey',
        '// while working at the U. S. National Bureau of Standards. The format of the Font data in this',
        '// distribution was originally created by James Hurt, Cognition, Inc.',
        '// Coordinates are half Hershey units: x from the glyph\'s left edge, y from the baseline, down positive.',
        '#include "platform/drawing/stroke_font_data.h"',
        '',
        '// The tables keep the generator\'s layout.',
        '// clang-format off',
        'namespace platform {',
        'namespace {',
        '',
    ]
    tables = []
    for font in ('small', 'script'):
        glyphs = build_font(font, hershey_dir)
        # every code without a glyph gets an empty entry: the table is dense 0..255
        dense = [g if g is not None else Glyph(FONTS[font]['space'], []) for g in glyphs]
        tables.append(emit_font(out, font, dense))
        out.append('')
        if font == 'small':
            for size in SIZE_RATIOS:
                tables.append(emit_font(out, font, sized_font(dense, size), size))
                out.append('')
    out.append('}  // namespace')
    out.append('')
    out.extend(tables)
    out.append('')
    out.append('// clang-format on')
    out.append('}  // namespace platform')
    return '\n'.join(out) + '\n'


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--check', action='store_true', help='compare a fresh build with the checked-in file')
    ap.add_argument('--hershey', default=HERSHEY_DIR, help='folder of the .jhf files')
    ap.add_argument('--out', default=OUTPUT)
    args = ap.parse_args()
    if args.check:
        if not os.path.isdir(args.hershey):
            print(f'skipped: {args.hershey} is not installed')
            return 0
        text = generate(args.hershey)
        with tempfile.NamedTemporaryFile('w', suffix='.cpp', delete=False, encoding='utf-8') as tmp:
            tmp.write(text)
            tmp_name = tmp.name
        try:
            with open(tmp_name, encoding='utf-8') as a, open(args.out, encoding='utf-8') as b:
                same = a.read() == b.read()
        except FileNotFoundError:
            same = False
        finally:
            os.unlink(tmp_name)
        if not same:
            print(f'{args.out} is out of date: run tools/make_fonts.py', file=sys.stderr)
            return 1
        print('up to date')
        return 0
    text = generate(args.hershey)
    with open(args.out, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
