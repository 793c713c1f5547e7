// A self-painted slider: a framed track along which a thumb shows a Position between MinValue and MaxValue, with
// tick marks on one side or both. Keys step it, the thumb drags it, a press on the track pages toward the pointer
// (repeating every 300 ms while held) and the wheel moves it by one. The thumb is drawn by the control (a
// rectangle, or a pentagon pointing to the ticks) or is a picture of two cells: normal, and disabled or dragged.
// Moving the thumb repaints only where it was and where it is.
#pragma once

#include <cstdint>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/base/pool_timer.h>
#include <zyk/extended/base/value_limits.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

ZYK_ENUM(TZYKThumbStyle, tsStandard, tsCustom)
ZYK_ENUM(TZYKTickStyle, tsAuto, tsOwnerDraw, tsNone)
/// The side of the ticks; it also points the standard thumb.
ZYK_ENUM(TZYKTickMarks, tmBoth, tmBottomRight, tmTopLeft)
/// tbNoFocus: a click does not focus the bar, and after loading it is no tab stop.
ZYK_ENUM(TZYKTrackBarFocusStyle, tbFocus, tbInvisibleFocus, tbNoFocus)

/// Owner drawing of one tick: `pos` is where the tick's line would start.
using TZYKDrawTickEvent = Event<void(TObject* sender, TCanvas* canvas, int value, TPoint pos)>;

/// Where the parts of a track bar lie, in client coordinates, for a given range and thumb.
struct TZYKTrackLayout {
  TZYKOrientation orientation = toHorizontal;
  TRect inner;           ///< the client rectangle less the margin
  TRect track;           ///< the track with its frame; also where a press pages
  int thumbLength = 0;   ///< along the track
  int thumbBreadth = 0;  ///< across it
  int halfLength = 0;
  int minValue = 0;
  int maxValue = 0;
  int trackWidth = 0;

  /// Pixels along the track that the thumb travels: the inner length less the thumb's.
  int64_t Travel() const;
  /// The thumb for a value; values grow to the right or upwards.
  TRect ThumbRect(int position) const;
  /// The thumb's leading edge for a value, as a press on the track compares it.
  int LeadingEdge(int position) const;
  /// The value a drag to `point` gives (the grab offset inside the thumb does not count); false when the control
  /// is too small to drag in.
  bool DragPosition(TPoint point, int& position) const;
  /// Calls `tick` with each tick's value and coordinate along the track (x, or y from the bottom up), the tick of
  /// a value at the centre of its thumb. `gap` below 2 means every value. Unless `everyValue`, a pixel column
  /// gets one tick only, that of the first value that falls on it, so a long range costs its width and no more.
  void ForEachTick(int gap, bool everyValue, FunctionRef<void(int value, int coordinate)> tick) const;
};

TZYKTrackLayout ZYKTrackLayout(const TRect& client, int margin, TZYKOrientation orientation, TZYKTickStyle tickStyle,
                               TZYKTickMarks tickMarks, int trackWidth, int thumbLength, int thumbBreadth, int minValue,
                               int maxValue);

class TZYKCustomTrackBar : public TZYKCustomPanel {
  ZYK_CLASS(TZYKCustomTrackBar, TZYKCustomPanel)

 public:
  /// Raises EOutOfResources when the application's timer pool has no timer left.
  void Create(TComponent* owner) override;

  int Position() const { return position_; }
  /// Clamped to the limits; at run time fires OnChange.
  void SetPosition(int value);
  int MinValue() const { return minValue_; }
  /// Taken only below MaxValue (outside loading); Position follows.
  void SetMinValue(int value);
  int MaxValue() const { return maxValue_; }
  /// Taken only above MinValue (outside loading); Position follows.
  void SetMaxValue(int value);
  /// Step of the arrow keys.
  int LineSize() const { return lineSize_; }
  void SetLineSize(int value) { lineSize_ = value; }
  /// Step of Page Up, Page Down and a press on the track.
  int PageSize() const { return pageSize_; }
  void SetPageSize(int value) { pageSize_ = value; }
  /// Extra inset of the track's fill inside its frame.
  int TrackBorder() const { return trackBorder_; }
  void SetTrackBorder(int value);
  /// Thickness of the track in pixels; more than 2.
  int TrackWidth() const { return trackWidth_; }
  void SetTrackWidth(int value);
  int TickLength() const { return tickLength_; }
  void SetTickLength(int value);
  /// The empty band inside the client area on all four sides; more than 0.
  int Margin() const { return margin_; }
  void SetMargin(int value);
  /// Value distance between ticks; below 2 means every value; -1 or more.
  int TickGap() const { return tickGap_; }
  void SetTickGap(int value);

  TColor ThumbColor() const { return thumbColor_; }
  void SetThumbColor(TColor value);
  TColor TrackColor() const { return trackColor_; }
  void SetTrackColor(TColor value);
  TColor TickColor() const { return tickColor_; }
  void SetTickColor(TColor value);
  /// The dotted focus rectangle's colour, with UseFocusColor.
  TColor FocusColor() const { return focusColor_; }
  void SetFocusColor(TColor value);
  /// The track's inside shows what lies behind the control instead of a fill.
  bool TrackTransparent() const { return trackTransparent_; }
  void SetTrackTransparent(bool value);
  bool UseFocusColor() const { return useFocusColor_; }
  void SetUseFocusColor(bool value);

  TZYKOrientation Orientation() const { return orientation_; }
  void SetOrientation(TZYKOrientation value);
  TZYKTickMarks TickMarks() const { return tickMarks_; }
  void SetTickMarks(TZYKTickMarks value);
  TZYKTickStyle TickStyle() const { return tickStyle_; }
  void SetTickStyle(TZYKTickStyle value);
  TZYKBorderStyle TrackBorderStyle() const { return trackBorderStyle_; }
  void SetTrackBorderStyle(TZYKBorderStyle value);
  TZYKThumbStyle ThumbStyle() const { return thumbStyle_; }
  void SetThumbStyle(TZYKThumbStyle value);
  /// The custom thumb's picture of two cells; nil for a drawn thumb or one from the image list.
  TBitmap* Thumb() const;
  /// Copies the picture; an empty one brings back the drawn thumb.
  void SetThumb(TBitmap* value);
  TZYKFillObject& TrackFillObject() const { return *fill_; }
  void SetTrackFillObject(TZYKFillObject* value) { fill_->Assign(value); }

  TZYKTrackBarFocusStyle FocusStyle() const { return focusStyle_; }
  /// tbNoFocus also makes the bar no tab stop.
  void SetFocusStyle(TZYKTrackBarFocusStyle value);
  /// After every change of Position at run time.
  TNotifyEvent OnChange;
  TZYKDrawTickEvent OnDrawTick;

  /// Where the parts lie at the control's size.
  TZYKTrackLayout Layout() const;
  /// Paints the whole control with the thumb at `position`, which need not be Position.
  void PaintPos(int position);
  /// The value the control shows; data-aware descendants answer their field's.
  virtual int GetPosition() { return position_; }
  /// Where the thumb was drawn last; empty before the first paint.
  TRect ThumbArea() const { return thumbRect_; }

  bool BackBitmapCheck() override;
  /// Whatever asks for a whole paint also puts the saved background out of date.
  void Invalidate() override {
    ForgetThumb();
    Inherited::Invalidate();
  }

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void DoMouseWheel(int x, int y, int delta) override;
  void GetChange(TObject* sender) override;
  void GetIMLChange(TObject* sender) override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  win::LRESULT GetDialogCode() override;

  virtual void Change();
  virtual void DoDrawTick(TCanvas& canvas, int value, TPoint pos);

 private:
  bool RunTime() const { return !ComponentState().Contains(csDesigning); }
  bool Loading() const { return ComponentState().Contains(csLoading); }
  bool Dying() const { return ComponentState().Contains(csDestroying); }
  /// The drawn thumb's picture, for the size, shape and colour set.
  void BuildStdThumb();
  void DrawPointedThumb(TCanvas& canvas, int width, int height, bool pressed);
  void DrawThumb(int position);
  void DrawTicks(const TZYKTrackLayout& layout);
  void DrawFocus(const TRect& r);
  /// The thumb drawn again at its place (another cell), or at Position's, over the saved background.
  void MoveThumb();
  /// The thumb's length and breadth from its picture.
  void MeasureThumb();
  /// A page toward the pointer; `direction` 1 after the thumb, 2 before it.
  void PageStep(uint8_t direction);
  void RepeatTick(TObject* sender);
  void EraseFocusFrame();
  /// Paints the whole control again.
  void Redraw() { Invalidate(); }
  bool IsCustom() const;
  /// Without it the saved background no longer matches the screen, and the next move paints the whole control.
  void ForgetThumb() { thumbShown_ = false; }

  TZYKTrackBarFocusStyle focusStyle_ = tbFocus;
  int maxValue_ = 10;
  int minValue_ = 0;
  int lineSize_ = 1;
  int pageSize_ = 2;
  int position_ = 0;
  int tickLength_ = 6;
  int margin_ = 1;
  TZYKOrientation orientation_ = toHorizontal;
  TZYKTickStyle tickStyle_ = tsAuto;
  TZYKTickMarks tickMarks_ = tmBottomRight;
  int tickGap_ = -1;
  TColor focusColor_ = clGray;
  TColor tickColor_ = clBlack;
  bool trackTransparent_ = false;
  bool useFocusColor_ = false;
  uint8_t pageDirection_ = 0;
  TZYKBorderStyle trackBorderStyle_ = lsLoweredExt;
  int trackBorder_ = 0;
  TColor trackColor_ = clWhite;
  TColor thumbColor_ = clBtnFace;
  int trackWidth_ = 10;
  TZYKThumbStyle thumbStyle_ = tsStandard;
  Owned<TBitmap> thumb_;
  Owned<TZYKFillObject> fill_;
  Owned<TBitmap> savedBackground_;
  TZYKPoolTimer repeatTimer_;
  TRect trackRect_;
  TRect thumbRect_;
  bool dragging_ = false;
  bool thumbShown_ = false;
  int thumbBreadth_ = 0;
  int thumbLength_ = 0;
  TPoint lastMouse_;
  std::string about_;
  TZYKLimitsRead limitsRead_;
};

/// The track bar of the palette: publishes Position.
class TZYKTrackBar : public TZYKCustomTrackBar {
  ZYK_CLASS(TZYKTrackBar, TZYKCustomTrackBar)
  void Anchor() override;
};

}  // namespace zyk
