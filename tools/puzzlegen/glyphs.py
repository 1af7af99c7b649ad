"""Rasterise Symbola glyphs into small 0/1 grids.

The glyph is drawn large, cropped to its ink, scaled to fit an n x n box
keeping its aspect ratio, and each cell takes the mean ink of its area;
cells at or above the threshold are filled.
"""
import os
from PIL import Image, ImageDraw, ImageFont, ImageFilter
import numpy as np

SYMBOLA = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"
BIG = 480


def _font():
    path = os.environ.get("SYMBOLA_TTF", SYMBOLA)
    return ImageFont.truetype(path, BIG)


_FONT = None


def ink(codepoint):
    """High-resolution ink image (L mode, 255 = ink) cropped to the glyph."""
    global _FONT
    if _FONT is None:
        _FONT = _font()
    canvas = Image.new("L", (BIG * 2, BIG * 2), 0)
    ImageDraw.Draw(canvas).text((BIG // 2, BIG // 2), chr(codepoint),
                                font=_FONT, fill=255)
    box = canvas.getbbox()
    if box is None:
        return None
    return canvas.crop(box)


def fit(img, n, margin=0, fill_box=False, short_side=0.0, max_stretch=1.0):
    """Scale an ink image into an n*16 square canvas, centred. short_side:
    stretch the shorter side towards that fraction of the box, by at most
    max_stretch (a tall or flat glyph then fills more of its frame)."""
    scale = 16
    inner = (n - 2 * margin) * scale
    w, h = img.size
    if fill_box:
        tw, th = inner, inner
    else:
        f = inner / max(w, h)
        tw, th = max(1, round(w * f)), max(1, round(h * f))
        want = min(short_side * inner, max_stretch * min(tw, th))
        if tw < th and tw < want:
            tw = round(want)
        elif th < tw and th < want:
            th = round(want)
    small = img.resize((tw, th), Image.LANCZOS)
    canvas = Image.new("L", (n * scale, n * scale), 0)
    canvas.paste(small, ((n * scale - tw) // 2, (n * scale - th) // 2))
    return canvas


def grid_of(canvas, n, threshold=0.45, bold=0):
    """Cell means of a fitted canvas turned into a 0/1 grid (n columns, as
    many rows as the canvas holds)."""
    if bold:
        canvas = canvas.filter(ImageFilter.MaxFilter(bold * 2 + 1))
    a = np.asarray(canvas, dtype=np.float32) / 255.0
    s = a.shape[1] // n
    rows = a.shape[0] // s
    means = a.reshape(rows, s, n, s).mean(axis=(1, 3))
    return [[1 if means[r, c] >= threshold else 0 for c in range(n)]
            for r in range(rows)]


def silhouette(img):
    """Fill every region the outside cannot reach: outline art becomes solid."""
    pad = Image.new("L", (img.size[0] + 2, img.size[1] + 2), 0)
    pad.paste(img.point(lambda v: 255 if v >= 96 else 0), (1, 1))
    ImageDraw.floodfill(pad, (0, 0), 128)
    solid = pad.point(lambda v: 0 if v == 128 else 255)
    return solid.crop((1, 1, img.size[0] + 1, img.size[1] + 1))


def glyph_grid(codepoint, n, threshold=0.45, bold=0, margin=0, invert=False,
               solid=False, short_side=0.0, max_stretch=1.0, rows=None):
    img = ink(codepoint)
    if img is None:
        return None
    if solid:
        img = silhouette(img)
    canvas = fit(img, n, margin, short_side=short_side, max_stretch=max_stretch)
    if rows is not None:  # the glyph fills a box of n columns and that many rows
        canvas = img.resize((n * 16, rows * 16), Image.LANCZOS)
    g = grid_of(canvas, n, threshold, bold)
    if invert:
        g = [[1 - v for v in row] for row in g]
    return g


def has_glyph(codepoint):
    """True when Symbola draws something for the code point."""
    from fontTools.ttLib import TTFont  # optional; callers may skip
    return codepoint in TTFont(SYMBOLA).getBestCmap()
