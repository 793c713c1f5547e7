/*
 * Gives a panel and a button the outline of a region object and paints them to match. In both, a
 * change of the region reaches GetChange, which computes the outline from the client area and
 * applies it; a new window and WM_SIZE do the same through ApplyRegion. In the button, mouse, key
 * and focus handlers keep pressed_ and focused_, and Paint derives the border, the picture and the
 * caption's place from them. Each control detaches its region before freeing it.
 */
#include <zyk/extended/regions/region_controls.h>

#include <algorithm>
#include <cstring>

#include <zyk/controls/base/control_messages.h>
#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/foundation/graphics/align_rect.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

namespace {

TRect Moved(const TRect& r, int dx, int dy) { return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy); }

}  // namespace

// The region panel.

ZYK_CLASS_DEFINITION(TZYKPanelShape)
void TZYKPanelShape::Describe(ClassBuilder<TZYKPanelShape>& c) {
  c.Published("Region", &TZYKPanelShape::Region, &TZYKPanelShape::SetRegion);
  c.Published("UseRgnBitmap", &TZYKPanelShape::UseRgnBitmap, &TZYKPanelShape::SetUseBitmap).Default(true);
  c.Publish({"About",        "Align",       "Caption",     "Color",          "Cursor",    "DragCursor", "DragMode",
             "FillObject",   "Font",        "FontFx",      "Hint",           "ImageList", "ImageIndex", "ListIndex",
             "Locked",       "ParentColor", "ParentFont",  "ParentShowHint", "PopupMenu", "QuickDraw",  "ShowHint",
             "TabOrder",     "TabStop",     "Transparent", "Visible",        "OnClick",   "OnDblClick", "OnDragDrop",
             "OnDragOver",   "OnEndDrag",   "OnEnter",     "OnExit",         "OnKeyDown", "OnKeyUp",    "OnMouseDown",
             "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp",      "OnResize",  "OnStartDrag"});
  // Its own clBtnFace, as every fill panel.
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKPanelShape::Create(TComponent* owner) {
  Inherited::Create(owner);
  region_ = MakeOwned<TZYKBorderRegion>();
  region_->SetControl(this);
  // Bound after SetControl, so that attaching the panel cannot call GetChange during construction.
  region_->OnChange = TNotifyEvent::Bind(this, &TZYKPanelShape::GetChange);
  useRgnBitmap_ = true;
}

void TZYKPanelShape::Destroy() {
  if (region_) {
    // The region loses its handler and its control before it is freed, so that nothing it does on
    // the way out reaches the panel.
    region_->OnChange = nullptr;
    region_->SetControl(nullptr);
  }
  region_.Reset();
  Inherited::Destroy();
}

void TZYKPanelShape::SetUseBitmap(bool value) {
  if (value == useRgnBitmap_) return;
  useRgnBitmap_ = value;
  // The flag is already stored here, so a CreateBack set off by the fill's change reads the new
  // value. With sfNone no fill of the user's covers the region's picture.
  if (value) FillObject().SetFillStyle(sfNone);
  GetChange(nullptr);
}

void TZYKPanelShape::CreateBack(bool force) {
  if (ComponentState().Contains(csLoading)) return;
  // This branch paints on every call, whatever force says. A 300 by 200 picture on a 120 by 80
  // panel gives a 120 by 80 cache; a 100 by 50 picture gives one of 100 by 50. The fill goes over
  // the copied picture, so the copy must come first.
  if (region_ && region_->Shape() == rsBitmap && useRgnBitmap_) {
    if (!back_) back_.Reset(New<TBitmap>());
    // The part of the picture that the panel covers: a picture larger than the panel costs no more.
    TBitmap& picture = region_->Mask().BorderBmp();
    const int w = std::min(picture.Width(), ClientWidth()), h = std::min(picture.Height(), ClientHeight());
    back_->SetSize(std::max(w, 0), std::max(h, 0));
    if (w > 0 && h > 0) back_->Canvas().CopyRect(Rect(0, 0, w, h), picture.Canvas(), Rect(0, 0, w, h));
    FillObject().FillCanvas(back_->Canvas(), Rect(0, 0, back_->Width(), back_->Height()), Color());
    return;
  }
  Inherited::CreateBack(force);
}

// Replaces the inherited test: caption and fill do not count here. With rbNone the inherited Paint
// stops after the background and draws neither bevel nor caption.
bool TZYKPanelShape::GetEmpty() { return region_->Border().Style() == rbNone; }

void TZYKPanelShape::ApplyRegion() {
  // Messages can arrive before Create has made the region or while the panel is being destroyed;
  // neither is a time to shape the window.
  if (!region_ || ComponentState().Contains(csDestroying)) return;
  region_->CreateRegion(ClientRect());
  region_->SetRegion();
}

void TZYKPanelShape::GetChange(TObject* sender) {
  Inherited::GetChange(sender);
  // Only the region as sender changes the outline; font, fill and caption changes leave it alone.
  if (sender && Cast<TZYKBorderRegion>(sender)) ApplyRegion();
}

void TZYKPanelShape::Loaded() {
  Inherited::Loaded();
  // Passing the region as sender makes GetChange apply the outline with the settings just read
  // from the form.
  GetChange(region_.Get());
}

void TZYKPanelShape::CreateWnd() {
  Inherited::CreateWnd();
  // A newly created window has no region of its own, so the outline is applied again each time the
  // handle is made.
  ApplyRegion();
}

void TZYKPanelShape::Dispatch(TMessage& message) {
  // The inherited handling comes first, so that ApplyRegion reads the client area of the new size.
  Inherited::Dispatch(message);
  if (message.Msg == win::WM_SIZE) ApplyRegion();
}

void TZYKPanelShape::Paint() {
  if (ComponentState().Contains(csDestroying) || ComponentState().Contains(csLoading) || !HandleAllocated()) return;
  Inherited::Paint();
  // The region's border is drawn last, over the fill, the bevel and the caption.
  region_->PaintRegionShape(Canvas(), ZYKExpandRect(ClientRect(), -2));
}

// The region button.

ZYK_CLASS_DEFINITION(TZYKWndButtonShape)
void TZYKWndButtonShape::Describe(ClassBuilder<TZYKWndButtonShape>& c) {
  using B = TZYKWndButtonShape;
  c.Published("Region", &B::Region, &B::SetRegion);
  c.Published("Style", &B::Style, &B::SetStyle).Default(wbSimple);
  c.Published("ButtonLayout", &B::ButtonLayout, &B::SetButtonLayout);
  c.Published("FontFX", &B::FontFX, &B::SetFontFX);
  c.Published("Glyph", &B::Glyph, &B::SetGlyph);
  c.Published("NumGlyphs", &B::NumGlyphs, &B::SetNumGlyphs).Default(TZYKNumGlyphs{1});
  // The index picks the entry of flags_: 0 MultiLine, 1 RepeatedClick, 2 EnterColorChange.
  // RepeatingInterval has indices of its own and uses 1, the one SetInteger accepts.
  c.Indexed("MultiLine", 0, &B::GetBoolean, &B::SetBoolean).Default(true);
  c.Published("EnterColor", &B::EnterColor, &B::SetEnterColor).Default(clCaptionText);
  c.Indexed("EnterColorChange", 2, &B::GetBoolean, &B::SetBoolean).Default(false);
  c.Indexed("RepeatedClick", 1, &B::GetBoolean, &B::SetBoolean).Default(false);
  c.Indexed("RepeatingInterval", 1, &B::GetInteger, &B::SetInteger).Default(10);
  c.Published("ModalResult", &B::ModalResult, &B::SetModalResult).Default(0);
  c.Publish({"About",      "Caption",     "Color",        "Cursor",      "DragCursor",  "Enabled",    "FillObject",
             "Flat",       "Font",        "ImageIndex",   "ImageList",   "ListIndex",   "ParentFont", "ParentShowHint",
             "PopupMenu",  "ShowHint",    "TabOrder",     "TabStop",     "Transparent", "Visible",    "OnClick",
             "OnDragDrop", "OnDragOver",  "OnEndDrag",    "OnEnter",     "OnExit",      "OnKeyDown",  "OnKeyPress",
             "OnKeyUp",    "OnMouseDown", "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp",  "OnStartDrag"});
  // Matches the SetTabStop(true) in Create; with another default the form file would lose a
  // changed value.
  c.Redeclare("TabStop").Default(true);
}

void TZYKWndButtonShape::Create(TComponent* owner) {
  Inherited::Create(owner);
  // One handler serves all four objects; GetChange tells them apart by the sender.
  const TNotifyEvent changed = TNotifyEvent::Bind(this, &TZYKWndButtonShape::GetChange);
  // Replaces the inherited set instead of adding to it, so a style that is not named here is off.
  SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
  SetTabStop(true);
  region_ = MakeOwned<TZYKRegion>();
  region_->SetControl(this);
  region_->OnChange = changed;
  layout_ = MakeOwned<TZYKButtonLayout>();
  layout_->OnChange = changed;
  fontFX_ = MakeOwned<TZYKFxCaption>();
  fontFX_->OnChange = changed;
  glyph_.Reset(New<TZYKGlyph>());
  glyph_->OnChange = changed;
}

void TZYKWndButtonShape::Destroy() {
  if (region_) {
    region_->OnChange = nullptr;
    region_->SetControl(nullptr);
  }
  if (layout_) layout_->OnChange = nullptr;
  if (fontFX_) fontFX_->OnChange = nullptr;
  if (glyph_) glyph_->OnChange = nullptr;
  region_.Reset();
  layout_.Reset();
  fontFX_.Reset();
  glyph_.Reset();
  Inherited::Destroy();
}

void TZYKWndButtonShape::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // Always written: 8 bytes, X then Y, 32-bit signed little-endian; a shorter block changes what it holds.
  filer.DefineBinaryProperty(
      "CaptionStart",
      [this](TStream& stream) {
        uint8_t bytes[8];
        const int64_t n = std::min<int64_t>(8, stream.Remaining());
        // The buffer starts out with the present position, so a block of 4 bytes replaces X and
        // keeps Y. Of a longer block only the first 8 bytes are read.
        int32_t values[2] = {captionStart_.X, captionStart_.Y};
        std::memcpy(bytes, values, sizeof bytes);
        if (n > 0) stream.ReadBuffer(bytes, n);
        std::memcpy(values, bytes, sizeof bytes);
        captionStart_ = TPoint{values[0], values[1]};
      },
      [this](TStream& stream) {
        const int32_t values[2] = {captionStart_.X, captionStart_.Y};
        stream.WriteBuffer(values, sizeof values);
      },
      true);
}

void TZYKWndButtonShape::SetStyle(TZYKWndButtonStyle value) {
  if (value == style_) return;
  style_ = value;
  GetChange(nullptr);
}

void TZYKWndButtonShape::SetBoolean(int index, bool value) {
  if (index >= 0 && index <= 2) flags_[index] = value;
}

void TZYKWndButtonShape::SetInteger(int index, int32_t value) {
  if (index == 1) repeatingInterval_ = value;
}

void TZYKWndButtonShape::SetNumGlyphs(TZYKNumGlyphs value) {
  if (value == glyph_->NumGlyphs()) return;
  glyph_->SetNumGlyphs(value);
  Repaint();
}

void TZYKWndButtonShape::SetGlyph(TBitmap* value) {
  // A glyph set at run time takes the place of the image list. While loading the list stays, or a
  // Glyph read after ImageList would drop the list just read.
  if (!ComponentState().Contains(csLoading) && ImageList()) SetImageList(nullptr);
  glyph_->SetGlyph(value);
  Invalidate();
}

void TZYKWndButtonShape::SetCaptionStart(TPoint value) {
  // An X of -1 means no fixed place: Paint then leaves the position to the layout and ignores Y.
  // Otherwise the point is the bottom left corner of the caption with its glyph.
  captionStart_ = value;
  GetChange(nullptr);
}

void TZYKWndButtonShape::ApplyRegion() {
  if (!region_ || ComponentState().Contains(csDestroying)) return;
  region_->CreateRegion(ClientRect());
  region_->SetRegion();
}

void TZYKWndButtonShape::GetChange(TObject* sender) {
  Inherited::GetChange(sender);
  if (sender && Cast<TZYKRegion>(sender)) ApplyRegion();
}

bool TZYKWndButtonShape::CheckOptimized() { return Inherited::CheckOptimized() || region_->Shape() == rsBitmap; }

void TZYKWndButtonShape::CreateWnd() {
  Inherited::CreateWnd();
  ApplyRegion();
}

void TZYKWndButtonShape::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Any mouse button takes the focus, but only the left one presses. The focus comes first, so the
  // pressed look is painted with focused_ already up to date.
  if (CanFocus()) SetFocus();
  Inherited::MouseDown(button, shift, x, y);
  if (button == mbLeft) {
    pressed_ = true;
    Repaint();
  }
}

void TZYKWndButtonShape::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  // A press that was already ended, as by the loss of focus, needs no second repaint.
  if (pressed_) {
    pressed_ = false;
    Repaint();
  }
}

void TZYKWndButtonShape::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  // Windows repeats the key-down message while the space bar is held; the test on pressed_ lets
  // only the first one repaint. The inherited call comes first, so an event handler that changes
  // key is respected.
  if (key == win::VK_SPACE && !pressed_) {
    pressed_ = true;
    Repaint();
  }
}

void TZYKWndButtonShape::KeyUp(uint16_t& key, TShiftState shift) {
  Inherited::KeyUp(key, shift);
  if (key == win::VK_SPACE) {
    // Only a press that this button saw ends in a click.
    const bool wasPressed = pressed_;
    // Cleared and repainted before OnClick, so the button is already up while a long handler or a
    // dialog runs.
    pressed_ = false;
    Repaint();
    if (wasPressed) OnClick(this);
  }
}

void TZYKWndButtonShape::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_SETFOCUS:
      Inherited::Dispatch(message);
      focused_ = true;
      Repaint();
      return;
    case win::WM_KILLFOCUS:
      Inherited::Dispatch(message);
      focused_ = false;
      // The key-up of a held space bar goes to the window that now has the focus, so the press
      // must end here or the button would stay down.
      pressed_ = false;
      Repaint();
      return;
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      ApplyRegion();
      return;
    case CM_MOUSEENTER:
      SetMouseAbove();
      Inherited::Dispatch(message);
      return;
    case CM_DESIGNHITTEST: {
      // Both buttons held at design time set the caption's place; other hit tests take the
      // inherited way.
      const bool both = (message.WParam & win::MK_LBUTTON) && (message.WParam & win::MK_RBUTTON);
      if (!both) break;
      ShowMessage("Caption XY Pos set!");
      // The casts to 16 signed bits keep coordinates left of or above the control negative: 0xFFFB
      // becomes -5, not 65531.
      SetCaptionStart(
          TPoint{static_cast<int16_t>(win::LOWORD(message.LParam)), static_cast<int16_t>(win::HIWORD(message.LParam))});
      // Tells the designer that the control handles this mouse message itself.
      message.Result = 1;
      return;
    }
    default:
      break;
  }
  Inherited::Dispatch(message);
}

// Picks the border from the state, the first match winning: a press outside the designer, then a
// flat button without mouse or focus, then the idle look. Both tables are indexed by style_ and
// must follow the order of its enum: value 1 gives rbLoweredpsb when pressed and rbRaisedpsb when
// idle.
TZYKRegionBorderStyle TZYKWndButtonShape::BorderStyleNow() const {
  static constexpr TZYKRegionBorderStyle kPressed[] = {rbSingleLowered, rbLoweredpsb, rbLowered};
  static constexpr TZYKRegionBorderStyle kIdle[] = {rbSingleRaised, rbRaisedpsb, rbRaised};
  if (pressed_ && !Designing()) return kPressed[style_];
  if (Flat() && !MouseAbove() && !focused_) return rbNone;
  return kIdle[style_];
}

void TZYKWndButtonShape::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  const bool bitmap = region_->Shape() == rsBitmap;
  if (!bitmap) FillControl();
  const TZYKRegionBorderStyle border = BorderStyleNow();
  // Set only when it differs, because a change can raise OnChange, which would apply the region
  // again from inside every paint.
  if (region_->Border().Style() != border) region_->Border().SetBorderStyle(border);
  canvas.Pen().SetStyle(psSolid);
  canvas.Brush().SetStyle(bsClear);
  if (!bitmap) {
    region_->PaintRegionShape(canvas, client);
  } else {
    TZYKRegionMask& mask = region_->Mask();
    // The up picture serves the raised styles and also rbNone, so a flat idle button still shows
    // it.
    TBitmap* picture = &mask.BorderUpBmp();
    if (border == rbLowered || border == rbSingleLowered || border == rbLoweredpsb)
      picture = &mask.BorderDnBmp();
    else if (border == rbSingle)
      picture = &mask.BorderBmp();
    canvas.Draw(0, 0, picture);
  }
  canvas.SetFont(&Font());
  const std::string caption(Caption());
  TRect textR = client;
  ZYKDrawTextCalcExt(canvas, caption, fontFX_.Get(), textR, Font(), MultiLine(), true, 0, 0);
  // Makes room for the glyph beside the text: a text of 40 by 16 with a bitmap of 24 by 24 gives
  // 64 by 24.
  if (TBitmap* g = glyph_->Glyph(); g && !g->Empty()) {
    textR.Right += g->Width();
    textR.Bottom = std::max(textR.Bottom, textR.Top + g->Height());
  }
  TRect drawR = client;
  // Moves the measured box so that its bottom left corner meets the point: (0, 0, 64, 24) with a
  // start of (10, 50) shifts by 10 and 26 to (10, 26, 74, 50).
  if (captionStart_.X != -1) drawR = Moved(textR, captionStart_.X - textR.Left, captionStart_.Y - textR.Bottom);
  if (pressed_) drawR = Moved(drawR, 1, 1);
  canvas.SetFont(&Font());
  // Despite its name the colour follows the keyboard focus, not the mouse.
  if (EnterColorChange() && focused_) canvas.Font().SetColor(enterColor_);
  TZYKDrawTextStyles styles{dt3DDisabled};
  styles += Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled};
  glyph_->DrawButtonGlyphAndText(canvas, caption, fontFX_.Get(), drawR, pressed_ ? bsDown : bsUp, *layout_, styles,
                                 MultiLine(), 0);
  // Until here drawR was the whole client area for the layout to work in; the focus frame below
  // needs the box of the caption alone.
  if (captionStart_.X == -1) ZYKAlignRect(layout_->Alignment(), textR, client, drawR);
  if (focused_ && focusKind_ == TZYKWndButtonFocus::bfText) {
    canvas.Pen().SetStyle(psDot);
    // GDI draws a dotted pen only at a width of 1; a wider one comes out solid.
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Brush().SetStyle(bsClear);
    // The fifth point repeats the first, since Polyline does not close the figure.
    const TPoint line[] = {{drawR.Left, drawR.Top},
                           {drawR.Right, drawR.Top},
                           {drawR.Right, drawR.Bottom},
                           {drawR.Left, drawR.Bottom},
                           {drawR.Left, drawR.Top}};
    canvas.Polyline(line);
  }
}

}  // namespace zyk
