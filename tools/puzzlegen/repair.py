"""Turn a thresholded picture into a puzzle that line logic solves uniquely.

Lines with more than seven runs first have their narrowest gaps closed. Then,
while the line solver stalls, one cell among those it could not decide is
flipped: the flip that leaves the fewest undecided cells wins, with a penalty
for flips that make the picture ragged (a lone pixel or a pinhole). The
search gives up after a budget of flips, and the caller rejects the picture.
"""
import random
import linesolve as L


def _line(grid, idx, is_row):
    n = len(grid)
    return grid[idx] if is_row else [grid[r][idx] for r in range(n)]


def limit_runs(grid, max_runs=L.MAX_RUNS):
    """Close one-cell gaps (then wider ones) in lines with too many runs."""
    n = len(grid)
    changed = True
    while changed:
        changed = False
        for is_row in (True, False):
            for i in range(n):
                line = _line(grid, i, is_row)
                if len(L.runs_of(line)) <= max_runs:
                    continue
                gaps, start = [], None
                for j in range(n):
                    if not line[j] and start is None:
                        start = j
                    if line[j] and start is not None:
                        if start > 0 and any(line[:start]):
                            gaps.append((j - start, start, j))
                        start = None
                gaps.sort()
                _, a, b = gaps[0]
                for j in range(a, b):
                    if is_row:
                        grid[i][j] = 1
                    else:
                        grid[j][i] = 1
                changed = True
    return grid


def raggedness(grid, r, c):
    """How much flipping (r, c) would hurt the look: neighbours that disagree
    with the new value."""
    n = len(grid)
    new = 1 - grid[r][c]
    bad = 0
    for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        rr, cc = r + dr, c + dc
        v = grid[rr][cc] if 0 <= rr < n and 0 <= cc < n else 0
        bad += v != new
    return bad


def _runs_ok(grid, r, c):
    n = len(grid)
    return (len(L.runs_of(grid[r])) <= L.MAX_RUNS and
            len(L.runs_of([grid[i][c] for i in range(n)])) <= L.MAX_RUNS)


def undecided(grid):
    rows, cols = L.clues(grid)
    solved, part, steps, unknown = L.solve(rows, cols)
    cells = [] if solved else [(r, c) for r in range(len(grid))
                               for c in range(len(grid)) if part[r][c] is None]
    return unknown, cells, steps


def repair(grid, budget=40, sample=48, seed=0, allowed=None, weight=1.5):
    """Returns (grid, flips) or (None, flips). allowed(grid, r, c) may veto a
    flip (used to keep big-picture tiles within their density bounds)."""
    rng = random.Random(seed)
    g = limit_runs([row[:] for row in grid])
    flips = sum(a != b for ra, rb in zip(grid, g) for a, b in zip(ra, rb))
    unknown, cells, _ = undecided(g)
    while unknown:
        if flips >= budget:
            return None, flips
        cand = cells if len(cells) <= sample else rng.sample(cells, sample)
        best = None
        for r, c in cand:
            if allowed and not allowed(g, r, c):
                continue
            ugly = raggedness(g, r, c)
            g[r][c] ^= 1
            if _runs_ok(g, r, c) and any(any(x) for x in g):
                u, _, _ = undecided(g)
                score = u + weight * ugly
                if best is None or score < best[0]:
                    best = (score, r, c)
            g[r][c] ^= 1
        if best is None:
            return None, flips
        _, r, c = best
        g[r][c] ^= 1
        flips += 1
        unknown, cells, _ = undecided(g)
    return g, flips
