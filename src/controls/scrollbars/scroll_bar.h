// A scroll bar made of the library's own parts: a bevel panel with an arrow button at each end, a thumb that can
// be dragged, and a track that pages while it is held. It reports through OnScroll as the system's scroll bar
// does, with one difference that handlers are written against: a rising Position reports the codes with "Up",
// scEndScroll comes before each code, and ScrollPos is the Position itself.
#pragma once

#include <cstdint>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/base/pool_timer.h>
#include <zyk/controls/spin/spin_button.h>
#include <zyk/foundation/controls/caret.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/platform/vcl/stdctrls/scroll_bar.h>

namespace zyk {

ZYK_ENUM(TZYKScrollBarKind, skVertical, skHorizontal)
/// The thumb's length: ThumbLength as set, or from the range. A class enumeration: the bitmap's transparent modes
/// have the same names.
ZYK_ENUM_CLASS(TZYKThumbMode, tmFixed, tmAuto)
/// The track: the checker pattern, or Back as set.
ZYK_ENUM(TZYKBackStyle, bsDefault, bsUser)

class TZYKScrollBar;

/// The thumb of a scroll bar: a small raised panel that hands the focus to its bar.
class TZYKScrollBarThumb : public TZYKCustomBevelPanel {
  ZYK_CLASS(TZYKScrollBarThumb, TZYKCustomBevelPanel)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TZYKScrollBar* Bar() const;
  void FocusBar();
};

class TZYKScrollBar : public TZYKCustomBevelPanel {
  ZYK_CLASS(TZYKScrollBar, TZYKCustomBevelPanel)

 public:
  static constexpr int kMax = 0, kMin = 1, kPosition = 2, kButtonWidth = 3, kThumbLength = 4;

  /// Raises EOutOfResources when the application's timer pool has no timer left.
  void Create(TComponent* owner) override;

  /// Index kMax, kMin, kPosition, kButtonWidth or kThumbLength. Max stays at or above Min, Min at or below Max,
  /// and Position within them; while loading the values are kept as read and limited once loading ends.
  /// ThumbLength is taken only in tmFixed.
  int32_t GetInteger(int index) const;
  void SetInteger(int index, int32_t value);
  int32_t Max() const { return max_; }
  int32_t Min() const { return min_; }
  int32_t Position() const { return position_; }
  void SetMax(int32_t value) { SetInteger(kMax, value); }
  void SetMin(int32_t value) { SetInteger(kMin, value); }
  /// Moves the thumb; no event fires.
  void SetPosition(int32_t value) { SetInteger(kPosition, value); }
  /// Pixels along the bar.
  int32_t ButtonWidth() const { return buttonWidth_; }
  int32_t ThumbLength() const { return thumbLength_; }
  /// Pixels between the two arrow buttons.
  int32_t TrackLength() const { return trackLength_; }
  TZYKScrollBarKind Kind() const { return kind_; }
  /// At design time the bar turns: width and height swap.
  void SetKind(TZYKScrollBarKind value);
  TZYKFillObject& Back() const { return *back_; }
  void SetBack(TZYKFillObject* value) { back_->Assign(value); }
  bool CanBeFocused() const { return canBeFocused_; }
  /// Also whether the bar and its thumb are tab stops.
  void SetCanBeFocused(bool value);
  /// The client rectangle less the bevel, as the last paint found it.
  const TRect& InnerRect() const { return innerRect_; }

  TZYKScrollBarThumb& Thumb() const { return *thumb_; }
  TZYKSpinButton& DecButton() const { return *decButton_; }
  TZYKSpinButton& IncButton() const { return *incButton_; }
  uint16_t RepeatTimer() const { return repeatTimer_.Ident(); }

  /// Lays out the arrow buttons, the thumb and the caret for the current values.
  void SetButtons();

  int32_t SmallChange = 1;
  int32_t LargeChange = 10;
  TZYKBackStyle BackStyle = bsDefault;
  TZYKThumbMode ThumbMode = TZYKThumbMode::tmFixed;
  bool AllowMousePos = true;
  TScrollEvent OnScroll;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  win::LRESULT GetDialogCode() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  friend class TZYKScrollBarThumb;

  /// Steps of the arrow buttons and keys.
  void DoDec(TObject* sender);
  void DoInc(TObject* sender);
  /// OnScroll with scEndScroll and then with the code. False when a handler freed the bar.
  bool ExecuteEvent(TScrollCode code);
  /// scTop at Min, scBottom at Max. False when a handler freed the bar.
  bool ReportEnds();
  void FocusIfAllowed();
  void RepeatTimerTick(TObject* sender);
  void SetRepeating(bool on);
  void ThumbMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ThumbMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ThumbMouseMove(TObject* sender, TShiftState shift, int x, int y);
  /// Pixels from the track's start to the thumb for the current values.
  int32_t ThumbOffset() const;
  bool Vertical() const { return kind_ == skVertical; }

  TPoint lastMousePos_{0, 0};
  TZYKPoolTimer repeatTimer_;
  int32_t min_ = 0;
  int32_t max_ = 100;
  int32_t thumbLength_ = 16;
  int32_t buttonWidth_ = 16;
  int32_t position_ = 0;
  TZYKScrollBarKind kind_ = skHorizontal;
  Owned<TZYKFillObject> back_;
  bool canBeFocused_ = true;
  Owned<TZYKCaret> caret_;
  TZYKScrollBarThumb* thumb_ = nullptr;
  TZYKSpinButton* decButton_ = nullptr;
  TZYKSpinButton* incButton_ = nullptr;
  TRect innerRect_{};
  Owned<TBitmap> pattern_;
  bool dragging_ = false;
  int32_t trackLength_ = 100;
  /// The press of a drag, in bar coordinates, and the Position then.
  TPoint dragPoint_{0, 0};
  int32_t dragPosition_ = 0;
  /// The pointer along the bar at the last move of a drag.
  int32_t lastDragAt_ = 0;
  /// The key that KeyDown left, for the bar's own keys.
  uint16_t keyAfterHandler_ = 0;
};

}  // namespace zyk
