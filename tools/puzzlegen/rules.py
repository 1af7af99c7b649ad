"""The picture rules quiltc enforces, for the generator's own reports: a
15x15 or 20x20 picture spans at least 70 % of its side both ways and at most
a fifth of its rows and columns together are empty."""


def frame_problems(grid):
    n = len(grid)
    if n not in (15, 20):
        return []
    rows = [r for r in range(n) if any(grid[r])]
    cols = [c for c in range(n) if any(grid[r][c] for r in range(n))]
    least = (7 * n + 9) // 10
    out = []
    if not rows:
        return ["empty"]
    if cols[-1] - cols[0] + 1 < least:
        out.append("spans %d of %d columns" % (cols[-1] - cols[0] + 1, n))
    if rows[-1] - rows[0] + 1 < least:
        out.append("spans %d of %d rows" % (rows[-1] - rows[0] + 1, n))
    empty = 2 * n - len(rows) - len(cols)
    if empty * 5 > 2 * n:
        out.append("%d of %d lines empty" % (empty, 2 * n))
    return out
