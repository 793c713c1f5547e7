// List boxes: lines to pick one or several from, by mouse and keyboard, painted by the box or by its owner.
//
// The lines live in the control itself, so they are there before its window exists and stay through
// RecreateWnd. The box speaks the window system's LB_ messages and tells its parent of changes with LBN_
// notifications (WM_COMMAND), which come back to it as CN_COMMAND; owner-drawn rows are asked for with
// WM_DRAWITEM and WM_MEASUREITEM the same way.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/stdctrls/lists/owner_draw.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {

ZYK_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)
/// Paints one row; the control's Canvas is prepared (font, and highlight colours for a selected row).
using TDrawItemEvent = Event<void(TWinControl* control, int index, TRect rect, TOwnerDrawState state)>;
/// Gives the height of one row of a variable owner-drawn list; `height` comes in as ItemHeight.
using TMeasureItemEvent = Event<void(TWinControl* control, int index, int& height)>;

class TCustomListBox;
namespace list_rows {
struct Layout;
}

/// The lines of a list box, bound to it: every change shows at once.
class TListBoxStrings : public TStrings {
  ZYK_CLASS(TListBoxStrings, TStrings)

 public:
  void Create(TCustomListBox* listBox);

  int Count() const override;
  /// On a sorted list the line goes where it sorts (ignoring case) and that index is returned.
  int Add(const std::string& text) override;
  int AddObject(const std::string& text, TObject* object) override;
  /// All lines at once: one repaint and one scroll-bar update.
  void AddStrings(const TStrings& strings) override;
  void Insert(int index, const std::string& text) override;
  /// An index outside the list does nothing. The other lines keep their selection.
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int a, int b) override;
  int IndexOf(std::string_view text) const override;

 protected:
  std::string Get(int index) const override;
  TObject* GetObject(int index) const override;
  /// On a sorted list the line moves to where its new text sorts and keeps its object and selection.
  void Put(int index, const std::string& text) override;
  void PutObject(int index, TObject* object) override;
  void SetUpdateState(bool updating) override;

 private:
  TCustomListBox* listBox_ = nullptr;
};

class TCustomListBox : public TCustomControl {
  ZYK_CLASS(TCustomListBox, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  TStrings& Items() const { return *items_; }
  void SetItems(TStrings* value) { items_->Assign(value); }
  void Clear() { items_->Clear(); }

  /// The selected line, -1 for none; with MultiSelect the focused line. Setting it fires nothing.
  int ItemIndex() const;
  void SetItemIndex(int value);
  /// The first line shown.
  int TopIndex() const { return top_; }
  void SetTopIndex(int value);
  /// The number of selected lines; -1 without MultiSelect.
  int SelCount() const;
  /// Raises EListError for an index outside the list. Selecting a line focuses it; setting fires nothing.
  bool Selected(int index) const;
  void SetSelected(int index, bool value);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);
  /// With MultiSelect: Shift and Ctrl extend the selection, a plain click selects one line.
  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool value);
  /// Keeps the lines in order, ignoring case.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  /// Lines flow down columns of equal width, scrolled sideways; 0 for one column.
  int Columns() const { return columns_; }
  void SetColumns(int value);
  /// Shows only whole rows, shortening the control.
  bool IntegralHeight() const { return integralHeight_; }
  void SetIntegralHeight(bool value);
  /// Distance of tab stops in quarters of the average character width; 0 leaves tabs unexpanded.
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle value);
  /// The font's height under lbStandard; the owner-drawn rows' height otherwise (setting it takes 1 to 255).
  int ItemHeight() const;
  void SetItemHeight(int value);

  /// The line at a client point; -1 outside. Below the last line: -1 when `existing`, else Count.
  int ItemAtPos(TPoint pos, bool existing) const;
  /// The line's rectangle in client coordinates; for Count, the one below the last line.
  TRect ItemRect(int index) const;
  /// With IntegralHeight the height is cut to whole rows.
  void SetBounds(int left, int top, int width, int height) override;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void Destroy() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Paint() override;
  win::LRESULT GetDialogCode() override { return win::DLGC_WANTARROWS | win::DLGC_WANTCHARS; }
  /// Paints a row through the prepared Canvas: OnDrawItem when set, else the line's text.
  virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
  virtual void MeasureItem(int index, int& height);
  /// Sends an LBN_ notification to the parent.
  virtual void Notify(win::WORD code);
  /// With LBS_WANTKEYBOARDINPUT, WM_VKEYTOITEM or WM_CHARTOITEM to the parent; -1 (do the usual) otherwise.
  win::LRESULT AskParent(win::UINT msg, win::WORD key);
  /// Asks for an owner-drawn row: WM_DRAWITEM to the parent.
  virtual void RequestDraw(win::DRAWITEMSTRUCT& draw);
  /// Asks for a row's height: WM_MEASUREITEM to the parent; returns the height given.
  virtual int RequestMeasure(int index, int height);
  /// Moves the focus to the line (and the selection with it, as the keyboard does) and tells the parent.
  void MoveCaretByUser(int index, TShiftState shift);
  /// The line under a client point during a press, clamped to the list.
  int RowAtPoint(TPoint pos) const;
  /// After the lines changed (once per update).
  virtual void ItemsChanged() {}

  friend class TListBoxStrings;

 private:
  struct Row {
    std::string text;
    TObject* object = nullptr;
    int height = 0;  // variable owner-drawn rows only
    bool selected = false;
  };

  // The rows, as the window system's list keeps them.
  int InsertRow(int index, std::string text, TObject* object);
  void AppendRows(const TStrings& strings);
  void DeleteRow(int index);
  void ResetRows();
  int SortedPlace(std::string_view text) const;
  void SortRows();
  void CheckIndex(int index) const;
  /// The lines from `from` on changed: repaint what shows of them, and the scroll bar soon.
  void RowsChanged(int from = 0);
  void InvalidateFrom(int index);

  // Selection.
  bool IsSelected(int index) const;
  void SetCurSel(int index);
  void SelectRange(int from, int to, bool value);
  void SetCaret(int index);

  // Geometry.
  bool Variable() const { return style_ == lbOwnerDrawVariable; }
  /// The sizes the rows are laid out by now.
  list_rows::Layout Geometry() const;
  int FixedHeight() const;
  int FontHeight() const;
  int RowsPerColumn() const;
  int ColumnWidth() const;
  /// How many whole rows fit from `top` down.
  int PageRows(int top) const;
  int LastTop() const;
  void EnsureVisible(int index);
  void UpdateScrollBars();
  void InvalidateRow(int index);
  void MeasureRow(int index);
  void MeasureAll();

  // Input.
  /// WM_LBUTTONDOWN and WM_LBUTTONDBLCLK: the selection, then the mouse events.
  void Pressed(TMessage& message);
  /// WM_SETFOCUS and WM_KILLFOCUS: the focus rectangle repainted and the parent told.
  void FocusChanged(TMessage& message);
  void ButtonDown(TMessage& message, bool doubleClick);
  void ButtonUp();
  void TrackTo(TPoint pos);
  void KeyNavigate(uint16_t key, TShiftState shift);
  /// Space in a multiple selection: toggles the focused line, or in an extended one selects it alone.
  void SpaceOnCaret(TShiftState shift);
  void TypeAhead(char32_t key);
  void Scroll(bool vertical, int code);
  bool ListMessage(TMessage& message);
  bool LineMessage(TMessage& message);
  bool SelectionMessage(TMessage& message);
  /// Those that only a MultiSelect list takes.
  bool MultipleSelectionMessage(TMessage& message);
  bool PlaceMessage(TMessage& message);
  bool SizeMessage(TMessage& message);
  /// LB_FINDSTRING and its kin: the line after WParam on, round again, that starts with or is LParam's text.
  win::LRESULT FindLine(const TMessage& message, bool exact) const;

  void PaintRow(int index, const TRect& rect);
  void DrawText(TCanvas& canvas, const TRect& rect, const std::string& text);
  void CNDrawItem(TMessage& message);

  // In blocks, not one run of memory: a list of many lines made, filled and freed again and again takes its
  // blocks back from the heap instead of fresh pages from the system each time.
  std::deque<Row> rows_;
  Owned<TListBoxStrings> items_;
  TListBoxStyle style_ = lbStandard;
  TBorderStyle borderStyle_ = bsSingle;
  int itemHeight_ = 16;
  int top_ = 0;
  int cursel_ = -1;  // the one selected line without MultiSelect
  int caret_ = 0;
  int anchor_ = 0;
  int columns_ = 0;
  int tabWidth_ = 0;
  bool multiSelect_ = false;
  bool extendedSelect_ = true;
  bool sorted_ = false;
  bool integralHeight_ = false;
  bool updating_ = false;
  bool tracking_ = false;
  bool scrollBarsDue_ = false;  // the lines changed since the scroll bar was set
  bool trackToggle_ = false;    // a simple multiple selection toggles only the pressed line
  mutable int fontHeight_ = 0;  // measured once per font
  std::string typed_;           // what type-ahead has gathered
  win::DWORD typedAt_ = 0;
};

class TListBox : public TCustomListBox {
  ZYK_CLASS(TListBox, TCustomListBox)
  void Anchor() override;
};

}  // namespace zyk
