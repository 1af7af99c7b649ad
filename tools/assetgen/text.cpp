// Text in pictures (see text.h).
#include "text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <memory>

#include "draw.h"

namespace assetgen {
namespace {

// Text is turned into a pango layout, which is then measured, drawn or added to a cairo path.
// initText has to succeed first, since it sets the font map and family that makeLayout reads for
// each layout. Pango counts in units of 1/PANGO_SCALE pixel, so sizes are multiplied by it on the
// way in and extents divided by it on the way out, except where pixel extents are asked for.
PangoFontMap* g_fontMap = nullptr;
std::string g_family;

// The caller owns the returned options and must destroy them.
cairo_font_options_t* fixedFontOptions() {
  // Fixed rendering options: the environment's fontconfig or desktop settings must not change pixels.
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  // Hinted metrics would round letter advances to whole pixels, and widths would no longer follow
  // the font size evenly.
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  return o;
}

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

LayoutPtr makeLayout(cairo_t* cr, const std::string& text, const TextStyle& s) {
  PangoContext* ctx = pango_font_map_create_context(g_fontMap);
  cairo_font_options_t* opts = fixedFontOptions();
  pango_cairo_context_set_font_options(ctx, opts);
  cairo_font_options_destroy(opts);
  // Takes over the current transformation of cr, so a scale has to be set on cr before the layout
  // is made.
  pango_cairo_update_context(cr, ctx);
  PangoLayout* layout = pango_layout_new(ctx);
  g_object_unref(ctx);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, g_family.c_str());
  pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
  // An absolute size is in pixels rather than points, so the screen resolution has no say in it.
  pango_font_description_set_absolute_size(desc, s.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  if (s.letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs,
                           pango_attr_letter_spacing_new(static_cast<int>(s.letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  if (s.maxWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(s.maxWidth * PANGO_SCALE));
    // Lines break between words, and inside a word only when it is too wide for a line by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout, s.align);
  pango_layout_set_text(layout, text.c_str(), -1);
  return LayoutPtr(layout);
}

// Moves to the top-left point at which the layout must start so that it is centred on (cx, cy).
void moveToCentred(cairo_t* cr, PangoLayout* layout, double cx, double cy, bool ink) {
  PangoRectangle inkR, logR;
  pango_layout_get_extents(layout, &inkR, &logR);
  const PangoRectangle& r = ink ? inkR : logR;
  // The box need not start at the layout's origin, so its offset counts too: an ink box at 2 px,
  // 40 px wide, centred on 100 puts the origin at 100 - (2 + 20) = 78.
  double x = cx - (r.x + r.width / 2.0) / PANGO_SCALE;
  double y = cy - (r.y + r.height / 2.0) / PANGO_SCALE;
  cairo_move_to(cr, x, y);
}

}  // namespace

bool initText(const std::string& fontFile, int faceIndex, std::string* log) {
  FcConfig* config = FcConfigCreate();
  if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fontFile.c_str()))) {
    *log = "fontconfig could not read " + fontFile;
    FcConfigDestroy(config);
    return false;
  }
  // The family of the wanted face, read from the file itself.
  FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
  std::string family;
  for (int i = 0; set && i < set->nfont; ++i) {
    int index = -1;
    FcChar8* fam = nullptr;
    // A collection file adds several faces, so the index picks the wanted one. fam points into the
    // font set and is copied before the configuration is released.
    if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch && index == faceIndex &&
        FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch)
      family = reinterpret_cast<const char*>(fam);
  }
  if (family.empty()) {
    *log = "no face " + std::to_string(faceIndex) + " in " + fontFile;
    FcConfigDestroy(config);
    return false;
  }
  // The FreeType kind is needed because the casts to pango's fontconfig types below depend on it.
  g_fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(g_fontMap), config);
  FcConfigDestroy(config);  // the font map holds its own reference
  g_family = family;

  // Ask pango which file it really uses for that family.
  PangoContext* ctx = pango_font_map_create_context(g_fontMap);
  // Bold, as in makeLayout, so the check covers the weight that is really drawn.
  PangoFontDescription* desc = pango_font_description_from_string((family + " Bold 30px").c_str());
  PangoFont* font = pango_font_map_load_font(g_fontMap, ctx, desc);
  std::string usedFile;
  // If no font loads, the index stays -1 and the file name empty, so the comparison below fails.
  int usedIndex = -1;
  if (font) {
    FcPattern* pat = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* file = nullptr;
    if (FcPatternGetString(pat, FC_FILE, 0, &file) == FcResultMatch) usedFile = reinterpret_cast<char*>(file);
    FcPatternGetInteger(pat, FC_INDEX, 0, &usedIndex);
    g_object_unref(font);
  }
  pango_font_description_free(desc);
  g_object_unref(ctx);
  *log = "text family \"" + family + "\" from " + usedFile + " face " + std::to_string(usedIndex);
  if (usedFile != fontFile || usedIndex != faceIndex) {
    *log += " (expected " + fontFile + " face " + std::to_string(faceIndex) + ")";
    g_family.clear();
    return false;
  }
  return true;
}

const std::string& textFamily() {
  return g_family;
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& s,
              bool inkCentre) {
  LayoutPtr layout = makeLayout(cr, text, s);
  cairo_save(cr);
  if (s.shadowDy > 0) {
    cairo_save(cr);
    cairo_new_path(cr);
    moveToCentred(cr, layout.get(), cx, cy + s.shadowDy, inkCentre);
    pango_cairo_layout_path(cr, layout.get());
    // One pixel wider on either side than the outline drawn later, so the shadow shows around it.
    cairo_set_line_width(cr, s.outlineWidth * 2 + 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, pal::deepPlum, 0.35);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  moveToCentred(cr, layout.get(), cx, cy, inkCentre);
  if (s.outlineWidth > 0) {
    pango_cairo_layout_path(cr, layout.get());
    // A stroke straddles the letter's edge, so a thickness of 3 needs a line of 6; the fill drawn
    // afterwards covers the inner half.
    cairo_set_line_width(cr, s.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, s.outline);
    cairo_stroke(cr);
    // Stroking cleared the path and with it the current point, which the fill needs again.
    moveToCentred(cr, layout.get(), cx, cy, inkCentre);
  }
  setColor(cr, s.fill, s.fillAlpha);
  pango_cairo_show_layout(cr, layout.get());
  cairo_restore(cr);
}

// x and y are offsets from the centre of the logical box, in whole pixels: a logical box 40 wide
// from 0 with ink starting at 2 gives x = -18. The outline is not included.
TextBox measureText(cairo_t* cr, const std::string& text, const TextStyle& s) {
  LayoutPtr layout = makeLayout(cr, text, s);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
  return TextBox{double(ink.x - logical.x - logical.width / 2.0),
                 double(ink.y - logical.y - logical.height / 2.0), double(ink.width), double(ink.height)};
}

// Shrinks in steps of 5 % (30, 28.5, 27.075 and so on) and returns the first size that fits with
// the outline on both sides. It gives up at 6 or just below, so the result can still be too wide.
double fitTextSize(cairo_t* cr, const std::string& text, const TextStyle& style, double maxWidth) {
  TextStyle s = style;
  while (s.size > 6 && measureText(cr, text, s).w + 2 * s.outlineWidth > maxWidth) s.size *= 0.95;
  return s.size;
}

// Meant for a single line: vertical positions are dropped, so with a maxWidth that wraps, the
// letters of later lines would land on the first.
LetterRun layoutLetters(cairo_t* cr, const std::string& text, const TextStyle& style) {
  LayoutPtr layout = makeLayout(cr, text, style);
  LetterRun run;
  for (size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of a UTF-8 character: 0x41 means 1, 0xC3 means 2, 0xE3 means
    // 3. The text must be valid UTF-8, or the steps lose the character starts.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : 4;
    PangoRectangle pos;
    pango_layout_index_to_pos(layout.get(), static_cast<int>(i), &pos);
    run.letters.push_back(text.substr(i, len));
    run.left.push_back(double(pos.x) / PANGO_SCALE);
    run.width.push_back(double(pos.width) / PANGO_SCALE);
    i += len;
  }
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  run.total = double(logical.width) / PANGO_SCALE;
  return run;
}

// Does not clear the path first or paint anything, so the caller starts a new path if needed and
// then fills, strokes or clips. Colours, outline and shadow of the style have no effect here.
void textPath(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& s) {
  LayoutPtr layout = makeLayout(cr, text, s);
  moveToCentred(cr, layout.get(), cx, cy, true);
  pango_cairo_layout_path(cr, layout.get());
}

}  // namespace assetgen
