/*
 * Creates logical fonts as GDI objects, reports what a DC's font resolved to, and enumerates the
 * known families. Both creation calls end in one place, which copies the LOGFONT into a new
 * FontObject and registers it for a handle. The metric and face name queries look the DC up and
 * read the face FaceOf gives for it. Enumeration resolves a sample face per family and hands it to
 * a callback, whose 0 ends the run; the character set variant puts its own callback between that
 * loop and the caller's.
 */
#include <zyk/platform/gdi/text/font.h>

#include <cstring>

#include <zyk/platform/gdi/detail/font_engine.h>

namespace zyk::win {

using namespace zyk::gdi::detail;

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (!font) return 0;
  auto f = std::make_shared<FontObject>();
  f->lf = *font;
  // The caller's array may be full without a terminator; ending it here keeps the name a valid C
  // string of at most 31 bytes.
  f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return AddObject(f);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, const char* faceName) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  // The flags are compared with 0 first because a bare cast to BYTE would turn 0x100 into 0.
  lf.lfItalic = static_cast<BYTE>(italic != 0);
  lf.lfUnderline = static_cast<BYTE>(underline != 0);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // lfFaceName starts zeroed and its last byte is never written here, so a longer name still ends
  // in 0.
  if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

BOOL GetTextMetrics(HDC h, TEXTMETRIC* metrics) {
  DCObject* dc = FindDC(h);
  if (!dc || !metrics) return FALSE;
  *metrics = FaceOf(*dc).metrics;
  return TRUE;
}

int GetTextFace(HDC h, int size, char* name) {
  DCObject* dc = FindDC(h);
  if (!dc) return 0;
  const std::string& face = FaceOf(*dc).faceName;
  // Without a buffer the result counts the terminator, with one it does not: "Arial" gives 6 here
  // and 5 below.
  if (!name) return static_cast<int>(face.size() + 1);
  if (size <= 0) return 0;
  const size_t n = std::min(face.size(), static_cast<size_t>(size - 1));
  std::memcpy(name, face.data(), n);
  name[n] = 0;
  return static_cast<int>(n);
}

namespace {

/// Calls `proc` for one face at a typical size: its logical font, metrics and type bits.
int ReportFamily(const std::string& family, FONTENUMPROC proc, LPARAM data, bool& stop) {
  LOGFONT lf;
  std::strncpy(lf.lfFaceName, family.c_str(), LF_FACESIZE - 1);
  lf.lfHeight = 16;
  const auto face = ResolveFace(lf);
  TEXTMETRIC tm = face->metrics;
  lf.lfHeight = tm.tmHeight;
  lf.lfWeight = tm.tmWeight;
  lf.lfCharSet = tm.tmCharSet;
  // The pitch bit has opposite senses in the two structures, so 0x21 in the metrics becomes 0x22
  // here and 0x30 becomes 0x31.
  lf.lfPitchAndFamily = static_cast<BYTE>((tm.tmPitchAndFamily & 0xF0) |
                                          ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH));
  lf.lfOutPrecision = face->trueType ? OUT_TT_PRECIS : OUT_DEFAULT_PRECIS;
  const DWORD type = face->trueType ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
  const int result = proc(&lf, &tm, type, data);
  stop = result == 0;
  return result;
}

int Enumerate(const char* family, FONTENUMPROC proc, LPARAM data) {
  if (!proc) return 0;
  bool stop = false;
  int last = 1;
  if (family && *family) {
    if (!FamilyKnown(family)) return 1;  // nothing to report
    return ReportFamily(family, proc, data, stop);
  }
  for (const std::string& name : FamilyNames()) {
    last = ReportFamily(name, proc, data, stop);
    if (stop) break;
  }
  return last;
}

}  // namespace

int EnumFonts(HDC dc, const char* face, FONTENUMPROC proc, LPARAM data) {
  // A null DC is accepted because the enumeration does not use one; any other handle must be
  // known.
  if (dc && !FindDC(dc)) return 0;
  return Enumerate(face, proc, data);
}

int EnumFontFamilies(HDC dc, const char* family, FONTENUMPROC proc, LPARAM data) {
  if (dc && !FindDC(dc)) return 0;
  return Enumerate(family, proc, data);
}

int EnumFontFamiliesEx(HDC dc, const LOGFONT* font, FONTENUMPROC proc, LPARAM data, DWORD) {
  if ((dc && !FindDC(dc)) || !font || !proc) return 0;
  const BYTE wanted = font->lfCharSet;
  // The callback has a single LPARAM, so these travel behind a pointer to this local, which
  // outlives the calls Enumerate makes.
  struct Pass {
    FONTENUMPROC proc;
    LPARAM data;
    BYTE wanted;
  } pass{proc, data, wanted};
  // Each family once per set it covers, the set in the logical font and the metrics.
  auto perSet = [](const LOGFONT* lf, const TEXTMETRIC* tm, DWORD type, LPARAM p) {
    const auto& pass = *reinterpret_cast<const Pass*>(p);
    int last = 1;
    for (BYTE set : FamilyCharsets(lf->lfFaceName)) {
      if (pass.wanted != DEFAULT_CHARSET && set != pass.wanted) continue;
      LOGFONT copy = *lf;
      TEXTMETRIC metrics = *tm;
      copy.lfCharSet = set;
      metrics.tmCharSet = set;
      last = pass.proc(&copy, &metrics, type, pass.data);
      // ReportFamily sees this 0 and stops the family loop too, not just this family's sets.
      if (last == 0) return 0;
    }
    return last;
  };
  return Enumerate(font->lfFaceName, perSet, reinterpret_cast<LPARAM>(&pass));
}

}  // namespace zyk::win
