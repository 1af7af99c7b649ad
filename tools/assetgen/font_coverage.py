#!/usr/bin/env python3
"""Writes the code points the game font keeps, one "U+XXXX  # set" a line, for pyftsubset
--unicodes-file (which ignores what follows '#'). The set names the standard a code point is kept
for (ascii, latin-1, latin-ext-a, jis-x-0208, ks-x-1001) or "block" for the rest of a kept block.

The font covers the everyday character sets of the game's three languages, so that any name a
catalogue may bring can be drawn: ASCII, Latin-1 and Latin Extended-A; every character of JIS X 0208
(kanji levels 1 and 2, kana, symbols); the 2350 Hangul syllables of KS X 1001 (all syllables of the
Hangul block are kept, a superset); Hangul jamo, general punctuation, CJK symbols and full-width
forms. The two national sets are enumerated by decoding every two-byte EUC code (each byte 0xA1 to
0xFE), so the lists come from the codec tables rather than from a hand-written list.

usage: font_coverage.py OUT.txt
"""
import sys

LATIN = [
    (0x0020, 0x007E, "ascii"),
    (0x00A0, 0x00FF, "latin-1"),
    (0x0100, 0x017F, "latin-ext-a"),
]
# Whole blocks, some of whose code points are unassigned.
BLOCKS = [
    (0x2010, 0x2027),  # general punctuation: dashes, quotes, ellipsis
    (0x3000, 0x30FF),  # CJK symbols, hiragana, katakana
    (0x3130, 0x318F),  # Hangul compatibility jamo
    (0xAC00, 0xD7A3),  # Hangul syllables (a superset of those of KS X 1001)
    (0xFF00, 0xFFEF),  # full-width and half-width forms
]


def two_byte_set(encoding):
    """Every character one two-byte EUC code of the encoding decodes to."""
    found = set()
    for lead in range(0xA1, 0xFF):
        for trail in range(0xA1, 0xFF):
            try:
                text = bytes([lead, trail]).decode(encoding)
            except UnicodeDecodeError:
                continue
            if len(text) == 1:
                found.add(ord(text))
    return found


def coverage():
    """Code point -> set name; the standards take precedence over the blocks."""
    points = {}
    for first, last in BLOCKS:
        points.update((c, "block") for c in range(first, last + 1))
    jis = two_byte_set("euc_jp")
    hangul = {c for c in two_byte_set("euc_kr") if 0xAC00 <= c <= 0xD7A3}
    # The tables must be the full standards; a short codec table would shrink the font silently.
    if len(jis) != 6879 or len(hangul) != 2350:
        sys.exit(f"font_coverage: JIS X 0208 gave {len(jis)} characters (6879 expected), "
                 f"KS X 1001 {len(hangul)} Hangul syllables (2350 expected)")
    points.update((c, "ks-x-1001") for c in hangul)
    points.update((c, "jis-x-0208") for c in jis)
    for first, last, name in LATIN:
        points.update((c, name) for c in range(first, last + 1))
    return points


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    points = coverage()
    with open(sys.argv[1], "w", encoding="ascii") as out:
        out.write("# Code points of the game font, made by tools/assetgen/font_coverage.py\n")
        out.writelines(f"U+{c:04X}  # {points[c]}\n" for c in sorted(points))


if __name__ == "__main__":
    main()
