#!/usr/bin/env python3
"""Adds to the game font the glyphs of its code point list that the CJK face lacks, drawn from a
Latin font of the same weight, and writes the result.

The CJK face (CID-keyed CFF outlines) has no glyphs for most of Latin Extended-A (L with stroke,
z with acute, o with double acute...) nor for a few punctuation marks of the kept blocks. For each
listed code point the subset lacks and the Latin font (TrueType outlines) has, the Latin glyph's
outline is scaled so that its cap and x heights match the CJK face's Latin letters, converted to a
Type 2 charstring (quadratic curves become exact cubics, contours are turned to the PostScript
direction) and added under a CID the subset does not use, in the font dictionary of the CJK face's
proportional Latin letters. Advance widths are scaled the same way; vertical metrics follow the
face's default vertical origin. Nothing depends on the clock or on dictionary order, so the same
inputs give the same bytes.

A code point neither font has stays missing; the script names the assigned ones on stderr.

usage: font_fill.py SUBSET.otf LATIN.ttf OUT.ttf UNICODES.txt [TEXT.txt]
  UNICODES.txt  "U+XXXX ..." a line, as for pyftsubset --unicodes-file
  TEXT.txt      further characters (UTF-8), as for pyftsubset --text-file
"""
import sys
import unicodedata

from fontTools.misc.roundTools import otRound
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont


def wanted_code_points(unicodes_path, text_path):
    """The code points of the list file and of the optional text file, sorted."""
    points = set()
    with open(unicodes_path, encoding="ascii") as lines:
        for line in lines:
            if line.startswith("U+"):
                points.add(int(line.split()[0][2:], 16))
    if text_path:
        with open(text_path, encoding="utf-8") as text:
            points.update(ord(c) for c in text.read() if c not in "\r\n")
    return sorted(points)


def glyph_bounds(glyph_set, name):
    pen = BoundsPen(glyph_set)
    glyph_set[name].draw(pen)
    return pen.bounds


def latin_scale(cjk, latin):
    """The factor that brings the Latin font's letters to the CJK face's: the mean of the ratios of
    the heights of "H" (cap height) and "x" (x height)."""
    ratios = []
    for letter in "Hx":
        cjk_top = glyph_bounds(cjk.getGlyphSet(), cjk.getBestCmap()[ord(letter)])[3]
        latin_top = glyph_bounds(latin.getGlyphSet(), latin.getBestCmap()[ord(letter)])[3]
        ratios.append(cjk_top / latin_top)
    return sum(ratios) / len(ratios)


class CidGlyphAdder:
    """Appends glyphs to a CID-keyed CFF font: charstring, charset entry, font dictionary, metrics."""

    def __init__(self, font, model_glyph):
        self.font = font
        self.top = font["CFF "].cff.topDictIndex[0]
        if not hasattr(self.top, "ROS"):
            sys.exit("font_fill: the subset is not CID-keyed CFF")
        order = font.getGlyphOrder()
        self.fd_index = self.top.FDSelect[order.index(model_glyph)]
        self.private = self.top.FDArray[self.fd_index].Private
        used = {int(name[3:]) for name in order if name.startswith("cid")}  # CID 0 is ".notdef"
        self.free_cids = (cid for cid in range(1, self.top.CIDCount) if cid not in used)
        self.order = list(order)
        self.vertical_origin = font["VORG"].defaultVertOriginY if "VORG" in font else None

    def add(self, draw, advance):
        """Draws one glyph through draw(pen) and returns its new glyph name."""
        pen = T2CharStringPen(advance - self.private.nominalWidthX, None)
        draw(ReverseContourPen(pen))
        charstring = pen.getCharString(private=self.private, globalSubrs=self.top.GlobalSubrs)
        name = "cid%05d" % next(self.free_cids)
        strings = self.top.CharStrings
        strings.charStrings[name] = len(strings.charStringsIndex)
        strings.charStringsIndex.append(charstring)
        self.top.FDSelect.gidArray.append(self.fd_index)
        self.top.charset.append(name)
        self.order.append(name)
        bounds_pen = BoundsPen(None)
        charstring.draw(bounds_pen)
        self._set_metrics(name, advance, bounds_pen.bounds)
        return name

    def _set_metrics(self, name, advance, bounds):
        """Metrics of the new glyph, and the font-wide extremes widened to take it in (fontTools
        would otherwise measure every glyph of the font again, which takes a minute)."""
        x_min, y_min, x_max, y_max = (otRound(v) for v in bounds) if bounds else (0, 0, 0, 0)
        self.font["hmtx"].metrics[name] = (advance, x_min)
        hhea = self.font["hhea"]
        hhea.advanceWidthMax = max(hhea.advanceWidthMax, advance)
        vertical = "vmtx" in self.font and self.vertical_origin is not None
        if vertical:
            vhea = self.font["vhea"]
            height = vhea.ascent - vhea.descent
            top_bearing = self.vertical_origin - y_max if bounds else 0
            self.font["vmtx"].metrics[name] = (height, top_bearing)
            vhea.advanceHeightMax = max(vhea.advanceHeightMax, height)
        if not bounds:
            return
        head = self.font["head"]
        head.xMin, head.yMin = min(head.xMin, x_min), min(head.yMin, y_min)
        head.xMax, head.yMax = max(head.xMax, x_max), max(head.yMax, y_max)
        self.top.FontBBox = [head.xMin, head.yMin, head.xMax, head.yMax]
        hhea.minLeftSideBearing = min(hhea.minLeftSideBearing, x_min)
        hhea.minRightSideBearing = min(hhea.minRightSideBearing, advance - x_max)
        hhea.xMaxExtent = max(hhea.xMaxExtent, x_max)
        if vertical:
            vhea.minTopSideBearing = min(vhea.minTopSideBearing, top_bearing)
            vhea.minBottomSideBearing = min(vhea.minBottomSideBearing, height - top_bearing - (y_max - y_min))
            vhea.yMaxExtent = max(vhea.yMaxExtent, top_bearing + y_max - y_min)

    def finish(self):
        self.font.setGlyphOrder(self.order)
        self.top.numGlyphs = len(self.order)


def add_copyright_notice(font, latin):
    """Appends the Latin font's copyright notice to the font's own, as both fonts' licence asks."""
    notice = latin["name"].getDebugName(0)
    for record in font["name"].names:
        if record.nameID == 0 and notice not in record.toUnicode():
            font["name"].setName(f"{record.toUnicode()} Added Latin letters: {notice}", 0,
                                 record.platformID, record.platEncID, record.langID)


def fill(subset_path, latin_path, out_path, points):
    # The clock stays out of the file; the font-wide bounds are kept up to date as glyphs are added.
    font = TTFont(subset_path, recalcTimestamp=False, recalcBBoxes=False)
    latin = TTFont(latin_path)
    have = font.getBestCmap()
    latin_map = latin.getBestCmap()
    missing = [c for c in points if c not in have]
    borrowed = [c for c in missing if c in latin_map]
    scale = latin_scale(font, latin)
    adder = CidGlyphAdder(font, have[ord("H")])
    latin_glyphs = latin.getGlyphSet()
    added = {}  # Latin glyph name -> new glyph name, so shared glyphs are added once
    for c in borrowed:
        source = latin_map[c]
        if source not in added:
            advance = otRound(latin["hmtx"][source][0] * scale)
            outline = DecomposingRecordingPen(latin_glyphs)  # accented letters are composites
            latin_glyphs[source].draw(outline)
            transform = (scale, 0, 0, scale, 0, 0)
            added[source] = adder.add(lambda pen: outline.replay(TransformPen(pen, transform)), advance)
    adder.finish()
    if borrowed:
        add_copyright_notice(font, latin)
    for table in font["cmap"].tables:
        if table.isUnicode() and table.format in (4, 12):
            for c in borrowed:
                table.cmap[c] = added[latin_map[c]]
    font.save(out_path)
    absent = [c for c in missing if c not in latin_map and unicodedata.category(chr(c)) != "Cn"]
    print(f"font_fill: {len(borrowed)} glyphs added from {latin_path} (scale {scale:.3f})")
    if absent:
        print("font_fill: neither font has " + " ".join(f"U+{c:04X}" for c in absent), file=sys.stderr)


def main():
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    text = sys.argv[5] if len(sys.argv) == 6 else None
    fill(sys.argv[1], sys.argv[2], sys.argv[3], wanted_code_points(sys.argv[4], text))


if __name__ == "__main__":
    main()
