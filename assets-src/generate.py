#!/usr/bin/env python3
"""Writes the SVG sources of Ondivar's pictures (glassware, icon, logo, splash).

The SVG files are committed next to this script; run it again only to change
the drawings, then run render.sh to make the PNG files in data/assets/.

Glassware pictures use a viewBox in on-screen pixels (the picture is shown at
one third of its PNG size), so every coordinate below is a widget pixel minus
the position of the picture.  One on-screen pixel is three PNG pixels.

Standard library only.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

FONT = "DejaVu Sans, Bitstream Vera Sans, sans-serif"

# Glass colours (clean borosilicate look on a mid grey background).
GLASS_OUTLINE = "#2d3f50"     # outer edge of the glass, dark grey-blue
GLASS_INNER = "#6f879c"       # inner edge of a wall, lighter grey-blue
GLASS_BODY = "#dceaf3"        # body of the walls (translucent)
HIGHLIGHT = "#ffffff"
SHADOW = "#15212b"


def fmt(v):
    """Short number formatting for SVG attributes."""
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg_doc(width_px, height_px, view_w, view_h, body, title):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
        'width="%d" height="%d" viewBox="0 0 %s %s">\n'
        '<title>%s</title>\n%s\n</svg>\n'
        % (width_px, height_px, fmt(view_w), fmt(view_h), title, body)
    )


def write(name, text):
    path = os.path.join(HERE, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", path)


def row(y):
    """Screen row on which a level at (possibly fractional) y is drawn."""
    return math.floor(y + 0.5)


# ---------------------------------------------------------------------------
# Beakers.  Picture at screen (450, 700), 214 x 246 on screen, PNG 642 x 738.
# Interior (liquid x 471..642, particles x 469..644, y 764..933) stays clear.
# ---------------------------------------------------------------------------

BK_X0, BK_Y0 = 450, 700
BK_W, BK_H = 214, 246


def bx(x):
    return x - BK_X0


def by(y):
    return y - BK_Y0


def beaker(capacity, majors, minor_step):
    L_OUT, L_IN = 16.5, 19.5        # left wall: screen x 466..469
    R_IN, R_OUT = 194.5, 197.5      # right wall: screen x 644..647
    FLOOR_TOP, FLOOR_BOT = 234.5, 244.5   # glass floor: screen y 934..944
    RIM = 39.0                       # top of the right rim (screen y 739)
    TIP = (6.6, 37.0)                # pouring spout lip (screen 456.6, 737)
    R = 5.0                          # outer radius of the bottom corners

    out = []

    # Very faint reflections on the front glass (alpha well under 25/255).
    out.append(
        '<defs>\n'
        '<linearGradient id="streak" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#fff" stop-opacity="0"/>'
        '<stop offset="0.2" stop-color="#fff" stop-opacity="0.07"/>'
        '<stop offset="0.8" stop-color="#fff" stop-opacity="0.07"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/>'
        '</linearGradient>\n'
        '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#eef6fb" stop-opacity="0.55"/>'
        '<stop offset="0.5" stop-color="#c9dbe7" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#9fb6c7" stop-opacity="0.6"/>'
        '</linearGradient>\n'
        '</defs>')
    out.append('<g id="reflets">'
               '<rect x="25" y="70" width="4" height="160" fill="url(#streak)"/>'
               '<rect x="31" y="80" width="1.2" height="140" fill="url(#streak)"/>'
               '<rect x="186" y="75" width="2.5" height="150" fill="url(#streak)"/>'
               '</g>')

    # Glass body: left wall with the spout, floor, right wall (one U shape).
    body = (
        "M %s,%s C 11,39.5 16,44.5 16,53 L 16,%s A %s %s 0 0 0 %s,245 "
        "L %s,245 A %s %s 0 0 0 198,%s L 198,%s "
        "C 198,37.2 199.2,37 199.6,37 C 200.6,37 200.6,36 199.4,36 "
        "L 195.4,36 C 194.5,36 194,36.8 194,38 L 194,234 L 20,234 L 20,50 "
        "C 20,43.5 14.5,38.6 7.6,35.6 C 6.2,35 5.2,36.4 %s,%s Z"
        % (fmt(TIP[0]), fmt(TIP[1]), fmt(245 - R), fmt(R), fmt(R), fmt(16 + R),
           fmt(198 - R), fmt(R), fmt(R), fmt(245 - R), fmt(RIM),
           fmt(TIP[0]), fmt(TIP[1])))
    out.append('<path id="verre" d="%s" fill="%s" fill-opacity="0.34"/>'
               % (body, GLASS_BODY))
    # Thicker, more opaque glass floor.
    out.append('<rect x="16" y="234" width="182" height="11" rx="%s" '
               'fill="url(#floor)"/>' % fmt(R))

    # Inner edge (wall faces toward the liquid) and floor top.
    inner = ("M 7.2,36.4 C 14,39.5 %s,44 %s,50.5 L %s,%s L %s,%s L %s,%s"
             % (fmt(L_IN), fmt(L_IN), fmt(L_IN), fmt(FLOOR_TOP),
                fmt(R_IN), fmt(FLOOR_TOP), fmt(R_IN), fmt(RIM - 1.4)))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="1" '
               'stroke-opacity="0.9" stroke-linejoin="round" '
               'stroke-linecap="round"/>' % (inner, GLASS_INNER))
    # Outer edge.
    outer = ("M 6.4,37.6 C 11.5,40.2 %s,45 %s,53.5 L %s,%s "
             "A %s %s 0 0 0 %s,%s L %s,%s A %s %s 0 0 0 %s,%s L %s,%s"
             % (fmt(L_OUT), fmt(L_OUT), fmt(L_OUT), fmt(244.5 - (R - 0.5)),
                fmt(R - 0.5), fmt(R - 0.5), fmt(16 + R), fmt(FLOOR_BOT),
                fmt(198 - R), fmt(FLOOR_BOT), fmt(R - 0.5), fmt(R - 0.5),
                fmt(R_OUT), fmt(244.5 - (R - 0.5)), fmt(R_OUT), fmt(RIM - 0.5)))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.1" '
               'stroke-opacity="0.92" stroke-linejoin="round" '
               'stroke-linecap="round"/>' % (outer, GLASS_OUTLINE))

    # Rim: rolled edge on the right, lip of the spout on the left.
    out.append('<path d="M 194.2,37.4 C 194.6,36.2 195.4,35.6 196.6,35.6 '
               'L 199.4,35.6 C 201.2,35.6 201.2,37.6 199.6,37.8 L 198.2,38.4" '
               'fill="none" stroke="%s" stroke-width="1" stroke-opacity="0.95" '
               'stroke-linejoin="round" stroke-linecap="round"/>' % GLASS_OUTLINE)
    out.append('<circle cx="6.6" cy="36.6" r="1.5" fill="%s" fill-opacity="0.9"/>'
               % GLASS_OUTLINE)
    out.append('<circle cx="6.3" cy="36.2" r="0.6" fill="#fff" fill-opacity="0.8"/>')
    # Rim seen slightly from above: back edge (light) and front edge (darker).
    out.append('<path d="M 9.5,37.6 Q 104,31.6 195.2,36.4" fill="none" '
               'stroke="#d6e3ec" stroke-width="0.8" stroke-opacity="0.85"/>')
    out.append('<path d="M 12,40.4 Q 104,47.5 195.6,38.6" fill="none" '
               'stroke="%s" stroke-width="0.9" stroke-opacity="0.85"/>'
               % GLASS_INNER)
    out.append('<path d="M 13,41.6 Q 104,48.6 195,39.9" fill="none" '
               'stroke="#fff" stroke-width="0.5" stroke-opacity="0.55"/>')

    # White highlights on the walls and on the floor.
    out.append('<path d="M 18,58 L 18,236" stroke="#fff" stroke-width="0.7" '
               'stroke-opacity="0.75" stroke-linecap="round"/>')
    out.append('<path d="M 196.1,44 L 196.1,236" stroke="#fff" '
               'stroke-width="0.5" stroke-opacity="0.45" stroke-linecap="round"/>')
    out.append('<path d="M 24,237.4 L 190,237.4" stroke="#fff" '
               'stroke-width="0.7" stroke-opacity="0.6" stroke-linecap="round"/>')
    out.append('<path d="M 22,242.2 L 192,242.2" stroke="%s" '
               'stroke-width="0.5" stroke-opacity="0.35"/>' % SHADOW)

    # Graduations on the right, from the right wall going left.
    grads = ['<g id="graduations">']
    v = minor_step
    levels = []
    while v <= capacity + 1e-9:
        levels.append(v)
        v += minor_step
    for vol in levels:
        y_screen = 931 - (vol / capacity) * 165
        r = by(row(y_screen))
        is_major = any(abs(vol - m) < 1e-9 for m in majors)
        length = 18 if is_major else 10
        x0 = 194 - length
        grads.append('<rect x="%s" y="%s" width="%s" height="1" fill="#fff" '
                     'fill-opacity="0.92"/>' % (fmt(x0), fmt(r), fmt(length)))
        grads.append('<rect x="%s" y="%s" width="%s" height="1" fill="%s" '
                     'fill-opacity="0.32"/>'
                     % (fmt(x0), fmt(r + 1), fmt(length), SHADOW))
        if is_major:
            grads.append(
                '<text x="173.5" y="%s" text-anchor="end" font-family="%s" '
                'font-weight="bold" font-size="9" fill="#fff" fill-opacity="0.95" '
                'stroke="%s" stroke-opacity="0.55" stroke-width="0.9" '
                'stroke-linejoin="round" paint-order="stroke">%d</text>'
                % (fmt(r + 0.5 + 3.3), FONT, SHADOW, int(round(vol))))
    grads.append('<text x="193" y="61" text-anchor="end" font-family="%s" '
                 'font-weight="bold" font-size="7" fill="#fff" fill-opacity="0.9" '
                 'stroke="%s" stroke-opacity="0.5" stroke-width="0.8" '
                 'stroke-linejoin="round" paint-order="stroke">mL</text>'
                 % (FONT, SHADOW))
    grads.append('</g>')
    out.extend(grads)

    # Capacity printed on the glass, above the full line.
    out.append('<text x="28" y="61.5" font-family="%s" font-weight="bold" '
               'font-size="10" fill="#fff" fill-opacity="0.72" stroke="%s" '
               'stroke-opacity="0.25" stroke-width="0.8" stroke-linejoin="round" '
               'paint-order="stroke">%d mL</text>' % (FONT, SHADOW, capacity))

    return svg_doc(BK_W * 3, BK_H * 3, BK_W, BK_H, "\n".join(out),
                   "Becher %d mL" % capacity)


# ---------------------------------------------------------------------------
# Burettes.  Picture at screen (550, 0), 44 x 770 on screen, PNG 132 x 2310.
# Column x 555..564, y 30..694; tip down to 737; drip cone 738..762.
# ---------------------------------------------------------------------------

BU_X0, BU_Y0 = 550, 0
BU_W, BU_H = 44, 770


def burette(capacity, label_step, mid_step):
    out = []
    L_OUT, L_IN = 2.5, 4.5        # left wall: screen x 552..554
    R_IN, R_OUT = 15.5, 17.5      # right wall: screen x 565..567
    TOP = 1.2

    out.append(
        '<defs>\n'
        '<linearGradient id="streak" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#fff" stop-opacity="0"/>'
        '<stop offset="0.1" stop-color="#fff" stop-opacity="0.07"/>'
        '<stop offset="0.9" stop-color="#fff" stop-opacity="0.07"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/>'
        '</linearGradient>\n'
        '<linearGradient id="barrel" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#f4f9fc" stop-opacity="0.7"/>'
        '<stop offset="0.35" stop-color="#d7e6ef" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#8fa8ba" stop-opacity="0.6"/>'
        '</linearGradient>\n'
        '</defs>')

    # Faint reflection inside the tube.
    out.append('<rect x="6.6" y="40" width="1.4" height="650" fill="url(#streak)"/>')

    # Wall bodies (translucent glass), with the flared top (y 0..20).
    left_body = ("M 0.4,%s L 3.6,%s C 3.6,9 5,16 5,22 L 5,726 L 2,726 L 2,22 "
                 "C 2,15 0.4,8 0.4,%s Z" % (fmt(TOP), fmt(TOP), fmt(TOP)))
    right_body = ("M 21.6,%s L 18.4,%s C 18.4,9 15,16 15,22 L 15,726 L 18,726 "
                  "L 18,22 C 18,15 21.6,8 21.6,%s Z" % (fmt(TOP), fmt(TOP), fmt(TOP)))
    for d in (left_body, right_body):
        out.append('<path d="%s" fill="%s" fill-opacity="0.34"/>' % (d, GLASS_BODY))

    # Inner and outer edges.
    out.append('<path d="M 4.1,%s C 4.1,9 %s,16 %s,22 L %s,704 '
               'M 17.9,%s C 17.9,9 %s,16 %s,22 L %s,704" fill="none" stroke="%s" '
               'stroke-width="1" stroke-opacity="0.9" stroke-linecap="round"/>'
               % (fmt(TOP + 0.6), fmt(L_IN), fmt(L_IN), fmt(L_IN),
                  fmt(TOP + 0.6), fmt(R_IN), fmt(R_IN), fmt(R_IN), GLASS_INNER))
    out.append('<path d="M 0.9,%s C 0.9,8 %s,15 %s,22 L %s,704 '
               'M 21.1,%s C 21.1,8 %s,15 %s,22 L %s,704" fill="none" stroke="%s" '
               'stroke-width="1" stroke-opacity="0.92" stroke-linecap="round"/>'
               % (fmt(TOP + 0.4), fmt(L_OUT), fmt(L_OUT), fmt(L_OUT),
                  fmt(TOP + 0.4), fmt(R_OUT), fmt(R_OUT), fmt(R_OUT), GLASS_OUTLINE))
    # Rim of the open top: back edge light, front edge darker.
    out.append('<path d="M 0.6,%s L 21.4,%s" stroke="%s" stroke-width="1.1" '
               'stroke-opacity="0.9" stroke-linecap="round"/>'
               % (fmt(TOP), fmt(TOP), GLASS_OUTLINE))
    out.append('<path d="M 1.2,%s Q 11,%s 20.8,%s" fill="none" stroke="#fff" '
               'stroke-width="0.6" stroke-opacity="0.7"/>'
               % (fmt(TOP + 1.2), fmt(TOP + 2.6), fmt(TOP + 1.2)))
    # Highlights on the walls.
    out.append('<path d="M 3.5,24 L 3.5,700" stroke="#fff" stroke-width="0.6" '
               'stroke-opacity="0.75" stroke-linecap="round"/>')
    out.append('<path d="M 16.5,24 L 16.5,700" stroke="#fff" stroke-width="0.4" '
               'stroke-opacity="0.4" stroke-linecap="round"/>')

    # Graduations: level y = 30 + V / C * 665 (0 at the top).
    grads = ['<g id="graduations">']
    n = int(round(capacity))
    for vol in range(0, n + 1):
        r = by_b(row(30 + vol / capacity * 665))
        if vol % label_step == 0:
            x0, x1 = 5, 20
        elif vol % mid_step == 0:
            x0, x1 = 7, 19
        else:
            x0, x1 = 10, 18
        grads.append('<rect x="%s" y="%s" width="%s" height="1" fill="#fff" '
                     'fill-opacity="0.85"/>' % (fmt(x0), fmt(r), fmt(x1 - x0)))
        grads.append('<rect x="15" y="%s" width="%s" height="1" fill="%s" '
                     'fill-opacity="0.3"/>' % (fmt(r + 1), fmt(x1 - 15), SHADOW))
        if vol % label_step == 0:
            base = min(r + 0.5 + 2.9, 694.0)
            grads.append(
                '<text x="21" y="%s" font-family="%s" font-weight="bold" '
                'font-size="8" fill="#fff" fill-opacity="0.95" stroke="%s" '
                'stroke-opacity="0.55" stroke-width="0.8" stroke-linejoin="round" '
                'paint-order="stroke">%d</text>' % (fmt(base), FONT, SHADOW, vol))
    grads.append('</g>')
    out.extend(grads)

    # Capacity and temperature, written along the tube.
    out.append('<text transform="translate(24.5,64) rotate(90)" font-family="%s" '
               'font-weight="bold" font-size="7" fill="#fff" fill-opacity="0.8" '
               'stroke="%s" stroke-opacity="0.35" stroke-width="0.7" '
               'stroke-linejoin="round" paint-order="stroke">%d mL  20 °C</text>'
               % (FONT, SHADOW, capacity))

    # Stopcock barrel around y 705..725, tapering right to x 579.
    barrel_l = "M 0.6,704.5 L 2,704.5 L 2,725.5 L 0.6,725.5 Z"
    barrel_r = "M 18,704.5 L 24,705.6 L 29.2,707.2 L 29.2,722.8 L 24,724.4 L 18,725.5 Z"
    for d in (barrel_l, barrel_r):
        out.append('<path d="%s" fill="url(#barrel)"/>' % d)
    out.append('<rect x="5" y="704.5" width="10" height="21" fill="%s" '
               'fill-opacity="0.06"/>' % GLASS_BODY)
    # Barrel outline, interrupted where it crosses the tube.
    out.append('<path d="M 4.6,704.5 L 0.6,704.5 L 0.6,725.5 L 4.6,725.5 '
               'M 15.4,704.5 L 24,705.6 L 29.2,707.2 L 29.2,722.8 L 24,724.4 '
               'L 15.4,725.5" fill="none" stroke="%s" stroke-width="0.9" '
               'stroke-opacity="0.92" stroke-linejoin="round"/>' % GLASS_OUTLINE)
    out.append('<path d="M 19,706.8 L 28.2,708.8" stroke="#fff" stroke-width="0.8" '
               'stroke-opacity="0.8" stroke-linecap="round"/>')
    out.append('<path d="M 26.6,708 L 26.6,722" stroke="%s" stroke-width="0.6" '
               'stroke-opacity="0.6"/>' % GLASS_INNER)
    # Barrel edges seen through the tube: very faint.
    out.append('<path d="M 5,704.5 L 15,704.5 M 5,725.5 L 15,725.5" stroke="%s" '
               'stroke-width="0.4" stroke-opacity="0.12"/>' % GLASS_OUTLINE)

    # Tip below the barrel (walls stay outside x 555..564) down to y 737.
    out.append('<path d="M 2,726 L 5,726 L 5,738 L 3.4,738 Z '
               'M 15,726 L 18,726 L 17.2,738 L 15,738 Z" fill="%s" '
               'fill-opacity="0.34"/>' % GLASS_BODY)
    out.append('<path d="M 2.5,726 L 3.6,737.6 M 17.5,726 L 16.8,737.6" fill="none" '
               'stroke="%s" stroke-width="1" stroke-opacity="0.92" '
               'stroke-linecap="round"/>' % GLASS_OUTLINE)
    out.append('<path d="M 4.5,726 L 4.5,737.6 M 15.5,726 L 15.5,737.6" fill="none" '
               'stroke="%s" stroke-width="0.8" stroke-opacity="0.85"/>'
               % GLASS_INNER)
    # Drip tip: thin outlines around the cone (555,738)-(565,738)-(563,762)-(558,762).
    out.append('<path d="M 3.8,737.6 L 6.9,763.4 M 16.6,737.6 L 14.7,763.4" '
               'fill="none" stroke="%s" stroke-width="0.9" stroke-opacity="0.92" '
               'stroke-linecap="round"/>' % GLASS_OUTLINE)
    out.append('<path d="M 3.2,740 L 5.8,762" fill="none" stroke="#fff" '
               'stroke-width="0.45" stroke-opacity="0.6" stroke-linecap="round"/>')

    return svg_doc(BU_W * 3, BU_H * 3, BU_W, BU_H, "\n".join(out),
                   "Burette %d mL" % capacity)


def by_b(y):
    return y - BU_Y0


# ---------------------------------------------------------------------------
# Icon and logo: a beaker with a teal liquid, a few particles and a drop.
# ---------------------------------------------------------------------------

def icon(small):
    dark_w = 13 if small else 8
    halo_w = dark_w + (8 if small else 6)
    parts = []
    parts.append(
        '<defs>\n'
        '<linearGradient id="liq" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#2fc6b4"/>'
        '<stop offset="1" stop-color="#0f7f8c"/>'
        '</linearGradient>\n'
        '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
        '<stop offset="0.5" stop-color="#e6f2f8" stop-opacity="0.18"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0.35"/>'
        '</linearGradient>\n'
        '<clipPath id="inside"><path d="M 66,56 L 190,56 L 190,206 '
        'Q 190,216 180,216 L 76,216 Q 66,216 66,206 Z"/></clipPath>\n'
        '</defs>')
    body = ("M 46,50 Q 60,52 64,64 L 64,206 Q 64,226 84,226 L 172,226 "
            "Q 192,226 192,206 L 192,56 Q 192,48 200,48")
    # Glass back fill.
    parts.append('<path d="M 64,56 L 192,56 L 192,206 Q 192,226 172,226 L 84,226 '
                 'Q 64,226 64,206 Z" fill="url(#glass)"/>')
    # Liquid with its surface, clipped inside the glass.
    top = 128
    parts.append('<g clip-path="url(#inside)">')
    parts.append('<rect x="60" y="%d" width="136" height="110" fill="url(#liq)"/>' % top)
    parts.append('<ellipse cx="128" cy="%d" rx="66" ry="7" fill="#7fe6d7"/>' % top)
    if small:
        dots = [(96, 170, 11, "#ffb703"), (146, 158, 10, "#ffffff"),
                (124, 196, 10, "#ff5d8f"), (165, 196, 9, "#ffd166")]
    else:
        dots = [(92, 168, 7, "#ffb703"), (118, 150, 6, "#ffffff"),
                (150, 162, 7, "#ff5d8f"), (108, 196, 7, "#ffd166"),
                (140, 192, 6, "#ffffff"), (170, 182, 6, "#ffb703"),
                (84, 194, 5, "#ff5d8f"), (168, 146, 5, "#ffd166")]
    for (x, y, r, c) in dots:
        parts.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, c))
        if not small:
            parts.append('<circle cx="%s" cy="%s" r="%s" fill="#fff" '
                         'fill-opacity="0.6"/>' % (fmt(x - r * 0.35),
                                                   fmt(y - r * 0.35),
                                                   fmt(r * 0.3)))
    parts.append('</g>')
    # Graduations (regular icon only).
    if not small:
        for y, colour in ((84, "#24384a"), (106, "#24384a"),
                          (150, "#ffffff"), (172, "#ffffff")):
            parts.append('<path d="M 172,%d L 186,%d" stroke="%s" '
                         'stroke-width="4" stroke-linecap="round" '
                         'stroke-opacity="0.85"/>' % (y, y, colour))
    # Glass outline: light halo, then dark line, then white highlight.
    parts.append('<path d="%s" fill="none" stroke="#eef5fa" stroke-width="%d" '
                 'stroke-linejoin="round" stroke-linecap="round"/>' % (body, halo_w))
    parts.append('<path d="%s" fill="none" stroke="#24384a" stroke-width="%d" '
                 'stroke-linejoin="round" stroke-linecap="round"/>' % (body, dark_w))
    parts.append('<path d="M 78,76 L 78,196" stroke="#ffffff" stroke-width="%d" '
                 'stroke-linecap="round" stroke-opacity="0.85"/>'
                 % (9 if small else 6))
    # A drop falling in.
    parts.append('<path d="M 128,20 C 136,34 141,42 141,50 A 13 13 0 0 1 115,50 '
                 'C 115,42 120,34 128,20 Z" fill="#2fc6b4" stroke="#24384a" '
                 'stroke-width="%d" stroke-linejoin="round"/>' % (6 if small else 4))
    parts.append('<circle cx="123" cy="50" r="%d" fill="#fff" fill-opacity="0.7"/>'
                 % (4 if small else 3))
    size = 96 if small else 256
    return svg_doc(size, size, 256, 256, "\n".join(parts), "Ondivar")


# ---------------------------------------------------------------------------
# Button of the about box that opens the toolkit's site: a window built of
# widgets (title bar, button, slider, tick box) over the words "Qt 5".
# ---------------------------------------------------------------------------

def boite_outils():
    p = []
    p.append('<rect x="8" y="8" width="240" height="240" rx="36" fill="#233a5e"/>')
    # The window and its title bar.
    p.append('<rect x="40" y="36" width="176" height="128" rx="10" fill="#f4f7fb" '
             'stroke="#0e1a2b" stroke-width="5"/>')
    p.append('<path d="M 40,64 L 216,64" stroke="#0e1a2b" stroke-width="5"/>')
    for i, c in enumerate(("#ff6b6b", "#ffd166", "#4cc9a0")):
        p.append('<circle cx="%d" cy="50" r="6" fill="%s"/>' % (58 + 18 * i, c))
    # A push button, a slider and a ticked box.
    p.append('<rect x="56" y="78" width="70" height="26" rx="6" fill="#5aa9e6" '
             'stroke="#0e1a2b" stroke-width="3"/>')
    p.append('<path d="M 56,130 L 200,130" stroke="#8aa0b8" stroke-width="6" '
             'stroke-linecap="round"/>')
    p.append('<circle cx="150" cy="130" r="10" fill="#5aa9e6" stroke="#0e1a2b" '
             'stroke-width="3"/>')
    p.append('<rect x="150" y="78" width="26" height="26" rx="4" fill="#ffffff" '
             'stroke="#0e1a2b" stroke-width="3"/>')
    p.append('<path d="M 155,91 L 161,98 L 172,83" fill="none" stroke="#2a9d6f" '
             'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    p.append('<text x="128" y="222" font-family="%s" font-size="52" '
             'font-weight="bold" fill="#ffffff" text-anchor="middle">Qt 5</text>'
             % FONT)
    return svg_doc(128, 128, 256, 256, "\n".join(p), "Qt")


# ---------------------------------------------------------------------------
# Splash picture, 600 x 360.
# ---------------------------------------------------------------------------

def splash():
    p = []
    p.append(
        '<defs>\n'
        '<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1">'
        '<stop offset="0" stop-color="#1a2530"/>'
        '<stop offset="0.55" stop-color="#263746"/>'
        '<stop offset="1" stop-color="#32475a"/>'
        '</linearGradient>\n'
        '<radialGradient id="glow" cx="150" cy="290" r="190" '
        'gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#2fc6b4" stop-opacity="0.22"/>'
        '<stop offset="1" stop-color="#2fc6b4" stop-opacity="0"/>'
        '</radialGradient>\n'
        '<linearGradient id="liq" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#36cdb9" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#0f7d8a" stop-opacity="0.95"/>'
        '</linearGradient>\n'
        '<linearGradient id="titrant" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#7db9f0" stop-opacity="0.75"/>'
        '<stop offset="1" stop-color="#4a8fd6" stop-opacity="0.85"/>'
        '</linearGradient>\n'
        '<linearGradient id="rod" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#6d7f8f"/>'
        '<stop offset="0.4" stop-color="#c9d4dd"/>'
        '<stop offset="1" stop-color="#5b6b79"/>'
        '</linearGradient>\n'
        '<clipPath id="bk"><path d="M 84,256 L 216,256 L 216,328 Q 216,336 208,336 '
        'L 92,336 Q 84,336 84,328 Z"/></clipPath>\n'
        '</defs>')
    p.append('<rect width="600" height="360" fill="url(#bg)"/>')
    p.append('<rect width="600" height="360" fill="url(#glow)"/>')
    # Faint grid of the lab bench tiles.
    for x in range(0, 601, 40):
        p.append('<path d="M %d,0 L %d,360" stroke="#ffffff" stroke-opacity="0.025"/>'
                 % (x, x))
    for y in range(0, 361, 40):
        p.append('<path d="M 0,%d L 600,%d" stroke="#ffffff" stroke-opacity="0.025"/>'
                 % (y, y))

    # Stand: base plate, rod, clamp.
    p.append('<rect x="26" y="340" width="230" height="9" rx="3" fill="#1b2630" '
             'stroke="#8596a4" stroke-width="1.2"/>')
    p.append('<rect x="40" y="8" width="7" height="334" rx="2" fill="url(#rod)"/>')
    p.append('<path d="M 47,20 L 141,20" stroke="#a9b7c3" stroke-width="5" '
             'stroke-linecap="round"/>')
    p.append('<rect x="138" y="13" width="24" height="14" rx="3" fill="#52616e" '
             'stroke="#9fb0be" stroke-width="1"/>')

    # Burette: titrant from y 40 down to the stopcock.
    p.append('<rect x="145" y="40" width="10" height="160" fill="url(#titrant)"/>')
    p.append('<ellipse cx="150" cy="40" rx="5" ry="1.6" fill="#b7dbfa"/>')
    p.append('<rect x="145" y="200" width="10" height="30" fill="url(#titrant)"/>')
    p.append('<path d="M 145,230 L 148,246 L 152,246 L 155,230 Z" fill="url(#titrant)"/>')
    glass = 'fill="none" stroke="#cfe0ec" stroke-opacity="0.9"'
    p.append('<path d="M 141,4 Q 143,12 143,22 L 143,230 L 146.6,247 '
             'M 159,4 Q 157,12 157,22 L 157,230 L 153.4,247" %s stroke-width="1.6" '
             'stroke-linejoin="round"/>' % glass)
    p.append('<path d="M 144.6,26 L 144.6,226" stroke="#ffffff" stroke-opacity="0.55" '
             'stroke-width="1"/>')
    for i in range(0, 26):
        y = 30 + i * 6.6
        if y > 196:
            break
        major = i % 5 == 0
        p.append('<path d="M %s,%s L 157,%s" stroke="#ffffff" stroke-opacity="0.8" '
                 'stroke-width="0.9"/>' % (fmt(146 if major else 151), fmt(y), fmt(y)))
        if major and i > 0:
            p.append('<text x="161" y="%s" font-family="%s" font-size="7" '
                     'fill="#dce8f1" fill-opacity="0.85">%d</text>'
                     % (fmt(y + 2.5), FONT, i))
    # Stopcock.
    p.append('<path d="M 136,205 L 164,205 L 174,207 L 174,217 L 164,219 L 136,219 Z" '
             'fill="#dceaf3" fill-opacity="0.35" stroke="#cfe0ec" stroke-width="1.4" '
             'stroke-linejoin="round"/>')
    p.append('<rect x="174" y="200" width="7" height="24" rx="2" fill="#e8eef3" '
             'stroke="#7f93a3" stroke-width="1"/>')
    p.append('<path d="M 138,208 L 170,209" stroke="#ffffff" stroke-opacity="0.7" '
             'stroke-width="1.2" stroke-linecap="round"/>')
    # Falling drop.
    p.append('<path d="M 150,256 C 153,261 155,264 155,267 A 5 5 0 0 1 145,267 '
             'C 145,264 147,261 150,256 Z" fill="#5aa4ea"/>')

    # Beaker with liquid and particles.
    p.append('<path d="M 84,256 L 216,256 L 216,328 Q 216,336 208,336 L 92,336 '
             'Q 84,336 84,328 Z" fill="#dceaf3" fill-opacity="0.08"/>')
    p.append('<g clip-path="url(#bk)">')
    p.append('<rect x="80" y="290" width="140" height="50" fill="url(#liq)"/>')
    p.append('<ellipse cx="150" cy="290" rx="66" ry="3" fill="#8fe9db" '
             'fill-opacity="0.9"/>')
    p.append('<ellipse cx="150" cy="290" rx="14" ry="2.2" fill="none" '
             'stroke="#ffffff" stroke-opacity="0.75" stroke-width="1"/>')
    p.append('<ellipse cx="150" cy="290" rx="26" ry="3.4" fill="none" '
             'stroke="#ffffff" stroke-opacity="0.35" stroke-width="1"/>')
    dots = [(98, 304, "#ffb703"), (110, 320, "#ffffff"), (124, 300, "#ff5d8f"),
            (136, 326, "#ffd166"), (148, 308, "#ffffff"), (162, 318, "#ffb703"),
            (174, 300, "#ff5d8f"), (186, 326, "#ffffff"), (198, 310, "#ffd166"),
            (118, 330, "#ff5d8f"), (206, 296, "#ffffff"), (92, 326, "#ffd166"),
            (168, 330, "#ffffff"), (130, 314, "#ffb703")]
    for (x, y, c) in dots:
        p.append('<rect x="%d" y="%d" width="5" height="5" fill="%s"/>' % (x, y, c))
    p.append('</g>')
    p.append('<path d="M 76,249 Q 82,251 84,258 L 84,328 Q 84,338 94,338 L 206,338 '
             'Q 216,338 216,328 L 216,254 Q 216,250 220,249" fill="none" '
             'stroke="#cfe0ec" stroke-width="2.2" stroke-linejoin="round" '
             'stroke-linecap="round"/>')
    p.append('<path d="M 89,266 L 89,326" stroke="#ffffff" stroke-opacity="0.6" '
             'stroke-width="1.6" stroke-linecap="round"/>')
    for i, y in enumerate((272, 288, 304, 320)):
        p.append('<path d="M %d,%d L 213,%d" stroke="#ffffff" stroke-opacity="0.7" '
                 'stroke-width="1"/>' % (200 if i % 2 == 0 else 205, y, y))

    # Title and subtitle.
    p.append('<text x="296" y="176" font-family="%s" font-weight="bold" '
             'font-size="58" letter-spacing="1" fill="#f2f7fa">Ondivar</text>' % FONT)
    p.append('<rect x="298" y="194" width="64" height="3" rx="1.5" fill="#2fc6b4"/>')
    p.append('<text x="298" y="226" font-family="%s" font-size="18.5" '
             'fill="#b9cad7">Laboratoire de chimie virtuel</text>' % FONT)
    return svg_doc(600, 360, 600, 360, "\n".join(p), "Ondivar")


def main():
    write("becher100.svg", beaker(100, [20, 40, 60, 80, 100], 10))
    write("becher200.svg", beaker(200, [50, 100, 150, 200], 25))
    write("becher400.svg", beaker(400, [100, 200, 300, 400], 50))
    write("burette25.svg", burette(25, 5, 5))
    write("burette50.svg", burette(50, 10, 5))
    write("icon.svg", icon(small=False))
    write("logo.svg", icon(small=True))
    write("splash.svg", splash())
    write("qt.svg", boite_outils())


if __name__ == "__main__":
    main()
