#!/usr/bin/python3
"""Review aid for hand-drawn big pictures: draws a scene, repairs its tiles as
the build does, prints each tile's fill and passes (full sweeps of rows then
columns until solved, as quiltc grades them), the specks and dashes of the
assembled picture and any repeated tile, and saves the picture and the
repaired cells. Usage: bigpreview.py SCENE out.png [--raw]"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import bigscenes  # noqa: E402
import linesolve as L  # noqa: E402
import noise  # noqa: E402
from PIL import Image  # noqa: E402


def passes(grid):
    """Sweeps (every row, then every column, deduced once) until solved."""
    got = progress(grid)
    return got and got[0]


def progress(grid):
    """(passes, sum over the sweeps of the cells still unknown after each),
    or None when line logic does not solve the grid."""
    n = len(grid)
    rows, cols = L.clues(grid)
    r1, r0 = [0] * n, [0] * n
    left = 0
    for sweep in range(1, 200):
        for r in range(n):
            f1, f0 = L.deduce_line(n, rows[r], r1[r], r0[r])
            r1[r] |= f1
            r0[r] |= f0
        for c in range(n):
            k1 = sum(1 << r for r in range(n) if r1[r] >> c & 1)
            k0 = sum(1 << r for r in range(n) if r0[r] >> c & 1)
            f1, f0 = L.deduce_line(n, cols[c], k1, k0)
            for r in range(n):
                if f1 >> r & 1:
                    r1[r] |= 1 << c
                if f0 >> r & 1:
                    r0[r] |= 1 << c
        unknown = sum(n - bin(r1[r] | r0[r]).count("1") for r in range(n))
        if not unknown:
            return sweep, left
        left += unknown
    return None


def full_lines(tiles):
    """Tiles with a completely filled row or column: {tile: count}."""
    out = {}
    for k, g in enumerate(tiles):
        n = sum(all(row) for row in g) + sum(all(col) for col in zip(*g))
        if n:
            out[k] = n
    return out


def assemble(tiles):
    big = [[0] * 100 for _ in range(100)]
    for k, g in enumerate(tiles):
        tr, tc = divmod(k, 5)
        for r in range(20):
            big[tr * 20 + r][tc * 20:tc * 20 + 20] = g[r]
    return big


def render(big, path, cell=4, marks=None):
    img = Image.new("RGB", (100 * cell, 100 * cell), "white")
    px = img.load()
    for r in range(100):
        for c in range(100):
            col = None
            if big[r][c]:
                col = (0, 0, 0)
            if marks and marks[r][c] != big[r][c]:
                col = (220, 0, 0) if big[r][c] else (120, 170, 255)
            if col:
                for i in range(cell):
                    for j in range(cell):
                        px[c * cell + i, r * cell + j] = col
    img.save(path)


def report(raw, tiles):
    big = assemble(tiles)
    fills = [sum(map(sum, g)) / 400 for g in tiles]
    ps = [passes(g) for g in tiles]
    keys = ["".join(map(str, sum(g, []))) for g in tiles]
    dup = len(keys) - len(set(keys))
    print("fill %.2f-%.2f  passes %s" % (min(fills), max(fills), ps))
    print("full lines", full_lines(tiles))
    print("specks/dashes raw %s repaired %s  duplicates %d" %
          (noise.count(raw), noise.count(big), dup))
    return big


if __name__ == "__main__":
    raw = bigscenes.draw(sys.argv[1])
    if "--raw" in sys.argv:
        tiles = [[raw[tr * 20 + r][tc * 20:tc * 20 + 20] for r in range(20)]
                 for tr, tc in (divmod(k, 5) for k in range(25))]
        print("fills", [round(sum(map(sum, g)) / 400, 2) for g in tiles])
        print("full lines", full_lines(tiles))
        print("specks/dashes", noise.count(raw))
        render(raw, sys.argv[2])
    else:
        import bigharden
        tiles = bigharden.hardened_tiles(raw)
        big = report(raw, tiles)
        render(big, sys.argv[2], marks=raw)
