#!/usr/bin/env python3
"""Writes the SVG sources of the instrument pictures (meters and computer).

Same conventions as generate.py: the viewBox is in on-screen pixels of the
instrument (its top-left corner is 0, 0) and the PNG is rendered at three
times that size.  The seven-segment displays and the push buttons are widgets
placed over the picture, so each picture leaves them a frame at exactly their
place: a display's glass is the rectangle its meter gives it.  The pictures
show no control but those widgets: every knob or key drawn would have to work.

Standard library only.
"""

from generate import FONT, fmt, svg_doc, write

LCD_GLASS = "#c7d3bd"        # unlit liquid-crystal glass, grey-green
CASE_DARK = "#2f353b"
CASE_LIGHT = "#e4e8eb"
STEEL = "#b9c2c9"


def defs():
    return (
        '<defs>\n'
        '<linearGradient id="boitier" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#f7f9fa"/>'
        '<stop offset="1" stop-color="#c9d0d5"/></linearGradient>\n'
        '<linearGradient id="boitierSombre" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#4a525a"/>'
        '<stop offset="1" stop-color="#22272c"/></linearGradient>\n'
        '<linearGradient id="acier" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#8c969e"/>'
        '<stop offset="0.35" stop-color="#eef2f4"/>'
        '<stop offset="1" stop-color="#7d878f"/></linearGradient>\n'
        '<linearGradient id="verre" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#dceaf3" stop-opacity="0.55"/>'
        '<stop offset="0.4" stop-color="#ffffff" stop-opacity="0.75"/>'
        '<stop offset="1" stop-color="#a9c0d0" stop-opacity="0.55"/></linearGradient>\n'
        '<linearGradient id="lcd" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#b7c4ac"/>'
        '<stop offset="0.15" stop-color="%s"/>'
        '<stop offset="1" stop-color="#d3dccb"/></linearGradient>\n'
        '</defs>' % LCD_GLASS)


def case(x, y, w, h, r, dark=False):
    fill = "url(#boitierSombre)" if dark else "url(#boitier)"
    edge = "#15191d" if dark else "#7b868e"
    shine = "#6b747c" if dark else "#ffffff"
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" '
            'stroke="%s" stroke-width="1"/>\n'
            '<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="0.8" '
            'stroke-opacity="0.8" stroke-linecap="round"/>'
            % (fmt(x + 0.5), fmt(y + 0.5), fmt(w - 1), fmt(h - 1), fmt(r), fill,
               edge, fmt(x + r), fmt(y + 1.6), fmt(x + w - r), fmt(y + 1.6), shine))


def lcd(x, y, w, h):
    """Frame and glass for a display widget at (x, y), w x h."""
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="#1b1f23"/>\n'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="1.5" fill="url(#lcd)"/>\n'
            '<path d="M %s,%s L %s,%s" stroke="#ffffff" stroke-opacity="0.35" '
            'stroke-width="0.8"/>'
            % (fmt(x - 4), fmt(y - 4), w + 8, h + 8,
               fmt(x - 1), fmt(y - 1), w + 2, h + 2,
               fmt(x + 2), fmt(y + 1), fmt(x + w - 2), fmt(y + 1)))


def text(x, y, s, size, fill="#2f353b", weight="bold", anchor="start"):
    return ('<text x="%s" y="%s" font-family="%s" font-size="%s" '
            'font-weight="%s" fill="%s" text-anchor="%s">%s</text>'
            % (fmt(x), fmt(y), FONT, fmt(size), weight, fill, anchor, s))


def button_well(x, y, w, h):
    """Recessed panel behind push-button widgets."""
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="#1b1f23" '
            'fill-opacity="0.85"/>' % (fmt(x), fmt(y), fmt(w), fmt(h)))


def cable(d):
    return ('<path d="%s" fill="none" stroke="#15191d" stroke-width="3" '
            'stroke-linecap="round"/>\n<path d="%s" fill="none" stroke="#4b545c" '
            'stroke-width="1.2" stroke-linecap="round"/>' % (d, d))


# ---------------------------------------------------------------------------
# Stopwatch: 270 x 90; display at (16, 28), 164 x 36; buttons 65 x 23 at
# x 195, y 8, 30, 52.
# ---------------------------------------------------------------------------

def chronometre():
    p = [defs(), case(0, 0, 270, 90, 12, dark=True)]
    p.append(lcd(16, 28, 164, 36))
    p.append(text(16, 17, "CHRONOMÈTRE", 8.5, fill="#d9e0e5"))
    p.append(text(180, 17, "1/1000 s", 7, fill="#9aa5ad", weight="normal", anchor="end"))
    p.append(button_well(190, 4, 75, 75))
    p.append(text(16, 82, "touches : S start / stop   R reset   M mode", 6.5, fill="#9aa5ad",
                  weight="normal"))
    return svg_doc(270 * 3, 90 * 3, 270, 90, "\n".join(p), "Chronometre")


# ---------------------------------------------------------------------------
# Thermometer: 120 x 370; display at (6, 18), 108 x 34; probe down to y 366 (the
# beaker's liquid once the meter is placed at (570, 480)).
# ---------------------------------------------------------------------------

def thermometre():
    p = [defs()]
    p.append(cable("M 60,78 C 60,96 35,92 35,112"))
    # Probe: handle, then a steel stem with a rounded tip.
    p.append('<rect x="29" y="108" width="12" height="34" rx="3" fill="url(#boitierSombre)" '
             'stroke="#15191d" stroke-width="0.8"/>')
    p.append('<path d="M 32.5,142 L 37.5,142 L 37.5,362 Q 35,368 32.5,362 Z" '
             'fill="url(#acier)" stroke="#5d676f" stroke-width="0.6"/>')
    p.append(case(0, 0, 120, 80, 10))
    p.append(lcd(6, 18, 108, 34))
    p.append(text(60, 10.5, "THERMOMÈTRE", 7.5, anchor="middle"))
    p.append(text(60, 68, "°C  ·  0,01", 7, fill="#58626a", weight="normal",
                  anchor="middle"))
    return svg_doc(120 * 3, 370 * 3, 120, 370, "\n".join(p), "Thermometre")


# ---------------------------------------------------------------------------
# pH meter: 390 x 330; display at (118, 188), 124 x 44, on the bench unit; the
# electrode hangs from a stand arm into the beaker (screen x about 490).
# ---------------------------------------------------------------------------

def phmetre():
    p = [defs()]
    # Stand: rod, arm and clamp.
    p.append('<rect x="54" y="14" width="8" height="140" fill="url(#acier)" '
             'stroke="#5d676f" stroke-width="0.6"/>')
    p.append('<rect x="54" y="16" width="322" height="7" rx="2" fill="url(#acier)" '
             'stroke="#5d676f" stroke-width="0.6"/>')
    p.append('<rect x="362" y="12" width="16" height="16" rx="3" fill="url(#boitierSombre)"/>')
    # Electrode: cap, glass body and bulb.
    p.append('<rect x="363" y="28" width="14" height="26" rx="2" fill="#1f2428"/>')
    p.append('<path d="M 364,54 L 376,54 L 376,276 Q 376,290 370,292 Q 364,290 364,276 Z" '
             'fill="url(#verre)" stroke="#6f879c" stroke-width="0.8"/>')
    p.append('<path d="M 369,60 L 369,270" stroke="#c0c7cc" stroke-width="1.2"/>')
    p.append('<circle cx="370" cy="283" r="6" fill="#dceaf3" fill-opacity="0.6" '
             'stroke="#6f879c" stroke-width="0.8"/>')
    p.append(cable("M 370,28 C 370,0 300,4 300,60 C 300,120 250,110 250,150"))
    # Bench unit.
    p.append(case(40, 150, 230, 170, 12))
    p.append('<rect x="52" y="160" width="206" height="86" rx="6" fill="#d7dde1" '
             'stroke="#9aa5ad" stroke-width="0.8"/>')
    p.append(lcd(118, 188, 124, 44))
    p.append(text(62, 177, "pH-MÈTRE", 10))
    p.append(text(100, 215, "pH", 11, fill="#2f353b", anchor="middle"))
    # Under the panel: the range and the electrode's socket, no key.
    p.append(text(155, 272, "pH 0 – 14  ·  0,1", 8, fill="#58626a", weight="normal",
                  anchor="middle"))
    p.append(text(155, 290, "électrode combinée", 7, fill="#7b868e", weight="normal",
                  anchor="middle"))
    p.append('<circle cx="250" cy="300" r="2.5" fill="#3ccf6e"/>')
    return svg_doc(390 * 3, 330 * 3, 390, 330, "\n".join(p), "pH-metre")


# ---------------------------------------------------------------------------
# Conductimeter: 330 x 320; display at (96, 160), 210 x 40, ten cells of
# which the last five stay blank for the unit printed there; the cell dips
# into the beaker at x 25 (screen x 630).
# ---------------------------------------------------------------------------

def conductimetre(unite):
    p = [defs()]
    p.append(cable("M 120,122 C 120,60 25,80 25,60"))
    # Cell: black body, glass tube with two platinum plates.
    p.append('<rect x="18" y="50" width="14" height="150" rx="3" fill="url(#boitierSombre)" '
             'stroke="#15191d" stroke-width="0.8"/>')
    p.append('<path d="M 17,200 L 33,200 L 33,300 L 17,300 Z" fill="url(#verre)" '
             'stroke="#6f879c" stroke-width="0.8"/>')
    for x in (20.5, 27.5):
        p.append('<rect x="%s" y="262" width="2" height="30" fill="#8a8f93" '
                 'stroke="#4b545c" stroke-width="0.3"/>' % fmt(x))
    p.append(case(80, 120, 245, 130, 12))
    p.append(lcd(96, 160, 210, 40))
    p.append(text(96, 145, "CONDUCTIMÈTRE", 10))
    # Unit in the five blank cells of the display.
    p.append(text(298, 187, unite, 15, fill="#1b1f23", anchor="end"))
    p.append(text(96, 228, "σ", 11, fill="#58626a", weight="normal"))
    p.append(text(109, 228, "gamme automatique", 8, fill="#58626a", weight="normal"))
    p.append('<circle cx="310" cy="136" r="2.5" fill="#3ccf6e"/>')
    return svg_doc(330 * 3, 320 * 3, 330, 320, "\n".join(p), "Conductimetre " + unite)


# ---------------------------------------------------------------------------
# Colorimeter: 300 x 170; display at (140, 62), 150 x 36; buttons 110 x 23
# at x 10, y 56, 78, 100 and 133 (the chosen colour's stays down).
# ---------------------------------------------------------------------------

def colorimetre(absorbance):
    p = [defs(), case(0, 0, 300, 170, 12)]
    p.append(text(12, 22, "COLORIMÈTRE", 11))
    p.append(text(12, 38, "633 · 528 · 470 nm", 7.5, fill="#58626a", weight="normal"))
    # Cuvette well with its lid, top right.
    p.append('<rect x="196" y="10" width="90" height="36" rx="6" fill="url(#boitierSombre)" '
             'stroke="#15191d" stroke-width="0.8"/>')
    p.append('<rect x="232" y="16" width="18" height="24" rx="2" fill="#0d1013"/>')
    p.append('<rect x="235" y="18" width="12" height="20" fill="url(#verre)"/>')
    p.append(button_well(6, 52, 118, 108))
    p.append(lcd(140, 62, 150, 36))
    name = "ABSORBANCE  A" if absorbance else "TRANSMITTANCE  %T"
    p.append(text(215, 120, name, 8.5, fill="#2f353b", anchor="middle"))
    p.append('<circle cx="%d" cy="140" r="3" fill="#3ccf6e"/>' % (196 if absorbance else 264))
    p.append(text(196, 154, "A", 7, fill="#58626a", anchor="middle"))
    p.append(text(264, 154, "%T", 7, fill="#58626a", anchor="middle"))
    return svg_doc(300 * 3, 170 * 3, 300, 170, "\n".join(p),
                   "Colorimetre " + ("A" if absorbance else "T"))


# ---------------------------------------------------------------------------
# Computer: 640 x 468; its screen is the logger's 624 x 450 widget at the
# picture's origin, with the bezel right and below.  Placed at (570, 10), it
# must end above the thermometer at y 480, so it stands on no foot.
# ---------------------------------------------------------------------------

def ordinateur():
    p = [defs()]
    p.append('<path d="M 0,0 L 640,0 L 640,458 Q 640,467.5 630,467.5 L 10,467.5 '
             'Q 0,467.5 0,458 Z" fill="url(#boitierSombre)" stroke="#15191d" '
             'stroke-width="1"/>')
    p.append('<rect x="0" y="0" width="624" height="450" fill="#e8ecef"/>')
    p.append('<rect x="0.5" y="0.5" width="623" height="449" fill="none" stroke="#15191d" '
             'stroke-width="1"/>')
    p.append(text(320, 462, "Ondivar", 8, fill="#aeb7be", anchor="middle"))
    p.append('<circle cx="614" cy="459" r="2.2" fill="#3ccf6e"/>')
    return svg_doc(640 * 3, 468 * 3, 640, 468, "\n".join(p), "Ordinateur")


def main():
    write("chronometre.svg", chronometre())
    write("thermometre.svg", thermometre())
    write("phmetre.svg", phmetre())
    write("conductimetreS.svg", conductimetre("S/m"))
    write("conductimetreM.svg", conductimetre("mS/m"))
    write("conductimetreU.svg", conductimetre("µS/m"))
    write("colorimetreA.svg", colorimetre(True))
    write("colorimetreT.svg", colorimetre(False))
    write("ordinateur.svg", ordinateur())


if __name__ == "__main__":
    main()
