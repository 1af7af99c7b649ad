"""Specks and dashes of a picture, as quiltc counts them on an assembled big
picture: a speck is a 4-connected group of at most 6 filled cells, a dash a
group of 7 to 25 cells lying in one row or one column.

Besides the whole count, `flip_delta` tells how a single flip changes the
noise around the flipped cell, looking only at the groups that touch it; the
repair of big-picture tiles uses it to refuse flips that add noise.
"""
SPECK = 6
DASH = 25
CAP = DASH + 1  # groups this large are never noise


def _group(pic, r0, c0, cap, seen=None):
    """Cells of the group of (r0, c0), at most cap of them (then it is big)."""
    h, w = len(pic), len(pic[0])
    stack, cells = [(r0, c0)], {(r0, c0)}
    while stack:
        r, c = stack.pop()
        for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if 0 <= rr < h and 0 <= cc < w and pic[rr][cc] and (rr, cc) not in cells:
                cells.add((rr, cc))
                if len(cells) >= cap:
                    return cells
                stack.append((rr, cc))
    if seen is not None:
        seen |= cells
    return cells


def kind(cells):
    """'speck', 'dash' or None for a (complete) group."""
    if len(cells) <= SPECK:
        return "speck"
    if len(cells) <= DASH:
        rows = {r for r, _ in cells}
        cols = {c for _, c in cells}
        if len(rows) == 1 or len(cols) == 1:
            return "dash"
    return None


def count(pic):
    """(specks, dashes) of a picture (list of lists or 2-D array of 0/1)."""
    h, w = len(pic), len(pic[0])
    seen, specks, dashes = set(), 0, 0
    for r in range(h):
        for c in range(w):
            if pic[r][c] and (r, c) not in seen:
                cells = _group(pic, r, c, h * w + 1, seen)
                k = kind(cells)
                specks += k == "speck"
                dashes += k == "dash"
    return specks, dashes


def _local_noise(pic, r, c):
    """Noise groups that contain (r, c) or one of its 4 neighbours."""
    h, w = len(pic), len(pic[0])
    found = {}
    for rr, cc in ((r, c), (r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
        if 0 <= rr < h and 0 <= cc < w and pic[rr][cc]:
            cells = _group(pic, rr, cc, CAP)
            if len(cells) < CAP and kind(cells):
                found[min(cells)] = 1
    return len(found)


def flip_delta(pic, r, c):
    """How many noise groups flipping (r, c) adds (negative: removes)."""
    before = _local_noise(pic, r, c)
    pic[r][c] ^= 1
    after = _local_noise(pic, r, c)
    pic[r][c] ^= 1
    return after - before


def remove_small(pic, keep=None):
    """Clear every noise group (in place); keep(cells) may spare one."""
    h, w = len(pic), len(pic[0])
    seen = set()
    for r in range(h):
        for c in range(w):
            if pic[r][c] and (r, c) not in seen:
                cells = _group(pic, r, c, h * w + 1, seen)
                if kind(cells) and not (keep and keep(cells)):
                    for rr, cc in cells:
                        pic[rr][cc] = 0
    return pic
