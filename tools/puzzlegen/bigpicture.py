"""Big pictures: a Symbola glyph drawn as thick line art over 100 x 100 cells,
cut into 25 tiles of 20 x 20.

The picture is quilted: outside the figure runs a background of horizontal
bands two cells high, inside it a pattern of vertical bands (or nothing, for
a figure whose strokes already fill it), each kept one cell clear of the
strokes so the outline reads. Pieces of the pattern too small to read as
bands are cleared. Each tile is then repaired on its own until line logic
solves it uniquely; a repair flip is refused when it would push the tile
outside its fill bounds or add a speck or a dash to the assembled picture,
so repairs grow or trim existing shapes instead of scattering cells.
"""
import numpy as np
from PIL import ImageFilter

import glyphs
import noise
import repair

SIDE, TILE = 100, 20
LOW, HIGH = 0.12, 0.83  # tile fill kept inside quiltc's 10 % to 85 %
PERIOD, BAND = 5, 2


def _mask(codepoint, bold_px, solid, margin=2, scale=16, threshold=0.4):
    img = glyphs.ink(codepoint)
    if solid:
        img = glyphs.silhouette(img)
    canvas = glyphs.fit(img, SIDE, margin)
    if bold_px:
        canvas = canvas.filter(ImageFilter.MaxFilter(bold_px * 2 + 1))
    a = np.asarray(canvas, dtype=np.float32) / 255.0
    return a.reshape(SIDE, scale, SIDE, scale).mean(axis=(1, 3)) >= threshold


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


def _reach(free, seeds):
    """Cells of free reachable from seeds through 4-neighbours."""
    out = seeds & free
    while True:
        grown = dilate(out, 1) & free
        if (grown == out).all():
            return out
        out = grown


def standing_body(fig):
    """The figure's inside when it stands on the bottom of its box: every
    cell the sky cannot reach from the top and sides above the figure's
    lowest row (so walls open at the bottom still enclose their inside)."""
    bottom = np.nonzero(fig.any(axis=1))[0].max()
    free = ~fig
    free[bottom:, :] = False
    seeds = np.zeros_like(fig)
    seeds[0, :] = seeds[:, 0] = seeds[:, -1] = True
    sky = _reach(free, seeds)
    body = ~sky
    body[bottom + 1:, :] = False
    return body | fig


def compose(codepoint, bold_px=8, inside="v", clear=1, amplitude=1.0, wavelength=20.0, standing=False):
    """The 100 x 100 picture as a list of rows of 0/1. inside: 'v' vertical
    bands inside the figure, '-' none. The outside bands wave gently (never
    by more than a cell from one column to the next, so they stay whole).
    standing: the figure's inside is closed along its lowest row (a building)."""
    fig = _mask(codepoint, bold_px, False)
    body = standing_body(fig) if standing else _mask(codepoint, 0, True) | fig
    r = np.arange(SIDE)[:, None]
    c = np.arange(SIDE)[None, :]
    shift = np.round(amplitude * np.sin(2 * np.pi * c / wavelength)).astype(int)
    rows = ((r + shift) % PERIOD) < BAND
    cols = np.broadcast_to((c % PERIOD) < BAND, (SIDE, SIDE))
    keep_clear = dilate(fig, clear)
    pic = fig | (rows & ~body & ~keep_clear)
    if inside == "v":
        pic |= cols & body & ~keep_clear
    pic = pic.astype(int).tolist()
    return noise.remove_small(pic)


def _fill_guard(grid, r, c):
    """Veto a flip that would push the tile outside its fill bounds."""
    n = len(grid)
    filled = sum(map(sum, grid))
    after = filled + (-1 if grid[r][c] else 1)
    lo, hi = LOW * n * n, HIGH * n * n
    if lo <= after <= hi:
        return True
    return abs(after - (lo + hi) / 2) < abs(filled - (lo + hi) / 2)


def repaired_tiles(big, budget=120):
    """The 25 tiles, row-major, each repaired in place of the whole picture;
    returns [(grid, flips)]."""
    pic = [row[:] for row in big]
    out = []
    for k in range(25):
        top, left = divmod(k, 5)
        top, left = top * TILE, left * TILE

        def place(g):
            for i in range(TILE):
                pic[top + i][left:left + TILE] = g[i]

        def allowed(g, r, c):
            if not _fill_guard(g, r, c):
                return False
            place(g)
            return noise.flip_delta(pic, top + r, left + c) <= 0

        tile = [pic[top + i][left:left + TILE] for i in range(TILE)]
        fixed = None
        for seed in range(6):
            fixed, flips = repair.repair(tile, budget=budget, seed=seed, allowed=allowed)
            place(tile)
            if fixed:
                break
        if fixed is None:
            raise SystemExit("tile %d cannot be repaired" % k)
        place(fixed)
        out.append((fixed, flips))
    return out
