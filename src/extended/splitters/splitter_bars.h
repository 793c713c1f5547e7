// The parts of the splitter panel: its bars, kept in a collection that tells the panel of every change, and its
// panes, scroll boxes that join the panel they are read into and leave it when they go.
#pragma once

#include <cstdint>

#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TZYKSplitterPanel;

/// One bar between panes. Positions are pixels from the near end of the bar's range (the top or left inside the
/// panel's bevel); the panel keeps the percentage when it changes size and derives the pixels from it again.
class TZYKSplitterBarItem : public TCollectionItem {
  ZYK_CLASS(TZYKSplitterBarItem, TCollectionItem)

 public:
  static constexpr int kPosition = 0, kMin = 1, kMax = 2, kWidth = 3;

  void Create(TCollection* collection) override;
  /// Copies the place, limits, look and range of another bar, without notice; not BorderStyle or OnChange.
  void Assign(TPersistent* source) override;

  TZYKBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TZYKBorderStyle value);
  /// 0 Position, 1 Min, 2 Max, 3 Width.
  int32_t GetInteger(int index) const;
  void SetInteger(int index, int32_t value);
  /// -1 until known: then it is taken from PosPercent.
  int32_t Position() const { return position_; }
  void SetPosition(int32_t value) { SetInteger(kPosition, value); }
  TZYKPercent PosPercent() const { return posPercent_; }
  void SetPosPercent(TZYKPercent value);
  int32_t Min() const { return min_; }
  void SetMin(int32_t value) { SetInteger(kMin, value); }
  /// The least distance from the far end of the range: Position stays at or below Range - Max.
  int32_t Max() const { return max_; }
  void SetMax(int32_t value) { SetInteger(kMax, value); }
  /// A locked bar shows no split cursor and is not dragged.
  bool Locked() const { return locked_; }
  void SetLocked(bool value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  /// Thickness in pixels.
  int32_t Width() const { return width_; }
  void SetWidth(int32_t value) { SetInteger(kWidth, value); }

  /// Brings Position and PosPercent into agreement: from the percentage (clamped to Min and Range - Max) when
  /// `fromPercent` or the position is unknown, else the percentage from the position. A dragged bar keeps its
  /// pixel position.
  void TrimValues(bool fromPercent);

  /// Fired, with the bar as sender, when Position or PosPercent is set to a new value.
  TNotifyEvent OnChange;

  // Kept by the panel: the pixels Position can move over, the axis, and the drag's state.
  int32_t Range = 0;
  /// Lies across the panel and moves up and down.
  bool Horizontal = false;
  bool Dragged = false;
  /// Where the tracker of a drag without instant update stands.
  int32_t TrackPos = 0;
  /// The last design-time hit test found the mouse on this bar.
  bool Hot = false;

 private:
  int32_t position_ = -1;
  TZYKPercent posPercent_ = 50;
  int32_t min_ = 0;
  int32_t max_ = 0;
  bool locked_ = false;
  TColor color_ = clBtnFace;
  int32_t width_ = 3;
  TZYKBorderStyle borderStyle_ = lsNone;
};

/// The panel's bars; a change of one bar repaints it, any other change re-lays the panel.
class TZYKSplitterBarItems : public TCollection {
  ZYK_CLASS(TZYKSplitterBarItems, TCollection)

 public:
  void Create(TZYKSplitterPanel* panel);
  TZYKSplitterBarItem* Items(int index) const { return static_cast<TZYKSplitterBarItem*>(TCollection::Items(index)); }
  TZYKSplitterBarItem* operator[](int index) const { return Items(index); }
  TZYKSplitterBarItem* Add() { return static_cast<TZYKSplitterBarItem*>(TCollection::Add()); }
  TZYKSplitterPanel* Panel() const { return panel_; }

 protected:
  void Update(TCollectionItem* item) override;
  TPersistent* GetOwner() const override;

 private:
  friend class TZYKSplitterPanel;
  TZYKSplitterPanel* panel_ = nullptr;
};

/// A pane of the splitter panel: the panel places it, the application fills it.
class TZYKSplitterPane : public TZYKScrollBox {
  ZYK_CLASS(TZYKSplitterPane, TZYKScrollBox)

 public:
  void Create(TComponent* owner) override;

  /// The pane's index in its panel's list when it was added; -1 when it is in no panel. Exchanging, moving or
  /// rotating panes keeps it, so the saved order can name the panes again.
  int32_t PaneNumber = -1;
  /// Always alNone: the panel places its panes.
  TAlign PaneAlign() const { return alNone; }
  /// The splitter panel that holds the pane, or nullptr.
  TZYKSplitterPanel* GetParentControl() const;

 protected:
  void Destroy() override;
  void ReadState(TReader& reader) override;
  void Dispatch(TMessage& message) override;
};

}  // namespace zyk
