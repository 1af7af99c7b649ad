#!/usr/bin/python3
"""Check the committed puzzle sources on their own, without the generator:
grid shapes, runs per line, unique line-logic solution, names, orders,
world sizes, the frame of 15x15 and 20x20 pictures, big-world tiles (fill,
specks and dashes of the assembled picture) and the tutorial stage. Prints counts and the
line-solver grades (deduction steps) per grid size; exit 1 on any fault."""
import glob
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import bigsheet  # noqa: E402
import linesolve as L  # noqa: E402
import noise  # noqa: E402
import rules  # noqa: E402
import quiltfile  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def names_ok(d):
    vals = [d.get("name." + k, "") for k in ("en", "ko", "ja")]
    return all(v and len(v.encode("utf-8")) < 256 for v in vals)


def main():
    faults, grades, worlds, bigs = [], {}, [], []
    for path in sorted(glob.glob(os.path.join(ROOT, "content", "puzzles", "*.quilt"))):
        f = os.path.basename(path)
        header, stages = quiltfile.read(path)
        (worlds if header["kind"] == "world" else bigs).append((f, header, stages))
        if not names_ok(header):
            faults.append("%s: world names" % f)
        for i, st in enumerate(stages):
            g, n = st["grid"], len(st["grid"])
            where = "%s stage %d (%s)" % (f, i, st.get("name.en"))
            if n not in (5, 10, 15, 20) or any(len(r) != n for r in g):
                faults.append(where + ": bad grid")
                continue
            if not names_ok(st):
                faults.append(where + ": names")
            ok, why, steps = L.check(g)
            if not ok:
                faults.append(where + ": " + why)
            grades.setdefault(n, []).append(steps)
            if header["kind"] == "bigworld":
                d = sum(map(sum, g)) / (n * n)
                if n != 20 or not 0.10 <= d <= 0.85:
                    faults.append(where + ": tile size or density %.2f" % d)
            else:
                faults += [where + ": " + p for p in rules.frame_problems(g)]
    for f, h, stages in worlds:
        if not 20 <= len(stages) <= 30:
            faults.append("%s: %d stages" % (f, len(stages)))
        if sorted(int(s["order"]) for s in stages) != list(range(len(stages))):
            faults.append("%s: stage orders" % f)
    for group in (worlds, bigs):
        if sorted(int(h["order"]) for _, h, _ in group) != list(range(len(group))):
            faults.append("world or big world orders")
    for f, h, stages in bigs:
        if len(stages) != 25:
            faults.append("%s: %d tiles" % (f, len(stages)))
            continue
        specks, dashes = noise.count(bigsheet.assembled(os.path.join(ROOT, "content", "puzzles", f))[0])
        print("%s: %d specks, %d dashes" % (f, specks, dashes))
        if specks > 15 or dashes > 15:
            faults.append("%s: %d specks, %d dashes" % (f, specks, dashes))
    first = [w for w in worlds if int(w[1]["order"]) == 0][0]
    tut = [s for s in first[2] if int(s["order"]) == 0][0]["grid"]
    if len(tut) != 5 or sum(map(sum, tut)) < 13 or not all(r[0] for r in tut):
        faults.append("tutorial stage: needs 5x5, 13+ cells, a full left column")
    total = sum(len(s) for _, _, s in worlds)
    print("worlds %d, world stages %d, big worlds %d (%d tiles)" %
          (len(worlds), total, len(bigs), sum(len(s) for _, _, s in bigs)))
    for n in sorted(grades):
        v = grades[n]
        print("%2dx%-2d %3d stages, grade (line steps) min %d median %d max %d" %
              (n, n, len(v), min(v), statistics.median(v), max(v)))
    for x in faults:
        print("FAULT", x)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
