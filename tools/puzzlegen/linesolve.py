"""Nonogram line solver used by the puzzle generator.

A line is deduced by enumerating, through a memoised recursion, every placement
of its runs that agrees with the cells already known; a cell common to all
placements becomes known. Lines are re-deduced until nothing changes. A grid
that this fixpoint fills completely has exactly one solution, reached without
guessing.
"""
from functools import lru_cache

MAX_RUNS = 7


def runs_of(cells):
    """Run lengths of a sequence of 0/1 cells."""
    out, length = [], 0
    for c in cells:
        if c:
            length += 1
        elif length:
            out.append(length)
            length = 0
    if length:
        out.append(length)
    return tuple(out)


def clues(grid):
    """Row and column clues of a square grid (list of lists of 0/1)."""
    n = len(grid)
    rows = [runs_of(grid[r]) for r in range(n)]
    cols = [runs_of([grid[r][c] for r in range(n)]) for c in range(n)]
    return rows, cols


@lru_cache(maxsize=1 << 20)
def deduce_line(n, clue, known1, known0):
    """Cells forced filled and forced empty, as bit masks, or None if no
    placement of clue fits the known cells."""
    k = len(clue)
    memo = {}

    def rec(i, j):
        # Placements of runs j.. over cells i..n-1: (can-be-1 mask, can-be-0 mask).
        key = (i, j)
        if key in memo:
            return memo[key]
        if i >= n:
            res = (0, 0) if j == k else None
            memo[key] = res
            return res
        can1 = can0 = 0
        ok = False
        bit = 1 << i
        if not known1 & bit:  # cell i empty
            sub = rec(i + 1, j)
            if sub is not None:
                ok = True
                can1 |= sub[0]
                can0 |= sub[1] | bit
        if j < k:
            length = clue[j]
            end = i + length
            run_mask = ((1 << length) - 1) << i
            if end <= n and not known0 & run_mask:
                if end == n:
                    if j + 1 == k:
                        ok = True
                        can1 |= run_mask
                elif not known1 & (1 << end):
                    sub = rec(end + 1, j + 1)
                    if sub is not None:
                        ok = True
                        can1 |= sub[0] | run_mask
                        can0 |= sub[1] | (1 << end)
        res = (can1, can0) if ok else None
        memo[key] = res
        return res

    res = rec(0, 0)
    if res is None:
        return None
    full = (1 << n) - 1
    can1, can0 = res
    return full & ~can0, full & ~can1  # forced 1, forced 0


def solve(row_clues, col_clues):
    """Line-solve a puzzle. Returns (solved, grid or None, steps, unknown),
    grid holding 1, 0 or None per cell; steps counts line deductions that
    changed something (the difficulty grade)."""
    n = len(row_clues)
    r1 = [0] * n
    r0 = [0] * n
    c1 = [0] * n
    c0 = [0] * n
    dirty_rows = set(range(n))
    dirty_cols = set(range(n))
    steps = 0
    while dirty_rows or dirty_cols:
        for r in sorted(dirty_rows):
            res = deduce_line(n, row_clues[r], r1[r], r0[r])
            if res is None:
                return False, None, steps, n * n
            f1, f0 = res
            new1, new0 = f1 & ~r1[r], f0 & ~r0[r]
            if new1 or new0:
                steps += 1
                r1[r] |= new1
                r0[r] |= new0
                for c in range(n):
                    b = 1 << c
                    if new1 & b:
                        c1[c] |= 1 << r
                        dirty_cols.add(c)
                    elif new0 & b:
                        c0[c] |= 1 << r
                        dirty_cols.add(c)
        dirty_rows = set()
        for c in sorted(dirty_cols):
            res = deduce_line(n, col_clues[c], c1[c], c0[c])
            if res is None:
                return False, None, steps, n * n
            f1, f0 = res
            new1, new0 = f1 & ~c1[c], f0 & ~c0[c]
            if new1 or new0:
                steps += 1
                c1[c] |= new1
                c0[c] |= new0
                for r in range(n):
                    b = 1 << r
                    if new1 & b:
                        r1[r] |= 1 << c
                        dirty_rows.add(r)
                    elif new0 & b:
                        r0[r] |= 1 << c
                        dirty_rows.add(r)
        dirty_cols = set()
    grid = [[1 if r1[r] >> c & 1 else 0 if r0[r] >> c & 1 else None
             for c in range(n)] for r in range(n)]
    unknown = sum(1 for row in grid for v in row if v is None)
    return unknown == 0, grid, steps, unknown


def passes(row_clues, col_clues):
    """Passes the line solver needs: sweeps that solve every row and then
    every column once, each line using what the sweep has found so far, up
    to the sweep that completes the grid; None if line logic stalls. This is
    the pass count quiltc grades stages by."""
    n = len(row_clues)
    full = (1 << n) - 1
    known1 = [[0] * n, [0] * n]  # rows, columns
    known0 = [[0] * n, [0] * n]
    sweep = 0
    while True:
        sweep += 1
        changed = False
        for side, clues in ((0, row_clues), (1, col_clues)):
            for i in range(n):
                res = deduce_line(n, clues[i], known1[side][i], known0[side][i])
                if res is None:
                    return None
                new1 = res[0] & ~known1[side][i]
                new0 = res[1] & ~known0[side][i]
                if not new1 and not new0:
                    continue
                changed = True
                known1[side][i] |= new1
                known0[side][i] |= new0
                for j in range(n):
                    if new1 >> j & 1:
                        known1[1 - side][j] |= 1 << i
                    elif new0 >> j & 1:
                        known0[1 - side][j] |= 1 << i
        if all(known1[0][r] | known0[0][r] == full for r in range(n)):
            return sweep
        if not changed:
            return None


def check(grid):
    """(ok, reason, steps) for a picture: runs per line and unique line solution."""
    rows, cols = clues(grid)
    worst = max(len(x) for x in rows + cols)
    if worst > MAX_RUNS:
        return False, "a line has %d runs" % worst, 0
    if not any(any(r) for r in grid):
        return False, "empty picture", 0
    solved, _, steps, unknown = solve(rows, cols)
    if not solved:
        return False, "%d cells left by line logic" % unknown, steps
    return True, "ok", steps
