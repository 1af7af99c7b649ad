#!/usr/bin/python3
"""Build content/puzzles/*.quilt from the sources in tools/puzzlegen/src.

Source files hold a world header (as in .quilt) and then entries:
  = English | Korean | Japanese       followed by n rows of '#'/'.' (hand drawn)
  @ CODEPOINT SIZE MODE THRESHOLD [BOLD] [SETTING] | English | Korean | Japanese
                                       a Symbola glyph; MODE s = solid
                                       silhouette, b = outline thickened by
                                       BOLD pixels (of 16 per cell), i = inverted;
                                       SETTING staff = on five staff lines,
                                       water:K = on K rows of sea
Every picture is repaired until line logic solves it uniquely with at most
seven runs per line; a picture that cannot be repaired within its budget stops
the build. A 15x15 or 20x20 picture that does not fill its frame as quiltc
requires is reported (FRAME lines). The output is deterministic: running it
again reproduces the committed .quilt files. Usage: build.py [--sheet out.png] [--only PREFIX]
Needs python3-pil and python3-numpy (Debian).
"""
import argparse
import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import glyphs  # noqa: E402
import linesolve as L  # noqa: E402
import quiltfile  # noqa: E402
import repair  # noqa: E402
import rules  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content", "puzzles")


def parse_source(path):
    header, entries = {}, []
    cur = None
    with open(path, encoding="utf-8") as f:
        lines = [ln.rstrip("\n") for ln in f]
    kind = None
    for ln in lines:
        s = ln.strip()
        if not s or s.startswith("//"):
            continue
        if kind is None:
            kind = s
            continue
        if s.startswith("="):
            names = [x.strip() for x in s[1:].split("|")]
            cur = {"type": "hand", "names": names, "rows": []}
            entries.append(cur)
        elif s.startswith("@"):
            layout, *names = [x.strip() for x in s[1:].split("|")]
            parts = layout.split()
            extra = parts[4:]
            bold = [int(x) for x in extra if x.isdigit()]
            cur = {"type": "glyph", "cp": int(parts[0], 16), "n": int(parts[1]),
                   "mode": parts[2], "threshold": float(parts[3]),
                   "bold": bold[0] if bold else 0,
                   "setting": [x for x in extra if not x.isdigit()],
                   "names": names}
            entries.append(cur)
        elif set(s) <= {"#", "."} and cur is not None and cur["type"] == "hand":
            cur["rows"].append(s)
        else:
            key, _, value = s.partition(":")
            header[key.strip()] = value.strip()
    header["kind"] = kind
    return header, entries


def picture(entry):
    if entry["type"] == "hand":
        rows = entry["rows"]
        n = len(rows)
        assert all(len(r) == n for r in rows), entry["names"]
        return [[1 if ch == "#" else 0 for ch in r] for r in rows]
    mode, n = entry["mode"], entry["n"]
    water = [int(x[6:]) for x in entry["setting"] if x.startswith("water:")]
    # 15x15 and 20x20 pictures fill their frame: a tall or flat glyph is
    # stretched (by at most half) until its short side takes 85 % of the box.
    stretch = n >= 15
    grid = glyphs.glyph_grid(entry["cp"], n, entry["threshold"],
                             bold=entry["bold"], solid=mode == "s",
                             invert=mode == "i",
                             short_side=0.85 if stretch else 0.0,
                             max_stretch=1.5 if stretch else 1.0,
                             rows=n - water[0] if water else None)
    return with_setting(grid, n, entry["setting"], water[0] if water else 0)


def with_setting(grid, n, setting, water):
    """Settings that give a slim subject its surroundings: 'staff' lays five
    staff lines across the picture (music signs); 'water:K' puts the subject
    on K rows of sea, wave crests on top (boats)."""
    if water:
        crest = [1 if c % 5 in (1, 2, 3) else 0 for c in range(n)]
        grid = grid + [crest] + [[1] * n for _ in range(water - 1)]
    if "staff" in setting:
        gap = n // 5
        for r in range(gap // 2, n, gap):
            grid[r] = [1] * n
    return grid


def rising_orders(stages):
    """Display orders that rise in size, then in passes of the line solver
    (then line steps), so each world gets harder as it goes; slots (which
    progress is stored by) stay as written. The tutorial's Toy Castle, the
    easiest stage of its world, comes first there (check.py verifies it)."""
    ranked = sorted(range(len(stages)),
                    key=lambda i: (len(stages[i]["grid"]), stages[i]["passes"],
                                   stages[i]["steps"], i))
    for order, i in enumerate(ranked):
        stages[i]["order"] = order


def build_world(path, report):
    header, entries = parse_source(path)
    stages = []
    for i, e in enumerate(entries):
        assert len(e["names"]) == 3 and all(e["names"]), e["names"]
        pic = picture(e)
        n = len(pic)
        budget = {5: 4, 10: 14, 15: 30, 20: 45}[n]
        fixed, flips = repair.repair(pic, budget=budget)
        if fixed is None:
            for seed in range(1, 4):
                fixed, flips = repair.repair(pic, budget=budget, seed=seed)
                if fixed:
                    break
        if fixed is None:
            raise SystemExit("%s: stage %d (%s) cannot be repaired" %
                             (path, i, e["names"][0]))
        ok, why, steps = L.check(fixed)
        assert ok, why
        for problem in rules.frame_problems(fixed):
            print("FRAME %s stage %d (%s): %s" % (os.path.basename(path), i,
                                                  e["names"][0], problem))
        report.append((os.path.basename(path), i, e["names"][0], n, flips,
                       steps, fixed, pic))
        stages.append({"names": e["names"], "grid": fixed, "order": i, "new": 0,
                       "steps": steps, "passes": L.passes(*L.clues(fixed))})
    rising_orders(stages)
    out = os.path.join(OUT, os.path.basename(path).replace(".txt", ".quilt"))
    quiltfile.write(out, header["kind"], int(header.get("order", 0)),
                    int(header.get("new", 0)),
                    [header["name.en"], header["name.ko"], header["name.ja"]],
                    header.get("theme", ""), stages)
    return out


def build_bigworld(path, report):
    """A big world source: header, then '@big CODEPOINT BOLD INSIDE [standing]'
    (INSIDE v = vertical bands inside the figure, - = none; standing = the
    figure's inside is closed along its lowest row) and
    '@piece English | Korean | Japanese' (the tile names get a number), or
    '@draw SCENE' for a hand-drawn scene of bigscenes.py, whose tiles are
    repaired and then hardened (bigharden.py)."""
    import bigpicture
    header, big, piece, scene = {}, None, None, None
    kind = None
    with open(path, encoding="utf-8") as f:
        for ln in f:
            s = ln.strip()
            if not s or s.startswith("//"):
                continue
            if kind is None:
                kind = s
            elif s.startswith("@big"):
                _, cp, bold, inside, *flags = s.split()
                big = (int(cp, 16), int(bold), inside, "standing" in flags)
            elif s.startswith("@draw"):
                scene = s.split()[1]
            elif s.startswith("@piece"):
                piece = [x.strip() for x in s[len("@piece"):].split("|")]
            else:
                key, _, value = s.partition(":")
                header[key.strip()] = value.strip()
    if scene:
        import bigharden
        import bigscenes
        picture = bigscenes.draw(scene)
        tiles = [(g, sum(a != b for ra, rb in zip(g, picture[(k // 5) * 20:]) for a, b in
                         zip(ra, rb[(k % 5) * 20:(k % 5) * 20 + 20])))
                 for k, g in enumerate(bigharden.hardened_tiles(picture))]
    else:
        picture = bigpicture.compose(big[0], big[1], inside=big[2], standing=big[3])
        tiles = bigpicture.repaired_tiles(picture)
    stages = []
    for k, (grid, flips) in enumerate(tiles):
        ok, why, steps = L.check(grid)
        assert ok, why
        names = [piece[0] + " %d" % (k + 1), piece[1] + " %d" % (k + 1),
                 piece[2] + "%d" % (k + 1)]
        stages.append({"names": names, "grid": grid})
        report.append((os.path.basename(path), k, names[0], 20, flips, steps,
                       grid, grid))
    out = os.path.join(OUT, os.path.basename(path).replace(".txt", ".quilt"))
    quiltfile.write(out, "bigworld", int(header.get("order", 0)),
                    int(header.get("new", 0)),
                    [header["name.en"], header["name.ko"], header["name.ja"]],
                    header.get("theme", ""), stages)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sheet")
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    report = []
    for path in sorted(glob.glob(os.path.join(HERE, "src", args.only + "*.txt"))):
        if os.path.basename(path).startswith("b"):
            print("built", build_bigworld(path, report))
        else:
            print("built", build_world(path, report))
    for f, i, name, n, flips, steps, _, _ in report:
        print("%-24s %3d %-28s %2dx%-2d flips %2d steps %3d" %
              (f, i, name, n, n, flips, steps))
    if args.sheet:
        import sheet
        items = []
        for f, i, name, n, flips, steps, fixed, pic in report:
            mark = [[1 if v else 0 for v in row] for row in fixed]
            for r in range(n):
                for c in range(n):
                    if fixed[r][c] != pic[r][c]:
                        mark[r][c] = 2 if fixed[r][c] else 0
            items.append(("%s %d %s" % (f[:3], i, name), mark))
        sheet.contact_sheet(items, args.sheet, cell=None, per_row=12, box=100)


if __name__ == "__main__":
    main()
