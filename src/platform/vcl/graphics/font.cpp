/*
 * Keeps a font's settings and builds a GDI handle from them on demand. Setters for what the handle
 * depends on go through Changed, which deletes the cached handle before the event fires; the next
 * Handle call builds a new one. SetHandle works the other way round, reading the settings out of a
 * handle it then keeps.
 */
#include <zyk/platform/vcl/graphics/font.h>

#include <cstring>

#include <zyk/platform/gdi/font.h>
#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/gdi/rect.h>

namespace zyk {

void TFont::Describe(ClassBuilder<TFont>& c) {
  c.Published("Charset", &TFont::Charset, &TFont::SetCharset).Default(1);
  c.Published("Color", &TFont::Color, &TFont::SetColor).Default(clWindowText);
  c.Published("Height", &TFont::Height, &TFont::SetHeight);
  c.Published("Name", &TFont::Name, &TFont::SetName);
  c.Published("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
  // Size is worked out from height_, so storing Height is enough.
  c.Published("Size", &TFont::Size, &TFont::SetSize).NotStored();
  c.Published("Style", &TFont::Style, &TFont::SetStyle).Default(TFontStyles{});
}

void TFont::Destroy() {
  FreeHandle();
  Inherited::Destroy();
}

// Zeroing the field makes a second call harmless and tells Handle to build again.
void TFont::FreeHandle() {
  if (handle_) win::DeleteObject(handle_);
  handle_ = 0;
}

// The old handle goes first, so a listener that asks for Handle gets one with the new settings.
void TFont::Changed() {
  FreeHandle();
  Inherited::Changed();
}

// Copies the fields directly rather than through the setters, so a single event covers them all.
// The source's rotation and handle are not taken over.
void TFont::Assign(TPersistent* source) {
  if (auto* f = Cast<TFont>(source)) {
    name_ = f->name_;
    height_ = f->height_;
    color_ = f->color_;
    style_ = f->style_;
    pitch_ = f->pitch_;
    charset_ = f->charset_;
    escapement_ = 0;
    Changed();
    return;
  }
  Inherited::Assign(source);
}

void TFont::SetName(const TFontName& value) {
  if (value.empty() || value == name_) return;
  name_ = value;
  Changed();
}

// At 96 pixels per inch the height -11 gives 8.25, rounded to 8 points.
int TFont::Size() const { return -win::MulDiv(height_, 72, kPixelsPerInch); }

// The minus sign asks for a character height: 10 points at 96 pixels per inch become -13, which
// Size reads back as 10.
void TFont::SetSize(int points) { SetHeight(-win::MulDiv(points, kPixelsPerInch, 72)); }

void TFont::SetHeight(int value) {
  if (value == height_) return;
  height_ = value;
  escapement_ = 0;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  // The colour is not part of the handle: keep it, and with it a taken handle's escapement.
  OnChange(this);
}

void TFont::SetStyle(TFontStyles value) {
  if (value == style_) return;
  style_ = value;
  Changed();
}

void TFont::SetPitch(TFontPitch value) {
  if (value == pitch_) return;
  pitch_ = value;
  Changed();
}

void TFont::SetCharset(TFontCharset value) {
  if (value == charset_) return;
  charset_ = value;
  Changed();
}

win::HFONT TFont::Handle() {
  if (!handle_) {
    win::LOGFONT lf;
    lf.lfHeight = height_;
    lf.lfEscapement = escapement_;
    lf.lfOrientation = escapement_;
    lf.lfWeight = style_.Contains(fsBold) ? win::FW_BOLD : win::FW_NORMAL;
    lf.lfItalic = style_.Contains(fsItalic);
    lf.lfUnderline = style_.Contains(fsUnderline);
    lf.lfStrikeOut = style_.Contains(fsStrikeOut);
    lf.lfCharSet = charset_;
    lf.lfPitchAndFamily = pitch_ == fpFixed ? win::FIXED_PITCH : (pitch_ == fpVariable ? win::VARIABLE_PITCH : 0);
    std::strncpy(lf.lfFaceName, name_.c_str(), win::LF_FACESIZE - 1);
    // If creation fails handle_ stays 0, and the next call tries again.
    handle_ = win::CreateFontIndirect(&lf);
  }
  return handle_;
}

void TFont::SetHandle(win::HFONT font) {
  if (font == handle_) return;
  win::LOGFONT lf;
  FreeHandle();
  // A null or unreadable handle is not adopted: the settings stay, and the next Handle call builds
  // from them.
  if (!font || win::GetObject(font, sizeof lf, &lf) != static_cast<int>(sizeof lf)) {
    Changed();
    return;
  }
  name_ = std::string(lf.lfFaceName);
  height_ = lf.lfHeight;
  escapement_ = lf.lfEscapement;
  TFontStyles s;
  // Weights from semibold up count as bold, so a rebuilt handle gets FW_BOLD whatever the exact
  // weight was.
  if (lf.lfWeight >= win::FW_SEMIBOLD) s.Include(fsBold);
  if (lf.lfItalic) s.Include(fsItalic);
  if (lf.lfUnderline) s.Include(fsUnderline);
  if (lf.lfStrikeOut) s.Include(fsStrikeOut);
  style_ = s;
  charset_ = lf.lfCharSet;
  Inherited::Changed();
  handle_ = font;
}

}  // namespace zyk
