// Scroll bars: a thumb on a track between two arrows, moved by the mouse and the keyboard.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

/// The same numbers as the window system's SB_ codes.
ZYK_ENUM(TScrollCode, scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll)
using TScrollEvent = Event<void(TObject* sender, TScrollCode scrollCode, int& scrollPos)>;

class TScrollBar : public TCustomControl {
  ZYK_CLASS(TScrollBar, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  /// Changing the kind turns the control through a right angle.
  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind value);
  /// While the bar is read, Min, Max and Position are kept as read and applied together once it is loaded, so
  /// that a stored range is read as the pair it is, whatever its order.
  int Min() const { return min_; }
  void SetMin(int value);
  int Max() const { return max_; }
  void SetMax(int value);
  /// Kept between Min and the last position at which a page still fits (Max - PageSize + 1).
  int Position() const { return position_; }
  void SetPosition(int value);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int value) { smallChange_ = value; }
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int value) { largeChange_ = value; }
  /// The size of what is seen, in the units of Min and Max; 0 gives a square thumb.
  int PageSize() const { return pageSize_; }
  void SetPageSize(int value);
  /// Sets all three at once; raises EInvalidOperation when max < min. OnChange fires if the position moved.
  void SetParams(int position, int min, int max);

  TNotifyEvent OnChange;
  /// Each step of the user's scrolling, with the position it is about to take; the handler may change it.
  TScrollEvent OnScroll;

 protected:
  void Destroy() override;
  void Loaded() override;
  virtual void Change() { OnChange(this); }
  virtual void Scroll(TScrollCode scrollCode, int& scrollPos) { OnScroll(this, scrollCode, scrollPos); }
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  void DoExit() override;
  void Dispatch(TMessage& message) override;
  win::LRESULT GetDialogCode() override { return win::DLGC_WANTARROWS; }

 private:
  enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };
  struct Geometry {
    int length = 0, thickness = 0, arrow = 0, trackStart = 0, trackEnd = 0, thumbStart = 0, thumbLength = 0;
    bool thumb = false;
  };
  Geometry Measure() const;
  /// The furthest position the thumb can take.
  int LastPosition() const;
  int PositionAt(const Geometry& g, int thumbStart) const;
  Part PartAt(int along) const;
  TRect Span(int from, int to) const;
  /// Runs one step of scrolling through Scroll and into Position.
  void DoScroll(TScrollCode code);
  void StepHeld();
  void StopHeld();

  TScrollBarKind kind_ = sbHorizontal;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int smallChange_ = 1;
  int largeChange_ = 1;
  int pageSize_ = 0;
  Part held_ = Part::None;
  bool overHeld_ = false;
  int mouseAlong_ = 0;
  int dragOffset_ = 0;
  int dragThumb_ = 0;     // where the dragged thumb is drawn
  int trackedPos_ = 0;    // the position the drag has reached
  uint16_t keyHeld_ = 0;  // the key whose release ends a scroll
  Owned<TBitmap> pattern_;
};

}  // namespace zyk
