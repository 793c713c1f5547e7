/*
 * Draws a group box whose caption sits on one of four sides, in a band that the bevel frame
 * crosses, and keeps aligned children out of that band. A change of the 3D caption or the caption
 * font goes through GetChange to ComputeCaption, which sets the text angle and captionHeight_.
 * AlignControls and Paint read that height, so it must be current before either runs. Paint draws
 * the whole frame, clears a gap in it and puts the text there. fx_ is the working copy of font3D_
 * for measuring and drawing, and carries the angle.
 */
#include <zyk/controls/boxes/group_box.h>

#include <algorithm>

#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

namespace {

// The values index kAngles in ComputeCaption, so the order here and the order there must change
// together.
enum class Side { top, left, bottom, right };

Side SideOf(TZYKGroupCaptionAlign a) {
  switch (a) {
    case gcaLeftBottom:
    case gcaLeftCenter:
    case gcaLeftTop:
      return Side::left;
    case gcaBottomLeft:
    case gcaBottomCenter:
    case gcaBottomRight:
      return Side::bottom;
    case gcaRightTop:
    case gcaRightCenter:
    case gcaRightBottom:
      return Side::right;
    default:
      return Side::top;
  }
}

/// The placement of the text inside the caption band, by caption placement.
constexpr TZYKAlignment kTextAlign[] = {agTopLeft,     agTopCenter, agTopRight,    agBottomLeft,
                                        agCenterLeft,  agTopLeft,   agBottomLeft,  agBottomCenter,
                                        agBottomRight, agTopRight,  agCenterRight, agBottomRight};

/// Where the caption band lies and where the frame runs, which crosses the band's middle.
struct CaptionLayout {
  TRect band, frame;
};

/// The offset moves the band away from the corner its placement starts at.
CaptionLayout LayoutCaption(TZYKGroupCaptionAlign a, int captionHeight, int offset, int w, int h) {
  offset = std::clamp(offset, -0xFFFF, 0xFFFF);  // an offset past any window's size moves the band out of it alike
  // h2 places the frame's line just short of the band's middle: a captionHeight of 16 gives 7.
  // With gcaTopLeft, offset 8 and a box of 185 by 105, the band is (8, 0, 185, 16) and the frame
  // (0, 7, 185, 105).
  const int ch = captionHeight, h2 = ch / 2 - 1;
  // s and e are the offset at the text's start and end. On the left side the text runs upward, so
  // its start is the bottom: gcaLeftBottom sets s, which lifts the band's bottom edge, and
  // gcaLeftTop sets e, which lowers its top.
  const int s = a == gcaTopLeft || a == gcaLeftBottom || a == gcaBottomLeft || a == gcaRightTop ? offset : 0;
  const int e = a == gcaTopRight || a == gcaLeftTop || a == gcaBottomRight || a == gcaRightBottom ? offset : 0;
  switch (SideOf(a)) {
    case Side::top:
      return {Rect(s, 0, w - e, ch), Rect(0, h2, w, h)};
    case Side::bottom:
      return {Rect(s, h - ch, w - e, h), Rect(0, 0, w, h - h2)};
    case Side::left:
      return {Rect(0, e, ch, h - s), Rect(h2, 0, w, h)};
    case Side::right:
      return {Rect(w - ch, s + 2, w, h - e), Rect(0, 0, w - h2, h)};
  }
  return {};
}

/// The gap in the frame: the text's rectangle and two pixels before its start.
TRect FrameGap(Side side, TRect text) {
  switch (side) {
    case Side::top:
    case Side::bottom:
      text.Left -= 2;
      break;
    case Side::left:
      text.Bottom += 2;
      break;
    case Side::right:
      text.Top -= 2;
      break;
  }
  return text;
}

/// Nothing but blanks and control characters.
bool Blank(std::string_view s) {
  // Without the cast below, a byte such as 0xE9 would be negative where char is signed and would
  // pass for a blank.
  for (const char ch : s)
    if (static_cast<unsigned char>(ch) > ' ') return false;
  return true;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomGroupBox)
void TZYKCustomGroupBox::Describe(ClassBuilder<TZYKCustomGroupBox>& c) {
  c.Property("Alignment", &TZYKCustomGroupBox::Alignment, &TZYKCustomGroupBox::SetAlignCaption).Default(gcaTopLeft);
  c.Property("CaptionFont", &TZYKCustomGroupBox::CaptionFont, &TZYKCustomGroupBox::SetCaptionFont);
  c.Property("CaptionFont3D", &TZYKCustomGroupBox::CaptionFont3D, &TZYKCustomGroupBox::SetFont3D);
  c.Property("CaptionOffset", &TZYKCustomGroupBox::CaptionOffset, &TZYKCustomGroupBox::SetCaptionOffset).Default(8);
  c.Property("CaptionParentFont", &TZYKCustomGroupBox::CaptionParentFont, &TZYKCustomGroupBox::SetCaptionParentFont)
      .Default(true);
  c.Property("ShowAccelChar", &TZYKCustomGroupBox::ShowAccelChar, &TZYKCustomGroupBox::SetAccelChar).Default(true);
}

void TZYKGroupBox::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKGroupBox)
void TZYKGroupBox::Describe(ClassBuilder<TZYKGroupBox>& c) {
  c.Publish({"About",         "Align",          "Alignment",         "Bevel",         "Caption",     "CaptionFont",
             "CaptionFont3D", "CaptionOffset",  "CaptionParentFont", "Color",         "DragCursor",  "DragMode",
             "Enabled",       "Font",           "ImageList",         "ImageIndex",    "ListIndex",   "ParentColor",
             "ParentFont",    "ParentShowHint", "PopupMenu",         "ShowAccelChar", "ShowHint",    "TabOrder",
             "TabStop",       "Transparent",    "Visible",           "OnClick",       "OnDblClick",  "OnDragDrop",
             "OnDragOver",    "OnEndDrag",      "OnEnter",           "OnExit",        "OnMouseDown", "OnMouseMove",
             "OnMouseUp",     "OnResize",       "OnStartDrag"});
  // Its own clBtnFace: a new one follows no parent colour, and its form file says so.
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKCustomGroupBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(
      TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable});
  font3D_.Reset(New<TZYK3DCaption>());
  font3D_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomGroupBox::GetChange);
  captionFont_.Reset(New<TFont>());
  captionFont_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomGroupBox::GetChange);
  fx_.Reset(New<TZYKFxCaption>());
  Bevel().SetMode(bmStandard);
  Bevel().SetStyle(lsFrameInset);
  ComputeCaption();
  SetBounds(Left(), Top(), 185, 105);
}

void TZYKCustomGroupBox::Destroy() {
  if (captionFont_) captionFont_->OnChange = nullptr;
  if (font3D_) font3D_->OnChange = nullptr;
  captionFont_.Reset();
  font3D_.Reset();
  fx_.Reset();
  Inherited::Destroy();
}

void TZYKCustomGroupBox::ComputeCaption() {
  static constexpr TZYKAngle kAngles[] = {0, 90, 0, 270};
  const TZYKAngle angle = kAngles[static_cast<int>(SideOf(alignment_))];
  fx_->SetAngle(angle);
  // Only scalable faces rotate.
  if (angle != 0 && !ZYKIsTrueTypeFont(*captionFont_)) {
    const TNotifyEvent keep = captionFont_->OnChange;
    captionFont_->OnChange = nullptr;  // a face chosen for the rotation is no direct change of the caption font
    // The new face is written into captionFont_ itself, so it stays when the caption moves back to
    // a side with angle 0.
    captionFont_->SetName(std::string(ZYK_DEFAULTFONT));
    captionFont_->OnChange = keep;
  }
  captionHeight_ = ZYKGet3DTextHeight(*fx_, *captionFont_);
}

void TZYKCustomGroupBox::SetAlignCaption(TZYKGroupCaptionAlign value) {
  if (value == alignment_) return;
  alignment_ = value;
  // Naming font3D_ as the sender picks the branch that recomputes the angle and height without
  // clearing captionParentFont_.
  GetChange(font3D_.Get());
  Realign();
}

void TZYKCustomGroupBox::SetCaptionOffset(int32_t value) {
  if (value == captionOffset_) return;
  captionOffset_ = value;
  GetChange(nullptr);
}

void TZYKCustomGroupBox::SetAccelChar(bool value) {
  if (value == showAccelChar_) return;
  showAccelChar_ = value;
  GetChange(nullptr);
}

void TZYKCustomGroupBox::SetCaptionParentFont(bool value) {
  if (value == captionParentFont_) return;
  captionParentFont_ = value;
  // With WParam 0, Dispatch copies the box's own Font() into the caption font if the value is now
  // true; a false value leaves the caption font as it is.
  if (Parent()) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TZYKCustomGroupBox::GetChange(TObject* sender) {
  // The null test matters: SetCaptionOffset and SetAccelChar send nullptr, which must not match a
  // font object that is empty.
  if (sender && sender == font3D_.Get()) {
    fx_->Assign(font3D_.Get());
    ComputeCaption();
    if (!ComponentState().Contains(csLoading)) Invalidate();
    return;
  }
  if (sender && sender == captionFont_.Get()) {
    // A direct change cuts the link to the parent's font; Dispatch sets the flag again after its
    // own Assign.
    captionParentFont_ = false;
    ComputeCaption();
  }
  Inherited::GetChange(sender);
}

void TZYKCustomGroupBox::AlignControls(TControl* control, TRect& rect) {
  // The caption band stays free, caption or not.
  switch (SideOf(alignment_)) {
    case Side::top:
      rect.Top += captionHeight_;
      break;
    case Side::left:
      rect.Left += captionHeight_;
      break;
    case Side::bottom:
      rect.Bottom -= captionHeight_;
      break;
    case Side::right:
      rect.Right -= captionHeight_;
      break;
  }
  Inherited::AlignControls(control, rect);
}

void TZYKCustomGroupBox::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  FillControl();
  TCanvas& canvas = Canvas();
  const std::string caption = Caption();
  // Without text there is no gap to cut, so the frame runs round the client rectangle, although
  // AlignControls still keeps the band free.
  if (Blank(caption)) {
    Bevel().PaintBevel(canvas, ClientRect(), true);
    return;
  }
  const CaptionLayout layout = LayoutCaption(alignment_, captionHeight_, captionOffset_, Width(), Height());
  Bevel().PaintBevel(canvas, layout.frame, true);
  // The placement's value is the index, so kTextAlign must follow the enum's order.
  const TZYKAlignment align = kTextAlign[alignment_];
  TRect tr;
  ZYKAlignTextRect(align, caption, fx_.Get(), layout.band, *captionFont_, false, showAccelChar_, 0, tr);
  uint32_t flags = ZYKAlignFlags(align) | win::DT_SINGLELINE | win::DT_EXPANDTABS;
  if (!showAccelChar_) flags |= win::DT_NOPREFIX;
  const TRect gap = FrameGap(SideOf(alignment_), tr);
  // The back bitmap is tried first, and Color fills the gap if nothing was copied. The point is
  // the gap's place in the parent: a box at (20, 30) with a gap at (14, 0) asks for (34, 30).
  if (!(CheckOptimized() && BackDrawArea(canvas, gap, TPoint{Left() + gap.Left, Top() + gap.Top}, 0))) {
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(gap);
  }
  canvas.Brush().SetColor(Color());
  canvas.SetFont(captionFont_.Get());
  ZYKDrawTextExt(canvas, caption, fx_.Get(), tr, flags,
                 Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled}, nullptr);
  // The canvas gets the control's own font back, so captionFont_ does not stay selected after the
  // paint.
  canvas.SetFont(&Font());
}

void TZYKCustomGroupBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_PARENTFONTCHANGED:
      // The base goes first, so Font() below is what it leaves in place.
      Inherited::Dispatch(message);
      if (captionParentFont_) {
        // A nonzero WParam means that LParam carries the font; SetCaptionParentFont sends 0.
        TFont* from = message.WParam != 0 ? reinterpret_cast<TFont*>(message.LParam) : &Font();
        captionFont_->Assign(from);
        captionParentFont_ = true;  // the assignment counts as a direct change
      }
      return;
    case CM_TEXTCHANGED:
      Invalidate();
      Realign();
      return;
    case CM_ENABLEDCHANGED:
      Inherited::Dispatch(message);
      Repaint();
      return;
    case CM_DIALOGCHAR:
      // A match is answered with 1 even if no child is found to take the focus; without a match,
      // or if the box cannot be focused, the base gets the message.
      if (IsAccel(static_cast<char32_t>(message.WParam), Caption()) && CanFocus()) {
        if (TWinControl* first = FindNextControl(nullptr, true, true)) first->SetFocus();
        message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
