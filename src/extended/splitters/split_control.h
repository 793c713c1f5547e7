// The split controls: a fixed pattern of scroll-box panes divided by bars the user drags with an inverted
// tracker. Bar positions are pixels; when the control shrinks a bar moves only as far as its far side needs.
// This file holds what every pattern shares and the two-pane control.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/controls/base/custom_control.h>
#include <zyk/extended/splitters/inverse_tracker.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/vcl/forms/scroll_box.h>

namespace zyk {

/// 0..20 pixels.
using TZYKSplitWidth = uint8_t;
/// sdVertical: a vertical bar moving left and right; sdHorizontal: a horizontal bar moving up and down.
ZYK_ENUM(TZYKSplitDirection, sdHorizontal, sdVertical)
/// Which part of the control the second bar divides.
ZYK_ENUM(TZYKSplitterPlace, ossEven, ossOdd)

class TZYKCustomSplitter;
using TZYKSplitChangeEvent = Event<void(TObject* sender, TZYKCustomSplitter* splitter)>;

/// The settings of one pane as the object inspector shows them; copied to the pane.
class TZYKPaneInfo : public TZYKObject {
  ZYK_CLASS(TZYKPaneInfo, TZYKObject)

 public:
  /// The info of pane `paneIndex`, telling `onChange` of its changes.
  void Create(int paneIndex, const TNotifyEvent& onChange);
  void Assign(TPersistent* source) override;

  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool value) { Store(*this, autoScroll_, value); }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { Store(*this, color_, value); }

  int PaneIndex = 0;
  /// The pane's area in the control, frame included.
  TRect PaneRect = Rect(0, 0, 1, 1);

 private:
  bool autoScroll_ = true;
  TColor color_ = clBtnFace;
};

class TZYKCustomSplitter : public TZYKObject {
  ZYK_CLASS(TZYKCustomSplitter, TZYKObject)

 public:
  static constexpr int kMin = 0, kMax = 1, kPosition = 2;

  void Assign(TPersistent* source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TZYKSplitDirection Direction() const { return direction_; }
  void SetDirection(TZYKSplitDirection value);
  /// 0 Min, 1 Max, 2 Position.
  int32_t GetInteger(int index) const;
  void SetIntegers(int index, int32_t value);
  /// The least Position: the bar's near side from the control's near edge.
  int32_t Min() const { return min_; }
  /// The least distance of the bar's far side from the control's far edge.
  int32_t Max() const { return max_; }
  /// The bar's near side, in pixels from the control's left or top edge.
  int32_t Position() const { return position_; }
  void SetPosition(int32_t value) { SetIntegers(kPosition, value); }
  TZYKSplitWidth Width() const { return width_; }
  void SetWidth(TZYKSplitWidth value);

  /// Lowers Max, Min and Position (for good) so that the bar fits an extent of `extent` pixels along its axis,
  /// and places its rectangle, spanning `crossFrom` .. `crossTo` across the axis.
  void Fit(int extent, int crossFrom, int crossTo);

  TRect BarRect;
  /// What the bar may cover along its axis while dragged.
  int DragLow = 0;
  int DragHigh = 0;
  /// While set, the setters store without telling of a change.
  bool Adjusting = false;

 private:
  void Changed();

  TColor color_ = clBtnFace;
  TZYKSplitDirection direction_ = sdVertical;
  int32_t min_ = 0;
  int32_t max_ = 0;
  int32_t position_ = 50;
  TZYKSplitWidth width_ = 3;
};

/// The first splitter: its direction turns the whole pattern.
class TZYKMainSplitter : public TZYKCustomSplitter {
  ZYK_CLASS(TZYKMainSplitter, TZYKCustomSplitter)
  void Anchor() override;
};

/// A pane of a split control; the control places it.
class TZYKSplitPane : public TScrollBox {
  ZYK_CLASS(TZYKSplitPane, TScrollBox)

 public:
  void Create(TComponent* owner) override;

 protected:
  void ReadState(TReader& reader) override;
};

class TZYKCustomSplitControl : public TZYKCustomControl {
  ZYK_CLASS(TZYKCustomSplitControl, TZYKCustomControl)

 public:
  /// The drag index of the crossing of the first two splitters.
  static constexpr int kCrossing = 11;

  void Create(TComponent* owner) override;

  TZYKBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TZYKBorderStyle value);
  TZYKSplitterPlace SplitterPlace() const { return splitterPlace_; }
  void SetSplitterPlace(TZYKSplitterPlace value);
  TZYKMainSplitter& SplitterMain() const { return *splitterMain_; }
  void SetMainSplitter(TZYKMainSplitter* value) { splitterMain_->Assign(value); }
  TZYKCustomSplitter* Splitter2() const { return splitter2_.Get(); }
  TZYKCustomSplitter* Splitter3() const { return splitter3_.Get(); }

  /// nullptr for an index beyond the lists or a splitter the pattern lacks.
  TZYKSplitPane* GetPane(int index) const;
  TZYKPaneInfo* GetPaneInfo(int index) const;
  void SetPaneInfo(int index, TZYKPaneInfo* value);
  TZYKCustomSplitter* GetSplitter(int index) const;
  void SetSplitter(int index, TZYKCustomSplitter* value);
  int PaneCount() const { return paneCount_; }
  int SplitterCount() const { return splitterCount_; }
  int FrameWidth() const { return frameWidth_; }
  int DragIndex() const { return dragIndex_; }

  /// Fits every splitter to the control.
  virtual void AdjustSplitters();
  /// Places every pane from the bars.
  virtual void AdjustWindowBounds();
  /// Gives each pane its rectangle, inset for the frame.
  void UpdatePanes();
  /// -1 off the splitters, 0..2 a splitter, 11 the crossing of the cross.
  int MouseOverSlider(int x, int y) const;
  /// Inverts the tracker of splitter `index` (11: the crossing's two); a second call takes it away.
  void DrawSplitterInverse(int index);
  /// Each pane moves one place on; the last becomes the first.
  void RotatePanes();
  void SwapPanes(int a, int b);
  /// The frame's look is the pane border's; the window has none of its own.
  void DrawWindowEdge() {}

  TZYKSplitChangeEvent OnSplitChange;
  /// Fired at every mouse move of a drag.
  TNotifyEvent OnSplitChanging;

 protected:
  void Destroy() override;
  void Loaded() override;
  void ReadState(TReader& reader) override;
  void WndProc(TMessage& message) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TComponent* GetChildOwner() override { return this; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Resize() override;
  void Dispatch(TMessage& message) override;

  /// For the patterns: a further pane and its info, and a further splitter.
  void AddPaneAndInfo();
  /// Splitter 1 or 2, lying across the main one.
  TZYKCustomSplitter* MakeSplitter(int index);
  void SetCounts(int splitters, int panes);
  /// The pane infos' rectangles.
  void SetPaneRect(int index, const TRect& r);
  bool Loading() const { return ComponentState().Contains(csLoading); }
  bool Designing() const { return ComponentState().Contains(csDesigning); }

 private:
  friend class TZYKSplitPane;
  void FreePanes();
  void ApplyPaneInfo(int index);
  void ReadPaneInfos();
  void ReorderPanes();
  void DragTo(TZYKCustomSplitter& splitter, int& x, int& y);
  bool SetCursorMessage(TMessage& message);
  void ParentNotify(TMessage& message);

  TZYKBorderStyle borderStyle_ = lsLoweredspb;
  uint8_t frameWidth_ = 2;
  TZYKSplitterPlace splitterPlace_ = ossEven;
  Owned<TZYKMainSplitter> splitterMain_;
  Owned<TZYKCustomSplitter> splitter2_;
  Owned<TZYKCustomSplitter> splitter3_;
  std::vector<TZYKSplitPane*> panes_;
  std::vector<Owned<TZYKPaneInfo>> paneInfos_;
  int dragIndex_ = -1;
  TPoint dragPoint_{0, 0};
  TCursor savedCursor_ = crDefault;
  int splitterCount_ = 1;
  int paneCount_ = 2;
  TZYKInverseTracker tracker_;
};

/// Two panes and one splitter.
class TZYK2PaneSplitCtrl : public TZYKCustomSplitControl {
  ZYK_CLASS(TZYK2PaneSplitCtrl, TZYKCustomSplitControl)
  void Anchor() override;
};

}  // namespace zyk
