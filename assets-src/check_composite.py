#!/usr/bin/env python3
"""Checks the glassware PNGs the way the program shows them.

Each picture is reduced to one third of its size (3x3 box average, like a
smooth scaling) and laid on a 1700x1000 grey canvas at its widget position,
over translucent blue liquid rectangles and a few 5x5 particles, so that one
can look at whether the glass frames the liquid.  It also prints the highest
alpha found in the regions that must stay see-through.

Usage: check_composite.py [OUTPUT_DIR]   (default: /tmp)
Writes composite_becherNNN.png, composite_buretteNN.png and zoomed crops.
Standard library only.
"""

import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "data", "assets")


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, inter = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and inter == 0 and ctype in (2, 6), path
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        ft = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ft == 1:
                line[x] = (line[x] + a) & 255
            elif ft == 2:
                line[x] = (line[x] + b) & 255
            elif ft == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ft == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pr) & 255
        rows.append(line)
        prev = line
    if bpp == 3:
        rows = [bytearray(b for x in range(w) for b in (r[3 * x], r[3 * x + 1],
                                                        r[3 * x + 2], 255))
                for r in rows]
    return w, h, rows


def write_png(path, w, h, rgb_rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rgb_rows)

    def chunk(kind, body):
        c = struct.pack(">I", len(body)) + kind + body
        return c + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def downscale3(w, h, rows):
    """3x3 box average with premultiplied alpha; returns RGBA float pixels."""
    ow, oh = w // 3, h // 3
    out = []
    for y in range(oh):
        line = []
        for x in range(ow):
            r = g = b = a = 0.0
            for dy in range(3):
                src = rows[3 * y + dy]
                for dx in range(3):
                    k = 4 * (3 * x + dx)
                    al = src[k + 3] / 255.0
                    r += src[k] * al
                    g += src[k + 1] * al
                    b += src[k + 2] * al
                    a += al
            if a > 0:
                line.append((r / a, g / a, b / a, a / 9.0))
            else:
                line.append((0.0, 0.0, 0.0, 0.0))
        out.append(line)
    return ow, oh, out


class Canvas:
    """Part of the 1700x1000 widget, from (ox, oy), w x h pixels."""

    def __init__(self, ox, oy, w, h, colour):
        self.ox, self.oy, self.w, self.h = ox, oy, w, h
        self.px = [[list(colour) for _ in range(w)] for _ in range(h)]

    def blend(self, x, y, rgb, a):
        x -= self.ox
        y -= self.oy
        if 0 <= x < self.w and 0 <= y < self.h and a > 0:
            p = self.px[y][x]
            for i in range(3):
                p[i] = p[i] * (1 - a) + rgb[i] * a

    def rect(self, x0, y0, x1, y1, rgb, a):
        """Inclusive rectangle."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.blend(x, y, rgb, a)

    def polygon(self, pts, rgb, a):
        ys = [p[1] for p in pts]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            n = len(pts)
            for i in range(n):
                (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
                if y1 == y2:
                    continue
                if min(y1, y2) <= y + 0.5 < max(y1, y2):
                    xs.append(x1 + (y + 0.5 - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(round(xs[i])), int(round(xs[i + 1])) + 1):
                    self.blend(x, y, rgb, a)

    def image(self, x0, y0, ow, oh, pix):
        for y in range(oh):
            for x in range(ow):
                r, g, b, a = pix[y][x]
                self.blend(x0 + x, y0 + y, (r, g, b), a)

    def crop(self, x0, y0, x1, y1, zoom):
        rows = []
        for y in range(y0, y1 + 1):
            line = bytearray()
            for x in range(x0, x1 + 1):
                p = self.px[y - self.oy][x - self.ox]
                line += bytes(int(max(0, min(255, round(c)))) for c in p) * zoom
            for _ in range(zoom):
                rows.append(line)
        return (x1 - x0 + 1) * zoom, (y1 - y0 + 1) * zoom, rows


BLUE = (40, 110, 230)
DOT_COLOURS = [(255, 200, 0), (230, 40, 40), (255, 255, 255), (20, 20, 20)]


def max_alpha(pix, x0, y0, box, skip_rows=()):
    """Highest alpha (0..255) of the reduced picture inside box (screen coords)."""
    bx0, by0, bx1, by1 = box
    best = 0
    for y in range(by0, by1 + 1):
        if y in skip_rows:
            continue
        for x in range(bx0, bx1 + 1):
            best = max(best, pix[y - y0][x - x0][3] * 255)
    return best


def check_beaker(name, outdir):
    w, h, rows = read_png(os.path.join(ASSETS, name + ".png"))
    ow, oh, pix = downscale3(w, h, rows)
    x0, y0 = 450, 700
    c = Canvas(430, 680, 260, 290, (140, 140, 140))
    c.rect(470, 848, 644, 931, BLUE, 0.45)
    for i, (x, y) in enumerate([(469, 764), (640, 764), (469, 929), (640, 929),
                                (550, 800), (600, 900), (500, 860)]):
        c.rect(x, y, x + 4, y + 4, DOT_COLOURS[i % 4], 1.0)
    c.image(x0, y0, ow, oh, pix)
    cw, ch, crop = c.crop(440, 690, 673, 955, 3)
    write_png(os.path.join(outdir, "composite_%s.png" % name), cw, ch, crop)
    # Interior apart from the graduation side (x 471..600) must stay clear.
    m = max_alpha(pix, x0, y0, (471, 764, 600, 933))
    print("%s: %dx%d -> %dx%d, max alpha left/middle interior = %d"
          % (name, w, h, ow, oh, round(m)))
    m2 = max_alpha(pix, x0, y0, (470, 764, 643, 933))
    print("%s: max alpha whole interior (graduations included) = %d" % (name, round(m2)))


def check_burette(name, outdir):
    w, h, rows = read_png(os.path.join(ASSETS, name + ".png"))
    ow, oh, pix = downscale3(w, h, rows)
    x0, y0 = 550, 0
    c = Canvas(530, 0, 90, 790, (140, 140, 140))
    c.rect(555, 200, 564, 694, BLUE, 0.45)
    c.rect(555, 694, 564, 737, BLUE, 0.45)
    c.polygon([(555, 738), (558, 762), (563, 762), (565, 738)], BLUE, 0.45)
    for i, (x, y) in enumerate([(556, 30), (559, 300), (556, 690), (559, 720),
                                (557, 745), (558, 757)]):
        c.rect(x, y, x + 4, y + 4, DOT_COLOURS[i % 4], 1.0)
    c.rect(580, 695, 591, 739, (200, 60, 60), 1.0)   # tap slider
    c.image(x0, y0, ow, oh, pix)
    cw, ch, crop = c.crop(540, 0, 603, 779, 2)
    write_png(os.path.join(outdir, "composite_%s.png" % name), cw, ch, crop)
    cw, ch, crop = c.crop(540, 650, 603, 779, 6)
    write_png(os.path.join(outdir, "composite_%s_bas.png" % name), cw, ch, crop)
    cw, ch, crop = c.crop(540, 0, 603, 200, 5)
    write_png(os.path.join(outdir, "composite_%s_haut.png" % name), cw, ch, crop)
    print("%s: %dx%d -> %dx%d, max alpha column (x 556..563, y 30..694, "
          "graduations included) = %d"
          % (name, w, h, ow, oh, round(max_alpha(pix, x0, y0, (556, 30, 563, 694)))))
    cap = int(name[len("burette"):])
    ticks = set()
    for v in range(cap + 1):
        r = int(30 + v / cap * 665 + 0.5)
        ticks.update((r, r + 1))
    print("%s: same, graduation rows left out = %d"
          % (name, round(max_alpha(pix, x0, y0, (556, 30, 563, 694), ticks))))
    print("%s: max alpha tip (x 555..564, y 694..737), graduation rows left out = %d"
          % (name, round(max_alpha(pix, x0, y0, (555, 694, 564, 737), ticks))))
    cone = 0
    for y in range(738, 763):
        t = (y + 0.5 - 738) / 24.0
        for x in range(550, 570):   # pixels whose centre is inside the cone
            if 555 + 3 * t <= x + 0.5 <= 565 - 2 * t:
                cone = max(cone, pix[y - y0][x - x0][3] * 255)
    print("%s: max alpha drip cone = %d" % (name, round(cone)))
    print("%s: max alpha under the tap slider (580..591, 695..740) = %d"
          % (name, round(max_alpha(pix, x0, y0, (580, 695, 591, 740)))))


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else "/tmp"
    os.makedirs(outdir, exist_ok=True)
    for n in ("becher100", "becher200", "becher400"):
        check_beaker(n, outdir)
    for n in ("burette25", "burette50"):
        check_burette(n, outdir)


if __name__ == "__main__":
    main()
