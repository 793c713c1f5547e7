/*
 * Implements pens, brushes and fonts as settings with a GDI handle that is made on first use. A
 * setter that finds a real change stores it, drops the handle where it depends on the setting, and
 * fires the change event; the next Handle call builds from the current fields. Pens and brushes
 * hold their own handles, while fonts get theirs from a process-wide, mutex-guarded table that
 * counts users. Dropping the handle before the event matters, since a listener may ask for the new
 * one at once.
 */
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/brush.h>
#include <zyk/platform/vcl/graphics/font.h>
#include <zyk/platform/vcl/graphics/pen.h>

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

namespace zyk {

namespace {

// Equal fonts share one handle: a form of hundreds of controls with the same
// font makes one, and its face is looked up once. Each user counts; the last
// one to let go deletes it. A handle a caller made and gave away is no share
// and is deleted as before. (Pens and brushes are cheap to make and change
// often while drawing: each keeps its own.)
class FontShare {
 public:
  // size, angles, styles, charset, pitch, face
  using Key = std::tuple<int, int, int, uint64_t, int, int, std::string>;

  // `make` runs under the lock and only for a key not yet present, so it must not call back into
  // this class: the mutex is not recursive. A failed `make` removes the new entry again, so that a
  // later call can retry, and counts no user.
  template <class Make>
  win::HGDIOBJ Acquire(const Key& key, Make make) {
    std::lock_guard guard(mutex_);
    auto [it, fresh] = byKey_.try_emplace(key);
    if (fresh) {
      it->second.handle = make();
      if (!it->second.handle) {
        byKey_.erase(it);
        return 0;
      }
      byHandle_.emplace(it->second.handle, it);
    }
    ++it->second.users;
    return it->second.handle;
  }

  /// Counts one user more of a shared handle; false for a handle that is none.
  bool Join(win::HGDIOBJ handle) {
    std::lock_guard guard(mutex_);
    const auto it = byHandle_.find(handle);
    if (it == byHandle_.end()) return false;
    ++it->second->second.users;
    return true;
  }

  // Serves shared and private handles alike. With three users the first two calls only lower the
  // count and the third deletes; a handle missing from the table is deleted straight away.
  void Release(win::HGDIOBJ handle) {
    std::unique_lock guard(mutex_);
    const auto it = byHandle_.find(handle);
    if (it != byHandle_.end()) {
      if (--it->second->second.users > 0) return;
      // The key entry goes first because its iterator is stored in the handle entry erased next.
      byKey_.erase(it->second);
      byHandle_.erase(it);
    }
    // Both entries are gone by now, so Acquire can no longer hand this handle out and the deletion
    // needs no lock.
    guard.unlock();
    win::DeleteObject(handle);
  }

  // Never destroyed: fonts in static objects outlive every static of this file.
  static FontShare& Instance() {
    static auto* share = new FontShare;
    return *share;
  }

 private:
  struct Entry {
    win::HGDIOBJ handle = 0;
    // Number of fonts holding the handle; an entry stays in the table only while this is above
    // zero.
    int users = 0;
  };
  using Map = std::map<Key, Entry>;
  // Guards both maps and the counts in them.
  std::mutex mutex_;
  Map byKey_;
  // Finds an entry by its handle. Keeping iterators works because std::map leaves them valid while
  // other entries come and go.
  std::unordered_map<win::HGDIOBJ, Map::iterator> byHandle_;
};

}  // namespace

void TGraphicsObject::Anchor() {}

ZYK_CLASS_DEFINITION(TGraphicsObject)
void TGraphicsObject::Describe(ClassBuilder<TGraphicsObject>&) {}

// Pen.

int PenModeToRop2(TPenMode mode) {
  // Indexed by the mode's ordinal, so the order here must match the enumerators of TPenMode.
  static constexpr int kRop2[] = {win::R2_BLACK,       win::R2_WHITE,      win::R2_NOP,         win::R2_NOT,
                                  win::R2_COPYPEN,     win::R2_NOTCOPYPEN, win::R2_MERGEPENNOT, win::R2_MASKPENNOT,
                                  win::R2_MERGENOTPEN, win::R2_MASKNOTPEN, win::R2_MERGEPEN,    win::R2_NOTMERGEPEN,
                                  win::R2_MASKPEN,     win::R2_NOTMASKPEN, win::R2_XORPEN,      win::R2_NOTXORPEN};
  return kRop2[mode];
}

ZYK_CLASS_DEFINITION(TPen)
void TPen::Describe(ClassBuilder<TPen>& c) {
  c.Published("Color", &TPen::Color, &TPen::SetColor).Default(clBlack);
  c.Published("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
  c.Published("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
  c.Published("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();
}
void TPen::SetWidth(int value) {
  if (value == width_) return;
  width_ = value;
  Changed();
}
void TPen::SetStyle(TPenStyle value) {
  if (value == style_) return;
  style_ = value;
  Changed();
}
void TPen::SetMode(TPenMode value) {
  if (value == mode_) return;
  mode_ = value;
  Changed();
}

// Every pen setter ends here, so no setting can change while a handle built from the old one stays
// cached.
void TPen::Changed() {
  DropHandle();
  Inherited::Changed();
}

void TPen::DropHandle() { handle_.Reset(); }

win::HPEN TPen::Handle() {
  if (!handle_) {
    // Indexed by the style's ordinal and therefore bound to the order of TPenStyle.
    static constexpr int kStyles[] = {win::PS_SOLID,      win::PS_DASH, win::PS_DOT,        win::PS_DASHDOT,
                                      win::PS_DASHDOTDOT, win::PS_NULL, win::PS_INSIDEFRAME};
    // A system colour is resolved at this moment; the pen keeps that RGB until its handle is
    // dropped.
    handle_.Reset(win::CreatePen(kStyles[style_], width_, ColorToRGB(color_)));
  }
  return handle_.Get();
}

void TPen::Assign(TPersistent* source) {
  if (auto* p = Cast<TPen>(source)) {
    // Assigning a pen to itself fires no event, unlike TFont::Assign.
    if (p == this) return;
    color_ = p->color_;
    width_ = p->width_;
    style_ = p->style_;
    mode_ = p->mode_;
    Changed();
    return;
  }
  Inherited::Assign(source);
}

void TPen::Destroy() {
  DropHandle();
  Inherited::Destroy();
}

// Brush.

ZYK_CLASS_DEFINITION(TBrush)
void TBrush::Describe(ClassBuilder<TBrush>& c) {
  c.Published("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite);
  c.Published("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::SetColor(TColor value) {
  // The same colour is still a change when the brush is clear or shows a pattern: giving a clear
  // white brush clWhite turns it solid.
  if (value == color_ && style_ != bsClear && !patternActive_) return;
  color_ = value;
  if (style_ == bsClear) style_ = bsSolid;
  patternActive_ = false;
  Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
  // While a pattern is active even the current style counts as a change, because setting it ends
  // the pattern.
  if (value == style_ && !patternActive_) return;
  style_ = value;
  patternActive_ = false;
  Changed();
}

// Null ends the pattern and brings back style and colour. There is no check for an equal value, so
// setting the same bitmap again also fires the event.
void TBrush::SetBitmap(TBitmap* value) {
  bitmap_ = value;
  patternActive_ = value != nullptr;
  Changed();
}

void TBrush::Changed() {
  DropHandle();
  Inherited::Changed();
}

void TBrush::DropHandle() { handle_.Reset(); }

win::HBRUSH TBrush::Handle() {
  // A pattern is taken afresh each time: its bitmap may have been repainted in place.
  if (patternActive_ && bitmap_ && !bitmap_->Empty()) {
    // The handle from the previous call is given up here, so callers should not hold on to a
    // pattern brush across calls. An empty bitmap skips this branch and uses the style instead.
    DropHandle();
    handle_.Reset(win::CreatePatternBrush(bitmap_->Handle()));
    return handle_.Get();
  }
  if (!handle_) {
    switch (style_) {
      case bsSolid:
        handle_.Reset(win::CreateSolidBrush(ColorToRGB(color_)));
        break;
      case bsClear: {
        win::LOGBRUSH lb;
        // A null brush paints nothing, so the colour is not needed.
        lb.lbStyle = win::BS_NULL;
        handle_.Reset(win::CreateBrushIndirect(lb));
        break;
      }
      default:
        // Maps hatch styles by their distance from bsHorizontal, which itself becomes
        // HS_HORIZONTAL. This needs the brush styles from there on to run in the same order as the
        // HS_ constants.
        handle_.Reset(win::CreateHatchBrush(
            static_cast<int>(style_) - static_cast<int>(bsHorizontal) + win::HS_HORIZONTAL, ColorToRGB(color_)));
    }
  }
  return handle_.Get();
}

void TBrush::Assign(TPersistent* source) {
  if (auto* b = Cast<TBrush>(source)) {
    if (b == this) return;
    color_ = b->color_;
    style_ = b->style_;
    bitmap_ = b->bitmap_;
    patternActive_ = b->patternActive_;
    Changed();
    return;
  }
  Inherited::Assign(source);
}

void TBrush::Destroy() {
  DropHandle();
  Inherited::Destroy();
}

// Font.

ZYK_CLASS_DEFINITION(TFont)
void TFont::Describe(ClassBuilder<TFont>& c) {
  c.Published("Charset", &TFont::Charset, &TFont::SetCharset).Default(win::DEFAULT_CHARSET);
  c.Published("Color", &TFont::Color, &TFont::SetColor).NoDefault();
  c.Published("Height", &TFont::Height, &TFont::SetHeight).NoDefault();
  c.Published("Name", &TFont::Name, &TFont::SetName);
  c.Published("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
  c.Published("Size", &TFont::Size, &TFont::SetSize).NotStored();
  c.Published("Style", &TFont::Style, &TFont::SetStyle).Default(TFontStyles{});
}

// Height -16 reads as 12 points; a positive cell height of 16 reads as -12.
int TFont::Size() const { return -MulDiv(height_, 72, kScreenPixelsPerInch); }

// Exact at 9 points, which give -12 pixels; other sizes are rounded to whole pixels.
void TFont::SetSize(int value) { SetHeight(-MulDiv(value, kScreenPixelsPerInch, 72)); }

void TFont::SetName(const TFontName& value) {
  if (value == name_ || value.empty()) return;
  name_ = value;
  DropHandle();
  Changed();
}

void TFont::SetHeight(int value) {
  // The current height still counts as a change on a rotated font, as setting it clears the
  // rotation.
  if (value == height_ && escapement_ == 0) return;
  height_ = value;
  escapement_ = orientation_ = 0;  // a new size ends a handle's rotation
  DropHandle();
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();  // the colour is no part of the handle: a taken-over rotation survives
}

void TFont::SetStyle(TFontStyles value) {
  if (value == style_) return;
  style_ = value;
  DropHandle();
  Changed();
}

void TFont::SetPitch(TFontPitch value) {
  if (value == pitch_) return;
  pitch_ = value;
  DropHandle();
  Changed();
}

void TFont::SetCharset(TFontCharset value) {
  if (value == charset_) return;
  charset_ = value;
  DropHandle();
  Changed();
}

// Gives up this font's claim only; other fonts with the same handle keep it alive.
void TFont::DropHandle() {
  if (handle_) FontShare::Instance().Release(handle_);
  handle_ = 0;
}

win::HFONT TFont::Handle() {
  if (!handle_) {
    // The key must hold every field the lambda reads, or fonts that differ would share one handle.
    // The colour is absent from both, so a red and a blue font can share.
    const FontShare::Key key{height_, escapement_, orientation_, style_.Bits(), charset_, pitch_, name_};
    handle_ = FontShare::Instance().Acquire(key, [this] {
      win::LOGFONT lf;
      lf.lfHeight = height_;
      lf.lfEscapement = escapement_;
      lf.lfOrientation = orientation_;
      lf.lfWeight = style_.Contains(fsBold) ? win::FW_BOLD : win::FW_NORMAL;
      lf.lfItalic = style_.Contains(fsItalic);
      lf.lfUnderline = style_.Contains(fsUnderline);
      lf.lfStrikeOut = style_.Contains(fsStrikeOut);
      lf.lfCharSet = charset_;
      lf.lfPitchAndFamily = pitch_ == fpFixed ? win::FIXED_PITCH : pitch_ == fpVariable ? win::VARIABLE_PITCH : 0;
      std::strncpy(lf.lfFaceName, name_.c_str(), win::LF_FACESIZE - 1);
      return win::CreateFontIndirect(&lf);
    });
  }
  return handle_;
}

void TFont::SetHandle(win::HFONT value) {
  win::LOGFONT lf;
  // A null or unreadable handle is ignored: settings and current handle stay, and no event fires.
  if (!value || !win::GetObject(value, sizeof lf, &lf)) return;
  // Setting the handle already held must not drop it, since that could delete it before it is kept
  // again. The settings are still read anew.
  if (value != handle_) {
    DropHandle();
    // Another font's handle is shared with it; one made by the caller becomes this font's own.
    FontShare::Instance().Join(value);
    handle_ = value;
  }
  // The length is bounded in case the face name fills the array without a terminator.
  name_ = TFontName(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, win::LF_FACESIZE)));
  height_ = lf.lfHeight;
  escapement_ = lf.lfEscapement;
  orientation_ = lf.lfOrientation;
  TFontStyles styles;
  // A semibold handle does not count as bold here, though it keeps drawing at its own weight until
  // it is dropped.
  if (lf.lfWeight >= win::FW_BOLD) styles += fsBold;
  if (lf.lfItalic) styles += fsItalic;
  if (lf.lfUnderline) styles += fsUnderline;
  if (lf.lfStrikeOut) styles += fsStrikeOut;
  style_ = styles;
  charset_ = lf.lfCharSet;
  // The fields were set directly because the setters would have dropped the handle just taken.
  // Changed only fires the event.
  Changed();
}

void TFont::Assign(TPersistent* source) {
  if (auto* f = Cast<TFont>(source)) {
    // Self-assignment keeps the handle and its rotation, yet the event below still fires.
    if (f != this) {
      DropHandle();
      name_ = f->name_;
      height_ = f->height_;
      color_ = f->color_;
      style_ = f->style_;
      pitch_ = f->pitch_;
      charset_ = f->charset_;
      // Rotation is not copied. A copy of an unrotated font therefore forms the same key and joins
      // the source's shared handle on its next Handle call.
      escapement_ = orientation_ = 0;
    }
    Changed();
    return;
  }
  Inherited::Assign(source);
}

// Without this the count would never reach zero and the shared handle would stay alive.
void TFont::Destroy() {
  DropHandle();
  Inherited::Destroy();
}

}  // namespace zyk
