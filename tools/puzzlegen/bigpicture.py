"""Big pictures: a Symbola glyph drawn as line art over 100 x 100 cells,
on a background of wavy lines, cut into 25 tiles of 20 x 20.

Strokes are thickened to about two cells; a clear band around them keeps the
figure readable; every other cell carries the wave texture, so no tile is
empty. Each tile is then repaired on its own (density kept within bounds)
until line logic solves it uniquely.
"""
import math
from PIL import Image, ImageFilter
import numpy as np

import glyphs
import repair

SIDE, TILE = 100, 20
LOW, HIGH = 0.15, 0.75  # tile density bounds


def strokes(codepoint, bold_px=10, scale=16, margin=2, solid=False):
    """Boolean 100x100 array of glyph strokes."""
    img = glyphs.ink(codepoint)
    if solid:
        img = glyphs.silhouette(img)
    canvas = glyphs.fit(img, SIDE, margin)
    if bold_px:
        canvas = canvas.filter(ImageFilter.MaxFilter(bold_px * 2 + 1))
    a = np.asarray(canvas, dtype=np.float32) / 255.0
    means = a.reshape(SIDE, scale, SIDE, scale).mean(axis=(1, 3))
    return means >= 0.4


def dilate(mask, k):
    out = mask.copy()
    for _ in range(k):
        m = out.copy()
        m[1:, :] |= out[:-1, :]
        m[:-1, :] |= out[1:, :]
        m[:, 1:] |= out[:, :-1]
        m[:, :-1] |= out[:, 1:]
        out = m
    return out


def waves(period=5, amplitude=1.4, wavelength=24.0, phase=0.0):
    r = np.arange(SIDE)[:, None]
    c = np.arange(SIDE)[None, :]
    shift = np.round(amplitude * np.sin(2 * math.pi * c / wavelength + phase))
    return ((r + shift.astype(int)) % period) == 0


def compose(codepoint, bold_px=10, clear=2, period=5, solid=False):
    fig = strokes(codepoint, bold_px, solid=solid)
    bg = waves(period) & ~dilate(fig, clear)
    return (fig | bg).astype(int)


def tiles(big):
    """The 25 tiles, row-major over the big picture."""
    for tr in range(5):
        for tc in range(5):
            yield [[int(v) for v in big[tr * TILE + r, tc * TILE:(tc + 1) * TILE]]
                   for r in range(TILE)]


def density_guard(grid, r, c):
    """Veto a flip that would push the tile outside its density bounds."""
    n = len(grid)
    filled = sum(map(sum, grid))
    after = filled + (-1 if grid[r][c] else 1)
    lo, hi = LOW * n * n, HIGH * n * n
    if lo <= after <= hi:
        return True
    return abs(after - (lo + hi) / 2) < abs(filled - (lo + hi) / 2)


def repaired_tiles(big, budget=80):
    out = []
    for k, t in enumerate(tiles(big)):
        fixed = None
        for seed in range(4):
            fixed, flips = repair.repair(t, budget=budget, seed=seed,
                                         allowed=density_guard)
            if fixed:
                break
        if fixed is None:
            raise SystemExit("tile %d cannot be repaired" % k)
        out.append((fixed, flips))
    return out
