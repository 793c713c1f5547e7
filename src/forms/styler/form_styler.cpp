/*
 * Paints over the caption that the frame has drawn. WndProc lets the frame handle WM_NCPAINT and
 * WM_NCACTIVATE first and then calls PaintCaption, which the property setters reach through
 * Repaint. active_, set by WM_NCACTIVATE, picks the colours and, with fsInactiveGradient, whether
 * the caption is styled at all; icon_ keeps the icon as last captured, for paints that follow no
 * fresh drawing by the frame. Without fsUseFormCaption, Init moves the form's text into caption_
 * and leaves one space in its place, and RestoreState puts it back.
 */
#include <zyk/forms/styler/form_styler.h>

#include <cstring>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/foundation/windows/nc_metrics.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKFormStyler)
void TZYKFormStyler::Describe(ClassBuilder<TZYKFormStyler>& c) {
  c.Property("About", &TZYKFormStyler::about_).NotStored();
  // The defaults for Alignment, Colors, PaintMode and Options repeat the initial values of the
  // fields in the class; change both together.
  c.Property("Alignment", &TZYKFormStyler::Alignment, &TZYKFormStyler::SetAlignment).Default(taLeftJustify);
  c.Property("Colors", &TZYKFormStyler::Colors, &TZYKFormStyler::SetColors).Default(32);
  c.Property("Enabled", &TZYKFormStyler::Enabled, &TZYKFormStyler::SetEnabled).Default(true);
  c.Published("Font", &TZYKFormStyler::Font, &TZYKFormStyler::SetFont);
  c.Published("Font3D", &TZYKFormStyler::Font3D, &TZYKFormStyler::SetFont3D);
  c.Property("PaintMode", &TZYKFormStyler::PaintMode, &TZYKFormStyler::SetPaintMode).Default(pcControl);
  c.Property("Options", &TZYKFormStyler::Options, &TZYKFormStyler::SetOptions)
      .Default(TZYKFormStyleOptions{fsAdjustRect, fsUseDefaultFont, fsUseFormCaption, fsCheckSystemGradient});
  c.Published("OnPaint", &TZYKFormStyler::OnPaint);
  c.Published("OnCaptionPaint", &TZYKFormStyler::OnCaptionPaint);
}

void TZYKFormStyler::Create(TComponent* owner) {
  Inherited::Create(owner);
  const TNotifyEvent changed = TNotifyEvent::Bind(this, &TZYKFormStyler::GetChange);
  font_.Reset(New<TFont>());
  font_->OnChange = changed;
  UseFrameWindow = true;
  icon_.Reset(New<TBitmap>());
  font3D_.Reset(New<TZYK3DCaption>());
  font3D_->OnChange = changed;
  canvas_.Reset(New<TCanvas>());
  // A second styler on one form is refused only while designing.
  if (ComponentState().Contains(csDesigning) && ZYKCheckForSameClass(owner, StaticClass(), false))
    throw ZYKEOneInstError(ClassName(), 0);
}

void TZYKFormStyler::Destroy() {
  if (font_) font_->OnChange = nullptr;
  if (font3D_) font3D_->OnChange = nullptr;
  Inherited::Destroy();
}

void TZYKFormStyler::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  // The caption on the screen already carries the gradient, so the icon is not captured again from
  // it.
  if (paintMode_ != pcNone) Repaint(false);
}

void TZYKFormStyler::SetColors(TZYKColorCount value) {
  // Clamped before the comparison: 250 becomes 236, and setting 250 once more changes nothing and
  // paints nothing.
  value = std::clamp<TZYKColorCount>(value, 2, 236);
  if (value == colors_) return;
  colors_ = value;
  if (paintMode_ == pcControl) Repaint(false);
}

void TZYKFormStyler::SetPaintMode(TZYKPaintMode value) {
  if (value == paintMode_) return;
  paintMode_ = value;
  // paintMode_ already holds pcNone here, so WndProc passes the message sent by NCPaint straight
  // on and the frame's own caption replaces the styled one.
  if (paintMode_ == pcNone)
    NCPaint();
  else
    Repaint(true);
}

void TZYKFormStyler::SetOptions(TZYKFormStyleOptions value) {
  if (value == options_) return;
  options_ = value;
  if (paintMode_ == pcNone)
    NCPaint();
  else
    Repaint(true);
}

// Lasts only without fsUseFormCaption; with it, PaintCaption overwrites caption_ with the form's
// text.
void TZYKFormStyler::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  if (paintMode_ != pcNone) Repaint(false);
}

void TZYKFormStyler::Init() {
  if (!Enabled()) return;
  Inherited::Init();
  TCustomForm* form = GetOwnerForm();
  if (form && !options_.Contains(fsUseFormCaption)) {
    // Reading the form's caption asks the window for its text, and WndProc would answer with the
    // single space; the flag lets the real text through until the block ends.
    Restore reading(readingText_, true);
    caption_ = std::string(form->Caption());
    form->SetCaption(TCaption(" "));
  }
  // While the form is still loading nothing is painted; its first WM_NCPAINT does that.
  if (!ComponentState().Contains(csLoading)) Repaint(true);
}

void TZYKFormStyler::RestoreState() {
  // An empty icon_ is not drawn, so a later start cannot show an old icon before it captures a new
  // one.
  icon_->SetSize(0, 0);
  TCustomForm* form = GetOwnerForm();
  if (form && !options_.Contains(fsUseFormCaption)) form->SetCaption(TCaption(caption_));
  if (!ComponentState().Contains(csDestroying)) NCPaint();
}

void TZYKFormStyler::NCPaint() {
  if (!ValidOwner()) return;
  if (TCustomForm* form = GetOwnerForm()) win::SendMessage(form->Handle(), win::WM_NCACTIVATE, 1, 0);
}

void TZYKFormStyler::ForceNCPaint() {
  if (ValidOwner()) PaintCaption(false);
}

// The font and its effects matter only when the system caption font is not in use.
void TZYKFormStyler::GetChange(TObject*) {
  if (paintMode_ != pcNone && !options_.Contains(fsUseDefaultFont)) Repaint(false);
}

void TZYKFormStyler::Repaint(bool captureIcon) { PaintCaption(captureIcon); }

// An inactive caption gets the system's inactive text colour, whatever the options say. The font's
// own colour needs fsUseFontColor and the absence of fsUseDefaultFont.
TColor TZYKFormStyler::TextColor() const {
  if (!active_) return clInactiveCaptionText;
  if (options_.Contains(fsUseFontColor) && !options_.Contains(fsUseDefaultFont)) return font_->Color();
  // Text on the black end of the gradient would vanish.
  return ColorToRGB(clCaptionText) == ColorToRGB(clBlack) ? MakeColor(0xFFFFFF) : clCaptionText;
}

// Draws in layers: background and icon, then text. `captureIcon` asks for the icon to be copied
// from the screen first, which gives a clean copy only when the frame has just drawn it. painting_
// turns away a call made from inside a paint event.
void TZYKFormStyler::PaintCaption(bool captureIcon) {
  TCustomForm* form = GetOwnerForm();
  const win::HWND window = HookedWindow();
  if (ComponentState().Contains(csDesigning) || !Enabled() || paintMode_ == pcNone || !form || !window ||
      !win::IsWindowVisible(window) || !form->HandleAllocated() || painting_)
    return;
  // From Windows 98 on, the system can draw gradient captions itself; with more than 8 bits of
  // colour the caption is left to it.
  if (ZYKSIWindows98 && options_.Contains(fsCheckSystemGradient) && ZYKSIColorDepth() > 8) return;
  if (options_.Contains(fsUseFormCaption)) caption_ = std::string(form->Caption());

  user::TakenDC dc(window, true);
  painting_ = true;
  canvas_->SetHandle(dc);
  // Declared after `dc`, so it runs first at every return: the canvas lets go of the handle before
  // the DC is released.
  ScopeExit done([this] {
    canvas_->SetHandle(0);
    painting_ = false;
  });

  uint16_t flags = ncfCaptionToText;
  if (paintMode_ == pcOwnerDraw && options_.Contains(fsAdjustRect)) flags |= ncfIconStartsText;
  if (form->BorderStyle() == bsSingle) flags |= ncfSingleThinBorder;
  TRect c, t;
  // `flags` goes in with the wishes set above and comes back with what was found; ncfShowsIcon and
  // ncfToolCaption are read from it below.
  ZYKNCCalcDrawingArea(window, c, t, flags);
  const bool styled = active_ || options_.Contains(fsInactiveGradient);

  // Hands an event a canvas clipped to its rectangle, so that a handler cannot paint over the
  // frame. SavedDC takes the clipping back, along with other changes to the DC's state.
  const auto clipped = [&](const TRect& r, const TZYKPaintEvent& event) {
    gdi::SavedDC saved(dc);
    win::IntersectClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
    event(this, canvas_.Get(), r);
  };
  if (paintMode_ == pcOwnerDraw) {
    if (OnPaint) clipped(c, OnPaint);
  } else {
    const bool icon = (flags & ncfShowsIcon) != 0;
    if (icon && captureIcon) {
      // The icon's area runs from the caption's left edge to the start of the text: with c.Left 4
      // and t.Left 24 it is 20 pixels wide.
      icon_->SetSize(t.Left - c.Left, c.Height());
      win::BitBlt(icon_->Canvas().Handle(), 0, 0, icon_->Width(), icon_->Height(), dc, c.Left, c.Top, win::SRCCOPY);
    }
    if (styled) {
      ZYKGradientPaint(*canvas_, c, clBlack, active_ ? clActiveCaption : clInactiveCaption, colors_, gstHorizontal, 0,
                       0);
      // The icon on the gradient, without the caption colour it was captured on.
      if (icon && icon_->Width() > 0) {
        TRect drawn;
        ZYKBmpDraw(*canvas_, Bounds(c.Left, c.Top, icon_->Width(), icon_->Height()), icon_.Get(), kBmpTransparent,
                   icon_->TransparentColor(), drawn);
      }
    }
  }

  if (options_.Contains(fsUseDefaultFont)) {
    win::NONCLIENTMETRICS metrics;
    win::SystemParametersInfo(win::SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // Tool windows have a lower caption, for which the system keeps a font of its own.
    const bool small = (flags & ncfToolCaption) != 0;
    canvas_->Font().SetName(small ? metrics.lfSmCaptionFontName : metrics.lfCaptionFontName);
    canvas_->Font().SetHeight(small ? metrics.lfSmCaptionFontHeight : metrics.lfCaptionFontHeight);
    canvas_->Font().SetStyle(metrics.lfCaptionFontBold ? TFontStyles{fsBold} : TFontStyles{});
  } else {
    canvas_->Font().Assign(font_.Get());
  }
  canvas_->Brush().SetStyle(bsClear);
  // Set after the font, because Assign brings the colour of font_ with it.
  canvas_->Font().SetColor(TextColor());

  // The text is then the handler's business: without one, none is painted.
  if (options_.Contains(fsDrawCaptionEvent) || paintMode_ == pcOwnerDraw) {
    if (OnCaptionPaint) clipped(t, OnCaptionPaint);
    return;
  }
  if (!active_ && options_.Contains(fsUseFormCaption) && !options_.Contains(fsInactiveGradient)) return;
  if (!styled) return;  // the frame's own inactive caption stays
  const uint32_t align = alignment_ == taRightJustify ? win::DT_RIGHT
                         : alignment_ == taCenter     ? win::DT_CENTER
                                                      : win::DT_LEFT;
  // DT_NOPREFIX keeps an ampersand as a character, so "Cut & Paste" is shown as written.
  // DT_VCENTER works only together with DT_SINGLELINE.
  const uint32_t format = align | win::DT_NOPREFIX | win::DT_SINGLELINE | win::DT_VCENTER;
  if (options_.Contains(fsUseDefaultFont)) {
    win::RECT r = t;
    win::DrawText(canvas_->Handle(), caption_.c_str(), static_cast<int>(caption_.size()), &r, format);
  } else {
    ZYKDrawTextExt(*canvas_, caption_, font3D_.Get(), t, format, TZYKDrawTextStyles{dtEnabled, dtClip}, nullptr);
  }
}

win::LRESULT TZYKFormStyler::CallBelow(TMessage& message) {
  PassOn(message);
  return message.Result;
}

// When disabled or in pcNone it steps aside entirely, text requests included.
void TZYKFormStyler::WndProc(TMessage& message) {
  if (!Enabled() || paintMode_ == pcNone) {
    PassOn(message);
    return;
  }
  // Handlers further down may free this component while the message is passed on; after that only
  // `message`, which belongs to the caller, may be used.
  Weak<TZYKFormStyler> self(this);
  switch (message.Msg) {
    case win::WM_GETTEXT:
    case win::WM_GETTEXTLENGTH:
      if (options_.Contains(fsUseFormCaption) || readingText_) break;
      // Asked by anyone, the window's text is the one space the form's caption holds.
      if (message.Msg == win::WM_GETTEXTLENGTH) {
        message.Result = 1;
      } else {
        auto* buffer = reinterpret_cast<char*>(message.LParam);
        const size_t size = message.WParam;
        if (!buffer || size == 0) {
          message.Result = 0;
        } else {
          // WParam counts the terminator too. A size of 2 or more gets the space and the
          // terminator and answers 1; a size of 1 gets the terminator alone and answers 0.
          const size_t copied = size >= 2 ? 1 : 0;
          std::memcpy(buffer, " ", copied);
          buffer[copied] = '\0';
          message.Result = static_cast<win::LRESULT>(copied);
        }
      }
      return;
    case win::WM_NCPAINT:
      // The frame draws first: its icon is the source for the capture, and its caption would
      // otherwise cover the styled one.
      CallBelow(message);
      if (self && (active_ || options_.Contains(fsInactiveGradient))) PaintCaption(true);
      message.Result = 0;
      return;
    case win::WM_NCACTIVATE:
      // Stored before the message goes on, so that PaintCaption, and any paint the frame sets off
      // meanwhile, uses the new state.
      active_ = message.WParam != 0;
      CallBelow(message);
      if (self && (active_ || options_.Contains(fsInactiveGradient))) PaintCaption(false);
      // A nonzero answer lets the change of activation proceed; for a window being deactivated, 0
      // would prevent it.
      message.Result = 1;
      return;
    default:
      break;
  }
  PassOn(message);
}

}  // namespace zyk
