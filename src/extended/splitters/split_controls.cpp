/*
 * Builds and lays out the patterns with three and four panes on top of the two-pane base. Creation
 * adds the extra panes and bars; after that a layout runs in two steps, AdjustSplitters fitting
 * the bars and AdjustWindowBounds cutting the pane rectangles out of what the bars leave. The
 * order matters, since the second step reads only the BarRects set by the first. Splitter changes
 * pass through GetChange, which first turns the further bars across the main one. Both steps leave
 * the further bars and the panes alone while the control is loading or a needed splitter does not
 * exist yet.
 */
#include <zyk/extended/splitters/split_controls.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

bool Vertical(const TZYKCustomSplitter& s) { return s.Direction() == sdVertical; }

/// The further splitters lie across the main one.
void KeepAcross(TZYKCustomSplitControl& control) {
  // SplitterMain() dereferences its pointer, so a missing main splitter has to be caught first.
  if (!control.GetSplitter(0)) return;
  const TZYKSplitDirection across = Vertical(control.SplitterMain()) ? sdHorizontal : sdVertical;
  for (int i : {1, 2})
    if (TZYKCustomSplitter* s = control.GetSplitter(i)) {
      // This runs inside GetChange; a setter that told of its change here would call back into it.
      s->Adjusting = true;
      s->SetDirection(across);
      s->Adjusting = false;
    }
}

/// A further splitter runs the whole length of the control along its axis; `from` .. `to` is the part it divides.
void FitAcross(const TZYKCustomSplitControl& control, TZYKCustomSplitter& s, int from, int to) {
  // A vertical bar moves along x, so its extent is the width, while `from` and `to` are then y
  // values.
  s.Fit(Vertical(s) ? control.Width() : control.Height(), from, to);
}

}  // namespace

// Three panes.

ZYK_CLASS_DEFINITION(TZYK3PaneSplitCtrl)
void TZYK3PaneSplitCtrl::Describe(ClassBuilder<TZYK3PaneSplitCtrl>& c) {
  c.Publish({"Pane3", "Splitter2", "SplitterPlace"});
}

void TZYK3PaneSplitCtrl::Create(TComponent* owner) {
  Inherited::Create(owner);
  AddPaneAndInfo();
  MakeSplitter(1);
  // The splitter count comes first, then the pane count.
  SetCounts(2, 3);
}

void TZYK3PaneSplitCtrl::GetChange(TObject* sender) {
  KeepAcross(*this);
  Inherited::GetChange(sender);
}

void TZYK3PaneSplitCtrl::AdjustSplitters() {
  // The main bar has to be fitted first, because its rectangle bounds the part the second bar
  // divides. With a vertical main bar at 100 .. 103 in a width of 300, the second bar spans 103 ..
  // 300 for ossEven and 0 .. 100 for ossOdd.
  Inherited::AdjustSplitters();
  TZYKCustomSplitter* s2 = Splitter2();
  if (Loading() || !s2) return;
  const TRect m = SplitterMain().BarRect;
  const bool odd = SplitterPlace() == ossOdd;
  if (Vertical(*s2))
    FitAcross(*this, *s2, odd ? 0 : m.Bottom, odd ? m.Top : Height());
  else
    FitAcross(*this, *s2, odd ? 0 : m.Right, odd ? m.Left : Width());
}

// In all four layouts pane 0 holds the top left corner and the numbers run clockwise from there.
// The undivided pane is therefore 0 for ossEven, but for ossOdd it is 1 beside a vertical main bar
// and 2 below a horizontal one.
void TZYK3PaneSplitCtrl::AdjustWindowBounds() {
  TZYKCustomSplitter* s2 = Splitter2();
  if (Loading() || !s2) return;
  const TRect m = SplitterMain().BarRect, b = s2->BarRect;
  const int w = Width(), h = Height();
  const bool odd = SplitterPlace() == ossOdd;
  if (Vertical(SplitterMain())) {
    if (!odd) {
      SetPaneRect(0, Rect(0, 0, m.Left, h));
      SetPaneRect(1, Rect(m.Right, 0, w, b.Top));
      SetPaneRect(2, Rect(m.Right, b.Bottom, w, h));
    } else {
      SetPaneRect(0, Rect(0, 0, m.Left, b.Top));
      SetPaneRect(1, Rect(m.Right, 0, w, h));
      SetPaneRect(2, Rect(0, b.Bottom, m.Left, h));
    }
  } else if (!odd) {
    SetPaneRect(0, Rect(0, 0, w, m.Top));
    SetPaneRect(1, Rect(b.Right, m.Bottom, w, h));
    SetPaneRect(2, Rect(0, m.Bottom, b.Left, h));
  } else {
    SetPaneRect(0, Rect(0, 0, b.Left, m.Top));
    SetPaneRect(1, Rect(b.Right, 0, w, m.Top));
    SetPaneRect(2, Rect(0, m.Bottom, w, h));
  }
  UpdatePanes();
}

// Four panes in a cross.

ZYK_CLASS_DEFINITION(TZYK4PaneSplitCtrl)
void TZYK4PaneSplitCtrl::Describe(ClassBuilder<TZYK4PaneSplitCtrl>& c) { c.Publish({"Pane3", "Pane4", "Splitter2"}); }

void TZYK4PaneSplitCtrl::Create(TComponent* owner) {
  Inherited::Create(owner);
  AddPaneAndInfo();
  AddPaneAndInfo();
  MakeSplitter(1);
  SetCounts(2, 4);
}

void TZYK4PaneSplitCtrl::GetChange(TObject* sender) {
  KeepAcross(*this);
  Inherited::GetChange(sender);
}

void TZYK4PaneSplitCtrl::AdjustSplitters() {
  Inherited::AdjustSplitters();
  TZYKCustomSplitter* s2 = Splitter2();
  if (Loading() || !s2) return;
  // The second bar spans the whole control and overlaps the main one; that overlap is where
  // MouseOverSlider reports kCrossing.
  FitAcross(*this, *s2, 0, Vertical(*s2) ? Height() : Width());
}

void TZYK4PaneSplitCtrl::AdjustWindowBounds() {
  TZYKCustomSplitter* s2 = Splitter2();
  if (Loading() || !s2) return;
  const bool mainVertical = Vertical(SplitterMain());
  // Sorting the bars by direction instead of by role lets one set of rectangles serve both cases,
  // and each pane keeps its corner when the main splitter turns. With v at 100 .. 103 and h at 80
  // .. 83, pane 2 starts at (103, 83).
  const TRect v = mainVertical ? SplitterMain().BarRect : s2->BarRect;
  const TRect h = mainVertical ? s2->BarRect : SplitterMain().BarRect;
  const int width = Width(), height = Height();
  SetPaneRect(0, Rect(0, 0, v.Left, h.Top));
  SetPaneRect(1, Rect(v.Right, 0, width, h.Top));
  SetPaneRect(2, Rect(v.Right, h.Bottom, width, height));
  SetPaneRect(3, Rect(0, h.Bottom, v.Left, height));
  UpdatePanes();
}

// Four panes, three splitters.

ZYK_CLASS_DEFINITION(TZYK4Pane3SplitCtrl)
void TZYK4Pane3SplitCtrl::Describe(ClassBuilder<TZYK4Pane3SplitCtrl>& c) {
  c.Publish({"Pane3", "Pane4", "Splitter2", "Splitter3", "SplitterPlace"});
}

void TZYK4Pane3SplitCtrl::Create(TComponent* owner) {
  Inherited::Create(owner);
  AddPaneAndInfo();
  AddPaneAndInfo();
  MakeSplitter(1);
  MakeSplitter(2);
  SetCounts(3, 4);
}

void TZYK4Pane3SplitCtrl::GetChange(TObject* sender) {
  // The directions are settled before the base handles the change, so it does not work with a
  // further bar lying parallel to the main one.
  KeepAcross(*this);
  Inherited::GetChange(sender);
}

void TZYK4Pane3SplitCtrl::AdjustSplitters() {
  Inherited::AdjustSplitters();
  TZYKCustomSplitter *s2 = Splitter2(), *s3 = Splitter3();
  if (Loading() || !s2 || !s3) return;
  const TRect m = SplitterMain().BarRect;
  // Splitter2 divides the top or left part, Splitter3 the bottom or right one.
  if (Vertical(*s2)) {
    FitAcross(*this, *s2, 0, m.Top);
    FitAcross(*this, *s3, m.Bottom, Height());
  } else {
    FitAcross(*this, *s2, 0, m.Left);
    FitAcross(*this, *s3, m.Right, Width());
  }
}

void TZYK4Pane3SplitCtrl::AdjustWindowBounds() {
  TZYKCustomSplitter *s2 = Splitter2(), *s3 = Splitter3();
  if (Loading() || !s2 || !s3) return;
  const TRect m = SplitterMain().BarRect, b2 = s2->BarRect, b3 = s3->BarRect;
  const int w = Width(), h = Height();
  // Clockwise numbering makes the pairs differ: beside a vertical main bar Splitter2 parts panes 0
  // and 3 and Splitter3 parts 1 and 2; with a horizontal one they part 0 from 1 and 3 from 2.
  if (Vertical(SplitterMain())) {
    SetPaneRect(0, Rect(0, 0, m.Left, b2.Top));
    SetPaneRect(1, Rect(m.Right, 0, w, b3.Top));
    SetPaneRect(2, Rect(m.Right, b3.Bottom, w, h));
    SetPaneRect(3, Rect(0, b2.Bottom, m.Left, h));
  } else {
    SetPaneRect(0, Rect(0, 0, b2.Left, m.Top));
    SetPaneRect(1, Rect(b2.Right, 0, w, m.Top));
    SetPaneRect(2, Rect(b3.Right, m.Bottom, w, h));
    SetPaneRect(3, Rect(0, m.Bottom, b3.Left, h));
  }
  UpdatePanes();
}

}  // namespace zyk
