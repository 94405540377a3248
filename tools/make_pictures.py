#!/usr/bin/python3
"""Draws every picture and icon that the windows and the report sheets read
from the images folder, and writes them into data/defaults/zvimage (the data
folders copy them into the user's images folder).

One line-drawing style throughout: black lines on white, the quantity that a
dialog asks for in one accent colour with the symbol the dialog shows, thin
grey for construction and centre lines. Gear outlines come from the involute
(inv a = tan a - a) of standard gears; the variator schemes and arrangement
networks are built from the variator types and the order of change of each
network letter, the same tables the variator search uses.

Screen pictures have the size of the image control that shows them (twips /
15 = pixels); icons hold a 32 px and a 16 px image; the pictures the report
sheets paint "at their own size" are drawn at 300 dpi.

Needs Debian's python3-pil (Pillow) and the DejaVu fonts. Running it again
writes the same bytes.

    /usr/bin/python3 tools/make_pictures.py [output folder]
"""
import io
import math
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
BLACK = (0, 0, 0, 255)
ACCENT = (0, 84, 200, 255)       # the quantity asked
GREY = (150, 150, 150, 255)      # centre and construction lines
LIGHT = (215, 215, 215, 255)     # fills of sections and grids
WHITE = (255, 255, 255, 255)
GREEN = (30, 150, 40, 255)
RED = (210, 20, 20, 255)
YELLOW = (250, 205, 20, 255)
PRINT_DPI = 300

_fonts = {}


def font(size, style="sans"):
    files = {"sans": "DejaVuSans.ttf", "bold": "DejaVuSans-Bold.ttf",
             "italic": "DejaVuSerif-Italic.ttf", "cond": "DejaVuSansCondensed.ttf",
             "condbold": "DejaVuSansCondensed-Bold.ttf"}
    key = (size, style)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(os.path.join(FONT_DIR, files[style]), size)
    return _fonts[key]


class Picture:
    """A picture drawn in its own pixel coordinates (floats, y down). Shapes
    are drawn supersampled and reduced; texts are drawn afterwards at the final
    size, so small lettering stays crisp."""

    def __init__(self, w, h, background=WHITE, ss=4):
        self.w, self.h, self.ss = w, h, ss
        # Opaque pictures are drawn in RGB; icons keep their transparency.
        self.mode = "RGBA" if background[3] < 255 else "RGB"
        self.img = Image.new(self.mode, (w * ss, h * ss), background)
        self.draw = ImageDraw.Draw(self.img)
        self.texts = []

    def _p(self, x, y):
        return (x * self.ss, y * self.ss)

    def line(self, pts, color=BLACK, width=1.0):
        pts = [self._p(x, y) for x, y in pts]
        w = max(1, int(round(width * self.ss)))
        self.draw.line(pts, fill=color, width=w, joint="curve")
        r = w / 2.0
        if w > 2:
            for x, y in (pts[0], pts[-1]):
                self.draw.ellipse((x - r, y - r, x + r, y + r), fill=color)

    def dashed(self, a, b, color=GREY, width=1.0, dash=(6, 2, 1, 2)):
        """Dash-dot centre line from a to b; dash lengths in pixels."""
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if length == 0:
            return
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        t, k = 0.0, 0
        while t < length:
            seg = dash[k % len(dash)]
            if k % 2 == 0:
                e = min(length, t + seg)
                self.line([(a[0] + ux * t, a[1] + uy * t), (a[0] + ux * e, a[1] + uy * e)], color, width)
            t += seg
            k += 1

    def polygon(self, pts, fill=None, outline=BLACK, width=1.0):
        if fill is not None:
            self.draw.polygon([self._p(x, y) for x, y in pts], fill=fill)
        if outline is not None:
            self.line(list(pts) + [pts[0]], outline, width)

    def rect(self, x0, y0, x1, y1, fill=None, outline=BLACK, width=1.0):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, outline, width)

    def circle(self, cx, cy, r, fill=None, outline=BLACK, width=1.0):
        box = (self._p(cx - r, cy - r), self._p(cx + r, cy + r))
        w = max(1, int(round(width * self.ss)))
        self.draw.ellipse((box[0][0], box[0][1], box[1][0], box[1][1]), fill=fill,
                          outline=outline, width=w if outline is not None else 0)

    def arc(self, cx, cy, r, a0, a1, color=BLACK, width=1.0, n=40):
        """Arc from angle a0 to a1 (degrees, counter-clockwise on screen)."""
        pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                cy - r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
        self.line(pts, color, width)

    def arrowhead(self, tip, frm, color=BLACK, size=4.0):
        dx, dy = tip[0] - frm[0], tip[1] - frm[1]
        d = math.hypot(dx, dy) or 1.0
        ux, uy = dx / d, dy / d
        bx, by = tip[0] - ux * size, tip[1] - uy * size
        half = size * 0.35
        self.polygon([tip, (bx - uy * half, by + ux * half), (bx + uy * half, by - ux * half)],
                     fill=color, outline=None)

    def arrow(self, a, b, color=BLACK, width=1.0, size=4.0, both=False):
        self.line([a, b], color, width)
        self.arrowhead(b, a, color, size)
        if both:
            self.arrowhead(a, b, color, size)

    def dimension(self, a, b, color=ACCENT, width=1.0, size=4.0):
        """Dimension line with an arrowhead at each end."""
        self.arrow(a, b, color, width, size, both=True)

    def text(self, x, y, s, size=11, color=BLACK, style="sans", anchor="mm"):
        self.texts.append((x, y, s, size, color, style, anchor))

    def symbol(self, x, y, main, sub="", size=12, color=ACCENT, anchor="m"):
        """A quantity symbol: italic letter(s) with an upright subscript,
        centred on (x, y) ("l" puts its left edge there)."""
        f, fs = font(size, "italic"), font(max(7, int(size * 0.72)), "sans")
        wm = f.getlength(main)
        ws = fs.getlength(sub) if sub else 0
        x0 = x - (wm + ws) / 2 if anchor == "m" else x
        self.texts.append((x0, y, main, size, color, "italic", "lm"))
        if sub:
            self.texts.append((x0 + wm + 0.5, y + size * 0.3, sub, max(7, int(size * 0.72)), color, "sans", "lm"))

    def finish(self):
        img = self.img.resize((self.w, self.h), Image.BOX) if self.ss > 1 else self.img
        for x, y, s, size, color, style, anchor in self.texts:
            f = font(size, style)
            if self.mode == "RGB":
                ImageDraw.Draw(img).text((x, y), s, fill=color[:3], font=f, anchor=anchor)
                continue
            box = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((x, y), s, font=f, anchor=anchor)
            x0, y0 = int(math.floor(box[0])) - 1, int(math.floor(box[1])) - 1
            x1, y1 = int(math.ceil(box[2])) + 1, int(math.ceil(box[3])) + 1
            mask = Image.new("L", (x1 - x0, y1 - y0), 0)
            ImageDraw.Draw(mask).text((x - x0, y - y0), s, fill=255, font=f, anchor=anchor)
            layer = Image.new("RGBA", mask.size, color[:3] + (0,))
            layer.putalpha(mask.point(lambda v, a=color[3]: v * a // 255))
            # Clip to the icon and lay the lettering over it.
            cx0, cy0 = max(0, x0), max(0, y0)
            cx1, cy1 = min(img.size[0], x1), min(img.size[1], y1)
            if cx1 > cx0 and cy1 > cy0:
                img.alpha_composite(layer.crop((cx0 - x0, cy0 - y0, cx1 - x0, cy1 - y0)), (cx0, cy0))
        return img


def epicyclic_figure(w, h):
    """The epicyclic train seen along its axis: the sun, three planets and the
    fixed ring, each named, and the diameter dP of the circle of the planet
    centres dimensioned."""
    p = Picture(w, h)
    cx, cy = h / 2 + 2, h / 2
    rh = h / 2 - 3                 # ring pitch circle
    rz = rh * 0.25                 # sun
    rp = (rh - rz) / 2             # planets
    rc = rz + rp                   # circle of the planet centres
    p.circle(cx, cy, rh + 2.5, outline=BLACK, width=1.0)
    p.circle(cx, cy, rh, outline=YELLOW, width=1.4)
    p.circle(cx, cy, rc, outline=GREEN, width=0.8)
    p.circle(cx, cy, rz, fill=LIGHT, outline=RED, width=1.4)
    centres = []
    for k in range(3):
        a = math.radians(90 + 120 * k)
        x, y = cx + rc * math.cos(a), cy - rc * math.sin(a)
        centres.append((x, y))
        p.circle(x, y, rp - 0.6, fill=LIGHT, outline=(0, 170, 190, 255), width=1.2)
        p.circle(x, y, 1.2, fill=BLACK, outline=None)
    p.circle(cx, cy, 1.2, fill=BLACK, outline=None)
    # dP: the circle of the planet centres, dimensioned across.
    p.dimension((cx - rc, cy + rc * 0.5 + 6), (cx + rc, cy + rc * 0.5 + 6))
    p.symbol(cx, cy + rc * 0.5 + 1, "d", "P", 10)
    # Names with leader lines.
    tx = cx + rh + 14
    names = (("Solar", (cx + rz * 0.7, cy - rz * 0.7), 12),
             ("Planetária", (centres[0][0] + rp * 0.8, centres[0][1] - rp * 0.3), 26),
             ("Anelar", (cx + rh * 0.92, cy + rh * 0.4), 40))
    for name, at, y in names:
        p.line([at, (tx - 3, y)], GREY, 0.7)
        p.text(tx, y, name, 10, anchor="lm")
    return p.finish()


# ---------------------------------------------------------------- writers

def write_atomic(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def save(img, path, dpi=96):
    buf = io.BytesIO()
    ext = os.path.splitext(path)[1].lower()
    if ext == ".jpg" and dpi >= PRINT_DPI:
        img.save(buf, "JPEG", quality=80, subsampling=2, dpi=(dpi, dpi))
    elif ext == ".jpg":
        img.save(buf, "JPEG", quality=92, subsampling=0, dpi=(dpi, dpi))
    elif ext == ".bmp":
        img.save(buf, "BMP")
    else:
        img.save(buf, "PNG", optimize=False, compress_level=9)
    write_atomic(path, buf.getvalue())


def ico_bytes(images):
    """Windows icon file with one 32-bit entry (BGRA with an AND mask) per
    image, the largest first."""
    entries, blobs = [], []
    for im in images:
        w, h = im.size
        px = im.load()
        xor = bytearray()
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = px[x, y]
                xor += bytes((b, g, r, a))
        row = ((w + 31) // 32) * 4
        mask = bytearray()
        for y in range(h - 1, -1, -1):
            bits = bytearray(row)
            for x in range(w):
                if px[x, y][3] == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        blobs.append(header + bytes(xor) + bytes(mask))
        entries.append((w, h))
    offset = 6 + 16 * len(images)
    out = struct.pack("<HHH", 0, 1, len(images))
    for (w, h), blob in zip(entries, blobs):
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    return out + b"".join(blobs)


# ---------------------------------------------------------------- gear geometry

def inv(a):
    return math.tan(a) - a


def tooth_flank(z, m, alpha, x=0.0, ha=1.0, hf=1.25, n=12):
    """Points (radius, polar angle from the tooth centre line) of the right
    flank of a standard tooth, root to tip; the left flank is its mirror."""
    r = z * m / 2
    rb = r * math.cos(alpha)
    ra, rf = r + m * (ha + x), r - m * (hf - x)
    psi = (math.pi / 2 + 2 * x * math.tan(alpha)) / z
    pts = []
    start = max(rb, rf)
    if rf < rb:
        pts.append((rf, psi + inv(alpha)))
    for i in range(n + 1):
        rr = start + (ra - start) * i / n
        pts.append((rr, psi + inv(alpha) - inv(math.acos(min(1.0, rb / rr)))))
    return pts, ra, rf


def gear_polygon(z, m, alpha=math.radians(20), rot=0.0, n=8):
    """Outline walked once round the gear: each tooth root, flank, tip land,
    flank, then the root arc to the next tooth."""
    flank, ra, rf = tooth_flank(z, m, alpha, 0.0, n=n)
    pitch = 2 * math.pi / z
    pts = []
    for k in range(z):
        c = rot + k * pitch
        up = [(rr, c - t) for rr, t in flank]              # root to tip on the lower-angle side
        down = [(rr, c + t) for rr, t in reversed(flank)]  # tip to root on the higher-angle side
        for rr, t in up + down:
            pts.append((rr * math.cos(t), rr * math.sin(t)))
    return pts


# ---------------------------------------------------------------- icons

def icon(draw_fn):
    """Draws an icon at 32 and 16 px through draw_fn(picture, size)."""
    out = []
    for size in (32, 16):
        p = Picture(size, size, background=(255, 255, 255, 0), ss=8)
        draw_fn(p, size)
        out.append(p.finish())
    return out


def status_ok(p, s):
    k = s / 32.0
    p.circle(16 * k, 16 * k, 15 * k, fill=(20, 110, 30, 255), outline=None)
    p.circle(16 * k, 16 * k, 13.6 * k, fill=(40, 170, 50, 255), outline=None)
    p.line([(8.5 * k, 16.5 * k), (13.5 * k, 22 * k), (23.5 * k, 10 * k)], WHITE, 4.2 * k)


def status_bad(p, s):
    k = s / 32.0
    p.line([(6 * k, 6 * k), (26 * k, 26 * k)], (140, 0, 0, 255), 7.4 * k)
    p.line([(26 * k, 6 * k), (6 * k, 26 * k)], (140, 0, 0, 255), 7.4 * k)
    p.line([(6 * k, 6 * k), (26 * k, 26 * k)], (220, 20, 20, 255), 5.4 * k)
    p.line([(26 * k, 6 * k), (6 * k, 26 * k)], (220, 20, 20, 255), 5.4 * k)


def exclamation(fill, edge, mark):
    def draw(p, s):
        k = s / 32.0
        tri = [(16 * k, 1.5 * k), (31 * k, 29.5 * k), (1 * k, 29.5 * k)]
        p.polygon(tri, fill=edge, outline=None)
        inner = [(16 * k, 4.8 * k), (28.4 * k, 28 * k), (3.6 * k, 28 * k)]
        p.polygon(inner, fill=fill, outline=None)
        p.line([(16 * k, 11 * k), (16 * k, 20 * k)], mark, 3.6 * k)
        p.circle(16 * k, 24.3 * k, 2.0 * k, fill=mark, outline=None)
    return draw


def ok_selection(p, s):
    k = s / 32.0
    p.rect(0.5 * k, 7 * k, 31.5 * k, 25 * k, fill=(0, 84, 200, 255), outline=None)
    p.line([(8 * k, 16 * k), (13.5 * k, 21.5 * k), (24 * k, 10 * k)], WHITE, 3.6 * k)


def change_arrow(up, color):
    def draw(p, s):
        k = s / 32.0
        if up:
            pts = [(16, 3), (29, 16), (21, 16), (21, 29), (11, 29), (11, 16), (3, 16)]
        else:
            pts = [(16, 29), (29, 16), (21, 16), (21, 3), (11, 3), (11, 16), (3, 16)]
        p.polygon([(x * k, y * k) for x, y in pts], fill=color, outline=(0, 0, 0, 255), width=max(1.0, 1.2 * k))
    return draw


def infinity(p, s):
    k = s / 32.0
    pts = []
    for i in range(81):
        t = 2 * math.pi * i / 80
        d = 1 + math.sin(t) ** 2
        pts.append((16 * k + 13 * k * math.cos(t) / d, 16 * k + 13 * k * math.sin(t) * math.cos(t) / d))
    p.line(pts, (0, 110, 20, 255), 3.2 * k)


def axes(p, k):
    p.arrow((5 * k, 28 * k), (5 * k, 3 * k), BLACK, 1.6 * k, 5 * k)
    p.arrow((4 * k, 27 * k), (30 * k, 27 * k), BLACK, 1.6 * k, 5 * k)


def fatigue(p, s):
    k = s / 32.0
    axes(p, k)
    pts = [(7 * k + i * 21 * k / 60, 16 * k - 7 * k * math.sin(2 * math.pi * 2 * i / 60)) for i in range(61)]
    p.line(pts, ACCENT, 2.2 * k)


def static(p, s):
    k = s / 32.0
    axes(p, k)
    p.line([(7 * k, 14 * k), (28 * k, 14 * k)], ACCENT, 2.4 * k)


def gear_icon(color):
    def draw(p, s):
        k = s / 32.0
        pts = gear_polygon(12, 2.35 * k, rot=math.pi / 12)
        p.polygon([(16 * k + x, 16 * k - y) for x, y in pts], fill=color, outline=BLACK, width=1.0 * k + 0.3)
        p.circle(16 * k, 16 * k, 3.2 * k, fill=WHITE, outline=BLACK, width=1.0 * k + 0.3)
    return draw


def family_mark(letter, color):
    def draw(p, s):
        k = s / 32.0
        p.polygon([(2 * k, 4 * k), (22 * k, 4 * k), (30 * k, 16 * k), (22 * k, 28 * k), (2 * k, 28 * k)],
                  fill=color, outline=BLACK, width=1.2 * k)
        p.text(13 * k, 16.5 * k, letter, int(20 * k), WHITE, "bold")
    return draw


def single_tooth(p, cx, by, scale, relief_tip=False, relief_root=False, rack=False, width=1.0):
    """One tooth of a 24-tooth gear standing on (cx, by): black involute
    flanks; the reliefs Ca drawn as accent lines where material is taken off
    the tip (and the root) of the flank; with rack=True the flank of the rack
    tooth that meshes with it is sketched beside it."""
    pts, height = gear_tooth_points(1.0, z=24)

    def tr(x, y):
        return (cx + x * scale, by - y * scale)
    right = [tr(x, y) for x, y in pts]
    left = [tr(-x, y) for x, y in pts]
    p.line([tr(-2.2, 0)] + left, BLACK, width)
    p.line([left[-1], right[-1]], BLACK, width)
    p.line([tr(2.2, 0)] + right, BLACK, width)
    n = len(pts)

    def relief(seg, depth):
        for sgn in (1, -1):
            p.line([tr(sgn * (x - depth(i / (len(seg) - 1))), y) for i, (x, y) in enumerate(seg)], ACCENT, width * 1.3)
    if relief_tip:
        relief(pts[int(n * 0.62):], lambda t: 0.16 * t ** 1.4)
    if relief_root:
        relief(pts[:int(n * 0.4)], lambda t: 0.16 * (1 - t) ** 1.4)
    if rack:
        t = math.tan(math.radians(20))
        x0 = 1.75
        p.line([tr(x0, 0.05), tr(x0 + height * t, height), tr(x0 + height * t + 2.0, height)], GREY, width)


def relief_icon(tip, root, rack):
    def draw(p, s):
        k = s / 32.0
        single_tooth(p, 12 * k if rack else 16 * k, 29 * k, (7.5 if rack else 10.5) * k, tip, root, rack, width=max(1.0, 1.5 * k))
    return draw


def involute_curve(cx, cy, rb, t_end, n=40):
    """Involute of the circle (cx, cy, rb) unwound from its top point to the right (y down)."""
    pts = []
    for i in range(n + 1):
        t = t_end * i / n
        ang = math.pi / 2 - t
        pts.append((cx + rb * (math.cos(ang) + t * math.sin(ang)), cy - rb * (math.sin(ang) - t * math.cos(ang))))
    return pts


def involute_icon(p, s):
    k = s / 32.0
    cx, cy, rb = 3 * k, 31 * k, 20 * k
    w = max(1.0, 1.3 * k)
    p.arc(cx, cy, rb, 0, 90, BLACK, w)
    pts = involute_curve(cx, cy, rb, 0.85)
    ang = math.pi / 2 - 0.85
    p.line([(cx + rb * math.cos(ang), cy - rb * math.sin(ang)), pts[-1]], GREY, max(1.0, k))
    p.line(pts, ACCENT, max(1.3, 2.2 * k))


def tooth_icon(p, s):
    k = s / 32.0
    single_tooth(p, 16 * k, 29 * k, 10.5 * k, width=max(1.2, 2.0 * k))


def switch_icon(label):
    def draw(p, s):
        k = s / 32.0
        p.rect(1 * k, 1 * k, 31 * k, 31 * k, fill=(235, 235, 235, 255), outline=GREY, width=max(1.0, k))
        p.arrow((6 * k, 25 * k), (26 * k, 25 * k), ACCENT, max(1.0, 1.6 * k), 5 * k, both=True)
        p.text(16 * k, 11.5 * k, label, int(14 * k) if s > 16 else 8, BLACK, "condbold")
    return draw


def base_diameter_icon(exact):
    """Base circle and the involute unwound from it; the correct base
    diameter drawn full in the accent colour, the approximate one dashed."""
    def draw(p, s):
        k = s / 32.0
        cx, cy, rb = 3 * k, 31 * k, 20 * k
        if exact:
            p.arc(cx, cy, rb, 0, 90, ACCENT, max(1.3, 2.2 * k))
        else:
            for a0 in range(0, 90, 18):
                p.arc(cx, cy, rb, a0, a0 + 10, ACCENT, max(1.3, 2.2 * k), n=6)
        p.line(involute_curve(cx, cy, rb, 0.85), BLACK, max(1.0, 1.4 * k))
        p.text(24 * k, 8 * k, "=" if exact else "\u2248", int(18 * k) if s > 16 else 11, BLACK, "bold")
    return draw


def pattern_icon(kind):
    """The limit pattern of the involute profile of one kind, as the pattern
    window draws it: the permitted band on the background blue, grey around
    it; the roll length upwards, the deviation to the right (typical
    proportions: band Ff 0.22 of the height, relief Ca 0.15)."""
    def draw(p, s):
        k = s / 32.0
        H = 1.0
        ff, ca, a = 0.22, 0.15, 0.12
        Y5, Y0 = 0.0, H
        Y1, Y2, Y3, Y4 = Y0 - a, 0.7 * H, 0.5 * H, 0.3 * H
        X0 = 0.2 * H
        X1 = X0 + ff
        X2 = X0 + ca
        S = Y0 - Y2
        X3 = X2 + ff - (X2 - X0) / S * a
        X9 = X0 + ca / 2
        X6 = X9 + ff
        X7 = X0 + ca * 2
        X8 = X7 + ff - (X7 - X0) / S * a
        X10 = X9 + ff - (X9 - X0) / S * a
        X11 = X0 + ca / 3
        X12 = X11 + ff
        X13 = X0 + ff / 2
        X4 = 1.0
        outlines = {
            0: [(X4, Y0), (X0, Y0), (X0, Y5), (X1, Y5), (X1, Y1), (X4, Y1)],
            1: [(X4, Y0), (X2, Y0), (X0, Y2), (X0, Y5), (X1, Y5), (X1, Y2), (X3, Y1), (X4, Y1)],
            2: [(X4, Y0), (X9, Y0), (X0, Y2), (X0, Y4), (X9, Y5), (X6, Y5), (X1, Y4), (X1, Y2), (X10, Y1), (X4, Y1)],
            3: [(X4, Y0), (X7, Y0), (X0, Y2), (X0, Y4), (X7, Y5), (X8, Y5), (X1, Y4), (X1, Y2), (X8, Y1), (X4, Y1)],
            4: [(X4, Y0), (X7, Y0), (X11, Y2), (X0, Y3), (X11, Y5), (X12, Y5), (X1, Y3), (X12, Y2), (X8, Y1), (X4, Y1)],
            5: [(X4, Y0), (X13, Y0), (X0, Y3), (X0, Y5), (X1, Y5), (X1, Y1), (X4, Y1)],
            6: [(X4, Y0), (X0, Y0), (X0, Y5), (X1, Y5), (X13, Y3), (X1, Y1), (X4, Y1)],
        }
        # Chart units to pixels: x 0..1 over the width, y from 1.2 (top) to -0.2 (bottom).
        def tr(x, y):
            return ((1.5 + 29 * x) * k, (1.5 + 29 * (1.2 - y) / 1.4) * k)
        p.rect(1.5 * k, 1.5 * k, 30.5 * k, 30.5 * k, fill=(100, 100, 100, 255), outline=BLACK, width=max(1.0, k))
        pts = [tr(x, y) for x, y in outlines[kind]]
        p.polygon(pts, fill=(0, 200, 255, 255), outline=BLACK, width=max(1.0, 1.2 * k))
    return draw


def pair_relief_icon(arrangement):
    """Both wheels of a pair, a tooth each, the driving wheel's below, the
    driven wheel's above; the reliefs of the arrangement in the accent
    colour: 0 tip of the driving wheel, 1 tip of the driven wheel, 2 tips of
    both, 3 tip and root of the driving wheel, 4 of the driven wheel, 5 tip
    and root of both, 6 none."""
    tips = {0: (True, False), 1: (False, True), 2: (True, True), 3: (True, False), 4: (False, True), 5: (True, True), 6: (False, False)}
    roots = {3: (True, False), 4: (False, True), 5: (True, True)}

    def draw(p, s):
        k = s / 32.0
        w = max(1.0, 1.3 * k)
        t1, t2 = tips[arrangement]
        r1, r2 = roots.get(arrangement, (False, False))
        single_tooth(p, 9 * k, 30 * k, 5.6 * k, t1, r1, False, width=w)
        single_tooth(p, 23 * k, 30 * k, 5.6 * k, t2, r2, False, width=w)
        p.text(9 * k, 5 * k, "1", int(10 * k) if s > 16 else 6, GREY, "condbold")
        p.text(23 * k, 5 * k, "2", int(10 * k) if s > 16 else 6, GREY, "condbold")
    return draw


def train_kind_icon(kind):
    """The picture beside each kind of gear train in the kind menu: one pair,
    two stages, a pair at its centre distance, change gears, the epicyclic
    system, a stepped variator and pinion with rack."""
    def gear(p, k, cx, cy, z, m, fill, rot=0.0):
        pts = gear_polygon(z, m * k, rot=rot, n=4)
        p.polygon([(cx * k + x, cy * k - y) for x, y in pts], fill=fill, outline=BLACK, width=0.6 * k + 0.3)
        p.circle(cx * k, cy * k, 1.3 * k, fill=WHITE, outline=BLACK, width=0.4 * k + 0.3)

    def pair(p, k, y=16.0, fill2=LIGHT):
        gear(p, k, 8, y, 10, 1.2, LIGHT, math.pi / 10)
        gear(p, k, 22.4, y, 14, 1.2, fill2)

    def draw(p, s):
        k = s / 32.0
        w = 0.8 * k + 0.3
        if kind == 0:
            pair(p, k)
        elif kind == 1:
            gear(p, k, 7, 9, 9, 1.1, LIGHT, math.pi / 9)
            gear(p, k, 20.2, 9, 15, 1.1, LIGHT)
            gear(p, k, 20.2, 22.2, 15, 1.1, LIGHT, math.pi / 15)
            gear(p, k, 20.2, 9, 9, 1.1, ACCENT[:3] + (255,))
        elif kind == 2:
            pair(p, k, 13)
            p.arrow((8 * k, 28 * k), (22.4 * k, 28 * k), ACCENT, w, 3 * k, both=True)
            p.line([(8 * k, 13 * k), (8 * k, 30 * k)], GREY, 0.5 * k + 0.2)
            p.line([(22.4 * k, 13 * k), (22.4 * k, 30 * k)], GREY, 0.5 * k + 0.2)
        elif kind == 3:
            pair(p, k, 19, fill2=(150, 190, 240, 255))
            p.arc(16 * k, 19 * k, 14 * k, 40, 140, ACCENT, w)
            p.arrowhead((16 * k + 14 * k * math.cos(math.radians(40)), 19 * k - 14 * k * math.sin(math.radians(40))),
                        (16 * k + 14 * k * math.cos(math.radians(52)), 19 * k - 14 * k * math.sin(math.radians(52))),
                        ACCENT, 3 * k)
        elif kind == 4:
            p.circle(16 * k, 16 * k, 15 * k, fill=LIGHT, outline=BLACK, width=w)
            p.circle(16 * k, 16 * k, 12.5 * k, fill=WHITE, outline=BLACK, width=0.6 * k + 0.3)
            gear(p, k, 16, 16, 10, 1.0, (150, 190, 240, 255))
            for a in (90, 210, 330):
                r = math.radians(a)
                gear(p, k, 16 + 8.5 * math.cos(r), 16 - 8.5 * math.sin(r), 7, 1.0, LIGHT)
        elif kind == 5:
            for y in (7, 25):
                p.line([(2 * k, y * k), (30 * k, y * k)], BLACK, w)
            for x, h1, h2 in ((7, 3, 7), (16, 5, 5), (25, 7, 3)):
                p.rect((x - 2.2) * k, (7 - h1) * k, (x + 2.2) * k, (7 + h1) * k, fill=LIGHT, outline=BLACK, width=0.6 * k + 0.3)
                p.rect((x - 2.2) * k, (25 - h2) * k, (x + 2.2) * k, (25 + h2) * k, fill=(150, 190, 240, 255), outline=BLACK,
                       width=0.6 * k + 0.3)
        else:
            gear(p, k, 16, 11, 10, 1.6, LIGHT, math.pi / 10)
            pitch, m = math.pi * 1.6, 1.6
            y0, top = 19.0 + m, 19.0 - m
            pts = [(0, 31 * k), (0, y0 * k)]
            x = 16 - 3 * pitch
            while x < 32 + pitch:
                q = pitch / 4
                d = m * math.tan(math.radians(20))
                pts += [((x - q - d) * k, y0 * k), ((x - q + d) * k, top * k), ((x + q - d) * k, top * k), ((x + q + d) * k, y0 * k)]
                x += pitch
            pts += [(32 * k, y0 * k), (32 * k, 31 * k)]
            pts = [(min(max(a, 0), 32 * k), b) for a, b in pts]
            p.polygon(pts, fill=(150, 190, 240, 255), outline=BLACK, width=0.6 * k + 0.3)
    return draw


def icons():
    o = {}
    for kind in range(7):
        o["JogoRodas%d" % kind] = icon(train_kind_icon(kind))
    for kind in range(7):
        o["PadraoEv%d" % kind] = icon(pattern_icon(kind))
        o["AlivioPar%d" % kind] = icon(pair_relief_icon(kind))
    o["Ok"] = icon(status_ok)
    o["bad"] = icon(status_bad)
    o["exclama"] = icon(exclamation(YELLOW, (150, 110, 0, 255), BLACK))
    o["ExclamaVermelho"] = icon(exclamation(RED, (120, 0, 0, 255), WHITE))
    o["OkSelecao"] = icon(ok_selection)
    o["pcimaVerde"] = icon(change_arrow(True, GREEN))
    o["pcimaVerm"] = icon(change_arrow(True, RED))
    o["pbaixoVerde"] = icon(change_arrow(False, GREEN))
    o["pbaixoVerm"] = icon(change_arrow(False, RED))
    # The fixed marks of the influence factors: the factor lowers or raises the capacity.
    o["ProporcaoBaixo"] = icon(change_arrow(False, WHITE))
    o["ProporcaoCima"] = icon(change_arrow(True, WHITE))
    o["Infinito"] = icon(infinity)
    o["fadiga"] = icon(fatigue)
    o["estatico"] = icon(static)
    o["NumDPad1"] = icon(gear_icon((40, 170, 50, 255)))
    o["NumDNor1"] = icon(gear_icon(YELLOW))
    o["NumDNao1"] = icon(gear_icon(RED))
    o["Pe1"] = icon(family_mark("N", (90, 90, 90, 255)))
    o["Pe2"] = icon(family_mark("G", (0, 84, 200, 255)))
    o["Pe3"] = icon(family_mark("L", (30, 140, 40, 255)))
    o["Pe4"] = icon(family_mark("T", (200, 90, 0, 255)))
    o["Alivios7"] = icon(relief_icon(False, False, True))
    o["Alivios1"] = icon(relief_icon(True, False, True))
    o["Alivios4"] = icon(relief_icon(True, True, True))
    o["Alivio2"] = icon(relief_icon(False, False, False))
    o["Alivio3"] = icon(relief_icon(True, False, False))
    o["Alivio4"] = icon(relief_icon(True, True, False))
    o["Involut"] = icon(involute_icon)
    o["Dente"] = icon(tooth_icon)
    o["ComutaMet"] = icon(switch_icon("mm"))
    o["ComutaAng"] = icon(switch_icon("ang"))
    o["DiamBaseC"] = icon(base_diameter_icon(True))
    o["DiamBaseA"] = icon(base_diameter_icon(False))
    return o


# Names under which each icon is read (the windows use these spellings).
ICON_FILES = {
    "Ok": ["Ok.ico", "ok.ico"],
    "bad": ["bad.ico"],
    "exclama": ["exclama.ico", "Exclama.ico"],
    "ExclamaVermelho": ["ExclamaVermelho.ico"],
}


def write_icons(out):
    for name, images in icons().items():
        data = ico_bytes(images)
        for file in ICON_FILES.get(name, [name + ".ico"]):
            write_atomic(os.path.join(out, file), data)
        if name in ("Ok", "bad", "exclama"):
            # The result sheets' check icons and the grids' status pictures.
            save(images[0], os.path.join(out, name + ".png"))
            grid = Image.alpha_composite(Image.new("RGBA", images[1].size, WHITE), images[1]).convert("RGB")
            save(grid, os.path.join(out, {"Ok": "Ok", "bad": "bad", "exclama": "Exclama"}[name] + ".bmp"))


# ---------------------------------------------------------------- definition pictures

def gear_tooth_points(m, z=20, alpha=math.radians(20), n=16):
    """Right flank of an upright tooth, root to tip, as (x, y) with y up from
    the root circle and x from the tooth centre line; also the tooth height."""
    flank, ra, rf = tooth_flank(z, m, alpha, n=n)
    return [(rr * math.sin(t), rr * math.cos(t) - rf) for rr, t in flank], ra - rf


def def_chamfer_angle(w, h):
    """Tip chamfer of a gear tooth in the normal section: the chamfer makes
    the angle alphaA with the tooth's centre line (dashed parallel)."""
    p = Picture(w, h)
    height = h - 16
    pts, full = gear_tooth_points(1.0, z=100)
    k = height / full
    cx, base = 34, h - 3

    def tr(x, y):
        return (cx + x * k, base - y * k)
    flank = [tr(x, y) for x, y in pts]
    top = flank[-1][1]
    # The chamfer leaves the right flank a quarter of the height below the tip.
    i0 = int(len(flank) * 0.78)
    px, py = flank[i0]
    ang = math.radians(55)
    qx, qy = px - (py - top) * math.tan(ang), top
    left = [(2 * cx - x, y) for x, y in flank]
    p.line([(cx - 30, base)] + left + [(qx, qy), (px, py)] + flank[i0::-1] + [(cx + 30, base)], BLACK, 1.2)
    p.line(flank[i0:] + [(qx, top)], GREY, 0.8)   # the corner taken off
    p.dashed((cx, base + 2), (cx, top - 3), GREY, 0.8, (5, 2, 1, 2))
    p.line([(px, py), (px, 2)], ACCENT, 0.9)
    p.line([(qx, qy), (qx - 4 * math.tan(ang), qy - 4)], ACCENT, 0.9)
    p.arc(px, py, 15, 90, 90 + 55, ACCENT, 1.0)
    p.symbol(px + 20, 9, "\u03b1", "A", 13)
    return p.finish()


def def_hob_chamfer_angle(w, h):
    """Tooth of the hob (rack profile, tip down); near its root the flank
    turns into the chamfering part, at the angle alphaA to the tooth axis."""
    p = Picture(w, h)
    cx, tip, root = 40, h - 5, 5
    a0 = math.radians(20)
    kink = tip - (tip - root) * 0.62
    ht = 8
    xk = cx + ht + (tip - kink) * math.tan(a0)
    ac = math.radians(58)
    xr = xk + (kink - root) * math.tan(ac)
    right = [(cx + ht, tip), (xk, kink), (xr, root)]
    left = [(2 * cx - x, y) for x, y in right]
    p.line([(2 * cx - xr - 10, root)] + left[::-1] + right + [(min(w - 2, xr + 10), root)], BLACK, 1.2)
    p.dashed((cx, tip + 3), (cx, root - 2), GREY, 0.8, (5, 2, 1, 2))
    p.line([(xk, kink), (xk, root + 1)], ACCENT, 0.9)
    p.arc(xk, kink, 14, 90 - 58, 90, ACCENT, 1.0)
    p.symbol(xk + 14, kink + 7, "\u03b1", "A", 13)
    return p.finish()


def def_hob_flank_angle(w, h):
    """Tooth of the hob (rack profile, tip down): the flank makes the angle
    alpha0 with the tooth axis (dashed)."""
    p = Picture(w, h)
    cx, tip, root = 48, h - 5, 5
    a0 = math.radians(20)
    ht = 9
    xr = cx + ht + (tip - root) * math.tan(a0)
    right = [(cx + ht, tip), (xr, root)]
    left = [(2 * cx - x, y) for x, y in right]
    p.line([(2 * cx - xr - 12, root)] + left[::-1] + right + [(min(w - 2, xr + 12), root)], BLACK, 1.2)
    p.dashed((cx, tip + 3), (cx, root - 2), GREY, 0.8, (5, 2, 1, 2))
    # The flank against a parallel of the axis through its tip corner.
    p.line([(cx + ht, tip), (cx + ht, root + 2)], ACCENT, 0.9)
    p.arc(cx + ht, tip, 22, 90 - 20, 90, ACCENT, 1.0)
    p.symbol(cx + ht + 16, tip - 30, "\u03b1", "0", 13)
    return p.finish()


def def_protuberance_angle(w, h):
    """Tooth of the hob (rack profile, tip down) with a protuberance: near the
    tip its flank stands out of the main flank (grey, continued to the tip
    line) and makes the smaller angle alpha-rho with the tooth axis."""
    p = Picture(w, h)
    cx, tip, root = 40, h - 5, 5
    t0, tp = math.tan(math.radians(24)), math.tan(math.radians(12))
    half = 8
    hp_y = tip - (tip - root) * 0.55
    xm = lambda y: cx + half + (tip - y) * t0      # main flank
    xp_tip = xm(hp_y) - (tip - hp_y) * tp          # protuberance flank at the tip line
    right = [(xp_tip, tip), (xm(hp_y), hp_y), (xm(root), root)]
    left = [(2 * cx - x, y) for x, y in right]
    p.line([(2 * cx - xm(root) - 10, root)] + left[::-1] + right + [(min(w - 2, xm(root) + 10), root)],
           BLACK, 1.2)
    p.line([(xm(hp_y), hp_y), (xm(tip), tip)], GREY, 0.7)
    p.dashed((cx, tip + 3), (cx, root - 2), GREY, 0.8, (5, 2, 1, 2))
    # The protuberance flank against a parallel of the axis through its tip corner.
    p.line([(xp_tip, tip), (xp_tip, root + 2)], ACCENT, 0.9)
    p.line([(xp_tip, tip), (xm(hp_y), hp_y)], ACCENT, 1.2)
    p.arc(xp_tip, tip, 26, 90 - 12, 90, ACCENT, 1.0)
    p.symbol(xp_tip + 22, tip - 28, "\u03b1\u03c1", "", 13)
    return p.finish()


def def_tool_tip_radius(w, h):
    """Tooth of the generating rack, tip down: the corners of its tip are
    rounded with the tip radius rk, drawn from the centre of the rounding."""
    p = Picture(w, h)
    t0 = math.tan(math.radians(20))
    cx, tip, root = w * 0.5, h - 20, 14
    ref = root + (tip - root) * 0.45
    half = 16.0
    rk = 11.0
    x_at = lambda y: half + (tip - y) * t0          # half width of the sharp tooth
    # The rounding touches the tip line and the flank; its centre lies rk
    # above the tip line and rk inside the flank.
    a0 = math.radians(20)
    yc = tip - rk
    xc = x_at(yc) - rk / math.cos(a0)
    arc = [(xc + rk * math.cos(math.radians(a)), yc + rk * math.sin(math.radians(a))) for a in range(90, 19, -5)]
    right = [(cx, tip)] + [(cx + x, y) for x, y in arc] + [(cx + x_at(root), root)]
    left = [(2 * cx - x, y) for x, y in reversed(right)]
    p.line([(2 * cx - (cx + x_at(root)) - 12, root)] + left + right[1:] + [(min(w - 2, cx + x_at(root) + 12), root)],
           BLACK, 1.2)
    # The sharp corner the rounding takes off.
    p.line([(cx + x_at(tip - 14), tip - 14), (cx + x_at(tip), tip), (cx + xc, tip)], GREY, 0.7)
    p.dashed((4, ref), (w - 4, ref), GREY, 0.8, (5, 2, 1, 2))
    p.dashed((cx, tip + 4), (cx, root - 2), GREY, 0.8, (5, 2, 1, 2))
    c = (cx + xc, yc)
    e = (c[0] + rk * math.cos(math.radians(-35)), c[1] - rk * math.sin(math.radians(-35)))
    p.circle(c[0], c[1], 1.3, fill=ACCENT, outline=None)
    p.arrow(c, e, ACCENT, 0.9, 3.5)
    p.symbol(c[0] - 14, c[1] + 2, "r", "k", 13)
    return p.finish()


def def_chamfer_start_diameter(w, h, margin=30, fill=0.62, sub="Nk"):
    """Tooth of a gear with its tip chamfer; the circle through the start of
    the chamfer, dNk, in the accent colour, about the gear's centre below.
    The tooth takes the share fill of the height less the margin."""
    p = Picture(w, h)
    z, m = 24, 1.0
    flank, ra, rf = tooth_flank(z, m, math.radians(20), n=16)
    k = (h - margin) / (ra - rf) * fill
    cx, cy = w / 2, h - 6 + rf * k * 0.0

    # Gear centre far below: draw in a frame where the root circle sits near the bottom.
    def tr(r, t):
        return (cx + r * math.sin(t) * k, (h - 8) - (r * math.cos(t) - rf) * k)
    pts = [tr(r, t) for r, t in flank]
    n = len(pts)
    i0 = int(n * 0.8)           # the chamfer starts here
    r0, t0 = flank[i0]
    tip_t = flank[-1][1]
    corner = tr(ra, tip_t * 0.55)
    right = pts[:i0 + 1] + [corner]
    left = [(2 * cx - x, y) for x, y in right]
    p.line([(left[0][0] - 14, left[0][1])] + left + right[::-1] + [(right[0][0] + 14, right[0][1])], BLACK, 1.2)
    p.line(pts[i0:], GREY, 0.8)                       # the corner taken off
    p.line([(2 * cx - x, y) for x, y in pts[i0:]], GREY, 0.8)
    p.dashed((cx, h - 2), (cx, corner[1] - 8), GREY, 0.8, (5, 2, 1, 2))
    # The circle of the chamfer start, an arc across the tooth.
    arc = [tr(r0, t) for t in [(-0.16 + 0.32 * i / 30) for i in range(31)]]
    p.line(arc, ACCENT, 1.2)
    p.symbol(cx + 30, arc[-1][1] - 12, "d", sub, 13)
    return p.finish()


def def_chamfer_length(w, h):
    """The tip of a gear tooth with its chamfer: the chamfer line itself is
    the length ca, dimensioned along it, parallel and outside the tooth."""
    p = Picture(w, h)
    flank, ra, rf = tooth_flank(30, 1.0, math.radians(20), n=16)
    k = (h - 22) / ((ra - rf) * 0.75)    # the upper part of the tooth; its flanks leave at the bottom
    cx, base = w / 2 - 10, 22 + (ra - rf) * k

    def tr(r, t):
        return (cx + r * math.sin(t) * k, base - (r * math.cos(t) - rf) * k)
    pts = [tr(r, t) for r, t in flank]
    i0 = int(len(pts) * 0.72)             # the chamfer starts here on the right flank
    corner = tr(ra, flank[-1][1] * 0.25)  # and ends on the tip land
    right = pts[:i0 + 1] + [corner]
    left = [(2 * cx - x, y) for x, y in pts]
    p.line(left + right[::-1], BLACK, 1.2)
    p.line(pts[i0:] + [corner], GREY, 0.8)    # the corner taken off
    p.dashed((cx, h - 1), (cx, corner[1] - 6), GREY, 0.8, (5, 2, 1, 2))
    # ca along the chamfer, offset outwards.
    a, b = pts[i0], corner
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    nx, ny = -dy / d, dx / d                  # the outward normal (right and up)
    off = 9
    for q in (a, b):
        p.line([(q[0] + nx * 2, q[1] + ny * 2), (q[0] + nx * (off + 3), q[1] + ny * (off + 3))], ACCENT, 0.7)
    p.dimension((a[0] + nx * off, a[1] + ny * off), (b[0] + nx * off, b[1] + ny * off), ACCENT, 0.9, 3.5)
    p.symbol((a[0] + b[0]) / 2 + nx * (off + 10), (a[1] + b[1]) / 2 + ny * (off + 10), "c", "a", 13)
    return p.finish()


def def_rim_section(w, h):
    """Half section of a wheel through its axis: the hub on the shaft, the
    web of thickness bs and the rim with the teeth; the rim inner diameter di
    dimensioned from the axis."""
    p = Picture(w, h)
    axis = h - 6
    cx = w / 2 - 8
    rim_w, web = 64, 14                   # face width and web thickness (px)
    y_tip, y_root, y_rim = 8, 18, 40      # tip, root and rim inner circle
    y_hub, y_bore = axis - 30, axis - 14  # hub outside and the bore
    hub_w = 34
    x0, x1 = cx - rim_w / 2, cx + rim_w / 2
    # The section, hatched light: rim, web and hub as one outline.
    outline = [(x0, y_root), (x1, y_root), (x1, y_rim), (cx + web / 2, y_rim), (cx + web / 2, y_hub),
               (cx + hub_w / 2, y_hub), (cx + hub_w / 2, y_bore), (cx - hub_w / 2, y_bore),
               (cx - hub_w / 2, y_hub), (cx - web / 2, y_hub), (cx - web / 2, y_rim), (x0, y_rim)]
    p.polygon(outline, fill=LIGHT, outline=BLACK, width=1.1)
    # The teeth above the root: their tip line, cut in the section.
    p.rect(x0, y_tip, x1, y_root, fill=WHITE, outline=BLACK, width=1.1)
    p.line([(x0, (y_tip + y_root) / 2), (x1, (y_tip + y_root) / 2)], GREY, 0.6)
    # The shaft and the axis.
    p.dashed((6, axis), (w - 6, axis), GREY, 0.8, (6, 2, 1, 2))
    p.line([(cx - hub_w / 2 - 10, y_bore), (cx + hub_w / 2 + 10, y_bore)], BLACK, 0.8)
    # bs across the web, below the rim.
    yb = (y_rim + y_hub) / 2
    p.line([(cx - web / 2 - 14, yb), (cx - web / 2, yb)], ACCENT, 0.9)
    p.arrowhead((cx - web / 2, yb), (cx - web / 2 - 6, yb), ACCENT, 3.5)
    p.line([(cx + web / 2, yb), (cx + web / 2 + 14, yb)], ACCENT, 0.9)
    p.arrowhead((cx + web / 2, yb), (cx + web / 2 + 6, yb), ACCENT, 3.5)
    p.symbol(cx + web / 2 + 24, yb - 1, "b", "s", 12)
    # di: from the axis up to the rim inner circle, beside the rim.
    xd = x1 + 12
    p.line([(x1 + 2, y_rim), (xd + 4, y_rim)], ACCENT, 0.7)
    p.arrow((xd, axis), (xd, y_rim), ACCENT, 0.9, 3.5)
    p.symbol(xd + 10, (y_rim + axis) / 2 + 12, "d", "i", 12)
    return p.finish()


def def_dimension_over(w, h, roots):
    """A gear with an odd number of teeth between two parallel jaws: over the
    tips (Ma) a tip touches one jaw and two tips the other, so Ma is da times
    cos(90 deg / z); over the roots (Mf) the jaws reach the bottom of one tooth
    space and of the two spaces opposite it."""
    p = Picture(w, h)
    z = 11
    m = (h - 24) / 2 / (z / 2 + 1)
    flank, ra, rf = tooth_flank(z, m, math.radians(20), n=10)
    cx, cy = w * 0.37, h / 2 + 2
    # A tooth upright for the tips, a tooth space upright for the roots.
    rot = math.pi / 2 + (math.pi / z if roots else 0.0)
    pts = [(cx + x, cy - y) for x, y in gear_polygon(z, m, rot=rot, n=10)]
    p.polygon(pts, fill=None, outline=BLACK, width=1.1)
    p.dashed((cx - ra - 4, cy), (cx + ra + 4, cy), GREY, 0.7, (6, 2, 1, 2))
    p.dashed((cx, cy - ra - 4), (cx, cy + ra + 4), GREY, 0.7, (6, 2, 1, 2))
    r = rf if roots else ra
    top = cy - r
    bottom = cy + r * math.cos(math.pi / z)
    if not roots:
        bottom = max(y for x, y in pts)   # the two tips that touch the jaw
    x0 = cx - r * math.sin(math.pi / z)    # the contact opposite the upright one
    xd = w - 10
    p.line([(cx, top), (xd + 5, top)], GREY, 0.8)
    p.line([(x0 - 6, bottom), (xd + 5, bottom)], GREY, 0.8)
    p.dimension((xd, top), (xd, bottom), ACCENT, 1.1, 5.0)
    p.symbol(xd - 14, cy, "M", "f" if roots else "a", 14)
    return p.finish()


def shock_class(n, w, h):
    """Torque over time of a machine of shock class n (1 uniform, 2 light,
    3 moderate, 4 heavy shocks): a steady line with ever larger peaks."""
    p = Picture(w, h)
    p.line([(3, 2), (3, h - 3), (w - 2, h - 3)], GREY, 0.8)
    mid = h * 0.62
    amp = {1: 0.0, 2: 0.14, 3: 0.32, 4: 0.55}[n] * h
    pts = []
    steps = 4 * (w - 8)
    for i in range(steps + 1):
        x = 5 + (w - 10) * i / steps
        t = i / steps
        y = mid - 0.04 * h * math.sin(t * 2 * math.pi * 6) if n > 1 else mid
        # Shocks: short peaks at three moments.
        for c in (0.18, 0.52, 0.85):
            y -= amp * math.exp(-((t - c) / 0.025) ** 2)
        pts.append((x, y))
    p.line(pts, ACCENT, 1.2)
    return p.finish()


def analysis_option(kind, w=20, h=18):
    """The pictures beside the options of the analysis configuration: one
    wheel or the pair, the module system or the diametral-pitch system."""
    p = Picture(w, h, ss=8)
    if kind in ("roda", "par"):
        def gear(cx, cy, z, m, fill):
            pts = gear_polygon(z, m, rot=math.pi / z, n=4)
            p.polygon([(cx + x, cy - y) for x, y in pts], fill=fill, outline=BLACK, width=0.6)
            p.circle(cx, cy, 1.0, fill=WHITE, outline=BLACK, width=0.4)
        if kind == "roda":
            gear(10, 9, 12, 1.25, ACCENT[:3] + (255,))
        else:
            gear(6, 9, 8, 1.15, ACCENT[:3] + (255,))
            gear(14.2, 9, 8, 1.15, ACCENT[:3] + (255,))
        return p.finish()
    # Two rack teeth above; the unit of the system below them.
    t = math.tan(math.radians(20))
    top, bot = 2.0, 7.0
    pts = [(0.5, bot)]
    for x in (3.0, 11.0):
        pts += [(x, bot), (x + (bot - top) * t, top), (x + 4.5 - (bot - top) * t + 1.5, top), (x + 6.0, bot)]
    pts += [(w - 0.5, bot)]
    p.line(pts, BLACK, 0.8)
    p.text(w / 2, 13.2, "mm" if kind == "modulo" else "in", 8, ACCENT, "condbold")
    return p.finish()


def small_gear(p, cx, cy, z, m, fill=LIGHT, rot=None, width=0.6):
    pts = gear_polygon(z, m, rot=math.pi / z if rot is None else rot, n=4)
    p.polygon([(cx + x, cy - y) for x, y in pts], fill=fill, outline=BLACK, width=width)
    p.circle(cx, cy, max(0.8, m * 0.8), fill=WHITE, outline=BLACK, width=width * 0.7)


def cgc_option(kind, w=20, h=18):
    """The pictures beside the choices of the complete geometry's
    configuration: how the profile shifts are given (x1 and x2, their sum,
    the centre distance, a meshing property) and the transmission type (the
    driving wheel, in blue, smaller than, equal to or larger than the driven)."""
    p = Picture(w, h, ss=8)
    if kind == "x1x2":
        p.text(w / 2, h / 2, "x\u2081x\u2082", 9, ACCENT, "condbold")
    elif kind == "soma":
        p.text(w / 2, h / 2, "\u03a3x", 10, ACCENT, "condbold")
    elif kind == "distancia":
        p.circle(5, 7, 4, fill=None, outline=BLACK, width=0.7)
        p.circle(14.5, 7, 5.5, fill=None, outline=BLACK, width=0.7)
        for x in (5, 14.5):
            p.line([(x, 7), (x, 15.5)], GREY, 0.5)
        p.dimension((5, 15), (14.5, 15), ACCENT, 0.7, 2.5)
    elif kind == "propriedade":
        small_gear(p, 6, 9, 8, 1.15, ACCENT[:3] + (255,))
        small_gear(p, 14.2, 9, 8, 1.15, LIGHT, rot=0.0)
    else:  # "menor", "igual", "maior": the driving wheel beside the driven one
        r1, r2 = {"menor": (3.2, 5.8), "igual": (4.6, 4.6), "maior": (5.8, 3.2)}[kind]
        x1 = 1 + r1
        x2 = x1 + r1 + r2
        p.circle(x1, h / 2, r1, fill=ACCENT, outline=BLACK, width=0.6)
        p.circle(x2, h / 2, r2, fill=LIGHT, outline=BLACK, width=0.6)
    return p.finish()


def cgc_system(rack, w=36, h=18):
    """The two systems of the complete geometry: a pair of gears, or a
    pinion on a rack."""
    p = Picture(w, h, ss=8)
    if not rack:
        small_gear(p, 11, 9, 10, 1.4, ACCENT[:3] + (255,))
        small_gear(p, 25.4, 9, 10, 1.4, LIGHT, rot=0.0)
        return p.finish()
    small_gear(p, 18, 7, 10, 1.3, ACCENT[:3] + (255,))
    t = math.tan(math.radians(20)) * 1.3
    top, bot = 13.6, 16.8
    pts = [(1, bot)]
    x = 18 - 1.3 * math.pi * 3.25
    while x < w - 2:
        pts += [(x, bot), (x + t, top), (x + 1.3 * math.pi / 2 - t, top), (x + 1.3 * math.pi / 2, bot)]
        x += 1.3 * math.pi
    pts += [(w - 1, bot)]
    p.line(pts, BLACK, 0.6)
    return p.finish()


def angle_option(option, s=32):
    """The pictures of the nine rows of the angle module's menu. Profile
    angles: the tooth flank against the radius (transverse, on a given
    circle), the line of action of a pair (working angle), the involute
    unwound from its base circle (roll angle). Helix angles: the teeth of the
    developed cylinder inclined at beta, on the base cylinder, at the shifted
    reference, on a given diameter, with the lead, under the hob."""
    p = Picture(s, s, ss=8)
    if option in (0, 2):
        # A rack-like flank at the angle alpha to the radius through the point.
        cx, cy = 16, 29
        r = 22 if option == 0 else 16
        p.arc(cx, cy, r, 40, 140, ACCENT if option == 2 else GREY, 0.9)
        px, py = cx, cy - r
        a = math.radians(22)
        p.line([(px - 8 * math.sin(a), py + 8 * math.cos(a)), (px + 9 * math.sin(a), py - 9 * math.cos(a))],
               BLACK, 1.3)
        p.dashed((cx, cy), (cx, 2), GREY, 0.6, (3, 1, 1, 1))
        p.arc(px, py, 7, 90 - 22, 90, ACCENT, 0.9)
        p.circle(px, py, 1.2, fill=ACCENT, outline=None)
    elif option == 1:
        small_gear(p, 9, 16, 9, 1.75, LIGHT)
        small_gear(p, 24.5, 16, 9, 1.75, LIGHT, rot=0.0)
        a = math.radians(22)
        c = (16.6, 16)
        p.line([(c[0] - 13 * math.cos(a), c[1] - 13 * math.sin(a)), (c[0] + 13 * math.cos(a), c[1] + 13 * math.sin(a))],
               ACCENT, 1.1)
        p.line([(c[0] - 12, c[1]), (c[0] + 12, c[1])], GREY, 0.6)
    elif option == 6:
        cx, cy, rb = 4, 29, 18
        p.arc(cx, cy, rb, 0, 90, BLACK, 1.0)
        t = 1.0
        pts = involute_curve(cx, cy, rb, t)
        p.line(pts, BLACK, 1.3)
        ang = math.pi / 2 - t
        foot = (cx + rb * math.cos(ang), cy - rb * math.sin(ang))
        p.line([(cx, cy), foot], GREY, 0.6)
        p.line([(cx, cy), (cx, cy - rb)], GREY, 0.6)
        p.arc(cx, cy, 7, math.degrees(ang), 90, ACCENT, 1.0)
        p.line([foot, pts[-1]], ACCENT, 0.8)
    else:
        # The developed cylinder with its teeth at beta; the dimension of the
        # option's diameter in blue.
        x0, x1, y0, y1 = 6, 26, 5, 27
        if option == 3:
            y0, y1 = 8, 24
        p.rect(x0, y0, x1, y1, fill=WHITE, outline=BLACK, width=0.9)
        b = math.radians(24)
        for i in range(-3, 5):
            xa = x0 + i * 5.5
            xb = xa + (y1 - y0) * math.tan(b)
            pa, pb = (xa, y1), (xb, y0)
            # Clip to the rectangle.
            if xb < x0 or xa > x1:
                continue
            if xa < x0:
                pa = (x0, y1 - (x0 - xa) / math.tan(b))
            if xb > x1:
                pb = (x1, y0 + (xb - x1) / math.tan(b))
            p.line([pa, pb], BLACK, 0.8)
        if option == 8:
            p.rect(x0 - 2, 1, x1 + 2, 4.5, fill=ACCENT, outline=BLACK, width=0.6)
        elif option == 7:
            p.dimension((x1 + 3, y0), (x1 + 3, y1), ACCENT, 0.7, 2.5)
        else:
            p.dimension((x0 - 3, y0), (x0 - 3, y1), ACCENT, 0.7, 2.5)
    return p.finish()


def menu_gear(kind, w=20, h=18):
    """The pictures beside the options of the single-quantity menus: a gear
    sector with the diameter the option computes in the accent colour, or
    the pair with the member whose diameter is sought."""
    p = Picture(w, h, ss=8)
    if kind in ("par1", "par2"):
        for i, (cx, z) in enumerate(((6, 8), (14.2, 8))):
            sought = (kind == "par1") == (i == 0)
            pts = gear_polygon(z, 1.15, rot=math.pi / z, n=4)
            p.polygon([(cx + x, 9 - y) for x, y in pts], fill=ACCENT if sought else LIGHT, outline=BLACK, width=0.6)
            p.circle(cx, 9, 1.0, fill=WHITE, outline=BLACK, width=0.4)
        return p.finish()
    # A wheel seen from its centre below the picture: three teeth at the top.
    z, m = 24, 1.3
    cy = 2.5 + 0.5 * z * m + m
    pts = gear_polygon(z, m, rot=math.pi / z, n=4)
    p.polygon([(10 + x, cy - y) for x, y in pts], fill=LIGHT, outline=BLACK, width=0.5)
    r = {"d": 0.5 * z * m, "db": 0.5 * z * m * math.cos(math.radians(20)), "da": 0.5 * z * m + m,
         "df": 0.5 * z * m - 1.25 * m, "dv": 0.5 * z * m + 0.4 * m, "dNa": 0.5 * z * m + 0.8 * m,
         "dNf": 0.5 * z * m - 0.9 * m, "dn": 0.5 * z * m, "dw": 0.5 * z * m + 0.2 * m, "de": 0}[kind.split("+")[0]]
    radii = [r]
    if kind == "de":
        radii = [0.5 * z * m + 0.6 * m, 0.5 * z * m - 0.6 * m]
    for rr in radii:
        p.arc(10, cy, rr, 58, 122, ACCENT, 1.2)
    if kind.endswith("+2"):  # from a datum of the mating wheel or a measurement
        p.line([(1, 16.5), (19, 16.5)], GREY, 0.6)
    return p.finish()


def menu_ball(kind, w=20, h=18):
    """The pictures beside the gear types and the rack of the over-ball menu:
    a ball in the accent colour in a space of an external wheel, of an
    internal wheel, or a pin in a space of a rack."""
    p = Picture(w, h, ss=8)
    z, m = 12, 2.2
    if kind == "rack":
        pitch, top, base = math.pi * m, 8.0, 8.0 + 2.25 * m
        half_tip = 0.25 * pitch - m * math.tan(math.radians(20))
        half_root = 0.25 * pitch + 1.25 * m * math.tan(math.radians(20))
        pts = [(-1, h + 1)]
        for k in range(-1, 3):
            c = w / 2 + (k - 0.5) * pitch   # teeth either side of a space in the middle
            pts += [(c - half_root, base - 0.0), (c - half_tip, top), (c + half_tip, top), (c + half_root, base)]
        pts.append((w + 1, h + 1))
        p.polygon(pts, fill=LIGHT, outline=BLACK, width=0.5)
        p.circle(w / 2, top + m * 0.35, 0.9 * m, fill=ACCENT, outline=BLACK, width=0.4)
        return p.finish()
    cy = 2.5 + 0.5 * z * m + m
    if kind == "ext":
        pts = gear_polygon(z, m, rot=math.pi / z, n=4)      # a space at the top
        p.polygon([(w / 2 + x, cy - y) for x, y in pts], fill=LIGHT, outline=BLACK, width=0.5)
        r = 0.5 * z * m + 0.3 * m
    else:
        # The ring round the picture; its spaces are the teeth of a wheel.
        p.rect(-1, -1, w + 1, h + 1, fill=LIGHT, outline=None)
        pts = gear_polygon(z, m, rot=0.0, n=4)              # a space of the ring at the top
        p.polygon([(w / 2 + x, cy - y) for x, y in pts], fill=WHITE, outline=BLACK, width=0.5)
        r = 0.5 * z * m - 0.3 * m
    p.circle(w / 2, cy - r, 0.9 * m, fill=ACCENT, outline=BLACK, width=0.4)
    return p.finish()


def menu_symbol(text, w=20, h=18):
    """The pictures beside the options chosen by a quantity: its symbol in
    the accent colour in a light box."""
    p = Picture(w, h, ss=8)
    p.rect(0.5, 0.5, w - 0.5, h - 0.5, fill=(245, 245, 245, 255), outline=GREY, width=0.6)
    p.text(w / 2, h / 2, text, 8 if len(text) <= 3 else 7, ACCENT, "condbold")
    return p.finish()


def menu_from(given, sought, w=20, h=18, given_color=GREY):
    """The pictures beside the options that work a quantity out of another:
    the one given in grey above the one sought in the accent colour, in the
    light box of menu_symbol (two quantities sought: both in the accent)."""
    p = Picture(w, h, ss=8)
    p.rect(0.5, 0.5, w - 0.5, h - 0.5, fill=(245, 245, 245, 255), outline=GREY, width=0.6)
    p.text(w / 2, 5.2, given, 6, given_color, "condbold")
    p.text(w / 2, 12.4, sought, 7 if len(sought) <= 3 else 6, ACCENT, "condbold")
    return p.finish()


def def_axis_angle(w, h):
    """Rack and pinion seen from above: the pinion's axis crosses the rack's
    length direction at the angle delta."""
    p = Picture(w, h)
    y0 = h * 0.62
    p.rect(4, y0 - 5, w - 4, y0 + 5, fill=LIGHT, outline=BLACK, width=1.0)
    for i in range(10, w - 6, 7):
        p.line([(i, y0 - 5), (i + 3, y0 + 5)], GREY, 0.7)
    d = math.radians(68)
    cx, cy = w * 0.38, y0
    ux, uy = math.cos(d), -math.sin(d)
    # Pinion: its pitch cylinder as a rectangle around its axis.
    L, R = 20, 9
    corners = [(cx + ux * s - uy * t, cy + uy * s + ux * t) for s, t in ((-L, -R), (L, -R), (L, R), (-L, R))]
    p.polygon(corners, fill=WHITE, outline=BLACK, width=1.1)
    p.dashed((cx - ux * 27, cy - uy * 27), (cx + ux * 27, cy + uy * 27), GREY, 0.8, (5, 2, 1, 2))
    p.line([(cx, cy), (cx + 40, cy)], ACCENT, 0.9)
    p.arc(cx, cy, 22, 0, 68, ACCENT, 1.0)
    p.symbol(cx + 30, cy - 19, "\u03b4", "", 14)
    return p.finish()


def def_protuberance_height(w, h, tangent):
    """Half a hob tooth, tip down: the protuberance near the tip leaves the
    main flank hp above the tip line. In the tangent kinds the protuberance
    flank runs into the tip radius; in the others it is a parallel step."""
    p = Picture(w, h)
    cx, tip, root = 12, h - 6, 4
    a0 = math.radians(20)
    t0 = math.tan(a0)
    half = 10
    hp_y = tip - (tip - root) * 0.45
    xm = lambda y: cx + half + (tip - y) * t0 - 4.0  # main flank
    pts = [(cx, tip)]
    if tangent:
        rk = 4.0
        pts += [(cx + half - rk, tip)]
        for i in range(1, 7):
            a = math.radians(90 * i / 6)
            pts.append((cx + half - rk + rk * math.sin(a), tip - rk + rk * math.cos(a)))
        pts += [(xm(hp_y) + 0.2, hp_y)]
    else:
        pts += [(cx + half + 1.5, tip)]
        pts += [(cx + half + 1.5 + (tip - hp_y) * t0 - 2.5, hp_y + 2.5)]
        pts += [(xm(hp_y), hp_y)]
    pts += [(xm(root), root), (xm(root) + 8, root)]
    p.line(pts, BLACK, 1.2)
    # Where the flank would run without protuberance.
    p.line([(xm(hp_y), hp_y), (xm(tip), tip)], GREY, 0.7)
    p.dashed((cx, tip + 3), (cx, root), GREY, 0.8, (5, 2, 1, 2))
    xd = w - 34
    p.line([(cx + half + 2, tip), (xd + 4, tip)], ACCENT, 0.7)
    p.line([(xm(hp_y) + 2, hp_y), (xd + 4, hp_y)], ACCENT, 0.7)
    p.dimension((xd, tip), (xd, hp_y), ACCENT, 0.9, 4.0)
    p.symbol(xd + 15, (tip + hp_y) / 2, "h", "p", 13)
    return p.finish()


def def_hob_tooth(w, h, which):
    """One hob tooth of the reference profile, tip down, with the dimension the
    dialog asks: the tooth thickness Sn0 on the reference line, the addendum
    hk below it, the total height h, the useful height hq up to the chamfering
    part, or the protuberance p at the tip."""
    p = Picture(w, h)
    t0 = math.tan(math.radians(20))
    tip, root = h - 8, 8
    ref = root + (tip - root) * 0.42
    cx = w * 0.36
    half_tip = 8.0
    hq_y = root + (tip - root) * 0.16
    x_at = lambda y: half_tip + (tip - y) * t0  # half width of the main flank at height y
    right = [(cx + x_at(y), y) for y in (tip, hq_y)]
    # The chamfering part widens the flank above hq.
    right.append((cx + x_at(hq_y) + (hq_y - root) * 0.9, root))
    left = [(2 * cx - x, y) for (x, y) in reversed(right)]
    pts = left + right
    if which == "p":
        pts = left[:-1] + [(cx - x_at(tip) - 2.5, tip)] + [(cx + x_at(tip) + 2.5, tip)] + right[1:]
        p.line([(cx + x_at(tip), tip), (cx + x_at(tip - 10), tip - 10)], GREY, 0.7)
    p.line(pts, BLACK, 1.2)
    p.dashed((2, ref), (w - 2, ref), GREY, 0.8, (5, 2, 1, 2))
    xd = w - 16
    if which == "Sn0":
        a, b = (cx - x_at(ref), ref), (cx + x_at(ref), ref)
        p.dimension((a[0], ref - 5), (b[0], ref - 5), ACCENT, 0.9, 3.5)
        p.symbol(cx, ref - 13, "S", "n0", 12)
        return p.finish()
    if which == "p":
        p.dimension((cx + x_at(tip), tip + 4), (cx + x_at(tip) + 2.5, tip + 4), ACCENT, 0.9, 2.5)
        p.symbol(cx + x_at(tip) + 14, tip - 2, "p", "", 12)
        return p.finish()
    top = {"hk": ref, "h": root, "hq": hq_y}[which]
    p.line([(cx + x_at(tip) + 2, tip), (xd + 4, tip)], ACCENT, 0.7)
    p.line([(cx + x_at(top) + 2, top), (xd + 4, top)], ACCENT, 0.7)
    p.dimension((xd, tip), (xd, top), ACCENT, 0.9, 3.5)
    p.symbol(xd - 8, (tip + top) / 2, which[0], which[1:], 12)
    return p.finish()


def profile_option(kind, s=40):
    """The pictures of the five choices of the hob's reference profile: a
    chamfering hob, no protuberance, a tangent or parallel protuberance, and
    finishing stock on the flanks."""
    p = Picture(s, s)
    k = s / 40.0
    t0 = math.tan(math.radians(20))
    tip, root, cx = 34 * k, 6 * k, 20 * k
    x_at = lambda y: 5 * k + (tip - y) * t0
    right = [(cx + x_at(tip), tip), (cx + x_at(root), root)]
    if kind == "chanfrar":
        hq = root + 7 * k
        right = [(cx + x_at(tip), tip), (cx + x_at(hq), hq), (cx + x_at(hq) + 7 * k, root)]
    if kind == "tangente":
        right = [(cx + x_at(tip) + 1.5 * k, tip), (cx + x_at(tip - 9 * k), tip - 9 * k), (cx + x_at(root), root)]
    if kind == "paralela":
        right = [(cx + x_at(tip) + 2.5 * k, tip), (cx + x_at(tip - 8 * k) + 2.5 * k, tip - 8 * k),
                 (cx + x_at(tip - 10 * k), tip - 10 * k), (cx + x_at(root), root)]
    left = [(2 * cx - x, y) for (x, y) in reversed(right)]
    p.polygon(left + right, fill=(225, 225, 225, 255), outline=BLACK, width=max(1.0, 1.2 * k))
    if kind == "sobremetal":
        off = 2.5 * k
        p.line([(cx + x_at(tip) + off, tip), (cx + x_at(root) + off, root)], ACCENT, max(1.0, 1.2 * k))
        p.line([(cx - x_at(tip) - off, tip), (cx - x_at(root) - off, root)], ACCENT, max(1.0, 1.2 * k))
    return p.finish()


def tool_characteristics(w, h):
    """The reference profile of the generating tool, one tooth tip down, with
    its median line (where the tooth is as thick as the gap), the total height
    h, the median to the tip hk and to the semi-topping hq, and the tip
    radius rk."""
    p = Picture(w, h)
    t0 = math.tan(math.radians(20))
    tip, root = h - 24, 18
    median = root + (tip - root) * 0.45
    sq = root + (tip - root) * 0.18
    cx = w * 0.40
    half = 16.0
    x_at = lambda y: half + (tip - y) * t0
    right = [(cx + x_at(tip) - 5, tip)]
    for i in range(1, 6):
        a = math.radians(90 * i / 5)
        right.append((cx + x_at(tip) - 5 + 5 * math.sin(a) * 0.9, tip - 5 + 5 * math.cos(a)))
    right += [(cx + x_at(sq), sq), (cx + x_at(sq) + (sq - root) * 0.9, root)]
    left = [(2 * cx - x, y) for (x, y) in reversed(right)]
    p.line(left + right, BLACK, 1.3)
    p.dashed((6, median), (w - 6, median), GREY, 0.8, (6, 2, 1, 2))
    p.text(30, median - 8, "mediana", 10, GREY)
    xd = w - 52
    for y in (tip, median, sq, root):
        p.line([(cx + x_at(y) + 3, y), (xd + 30, y)], ACCENT, 0.6)
    p.dimension((xd, tip), (xd, median), ACCENT, 0.9, 3.5)
    p.symbol(xd + 12, (tip + median) / 2, "h", "k", 12)
    p.dimension((xd, median), (xd, sq), ACCENT, 0.9, 3.5)
    p.symbol(xd + 12, (median + sq) / 2, "h", "q", 12)
    p.dimension((xd + 30, tip), (xd + 30, root), ACCENT, 0.9, 3.5)
    p.symbol(xd + 40, (tip + root) / 2 + 20, "h", "", 12)
    p.symbol(cx + x_at(tip) + 12, tip + 10, "r", "k", 12)
    return p.finish()


def def_contact_width(w, h):
    """The two wheels seen across their axes at the mesh: the contact width
    bc0 is the part of the face widths b1 and b2 they have in common."""
    p = Picture(w, h)
    ym = h * 0.6
    a0, a1 = 8, 54      # wheel 2
    b0, b1 = 22, 70     # wheel 1
    p.rect(a0, ym - 14, a1, ym, fill=LIGHT, outline=BLACK, width=1.0)
    p.rect(b0, ym, b1, ym + 14, fill=LIGHT, outline=BLACK, width=1.0)
    for x in (b0, a1):
        p.line([(x, ym - 16), (x, 5)], ACCENT, 0.7)
    p.dimension((b0, 8), (a1, 8), ACCENT, 0.9, 4.0)
    p.symbol(a1 + 15, 8, "b", "c0", 12)
    p.line([(b0 - 3, ym), (b1 + 3, ym)], GREY, 0.6)
    return p.finish()


def def_workpiece_width(w, h):
    """The wheels cut in one pass, side by side on the arbor with the spaces
    between them, and the hob that travels across them: b is their whole
    width with the spaces."""
    p = Picture(w, h)
    x0, x1, y0, y1 = 18, 64, h - 17, h - 3
    p.dashed((x0 - 6, (y0 + y1) / 2), (x1 + 6, (y0 + y1) / 2), GREY, 0.7, (5, 2, 1, 2))
    blank, gap = 12, (x1 - x0 - 3 * 12) / 2.0
    for i in range(3):
        xa = x0 + i * (blank + gap)
        p.rect(xa, y0, xa + blank, y1, fill=LIGHT, outline=BLACK, width=1.0)
    p.circle(10, y0 - 7, 5.5, fill=WHITE, outline=BLACK, width=1.0)
    p.arrow((18, y0 - 7), (36, y0 - 7), BLACK, 0.9, 4.0)
    for x in (x0, x1):
        p.line([(x, y0 - 2), (x, 6)], ACCENT, 0.7)
    p.dimension((x0, 8), (x1, 8), ACCENT, 0.9, 4.0)
    p.symbol(x1 + 10, 8, "b", "", 13)
    return p.finish()


# ---------------------------------------------------------------- bearing arrangements

ARRANGEMENTS = {
    # n: (pinion position from the left bearing as a fraction of l, the end
    # where the torque enters, two driven wheels). The twist of the shaft
    # loads the wheel's end towards the torque, its bending the end towards
    # the nearer bearing: a wheel offset towards the torque end adds the two
    # (3, and the overhung wheel 5), one offset away from it sets them
    # against each other (4, 6).
    1: (0.5, "left", False),
    2: (0.5, "left", True),
    3: (0.25, "left", False),
    4: (0.75, "left", False),
    5: (1.42, "left", False),
    6: (0.25, "right", False),
    7: (0.75, "right", False),
}


def bearing(p, x, y, k):
    for sgn in (-1, 1):
        y0 = y + sgn * 6 * k
        y1 = y + sgn * 20 * k
        p.rect(x - 7 * k, min(y0, y1), x + 7 * k, max(y0, y1), fill=WHITE, outline=BLACK, width=1.3 * k)
        p.line([(x - 7 * k, y0), (x + 7 * k, y1)], BLACK, 1.0 * k)
        p.line([(x + 7 * k, y0), (x - 7 * k, y1)], BLACK, 1.0 * k)
        yg = y + sgn * 20 * k
        p.line([(x - 11 * k, yg), (x + 11 * k, yg)], BLACK, 1.3 * k)
        for i in range(-2, 3):
            p.line([(x + i * 4 * k, yg), (x + i * 4 * k - 3 * k, yg + sgn * 4 * k)], BLACK, 0.8 * k)


def gear_side(p, x, y0, y1, half, k, fill=LIGHT, open_end=None):
    """A gear seen from the side: its rim between y0 and y1 with the tooth
    band marked; open_end ('top' or 'bottom') breaks it off with a wavy line."""
    p.rect(x - half, y0, x + half, y1, fill=fill, outline=None)
    edges = [(x - half, y0, x - half, y1), (x + half, y0, x + half, y1)]
    for e in edges:
        p.line([(e[0], e[1]), (e[2], e[3])], BLACK, 1.4 * k)
    for yy, end in ((y0, "top"), (y1, "bottom")):
        if open_end == end:
            pts = [(x - half + 2 * half * i / 16, yy + 2 * k * math.sin(i * math.pi / 4)) for i in range(17)]
            p.line(pts, BLACK, 0.9 * k)
        else:
            p.line([(x - half, yy), (x + half, yy)], BLACK, 1.4 * k)


def draw_arrangement(p, n, k):
    frac, torque, two = ARRANGEMENTS[n]
    ya = 108 * k
    if n == 5:
        xa, xb = 50 * k, 200 * k
    else:
        xa, xb = 75 * k, 255 * k
    xp = xa + frac * (xb - xa)
    x_left, x_right = 22 * k, 308 * k
    p.dashed((10 * k, ya), (320 * k, ya), GREY, 0.8 * k, (18 * k, 4 * k, 3 * k, 4 * k))
    # Driven wheel(s), pinion and shaft.
    gear_side(p, xp, 22 * k, 78 * k, 17 * k, k, open_end="top")
    if two:
        gear_side(p, xp, 138 * k, 160 * k, 17 * k, k, open_end="bottom")
    p.rect(x_left, ya - 6 * k, x_right, ya + 6 * k, fill=WHITE, outline=BLACK, width=1.4 * k)
    gear_side(p, xp, 78 * k, 138 * k, 20 * k, k, fill=WHITE)
    for yy in (84 * k, 132 * k):
        p.line([(xp - 20 * k, yy), (xp + 20 * k, yy)], BLACK, 0.8 * k)
    p.dashed((xp, 14 * k), (xp, 150 * k if not two else 166 * k), GREY, 0.8 * k, (18 * k, 4 * k, 3 * k, 4 * k))
    bearing(p, xa, ya, k)
    bearing(p, xb, ya, k)
    # Torque: the double-headed vector at the end where it enters.
    if torque == "left":
        p.arrow((x_left + 2 * k, ya), (x_left - 14 * k, ya), BLACK, 1.4 * k, 7 * k)
        p.arrowhead((x_left - 8 * k, ya), (x_left + 2 * k, ya), BLACK, 7 * k)
        p.symbol(x_left - 2 * k, ya - 16 * k, "T", "", int(15 * k), BLACK)
    else:
        p.arrow((x_right - 2 * k, ya), (x_right + 14 * k, ya), BLACK, 1.4 * k, 7 * k)
        p.arrowhead((x_right + 8 * k, ya), (x_right - 2 * k, ya), BLACK, 7 * k)
        p.symbol(x_right + 2 * k, ya - 16 * k, "T", "", int(15 * k), BLACK)
    # Dimensions: l between the bearings, s of the wheel.
    yl = 188 * k
    for x in (xa, xb):
        p.line([(x, ya + 26 * k), (x, yl + 4 * k)], ACCENT, 0.8 * k)
    p.dimension((xa, yl), (xb, yl), ACCENT, 1.1 * k, 8 * k)
    # The letter l where no extension line of s crosses the span.
    xl = (xa + xb) / 2 if n < 3 or n == 5 else xa + (0.3 if xp > (xa + xb) / 2 else 0.7) * (xb - xa)
    p.symbol(xl, yl - 8 * k, "l", "", int(15 * k))
    if n >= 3:
        ys = 172 * k
        ref = xb if n == 5 else (xa + xb) / 2
        for x in (ref, xp):
            p.line([(x, ya + (26 if x == xb else 8) * k), (x, ys + 4 * k)], ACCENT, 0.8 * k)
        p.dimension((min(ref, xp), ys), (max(ref, xp), ys), ACCENT, 1.1 * k, 8 * k)
        p.symbol((ref + xp) / 2, ys - 8 * k, "s", "", int(15 * k))


def arrangement_picture(n, w, h, ss):
    p = Picture(w, h, ss=ss)
    draw_arrangement(p, n, w / 330.0)
    return p.finish()


# ---------------------------------------------------------------- stepped variators

VARIATOR_TYPES = ["1X2", "1X3", "2X2", "2X3", "3X2", "2X2X2", "3X3", "2X2X3", "2X3X2", "3X2X2"]
# Order of change of each network letter (basic variators, 0-based; the first
# changes at every speed), by the number of basic variators.
ORDER_TWO = {"a": [0, 1], "b": [1, 0]}
ORDER_3X3 = {"a": [1, 0], "b": [0, 1]}
ORDER_THREE = {"a": [0, 1, 2], "b": [0, 2, 1], "c": [2, 0, 1], "d": [1, 0, 2], "e": [1, 2, 0], "f": [2, 1, 0]}
NETWORKS = {
    "1X2": [""], "1X3": [""], "2X2": ["a", "b"], "2X3": ["a", "b"], "3X2": ["a", "b"],
    "2X2X2": list("abcdef"), "3X3": ["a", "b"], "2X2X3": list("abcdef"),
    "2X3X2": list("abcdf"), "3X2X2": list("acdef"),
}


def groups_of(kind):
    """Speeds of each basic variator: "2X3X2" -> [2, 3, 2]; "1X2" and "1X3"
    are a single basic variator of 2 or 3 speeds."""
    g = [int(c) for c in kind.split("X")]
    return g[1:] if g[0] == 1 else g


def order_of(kind, letter):
    g = groups_of(kind)
    if len(g) == 1:
        return [0]
    if kind == "3X3":
        return ORDER_3X3[letter]
    return (ORDER_TWO if len(g) == 2 else ORDER_THREE)[letter]


def exponents(g, order):
    """Step exponent of each basic variator: its pairs lie phi^e apart."""
    e, acc = [0] * len(g), 1
    for i in order:
        e[i] = acc
        acc *= g[i]
    return e


def draw_scheme(p, kind, w, h):
    """Gearbox scheme: the shafts one below the other, each basic variator's
    pairs between two neighbouring shafts, side by side along the axis; the
    driving wheel on the upper shaft, the driven wheel on the lower one, the
    first pair of each basic variator the fastest."""
    g = groups_of(kind)
    shafts = len(g) + 1
    spread = 1.1                      # log2 of the ratio step between pairs
    reach = 2 ** (spread * 1.0) / (1 + 2 ** (spread * 1.0))   # largest radius / centre distance
    a = (h - 70) / (shafts - 1 + 2 * reach)
    ys = [35 + a * reach + i * a for i in range(shafts)]
    slot, group_gap = 30, 24
    total = sum(g) * slot + (len(g) - 1) * group_gap
    x = (w - total) / 2 + slot / 2
    span = max(total + 80, 260)
    x_end0, x_end1 = (w - span) / 2, (w + span) / 2
    roman = ["I", "II", "III", "IV"]
    for i, y in enumerate(ys):
        p.line([(x_end0, y), (x_end1, y)], BLACK, 2.2)
        for xe in (x_end0 + 8, x_end1 - 8):
            p.rect(xe - 5, y - 5, xe + 5, y + 5, fill=WHITE, outline=BLACK, width=1.0)
        p.text(x_end0 - 14, y, roman[i], 13, BLACK, "bold")
    # Input speed onto the first shaft, output speed off the last one.
    xi, xo = x_end0 + 24, x_end1 - 24
    p.arrow((xi, ys[0] - 26), (xi, ys[0] - 3), BLACK, 1.0, 6)
    p.symbol(xi + 14, ys[0] - 20, "n", "E", 13, BLACK)
    p.arrow((xo, ys[-1] + 3), (xo, ys[-1] + 26), BLACK, 1.0, 6)
    p.symbol(xo - 14, ys[-1] + 20, "n", "S", 13, BLACK)
    pair = 1
    for k, count in enumerate(g):
        y0, y1 = ys[k], ys[k + 1]
        x_first = x
        for j in range(count):
            u = 2 ** ((j - (count - 1) / 2) * spread * 2 / max(1, count - 1))
            r1 = a / (1 + u)
            r2 = a - r1
            p.rect(x - 5, y0 - r1, x + 5, y0 + r1, fill=LIGHT, outline=BLACK, width=1.2)
            p.rect(x - 5, y1 - r2, x + 5, y1 + r2, fill=LIGHT, outline=BLACK, width=1.2)
            p.text(x + 12, y0 + r1, str(pair), 12, ACCENT, "bold")
            pair += 1
            x += slot
        p.text((x_first + x - slot) / 2, h - 14, "%d\u00ba VB" % (k + 1), 12, ACCENT, "sans")
        x += group_gap


def scheme_picture(kind):
    p = Picture(420, 320)
    draw_scheme(p, kind, 420, 320)
    return p.finish()


def draw_network(p, kind, letter, k, detailed):
    """Structure network of the variator: the shafts as vertical lines, the
    speeds as levels of a logarithmic scale, one ray per gear pair. From each
    point of a shaft the pairs of the next basic variator fan out phi^e apart,
    e being the step exponent the network gives that basic variator; the
    pairs of the basic variator that changes at every speed (e = 1) are drawn
    in the accent colour. Coordinates in design units times k."""
    g = groups_of(kind)
    e = exponents(g, order_of(kind, letter or "a"))
    n_speeds = 1
    for c in g:
        n_speeds *= c
    w, h = p.w / k, p.h / k
    left, right = (40, w - 70) if detailed else (16, w - 10)
    top, bottom = (14, h - 46) if detailed else (7, h - 7)
    xs = [(left + i * (right - left) / len(g)) * k for i in range(len(g) + 1)]
    step = (bottom - top) / max(1, n_speeds - 1)

    def y_of(level):
        return (bottom - level * step) * k

    # Level of each point of shaft s above its lowest point, centred on the
    # span of the output speeds it still can reach.
    def levels(s):
        lv = {0.0}
        for i in range(s):
            lv = {b + (g[i] - 1 - j) * e[i] for b in lv for j in range(g[i])}
        rest = sum((g[i] - 1) * e[i] for i in range(s, len(g))) / 2.0
        return sorted(b + rest for b in lv)

    for lv in range(n_speeds):
        p.line([(xs[0], y_of(lv)), (xs[-1], y_of(lv))], LIGHT, 0.8 * k)
    for x in xs:
        p.line([(x, (top - 3) * k), (x, (bottom + 3) * k)], BLACK, 1.3 * k)
    first_pair = [1 + sum(g[:i]) for i in range(len(g))]
    for s, count in enumerate(g):
        color = ACCENT if e[s] == 1 else BLACK
        rest_here = sum((g[i] - 1) * e[i] for i in range(s, len(g))) / 2.0
        rest_next = sum((g[i] - 1) * e[i] for i in range(s + 1, len(g))) / 2.0
        sources = levels(s)
        for lv in sources:
            base = lv - rest_here
            for j in range(count):
                target = base + (count - 1 - j) * e[s] + rest_next
                p.line([(xs[s], y_of(lv)), (xs[s + 1], y_of(target))], color, 1.3 * k)
                if detailed and lv == sources[-1]:
                    # Pair numbers on the fan of the uppermost point.
                    t = 0.8
                    x = xs[s] + (xs[s + 1] - xs[s]) * t
                    y = y_of(lv) + (y_of(target) - y_of(lv)) * t - 7 * k
                    p.text(x, y, str(first_pair[s] + j), int(11 * k), color, "bold")
    r = (2.4 if detailed else 1.4) * k
    for s in range(len(g) + 1):
        for lv in levels(s):
            p.circle(xs[s], y_of(lv), r, fill=BLACK, outline=None)
    if detailed:
        roman = ["I", "II", "III", "IV"]
        for i, x in enumerate(xs):
            p.text(x, (bottom + 18) * k, roman[i], int(13 * k), BLACK, "bold")
        for lv in range(n_speeds):
            p.text(xs[-1] + 10 * k, y_of(lv), "n%d" % (lv + 1), int(10 * k), BLACK, "sans", "lm")
        for s in range(len(g)):
            xm = (xs[s] + xs[s + 1]) / 2
            p.symbol(xm - 6 * k, (bottom + 18) * k, "\u03c6", "", int(14 * k), color_of(e[s]), "l")
            p.text(xm + 3 * k, (bottom + 11) * k, str(e[s]), int(9 * k), color_of(e[s]), "sans", "lm")
    elif letter:
        p.text(3 * k, 3 * k, letter.upper(), int(10 * k), ACCENT, "bold", "lt")


def color_of(exponent):
    return ACCENT if exponent == 1 else BLACK


def network_picture(kind, letter, w, h, detailed, ss):
    p = Picture(w, h, ss=ss)
    draw_network(p, kind, letter, w / 640.0 if detailed else 1.0, detailed)
    return p.finish()


# ---------------------------------------------------------------- change gears

def differential_idler(w, h):
    """Differential change gears with the intermediate wheel z5 between z1
    and z2, which turns the sense of the ratio."""
    p = Picture(w, h)
    cy = h / 2 + 1
    specs = [(48, 27, "z", "1", BLACK), (48 + 27 + 20, 20, "z", "5", ACCENT), (48 + 27 + 40 + 36, 36, "z", "2", BLACK)]
    sense = 1
    for cx, r, main, sub, color in specs:
        p.circle(cx, cy, r, fill=None, outline=color, width=1.3)
        p.circle(cx, cy, r - 4, fill=None, outline=GREY, width=0.7)
        p.circle(cx, cy, 2.5, fill=BLACK, outline=None)
        # Sense of rotation.
        a0, a1 = (60, 120) if sense > 0 else (120, 60)
        p.arc(cx, cy, r + 6, a0, a1, color, 1.0)
        end = math.radians(a1)
        before = math.radians(a1 - 8 * (1 if a1 > a0 else -1))
        p.arrowhead((cx + (r + 6) * math.cos(end), cy - (r + 6) * math.sin(end)),
                    (cx + (r + 6) * math.cos(before), cy - (r + 6) * math.sin(before)), color, 5)
        p.symbol(cx, cy + r * 0.55, main, sub, 13, color)
        sense = -sense
    return p.finish()


# ---------------------------------------------------------------- machining operations

def operation_icon(kind, s=20):
    """The small picture beside each operation of the machining-time configuration:
    a gear below its tool: a hob (hobbing), a shaper cutter with its stroke
    (shaping), a shaving cutter with crossed teeth (shaving)."""
    p = Picture(s, s, background=WHITE, ss=8)
    k = s / 20.0
    pts = gear_polygon(10, 1.5 * k, rot=math.pi / 10)
    p.polygon([(10 * k + x, 13.5 * k - y) for x, y in pts], fill=LIGHT, outline=BLACK, width=0.6 * k)
    if kind == "hob":
        p.rect(3 * k, 1 * k, 17 * k, 5 * k, fill=ACCENT, outline=BLACK, width=0.5 * k)
        for x in range(5, 17, 3):
            p.line([(x * k, 1 * k), ((x - 1.5) * k, 5 * k)], WHITE, 0.6 * k)
    elif kind == "shaper":
        p.rect(6 * k, 1 * k, 14 * k, 5 * k, fill=ACCENT, outline=BLACK, width=0.5 * k)
        p.arrow((17.5 * k, 0.8 * k), (17.5 * k, 6 * k), RED, 0.7 * k, 2 * k, both=True)
    else:
        p.rect(3 * k, 1 * k, 17 * k, 5 * k, fill=ACCENT, outline=BLACK, width=0.5 * k)
        for x in range(4, 17, 3):
            p.line([(x * k, 1 * k), ((x + 1.5) * k, 5 * k)], WHITE, 0.5 * k)
            p.line([((x + 1.5) * k, 1 * k), (x * k, 5 * k)], WHITE, 0.5 * k)
    return p.finish()


# ---------------------------------------------------------------- result tabs

def result_tab(kind, w=40, h=16):
    """The picture of a tab of the result strip (40 x 16, the tooth drawing's
    40 x 13): what the result window it opens shows."""
    p = Picture(w, h, ss=8)
    cy = h / 2.0
    if kind == "Geo":
        # A gear with its diameter dimensioned.
        pts = gear_polygon(9, 1.35, rot=math.pi / 18)
        p.polygon([(9 + x, cy - y) for x, y in pts], fill=LIGHT, outline=BLACK, width=0.7)
        p.circle(9, cy, 1.0, fill=BLACK, outline=None)
        p.dimension((21, cy + 5.5), (37, cy + 5.5), ACCENT, 0.8, 3)
        p.line([(21, cy - 6), (21, cy + 7)], GREY, 0.5)
        p.line([(37, cy - 6), (37, cy + 7)], GREY, 0.5)
        p.circle(29, cy - 1.5, 3.5, fill=None, outline=ACCENT, width=0.8)
    elif kind == "Tol":
        # A nominal line inside its tolerance band.
        p.rect(4, cy - 4.5, 36, cy + 4.5, fill=LIGHT, outline=None)
        p.line([(4, cy - 4.5), (36, cy - 4.5)], ACCENT, 0.9)
        p.line([(4, cy + 4.5), (36, cy + 4.5)], ACCENT, 0.9)
        p.dashed((2, cy), (38, cy), GREY, 0.6, dash=(4, 1.5, 1, 1.5))
        p.dimension((30, cy - 4.2), (30, cy + 4.2), BLACK, 0.7, 2.2)
    elif kind == "Des":
        # A measured line wandering about its nominal line.
        p.line([(3, cy), (37, cy)], GREY, 0.7)
        pts = [(3 + i * 34 / 40.0, cy - 4.5 * math.sin(i / 40.0 * 3 * math.pi) * (0.5 + 0.5 * math.cos(i / 13.0)))
               for i in range(41)]
        p.line(pts, ACCENT, 1.0)
    elif kind == "CS":
        # Safety factor against torque: a falling curve above its minimum.
        p.line([(4, 2), (4, h - 2), (37, h - 2)], BLACK, 0.7)
        p.line([(5, 4.5), (14, 8), (24, 10.5), (36, 12)], ACCENT, 1.0)
        p.line([(5, 11.5), (36, 11.5)], RED, 0.6)
        p.line([(27, 3), (27, h - 2)], GREY, 0.6)
    elif kind == "FI":
        # One bar per factor.
        for i, v in enumerate((0.55, 0.9, 0.4, 0.75, 0.6, 0.95)):
            x = 5 + i * 5.2
            p.rect(x, h - 2 - v * 11, x + 3.4, h - 2, fill=ACCENT if i % 2 else LIGHT, outline=BLACK, width=0.5)
        p.line([(3, h - 2), (37, h - 2)], BLACK, 0.7)
    elif kind == "Cap":
        # Torque on a shaft and the share of the capacity it uses.
        p.circle(9, cy, 5.0, fill=LIGHT, outline=BLACK, width=0.7)
        p.arc(9, cy, 6.8, 200, 20, ACCENT, 0.9)
        a = math.radians(20)
        p.arrowhead((9 + 6.8 * math.cos(a), cy - 6.8 * math.sin(a)),
                    (9 + 6.8 * math.cos(a - 0.5), cy - 6.8 * math.sin(a - 0.5)), ACCENT, 3)
        p.rect(21, 3, 36, h - 3, fill=WHITE, outline=BLACK, width=0.6)
        p.rect(21, 3, 31, h - 3, fill=ACCENT, outline=None)
        p.line([(33.5, 2), (33.5, h - 2)], RED, 0.7)
    elif kind == "Din":
        # The forces on a tooth: tangential, radial and normal.
        o = (9, h - 2.5)
        p.arrow(o, (34, h - 2.5), BLACK, 0.9, 4.5)
        p.arrow(o, (9, 1.5), BLACK, 0.9, 4.5)
        p.arrow(o, (33, 2), ACCENT, 1.1, 5)
    elif kind == "Desenho":
        # Two wheels in mesh.
        for cx, z, rot, fill in ((12, 10, 0.0, LIGHT), (28.6, 10, math.pi / 10, WHITE)):
            pts = gear_polygon(z, 1.2, rot=rot)
            p.polygon([(cx + x, cy - y) for x, y in pts], fill=fill, outline=BLACK, width=0.6)
            p.circle(cx, cy, 0.9, fill=BLACK, outline=None)
    elif kind == "Ger":
        # The rack of the generating tool with its reference line.
        top, bottom = 3.0, h - 3.0
        pts = [(1, bottom)]
        for i in range(5):
            x = 1 + i * 8
            pts += [(x + 1.2, bottom), (x + 3, top), (x + 5, top), (x + 6.8, bottom)]
        pts += [(39, bottom), (39, h - 0.5), (1, h - 0.5)]
        p.polygon(pts, fill=LIGHT, outline=ACCENT, width=0.8)
        p.dashed((0, cy), (40, cy), GREY, 0.5, dash=(4, 1.5, 1, 1.5))
    return p.finish()


def scale_arrows(axis, widen, s=18):
    """The range buttons of the S x T diagram: two solid arrowheads along the
    torque axis (horizontal) or the vertical axis, pointing apart to widen the
    scale, towards each other to narrow it."""
    p = Picture(s, s, ss=8)
    c = s / 2.0
    def at(u, v):  # u along the axis, v across it
        return (u, v) if axis == "x" else (v, s - u)
    def head(base, tip):
        p.polygon([at(tip, c), at(base, c - 4.5), at(base, c + 4.5)], fill=ACCENT, outline=None)
    if widen:
        head(c - 1.5, 1.5)
        head(c + 1.5, s - 1.5)
    else:
        head(1.5, c - 1.5)
        head(s - 1.5, c + 1.5)
    return p.finish()


# ---------------------------------------------------------------- main

PRINT_ARRANGEMENT = (1091, 661)    # 92 x 56 mm at 300 dpi: from y 215 it ends above the footer rule
SCREEN_ARRANGEMENT = (330, 200)
PRINT_NETWORK = (1870, 732)        # 158 x 62 mm at 300 dpi: from y 208 it ends above the footer rule
SCREEN_NETWORK = (154, 66)         # inside the 2430 x 1100 twips option


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "defaults", "zvimage")
    os.makedirs(out, exist_ok=True)
    write_icons(out)
    # Definition pictures, the size of the image in the dialog's "Definição" frame.
    save(def_chamfer_angle(113, 53), os.path.join(out, "AngChanfro.bmp"))
    save(def_hob_chamfer_angle(113, 53), os.path.join(out, "CaracolAngChanfro.bmp"))
    save(def_axis_angle(113, 53), os.path.join(out, "AngInterseccao.bmp"))
    save(def_hob_flank_angle(113, 53), os.path.join(out, "CaracolAngFlanco.bmp"))
    save(def_protuberance_angle(113, 53), os.path.join(out, "CaracolAngProtub.bmp"))
    save(def_tool_tip_radius(120, 126), os.path.join(out, "RaioCrista.bmp"))
    save(def_chamfer_start_diameter(117, 124), os.path.join(out, "DiamInicioChanfro.bmp"))
    save(def_chamfer_start_diameter(117, 124, sub="Na2"), os.path.join(out, "DiamInicioChanfroConj.bmp"))
    save(def_chamfer_start_diameter(117, 63, margin=20, fill=0.9), os.path.join(out, "DiamInicioChanfroPar.bmp"))
    save(def_chamfer_length(100, 100), os.path.join(out, "CompChanfro.bmp"))
    save(def_rim_section(126, 136), os.path.join(out, "DiamAro.bmp"))
    save(def_dimension_over(190, 150, False), os.path.join(out, "DimCristas.bmp"))
    save(def_dimension_over(190, 150, True), os.path.join(out, "DimRaizes.bmp"))
    for n in range(1, 5):
        save(shock_class(n, 63, 26), os.path.join(out, "Choque%d.bmp" % n))
    for kind, name in (("roda", "AGMUmaRoda"), ("par", "AGMAmbasRodas"), ("modulo", "AGMModulo"),
                       ("pitch", "AGMDiametralPitch")):
        save(analysis_option(kind), os.path.join(out, name + ".bmp"))
    for kind, name in (("x1x2", "CGCFuncao0"), ("soma", "CGCFuncao1"), ("distancia", "CGCFuncao2"),
                       ("propriedade", "CGCFuncao3"), ("menor", "CGCTipo0"), ("igual", "CGCTipo1"),
                       ("maior", "CGCTipo2")):
        save(cgc_option(kind), os.path.join(out, name + ".bmp"))
    save(cgc_system(False), os.path.join(out, "CGCPar.bmp"))
    save(cgc_system(True), os.path.join(out, "CGCCremalheira.bmp"))
    for n in range(9):
        save(angle_option(n), os.path.join(out, "AngOpcao%d.bmp" % n))
    # The single-quantity menus: diameters, conjugate diameters, centre distance, profile shift.
    for i, kind in enumerate(("d", "db", "da", "da", "df", "dn", "dv", "dw", "dNa", "dNf", "de", "df+2", "da+2", "df+2")):
        save(menu_gear(kind), os.path.join(out, "MenuD%d.bmp" % i))
    save(menu_gear("par2"), os.path.join(out, "MenuDC0.bmp"))
    save(menu_gear("par1"), os.path.join(out, "MenuDC1.bmp"))
    for i, sym in enumerate(("Sn", "W", "M")):
        save(menu_symbol(sym), os.path.join(out, "MenuFuncao%d.bmp" % i))
    for i, sym in enumerate(("x1 x2", "Σx", "Sn", "a")):
        save(menu_symbol(sym), os.path.join(out, "MenuA%d.bmp" % i))
    for i, sym in enumerate(("xE", "x1", "x1 x2", "Σ→x", "Σx", "Σx", "x")):
        save(menu_symbol(sym), os.path.join(out, "MenuDesloc%d.bmp" % i))
    # The measurement menus: tooth thickness, span, over balls and its gear types.
    espes = (menu_symbol("Sn"), menu_from("W", "Sn"), menu_from("M ext", "Sn"), menu_from("Sn", "Sny"),
             menu_from("Sc", "hc", given_color=ACCENT), menu_from("M int", "Sn"))
    for i, img in enumerate(espes):
        save(img, os.path.join(out, "MenuEspes%d.bmp" % i))
    for i, (given, sought) in enumerate((("", "W"), ("Sn", "W"), ("Wq", "Wk"), ("M", "W"))):
        save(menu_from(given, sought) if given else menu_symbol(sought), os.path.join(out, "MenuW%d.bmp" % i))
    for i, (given, sought) in enumerate((("", "M"), ("Sn", "M"), ("Wq", "M"), ("Mq", "M"))):
        save(menu_from(given, sought) if given else menu_symbol(sought), os.path.join(out, "MenuM%d.bmp" % i))
    save(menu_ball("rack"), os.path.join(out, "MenuM4.bmp"))
    save(menu_ball("ext"), os.path.join(out, "MenuMTipo0.bmp"))
    save(menu_ball("int"), os.path.join(out, "MenuMTipo1.bmp"))
    save(def_protuberance_height(86, 46, True), os.path.join(out, "CaracolHP.bmp"))
    save(def_protuberance_height(86, 46, False), os.path.join(out, "CaracolDPT.bmp"))
    for which, name in (("Sn0", "CaracolSn0"), ("hk", "CaracolHK"), ("h", "CaracolH"), ("hq", "CaracolHQ"),
                        ("p", "CaracolP")):
        save(def_hob_tooth(100, 93, which), os.path.join(out, name + ".bmp"))
    for kind, name in (("chanfrar", "PerfilChanfrar"), ("sem", "PerfilSemProtub"), ("tangente", "PerfilProtubTangente"),
                       ("paralela", "PerfilProtubParalela"), ("sobremetal", "PerfilSobremetal")):
        save(profile_option(kind), os.path.join(out, name + ".bmp"))
    save(tool_characteristics(200, 180), os.path.join(out, "CaractFerramenta.bmp"))
    save(def_contact_width(86, 46), os.path.join(out, "LargCont.jpg"))
    save(def_workpiece_width(86, 46), os.path.join(out, "Largura.jpg"))
    save(differential_idler(240, 86), os.path.join(out, "Arranjo1_Dif_i.bmp"))
    save(epicyclic_figure(150, 64), os.path.join(out, "Epicicloidal.jpg"))
    for kind, name in (("hob", "TempoHobbing"), ("shaper", "TempoShaping"), ("shaving", "TempoShaving")):
        save(operation_icon(kind), os.path.join(out, name + ".bmp"))
    # The tabs of the result strip.
    for kind in ("Geo", "Tol", "Des", "CS", "FI", "Cap", "Din", "Ger"):
        save(result_tab(kind), os.path.join(out, "Aba%s.bmp" % kind))
    save(result_tab("Desenho", 40, 13), os.path.join(out, "AbaDesenho.jpg"))
    # The range buttons of the S x T diagram.
    for axis, widen, name in (("x", False, "EscalaReduzX"), ("x", True, "EscalaAmpliaX"),
                              ("y", False, "EscalaReduzY"), ("y", True, "EscalaAmpliaY")):
        save(scale_arrows(axis, widen), os.path.join(out, name + ".bmp"))
    for n in ARRANGEMENTS:
        save(arrangement_picture(n, *SCREEN_ARRANGEMENT, ss=4), os.path.join(out, "arranjo%d.jpg" % n))
        save(arrangement_picture(n, *PRINT_ARRANGEMENT, ss=2), os.path.join(out, "arranjo%dPrint.jpg" % n),
             dpi=PRINT_DPI)
    for kind in VARIATOR_TYPES:
        save(scheme_picture(kind), os.path.join(out, kind + ".jpg"))
        digits = kind.replace("X", "")
        for letter in NETWORKS[kind]:
            save(network_picture(kind, letter, *SCREEN_NETWORK, detailed=False, ss=4),
                 os.path.join(out, "RedeArranjo%s%s.jpg" % (digits, letter)))
            save(network_picture(kind, letter, *PRINT_NETWORK, detailed=True, ss=2),
                 os.path.join(out, "%s%s.jpg" % (digits, letter or "a")), dpi=PRINT_DPI)


if __name__ == "__main__":
    main()
