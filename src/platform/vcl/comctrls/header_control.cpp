/*
 * Implements a header whose sections lie side by side from x 0, each one's edges worked out from
 * the widths before it. A left press either starts a divider drag, kept in tracking_, or holds a
 * section down, kept in pressed_; MouseDown tries the divider first, so one press does not do
 * both. Moves and the release follow that state, and EndDrag drops it when the press is cancelled
 * or the header disabled. Changes to a section's text, size or look go through Changed, and the
 * collection's Update answers by repainting the whole header.
 */
#include <zyk/platform/vcl/comctrls/header_control.h>

#include <algorithm>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

namespace {

constexpr int kDividerReach = 3;  // pixels either side of a divider where a press starts a drag
constexpr int kTextMargin = 4;

}  // namespace

// Sections.

ZYK_CLASS_DEFINITION(THeaderSection)
void THeaderSection::Describe(ClassBuilder<THeaderSection>& c) {
  c.Published("Alignment", &THeaderSection::Alignment, &THeaderSection::SetAlignment).Default(taLeftJustify);
  c.Published("AllowClick", &THeaderSection::AllowClick, &THeaderSection::SetAllowClick).Default(true);
  c.Published("MaxWidth", &THeaderSection::MaxWidth, &THeaderSection::SetMaxWidth).Default(10000);
  c.Published("MinWidth", &THeaderSection::MinWidth, &THeaderSection::SetMinWidth).Default(0);
  c.Published("Style", &THeaderSection::Style, &THeaderSection::SetStyle).Default(hsText);
  c.Published("Text", &THeaderSection::Text, &THeaderSection::SetText);
  c.Published("Width", &THeaderSection::Width, &THeaderSection::SetWidth);
}

void THeaderSection::Create(TCollection* collection) { Inherited::Create(collection); }

// Copies the fields directly instead of through the setters, so the width is not clamped against a
// mix of old and new limits, and one Changed call covers them all.
void THeaderSection::Assign(TPersistent* source) {
  auto* other = Cast<THeaderSection>(source);
  if (!other) return Inherited::Assign(source);
  text_ = other->text_;
  minWidth_ = other->minWidth_;
  maxWidth_ = other->maxWidth_;
  width_ = other->width_;
  alignment_ = other->alignment_;
  style_ = other->style_;
  allowClick_ = other->allowClick_;
  Changed(true);
}

void THeaderSection::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  Changed(false);
}

void THeaderSection::SetWidth(int value) {
  // SetMinWidth does not raise maxWidth_, so the minimum can exceed the maximum, and std::clamp
  // needs its low bound not above its high one. With a minimum of 80 and a maximum of 60 the range
  // becomes 80 to 80.
  value = std::clamp(value, minWidth_, std::max(minWidth_, maxWidth_));
  if (value == width_) return;
  width_ = value;
  // The sections to the right move too.
  Changed(true);
}

void THeaderSection::SetMinWidth(int value) {
  minWidth_ = std::max(0, value);
  if (width_ < minWidth_) SetWidth(minWidth_);
}

void THeaderSection::SetMaxWidth(int value) {
  // A maximum below the minimum is raised to it, so lowering the maximum cannot push the width
  // under MinWidth.
  maxWidth_ = std::max(value, minWidth_);
  if (width_ > maxWidth_) SetWidth(maxWidth_);
}

void THeaderSection::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Changed(false);
}

void THeaderSection::SetStyle(THeaderSectionStyle value) {
  if (value == style_) return;
  style_ = value;
  Changed(false);
}

// Adds up the widths of the sections before this one on each call; nothing is cached, so it stays
// right after a resize or reorder. With widths 50, 80 and 30 the third section starts at 130.
int THeaderSection::Left() const {
  int left = 0;
  if (TCollection* sections = Collection())
    for (int i = 0; i < Index(); ++i) left += static_cast<THeaderSection*>(sections->Items(i))->Width();
  return left;
}

ZYK_CLASS_DEFINITION(THeaderSections)
void THeaderSections::Describe(ClassBuilder<THeaderSections>&) {}

void THeaderSections::Create(THeaderControl* header) {
  Inherited::Create(header, THeaderSection::StaticClass());
  header_ = header;
}

// Ignores which item changed and repaints everything, since one width shifts all sections after
// it. header_ is still null while Inherited::Create runs, hence the test.
void THeaderSections::Update(TCollectionItem*) {
  if (header_) header_->Invalidate();
}

// The header.

ZYK_CLASS_DEFINITION(THeaderControl)
void THeaderControl::Describe(ClassBuilder<THeaderControl>& c) {
  c.Published("HotTrack", &THeaderControl::HotTrack, &THeaderControl::SetHotTrack).Default(false);
  c.Published("Sections", &THeaderControl::Sections, &THeaderControl::SetSections);
  c.Published("OnDrawSection", &THeaderControl::OnDrawSection);
  c.Published("OnSectionClick", &THeaderControl::OnSectionClick);
  c.Published("OnSectionResize", &THeaderControl::OnSectionResize);
  c.Published("OnSectionTrack", &THeaderControl::OnSectionTrack);
  c.Publish({"Align", "Enabled", "Font", "ParentFont", "ParentShowHint", "ShowHint", "Hint", "Visible", "OnResize",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

void THeaderControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  sections_.Reset(New<THeaderSections>(this));
  // csOpaque relies on Paint covering the whole client area, which it does by drawing an empty
  // button after the last section.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption, csDoubleClicks} +
                  TControlStyle{csOpaque, csCaptureMouse, csClickEvents});
  SetColor(clBtnFace);
  SetParentColor(false);
  SetAlign(alTop);
  SetBounds(0, 0, 250, 17);
}

void THeaderControl::Destroy() {
  // The sections go while the header is still whole, because their Update calls back into it.
  sections_.Reset();
  Inherited::Destroy();
}

void THeaderControl::SetHotTrack(bool value) {
  if (value == hotTrack_) return;
  hotTrack_ = value;
  if (!value) SetHot(-1);
}

int THeaderControl::SectionAt(TPoint point) const {
  if (point.Y < 0 || point.Y >= Height() || point.X < 0) return -1;
  int left = 0;
  for (int i = 0; i < sections_->Count(); ++i) {
    // A section owns its left edge but not its right one: with widths 50 and 80, x 49 gives 0 and
    // x 50 gives 1. A section of width 0 is passed over, as the running edge does not move.
    left += sections_->Items(i)->Width();
    if (point.X < left) return i;
  }
  return -1;
}

int THeaderControl::DividerAt(int x) const {
  // The rightmost divider in reach wins, so that a section shrunk to nothing can be pulled open again.
  int right = 0, found = -1;
  // With widths 50 and 0 both dividers stand at 50, and x 48 returns 1, the shrunken section. The
  // y coordinate is not looked at, so callers that need it must test it themselves.
  for (int i = 0; i < sections_->Count(); ++i) {
    right += sections_->Items(i)->Width();
    if (x >= right - kDividerReach && x <= right + kDividerReach) found = i;
  }
  return found;
}

void THeaderControl::SetHot(int index) {
  if (index == hot_) return;
  hot_ = index;
  Invalidate();
}

void THeaderControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) {
    const int divider = DividerAt(x);
    if (divider >= 0) {
      tracking_ = divider;
      // Keeps the divider from jumping to the pointer. A press at 52 on a divider at 50 stores 2,
      // and Track takes it off again, so the width starts out unchanged.
      trackOffset_ = x - sections_->Items(divider)->Right();
      Track(x, tsTrackBegin);
    } else if (const int section = SectionAt({x, y}); section >= 0 && sections_->Items(section)->AllowClick()) {
      pressed_ = section;
      pressedInside_ = true;
      Invalidate();
    }
    // The drag or press follows the pointer outside the header too.
    if (tracking_ >= 0 || pressed_ >= 0) win::SetCapture(Handle());
  }
  Inherited::MouseDown(button, shift, x, y);
}

void THeaderControl::MouseMove(TShiftState shift, int x, int y) {
  if (tracking_ >= 0) {
    Track(x, tsTrackMove);
  } else if (pressed_ >= 0) {
    // The press stays with its section when the pointer leaves it; the section is just drawn
    // raised until the pointer comes back.
    const bool inside = SectionAt({x, y}) == pressed_;
    if (inside != pressedInside_) {
      pressedInside_ = inside;
      Invalidate();
    }
  } else if (hotTrack_) {
    SetHot(SectionAt({x, y}));
  }
  Inherited::MouseMove(shift, x, y);
}

void THeaderControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // The event handlers called below may free the header, so self is tested before members are used
  // again.
  Weak<THeaderControl> self(this);
  if (button == mbLeft) {
    if ((tracking_ >= 0 || pressed_ >= 0) && win::GetCapture() == Handle()) win::ReleaseCapture();
    if (tracking_ >= 0) {
      Track(x, tsTrackEnd);
      if (!self) return;
      // The handler called by Track may have deleted sections, so the index is checked anew.
      THeaderSection* section = tracking_ < sections_->Count() ? sections_->Items(tracking_) : nullptr;
      // Cleared before SectionResize, so a handler finds the drag already over.
      tracking_ = -1;
      if (section) SectionResize(section);
    } else if (pressed_ >= 0) {
      const int section = pressed_;
      // A click counts when the button comes up over the same section it went down on.
      const bool click = SectionAt({x, y}) == section;
      pressed_ = -1;
      Invalidate();
      if (click && section < sections_->Count()) SectionClick(sections_->Items(section));
    }
  }
  if (self) Inherited::MouseUp(button, shift, x, y);
}

void THeaderControl::Track(int x, TSectionTrackState state) {
  // Sections can disappear while a drag is on; the drag then has nothing to size and does nothing.
  if (tracking_ >= sections_->Count()) return;
  THeaderSection* section = sections_->Items(tracking_);
  // For a section starting at 50 with an offset of 2, x 120 asks for a width of 68. The handler
  // sees the width already within limits and may change it; SetWidth clamps the result once more.
  int width = std::clamp(x - trackOffset_ - section->Left(), section->MinWidth(),
                         std::max(section->MinWidth(), section->MaxWidth()));
  SectionTrack(section, width, state);
  section->SetWidth(width);
  Update();
}

// Ends a drag or press without firing OnSectionResize or OnSectionClick. A dragged section keeps
// the width it has reached, as Track applies each step at once.
void THeaderControl::EndDrag() {
  const bool wasTracking = tracking_ >= 0;
  if ((wasTracking || pressed_ >= 0) && HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
  tracking_ = -1;
  if (pressed_ >= 0) Invalidate();
  pressed_ = -1;
  if (wasTracking) Invalidate();
}

void THeaderControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_CANCELMODE:
      EndDrag();
      break;
    case CM_MOUSELEAVE:
      SetHot(-1);
      break;
    case win::WM_SETCURSOR:
      // Over a divider that can be dragged, the pointer shows the sizing cursor.
      if (Enabled() && Screen && Screen->Cursor() == crDefault) {
        win::POINT p;
        win::GetCursorPos(&p);
        win::ScreenToClient(Handle(), &p);
        if (tracking_ >= 0 || (p.Y >= 0 && p.Y < Height() && DividerAt(p.X) >= 0)) {
          win::SetCursor(Screen->Cursors(crHSplit));
          message.Result = 1;
          return;
        }
      }
      break;
    case CM_ENABLEDCHANGED:
      // A disabled header drops any drag or press and takes no new one.
      if (!Enabled()) EndDrag();
      Invalidate();
      break;
    case CM_FONTCHANGED:
      Invalidate();
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void THeaderControl::DrawSection(THeaderSection* section, const TRect& rect, bool pressed) {
  // An hsOwnerDraw section without a handler falls through to the normal caption.
  if (section->Style() == hsOwnerDraw && OnDrawSection) {
    OnDrawSection(this, section, rect, pressed);
    return;
  }
  TCanvas& canvas = Canvas();
  TRect text = Rect(rect.Left + kTextMargin, rect.Top + 1, rect.Right - kTextMargin, rect.Bottom - 1);
  if (pressed) text = Rect(text.Left + 1, text.Top + 1, text.Right + 1, text.Bottom + 1);
  // Indexed by Alignment(), so the order here must match the values of TAlignment.
  static constexpr win::UINT kAlign[] = {win::DT_LEFT, win::DT_RIGHT, win::DT_CENTER};
  const bool hot = hotTrack_ && hot_ == section->Index() && Enabled();
  canvas.Font().SetColor(hot ? clHighlight : Font().Color());
  DrawCaption(canvas, section->Text(), text,
              win::DT_SINGLELINE | win::DT_VCENTER | win::DT_END_ELLIPSIS | kAlign[section->Alignment()], Enabled());
}

void THeaderControl::Paint() {
  TCanvas& canvas = Canvas();
  canvas.SetFont(&Font());
  const TRect client = ClientRect();
  int left = 0;
  auto button = [&](win::RECT r, bool pressed) {
    canvas.Brush().SetColor(clBtnFace);
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(r);
    if (pressed) {
      // Held down, a section is flat with a shadow line round it.
      canvas.Brush().SetColor(clBtnShadow);
      canvas.FrameRect(r);
    } else {
      win::DrawEdge(canvas.Handle(), &r, win::EDGE_RAISED, win::BF_RECT);
    }
  };
  // Stops at the first section that starts beyond the right edge, as nothing from there on can be
  // seen.
  for (int i = 0; i < sections_->Count() && left < client.Right; ++i) {
    THeaderSection* section = sections_->Items(i);
    const TRect r = Rect(left, 0, left + section->Width(), client.Bottom);
    left = r.Right;
    if (r.Width() <= 0) continue;
    // Both are needed: pressed_ stays set while the pointer is dragged off the section, and
    // pressedInside_ tells whether to show it down.
    const bool pressed = pressed_ == i && pressedInside_;
    button(r, pressed);
    DrawSection(section, r, pressed);
  }
  // What is left of the header to the right of the last section is an empty button.
  if (left < client.Right) button(Rect(left, 0, client.Right, client.Bottom), false);
}

}  // namespace zyk
