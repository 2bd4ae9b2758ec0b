"""The pictures the test scripts read: the programs' 8-bit palette PNGs (shots and screenshots) and X
window captures (xwd), and the 16 colours both show."""
import struct
import zlib

PALETTE = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170), (170, 85, 0),
           (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255), (255, 85, 85),
           (255, 85, 255), (255, 255, 85), (255, 255, 255)]


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def read_palette_png(path):
    """(width, height, indices): the colour numbers of an 8-bit palette PNG, row after row."""
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', '%s is not a PNG' % path
    pos, idat, width, height = 8, b'', 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour == 3, '%s is not an 8-bit palette image' % path
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, out, prev = zlib.decompress(idat), bytearray(), bytearray(width)
    for y in range(height):
        f = raw[y * (width + 1)]
        line = bytearray(raw[y * (width + 1) + 1:(y + 1) * (width + 1)])
        for x in range(width):
            a = line[x - 1] if x else 0
            b, c = prev[x], prev[x - 1] if x else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                line[x] = (line[x] + _paeth(a, b, c)) & 255
        out += line
        prev = line
    return width, height, bytes(out)


def read_xwd(path):
    """(width, height, at): an X capture of 32-bit pixels, with at(x, y) giving the (r, g, b) there."""
    with open(path, 'rb') as f:
        data = f.read()
    h = struct.unpack('>25I', data[:100])
    header_size, width, height, bpp, bpl, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
    pixels = data[header_size + 12 * ncolors:]

    def at(x, y):
        v = struct.unpack_from('<I', pixels, y * bpl + x * bpp // 8)[0]
        return (v >> 16) & 255, (v >> 8) & 255, v & 255
    return width, height, at


def xwd_lit_box(path):
    """(x0, y0, x1, y1): the smallest rectangle holding every pixel of an X capture that is not black,
    or None for an all-black capture."""
    with open(path, 'rb') as f:
        data = f.read()
    h = struct.unpack('>25I', data[:100])
    header_size, width, height, bpp, bpl, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
    assert bpp == 32, 'a capture of 32-bit pixels'
    pixels = data[header_size + 12 * ncolors:]
    box = None
    for y in range(height):
        row = pixels[y * bpl:y * bpl + width * 4]
        for channel in (row[0::4], row[1::4], row[2::4]):
            lit = channel.strip(b'\0')
            if not lit:
                continue
            x0 = len(channel) - len(channel.lstrip(b'\0'))
            x1 = len(channel.rstrip(b'\0')) - 1
            box = (x0, y, x1, y) if box is None else (min(box[0], x0), box[1], max(box[2], x1), y)
    return box

