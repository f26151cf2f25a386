#!/usr/bin/python3
"""Draws every picture the snakes-and-ladders screen saver ships with.

Run it from anywhere; the PNG and ICO files are written next to this script:

  * <name>0.png .. <name>3.png  portraits of the four players (200 x 150),
    0 = delighted, 1 = pleased, 2 = unsure, 3 = glum
  * banner.png                  title strip of the result panel (400 x 50)
  * about.png                   middle picture of the About box (151 x 212)
  * icon.png / icon.ico         window icon (256 x 256; .ico holds 16/32/48/256)
  * hicolor/<N>.png             the same icon at 16, 32, 48, 64 and 128 pixels,
                                for the desktop's icon theme

Everything is drawn SS times larger than needed and scaled down with LANCZOS,
which gives smooth edges.  The output is the same, byte for byte, on every run:
the only randomness comes from a seeded generator and no metadata is written.
"""

import math
import random
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

OUT_DIR = Path(__file__).resolve().parent
SS = 4                        # supersampling factor
SEED = 20240611               # fixed seed: same sparkles on every run
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

INK = (40, 30, 45)            # outline colour of every cartoon shape
OUTLINE = 2.2                 # outline width in final pixels
WHITE = (255, 255, 255)
BLUSH = (255, 120, 130)
MOUTH_INSIDE = (150, 30, 45)
TONGUE = (255, 120, 140)
TONGUE_RED = (235, 30, 60)
SNAKE_GREEN = (70, 185, 60)
SNAKE_SPOT = (250, 225, 60)
WOOD = (215, 150, 70)

DELIGHTED, PLEASED, UNSURE, GLUM = range(4)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def spline(points, steps=24):
    """Catmull-Rom curve through the given points, as a dense point list."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2
                       + (-a + 3 * b - 3 * c + d) * t3)
                for a, b, c, d in zip(p0, p1, p2, p3)))
    out.append(tuple(points[-1]))
    return out


def superellipse(cx, cy, rx, ry, power=2.0, a0=0.0, a1=360.0, n=120):
    """Points on |x/rx|^p + |y/ry|^p = 1 from angle a0 to a1 (degrees,
    clockwise from 3 o'clock, as PIL counts them).  power 2 is an ellipse,
    larger powers give a rounded square."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        c, s = math.cos(a), math.sin(a)
        pts.append((cx + rx * math.copysign(abs(c) ** (2 / power), c),
                    cy + ry * math.copysign(abs(s) ** (2 / power), s)))
    return pts


class Canvas:
    """A drawing surface SS times larger than the finished picture.

    All coordinates and widths are given in design units; `unit` says how
    many finished pixels one design unit is (1 for everything except the
    icon, which is designed on a 256 grid and rendered at several sizes).
    """

    def __init__(self, width, height, background=WHITE, unit=1.0):
        self.size = (round(width * unit), round(height * unit))
        self.k = SS * unit
        self.img = Image.new("RGB", (self.size[0] * SS, self.size[1] * SS), background)
        self.draw = ImageDraw.Draw(self.img)

    # -- coordinate helpers -------------------------------------------------
    def pt(self, x, y):
        return (x * self.k, y * self.k)

    def box(self, cx, cy, rx, ry):
        return [(cx - rx) * self.k, (cy - ry) * self.k,
                (cx + rx) * self.k, (cy + ry) * self.k]

    def px(self, width):
        return max(1, round(width * self.k))

    # -- shapes -------------------------------------------------------------
    def ellipse(self, cx, cy, rx, ry, fill, outline=INK, width=OUTLINE):
        self.draw.ellipse(self.box(cx, cy, rx, ry), fill=fill,
                          outline=outline if width else None,
                          width=self.px(width) if width else 0)

    def circle(self, cx, cy, r, fill, outline=INK, width=OUTLINE):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def polygon(self, pts, fill, outline=INK, width=OUTLINE):
        scaled = [self.pt(*p) for p in pts]
        if fill is not None:
            self.draw.polygon(scaled, fill=fill)
        if width:
            self.draw.line(scaled + scaled[:2], fill=outline,
                           width=self.px(width), joint="curve")

    def rect(self, x0, y0, x1, y1, fill, radius=0, outline=INK, width=OUTLINE):
        self.draw.rounded_rectangle([*self.pt(x0, y0), *self.pt(x1, y1)],
                                    radius=radius * self.k, fill=fill,
                                    outline=outline if width else None,
                                    width=self.px(width) if width else 0)

    def stroke(self, pts, colour, width):
        """A line through the points with round joints and round ends."""
        scaled = [self.pt(*p) for p in pts]
        if len(scaled) > 1:
            self.draw.line(scaled, fill=colour, width=self.px(width), joint="curve")
        r = width / 2
        for p in (pts[0], pts[-1]):
            self.draw.ellipse(self.box(p[0], p[1], r, r), fill=colour)

    def tube(self, pts, colour, width, outline=OUTLINE):
        """An outlined stroke (arms, ladder rails, bands)."""
        self.stroke(pts, INK, width + 2 * outline)
        self.stroke(pts, colour, width)

    def arc(self, cx, cy, rx, ry, a0, a1, colour=INK, width=OUTLINE * 1.3):
        """Elliptical arc with rounded ends (angles in degrees, clockwise)."""
        self.stroke(superellipse(cx, cy, rx, ry, 2, a0, a1, 40), colour, width)

    def chord(self, cx, cy, rx, ry, a0, a1, fill, outline=INK, width=OUTLINE):
        self.draw.chord(self.box(cx, cy, rx, ry), a0, a1, fill=fill,
                        outline=outline if width else None,
                        width=self.px(width) if width else 0)

    def blob(self, circles, fill, outline=INK, width=OUTLINE):
        """Several circles merged into one outlined shape (curls, clouds)."""
        for x, y, r in circles:
            self.circle(x, y, r + width, outline, width=0)
        for x, y, r in circles:
            self.circle(x, y, r, fill, width=0)

    def star(self, cx, cy, r, fill, points=5, inner=0.45, turn=-90, width=OUTLINE):
        pts = []
        for i in range(points * 2):
            a = math.radians(turn + i * 180 / points)
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.polygon(pts, fill, width=width)

    def text(self, x, y, s, size, fill, stroke=0, stroke_fill=INK, anchor="mm"):
        font = ImageFont.truetype(FONT_BOLD, round(size * self.k))
        self.draw.text(self.pt(x, y), s, font=font, fill=fill, anchor=anchor,
                       stroke_width=round(stroke * self.k), stroke_fill=stroke_fill)

    # -- backgrounds --------------------------------------------------------
    def vertical_gradient(self, top, bottom):
        w, h = self.img.size
        for y in range(h):
            self.draw.line([(0, y), (w, y)], fill=mix(top, bottom, y / (h - 1)))

    def sunburst(self, cx, cy, rays, light, dark):
        self.img.paste(light, [0, 0, *self.img.size])
        r = 1000
        for i in range(0, rays, 2):
            a0, a1 = i * 360 / rays, (i + 1) * 360 / rays
            self.draw.pieslice(self.box(cx, cy, r, r), a0, a1, fill=dark)

    def finish(self):
        return self.img.resize(self.size, Image.Resampling.LANCZOS)


def save_png(img, name):
    """PNG without any metadata (no time stamps), so reruns give equal bytes."""
    img.save(OUT_DIR / name, format="PNG", optimize=True)


# ---------------------------------------------------------------------------
# Portraits
# ---------------------------------------------------------------------------

@dataclass(frozen=True)
class Character:
    name: str
    colour: tuple        # player colour: shirt and background tint
    trim: tuple          # second colour: collar, ties, bow tie
    skin: tuple
    hair: tuple
    head_power: float    # 2 = round/oval face, larger = squarer face
    head_rx: float
    head_ry: float
    hairstyle: str       # key into HAIRSTYLES
    accessory: str       # key into ACCESSORIES


CHARACTERS = [
    Character("tomarik", (255, 0, 0), WHITE, (255, 214, 178), (225, 160, 60),
              2.0, 42, 41, "short", "cap"),
    Character("quenora", (0, 128, 0), (150, 220, 120), (150, 95, 60), (45, 28, 22),
              2.0, 37, 43, "braids", "flower"),
    Character("bexlan", (0, 0, 192), (128, 128, 255), (240, 200, 160), (95, 60, 35),
              2.9, 39, 40, "side_part", "glasses"),
    Character("orvina", (255, 255, 0), (255, 150, 40), (215, 160, 115), (150, 70, 30),
              2.0, 40, 42, "curls", "hair_band"),
]


@dataclass(frozen=True)
class Face:
    """Where the head sits in the 200 x 150 portrait."""
    cx: float
    cy: float
    rx: float
    ry: float
    power: float

    def outline(self, grow=0.0, a0=0.0, a1=360.0, n=160):
        return superellipse(self.cx, self.cy, self.rx + grow, self.ry + grow,
                            self.power, a0, a1, n)

    @property
    def eye_y(self):
        return self.cy + 3

    @property
    def mouth_y(self):
        return self.cy + 22


# -- background and body ----------------------------------------------------

def draw_background(cv, ch, mood):
    light = mix(WHITE, ch.colour, 0.16)
    soft = mix(WHITE, ch.colour, 0.30)
    if mood == DELIGHTED:
        cv.sunburst(100, 70, 20, light, soft)
    elif mood == GLUM:
        grey = (175, 180, 190)
        cv.vertical_gradient(mix(soft, grey, 0.6), mix(light, grey, 0.35))
    else:
        cv.vertical_gradient(light, soft)


def draw_body(cv, ch, face):
    neck_x = 11
    cv.rect(face.cx - neck_x, face.cy + 20, face.cx + neck_x, 130,
            mix(ch.skin, INK, 0.12))
    cv.ellipse(face.cx, 175, 64, 54, ch.colour)


def draw_arms_up(cv, ch):
    """Both arms thrown in the air (delighted)."""
    for side in (-1, 1):
        shoulder = (100 + side * 50, 140)
        elbow = (100 + side * 66, 112)
        hand = (100 + side * 70, 80)
        cv.tube([shoulder, elbow, hand], ch.colour, 15)
        cv.circle(hand[0], hand[1] - 4, 9, ch.skin)
        cv.ellipse(hand[0] - side * 7, hand[1] + 1, 3.5, 4.5, ch.skin)   # thumb


def draw_ears(cv, ch, face):
    for side in (-1, 1):
        x = face.cx + side * (face.rx - 1)
        cv.ellipse(x, face.eye_y + 2, 7, 9, ch.skin)
        cv.arc(x, face.eye_y + 2, 3, 4, 90 - side * 60, 270 - side * 60,
               mix(ch.skin, INK, 0.35), OUTLINE * 0.8)


def draw_head(cv, ch, face):
    cv.polygon(face.outline(), ch.skin)


# -- clothing details, one per character ---------------------------------------

def collar_crew(cv, ch, face):
    cv.chord(face.cx, 121, 14, 9, 0, 180, mix(ch.skin, INK, 0.12))
    cv.arc(face.cx, 121, 15, 10, 5, 175, ch.trim, 3.2)


def collar_round(cv, ch, face):
    for side in (-1, 1):
        cv.ellipse(face.cx + side * 11, 125, 12, 7, ch.trim)


def collar_bow_tie(cv, ch, face):
    cx = face.cx
    cv.polygon([(cx - 15, 119), (cx + 15, 119), (cx, 146)], WHITE)   # shirt front
    cv.polygon([(cx, 126), (cx - 13, 119), (cx - 13, 133)], ch.trim)
    cv.polygon([(cx, 126), (cx + 13, 119), (cx + 13, 133)], ch.trim)
    cv.ellipse(cx, 126, 4, 4.5, ch.colour)


def collar_v(cv, ch, face):
    cv.polygon([(face.cx - 12, 119), (face.cx + 12, 119), (face.cx, 133)],
               mix(ch.skin, INK, 0.12))
    cv.stroke([(face.cx - 14, 118), (face.cx, 134), (face.cx + 14, 118)], ch.trim, 3)
    cv.circle(face.cx + 28, 140, 5, ch.trim)       # little button badge
    cv.star(face.cx + 28, 140, 3.3, WHITE, width=0)


COLLARS = {"tomarik": collar_crew, "quenora": collar_round,
           "bexlan": collar_bow_tie, "orvina": collar_v}


# -- face features by mood ------------------------------------------------------

def draw_eyes(cv, ch, face, mood):
    for side in (-1, 1):
        ex, ey = face.cx + side * 15, face.eye_y
        if mood == DELIGHTED:                       # squeezed shut with joy
            cv.arc(ex, ey + 3, 6.5, 6, 200, 340, INK, 3.2)
            continue
        cv.ellipse(ex, ey, 6.5, 7.8, WHITE)
        look = {PLEASED: (0, 0.5), UNSURE: (2.6, -2.2), GLUM: (0, 2.6)}[mood]
        px, py = ex + look[0], ey + look[1]
        cv.circle(px, py, 4.0, INK, width=0)
        cv.circle(px + 1.4, py - 1.5, 1.4, WHITE, width=0)
        if mood == GLUM:                            # heavy eyelid
            cv.chord(ex, ey, 6.5, 7.8, 180, 360, mix(ch.skin, INK, 0.08))
            cv.stroke([(ex - 6.8, ey), (ex + 6.8, ey)], INK, OUTLINE)


def draw_brows(cv, ch, face, mood):
    colour = mix(ch.hair, INK, 0.45)
    base = face.eye_y - 13
    # (inner lift, outer lift, arch) for the left and the right brow
    shapes = {
        DELIGHTED: [(5, 4, 2.5)] * 2,
        PLEASED: [(1.5, 1.5, 2.0)] * 2,
        UNSURE: [(6, 3, 2.5), (-1, -0.5, 0.0)],
        GLUM: [(4, -2.5, 0.0)] * 2,
    }[mood]
    for side, (inner, outer, arch) in zip((-1, 1), shapes):
        xi, xo = face.cx + side * 8, face.cx + side * 22
        pts = [(xi, base - inner),
               ((xi + xo) / 2, base - (inner + outer) / 2 - arch),
               (xo, base - outer)]
        cv.stroke(spline(pts, 8), colour, 3.2)


def draw_nose(cv, ch, face):
    cv.arc(face.cx, face.eye_y + 9, 3.5, 3, 20, 160, mix(ch.skin, INK, 0.45), 2.2)


def draw_cheeks(cv, ch, face, mood):
    if mood in (DELIGHTED, PLEASED):
        for side in (-1, 1):
            cv.ellipse(face.cx + side * 25, face.eye_y + 12, 6, 3.8,
                       mix(ch.skin, BLUSH, 0.55), width=0)


def draw_mouth(cv, ch, face, mood):
    cx, my = face.cx, face.mouth_y
    if mood == DELIGHTED:                           # wide open laugh
        top = my - 5
        cv.chord(cx, top, 16, 15, 0, 180, MOUTH_INSIDE, width=0)
        cv.chord(cx, top + 10, 9, 5, 180, 360, TONGUE, width=0)
        cv.chord(cx, top, 16, 15, 0, 180, None)
        cv.rect(cx - 11, top + 1, cx + 11, top + 4.5, WHITE, radius=1.5, width=0)
        cv.stroke([(cx - 16, top), (cx + 16, top)], INK, OUTLINE)
    elif mood == PLEASED:
        cv.arc(cx, my - 6, 12, 9, 25, 155, INK, 3.2)
    elif mood == UNSURE:
        pts = [(cx - 9 + i, my + 1.6 * math.sin(i * math.pi / 6)) for i in range(0, 19)]
        cv.stroke([(x + 3, y) for x, y in pts], INK, 3.0)
    else:                                           # GLUM
        cv.arc(cx, my + 8, 11, 7, 210, 330, INK, 3.2)


# -- hair styles: (behind the head, in front of the head) -------------------------

def hair_cap(cv, ch, face, hairline, grow=3.5):
    """Hair covering the top of the head: the head's own outline pushed out
    a little, closed by a hairline given as points from right to left."""
    crown = face.outline(grow, 180, 360, 80)
    cv.polygon(crown + hairline, ch.hair)


def hairline_curve(face, depths):
    """Hairline from the right temple to the left one; `depths` gives how far
    below the crown line (cy) the hair reaches, sampled right to left."""
    n = len(depths) - 1
    pts = [(face.cx + face.rx + 3 - (2 * face.rx + 6) * i / n, face.cy - d)
           for i, d in enumerate(depths)]
    return spline(pts, 10)


def short_back(cv, ch, face):
    for side in (-1, 1):                            # tufts over the ears
        x = face.cx + side * (face.rx - 3)
        cv.ellipse(x, face.cy - 12, 8, 12, ch.hair)


def short_front(cv, ch, face):
    for side in (-1, 1):
        x = face.cx + side * (face.rx - 6)
        cv.polygon([(x - 6, face.cy - 22), (x + 6, face.cy - 22),
                    (x + side * 3, face.cy - 4)], ch.hair)
    for side in (-1, 1):                            # freckles
        for dx, dy in ((-4, 0), (0, 2.5), (4, 0), (0, -2.5)):
            cv.circle(face.cx + side * 24 + dx, face.eye_y + 11 + dy, 1.2,
                      mix(ch.skin, (170, 90, 40), 0.6), width=0)


def braids_back(cv, ch, face):
    cv.polygon(face.outline(4.5, 150, 390, 80), ch.hair)


def braids_front(cv, ch, face):
    line = hairline_curve(face, [2, 14, 22, 30, 22, 14, 2])
    hair_cap(cv, ch, face, line)
    for side in (-1, 1):
        x0 = face.cx + side * (face.rx + 1)
        for i in range(6):                          # plaited segments
            y = face.cy + 4 + i * 8.5
            x = x0 + side * (i * 1.6) + (1.5 if i % 2 else -1.5)
            cv.ellipse(x, y, 7.5 - i * 0.3, 6, ch.hair)
        tie_x, tie_y = x0 + side * 9.6, face.cy + 55
        cv.polygon([(tie_x - 5, tie_y), (tie_x + 5, tie_y), (tie_x + 7, tie_y + 12),
                    (tie_x, tie_y + 9), (tie_x - 7, tie_y + 12)], ch.hair)
        cv.ellipse(tie_x, tie_y, 6, 3.5, ch.trim)


def side_part_back(cv, ch, face):
    pass                                            # short hair: nothing shows behind


def side_part_front(cv, ch, face):
    # parting on the left, fringe swept to the right
    line = spline([(face.cx + face.rx + 3, face.cy - 8),
                   (face.cx + 22, face.cy - 20), (face.cx, face.cy - 22),
                   (face.cx - 14, face.cy - 30), (face.cx - 20, face.cy - 24),
                   (face.cx - face.rx - 3, face.cy - 10)], 10)
    hair_cap(cv, ch, face, line)
    cv.stroke([(face.cx - 14, face.cy - 30), (face.cx - 10, face.cy - 42)],
              mix(ch.hair, INK, 0.4), 1.6)


def curl_ring(face, grow, a0, a1, count, radius):
    pts = face.outline(grow, a0, a1, count - 1)
    return [(x, y, radius) for x, y in pts]


def curls_back(cv, ch, face):
    circles = curl_ring(face, 10, 125, 415, 19, 12)
    circles += [(face.cx + s * (face.rx + 8), face.cy + 34, 10) for s in (-1, 1)]
    circles += [(face.cx, face.cy - 10, face.rx + 8)]
    cv.blob(circles, ch.hair)


def curls_front(cv, ch, face):
    fringe = [(face.cx + dx, face.cy - 28 + abs(dx) * 0.2 + 0.01 * dx * dx, 6.5)
              for dx in (-30, -20, -10, 0, 10, 20, 30)]
    cv.blob(fringe, ch.hair)


HAIRSTYLES = {
    "short": (short_back, short_front),
    "braids": (braids_back, braids_front),
    "side_part": (side_part_back, side_part_front),
    "curls": (curls_back, curls_front),
}


# -- accessories ---------------------------------------------------------------

def cap(cv, ch, face):
    crown_y = face.cy - 22
    cv.chord(face.cx, crown_y, face.rx + 2, 26, 180, 360, ch.colour)
    cv.stroke([(face.cx, crown_y - 26), (face.cx, crown_y)],
              mix(ch.colour, INK, 0.35), 1.4)
    cv.circle(face.cx, crown_y - 26, 3.2, ch.colour)
    cv.chord(face.cx, crown_y, face.rx + 8, 7, 0, 180, mix(ch.colour, INK, 0.25))
    cv.circle(face.cx + 17, crown_y - 12, 6.5, WHITE)
    cv.text(face.cx + 17, crown_y - 11.5, "T", 8.5, ch.colour)


def flower(cv, ch, face):
    fx, fy = face.cx - face.rx + 6, face.cy - 30
    for i in range(5):
        a = math.radians(-90 + i * 72)
        cv.circle(fx + 5.5 * math.cos(a), fy + 5.5 * math.sin(a), 4.6, (255, 140, 200))
    cv.circle(fx, fy, 3.3, (255, 215, 40))


def glasses(cv, ch, face):
    frame = (30, 35, 80)
    y = face.eye_y
    for side in (-1, 1):
        x = face.cx + side * 15
        cv.circle(x, y, 10.5, None, frame, 2.6)
        cv.stroke([(x + side * 10.5, y - 2), (face.cx + side * (face.rx + 1), y - 5)],
                  frame, 2.4)
    cv.arc(face.cx, y + 1, 4.5, 4, 200, 340, frame, 2.4)


def hair_band(cv, ch, face):
    cv.arc(face.cx, face.cy + 2, face.rx + 1, face.ry + 1, 200, 340, INK, 9.5)
    cv.arc(face.cx, face.cy + 2, face.rx + 1, face.ry + 1, 200, 340, ch.colour, 5.5)


ACCESSORIES = {"cap": cap, "flower": flower, "glasses": glasses, "hair_band": hair_band}


# -- mood extras -----------------------------------------------------------------

def sparkle(cv, x, y, r, colour=WHITE):
    cv.star(x, y, r, colour, points=4, inner=0.3, turn=0, width=1.4)


def draw_extras(cv, ch, face, mood, rng):
    if mood == DELIGHTED:
        gold = (255, 215, 0) if ch.colour != (255, 255, 0) else (255, 150, 30)
        for x, y, r in ((22, 22, 11), (178, 22, 11), (16, 128, 8), (184, 128, 8)):
            cv.star(x, y, r, gold, turn=rng.uniform(-110, -70))
        for x, y in ((52, 12), (148, 12)):
            sparkle(cv, x + rng.uniform(-3, 3), y + rng.uniform(-2, 2), rng.uniform(4.5, 6))
    elif mood == PLEASED:
        sparkle(cv, 24, 32, 6)
        sparkle(cv, 176, 36, 5)
        sparkle(cv, 166, 20, 3.5)
    elif mood == UNSURE:
        cv.text(170, 34, "?", 30, ch.colour if ch.colour != (255, 255, 0) else (255, 190, 0),
                stroke=2, stroke_fill=INK)
        cv.text(31, 40, "?", 18, WHITE, stroke=1.6, stroke_fill=INK)
    else:                                           # GLUM: a little rain cloud
        for dx, dy in ((-10, 0), (0, 4), (10, 0), (-5, 8), (6, 10)):
            cv.stroke([(166 + dx, 38 + dy), (164 + dx, 44 + dy)], (80, 140, 230), 2.4)
        cv.blob([(156, 28, 8), (166, 21, 10), (178, 27, 8), (167, 31, 8)], (170, 175, 190))
        # sweat drop flying off the side of the head
        sx, sy = face.cx + face.rx + 7, face.cy - 12
        cv.polygon([(sx, sy - 9)] + superellipse(sx, sy, 4, 4, 2, -30, 210, 20),
                   (140, 200, 255), width=1.6)


def draw_portrait(ch, mood, rng):
    cv = Canvas(200, 150)
    face = Face(100, 72, ch.head_rx, ch.head_ry, ch.head_power)
    back_hair, front_hair = HAIRSTYLES[ch.hairstyle]

    draw_background(cv, ch, mood)
    back_hair(cv, ch, face)
    draw_body(cv, ch, face)
    COLLARS[ch.name](cv, ch, face)
    if mood == DELIGHTED:
        draw_arms_up(cv, ch)
    draw_ears(cv, ch, face)
    draw_head(cv, ch, face)
    draw_cheeks(cv, ch, face, mood)
    draw_eyes(cv, ch, face, mood)
    draw_nose(cv, ch, face)
    draw_mouth(cv, ch, face, mood)
    front_hair(cv, ch, face)
    draw_brows(cv, ch, face, mood)
    ACCESSORIES[ch.accessory](cv, ch, face)
    draw_extras(cv, ch, face, mood, rng)
    return cv.finish()


# ---------------------------------------------------------------------------
# Snakes, ladders, dice: shared by banner, about picture and icon
# ---------------------------------------------------------------------------

def snake_body(cv, path, r_head, r_tail, colour=SNAKE_GREEN, spots=SNAKE_SPOT,
               outline=OUTLINE, spot_every=0):
    """A tube along `path` (tail first) that narrows towards the tail."""
    n = len(path)
    radii = [r_tail + (r_head - r_tail) * min(1.0, (i / (n - 1)) * 1.6) for i in range(n)]
    for (x, y), r in zip(path, radii):
        cv.circle(x, y, r + outline, INK, width=0)
    for (x, y), r in zip(path, radii):
        cv.circle(x, y, r, colour, width=0)
    if spot_every:
        for i in range(spot_every // 2, n - spot_every, spot_every):
            x, y = path[i]
            cv.circle(x, y, radii[i] * 0.38, spots, width=0)


def snake_head(cv, x, y, r, facing=1, outline=OUTLINE, detailed=True):
    """Friendly snake head; facing = 1 looks right, -1 looks left.  Without
    detail (tiny icons) it is just the head with one big eye."""
    if detailed:
        tx = x + facing * r * 1.25
        ty = y + r * 0.35
        fork = [(tx + facing * r * 0.65, ty - r * 0.25), (tx + facing * r * 0.3, ty),
                (tx + facing * r * 0.65, ty + r * 0.22)]
        for colour, extra in ((INK, outline), (TONGUE_RED, 0)):
            cv.stroke([(tx - facing * r * 0.5, ty), (tx + facing * r * 0.3, ty)],
                      colour, r * 0.16 + extra)
            cv.stroke(fork, colour, r * 0.16 + extra)
    cv.ellipse(x, y, r * 1.25, r, SNAKE_GREEN, width=outline)
    if not detailed:
        cv.circle(x + facing * r * 0.3, y - r * 0.2, r * 0.3, INK, width=0)
        return
    for ex in (x - r * 0.1, x + facing * r * 0.5):
        cv.ellipse(ex, y - r * 0.45, r * 0.32, r * 0.38, WHITE, width=outline * 0.7)
        cv.circle(ex + facing * r * 0.08, y - r * 0.4, r * 0.17, INK, width=0)
    cv.arc(x + facing * r * 0.35, y + r * 0.05, r * 0.6, r * 0.45, 20, 160, INK,
           max(outline, r * 0.12))


def ladder(cv, x0, y0, x1, y1, half_width, rungs, rail=3.0, outline=OUTLINE):
    """A ladder from (x0, y0) to (x1, y1); rails are parallel to that line."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * half_width, dx / length * half_width
    for i in range(rungs):
        t = (i + 0.5) / rungs
        cx, cy = x0 + dx * t, y0 + dy * t
        cv.tube([(cx - nx, cy - ny), (cx + nx, cy + ny)], WOOD, rail * 0.8, outline)
    for s in (-1, 1):
        cv.tube([(x0 + s * nx, y0 + s * ny), (x1 + s * nx, y1 + s * ny)], WOOD, rail, outline)


def die(cv, cx, cy, size, pips=5):
    h = size / 2
    cv.rect(cx - h, cy - h, cx + h, cy + h, WHITE, radius=size * 0.2)
    q = size * 0.26
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[pips]
    for sx, sy in spots:
        cv.circle(cx + sx * q, cy + sy * q, size * 0.09, INK, width=0)


def token(cv, cx, base_y, colour, height=18):
    """A player's pawn standing on base_y."""
    w = height * 0.42
    cv.polygon([(cx - w, base_y), (cx + w, base_y), (cx + w * 0.35, base_y - height * 0.6),
                (cx - w * 0.35, base_y - height * 0.6)], colour)
    cv.circle(cx, base_y - height * 0.72, height * 0.24, colour)


# ---------------------------------------------------------------------------
# Banner, About picture, icon
# ---------------------------------------------------------------------------

BRIGHT = [(255, 60, 60), (60, 210, 60), (140, 140, 255), (255, 230, 0)]


def draw_banner():
    cv = Canvas(400, 50, (0, 0, 0))
    cv.vertical_gradient((22, 18, 60), (0, 0, 0))
    rng = random.Random(SEED + 1)
    for _ in range(22):                             # faint confetti dots
        cv.circle(rng.uniform(60, 340), rng.uniform(4, 46), rng.uniform(0.8, 1.6),
                  mix(rng.choice(BRIGHT), (0, 0, 0), 0.45), width=0)

    word = "RESULTS"
    size = 34
    font = ImageFont.truetype(FONT_BOLD, size)
    widths = [font.getlength(c) + 2 for c in word]
    x = 200 - sum(widths) / 2
    for i, (c, w) in enumerate(zip(word, widths)):
        colour = BRIGHT[i % 4]
        cv.text(x + w / 2 + 1.5, 27.5, c, size, (0, 0, 0), stroke=2.2,
                stroke_fill=(0, 0, 0))
        cv.text(x + w / 2, 26, c, size, colour, stroke=1.6,
                stroke_fill=mix(colour, WHITE, 0.75))
        x += w

    ladder(cv, 22, 45, 46, 6, 6.5, 5, rail=2.6, outline=1.4)
    path = spline([(338, 40), (352, 30), (362, 38), (374, 28), (382, 20)], 20)
    snake_body(cv, path, 4.6, 1.6, outline=1.4, spot_every=14)
    snake_head(cv, 384, 17, 6.5, facing=1, outline=1.4)
    return cv.finish()


def draw_about():
    cv = Canvas(151, 212)
    cv.vertical_gradient((170, 220, 255), (235, 248, 255))
    for x, y in ((26, 22), (122, 44)):              # clouds
        cv.blob([(x - 9, y + 2, 6), (x, y - 2, 8), (x + 9, y + 2, 6)], WHITE, width=1.4)
    cv.rect(-2, 188, 153, 214, (120, 200, 90), width=1.6)       # grass

    # the snake winds round the ladder: parts behind it first, then the
    # ladder, then the parts in front
    lx0, lx1, top, bottom = 56, 94, 26, 194
    path = []
    for i in range(400):
        t = i / 399
        y = 182 - t * 122
        a = t * 2.6 * 2 * math.pi + 0.8
        path.append((75 + 34 * math.sin(a), y, math.cos(a) > 0))
    segments, current = [], [path[0]]
    for p in path[1:]:
        if p[2] != current[-1][2]:
            segments.append(current)
            current = [current[-1]]
        current.append(p)
    segments.append(current)

    n = len(path)
    radii = [2.5 + 6.5 * min(1.0, i / n * 1.5) for i in range(n)]

    def draw_segments(front):
        start = 0
        for seg in segments:
            idx = range(start, start + len(seg))
            start += len(seg) - 1
            if seg[-1][2] != front:
                continue
            for i, (x, y, _) in zip(idx, seg):
                cv.circle(x, y, radii[i] + OUTLINE, INK, width=0)
            for i, (x, y, _) in zip(idx, seg):
                cv.circle(x, y, radii[i], SNAKE_GREEN, width=0)
            for i, (x, y, _) in zip(idx, seg):
                if i % 22 == 11:
                    cv.circle(x, y, radii[i] * 0.4, SNAKE_SPOT, width=0)

    draw_segments(front=False)
    ladder(cv, 75, bottom, 75, top, (lx1 - lx0) / 2, 8, rail=4.0)
    draw_segments(front=True)
    hx, hy = path[-1][0], path[-1][1]
    neck = spline([(hx, hy), (hx + 4, hy - 14), (hx + 10, hy - 28)], 16)
    snake_body(cv, neck, 9, 9, spot_every=0)
    snake_head(cv, hx + 14, hy - 36, 11, facing=1)

    die(cv, 124, 176, 24, pips=6)
    for i, colour in enumerate(c.colour for c in CHARACTERS):
        token(cv, 13 + i * 11.5 if i < 2 else 108 + (i - 2) * 13, 204, colour, 16)
    return cv.finish()


def draw_icon(size):
    """The window icon; drawn on a 256 grid, rendered at `size` pixels.
    Small sizes get thicker outlines and fewer details so they stay readable."""
    small = size <= 32
    cv = Canvas(256, 256, (0, 0, 0), unit=size / 256)
    cv.img.putalpha(0)
    cv.draw = ImageDraw.Draw(cv.img)
    ow = {16: 18, 32: 12}.get(size, 9)
    cv.rect(8, 8, 248, 248, (255, 215, 0), radius=40, width=0)
    cv.rect(128, 8, 248, 128, (235, 45, 45), radius=0, width=0)
    cv.rect(8, 128, 128, 248, (235, 45, 45), radius=0, width=0)
    # round off the red squares' outer corners again
    mask = Image.new("L", cv.img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([*cv.pt(8, 8), *cv.pt(248, 248)],
                                           radius=40 * cv.k, fill=255)
    cv.img.putalpha(mask)
    cv.draw = ImageDraw.Draw(cv.img)
    cv.rect(8, 8, 248, 248, None, radius=40, width=ow)

    path = spline([(48, 212), (96, 198), (146, 160), (104, 120), (114, 84),
                   (142, 78)], 30)
    snake_body(cv, path, 28 if small else 24, 10 if small else 7, outline=ow,
               spot_every=0 if small else 40)
    snake_head(cv, 162, 72, 36 if small else 32, facing=1,
               outline=ow, detailed=not small)
    return cv.finish()


# ---------------------------------------------------------------------------

def main():
    rng = random.Random(SEED)
    for ch in CHARACTERS:
        for mood in (DELIGHTED, PLEASED, UNSURE, GLUM):
            save_png(draw_portrait(ch, mood, rng).convert("RGB"), f"{ch.name}{mood}.png")
    save_png(draw_banner().convert("RGB"), "banner.png")
    save_png(draw_about().convert("RGB"), "about.png")

    icons = {s: draw_icon(s) for s in (16, 32, 48, 64, 128, 256)}
    save_png(icons[256], "icon.png")
    # The desktop's icon theme takes one picture per size.
    (OUT_DIR / "hicolor").mkdir(exist_ok=True)
    for s in (16, 32, 48, 64, 128):
        save_png(icons[s], f"hicolor/{s}.png")
    icons[256].save(OUT_DIR / "icon.ico", format="ICO",
                    sizes=[(s, s) for s in (16, 32, 48, 256)],
                    append_images=[icons[s] for s in (16, 32, 48)])


if __name__ == "__main__":
    main()
