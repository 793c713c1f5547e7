/*
 * Turns a logical font into a shared face and draws its characters as one-bit glyph runs. FaceOf
 * resolves a DC's font through ResolveFace, which answers from its caches or has MakeFace map the
 * name, ask fontconfig for a file, derive the metrics and open the file in FreeType. Glyphs are
 * rendered later, when GlyphOf is first asked for a character, and stay in the face from then on.
 * Fontconfig answers, design metrics and faces sit in function-level statics without locks, so
 * calls must not overlap. The Family functions list and describe installed fonts without opening a
 * face.
 */
#include <zyk/platform/gdi/detail/font_engine.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <numbers>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace zyk::gdi::detail {

namespace {

/// The names the library asks for, and the families that stand in for them.
struct FaceAlias {
  // Must be lower case, because AliasOf folds the name it is given but not this one.
  const char* asked;
  const char* family;
  // False has two effects: the metrics leave out the TrueType flags, and ResolveFace ignores the
  // font's escapement.
  bool trueType;
};
constexpr FaceAlias kAliases[] = {
    {"arial", "Liberation Sans", true},
    {"helvetica", "Liberation Sans", true},
    {"ms sans serif", "Liberation Sans", false},
    {"ms shell dlg", "Liberation Sans", true},
    {"ms shell dlg 2", "Liberation Sans", true},
    {"tahoma", "Liberation Sans", true},
    {"verdana", "DejaVu Sans", true},
    {"small fonts", "Liberation Sans", false},
    {"system", "DejaVu Sans", false},
    {"times new roman", "Liberation Serif", true},
    {"times", "Liberation Serif", true},
    {"ms serif", "Liberation Serif", false},
    {"courier new", "Liberation Mono", true},
    {"courier", "Liberation Mono", false},
    {"fixedsys", "DejaVu Sans Mono", false},
    {"terminal", "DejaVu Sans Mono", false},
    {"lucida console", "DejaVu Sans Mono", true},
    {"", "Liberation Sans", true},
};

// Folds ASCII letters only, whatever the locale; bytes of UTF-8 sequences pass unchanged.
// ResolveFace folds names the same way for its cache key.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return out;
}

const FaceAlias* AliasOf(const std::string& name) {
  const std::string key = Lower(name);
  for (const FaceAlias& a : kAliases) {
    if (key == a.asked) return &a;
  }
  return nullptr;
}

// Starts FreeType and fontconfig together on first use; code here that goes straight to fontconfig
// calls this first for that reason. The FreeType handle stays open, so faces held by static caches
// can still be released during exit.
FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    FcInit();
    std::atexit([] { FcFini(); });  // fontconfig's caches, so that leak checks see only real leaks
    return l;
  }();
  return lib;
}

// The defaults remain for whatever fontconfig does not report; an empty `file` means that no font
// was found.
struct Match {
  std::string file;
  int index = 0;
  std::string family;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
};

/// Asks fontconfig for the best face of the family, optionally one that has character `need`.
Match AskFontconfig(const std::string& family, bool bold, bool italic, char32_t need) {
  Library();
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcCharSet* cs = nullptr;
  // Zero means no particular character is needed. The charset only steers the ranking: fontconfig
  // may still return a font without the character, which Render then notices.
  if (need) {
    cs = FcCharSetCreate();
    FcCharSetAddChar(cs, need);
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
  }
  // Both substitutions must come before FcFontMatch: they apply the user's configuration and fill
  // in the properties left open here.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, pat, &result);
  Match m;
  if (found) {
    // The strings belong to `found`, so they are copied into the match before the pattern is
    // destroyed.
    FcChar8* s = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &s) == FcResultMatch) m.file = reinterpret_cast<const char*>(s);
    if (FcPatternGetString(found, FC_FAMILY, 0, &s) == FcResultMatch) m.family = reinterpret_cast<const char*>(s);
    FcPatternGetInteger(found, FC_INDEX, 0, &m.index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &m.weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &m.slant);
    FcPatternDestroy(found);
  }
  // The pattern holds its own reference to the set, so ours is released separately.
  if (cs) FcCharSetDestroy(cs);
  FcPatternDestroy(pat);
  return m;
}

/// AskFontconfig, each question asked once: every size and every rotation of a face, and every font made for one
/// character of a transformed text, needs the same answer, and fontconfig's matching is slow.
Match Find(const std::string& family, bool bold, bool italic, char32_t need) {
  // Failed matches are remembered too, and nothing is evicted: a font installed while the program
  // runs is not seen for a question already asked.
  static std::map<std::tuple<std::string, bool, bool, char32_t>, Match> answers;
  const auto key = std::make_tuple(family, bold, italic, need);
  auto it = answers.find(key);
  if (it == answers.end()) it = answers.emplace(key, AskFontconfig(family, bold, italic, need)).first;
  return it->second;
}

}  // namespace

// Owns one FreeType face. The two flags record styles that the file lacks and Render has to
// imitate.
struct FaceFile {
  FT_Face face = nullptr;
  bool emboldened = false, slanted = false;
  ~FaceFile() {
    if (face) FT_Done_Face(face);
  }
};

namespace {

struct FaceRequest {
  std::string family;
  bool bold, italic;
  int ppem, widthPpem;
  double angle;
};

// Never returns a null pointer: when the file cannot be opened the result holds a null face, which
// Render reports as lacking every character.
std::shared_ptr<FaceFile> Open(const Match& m, const FaceRequest& r) {
  auto f = std::make_shared<FaceFile>();
  if (m.file.empty() || FT_New_Face(Library(), m.file.c_str(), m.index, &f->face) != 0) {
    f->face = nullptr;
    return f;
  }
  // A width of 0 tells FreeType to use the height for both directions, which is the case for fonts
  // that set no lfWidth.
  FT_Set_Pixel_Sizes(f->face, static_cast<FT_UInt>(r.widthPpem), static_cast<FT_UInt>(r.ppem));
  // Bold and italic are imitated only if the matched file is not already so; otherwise the effect
  // would be applied twice.
  f->emboldened = r.bold && m.weight < FC_WEIGHT_DEMIBOLD;
  f->slanted = r.italic && m.slant == FC_SLANT_ROMAN;
  if (r.angle != 0) {
    FT_Matrix rot;
    // FreeType matrices are 16.16 fixed point, 65536 being 1.0. At a quarter turn xx is 0, xy
    // -65536 and yx 65536, so the point (1, 0) goes to (0, 1): counter-clockwise, since y points
    // up in an outline.
    rot.xx = static_cast<FT_Fixed>(std::cos(r.angle) * 65536);
    rot.xy = static_cast<FT_Fixed>(-std::sin(r.angle) * 65536);
    rot.yx = static_cast<FT_Fixed>(std::sin(r.angle) * 65536);
    rot.yy = rot.xx;
    FT_Set_Transform(f->face, &rot, nullptr);
  }
  return f;
}

/// Renders one glyph of `file` into runs; false when the face lacks the character.
bool Render(FaceFile& file, char32_t c, bool rotated, Glyph& g) {
  FT_Face face = file.face;
  if (!face) return false;
  const FT_UInt index = FT_Get_Char_Index(face, c);
  // Index 0 is the missing-glyph box. It is refused for a real character so that GlyphOf can try
  // another font, but allowed for character 0, which is how GlyphOf asks for the box.
  if (index == 0 && c != 0) return false;
  // Hinting fits stems to the pixel grid of upright text, so rotated glyphs go without it.
  const FT_Int32 flags = FT_LOAD_TARGET_MONO | (rotated ? FT_LOAD_NO_HINTING : 0);
  if (FT_Load_Glyph(face, index, flags) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  // Metrics are in 1/64 pixel, so adding 32 rounds to the nearest whole: 480 (7.5 pixels) gives
  // 512 >> 6 = 8. The slot's metrics are not touched by the face's transform, unlike
  // `slot->advance`, so this is the advance before rotation.
  g.advance = static_cast<int>((slot->metrics.horiAdvance + 32) >> 6);
  if (file.slanted) FT_GlyphSlot_Oblique(slot);
  if (file.emboldened) {
    // The strength is one pixel in 1/64 units. Only the outline grows, so the advance is widened
    // by hand to match.
    FT_Outline_Embolden(&slot->outline, 1 << 6);
    g.advance += 1;
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return true;  // nothing to show, still a glyph
  const FT_Bitmap& bm = slot->bitmap;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  // Pixels are packed eight to a byte, leftmost in the highest bit: x = 10 is bit 5 of byte 1. A
  // row 01100100 yields the runs 1 to 3 and 5 to 6, where the second number is the first clear
  // pixel after the run.
  for (int y = 0; y < g.height; ++y) {
    const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    int x = 0;
    while (x < g.width) {
      while (x < g.width && !((row[x >> 3] >> (7 - (x & 7))) & 1)) ++x;
      const int start = x;
      while (x < g.width && ((row[x >> 3] >> (7 - (x & 7))) & 1)) ++x;
      // Clear pixels at the end of a row leave `start` at the width, with no run to store.
      if (x > start) g.runs.push_back({y, start, x});
    }
  }
  return true;
}

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

// The reference stays valid as long as the face does, because entries are never erased. `ascii`
// points into `glyphs`, so each glyph is stored once.
const Glyph& FontFace::GlyphOf(char32_t c) {
  if (c < ascii.size() && ascii[c]) return *ascii[c];
  auto it = glyphs.find(c);
  if (it != glyphs.end()) return it->second;
  Glyph g;
  // Stored with no advance and no runs. The index is in range because these codes are all below
  // 128.
  if (c < 0x20) return *(ascii[c] = &glyphs.emplace(c, g).first->second);  // control characters: nothing
  const bool rotated = angle != 0;
  if (!file || !Render(*file, c, rotated, g)) {
    // A face that has it, at the same size; else the face's own missing-glyph box.
    bool done = false;
    {
      const Match m = Find(family, bold, italic, c);
      if (!m.file.empty()) {
        // The key includes the index because one collection file can hold several faces.
        // Characters that fall back to the same file share one opened face.
        auto& fb = fallbacks[m.file + "#" + std::to_string(m.index)];
        if (!fb) fb = Open(m, {family, bold, italic, ppem, widthPpem, angle});
        g = Glyph{};
        done = Render(*fb, c, rotated, g);
      }
    }
    if (!done) {
      g = Glyph{};
      // If even the box cannot be rendered, the empty glyph is cached, and the search is not
      // repeated for this character.
      if (file) Render(*file, 0, rotated, g);
    }
  }
  const Glyph& made = glyphs.emplace(c, std::move(g)).first->second;  // nodes stay put as the map grows
  if (c < ascii.size()) ascii[c] = &made;
  return made;
}

namespace {

/// Everything of the logical font that the face or its metrics take; the face name in lower case.
struct FaceKey {
  // Zero-filled, because the comparison covers the whole array, including the part after the name.
  std::array<char, win::LF_FACESIZE> face{};
  int32_t height = 0, width = 0, weight = 0, tenths = 0;
  bool italic = false, underline = false, strikeOut = false;
  win::BYTE charSet = 0, pitchAndFamily = 0;
  bool operator==(const FaceKey&) const = default;
};

struct FaceKeyHash {
  size_t operator()(const FaceKey& k) const {
    size_t h = std::hash<std::string_view>()(std::string_view(k.face.data(), strnlen(k.face.data(), k.face.size())));
    // Values are packed into 64-bit words without overlapping. The casts through uint32_t keep a
    // negative width from spreading its sign bits over the height in the upper half.
    for (const uint64_t v : {uint64_t(uint32_t(k.height)) << 32 | uint32_t(k.width),
                             uint64_t(uint32_t(k.weight)) << 32 | uint32_t(k.tenths),
                             uint64_t(k.italic) | uint64_t(k.underline) << 1 | uint64_t(k.strikeOut) << 2 |
                                 uint64_t(k.charSet) << 8 | uint64_t(k.pitchAndFamily) << 16}) {
      h = (h ^ std::hash<uint64_t>()(v)) * 0x9E3779B97F4A7C15ull;  // wraps: only mixing bits
    }
    return h;
  }
};

/// A face's design metrics in font units; the defaults stand in when no file is found.
struct DesignMetrics {
  // `winDescent` is a positive distance below the baseline, whereas `ulPos` is negative when the
  // line lies below it.
  double unitsPerEm = 2048, winAscent = 1854, winDescent = 434, lineGap = 67, avgWidth = 1176, maxWidth = 2000;
  double ulPos = -217, ulThick = 150, strikePos = 530;
};

DesignMetrics ReadDesignMetricsOf(const Match& m) {
  DesignMetrics d;
  FT_Face probe = nullptr;
  // No pixel size is set on the probe, as the values read here are in font units.
  if (m.file.empty() || FT_New_Face(Library(), m.file.c_str(), m.index, &probe) != 0) return d;
  d.unitsPerEm = probe->units_per_EM ? probe->units_per_EM : 2048;
  d.winAscent = probe->ascender;
  // FreeType gives the descender as a negative number.
  d.winDescent = -probe->descender;
  // The gap is what the line height adds to the glyph extent: a height of 2355 with 1854 above and
  // 434 below leaves 67. It is held at 0 for faces whose height is smaller.
  d.lineGap = std::max(0, probe->height - (probe->ascender - probe->descender));
  d.maxWidth = probe->bbox.xMax - probe->bbox.xMin;
  d.ulPos = probe->underline_position;
  d.ulThick = probe->underline_thickness;
  // Null for formats without an OS/2 table, in which case the values above stand. The table
  // belongs to the face and must not be used after FT_Done_Face.
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(probe, FT_SFNT_OS2))) {
    // A table with both values at zero would give a cell of no height, and PixelsPerEm divides by
    // their sum.
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      d.winAscent = os2->usWinAscent;
      d.winDescent = os2->usWinDescent;
    }
    if (os2->xAvgCharWidth > 0) d.avgWidth = os2->xAvgCharWidth;
    d.strikePos = os2->yStrikeoutPosition;
  }
  FT_Done_Face(probe);
  return d;
}

/// The design metrics of a face file, read once.
DesignMetrics ReadDesignMetrics(const Match& m) {
  static std::map<std::pair<std::string, int>, DesignMetrics> read;
  const auto key = std::make_pair(m.file, m.index);
  auto it = read.find(key);
  if (it == read.end()) it = read.emplace(key, ReadDesignMetricsOf(m)).first;
  return it->second;
}

/// Pixels per em from the height: negative is the character height, positive the cell height, zero the default.
double PixelsPerEm(int32_t height, const DesignMetrics& d) {
  // Widened before negating, since the smallest int32_t has no positive counterpart.
  if (height < 0) return std::min<double>(-int64_t{height}, 2000);
  if (height > 0) {
    // A cell also includes leading, so the em is smaller than the cell: with the default metrics a
    // height of 16 gives 16 * 2048 / 2288 = 14.3, rounded to 14.
    return std::max(1.0, std::round(std::min<double>(height, 2000) * d.unitsPerEm / (d.winAscent + d.winDescent)));
  }
  return 12;
}

/// The pitch and family byte: the family asked for, else guessed from the face's name.
win::BYTE PitchAndFamily(win::BYTE asked, const std::string& family, bool trueType) {
  const std::string lower = Lower(family);
  const bool mono = lower.find("mono") != std::string::npos;
  // Only the family in the high four bits is taken from the request; the pitch bits are set from
  // the face found.
  win::BYTE kind = asked & 0xF0;
  if (kind == win::FF_DONTCARE) {
    // "Mono" is tested first, and "sans" overrules "serif", so a name containing both is taken as
    // Swiss.
    kind = mono ? win::FF_MODERN
                : (lower.find("serif") != std::string::npos && lower.find("sans") == std::string::npos ? win::FF_ROMAN
                                                                                                       : win::FF_SWISS);
  }
  // Despite its name, TMPF_FIXED_PITCH is set for variable pitch; that is the Windows convention.
  return static_cast<win::BYTE>(kind | (mono ? 0 : win::TMPF_FIXED_PITCH) |
                                (trueType ? win::TMPF_TRUETYPE | win::TMPF_VECTOR : 0));
}

/// The text metrics of a face opened at `ppem` (and `widthPpem` when narrowed or widened).
void FillTextMetrics(win::TEXTMETRIC& tm, const win::LOGFONT& lf, const DesignMetrics& d, double ppem, int widthPpem,
                     bool bold, bool italic) {
  const double scale = ppem / d.unitsPerEm;
  const double cellUnits = d.winAscent + d.winDescent;
  tm.tmAscent = RoundHalfUp(d.winAscent * scale);
  tm.tmDescent = RoundHalfUp(d.winDescent * scale);
  // Rounding ascent and descent separately could miss the requested height by a pixel. With the
  // default metrics a cell of 16 gets an ascent of 13, and the remaining 3 become the descent.
  if (lf.lfHeight > 0) {  // the cell height asked for, shared out as the face shares it
    const int cell = static_cast<int>(std::min<int64_t>(lf.lfHeight, 2000));
    tm.tmAscent = RoundHalfUp(cell * d.winAscent / cellUnits);
    tm.tmDescent = cell - tm.tmAscent;
  }
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = std::max(0, tm.tmHeight - static_cast<int>(ppem));
  tm.tmExternalLeading = RoundHalfUp(d.lineGap * scale);
  // Zero means no lfWidth was asked for, so widths follow the same scale as heights.
  const double widthScale = widthPpem ? widthPpem / d.unitsPerEm : scale;
  tm.tmAveCharWidth = std::max(1, RoundHalfUp(d.avgWidth * widthScale));
  tm.tmMaxCharWidth = std::max(1, RoundHalfUp(d.maxWidth * widthScale));
  // Every weight that counts as bold is reported as FW_BOLD; a lighter one is reported as asked,
  // and an unset one as normal.
  tm.tmWeight = bold ? win::FW_BOLD : (lf.lfWeight > 0 ? lf.lfWeight : win::FW_NORMAL);
  tm.tmItalic = italic;
  tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
  tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
  tm.tmCharSet = lf.lfCharSet == win::DEFAULT_CHARSET ? win::ANSI_CHARSET : lf.lfCharSet;
}

/// A face asked of fontconfig and FreeType, with its metrics; `tenths` is the escapement it rotates by.
std::shared_ptr<FontFace> MakeFace(const win::LOGFONT& lf, int tenths) {
  // A name may fill the whole array without a terminator, so its length is bounded.
  const std::string asked(lf.lfFaceName, strnlen(lf.lfFaceName, win::LF_FACESIZE));
  const FaceAlias* alias = AliasOf(asked);
  const bool trueType = alias ? alias->trueType : true;
  const bool bold = lf.lfWeight >= win::FW_SEMIBOLD;
  const bool italic = lf.lfItalic != 0;
  // 1800 tenths of a degree are pi radians, so 900 becomes a quarter turn.
  const double angle = tenths * std::numbers::pi / 1800.0;
  const std::string family = alias ? alias->family : (asked.empty() ? "Liberation Sans" : asked);
  const Match m = Find(family, bold, italic, 0);
  auto face = std::make_shared<FontFace>();
  face->trueType = trueType;
  face->angle = angle;
  face->faceName = asked.empty() || (!alias && Lower(m.family) != Lower(asked)) ? m.family : asked;
  FaceRequest req{m.family.empty() ? family : m.family, bold, italic, 12, 0, angle};
  const DesignMetrics design = ReadDesignMetrics(m);
  const double ppem = PixelsPerEm(lf.lfHeight, design);
  req.ppem = static_cast<int>(ppem);
  const double scale = ppem / design.unitsPerEm;
  if (lf.lfWidth > 0) {
    // lfWidth asks for an average character width, so the em width is scaled by asked over
    // natural. With the default metrics at 16 pixels per em the natural average is 9.19; asking
    // for 12 gives 12 / 9.19 * 16 = 20.9, so 21. Clamping comes before the cast to keep the value
    // within int.
    req.widthPpem =
        static_cast<int>(std::clamp(std::round(lf.lfWidth / (design.avgWidth * scale) * ppem), 1.0, 4000.0));
  }
  face->file = Open(m, req);
  face->family = req.family;
  face->bold = bold;
  face->italic = italic;
  face->ppem = req.ppem;
  face->widthPpem = req.widthPpem;

  win::TEXTMETRIC& tm = face->metrics;
  FillTextMetrics(tm, lf, design, ppem, req.widthPpem, bold, italic);
  tm.tmPitchAndFamily = PitchAndFamily(lf.lfPitchAndFamily, req.family, trueType);
  if (bold && face->file && face->file->emboldened) tm.tmOverhang = 0;
  // The sign is turned so that the position counts pixels below the baseline: -217 units at 16
  // pixels per em give 2. The minimum of 1 keeps the line off the baseline at small sizes.
  face->underlinePosition = std::max(1, RoundHalfUp(-design.ulPos * scale));
  face->underlineThickness = std::max(1, RoundHalfUp(design.ulThick * scale));
  face->strikePosition = std::max(1, RoundHalfUp(design.strikePos * scale));
  return face;
}

}  // namespace

// Looks in three places, cheapest first: the last face, the weak cache, then MakeFace. The weak
// cache alone keeps nothing alive; fonts, `recent` and `lastFace` do.
std::shared_ptr<FontFace> ResolveFace(const win::LOGFONT& lf) {
  const std::string_view asked(lf.lfFaceName, strnlen(lf.lfFaceName, win::LF_FACESIZE));
  FaceKey key;
  // Stops at the terminator, so leftover bytes behind the name in the caller's array cannot make
  // equal fonts differ.
  std::transform(asked.begin(), asked.end(), key.face.begin(),
                 [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  key.height = lf.lfHeight;
  key.width = lf.lfWidth;
  key.weight = lf.lfWeight;
  key.italic = lf.lfItalic != 0;
  key.underline = lf.lfUnderline != 0;
  key.strikeOut = lf.lfStrikeOut != 0;
  key.charSet = lf.lfCharSet;
  key.pitchAndFamily = lf.lfPitchAndFamily;
  // Whole tenths of a degree, counter-clockwise, brought into [0, 3600); faces that do not rotate take none.
  const int tenths = ((lf.lfEscapement % 3600) + 3600) % 3600;
  // An escapement of -900 arrives here as 2700. For raster names the key keeps 0, so all their
  // escapements share the upright face.
  if (tenths != 0 && ReportsTrueType(std::string(asked))) key.tenths = tenths;

  static std::unordered_map<FaceKey, std::weak_ptr<FontFace>, FaceKeyHash> cache;
  // The faces used last stay alive after their fonts are gone: code that makes a font for each drawing (a new
  // bitmap's canvas) would otherwise ask fontconfig and FreeType again every time.
  static std::deque<std::shared_ptr<FontFace>> recent;
  constexpr size_t kRecentFaces = 16;
  const auto keep = [](const std::shared_ptr<FontFace>& face) {
    // Moves the face to the front, so the one dropped at the back is the least recently used.
    if (!recent.empty() && recent.front() == face) return;
    if (auto it = std::find(recent.begin(), recent.end(), face); it != recent.end()) recent.erase(it);
    recent.push_front(face);
    if (recent.size() > kRecentFaces) recent.pop_back();
  };
  // Fonts are mostly made alike one after another: the face asked for last (the first in `recent`) is found
  // without a search.
  static FaceKey lastKey;
  static std::shared_ptr<FontFace> lastFace;
  // `lastKey` starts zeroed and could equal a real request, hence the test of `lastFace`. Nothing
  // needs moving in `recent`, where this face is already first.
  if (lastFace && key == lastKey) return lastFace;
  // Creates an empty entry for a new key. If the face has died since, lock() gives null and the
  // entry is filled again.
  std::weak_ptr<FontFace>& cached = cache[key];
  std::shared_ptr<FontFace> face = cached.lock();
  if (!face) {
    face = MakeFace(lf, key.tenths);
    cached = face;
  }
  keep(face);
  lastKey = key;
  lastFace = face;
  return face;
}

// A DC without a font object is given the stock system font, and that choice is written into its
// state. The face is stored in the font object, so other DCs using the same font find it resolved.
FontFace& FaceOf(DCObject& dc) {
  FontObject* font = dc.state.fontObj.get();
  if (!font) {
    dc.state.font = win::GetStockObject(win::SYSTEM_FONT);
    dc.state.fontObj = FindSharedAs<FontObject>(dc.state.font, Kind::Font);
    font = dc.state.fontObj.get();
  }
  if (!font->face) font->face = ResolveFace(font->lf);
  return *font->face;
}

std::vector<std::string> FamilyNames() {
  Library();
  // A family usually has one file per style, so its name turns up repeatedly; the set drops the
  // repeats and sorts by byte value, capitals before small letters.
  std::set<std::string> names;
  // An empty pattern matches every installed font.
  FcPattern* pat = FcPatternCreate();
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_SCALABLE, nullptr);
  FcFontSet* set = FcFontList(nullptr, pat, os);
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* s = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &s) == FcResultMatch) {
        names.insert(reinterpret_cast<const char*>(s));
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  for (const char* n : {"Arial", "Courier New", "MS Sans Serif", "System", "Times New Roman"}) names.insert(n);
  return {names.begin(), names.end()};
}

std::vector<win::BYTE> FamilyCharsets(const std::string& family) {
  Library();
  // Each set by letters of its own that a font which covers it has.
  struct Probe {
    win::BYTE charset;
    // Both must be present for the set to count. The two Chinese sets share their first letter,
    // and the second tells simplified from traditional.
    char32_t letters[2];
  };
  static constexpr Probe kProbes[] = {{win::ANSI_CHARSET, {U'A', U'\u00E9'}},
                                      {win::SHIFTJIS_CHARSET, {U'\u3042', U'\u65E5'}},
                                      {win::HANGEUL_CHARSET, {U'\uAC00', U'\uD55C'}},
                                      {win::GB2312_CHARSET, {U'\u4E2D', U'\u56FD'}},
                                      {win::CHINESEBIG5_CHARSET, {U'\u4E2D', U'\u570B'}},
                                      {win::GREEK_CHARSET, {U'\u03B1', U'\u03A9'}},
                                      {win::TURKISH_CHARSET, {U'\u011F', U'\u0130'}},
                                      {win::VIETNAMESE_CHARSET, {U'\u01B0', U'\u1EA0'}},
                                      {win::HEBREW_CHARSET, {U'\u05D0', U'\u05E9'}},
                                      {win::ARABIC_CHARSET, {U'\u0627', U'\u0644'}},
                                      {win::BALTIC_CHARSET, {U'\u0117', U'\u012F'}},
                                      {win::RUSSIAN_CHARSET, {U'\u0431', U'\u0416'}},
                                      {win::THAI_CHARSET, {U'\u0E01', U'\u0E2A'}},
                                      {win::EASTEUROPE_CHARSET, {U'\u0150', U'\u0159'}}};
  std::vector<win::BYTE> sets;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  // Returns the closest font, so a family that is not installed is described by its substitute.
  FcPattern* found = FcFontMatch(nullptr, pat, &result);
  // Borrowed from `found`: it is not destroyed here, and `found` has to outlive the loop.
  FcCharSet* cs = nullptr;
  if (found && FcPatternGetCharSet(found, FC_CHARSET, 0, &cs) == FcResultMatch && cs) {
    for (const Probe& p : kProbes)
      if (FcCharSetHasChar(cs, p.letters[0]) && FcCharSetHasChar(cs, p.letters[1])) sets.push_back(p.charset);
    // A font without Latin letters that fills the private area is one of symbols.
    if (sets.empty() && FcCharSetHasChar(cs, 0xF041)) sets.push_back(win::SYMBOL_CHARSET);
  }
  if (found) FcPatternDestroy(found);
  FcPatternDestroy(pat);
  std::sort(sets.begin(), sets.end());
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  // Callers always get at least one set, even if no font was matched.
  if (sets.empty()) sets.push_back(win::ANSI_CHARSET);
  return sets;
}

bool FamilyKnown(const std::string& name) {
  // Names in the alias table are answered without listing the installed fonts.
  if (AliasOf(name)) return !name.empty();
  const std::string key = Lower(name);
  for (const std::string& n : FamilyNames()) {
    if (Lower(n) == key) return true;
  }
  return false;
}

// ResolveFace also uses this to decide whether a font may rotate. Names outside the alias table
// count as TrueType.
bool ReportsTrueType(const std::string& name) {
  const FaceAlias* a = AliasOf(name);
  return a ? a->trueType : true;
}

}  // namespace zyk::gdi::detail
