#!/usr/bin/python3
"""Draws the program's images into resource/ and writes resource/resource.qrc.

Every image is drawn from the IMAGES table below, in plain, "@2x" and "@3x"
resolution, and the PNGs are committed, so a build never runs this script.

Run it with Debian's Python and Pillow (apt-get install python3-pil):
    /usr/bin/python3 tools/make_images.py            # every image
    /usr/bin/python3 tools/make_images.py top-btn40  # only names containing it
    /usr/bin/python3 tools/make_images.py --sheet /tmp/sheet.png  # contact sheet

To add an image: add one row to IMAGES,
    ("area-kindSIZE-name-state", width, height, "style", {options}),
with a style from STYLES (glyph, disc, ring, pill, tile, stars, toggle, badge)
and, where the style draws a glyph, a glyph name from GLYPHS (add a small
function there for a new one). Keep "-n" normal, "-h" hover (stronger) and
"-u" pressed or active. Then run the script and commit the PNGs and the .qrc.
The resource test reads the names of this table (one row per line, the name
first), so keep that layout.

The program's own icon (window, menu entry, package) is drawn by
draw_app_icon into resource/icons/: one PNG per size in APP_ICON_SIZES and
one SVG, from the same drawing calls.
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resource")
SCALES = (1, 2, 3)
SS = 4  # supersampling factor for smooth edges
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

COLOURS = {
    "text": (84, 84, 84, 255),
    "accent": (52, 174, 214, 255),
    "white": (255, 255, 255, 255),
    "offwhite": (236, 236, 236, 255),
    "light": (232, 230, 230, 255),
    "pale": (246, 246, 246, 255),
    "mid": (185, 184, 186, 255),
    "dark": (84, 84, 84, 255),
    "tint": (201, 237, 248, 255),
    "shade": (0, 0, 0, 60),
    "clear": (0, 0, 0, 0),
}


def colour(c):
    return COLOURS[c] if isinstance(c, str) else tuple(c)


# --- drawing surface in logical (1x) pixels ---------------------------------

class Surface:
    def __init__(self, w, h, factor):
        self.f = factor
        self.im = Image.new("RGBA", (round(w * factor), round(h * factor)), (0, 0, 0, 0))
        self.dr = ImageDraw.Draw(self.im)

    def _pt(self, p):
        return (p[0] * self.f, p[1] * self.f)

    def line(self, pts, col, w, closed=False):
        col = colour(col)
        pts = [self._pt(p) for p in pts]
        if closed:
            pts = pts + [pts[0]]
        self.dr.line(pts, fill=col, width=max(1, round(w * self.f)), joint="curve")
        r = w * self.f / 2
        for x, y in (pts if not closed else pts[:-1]):
            self.dr.ellipse((x - r, y - r, x + r, y + r), fill=col)

    def poly(self, pts, fill):
        self.dr.polygon([self._pt(p) for p in pts], fill=colour(fill))

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        box = ((cx - rx) * self.f, (cy - ry) * self.f, (cx + rx) * self.f, (cy + ry) * self.f)
        self.dr.ellipse(box, fill=colour(fill) if fill else None,
                        outline=colour(outline) if outline else None,
                        width=max(1, round(width * self.f)) if outline else 0)

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx, cy, r, r, **kw)

    def chord(self, cx, cy, rx, ry, start, end, fill):
        box = ((cx - rx) * self.f, (cy - ry) * self.f, (cx + rx) * self.f, (cy + ry) * self.f)
        self.dr.chord(box, start, end, fill=colour(fill))

    def rect(self, x0, y0, x1, y1, fill):
        self.dr.rectangle((x0 * self.f, y0 * self.f, x1 * self.f, y1 * self.f), fill=colour(fill))

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=0):
        self.dr.rounded_rectangle((x0 * self.f, y0 * self.f, x1 * self.f, y1 * self.f),
                                  radius=r * self.f, fill=colour(fill) if fill else None,
                                  outline=colour(outline) if outline else None,
                                  width=max(1, round(width * self.f)) if outline else 0)

    def arc(self, cx, cy, r, start, end, col, w, caps=True):
        # Degrees, 0 at three o'clock, clockwise (as Pillow counts them).
        box = ((cx - r) * self.f, (cy - r) * self.f, (cx + r) * self.f, (cy + r) * self.f)
        self.dr.arc(box, start, end, fill=colour(col), width=max(1, round(w * self.f)))
        if caps:
            for a in (start, end):
                x = cx + (r - w / 2) * math.cos(math.radians(a))
                y = cy + (r - w / 2) * math.sin(math.radians(a))
                self.circle(x, y, w / 2, fill=col)

    def text(self, cx, cy, s, size, col):
        font = ImageFont.truetype(FONT_BOLD, max(1, round(size * self.f)))
        self.dr.text(self._pt((cx, cy)), s, font=font, fill=colour(col), anchor="mm")


class SvgSurface:
    """Takes the same drawing calls as Surface and writes them as SVG shapes.

    Only the shapes the program's icon uses are here; the glyphs drawn with
    arcs, chords or text stay PNG-only."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.items = []

    @staticmethod
    def _paint(c):
        r, g, b, a = colour(c)
        paint = "#%02x%02x%02x" % (r, g, b)
        return paint, ("" if a == 255 else ' opacity="%.3g"' % (a / 255))

    def _attrs(self, fill=None, outline=None, width=0):
        out = ""
        if fill:
            paint, alpha = self._paint(fill)
            out += ' fill="%s"%s' % (paint, alpha.replace("opacity", "fill-opacity"))
        else:
            out += ' fill="none"'
        if outline:
            paint, alpha = self._paint(outline)
            out += ' stroke="%s" stroke-width="%.4g"%s' % (paint, width, alpha.replace("opacity", "stroke-opacity"))
        return out

    @staticmethod
    def _pts(pts):
        return " ".join("%.4g,%.4g" % (x, y) for x, y in pts)

    def line(self, pts, col, w, closed=False):
        tag = "polygon" if closed else "polyline"
        self.items.append('<%s points="%s"%s stroke-linecap="round" stroke-linejoin="round"/>'
                          % (tag, self._pts(pts), self._attrs(outline=col, width=w)))

    def poly(self, pts, fill):
        self.items.append('<polygon points="%s"%s/>' % (self._pts(pts), self._attrs(fill=fill)))

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        # Pillow's outline lies inside the box; SVG centres the stroke on the edge.
        if outline:
            rx, ry = rx - width / 2, ry - width / 2
        self.items.append('<ellipse cx="%.4g" cy="%.4g" rx="%.4g" ry="%.4g"%s/>'
                          % (cx, cy, rx, ry, self._attrs(fill, outline, width)))

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx, cy, r, r, **kw)

    def rect(self, x0, y0, x1, y1, fill):
        self.rrect(x0, y0, x1, y1, 0, fill=fill)

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=0):
        if outline:
            x0, y0, x1, y1, r = x0 + width / 2, y0 + width / 2, x1 - width / 2, y1 - width / 2, max(0, r - width / 2)
        self.items.append('<rect x="%.4g" y="%.4g" width="%.4g" height="%.4g" rx="%.4g"%s/>'
                          % (x0, y0, x1 - x0, y1 - y0, r, self._attrs(fill, outline, width)))

    def text_svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        return "\n".join([head] + ["  " + i for i in self.items] + ["</svg>", ""])


class Box:
    """A square in which a glyph is drawn in unit coordinates 0..1."""

    def __init__(self, x, y, s):
        self.x, self.y, self.s = x, y, s

    def p(self, u, v):
        return (self.x + u * self.s, self.y + v * self.s)

    def ps(self, *uv):
        return [self.p(u, v) for u, v in uv]

    def l(self, k):
        return k * self.s


# --- glyphs: g(d, b, col, lw) draws into box b with stroke width lw ----------

def g_play(d, b, c, lw):
    d.poly(b.ps((0.32, 0.2), (0.32, 0.8), (0.8, 0.5)), c)


def g_pause(d, b, c, lw):
    d.rect(*b.p(0.28, 0.22), *b.p(0.42, 0.78), c)
    d.rect(*b.p(0.58, 0.22), *b.p(0.72, 0.78), c)


def g_stop(d, b, c, lw):
    d.rect(*b.p(0.27, 0.27), *b.p(0.73, 0.73), c)


def g_prev(d, b, c, lw):
    d.rect(*b.p(0.18, 0.25), *b.p(0.27, 0.75), c)
    d.poly(b.ps((0.55, 0.25), (0.55, 0.75), (0.27, 0.5)), c)
    d.poly(b.ps((0.83, 0.25), (0.83, 0.75), (0.55, 0.5)), c)


def g_next(d, b, c, lw):
    d.rect(*b.p(0.73, 0.25), *b.p(0.82, 0.75), c)
    d.poly(b.ps((0.45, 0.25), (0.45, 0.75), (0.73, 0.5)), c)
    d.poly(b.ps((0.17, 0.25), (0.17, 0.75), (0.45, 0.5)), c)


def g_back(d, b, c, lw):
    d.line(b.ps((0.6, 0.22), (0.32, 0.5), (0.6, 0.78)), c, lw)


def g_forward(d, b, c, lw):
    d.line(b.ps((0.4, 0.22), (0.68, 0.5), (0.4, 0.78)), c, lw)


def g_left(d, b, c, lw):
    g_back(d, b, c, lw)


def g_right(d, b, c, lw):
    g_forward(d, b, c, lw)


def g_menu(d, b, c, lw):
    for v in (0.28, 0.5, 0.72):
        d.line(b.ps((0.2, v), (0.8, v)), c, lw)


def g_dots(d, b, c, lw):
    for u in (0.25, 0.5, 0.75):
        d.circle(*b.p(u, 0.5), b.l(0.075), fill=c)


def g_vdots(d, b, c, lw):
    for v in (0.25, 0.5, 0.75):
        d.circle(*b.p(0.5, v), b.l(0.08), fill=c)


def g_home(d, b, c, lw):
    d.line(b.ps((0.15, 0.5), (0.5, 0.18), (0.85, 0.5)), c, lw)
    d.line(b.ps((0.27, 0.42), (0.27, 0.82), (0.73, 0.82), (0.73, 0.42)), c, lw)
    d.line(b.ps((0.44, 0.82), (0.44, 0.62), (0.56, 0.62), (0.56, 0.82)), c, lw)


def g_search(d, b, c, lw):
    d.circle(*b.p(0.43, 0.43), b.l(0.23), outline=c, width=lw)
    d.line(b.ps((0.6, 0.6), (0.8, 0.8)), c, lw * 1.3)


def g_arrowhead(d, tip, angle, size, c):
    a = math.radians(angle)
    p1 = (tip[0] - size * math.cos(a - 0.5), tip[1] - size * math.sin(a - 0.5))
    p2 = (tip[0] - size * math.cos(a + 0.5), tip[1] - size * math.sin(a + 0.5))
    d.poly([tip, p1, p2], c)


def g_shuffle(d, b, c, lw):
    d.line(b.ps((0.15, 0.3), (0.35, 0.3), (0.6, 0.7), (0.76, 0.7)), c, lw)
    d.line(b.ps((0.15, 0.7), (0.35, 0.7), (0.6, 0.3), (0.76, 0.3)), c, lw)
    g_arrowhead(d, b.p(0.88, 0.3), 0, b.l(0.17), c)
    g_arrowhead(d, b.p(0.88, 0.7), 0, b.l(0.17), c)


def g_random(d, b, c, lw):
    d.rrect(*b.p(0.2, 0.2), *b.p(0.8, 0.8), b.l(0.1), outline=c, width=lw)
    for u, v in ((0.36, 0.36), (0.64, 0.64), (0.5, 0.5), (0.64, 0.36), (0.36, 0.64)):
        d.circle(*b.p(u, v), b.l(0.055), fill=c)


def g_repeat(d, b, c, lw):
    d.line(b.ps((0.2, 0.56), (0.2, 0.32), (0.7, 0.32)), c, lw)
    d.line(b.ps((0.8, 0.44), (0.8, 0.68), (0.3, 0.68)), c, lw)
    g_arrowhead(d, b.p(0.84, 0.32), 0, b.l(0.17), c)
    g_arrowhead(d, b.p(0.16, 0.68), 180, b.l(0.17), c)


def g_repeatone(d, b, c, lw):
    g_repeat(d, b, c, lw)
    d.text(*b.p(0.5, 0.5), "1", b.l(0.3), c)


def g_normal(d, b, c, lw):
    # Play through to the end of the list.
    d.line(b.ps((0.15, 0.5), (0.66, 0.5)), c, lw)
    g_arrowhead(d, b.p(0.76, 0.5), 0, b.l(0.2), c)
    d.line(b.ps((0.84, 0.28), (0.84, 0.72)), c, lw)


def g_once(d, b, c, lw):
    d.text(*b.p(0.36, 0.52), "1", b.l(0.5), c)
    d.line(b.ps((0.7, 0.28), (0.7, 0.72)), c, lw)
    g_arrowhead(d, b.p(0.66, 0.5), 0, b.l(0.18), c)


def g_speaker(d, b, c, lw, x=0.12):
    d.poly(b.ps((x, 0.38), (x + 0.14, 0.38), (x + 0.34, 0.2), (x + 0.34, 0.8), (x + 0.14, 0.62), (x, 0.62)), c)


def g_volume(d, b, c, lw):
    g_speaker(d, b, c, lw)
    d.arc(*b.p(0.46, 0.5), b.l(0.18), -45, 45, c, lw)
    d.arc(*b.p(0.46, 0.5), b.l(0.34), -45, 45, c, lw)


def g_volumelow(d, b, c, lw):
    g_speaker(d, b, c, lw, 0.05)
    d.line(b.ps((0.6, 0.5), (0.92, 0.5)), c, lw)


def g_volumehigh(d, b, c, lw):
    g_speaker(d, b, c, lw, 0.05)
    d.line(b.ps((0.6, 0.5), (0.92, 0.5)), c, lw)
    d.line(b.ps((0.76, 0.34), (0.76, 0.66)), c, lw)


def heart_points(b, scale=1.0):
    pts = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append(b.p(0.5 + x / 38 * scale, 0.47 - y / 38 * scale))
    return pts


def g_heart(d, b, c, lw):
    d.poly(heart_points(b), c)


def g_hearto(d, b, c, lw):
    d.line(heart_points(b, 0.92), c, lw, closed=True)


def star_points(b, r=0.46, ri=0.19):
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rr = r if i % 2 == 0 else ri
        pts.append(b.p(0.5 + rr * math.cos(a), 0.53 + rr * math.sin(a)))
    return pts


def g_star(d, b, c, lw):
    d.poly(star_points(b), c)


def g_record(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.2), fill=c)


def g_check(d, b, c, lw):
    d.line(b.ps((0.27, 0.52), (0.43, 0.68), (0.74, 0.34)), c, lw)


def g_close(d, b, c, lw):
    d.line(b.ps((0.3, 0.3), (0.7, 0.7)), c, lw)
    d.line(b.ps((0.7, 0.3), (0.3, 0.7)), c, lw)


def g_xcircle(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.42), outline=c, width=lw)
    g_close(d, b, c, lw)


def g_lyrics(d, b, c, lw):
    for v, u in ((0.3, 0.8), (0.5, 0.7), (0.7, 0.55)):
        d.line(b.ps((0.2, v), (u, v)), c, lw)


def g_person(d, b, c, lw):
    d.circle(*b.p(0.5, 0.34), b.l(0.16), fill=c)
    d.chord(*b.p(0.5, 0.84), b.l(0.3), b.l(0.3), 180, 360, c)


def g_folder(d, b, c, lw):
    d.poly(b.ps((0.12, 0.25), (0.4, 0.25), (0.48, 0.33), (0.88, 0.33), (0.88, 0.78), (0.12, 0.78)), c)


def g_newfolder(d, b, c, lw):
    g_folder(d, b, c, lw)
    d.line(b.ps((0.5, 0.43), (0.5, 0.69)), "white", lw)
    d.line(b.ps((0.37, 0.56), (0.63, 0.56)), "white", lw)


def g_hdd(d, b, c, lw):
    d.rrect(*b.p(0.12, 0.3), *b.p(0.88, 0.7), b.l(0.08), outline=c, width=lw)
    d.line(b.ps((0.12, 0.52), (0.88, 0.52)), c, lw * 0.7)
    d.circle(*b.p(0.76, 0.61), b.l(0.04), fill=c)


def g_globe(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.36), outline=c, width=lw)
    d.ellipse(*b.p(0.5, 0.5), b.l(0.15), b.l(0.36), outline=c, width=lw * 0.8)
    d.line(b.ps((0.15, 0.5), (0.85, 0.5)), c, lw * 0.8)


def g_network(d, b, c, lw):
    d.line(b.ps((0.5, 0.25), (0.5, 0.5), (0.25, 0.75)), c, lw)
    d.line(b.ps((0.5, 0.5), (0.75, 0.75)), c, lw)
    for u, v in ((0.5, 0.25), (0.25, 0.75), (0.75, 0.75)):
        d.circle(*b.p(u, v), b.l(0.12), fill=c)


def g_copy(d, b, c, lw):
    d.rrect(*b.p(0.18, 0.14), *b.p(0.62, 0.66), b.l(0.05), outline=c, width=lw)
    d.rrect(*b.p(0.38, 0.34), *b.p(0.82, 0.86), b.l(0.05), fill="white", outline=c, width=lw)


def g_move(d, b, c, lw):
    d.line(b.ps((0.45, 0.2), (0.15, 0.2), (0.15, 0.8), (0.45, 0.8)), c, lw)
    d.line(b.ps((0.35, 0.5), (0.72, 0.5)), c, lw)
    g_arrowhead(d, b.p(0.9, 0.5), 0, b.l(0.26), c)


def g_list(d, b, c, lw, n=3, right=0.82):
    for i in range(n):
        v = 0.26 + i * 0.22
        d.line(b.ps((0.16, v), (right, v)), c, lw)


def g_clearall(d, b, c, lw):
    g_list(d, b, c, lw, right=0.5)
    d.line(b.ps((0.62, 0.42), (0.86, 0.66)), c, lw)
    d.line(b.ps((0.86, 0.42), (0.62, 0.66)), c, lw)


def g_addplaylist(d, b, c, lw):
    g_list(d, b, c, lw, right=0.55)
    d.line(b.ps((0.74, 0.44), (0.74, 0.82)), c, lw)
    d.line(b.ps((0.55, 0.63), (0.93, 0.63)), c, lw)


def g_disc(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.38), outline=c, width=lw)
    d.circle(*b.p(0.5, 0.5), b.l(0.1), fill=c)


def g_cdrip(d, b, c, lw):
    d.circle(*b.p(0.42, 0.42), b.l(0.3), outline=c, width=lw)
    d.circle(*b.p(0.42, 0.42), b.l(0.07), fill=c)
    d.line(b.ps((0.8, 0.45), (0.8, 0.78)), c, lw)
    g_arrowhead(d, b.p(0.8, 0.94), 90, b.l(0.2), c)


def g_eject(d, b, c, lw):
    d.poly(b.ps((0.5, 0.2), (0.82, 0.56), (0.18, 0.56)), c)
    d.rect(*b.p(0.18, 0.68), *b.p(0.82, 0.8), c)


def g_convert(d, b, c, lw):
    d.arc(*b.p(0.5, 0.5), b.l(0.32), 200, 340, c, lw, caps=False)
    d.arc(*b.p(0.5, 0.5), b.l(0.32), 20, 160, c, lw, caps=False)
    g_arrowhead(d, b.p(0.83, 0.42), 60, b.l(0.2), c)
    g_arrowhead(d, b.p(0.17, 0.58), 240, b.l(0.2), c)


def g_tag(d, b, c, lw):
    d.poly(b.ps((0.14, 0.3), (0.58, 0.3), (0.86, 0.5), (0.58, 0.7), (0.14, 0.7)), c)
    d.circle(*b.p(0.6, 0.5), b.l(0.07), fill="white")


def g_info(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.4), outline=c, width=lw)
    d.circle(*b.p(0.5, 0.31), b.l(0.06), fill=c)
    d.line(b.ps((0.5, 0.46), (0.5, 0.7)), c, lw * 1.2)


def g_playnow(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.42), outline=c, width=lw)
    d.poly(b.ps((0.4, 0.3), (0.4, 0.7), (0.72, 0.5)), c)


def g_playlast(d, b, c, lw):
    g_list(d, b, c, lw, n=2, right=0.86)
    d.poly(b.ps((0.16, 0.6), (0.16, 0.92), (0.44, 0.76)), c)
    d.line(b.ps((0.56, 0.76), (0.86, 0.76)), c, lw)


def g_playnext(d, b, c, lw):
    d.line(b.ps((0.16, 0.22), (0.86, 0.22)), c, lw)
    d.poly(b.ps((0.16, 0.34), (0.16, 0.66), (0.44, 0.5)), c)
    d.line(b.ps((0.56, 0.5), (0.86, 0.5)), c, lw)
    d.line(b.ps((0.16, 0.78), (0.86, 0.78)), c, lw)


def g_clearplay(d, b, c, lw):
    d.line(b.ps((0.12, 0.3), (0.4, 0.58)), c, lw)
    d.line(b.ps((0.4, 0.3), (0.12, 0.58)), c, lw)
    d.poly(b.ps((0.52, 0.3), (0.52, 0.86), (0.9, 0.58)), c)


def g_reload(d, b, c, lw):
    d.arc(*b.p(0.5, 0.5), b.l(0.34), 300, 250, c, lw, caps=False)
    g_arrowhead(d, b.p(0.67, 0.2), 0, b.l(0.24), c)


def g_pencil(d, b, c, lw):
    d.poly(b.ps((0.2, 0.8), (0.24, 0.62), (0.66, 0.2), (0.8, 0.34), (0.38, 0.76)), c)
    d.line(b.ps((0.16, 0.86), (0.84, 0.86)), c, lw * 0.8)


def g_picture(d, b, c, lw):
    d.rrect(*b.p(0.1, 0.18), *b.p(0.9, 0.82), b.l(0.06), outline=c, width=lw)
    d.poly(b.ps((0.2, 0.72), (0.42, 0.44), (0.58, 0.62), (0.68, 0.52), (0.82, 0.72)), c)
    d.circle(*b.p(0.7, 0.34), b.l(0.07), fill=c)


def g_searchcover(d, b, c, lw):
    d.rrect(*b.p(0.08, 0.1), *b.p(0.7, 0.66), b.l(0.06), outline=c, width=lw)
    d.poly(b.ps((0.16, 0.58), (0.32, 0.36), (0.46, 0.5), (0.6, 0.58)), c)
    d.circle(*b.p(0.66, 0.64), b.l(0.16), fill="white", outline=c, width=lw)
    d.line(b.ps((0.78, 0.76), (0.92, 0.9)), c, lw * 1.2)


def g_selectall(d, b, c, lw):
    d.rrect(*b.p(0.12, 0.12), *b.p(0.88, 0.88), b.l(0.1), outline=c, width=lw)
    g_check(d, b, c, lw)


def g_bars(d, b, c, lw, heights=(0.3, 0.55, 0.42, 0.7)):
    n = len(heights)
    for i, hgt in enumerate(heights):
        u = 0.18 + i * (0.64 / (n - 1))
        d.line(b.ps((u, 0.82), (u, 0.82 - hgt)), c, lw * 1.2)


def g_gain(d, b, c, lw):
    g_bars(d, b, c, lw, (0.22, 0.38, 0.54, 0.7))


def g_cleangain(d, b, c, lw):
    g_bars(d, b, c, lw, (0.2, 0.34, 0.48))
    d.line(b.ps((0.6, 0.16), (0.88, 0.44)), c, lw)
    d.line(b.ps((0.88, 0.16), (0.6, 0.44)), c, lw)


def g_stack(d, b, c, lw):
    d.poly(b.ps((0.5, 0.14), (0.88, 0.34), (0.5, 0.54), (0.12, 0.34)), c)
    d.line(b.ps((0.12, 0.52), (0.5, 0.72), (0.88, 0.52)), c, lw)
    d.line(b.ps((0.12, 0.7), (0.5, 0.9), (0.88, 0.7)), c, lw)


def g_export(d, b, c, lw):
    d.line(b.ps((0.3, 0.4), (0.16, 0.4), (0.16, 0.86), (0.84, 0.86), (0.84, 0.4), (0.7, 0.4)), c, lw)
    d.line(b.ps((0.5, 0.64), (0.5, 0.24)), c, lw)
    g_arrowhead(d, b.p(0.5, 0.08), -90, b.l(0.24), c)


def g_note(d, b, c, lw):
    d.ellipse(*b.p(0.38, 0.72), b.l(0.14), b.l(0.11), fill=c)
    d.line(b.ps((0.5, 0.72), (0.5, 0.18)), c, lw)
    d.line(b.ps((0.5, 0.18), (0.72, 0.3), (0.72, 0.42)), c, lw)


def g_notes(d, b, c, lw):
    d.ellipse(*b.p(0.26, 0.74), b.l(0.12), b.l(0.09), fill=c)
    d.ellipse(*b.p(0.68, 0.64), b.l(0.12), b.l(0.09), fill=c)
    d.line(b.ps((0.37, 0.74), (0.37, 0.26), (0.79, 0.16), (0.79, 0.64)), c, lw)
    d.line(b.ps((0.37, 0.36), (0.79, 0.26)), c, lw)


def g_album(d, b, c, lw):
    d.rrect(*b.p(0.12, 0.12), *b.p(0.88, 0.88), b.l(0.06), outline=c, width=lw)
    d.circle(*b.p(0.5, 0.5), b.l(0.24), outline=c, width=lw)
    d.circle(*b.p(0.5, 0.5), b.l(0.06), fill=c)


def g_playlist(d, b, c, lw):
    g_list(d, b, c, lw, right=0.56)
    d.ellipse(*b.p(0.7, 0.74), b.l(0.1), b.l(0.08), fill=c)
    d.line(b.ps((0.79, 0.74), (0.79, 0.3), (0.9, 0.36)), c, lw * 0.8)


def g_database(d, b, c, lw):
    d.ellipse(*b.p(0.5, 0.26), b.l(0.3), b.l(0.1), outline=c, width=lw)
    d.line(b.ps((0.2, 0.26), (0.2, 0.74)), c, lw)
    d.line(b.ps((0.8, 0.26), (0.8, 0.74)), c, lw)
    for v in (0.5, 0.74):
        box = b.p(0.2, v - 0.1) + b.p(0.8, v + 0.1)
        d.dr.arc([k * d.f for k in box], 0, 180, fill=colour(c), width=max(1, round(lw * d.f)))


def g_plug(d, b, c, lw):
    d.rrect(*b.p(0.28, 0.36), *b.p(0.72, 0.68), b.l(0.08), fill=c)
    d.line(b.ps((0.4, 0.36), (0.4, 0.16)), c, lw)
    d.line(b.ps((0.6, 0.36), (0.6, 0.16)), c, lw)
    d.line(b.ps((0.5, 0.68), (0.5, 0.88)), c, lw)


def g_radio(d, b, c, lw):
    d.rrect(*b.p(0.12, 0.36), *b.p(0.88, 0.84), b.l(0.08), outline=c, width=lw)
    d.line(b.ps((0.3, 0.34), (0.74, 0.14)), c, lw)
    d.circle(*b.p(0.66, 0.6), b.l(0.11), fill=c)
    for v in (0.5, 0.6, 0.7):
        d.line(b.ps((0.24, v), (0.44, v)), c, lw * 0.7)


def g_fm(d, b, c, lw):
    d.text(*b.p(0.5, 0.5), "FM", b.l(0.42), c)


def g_dab(d, b, c, lw):
    d.text(*b.p(0.5, 0.5), "DAB", b.l(0.32), c)


def g_speakerbox(d, b, c, lw, x0=0.24, x1=0.76):
    d.rrect(*b.p(x0, 0.14), *b.p(x1, 0.86), b.l(0.06), outline=c, width=lw)
    cx = (x0 + x1) / 2
    r = (x1 - x0) / 2
    d.circle(*b.p(cx, 0.3), b.l(r * 0.25), fill=c)
    d.circle(*b.p(cx, 0.62), b.l(r * 0.55), outline=c, width=lw)


def g_group(d, b, c, lw):
    g_speakerbox(d, b, c, lw * 0.8, 0.08, 0.46)
    g_speakerbox(d, b, c, lw * 0.8, 0.54, 0.92)


def g_gear(d, b, c, lw):
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        r = 0.42 if (i // 3) % 2 == 0 else 0.32
        pts.append(b.p(0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    d.line(pts, c, lw * 0.8, closed=True)
    d.circle(*b.p(0.5, 0.5), b.l(0.12), outline=c, width=lw * 0.8)


def g_device(d, b, c, lw):
    d.rrect(*b.p(0.1, 0.32), *b.p(0.9, 0.7), b.l(0.06), outline=c, width=lw)
    d.circle(*b.p(0.72, 0.51), b.l(0.09), outline=c, width=lw * 0.8)
    d.line(b.ps((0.22, 0.51), (0.48, 0.51)), c, lw * 0.8)
    d.line(b.ps((0.22, 0.7), (0.22, 0.78)), c, lw)
    d.line(b.ps((0.78, 0.7), (0.78, 0.78)), c, lw)


def g_power(d, b, c, lw):
    d.arc(*b.p(0.5, 0.54), b.l(0.32), 300, 240, c, lw)
    d.line(b.ps((0.5, 0.14), (0.5, 0.5)), c, lw)


def g_poweron(d, b, c, lw):
    d.arc(*b.p(0.42, 0.58), b.l(0.28), 300, 240, c, lw)
    d.line(b.ps((0.42, 0.22), (0.42, 0.54)), c, lw)
    d.arc(*b.p(0.7, 0.3), b.l(0.14), 270, 360, c, lw * 0.8)
    d.arc(*b.p(0.7, 0.3), b.l(0.26), 270, 360, c, lw * 0.8)


def g_language(d, b, c, lw):
    d.rrect(*b.p(0.12, 0.16), *b.p(0.88, 0.7), b.l(0.1), outline=c, width=lw)
    d.poly(b.ps((0.3, 0.68), (0.46, 0.68), (0.28, 0.86)), c)
    d.text(*b.p(0.5, 0.43), "A", b.l(0.36), c)


def g_update(d, b, c, lw):
    d.arc(*b.p(0.5, 0.5), b.l(0.38), 300, 240, c, lw, caps=False)
    g_arrowhead(d, b.p(0.7, 0.16), -30, b.l(0.22), c)
    d.line(b.ps((0.5, 0.3), (0.5, 0.58)), c, lw)
    g_arrowhead(d, b.p(0.5, 0.72), 90, b.l(0.2), c)


def g_about(d, b, c, lw):
    g_info(d, b, c, lw)


def g_clock(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.38), outline=c, width=lw)
    d.line(b.ps((0.5, 0.26), (0.5, 0.5), (0.68, 0.6)), c, lw)


def g_reclist(d, b, c, lw):
    d.circle(*b.p(0.34, 0.36), b.l(0.24), outline=c, width=lw)
    d.line(b.ps((0.34, 0.22), (0.34, 0.36), (0.44, 0.42)), c, lw * 0.8)
    for v in (0.56, 0.72, 0.88):
        d.line(b.ps((0.66, v), (0.92, v)), c, lw)
    d.circle(*b.p(0.2, 0.8), b.l(0.08), fill=c)


def g_titlecover(d, b, c, lw):
    d.rrect(*b.p(0.12, 0.12), *b.p(0.88, 0.88), b.l(0.08), outline=c, width=lw)
    g_note(d, Box(*b.p(0.22, 0.2), b.l(0.56)), c, lw)


def g_sortup(d, b, c, lw):
    d.line(b.ps((0.3, 0.8), (0.3, 0.28)), c, lw)
    g_arrowhead(d, b.p(0.3, 0.14), -90, b.l(0.26), c)
    for i, u in enumerate((0.62, 0.74, 0.86)):
        d.line(b.ps((0.54, 0.3 + i * 0.22), (u, 0.3 + i * 0.22)), c, lw)


def g_sortdown(d, b, c, lw):
    d.line(b.ps((0.3, 0.2), (0.3, 0.72)), c, lw)
    g_arrowhead(d, b.p(0.3, 0.86), 90, b.l(0.26), c)
    for i, u in enumerate((0.86, 0.74, 0.62)):
        d.line(b.ps((0.54, 0.3 + i * 0.22), (u, 0.3 + i * 0.22)), c, lw)


def g_iconsize(d, b, c, lw):
    for u, v in ((0.16, 0.16), (0.54, 0.16), (0.16, 0.54), (0.54, 0.54)):
        d.rrect(*b.p(u, v), *b.p(u + 0.3, v + 0.3), b.l(0.05), fill=c)


def g_funnel(d, b, c, lw):
    d.poly(b.ps((0.14, 0.2), (0.86, 0.2), (0.58, 0.54), (0.58, 0.82), (0.42, 0.72), (0.42, 0.54)), c)


def g_plus(d, b, c, lw):
    d.line(b.ps((0.5, 0.24), (0.5, 0.76)), c, lw)
    d.line(b.ps((0.24, 0.5), (0.76, 0.5)), c, lw)


def g_caret(d, b, c, lw):
    d.poly(b.ps((0.25, 0.38), (0.75, 0.38), (0.5, 0.66)), c)


def g_usb(d, b, c, lw):
    d.line(b.ps((0.5, 0.86), (0.5, 0.22)), c, lw)
    g_arrowhead(d, b.p(0.5, 0.1), -90, b.l(0.2), c)
    d.line(b.ps((0.5, 0.66), (0.28, 0.5), (0.28, 0.38)), c, lw)
    d.line(b.ps((0.5, 0.56), (0.72, 0.42), (0.72, 0.32)), c, lw)
    d.circle(*b.p(0.28, 0.34), b.l(0.07), fill=c)
    d.rect(*b.p(0.66, 0.24), *b.p(0.78, 0.34), c)
    d.circle(*b.p(0.5, 0.86), b.l(0.09), fill=c)


def g_bluetooth(d, b, c, lw):
    d.line(b.ps((0.3, 0.32), (0.7, 0.66), (0.5, 0.84), (0.5, 0.16), (0.7, 0.34), (0.3, 0.68)), c, lw)


def g_xlr(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.38), outline=c, width=lw)
    for u, v in ((0.36, 0.42), (0.64, 0.42), (0.5, 0.64)):
        d.circle(*b.p(u, v), b.l(0.06), fill=c)


def g_rca(d, b, c, lw):
    d.circle(*b.p(0.5, 0.5), b.l(0.36), outline=c, width=lw)
    d.circle(*b.p(0.5, 0.5), b.l(0.2), outline=c, width=lw)
    d.circle(*b.p(0.5, 0.5), b.l(0.06), fill=c)


def g_optical(d, b, c, lw):
    d.poly(b.ps((0.2, 0.24), (0.8, 0.24), (0.8, 0.64), (0.64, 0.8), (0.36, 0.8), (0.2, 0.64)), c)
    d.circle(*b.p(0.5, 0.5), b.l(0.1), fill="white")


def g_analog(d, b, c, lw):
    for u in (0.28, 0.72):
        d.circle(*b.p(u, 0.5), b.l(0.2), outline=c, width=lw)
        d.circle(*b.p(u, 0.5), b.l(0.06), fill=c)


def g_jack(d, b, c, lw):
    d.rrect(*b.p(0.4, 0.5), *b.p(0.6, 0.9), b.l(0.05), fill=c)
    d.rect(*b.p(0.46, 0.22), *b.p(0.54, 0.5), c)
    d.circle(*b.p(0.5, 0.18), b.l(0.06), fill=c)
    d.line(b.ps((0.44, 0.34), (0.56, 0.34)), "white", lw * 0.6)


def g_turntable(d, b, c, lw):
    d.rrect(*b.p(0.1, 0.16), *b.p(0.9, 0.84), b.l(0.06), outline=c, width=lw)
    d.circle(*b.p(0.44, 0.5), b.l(0.24), outline=c, width=lw)
    d.circle(*b.p(0.44, 0.5), b.l(0.05), fill=c)
    d.line(b.ps((0.8, 0.24), (0.8, 0.56), (0.64, 0.7)), c, lw)


def g_tower(d, b, c, lw):
    d.line(b.ps((0.32, 0.88), (0.5, 0.4), (0.68, 0.88)), c, lw)
    d.line(b.ps((0.4, 0.68), (0.6, 0.68)), c, lw * 0.8)
    d.circle(*b.p(0.5, 0.34), b.l(0.07), fill=c)
    d.arc(*b.p(0.5, 0.34), b.l(0.2), 200, 340, c, lw * 0.8)
    d.arc(*b.p(0.5, 0.34), b.l(0.34), 205, 335, c, lw * 0.8)


def g_mic(d, b, c, lw):
    d.rrect(*b.p(0.38, 0.12), *b.p(0.62, 0.58), b.l(0.12), fill=c)
    d.arc(*b.p(0.5, 0.44), b.l(0.24), 0, 180, c, lw, caps=False)
    d.line(b.ps((0.5, 0.68), (0.5, 0.86)), c, lw)
    d.line(b.ps((0.36, 0.86), (0.64, 0.86)), c, lw)


def g_wave(d, b, c, lw):
    pts = [b.p(0.1 + 0.8 * i / 40, 0.5 - 0.18 * math.sin(i / 40 * 4 * math.pi)) for i in range(41)]
    d.line(pts, c, lw)


def g_headphones(d, b, c, lw):
    d.arc(*b.p(0.5, 0.52), b.l(0.34), 180, 360, c, lw, caps=False)
    d.rrect(*b.p(0.14, 0.5), *b.p(0.3, 0.82), b.l(0.05), fill=c)
    d.rrect(*b.p(0.7, 0.5), *b.p(0.86, 0.82), b.l(0.05), fill=c)


def g_eq(d, b, c, lw):
    for i, hgt in enumerate((0.3, 0.58, 0.44, 0.7, 0.36)):
        u = 0.16 + i * 0.17
        d.rect(*b.p(u, 0.82 - hgt), *b.p(u + 0.12, 0.82), c)


def g_hires(d, b, c, lw):
    d.text(*b.p(0.5, 0.44), "Hi", b.l(0.36), c)
    g_wave(d, Box(*b.p(0.1, 0.46), b.l(0.8)), c, lw * 0.8)


def g_cloudnote(d, b, c, lw):
    d.circle(*b.p(0.36, 0.5), b.l(0.18), fill=c)
    d.circle(*b.p(0.58, 0.42), b.l(0.22), fill=c)
    d.circle(*b.p(0.74, 0.56), b.l(0.14), fill=c)
    d.rrect(*b.p(0.2, 0.5), *b.p(0.86, 0.7), b.l(0.1), fill=c)
    g_note(d, Box(*b.p(0.34, 0.3), b.l(0.36)), "white", lw * 0.6)


def g_qletter(d, b, c, lw):
    d.circle(*b.p(0.5, 0.48), b.l(0.3), outline=c, width=lw * 1.3)
    d.line(b.ps((0.6, 0.6), (0.78, 0.8)), c, lw * 1.3)


GLYPHS = {name[2:]: fn for name, fn in globals().items() if name.startswith("g_")}


# --- styles: s(d, w, h, **options) --------------------------------------------

def draw_glyph(d, name, x, y, s, col, lw):
    GLYPHS[name](d, Box(x, y, s), col, lw)


def stroke_for(s, k=1.0):
    return max(1.2, s * 0.085) * k


def style_glyph(d, w, h, glyph, color="text", size=0.86, stroke=1.0):
    """A bare glyph centred on a transparent ground."""
    s = min(w, h) * size
    draw_glyph(d, glyph, (w - s) / 2, (h - s) / 2, s, color, stroke_for(s, stroke))


def style_disc(d, w, h, glyph, color="white", bg="accent", ring=None, size=0.62, stroke=1.0, inset=1.0):
    """A glyph on a filled circle, optionally ringed."""
    r = min(w, h) / 2 - inset
    d.circle(w / 2, h / 2, r, fill=bg, outline=ring, width=max(1.0, r * 0.08) if ring else 0)
    s = min(w, h) * size
    draw_glyph(d, glyph, (w - s) / 2, (h - s) / 2, s, color, stroke_for(s, stroke))


def style_ring(d, w, h, glyph, color="text", ring="mid", size=0.6, stroke=1.0):
    """A glyph inside a thin circle."""
    r = min(w, h) / 2 - 1.0
    d.circle(w / 2, h / 2, r, outline=ring, width=max(1.0, r * 0.07))
    s = min(w, h) * size
    draw_glyph(d, glyph, (w - s) / 2, (h - s) / 2, s, color, stroke_for(s, stroke))


def style_pill(d, w, h, fill=None, border=None, radius=None, glyph=None, color="text",
               at="left", size=0.6, stroke=1.0):
    """A rounded bar filling the image; a glyph at its left or right end."""
    r = h / 2 if radius is None else radius
    bw = max(1.0, h * 0.04)
    d.rrect(bw / 2, bw / 2, w - bw / 2, h - bw / 2, r, fill=fill, outline=border, width=bw if border else 0)
    if glyph:
        s = h * size
        x = h * 0.5 if at == "left" else w - h * 0.5 - s
        if at == "center":
            x = (w - s) / 2
        draw_glyph(d, glyph, x, (h - s) / 2, s, color, stroke_for(s, stroke))


def style_tile(d, w, h, glyph, label=None, color="accent", bg="pale", border="light", upper=False):
    """A large default picture: a rounded tile, a glyph and a caption.

    With upper the glyph keeps to the upper half, leaving room for text that
    a view draws over the middle of the tile (the frequency of a station)."""
    d.rrect(1, 1, w - 1, h - 1, w * 0.06, fill=bg, outline=border, width=2)
    s = w * (0.5 if label else 0.62)
    y = h * (0.14 if label else 0.19)
    if upper:
        s, y = w * 0.36, h * 0.1
    draw_glyph(d, glyph, (w - s) / 2, y, s, color, stroke_for(s, 0.8))
    if label:
        size = min(w * 0.12, w * 1.35 / max(4, len(label)))
        d.text(w / 2, h * 0.8, label, size, "text")


def style_stars(d, w, h, count, total=5, on="accent", off="mid", vertical=False):
    """A row (or column, filled from the bottom) of rating stars."""
    for i in range(total):
        if vertical:
            s = min(w, h / total)
            x, y = (w - s) / 2, h - (i + 1) * (h / total) + (h / total - s) / 2
        else:
            s = min(h * 0.8, w / total)
            x, y = i * (w / total) + (w / total - s) / 2, (h - s) / 2
        draw_glyph(d, "star", x, y, s, on if i < count else off, 1)


def style_toggle(d, w, h, on):
    """A switch track with its knob."""
    d.rrect(0.5, 0.5, w - 0.5, h - 0.5, h / 2 - 0.5, fill="accent" if on else "mid")
    r = h / 2 - 1.5
    cx = w - h / 2 if on else h / 2
    d.circle(cx, h / 2, r, fill="white")


def style_badge(d, w, h, label, color):
    """A small outlined label with a coloured mark."""
    d.rrect(1, 1, w - 1, h - 1, h * 0.25, fill="white", outline=color, width=1.5)
    d.circle(h * 0.55, h / 2, h * 0.22, fill=color)
    d.text(w * 0.6, h / 2, label, h * 0.5, color)


STYLES = {name[6:]: fn for name, fn in globals().items() if name.startswith("style_")}


# --- the images ---------------------------------------------------------------
# Grounds: the top bar is the accent colour, the now-playing bar and the
# "now play" page are dark, the pages, menus and dialogs are white.

IMAGES = [
    # name                                   w    h   style     options
    # top bar (accent ground): white glyphs, a darker disc on hover
    ("top-btn40-menu-n",                     40,  40, "glyph",  {"glyph": "menu", "color": "white", "size": 0.7}),
    ("top-btn40-menu-h",                     40,  40, "disc",   {"glyph": "menu", "bg": "shade", "size": 0.7}),
    ("top-btn40-home-n",                     40,  40, "glyph",  {"glyph": "home", "color": "white", "size": 0.7}),
    ("top-btn40-home-h",                     40,  40, "disc",   {"glyph": "home", "bg": "shade", "size": 0.7}),
    ("top-btn40-rew-n",                      40,  40, "glyph",  {"glyph": "back", "color": "white", "size": 0.7}),
    ("top-btn40-rew-h",                      40,  40, "disc",   {"glyph": "back", "bg": "shade", "size": 0.7}),
    ("top-btn40-ff-n",                       40,  40, "glyph",  {"glyph": "forward", "color": "white", "size": 0.7}),
    ("top-btn40-ff-h",                       40,  40, "disc",   {"glyph": "forward", "bg": "shade", "size": 0.7}),
    ("top-searchbar52-off",                  52,  52, "glyph",  {"glyph": "search", "color": "white", "size": 0.6}),
    ("top-btn52-search-h",                   52,  52, "disc",   {"glyph": "search", "bg": "shade", "size": 0.6, "inset": 4}),
    # page headers (white ground)
    ("top-btn52-play-n",                     52,  52, "ring",   {"glyph": "play"}),
    ("top-btn52-play-h",                     52,  52, "disc",   {"glyph": "play", "size": 0.6}),
    ("top-btn52-random-n",                   52,  52, "ring",   {"glyph": "shuffle", "size": 0.56}),
    ("top-btn52-random-h",                   52,  52, "disc",   {"glyph": "shuffle", "size": 0.56}),
    ("top-btn52-menu2-n",                    52,  52, "ring",   {"glyph": "dots"}),
    ("top-btn52-menu2-h",                    52,  52, "disc",   {"glyph": "dots", "size": 0.6}),
    ("play-btn52-like-n",                    52,  52, "ring",   {"glyph": "hearto", "size": 0.54}),
    ("play-btn52-like-h",                    52,  52, "disc",   {"glyph": "heart", "size": 0.54}),
    ("play-btn52-rank-sel0",                184,  52, "stars",  {"count": 0}),
    ("play-btn52-rank-sel1",                184,  52, "stars",  {"count": 1}),
    ("play-btn52-rank-sel2",                184,  52, "stars",  {"count": 2}),
    ("play-btn52-rank-sel3",                184,  52, "stars",  {"count": 3}),
    ("play-btn52-rank-sel4",                184,  52, "stars",  {"count": 4}),
    ("play-btn52-rank-sel5",                184,  52, "stars",  {"count": 5}),
    ("top-btn150-sort-n",                   150,  22, "pill",   {"fill": "white", "border": "accent", "glyph": "caret", "color": "accent", "at": "right", "size": 0.8}),
    ("top-btn150-sort-h",                   150,  22, "pill",   {"fill": "accent", "glyph": "caret", "color": "white", "at": "right", "size": 0.8}),
    ("top-btn22-sortu-n",                    22,  22, "glyph",  {"glyph": "sortup"}),
    ("top-btn22-sortu-h",                    22,  22, "glyph",  {"glyph": "sortup", "color": "accent"}),
    ("top-btn22-sortd-n",                    22,  22, "glyph",  {"glyph": "sortdown"}),
    ("top-btn22-sortd-h",                    22,  22, "glyph",  {"glyph": "sortdown", "color": "accent"}),
    ("top-bar22-iconsize-n",                 22,  22, "glyph",  {"glyph": "iconsize", "size": 0.8}),
    ("top-btn82-classify-n",                 82,  22, "pill",   {"fill": "white", "border": "accent", "glyph": "funnel", "color": "accent", "at": "center", "size": 0.7}),
    ("top-btn82-classify-h",                 82,  22, "pill",   {"fill": "accent", "glyph": "funnel", "color": "white", "at": "center", "size": 0.7}),
    ("top-btn82-classify-add-n",             82,  26, "pill",   {"fill": "white", "border": "mid", "radius": 6}),
    ("top-btn82-classify-add-h",             82,  26, "pill",   {"fill": "tint", "border": "accent", "radius": 6}),
    ("top-icon68-album",                     68,  68, "glyph",  {"glyph": "album", "color": "accent", "size": 0.76, "stroke": 0.6}),
    ("top-icon68-track",                     68,  68, "glyph",  {"glyph": "note", "color": "accent", "size": 0.76, "stroke": 0.7}),
    ("top-icon68-artist",                    68,  68, "glyph",  {"glyph": "person", "color": "accent", "size": 0.76}),
    ("top-icon68-genre",                     68,  68, "glyph",  {"glyph": "notes", "color": "accent", "size": 0.76, "stroke": 0.7}),
    # now-playing bar (accent ground): white glyphs; hover and focus: a white disc
    ("btm-btn40-play-n",                     40,  40, "ring",   {"glyph": "play", "color": "white", "ring": "white"}),
    ("btm-btn40-play-h",                     40,  40, "disc",   {"glyph": "play", "bg": "white", "color": "accent", "size": 0.6, "inset": 0}),
    ("btm-btn40-pause-n",                    40,  40, "ring",   {"glyph": "pause", "color": "white", "ring": "white"}),
    ("btm-btn40-pause-h",                    40,  40, "disc",   {"glyph": "pause", "bg": "white", "color": "accent", "size": 0.6, "inset": 0}),
    ("btm-btn40-stop-n",                     40,  40, "ring",   {"glyph": "stop", "color": "white", "ring": "white"}),
    ("btm-btn40-stop-h",                     40,  40, "disc",   {"glyph": "stop", "bg": "white", "color": "accent", "size": 0.6, "inset": 0}),
    ("btm-btn26-rew-n",                      26,  26, "glyph",  {"glyph": "prev", "color": "white"}),
    ("btm-btn26-rew-h",                      26,  26, "disc",   {"glyph": "prev", "bg": "white", "color": "accent", "size": 0.64, "inset": 0}),
    ("btm-btn26-ff-n",                       26,  26, "glyph",  {"glyph": "next", "color": "white"}),
    ("btm-btn26-ff-h",                       26,  26, "disc",   {"glyph": "next", "bg": "white", "color": "accent", "size": 0.64, "inset": 0}),
    ("btm-btn26-normal-n",                   26,  26, "glyph",  {"glyph": "normal", "color": "white"}),
    ("btm-btn26-normal-h",                   26,  26, "disc",   {"glyph": "normal", "bg": "white", "color": "accent", "size": 0.64, "inset": 0}),
    ("btm-btn26-random-n",                   26,  26, "glyph",  {"glyph": "random", "color": "white", "stroke": 0.8}),
    ("btm-btn26-random-h",                   26,  26, "disc",   {"glyph": "random", "bg": "white", "color": "accent", "size": 0.64, "inset": 0, "stroke": 0.8}),
    ("btm-btn26-once-n",                     26,  26, "glyph",  {"glyph": "once", "color": "white"}),
    ("btm-btn26-once-h",                     26,  26, "disc",   {"glyph": "once", "bg": "white", "color": "accent", "size": 0.64, "inset": 0}),
    ("btm-btn26-repeatone-n",                26,  26, "glyph",  {"glyph": "repeatone", "color": "white"}),
    ("btm-btn26-repeatone-h",                26,  26, "disc",   {"glyph": "repeatone", "bg": "white", "color": "accent", "size": 0.64, "inset": 0}),
    ("btm-btn26-normalall-n",                26,  26, "glyph",  {"glyph": "repeat", "color": "white"}),
    ("btm-btn26-normalall-h",                26,  26, "disc",   {"glyph": "repeat", "bg": "white", "color": "accent", "size": 0.64, "inset": 0}),
    ("btm-btn26-shuffle-n",                  26,  26, "glyph",  {"glyph": "shuffle", "color": "white"}),
    ("btm-btn26-shuffle-h",                  26,  26, "disc",   {"glyph": "shuffle", "bg": "white", "color": "accent", "size": 0.64, "inset": 0}),
    ("btm-btn30-volume-n",                   30,  30, "glyph",  {"glyph": "volume", "color": "white"}),
    ("btm-btn30-volume-h",                   30,  30, "disc",   {"glyph": "volume", "bg": "white", "color": "accent", "size": 0.64, "inset": 0}),
    ("internets-btn28-record-n",             28,  28, "ring",   {"glyph": "record", "color": "white", "ring": "white", "size": 0.9}),
    ("internets-btn28-record-h",             28,  28, "ring",   {"glyph": "record", "color": "accent", "ring": "accent", "size": 0.9}),
    ("internets-btn28-record-u",             28,  28, "disc",   {"glyph": "record", "bg": "accent", "ring": "white", "size": 0.9}),
    # "now play" page (dark ground): white glyphs, accent when pressed
    ("blackscreen-btn26-play-n",             26,  26, "glyph",  {"glyph": "playlist", "color": "white"}),
    ("blackscreen-btn26-play-u",             26,  26, "glyph",  {"glyph": "playlist", "color": "accent"}),
    ("blackscreen-btn26-lyrics-n",           26,  26, "glyph",  {"glyph": "lyrics", "color": "white"}),
    ("blackscreen-btn26-lyrics-u",           26,  26, "glyph",  {"glyph": "lyrics", "color": "accent"}),
    ("blackscreen-btn26-review-n",           26,  26, "glyph",  {"glyph": "person", "color": "white"}),
    ("blackscreen-btn26-review-u",           26,  26, "glyph",  {"glyph": "person", "color": "accent"}),
    ("blackscreen-btn26-close-n",            26,  26, "glyph",  {"glyph": "close", "color": "white"}),
    ("blackscreen-btn26-close-u",            26,  26, "glyph",  {"glyph": "close", "color": "accent"}),
    ("mqa_blue",                             75,  29, "badge",  {"label": "MQA", "color": "accent"}),
    ("mqa_green",                            75,  29, "badge",  {"label": "MQA", "color": (46, 170, 90, 255)}),
    # item views (white ground)
    ("playlist-img160-albumart-h",          160, 160, "tile",   {"glyph": "album", "color": "mid"}),
    ("playlist-btn30-selecton-n",            30,  30, "disc",   {"glyph": "check", "bg": (255, 255, 255, 200), "ring": "mid", "color": "mid", "size": 0.7}),
    ("playlist-btn30-selecton-h",            30,  30, "disc",   {"glyph": "check", "bg": "accent", "ring": "white", "size": 0.7}),
    ("mid-icon30-play-n",                    30,  30, "disc",   {"glyph": "play", "ring": "white", "size": 0.7}),
    ("mid-icon16-rankon-h",                  16,  80, "stars",  {"count": 0, "vertical": True}),
    ("mid-icon16-rankon-h1",                 16,  80, "stars",  {"count": 1, "vertical": True}),
    ("mid-icon16-rankon-h2",                 16,  80, "stars",  {"count": 2, "vertical": True}),
    ("mid-icon16-rankon-h3",                 16,  80, "stars",  {"count": 3, "vertical": True}),
    ("mid-icon16-rankon-h4",                 16,  80, "stars",  {"count": 4, "vertical": True}),
    ("mid-icon16-rankon-h5",                 16,  80, "stars",  {"count": 5, "vertical": True}),
    ("mid-icon16-likeoff",                   16,  16, "glyph",  {"glyph": "hearto", "color": "mid", "size": 1.0}),
    ("mid-icon16-likeon",                    16,  16, "glyph",  {"glyph": "heart", "color": "accent", "size": 1.0}),
    ("play-btn12-like-n",                    15,  26, "glyph",  {"glyph": "hearto", "color": "mid", "size": 0.9}),
    ("play-btn12-like-u",                    15,  26, "glyph",  {"glyph": "heart", "color": "accent", "size": 0.9}),
    ("play-btn20-play-icon",                 20,  20, "glyph",  {"glyph": "play", "color": "accent"}),
    ("play-btn20-pause-icon",                20,  20, "glyph",  {"glyph": "pause", "color": "accent"}),
    ("play-btn28-like-n",                    28,  28, "glyph",  {"glyph": "hearto", "color": "mid", "size": 0.8}),
    ("play-btn28-like-h",                    28,  28, "glyph",  {"glyph": "heart", "color": "accent", "size": 0.8}),
    ("play-btn28-popupmenu-n",               28,  28, "glyph",  {"glyph": "vdots"}),
    ("play-btn28-popupmenu-h",               28,  28, "glyph",  {"glyph": "vdots", "color": "accent"}),
    ("play-btn28-rank-sel0",                 86,  22, "stars",  {"count": 0}),
    ("play-btn28-rank-sel1",                 86,  22, "stars",  {"count": 1}),
    ("play-btn28-rank-sel2",                 86,  22, "stars",  {"count": 2}),
    ("play-btn28-rank-sel3",                 86,  22, "stars",  {"count": 3}),
    ("play-btn28-rank-sel4",                 86,  22, "stars",  {"count": 4}),
    ("play-btn28-rank-sel5",                 86,  22, "stars",  {"count": 5}),
    # default pictures of items
    ("browser-img160-folder-n",             160, 160, "tile",   {"glyph": "folder"}),
    ("browser-img160-hdd-n",                160, 160, "tile",   {"glyph": "hdd", "label": "HDD"}),
    ("browser-img160-net-n",                160, 160, "tile",   {"glyph": "globe", "label": "Network"}),
    ("browser-img160-upnp-n",               160, 160, "tile",   {"glyph": "network", "label": "UPnP"}),
    ("input-img160-aesebu-n",               160, 160, "tile",   {"glyph": "xlr", "label": "AES/EBU"}),
    ("input-img160-coaxial-n",              160, 160, "tile",   {"glyph": "rca", "label": "COAXIAL"}),
    ("input-img160-toslink-n",              160, 160, "tile",   {"glyph": "optical", "label": "TOSLINK"}),
    ("input-img160-analogin-n",             160, 160, "tile",   {"glyph": "analog", "label": "ANALOG IN"}),
    ("input-img160-auxin-n",                160, 160, "tile",   {"glyph": "jack", "label": "AUX IN"}),
    ("input-img160-ponoin-n",               160, 160, "tile",   {"glyph": "turntable", "label": "PHONO IN"}),
    ("input-img160-usbdac-h",               160, 160, "tile",   {"glyph": "usb", "label": "USB DAC"}),
    ("input-img160-bluetooth-h",            160, 160, "tile",   {"glyph": "bluetooth", "label": "Bluetooth"}),
    ("internets-img160-qobuz-n",            160, 160, "tile",   {"glyph": "qletter", "label": "Qobuz"}),
    ("internets-img160-airable-n",          160, 160, "tile",   {"glyph": "tower", "label": "Radios"}),
    ("internets-img160-podcast-n",          160, 160, "tile",   {"glyph": "mic", "label": "Podcasts"}),
    ("internets-img160-tidal-n",            160, 160, "tile",   {"glyph": "wave", "label": "TIDAL"}),
    ("internets-img160-napster-n",          160, 160, "tile",   {"glyph": "headphones", "label": "Napster"}),
    ("internets-img160-deezer-n",           160, 160, "tile",   {"glyph": "eq", "label": "Deezer"}),
    ("internets-img160-highresaudio-n",     160, 160, "tile",   {"glyph": "hires", "label": "HighResAudio"}),
    ("internets-img160-amazonmusic-n",      160, 160, "tile",   {"glyph": "cloudnote", "label": "Amazon Music"}),
    ("radio-img160-channelicon-n",          160, 160, "tile",   {"glyph": "radio", "upper": True}),
    ("groupp-img160-n",                     160, 160, "tile",   {"glyph": "group"}),
    ("internets-icon40-reservedrecordlist",  40,  40, "glyph",  {"glyph": "reclist", "color": "accent", "size": 0.8}),
    ("internets-icon40-search",              40,  40, "glyph",  {"glyph": "search", "color": "accent", "size": 0.8}),
    ("internets-icon40-titlecover",          40,  40, "glyph",  {"glyph": "titlecover", "color": "accent", "size": 0.8}),
    # side menu: white glyphs on accent discs
    ("submenu-icon40-musicdb",               40,  40, "disc",   {"glyph": "database"}),
    ("submenu-icon40-audiocd",               40,  40, "disc",   {"glyph": "disc"}),
    ("submenu-icon40-playlist",              40,  40, "disc",   {"glyph": "playlist"}),
    ("submenu-icon40-browser",               40,  40, "disc",   {"glyph": "folder"}),
    ("submenu-icon40-internetservice",       40,  40, "disc",   {"glyph": "globe", "stroke": 0.8}),
    ("submenu-icon40-input",                 40,  40, "disc",   {"glyph": "plug"}),
    ("submenu-icon40-fmradio",               40,  40, "disc",   {"glyph": "fm"}),
    ("submenu-icon40-davradio",              40,  40, "disc",   {"glyph": "dab"}),
    ("submenu-icon40-groupplay",             40,  40, "disc",   {"glyph": "group", "size": 0.66}),
    ("submenu-icon40-setup",                 40,  40, "disc",   {"glyph": "gear"}),
    ("submenu-icon40-selectdevice",          40,  40, "disc",   {"glyph": "device"}),
    ("submenu-icon40-wolpoweron",            40,  40, "disc",   {"glyph": "poweron"}),
    ("submenu-icon40-poweroff",              40,  40, "disc",   {"glyph": "power"}),
    ("submenu-icon40-language",              40,  40, "disc",   {"glyph": "language"}),
    ("submenu-icon40-update",                40,  40, "disc",   {"glyph": "update"}),
    ("submenu-icon40-aboutveltoq",           40,  40, "disc",   {"glyph": "about"}),
    # menu entries (white ground)
    ("browser-icon16-newfolder",             16,  16, "glyph",  {"glyph": "newfolder", "size": 1.0}),
    ("browser-icon16-convertaudio",          16,  16, "glyph",  {"glyph": "convert", "size": 1.0}),
    ("browser-icon16-copy",                  16,  16, "glyph",  {"glyph": "copy", "size": 1.0}),
    ("browser-icon16-settag",                16,  16, "glyph",  {"glyph": "tag", "size": 1.0}),
    ("browser-icon16-infoalbum",             16,  16, "glyph",  {"glyph": "info", "size": 1.0}),
    ("browser-icon16-move",                  16,  16, "glyph",  {"glyph": "move", "size": 1.0}),
    ("browser-icon16-playnow",               16,  16, "glyph",  {"glyph": "playnow", "color": "accent", "size": 1.0}),
    ("browser-icon16-playlast",              16,  16, "glyph",  {"glyph": "playlast", "size": 1.0}),
    ("browser-icon16-playnext",              16,  16, "glyph",  {"glyph": "playnext", "size": 1.0}),
    ("browser-icon16-clearreplay",           16,  16, "glyph",  {"glyph": "clearplay", "size": 1.0}),
    ("play-popup-icon16-addplaylist",        16,  16, "glyph",  {"glyph": "addplaylist", "size": 1.0}),
    ("play-popup-icon16-replaygain",         16,  16, "glyph",  {"glyph": "gain", "size": 1.0}),
    ("play-popup-icon16-cleanreplaygain",    16,  16, "glyph",  {"glyph": "cleangain", "size": 1.0}),
    ("play-popup-icon16-loadalloff",         16,  16, "glyph",  {"glyph": "stack", "size": 1.0}),
    ("play-popup-icon16-reload",             16,  16, "glyph",  {"glyph": "reload", "size": 1.0}),
    ("play-popup-icon16-nameedit",           16,  16, "glyph",  {"glyph": "pencil", "size": 1.0}),
    ("play-popup-icon16-searchcoverart",     16,  16, "glyph",  {"glyph": "searchcover", "size": 1.0}),
    ("play-popup-icon16-selectall",          16,  16, "glyph",  {"glyph": "selectall", "size": 1.0}),
    ("playlist-icon16-clearall",             16,  16, "glyph",  {"glyph": "clearall", "size": 1.0}),
    ("playlist-icon16-delete",               16,  16, "glyph",  {"glyph": "xcircle", "size": 1.0}),
    ("playlist-icon16-exportsong",           16,  16, "glyph",  {"glyph": "export", "size": 1.0}),
    ("audiocd-popup-icon16-cdrip",           16,  16, "glyph",  {"glyph": "cdrip", "size": 1.0}),
    ("audiocd-popup-icon16-eject",           16,  16, "glyph",  {"glyph": "eject", "size": 1.0}),
    # dialogs (white ground)
    ("audiocd-popup-btn110-ok-n",           110,  30, "pill",   {"fill": "light"}),
    ("audiocd-popup-btn110-ok-h",           110,  30, "pill",   {"fill": "dark"}),
    ("audiocd-popup-btn22-left",             22,  22, "ring",   {"glyph": "left", "size": 0.7}),
    ("audiocd-popup-btn22-right",            22,  22, "ring",   {"glyph": "right", "size": 0.7}),
    ("volume-btn16-low-n",                   16,  16, "glyph",  {"glyph": "volumelow", "size": 1.0}),
    ("volume-btn16-low-h",                   16,  16, "glyph",  {"glyph": "volumelow", "color": "accent", "size": 1.0}),
    ("volume-btn16-high-n",                  16,  16, "glyph",  {"glyph": "volumehigh", "size": 1.0}),
    ("volume-btn16-high-h",                  16,  16, "glyph",  {"glyph": "volumehigh", "color": "accent", "size": 1.0}),
    ("groupp-btn20-togle-off",               20,  10, "toggle", {"on": False}),
    ("groupp-btn20-togle-on",                20,  10, "toggle", {"on": True}),
    # device list
    ("selectd-bar550-select-n",             550,  50, "pill",   {"fill": "pale", "border": "light", "radius": 8, "glyph": "device", "size": 0.6}),
    ("selectd-bar550-select-h",             550,  50, "pill",   {"fill": "tint", "border": "accent", "radius": 8, "glyph": "device", "color": "accent", "size": 0.6}),
    ("selectd-bar150-cancel-n",             150,  50, "pill",   {"fill": "pale", "border": "light", "radius": 8}),
    ("selectd-bar150-cancel-h",             150,  50, "pill",   {"fill": "tint", "border": "accent", "radius": 8}),
]

# Other files of the resource tree, written by hand.
EXTRA_FILES = ["about.html"]


# --- the program's icon -------------------------------------------------------
# A rounded tile in the top bar's accent with white level bars, the look of
# the program's equaliser glyph; from 48 px on, a dark band with a play mark,
# as on the "now play" page, runs along its foot.

APP_ICON = "ryn"
APP_ICON_SIZES = (16, 32, 48, 64, 128, 256)
APP_ICON_DIR = os.path.join(OUT, "icons")


def draw_app_icon(d, s):
    if s < 24:
        # Three thick bars on whole pixels: the finer drawing below smears
        # at this size.
        u = s / 16
        d.rrect(0, 0, s, s, 3 * u, fill="accent")
        for x, top in ((3, 8), (7, 4), (11, 6)):
            d.rect(x * u, top * u, (x + 3) * u, 13 * u, "white")
        return
    m = s * (0.03 if s < 32 else 0.06)
    r = s * 0.12
    band = s >= 48
    d.rrect(m, m, s - m, s - m, r, fill="dark" if band else "accent")
    # The band is two corner radii high, so its top edge runs straight.
    foot = s - m - (2 * r if band else 0)
    if band:
        d.rrect(m, m, s - m, foot + r, r, fill="accent")
        d.rect(m, foot, s - m, foot + r, "dark")
    heights = (0.3, 0.56, 0.42, 0.7, 0.36) if band else (0.34, 0.62, 0.46, 0.74)
    n = len(heights)
    x0, x1 = s * 0.2, s * 0.8
    pitch = (x1 - x0) / n
    bottom = foot - s * (0.12 if band else 0.18)
    top_room = bottom - m - s * 0.12
    for i, h in enumerate(heights):
        u = x0 + i * pitch + pitch * 0.14
        d.rrect(u, bottom - top_room * h / 0.74, u + pitch * 0.72, bottom, pitch * 0.18, fill="white")
    if band:
        c, k = foot + r, s * 0.055
        d.poly([(s / 2 - k * 0.8, c - k), (s / 2 + k, c), (s / 2 - k * 0.8, c + k)], "white")


def app_icon_files():
    return ["icons/%s-%d.png" % (APP_ICON, n) for n in APP_ICON_SIZES]


def write_app_icon():
    os.makedirs(APP_ICON_DIR, exist_ok=True)
    for n in APP_ICON_SIZES:
        d = Surface(n, n, SS)
        draw_app_icon(d, n)
        im = d.im.convert("RGBa").resize((n, n), Image.LANCZOS).convert("RGBA")
        save(im, os.path.join(APP_ICON_DIR, "%s-%d.png" % (APP_ICON, n)))
    svg = SvgSurface(256, 256)
    draw_app_icon(svg, 256)
    with open(os.path.join(APP_ICON_DIR, APP_ICON + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(svg.text_svg())


# --- output -------------------------------------------------------------------

def render(entry, scale):
    name, w, h, style, opts = entry
    d = Surface(w, h, scale * SS)
    STYLES[style](d, w, h, **opts)
    im = d.im.convert("RGBa").resize((w * scale, h * scale), Image.LANCZOS).convert("RGBA")
    return im


def save(im, path):
    # A palette keeps these flat drawings small; alpha survives in the palette.
    # Keep only the entries in use: the program decodes every entry of a
    # palette, and few colours also allow fewer bits per pixel.
    q = im.quantize(colors=256, method=Image.Quantize.FASTOCTREE)
    q = q.remap_palette(sorted(i for _, i in q.getcolors(256)))
    q.save(path, optimize=True)


def file_names(name):
    return [name + ".png", name + "@2x.png", name + "@3x.png"]


def write_qrc():
    files = sorted(EXTRA_FILES + app_icon_files() + [f for e in IMAGES for f in file_names(e[0])])
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/resource">']
    lines += ["    <file>%s</file>" % f for f in files]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "resource.qrc"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines))


def contact_sheet(path):
    cell, cols = 180, 8
    rows = (len(IMAGES) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * cell, rows * cell), (255, 255, 255, 255))
    dr = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT_BOLD, 9)
    for i, e in enumerate(IMAGES):
        im = render(e, 2)
        im.thumbnail((cell - 10, cell - 30))
        x, y = (i % cols) * cell, (i // cols) * cell
        ground = (52, 174, 214, 255) if e[0].startswith(("top-btn40", "top-searchbar", "top-btn52-search")) else \
            (50, 50, 50, 255) if e[0].startswith(("btm-", "blackscreen-", "internets-btn28")) else (255, 255, 255, 255)
        dr.rectangle((x + 4, y + 4, x + cell - 4, y + cell - 24), fill=ground, outline=(220, 220, 220, 255))
        sheet.alpha_composite(im, (x + (cell - im.width) // 2, y + 4 + (cell - 28 - im.height) // 2))
        dr.text((x + cell // 2, y + cell - 12), e[0], font=font, fill=(0, 0, 0, 255), anchor="mm")
    sheet.convert("RGB").save(path)


def main(argv):
    if len(argv) > 2 and argv[1] == "--sheet":
        contact_sheet(argv[2])
        return 0
    names = [e[0] for e in IMAGES]
    if len(names) != len(set(names)):
        sys.exit("duplicate image names in IMAGES")
    only = argv[1] if len(argv) > 1 else ""
    os.makedirs(OUT, exist_ok=True)
    for e in IMAGES:
        if only not in e[0]:
            continue
        for scale, fname in zip(SCALES, file_names(e[0])):
            save(render(e, scale), os.path.join(OUT, fname))
    if only in APP_ICON:
        write_app_icon()
    write_qrc()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
