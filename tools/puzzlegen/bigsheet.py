#!/usr/bin/python3
"""Assemble each compiled big world back into its 100x100 picture and draw
them side by side (review aid). Usage: bigsheet.py out.png"""
import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import quiltfile  # noqa: E402
import sheet  # noqa: E402


def assembled(path):
    _, stages = quiltfile.read(path)
    big = [[0] * 100 for _ in range(100)]
    for k, st in enumerate(stages):
        tr, tc = divmod(k, 5)
        for r in range(20):
            for c in range(20):
                big[tr * 20 + r][tc * 20 + c] = st["grid"][r][c]
    return big, [sum(map(sum, st["grid"])) / 400 for st in stages]


if __name__ == "__main__":
    items = []
    for p in sorted(glob.glob(os.path.join(HERE, "..", "..", "content", "puzzles", "b*.quilt"))):
        big, dens = assembled(p)
        items.append(("%s %.2f-%.2f" % (os.path.basename(p)[:12], min(dens), max(dens)), big))
    sheet.contact_sheet(items, sys.argv[1], cell=3, per_row=5, box=300)
