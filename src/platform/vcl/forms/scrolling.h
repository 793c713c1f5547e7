// Scrolling containers: the window's own scroll bars, and the range they cover worked out from the children.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

class TScrollingWinControl;

/// One of the two scroll bars of a scrolling container: the extent of its content and how far it is scrolled.
class TControlScrollBar : public TPersistent {
  ZYK_CLASS(TControlScrollBar, TPersistent)

 public:
  void Create(TScrollingWinControl* control, TScrollBarKind kind);
  void Assign(TPersistent* source) override;

  TScrollBarKind Kind() const { return kind_; }
  /// Pixels moved by an arrow of the bar; 1 to 32767, default 8.
  int Increment() const { return increment_; }
  void SetIncrement(int value);
  /// Space kept after the farthest child when the range is worked out.
  int Margin() const { return margin_; }
  void SetMargin(int value);
  /// How far the content is scrolled, in pixels: 0 to Range less the client size.
  int Position() const { return position_; }
  void SetPosition(int value);
  /// The extent of the content, in pixels. Setting it turns AutoScroll off.
  int Range() const { return range_; }
  void SetRange(int value);
  /// Whether the content follows the thumb while it is dragged, not only when it is let go.
  bool Tracking() const { return tracking_; }
  void SetTracking(bool value) { tracking_ = value; }
  /// Whether the bar may show; it shows only while the range exceeds the client size.
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  /// Whether the bar shows now.
  bool IsScrollBarVisible() const;
  /// The position the content is drawn at: 0 while the bar is hidden.
  int ScrollPos() const { return IsScrollBarVisible() ? position_ : 0; }

 protected:
  TPersistent* GetOwner() const override;

 private:
  friend class TScrollingWinControl;
  /// Handles one WM_HSCROLL or WM_VSCROLL of the window's own bar.
  void ScrollMessage(win::WPARAM wParam);
  /// The client extent in the bar's direction.
  int ClientSize() const;
  /// The largest position the current client size allows.
  int MaxPosition() const;
  void StoreRange(int value);
  /// A range that the children decide (AutoScroll) is worked out again, not stored: read back, it would be a
  /// range set by hand and turn AutoScroll off.
  bool IsRangeStored() const;
  int Bar() const { return kind_ == sbHorizontal ? win::SB_HORZ : win::SB_VERT; }

  TScrollingWinControl* control_ = nullptr;
  TScrollBarKind kind_ = sbHorizontal;
  int increment_ = 8;
  int margin_ = 0;
  int position_ = 0;
  int range_ = 0;
  bool tracking_ = false;
  bool visible_ = true;
};

/// A windowed container whose content can be larger than its client area, shown through its scroll bars.
class TScrollingWinControl : public TWinControl {
  ZYK_CLASS(TScrollingWinControl, TWinControl)

 public:
  void Create(TComponent* owner) override;

  /// When true (the default) the ranges follow the children: a bar shows when one lies beyond the client area.
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool value);
  TControlScrollBar& HorzScrollBar() const { return *horzScrollBar_; }
  void SetHorzScrollBar(TControlScrollBar* value) { horzScrollBar_->Assign(value); }
  TControlScrollBar& VertScrollBar() const { return *vertScrollBar_; }
  void SetVertScrollBar(TControlScrollBar* value) { vertScrollBar_->Assign(value); }

  /// Scrolls so that the control, a child at any depth, is in the client area (its top left corner first).
  void ScrollInView(TControl* control);
  /// Shows or hides the bars and sets their ranges and pages from the current client size.
  void UpdateScrollBars();
  /// Works the ranges out from the children (when AutoScroll is on), then updates the bars.
  void CalcAutoRange();

 protected:
  void Destroy() override;
  void CreateWnd() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Dispatch(TMessage& message) override;
  void ChildChanging(TControl* child) override;
  void ChildChanged(TControl* child) override;

 private:
  // How far the children reach, unscrolled: the farthest free child, and what is docked against the far edges.
  struct Extent {
    int right = 0, bottom = 0, dockedRight = 0, dockedBottom = 0;
  };
  /// Adds a child's reach to the extent, or takes it away.
  void Count(const TControl* child, bool add);
  friend class TControlScrollBar;
  void AutoScrollInView(TControl* control);
  /// The area aligned children share: the client area moved by the scroll positions and widened to the ranges.
  TRect ContentRect() const;

  bool autoScroll_ = true;
  bool updatingBars_ = false;
  // The extent as last worked out, kept up to date as children come, go and move, so that laying out a container
  // of many children does not walk all of them each time one is added. Worked out again from all children when
  // one that marked an edge draws back, when they are scrolled, and while designing (hidden ones count then).
  Extent extent_;
  bool extentKnown_ = false;
  int extentDx_ = 0, extentDy_ = 0;
  Owned<TControlScrollBar> horzScrollBar_;
  Owned<TControlScrollBar> vertScrollBar_;
};

}  // namespace zyk
