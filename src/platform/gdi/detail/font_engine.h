// Faces found through fontconfig and drawn with FreeType: metrics, advances and a cache of one-bit glyphs.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <zyk/platform/gdi/detail/raster.h>

namespace zyk::gdi::detail {

/// A glyph as runs of set pixels relative to the pen position on the baseline.
struct Glyph {
  int advance = 0;        ///< whole pixels along the baseline, before rotation
  int left = 0, top = 0;  ///< the bitmap's top-left relative to the pen (top is up, as FreeType has it)
  int width = 0, height = 0;
  std::vector<Span> runs;  ///< y counted down from the bitmap's top
};

struct FaceFile;

struct FontFace {
  win::TEXTMETRIC metrics;
  std::string faceName;  ///< the name asked for when it resolved, else the family found
  bool trueType = true;  ///< reported in metrics and enumeration
  double angle = 0;      ///< escapement in radians, counter-clockwise; 0 for faces that do not rotate
  int underlinePosition = 0, underlineThickness = 1, strikePosition = 0;
  std::shared_ptr<FaceFile> file;  ///< the FreeType face at this size
  std::unordered_map<char32_t, Glyph> glyphs;
  std::array<const Glyph*, 128> ascii{};  ///< the same glyphs, found without hashing
  // What was asked of fontconfig, for faces that stand in for missing characters.
  std::string family;
  bool bold = false, italic = false;
  int ppem = 12, widthPpem = 0;
  std::unordered_map<std::string, std::shared_ptr<FaceFile>> fallbacks;  ///< by file

  const Glyph& GlyphOf(char32_t c);
};

/// The face for a logical font, shared by all fonts that ask the same.
std::shared_ptr<FontFace> ResolveFace(const win::LOGFONT& lf);
/// The face of the font selected in the DC.
FontFace& FaceOf(DCObject& dc);

/// The families fontconfig knows, sorted, with the names we answer to as well.
std::vector<std::string> FamilyNames();
/// Whether a family is installed (or is one of the names we map onto one).
bool FamilyKnown(const std::string& name);
/// The character sets (ANSI_CHARSET, GREEK_CHARSET, ...) whose letters the family's font holds, in the order
/// the sets are numbered; SYMBOL_CHARSET alone for a font of symbols.
std::vector<win::BYTE> FamilyCharsets(const std::string& family);
/// Whether a face is reported as scalable TrueType ("MS Sans Serif" and "System" report as raster fonts).
bool ReportsTrueType(const std::string& name);

}  // namespace zyk::gdi::detail
