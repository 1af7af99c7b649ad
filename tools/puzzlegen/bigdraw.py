"""Drawing primitives for hand-drawn big pictures (100 x 100 cells).

Shapes are drawn in cell coordinates (x right, y down, 0 to 100) on a
canvas four times finer than the grid, then each cell is filled when at
least half of it is covered, so curves and slopes come out smooth. Small
motifs (stars, tufts, birds) are stamped cell by cell afterwards, since at
a few cells their exact shape matters.
"""
import math

from PIL import Image, ImageDraw

SIDE = 100
FINE = 4


class Canvas:
    def __init__(self):
        self.img = Image.new("L", (SIDE * FINE, SIDE * FINE), 0)
        self.draw = ImageDraw.Draw(self.img)
        self.stamps = []  # (x, y, rows, value) applied on the cell grid

    @staticmethod
    def _p(x, y):
        return (x * FINE, y * FINE)

    def ellipse(self, cx, cy, rx, ry, on=True):
        self.draw.ellipse([(cx - rx) * FINE, (cy - ry) * FINE,
                           (cx + rx) * FINE - 1, (cy + ry) * FINE - 1],
                          fill=255 if on else 0)

    def ring(self, cx, cy, r, width, on=True):
        self.draw.ellipse([(cx - r) * FINE, (cy - r) * FINE, (cx + r) * FINE - 1,
                           (cy + r) * FINE - 1], outline=255 if on else 0,
                          width=int(width * FINE))

    def arc(self, cx, cy, rx, ry, start, end, width, on=True):
        """Arc of an ellipse, angles in degrees clockwise from east."""
        self.draw.arc([(cx - rx) * FINE, (cy - ry) * FINE, (cx + rx) * FINE - 1,
                       (cy + ry) * FINE - 1], start, end,
                      fill=255 if on else 0, width=int(width * FINE))

    def poly(self, pts, on=True):
        self.draw.polygon([self._p(x, y) for x, y in pts], fill=255 if on else 0)

    def rect(self, x0, y0, x1, y1, on=True):
        self.draw.rectangle([x0 * FINE, y0 * FINE, x1 * FINE - 1, y1 * FINE - 1],
                            fill=255 if on else 0)

    def line(self, pts, width, on=True):
        self.draw.line([self._p(x, y) for x, y in pts], fill=255 if on else 0,
                       width=int(width * FINE), joint="curve")
        r = width * FINE / 2
        for x, y in (pts[0], pts[-1]):
            self.draw.ellipse([x * FINE - r, y * FINE - r, x * FINE + r, y * FINE + r],
                              fill=255 if on else 0)

    def curve(self, fn, t0, t1, width, on=True, steps=60):
        """A thick line through the points fn(t) for t from t0 to t1."""
        pts = [fn(t0 + (t1 - t0) * i / steps) for i in range(steps + 1)]
        self.line(pts, width, on)

    def stamp(self, x, y, rows, on=True):
        """Cells of rows ('#' marks a cell) with their top-left cell at (x, y)."""
        self.stamps.append((int(x), int(y), rows, on))

    def grid(self):
        px = self.img.load()
        out = [[0] * SIDE for _ in range(SIDE)]
        for r in range(SIDE):
            for c in range(SIDE):
                s = sum(px[c * FINE + i, r * FINE + j]
                        for i in range(FINE) for j in range(FINE))
                out[r][c] = 1 if s >= 255 * FINE * FINE / 2 else 0
        for x, y, rows, on in self.stamps:
            for j, row in enumerate(rows):
                for i, ch in enumerate(row):
                    if ch == "#" and 0 <= y + j < SIDE and 0 <= x + i < SIDE:
                        out[y + j][x + i] = 1 if on else 0
        return out


STAR = ["..#..", "..#..", "#####", "..#..", "..#.."]
TUFT = ["#..#..#", "#..#..#", "##.#.##", "#######"]


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))
