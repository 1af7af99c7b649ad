#!/usr/bin/python3
"""Cross-check the line solver against an exhaustive count of solutions on
random small grids: whenever line logic claims a full solution it must be
the picture itself and the only solution; when it stalls, the deductions it
made must hold in every solution. Run: python3 test_linesolve.py"""
import itertools
import random
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import linesolve as L  # noqa: E402


def all_solutions(rows, cols, n):
    lines = [[p for p in itertools.product((0, 1), repeat=n)
              if L.runs_of(p) == clue] for clue in rows]
    out = []

    def rec(r, acc):
        if r == n:
            if all(L.runs_of([acc[i][c] for i in range(n)]) == cols[c] for c in range(n)):
                out.append([list(x) for x in acc])
            return
        for p in lines[r]:
            rec(r + 1, acc + [p])
    rec(0, [])
    return out


def main():
    rng = random.Random(7)
    checked = solved = 0
    for _ in range(300):
        n = rng.choice((4, 5))
        g = [[int(rng.random() < 0.55) for _ in range(n)] for _ in range(n)]
        rows, cols = L.clues(g)
        ok, part, _, _ = L.solve(rows, cols)
        sols = all_solutions(rows, cols, n)
        assert g in sols
        for r in range(n):
            for c in range(n):
                if part[r][c] is not None:
                    assert all(s[r][c] == part[r][c] for s in sols), (g, r, c)
        passes = L.passes(rows, cols)
        if ok:
            assert sols == [g], g
            assert 1 <= passes <= n * n, (g, passes)
            solved += 1
        else:
            assert passes is None, g
        checked += 1
    # Passes: a full grid falls in one; in this hook the middle row learns
    # its cell only from the columns, so its right end waits for a second pass.
    assert L.passes(*L.clues([[1] * 3] * 3)) == 1
    hook = [[0, 0, 0], [0, 1, 0], [0, 1, 1]]
    assert L.passes(*L.clues(hook)) == 2
    # A contradiction in the clues is reported, not solved.
    assert L.solve([(3,), (1,)], [(1,), (1,)])[0] is False
    print("%d passed, 0 failed (%d fully line-solved)" % (checked, solved))


if __name__ == "__main__":
    main()
