// The splitter panel: up to four panes in one of five patterns, divided by bars that the user drags, either with
// an inverted tracker (the bar moves on release) or moving the panes at once. Bars keep their percentage of the
// panel, so the panes keep their proportions as it changes size. The order and visibility of the panes, the bar
// positions, and the panes' colours and fonts can be saved to a settings store and read back at the next start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/controls/base/panels.h>
#include <zyk/extended/splitters/inverse_tracker.h>
#include <zyk/extended/splitters/splitter_bars.h>
#include <zyk/extended/splitters/splitter_geometry.h>
#include <zyk/foundation/settings/ini_ctrl.h>

namespace zyk {

ZYK_ENUM(TZYKSplitterIniSaveOption, ssOrderVisible, ssPosition, soColor, soFont)
using TZYKSplitterIniSaveOptions = Set<TZYKSplitterIniSaveOption>;
/// A drag of bar `barIndex` ended.
using TZYKSplitterPanelEvent = Event<void(TObject* sender, int barIndex)>;

constexpr uint8_t ZYKMAXSPLITPANE = 4;
/// The default prefix of the saved values' names.
constexpr const char* IDS_SPLITTERSAVE = "SplitPanel";

class TZYKSplitterPanel : public TZYKCustomBevelPanel {
  ZYK_CLASS(TZYKSplitterPanel, TZYKCustomBevelPanel)

 public:
  void Create(TComponent* owner) override;

  /// A drag moves the bar and re-lays the panes at every mouse move, instead of moving a tracker.
  bool InstantUpdate = false;
  TZYKSplitterBarItems& Bars() const { return *bars_; }
  void SetBars(TZYKSplitterBarItems* value) { bars_->Assign(value); }
  TZYKSplitterOrientation Orientation() const { return orientation_; }
  /// spCross is refused (outside loading) while fewer than four panes exist.
  void SetOrientation(TZYKSplitterOrientation value);

  TZYKIniCtrl* IniLink() const { return iniLink_; }
  void SetIniLink(TZYKIniCtrl* value);
  TZYKIniUse IniUse() const { return iniUse_; }
  void SetIniUse(TZYKIniUse value) { iniUse_ = value; }
  TZYKSplitterIniSaveOptions IniSaveOptions() const { return iniSaveOptions_; }
  void SetIniSaveOptions(TZYKSplitterIniSaveOptions value) { iniSaveOptions_ = value; }
  const std::string& Section() const { return section_; }
  void SetSection(const std::string& value) { section_ = value; }
  /// The prefix of the saved values' names.
  const std::string& IniKey() const { return iniKey_; }
  void SetIniKey(const std::string& value) { iniKey_ = value; }

  // The pane list, in layout order. The panes belong to the panel's owner; the list only holds them.
  int GetPaneCount() const { return static_cast<int>(panes_.size()); }
  TZYKSplitterPane* GetPane(int index) const;
  /// All panes at design time, the visible ones at run time.
  int GetVisiblePaneCount() const;
  int GetVisibleBarCount() const;
  TZYKSplitterPane* GetVisiblePanes(int index) const;
  /// Appends the pane and gives it its number; -1 when the panel is full (nothing changes).
  int AddPane(TZYKSplitterPane* pane);
  /// Takes the pane out of the list (not freeing it) and numbers the others again.
  void RemovePane(TZYKSplitterPane* pane);
  /// Frees every pane.
  void ClearPanes();
  void ExChangePanes(int index1, int index2);
  void MovePane(int curIndex, int newIndex);
  /// The last pane moves to the front.
  void RotatePanes();
  /// Holds back re-layout after pane list changes (a flag, not a counter).
  void BeginUpdate() { updating_ = true; }
  void EndUpdate(bool realign);

  /// Bar `index`'s rectangle in client coordinates; empty for a bar not in use.
  TRect GetBarRect(int index) const;
  /// Repaints one bar at once.
  void UpdateBar(int index);
  /// Axes, ranges, pane places and bars again.
  void UpdateBars();
  int32_t BevelExtent() const { return bevelExtent_; }

  /// Inverts the trackers of the dragged bars in the window's picture; a second call takes them away.
  void PaintSplitter();
  /// Reads or writes the saved state now.
  void ReadData() { DoReadData(); }
  void WriteData() { DoWriteData(); }

  /// Design time: the bars can be dragged in the form designer.
  bool BarsMovable = true;
  bool Dragging() const { return dragging_; }

  TZYKSplitterPanelEvent OnSplitChange;
  TZYKIniCtrlEvent OnIniReadData;
  TZYKIniCtrlEvent OnIniWriteData;

 protected:
  void Destroy() override;
  void ReadState(TReader& reader) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Paint() override;
  void Resize() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Dispatch(TMessage& message) override;
  virtual void DoReadData();
  virtual void DoWriteData();

 private:
  friend class TZYKSplitterPane;
  friend class TZYKSplitterBarItems;

  TZYKSplitterFrame Frame() const;
  void CalcBarRanges();
  void SetBarDirections();
  /// Limits a drag step so that every dragged bar stays within its limits.
  void ValidatePoint(TPoint& next, TPoint previous) const;
  /// A pane shown or hidden: a cross with a pane missing becomes spVertRight.
  void PaneVisibleChanged();
  TZYKSplitterBarItem* Bar(int index) const { return bars_->Items(index); }
  bool BarHit(int index, TPoint p) const;
  bool SetCursorAt();
  /// The hit point, the cursor and the designer's hit test; anything else goes on to the base.
  void DragMessage(TMessage& message);
  void DesignHitTest(TMessage& message);
  void ShowTrackers();
  void HideTrackers();
  void EndDrag();
  TZYKIniCtrl* Store() const;
  void ReadOrder(TZYKIniCtrl& ini, const std::string& name);
  void ReadValues(TZYKIniCtrl& ini);
  bool Designing() const { return ComponentState().Contains(csDesigning); }
  bool Loading() const { return ComponentState().Contains(csLoading); }
  bool SectionStored() const { return !section_.empty() && section_ != "Common"; }
  bool IniKeyStored() const { return !iniKey_.empty() && iniKey_ != IDS_SPLITTERSAVE; }

  Owned<TZYKSplitterBarItems> bars_;
  std::vector<TZYKSplitterPane*> panes_;
  TZYKSplitterOrientation orientation_ = spVertRight;
  int32_t bevelExtent_ = 0;
  bool updating_ = false;
  bool layoutSuspended_ = false;
  TPoint hitPoint_{0, 0};
  TPoint dragPoint_{0, 0};
  bool dragging_ = false;
  TZYKInverseTracker tracker_;
  TZYKIniCtrl* iniLink_ = nullptr;
  TZYKIniUse iniUse_ = ioNone;
  TZYKSplitterIniSaveOptions iniSaveOptions_{ssOrderVisible, ssPosition};
  std::string section_ = "Common";
  std::string iniKey_ = IDS_SPLITTERSAVE;
};

}  // namespace zyk
