"""Raise the difficulty of big-picture tiles with small edge edits.

A tile cut from a bold picture often falls to a few sweeps of the line
solver. Here cells on the edge of a shape (a cell with a neighbour of the
other colour) are flipped one at a time, and a flip is kept only when the
tile stays unique by line logic and gets harder (more passes, or as many
passes with clearly more cells left unknown after each sweep), its lines
keep at most seven runs, its fill stays in bounds and the assembled picture
gains no speck or dash. A flip never leaves a lone cell or pinhole; a first
round only extends or notches shapes along their edge, a second round, for
tiles still easy, may leave one-cell bumps. Each round has a small budget,
so shapes keep their outline.
"""
import random

import bigpicture
import bigpreview
import linesolve as L
import noise
import repair

TILE = 20
RAGGED = 2  # a flip extends or notches a shape along its edge, never leaves a bump
BUMPY = 3  # the second round, for tiles still easy, may leave one-cell bumps
GAIN = 8  # cells more left unknown that make a flip worth its change to the look


def _edge_cells(g):
    out = []
    for r in range(TILE):
        for c in range(TILE):
            for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
                if 0 <= rr < TILE and 0 <= cc < TILE and g[rr][cc] != g[r][c]:
                    out.append((r, c))
                    break
    return out


def _runs_ok(g, r, c):
    return (len(L.runs_of(g[r])) <= L.MAX_RUNS and
            len(L.runs_of([g[i][c] for i in range(TILE)])) <= L.MAX_RUNS)


def harden(pic, k, target=10, budget=14, tries=3000, seed=0, ragged=RAGGED):
    """Edits tile k of the assembled picture pic in place; returns its passes."""
    top, left = divmod(k, 5)
    top, left = top * TILE, left * TILE
    g = [pic[top + i][left:left + TILE] for i in range(TILE)]
    rng = random.Random(seed * 1000 + k)
    best = bigpreview.progress(g)
    flips = 0
    for _ in range(tries):
        if best[0] >= target or flips >= budget:
            break
        cells = _edge_cells(g)
        r, c = rng.choice(cells)
        if repair.raggedness(g, r, c) > ragged or not bigpicture._fill_guard(g, r, c):
            continue
        if noise.flip_delta(pic, top + r, left + c) > 0:
            continue
        g[r][c] ^= 1
        p = bigpreview.progress(g) if _runs_ok(g, r, c) else None
        if p is not None and (p[0] > best[0] or p[0] == best[0] and p[1] >= best[1] + GAIN):
            best = p
            flips += 1
            pic[top + r][left + c] = g[r][c]
        else:
            g[r][c] ^= 1
    return best[0]


def hardened_tiles(picture, target=10, budget=24, wanted=8, extra=10):
    """Repair every tile as bigpicture does, then harden each in turn; a tile
    still under wanted passes gets a second round that may leave bumps."""
    tiles = [g for g, _ in bigpicture.repaired_tiles(picture)]
    pic = bigpreview.assemble(tiles)
    for k in range(25):
        if harden(pic, k, target, budget) < wanted:
            harden(pic, k, wanted, extra, seed=1, ragged=BUMPY)
    return [[pic[(k // 5) * TILE + i][(k % 5) * TILE:(k % 5) * TILE + TILE]
             for i in range(TILE)] for k in range(25)]
