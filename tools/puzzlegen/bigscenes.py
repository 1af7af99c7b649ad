"""The hand-drawn big pictures, one function per scene, each a 100 x 100
grid of 0/1 drawn with bigdraw. Every scene is a bold filled subject that
spans the picture, inner details cut out as empty lines and holes, and a
sparse background of small motifs (stars, birds, tufts, short wave curves)
so that every 20 x 20 tile holds both picture and gaps and no two alike."""
import math
import random

import noise
from bigdraw import STAR, TUFT, Canvas, polar


def _arched_window(cv, x, y, w, h):
    cv.rect(x, y + w / 2, x + w, y + h, on=False)
    cv.ellipse(x + w / 2, y + w / 2, w / 2, w / 2, on=False)


def _cone(cv, x0, x1, base, tip):
    cv.poly([(x0, base), ((x0 + x1) / 2, tip), (x1, base)])


def _crenels(cv, x0, x1, top, size=3):
    """Battlements: notches of size cells cut into the top of a wall."""
    x = x0 + size
    while x + size <= x1 - size / 2:
        cv.rect(x, top, x + size, top + size, on=False)
        x += 2 * size


def _flag(cv, x, top, right=True):
    """A pole from top down to a roof tip and a pennant flying from it."""
    cv.line([(x, top + 8), (x, top)], 1.2)
    d = 7 if right else -7
    cv.poly([(x, top), (x + d, top + 2), (x, top + 4.5)])


def _bricks(cv, x0, x1, y0, y1):
    """Staggered stone joints cut into a wall."""
    for i, y in enumerate(range(int(y0), int(y1), 6)):
        x = x0 + (4 if i % 2 else 0)
        while x + 3 < x1:
            cv.rect(x, y, x + 3, y + 1, on=False)
            x += 8


def _interior(g, y0=0, y1=100):
    """Filled cells whose eight neighbours are filled too, in rows y0..y1."""
    out = set()
    for r in range(max(1, y0), min(99, y1)):
        for c in range(1, 99):
            if all(g[r + dr][c + dc] for dr in (-1, 0, 1) for dc in (-1, 0, 1)):
                out.add((r, c))
    return out


def masonry(g, y0, y1, course=5, stones=(4, 9), keep=(), seed=1):
    """Cut mortar joints into the inside of the filled shapes of rows y0..y1:
    a joint row every course rows and upright joints between stones of
    uneven length (seeded, so the picture is the same every build), leaving
    the shapes' outline solid so they keep their silhouette."""
    rng = random.Random(seed)
    joints = {}
    for band in range(100 // course + 1):
        x, cols = rng.randint(0, stones[1]), set()
        while x < 100:
            cols.add(x)
            x += rng.randint(*stones) + 1
        joints[band] = cols
    for r, c in _interior(g, y0, y1):
        if any(x0 <= c < x1 and t0 <= r < t1 for x0, t0, x1, t1 in keep):
            continue
        if r % course == course - 1 or c in joints[r // course]:
            g[r][c] = 0
    return g


def castle():
    cv = Canvas()
    # the hill's grassy rim, a winding path and tufts on the slope
    cv.arc(50, 140, 75, 52, 180, 360, 3)
    for side in (-1, 1):
        cv.curve(lambda t, s=side: (50 + s * (6 + 5 * t) + 4 * math.sin(t * 3), 88 + 12 * t),
                 0, 1, 1.5)
    # curtain wall with battlements
    cv.rect(14, 56, 86, 89)
    _crenels(cv, 14, 86, 56)
    _bricks(cv, 15, 29, 63, 88)
    _bricks(cv, 71, 86, 63, 88)
    # outer towers with cone roofs
    for x0 in (3, 77):
        cv.rect(x0 + 2, 32, x0 + 18, 90)
        _cone(cv, x0, x0 + 20, 33, 9)
        cv.rect(x0, 31, x0 + 20, 34, on=False)
        cv.rect(x0 + 1, 34, x0 + 19, 36)
        _arched_window(cv, x0 + 8, 44, 4, 8)
        _arched_window(cv, x0 + 8, 62, 4, 8)
        _bricks(cv, x0 + 3, x0 + 17, 75, 89)
    # keep and its central spire
    cv.rect(29, 34, 71, 89)
    _crenels(cv, 29, 71, 34)
    cv.rect(40, 18, 60, 36)
    cv.rect(38, 16, 62, 19)
    _cone(cv, 38, 62, 16, 6)
    cv.rect(39, 15, 61, 16, on=False)
    _arched_window(cv, 46, 21, 8, 11)
    for x in (33, 62):
        _arched_window(cv, x, 42, 5, 10)
        _arched_window(cv, x, 62, 5, 10)
    _arched_window(cv, 45, 42, 10, 14)
    cv.rect(49.5, 42, 50.5, 56)
    cv.rect(45, 50, 55, 51)
    # gate with portcullis
    _arched_window(cv, 41, 66, 18, 23)
    for x in (44, 48.5, 53):
        cv.rect(x, 68, x + 1.5, 89)
    cv.rect(41, 76, 59, 77.5)
    # wall windows
    for x in (19, 72):
        _arched_window(cv, x, 66, 5, 9)
    # pennants on the roofs
    _flag(cv, 13, 1)
    _flag(cv, 87, 1, right=False)
    _flag(cv, 50, 0)
    # night sky: a crescent moon, a cloud and stars
    cv.ellipse(27, 14, 8, 8)
    cv.ellipse(31, 11, 7, 7, on=False)
    for cx, cy, rx, ry in ((68, 11, 6, 3), (73, 9, 4, 3.5), (64, 12, 4, 2)):
        cv.ellipse(cx, cy, rx, ry)
    stars = [(20, 2), (60, 1), (80, 18), (27, 26), (1, 18), (93, 22), (65, 24), (89, 46)]
    for x, y in stars:
        cv.stamp(x, y, STAR)
    # grass tufts below the rim
    for x, y in ((3, 95), (93, 95), (28, 95), (68, 95), (15, 96), (82, 96)):
        cv.stamp(x, y, TUFT)
    return masonry(cv.grid(), 37, 89)


def _waves(cv, rows, width=1.6, length=11, seed=3):
    """Short wave crests (arcs opening downwards) scattered along rows."""
    rng = random.Random(seed)
    for y, x0 in rows:
        x = x0
        while x < 100:
            cv.arc(x + length / 2, y + 3, length / 2, 3, 200, 340, width)
            x += length + rng.randint(5, 9)


def _sun(cv, cx, cy, r, rays=8, long=5):
    cv.ellipse(cx, cy, r, r)
    for i in range(rays):
        a = 360 * i / rays + 22.5
        cv.line([polar(cx, cy, r + 2, a), polar(cx, cy, r + 2 + long, a)], 1.6)


GULL = ["##.....##", ".##...##.", "..##.##..", "...###..."]


def _gull(cv, x, y):
    cv.stamp(x - 4, y, GULL)


def _cloud(cv, x, y, w):
    cv.ellipse(x, y, w, w * 0.38)
    cv.ellipse(x - w * 0.35, y - w * 0.15, w * 0.45, w * 0.4)
    cv.ellipse(x + w * 0.3, y - w * 0.25, w * 0.4, w * 0.45)


def whale():
    cv = Canvas()
    # body: a big rounded head tapering to the tail stock
    cv.ellipse(40, 60, 36, 23)
    cv.ellipse(25, 57, 22, 23)
    cv.poly([(50, 38), (72, 44), (84, 38), (90, 30), (88, 60), (62, 82)])
    # fluke raised at the right
    cv.poly([(82, 36), (74, 14), (84, 20), (90, 32)])
    cv.poly([(86, 34), (90, 14), (99, 4), (97, 24), (90, 38)])
    cv.line([(90, 33), (96, 12)], 1.2, on=False)
    # flipper
    cv.poly([(36, 74), (56, 94), (54, 76)])
    # mouth, throat pleats, eye and highlights along the back
    cv.curve(lambda t: (3 + 40 * t, 62 + 5 * math.sin(t * 2.6)), 0, 1, 1.5, on=False)
    for i in range(4):
        cv.arc(38, 47, 30 + 2 * i, 21 + 3.5 * i, 40 + 3 * i, 150 - 3 * i, 1.4, on=False)
    cv.ellipse(19, 54, 3, 3, on=False)
    cv.ellipse(19.5, 54.5, 1.3, 1.3)
    # sheen on the back: broken arcs following the body's curve
    rng = random.Random(5)
    for i, (rx, ry) in enumerate(((44, 22), (38, 17.5), (32, 13), (26, 8.5))):
        a = 195 + rng.randint(0, 20)
        while a < 345:
            span = rng.randint(18, 34)
            cv.arc(46 + 2 * i, 62, rx, ry, a, min(a + span, 345), 1.3, on=False)
            a += span + rng.randint(8, 14)
    # the spout: jets rising from the blowhole and falling as drops
    for bend in (-15, -6, 6, 15):
        cv.curve(lambda t, b=bend: (30 + b * t * t, 36 - 26 * t + 9 * t * t * abs(b) / 15),
                 0, 1, 2.2)
    for x, y in ((10, 26), (50, 26), (13, 16), (47, 16), (30, 5), (22, 8), (39, 9)):
        cv.ellipse(x, y, 2, 2.6)
    # sky: sun, clouds and gulls
    _sun(cv, 8, 8, 5, long=4)
    _cloud(cv, 64, 12, 8)
    _gull(cv, 7, 30)
    _cloud(cv, 72, 32, 6)
    for x, y in ((52, 4), (76, 4), (60, 28), (94, 44)):
        _gull(cv, x, y)
    # the sea: short crests around the whale's belly
    _waves(cv, ((80, 66), (86, 2), (91, 28), (96, 6), (86, 62), (92, 76), (75, 84)), width=2.2)
    return cv.grid()


def elephant():
    cv = Canvas()
    # body, head with its domed brow
    cv.ellipse(62, 50, 32, 25)
    cv.ellipse(29, 42, 19, 21)
    cv.ellipse(26, 30, 13, 13)
    # legs, the far pair a cell shorter, toenails cut out
    for x0, y1 in ((33, 93), (49, 91), (69, 91), (83, 93)):
        cv.rect(x0, 58, x0 + 10, y1)
        for dx in (2, 5.5):
            cv.rect(x0 + dx, y1 - 2, x0 + dx + 2, y1 - 0.5, on=False)
    cv.rect(43, 70, 49, 95, on=False)
    cv.rect(59, 72, 69, 95, on=False)
    cv.ellipse(60, 76, 11, 6, on=False)
    # trunk hanging and curling forward, its rings cut across
    pts = [(16, 48), (10, 60), (7, 72), (8, 82), (12, 88), (17, 87)]
    for i in range(len(pts) - 1):
        cv.line([pts[i], pts[i + 1]], 10 - 1.2 * i)
    for y in (62, 68, 74, 80):
        cv.line([(4, y), (13, y + 1.5)], 1.1, on=False)
    # tusk: an outlined crescent beside the trunk
    cv.curve(lambda t: (24 - 10 * t, 57 + 10 * t - 4 * t * t), 0, 1, 3.2, on=False)
    cv.curve(lambda t: (24 - 10 * t, 57 + 10 * t - 4 * t * t), 0, 1, 1.2)
    # ear: a big flap outlined in white, with its own folds
    cv.ellipse(45, 44, 14, 18, on=False)
    cv.ellipse(45, 44, 12.6, 16.6)
    cv.arc(52, 44, 12, 14, 120, 240, 1.1, on=False)
    cv.arc(56, 46, 12, 11, 130, 230, 1.1, on=False)
    cv.arc(40, 40, 6, 9, 280, 420, 1.1, on=False)
    # eye, mouth and skin folds
    cv.ellipse(22, 37, 2.2, 2.2, on=False)
    cv.arc(20, 30, 8, 7, 200, 300, 1.1, on=False)
    cv.arc(30, 26, 7, 5, 210, 330, 1.1, on=False)
    cv.arc(33, 36, 5, 4, 200, 320, 1.1, on=False)
    cv.arc(30, 47, 5, 3, 200, 340, 1.1, on=False)
    cv.arc(26, 52, 5, 3, 200, 340, 1.1, on=False)
    cv.arc(36, 53, 3, 3, 100, 260, 1.1, on=False)
    cv.arc(28, 56, 5, 3, 20, 160, 1.2, on=False)
    for cx in (38, 54, 74, 88):
        cv.arc(cx, 64, 5, 3, 200, 340, 1.1, on=False)
    cv.arc(72, 40, 16, 12, 200, 320, 1.2, on=False)
    cv.arc(76, 52, 12, 8, 210, 330, 1.2, on=False)
    cv.arc(66, 50, 8, 6, 20, 160, 1.2, on=False)
    # wrinkles: short folds scattered over the flank
    rng = random.Random(7)
    for gy in range(31, 64, 6):
        for gx in range(61, 93, 7):
            x, y = gx + rng.uniform(-2, 2), gy + rng.uniform(-2, 2)
            if ((x - 62) / 28) ** 2 + ((y - 50) / 21) ** 2 < 0.8:
                cv.arc(x, y + 2, 3.5, 2.2, 200, 340, 1.1, on=False)
    # tail with its tuft
    cv.curve(lambda t: (93 + 4 * t, 42 + 20 * t), 0, 1, 1.6)
    cv.ellipse(97, 64, 1.8, 3)
    # sky: sun, clouds, birds; grass tufts below
    _sun(cv, 88, 10, 5, long=4)
    _cloud(cv, 14, 9, 7)
    _cloud(cv, 57, 10, 8)
    for x, y in ((74, 6), (40, 16), (84, 28)):
        _gull(cv, x, y)
    for x, y in ((1, 95), (23, 95), (56, 95), (77, 95), (94, 95), (44, 96)):
        cv.stamp(x, y, TUFT)
    return cv.grid()


def ferris_wheel():
    cv = Canvas()
    cx, cy = 50, 42
    # the A-frame that carries the axle, on a platform
    for dx in (-19, 19):
        cv.line([(cx, cy), (cx + dx, 91)], 3.2)
    cv.rect(24, 90, 76, 94)
    for x in range(27, 74, 6):
        cv.rect(x, 91, x + 3, 93, on=False)
    cv.rect(27, 94, 30, 97)
    cv.rect(70, 94, 73, 97)
    # rim, inner ring, spokes and hub
    cv.ring(cx, cy, 37, 3)
    cv.ring(cx, cy, 29, 1.5)
    for i in range(12):
        a = 30 * i + 15
        cv.line([polar(cx, cy, 5, a), polar(cx, cy, 36, a)], 1.5)
    cv.ellipse(cx, cy, 6, 6)
    cv.ellipse(cx, cy, 2.3, 2.3, on=False)
    # cabins hanging from the rim, each with a window
    for i in range(12):
        hx, hy = polar(cx, cy, 37, 30 * i)
        cv.line([(hx, hy), (hx, hy + 3)], 1.3)
        cv.ellipse(hx, hy + 6.5, 4.5, 4)
        cv.rect(hx - 4.5, hy + 6.5, hx + 4.5, hy + 10)
        cv.rect(hx - 2.5, hy + 5, hx + 2.5, hy + 8, on=False)
    # the fair around it: balloons, bunting, trees, tufts
    for bx, by in ((3.5, 5), (13, 3.5), (8, 13)):
        cv.ellipse(bx, by, 2.8, 3.4)
        cv.line([(bx, by + 3.2), (9, 26)], 1.1)
    _cloud(cv, 90, 8, 7)
    _gull(cv, 78, 4)
    cv.ellipse(8, 80, 7, 9)
    cv.rect(6.5, 86, 9.5, 96)
    cv.poly([(92, 68), (84, 82), (88, 82), (82, 92), (102, 92), (96, 82), (100, 82)])
    cv.rect(90.5, 92, 93.5, 97)
    for x, y in ((14, 95), (36, 95), (56, 95), (78, 95)):
        cv.stamp(x, y, TUFT)
    return cv.grid()


def _taper(cv, pts, w0, w1, on=True):
    """A thick line through pts whose width goes from w0 to w1."""
    for i in range(len(pts) - 1):
        cv.line([pts[i], pts[i + 1]], w0 + (w1 - w0) * i / max(1, len(pts) - 2), on)


def dragon():
    cv = Canvas()
    # far wing, raised behind the near one, its bones cut out
    cv.poly([(50, 52), (40, 30), (40, 8), (50, 14), (58, 30), (60, 46)])
    for tip in ((41, 12), (46, 28)):
        cv.line([(54, 46), tip], 1.1, on=False)
    # near wing: arm from shoulder to wrist, fingers fanning out to points
    # with the membrane scalloped between them, the bones cut out in white
    wr = (78, 7)
    tips = [(99, 6), (99, 27), (96, 46), (78, 55)]
    cv.poly([wr, tips[0], (92, 17), tips[1], (89, 35), tips[2], (84, 44), tips[3],
             (70, 50), (62, 52), (62, 26)])
    cv.line([(62, 50), (63, 26), wr, (83, 2)], 3)
    for tip in tips:
        cv.line([(wr[0] + 2, wr[1] + 4), (tip[0] - 2, tip[1] - 1)], 1.1, on=False)
    cv.line([(66, 18), (69, 47)], 1.1, on=False)
    # body, neck and head
    cv.ellipse(58, 64, 22, 14)
    _taper(cv, [(46, 60), (38, 50), (32, 40), (28, 30)], 14, 9)
    cv.poly([(34, 22), (22, 20), (8, 24), (3, 29), (5, 33), (16, 34), (30, 36)])
    cv.poly([(26, 22), (38, 8), (32, 22)])
    cv.poly([(20, 21), (26, 10), (25, 21)])
    cv.ellipse(22, 26, 2.2, 1.8, on=False)
    cv.line([(5, 31), (20, 31.5)], 1.1, on=False)
    cv.ellipse(6, 27, 1, 1, on=False)
    # a tree on a rock at the left, clouds in the sky
    cv.ellipse(10, 74, 8, 10)
    cv.ellipse(7, 64, 5, 6)
    cv.rect(8.5, 80, 11.5, 93)
    _cloud(cv, 10, 46, 6)
    # belly scales: bands across the underside of neck and body
    for i in range(6):
        cv.arc(58, 50, 25 - i, 12 + 2.6 * i, 40, 150, 1.1, on=False)
    for x, y in ((64, 60), (72, 62), (56, 58), (66, 68)):
        cv.arc(x, y, 3, 2, 200, 340, 1.1, on=False)
    for y in (44, 50, 56):
        cv.line([(34 + (y - 44) * 0.55, y), (42 + (y - 44) * 0.55, y - 3)], 1.1, on=False)
    # legs with claws
    _taper(cv, [(48, 66), (40, 76), (34, 86)], 9, 6)
    _taper(cv, [(68, 68), (72, 80), (68, 90)], 10, 7)
    for x, y in ((34, 87), (68, 90)):
        cv.poly([(x - 6, y + 4), (x - 3, y - 2), (x + 4, y - 2), (x + 5, y + 4)])
        cv.rect(x - 3, y + 2.5, x - 2, y + 4, on=False)
        cv.rect(x + 1, y + 2.5, x + 2, y + 4, on=False)
    # tail sweeping right and curling down to a spade
    _taper(cv, [(76, 68), (86, 74), (92, 82), (90, 90), (82, 94)], 8, 3)
    cv.poly([(84, 90), (74, 94), (84, 99)])
    # spikes along the neck and back
    for x, y, a in ((31, 30, 150), (34, 38, 160), (38, 46, 165), (70, 52, 250), (80, 60, 260)):
        p = polar(x, y, 5, a - 70)
        cv.poly([(x, y), p, polar(x, y, 5, a - 130)])
    # rocks and tufts on the ground, a cloud and a bird
    cv.ellipse(24, 96, 7, 4)
    cv.ellipse(54, 97, 5, 3)
    cv.stamp(8, 94, TUFT)
    cv.stamp(92, 94, TUFT)
    _cloud(cv, 12, 8, 6)
    _gull(cv, 26, 2)
    return cv.grid()


def _sail(cv, x, top, bottom, w_top, w_bottom, seams=2):
    """A square sail billowing forward: a trapezoid with a rounded foot,
    its seams cut as upright lines."""
    cv.poly([(x - w_top, top), (x + w_top, top), (x + w_bottom, bottom), (x - w_bottom, bottom)])
    cv.ellipse(x, bottom, w_bottom, 2.5)
    cv.line([(x - w_top - 1, top - 0.5), (x + w_top + 1, top - 0.5)], 1.4)
    for i in range(1, seams + 1):
        f = i / (seams + 1) * 2 - 1
        cv.line([(x + f * w_top, top + 1.5), (x + f * w_bottom, bottom + 1)], 1.1, on=False)


def sailing_ship():
    cv = Canvas()
    # hull with a raised stern, a white wale and a row of gun ports
    cv.poly([(3, 60), (74, 60), (74, 52), (95, 50), (93, 62), (86, 80), (18, 82)])
    cv.line([(6, 64), (90, 63)], 1.3, on=False)
    for x in range(16, 86, 9):
        cv.rect(x, 68, x + 3.5, 71.5, on=False)
    for x in (80, 87):
        cv.rect(x, 54, x + 3, 57, on=False)
    cv.rect(72, 47, 96, 49)
    # bowsprit and jib
    cv.line([(6, 60), (0, 48)], 1.8)
    cv.poly([(2, 50), (22, 16), (22, 54)])
    cv.line([(10, 45), (20, 26)], 1.1, on=False)
    # masts with their sails and pennants
    for x, top, sails in ((31, 10, ((14, 29, 6, 8), (34, 51, 7, 9))),
                          (53, 2, ((6, 19, 6, 7.5), (24, 36, 7, 8.5), (41, 54, 8, 9.5))),
                          (76, 12, ((16, 29, 6, 7.5), (34, 45, 7, 8.5)))):
        cv.line([(x, top), (x, 61)], 2.2)
        for t, b, wt, wb in sails:
            _sail(cv, x, t, b, wt, wb)
        cv.poly([(x, top), (x - 8, top + 2), (x, top + 4)])
    # the sea: crests below and around the hull
    _waves(cv, ((84, 4), (89, 24), (94, 2), (86, 60), (91, 70), (96, 40)), width=2.2, seed=8)
    # sky: sun, gulls, a cloud
    _sun(cv, 91, 30, 4.5, long=3)
    for x, y in ((10, 24), (74, 4), (64, 60)):
        _gull(cv, x, y)
    _cloud(cv, 10, 10, 7)
    _cloud(cv, 90, 9, 5)
    # planks along the hull
    return masonry(cv.grid(), 62, 84, course=4, stones=(9, 15), seed=4)


SCENES = {"castle": castle, "whale": whale, "elephant": elephant,
          "ferris_wheel": ferris_wheel, "dragon": dragon,
          "sailing_ship": sailing_ship}


def draw(name):
    pic = SCENES[name]()
    return noise.remove_small(pic)
