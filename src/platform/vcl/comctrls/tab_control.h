// Tab controls: a row of tabs over a display area; the page control shows one sheet of controls per tab.
#pragma once

#include <vector>

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_ENUM(TTabPosition, tpTop, tpBottom)

using TTabChangingEvent = Event<void(TObject* sender, bool& allowChange)>;

/// Where each tab lies, in the control's client coordinates: the rectangle of each tab shown (the selected one
/// is drawn 2 pixels larger), empty for those scrolled out of sight.
struct TTabLayout {
  std::vector<TRect> tabs;
  int rows = 0;
  /// Height of the rows on the tabs' side of the display area and of those on the opposite side.
  int nearHeight = 0;
  int farHeight = 0;
  /// A single row too long for the control: scroll arrows show.
  bool scrolls = false;
};

/// What a layout is made from.
struct TTabMetrics {
  std::vector<int> widths;  ///< of each tab
  int height = 0;           ///< of each row
  int width = 0;            ///< of the control
  int clientHeight = 0;     ///< of the control
  bool multiLine = false;
  bool scrollOpposite = false;
  TTabPosition position = tpTop;
  int selected = -1;
  int firstVisible = 0;  ///< single line: the first tab shown
};

/// Single line: tabs from `firstVisible` on, left to right. Multi-line: rows filled in order, the row of the
/// selected tab next to the display area and the rows after it further away; with `scrollOpposite` the rows
/// before the selected one go to the other side of the display area.
TTabLayout LayoutTabs(const TTabMetrics& m);

class TCustomTabControl : public TCustomControl {
  ZYK_CLASS(TCustomTabControl, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  /// The display area: inside the frame, beside the tabs. Client-aligned children fill it.
  virtual TRect DisplayRect();
  /// The tab under a client point, or -1.
  int IndexOfTabAt(int x, int y);
  TRect TabRect(int index);
  /// Tabs of the control's rows, from the first one visible.
  int RowCount();

 protected:
  void Destroy() override;

  TStrings& Tabs() const { return *tabs_; }
  void SetTabs(TStrings* value) { tabs_->Assign(value); }
  /// -1 for none. Setting it fires nothing.
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int value);
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool value);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool value);
  bool ScrollOpposite() const { return scrollOpposite_; }
  void SetScrollOpposite(bool value);
  /// 0: as high as the font needs.
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int value);
  /// 0: as wide as each caption needs.
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int value);
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition value);

  /// Asked before the user's choice of another tab; OnChanging may refuse.
  virtual bool CanChange();
  /// After the user chose another tab (never for TabIndex set by code).
  virtual void Change() { OnChange(this); }
  /// The user's choice of a tab: asks CanChange, moves, tells Change.
  void SelectTab(int index);
  /// While CanChange is asked: the tab the user is choosing.
  int ChangingTo() const { return changingTo_; }
  /// Caption of tab `index` as drawn (a doubled "&" shows one ampersand).
  virtual std::string TabCaption(int index) const { return tabs_->Strings(index); }
  /// The tab that `forward` steps reach from the current one, going round.
  int NextTab(bool forward) const;

  void Paint() override;
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  win::LRESULT GetDialogCode() override { return win::DLGC_WANTARROWS; }
  void DoEnter() override;
  void DoExit() override;
  /// Lays the tabs out again and repaints; called after any change of tabs or looks.
  void TabsChanged();

 public:
  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 private:
  const TTabLayout& Layout();
  TRect ArrowRect(bool right);
  void ScrollTabs(int delta);
  void DrawTab(int index, const TRect& rect, bool selected);
  void TabsListChanged(TObject* sender);

  Owned<TStringList> tabs_;
  int tabIndex_ = -1;
  bool hotTrack_ = false;
  bool multiLine_ = false;
  bool scrollOpposite_ = false;
  int tabHeight_ = 0;
  int tabWidth_ = 0;
  TTabPosition tabPosition_ = tpTop;
  int firstVisible_ = 0;
  int changingTo_ = -1;
  int hot_ = -1;
  bool layoutValid_ = false;
  TTabLayout layout_;
};

class TTabControl : public TCustomTabControl {
  ZYK_CLASS(TTabControl, TCustomTabControl)
  void Anchor() override;

 public:
  using TCustomTabControl::HotTrack;
  using TCustomTabControl::MultiLine;
  using TCustomTabControl::ScrollOpposite;
  using TCustomTabControl::SetHotTrack;
  using TCustomTabControl::SetMultiLine;
  using TCustomTabControl::SetScrollOpposite;
  using TCustomTabControl::SetTabHeight;
  using TCustomTabControl::SetTabIndex;
  using TCustomTabControl::SetTabPosition;
  using TCustomTabControl::SetTabs;
  using TCustomTabControl::SetTabWidth;
  using TCustomTabControl::TabHeight;
  using TCustomTabControl::TabIndex;
  using TCustomTabControl::TabPosition;
  using TCustomTabControl::Tabs;
  using TCustomTabControl::TabWidth;
};

}  // namespace zyk
