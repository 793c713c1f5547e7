// The lists of the standard dialogs: rows of text with an optional glyph (folder, file), one or several
// selected, scrolled by a bar at the right. The file dialog lists a folder in one, the font dialog its faces,
// styles and sizes, the folder browser a tree of folders (rows indented by their level, with a box that opens
// or closes a row's branch). A list answers the list box (LB_) and combo box (CB_) messages, so that a program that
// hooks the dialog can read and change it.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

class TScrollBar;

ZYK_ENUM(TDialogGlyph, dgNone, dgFolder, dgFile)
/// A row of a tree: a branch that can be opened, one that is open, or neither.
ZYK_ENUM(TDialogBranch, dbNone, dbClosed, dbOpen)

struct TDialogListItem {
  std::string text;
  TDialogGlyph glyph = dgNone;
  intptr_t data = 0;
  bool selected = false;
  int level = 0;  ///< indentation of a tree's row
  TDialogBranch branch = dbNone;
};

class TDialogList : public TCustomControl {
  ZYK_CLASS(TDialogList, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  void SetItems(std::vector<TDialogListItem> items);
  const std::vector<TDialogListItem>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  /// The focused row; -1 for none. Setting it selects that row alone and fires nothing.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int value);
  /// The first row whose text starts with `prefix` (any case), or -1.
  int IndexStartingWith(std::string_view prefix) const;
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value) { multiSelect_ = value; }
  bool Selected(int index) const { return items_.at(static_cast<size_t>(index)).selected; }
  int TopIndex() const { return top_; }
  void SetTopIndex(int value);
  int ItemHeight() const;
  int ItemAtPos(TPoint point) const;

  /// After the user changed the selection.
  TNotifyEvent OnSelect;
  /// The user opens or closes the branch of the focused row (its box clicked, the row double-clicked, Right on a
  /// closed branch, Left on an open one); the handler changes the rows.
  TNotifyEvent OnToggle;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void DblClick() override;
  void Dispatch(TMessage& message) override;
  /// An LB_ or CB_ message; false for any other.
  bool ListMessage(TMessage& message);
  win::LRESULT GetDialogCode() override { return win::DLGC_WANTARROWS | win::DLGC_WANTCHARS; }
  void DoEnter() override;
  void DoExit() override;
  void BoundsChanged() override;

 private:
  int VisibleRows() const;
  void UpdateScrollBar();
  void MoveTo(int index, TShiftState shift);
  void DrawGlyph(TCanvas& canvas, TDialogGlyph glyph, int x, int y);
  void DrawBranch(TCanvas& canvas, TDialogBranch branch, int x, int y);
  /// Where a row's box, glyph and text start: by its level, when the list is a tree.
  int RowLeft(const TDialogListItem& item) const;
  bool IsTree() const;
  /// Left and Right in a tree; false for a key that moves nothing there.
  bool TreeKey(uint16_t key);
  /// The list messages that change the list, and those that only read it; false for others.
  bool ChangeMessage(win::UINT msg, int index, TMessage& message);
  bool QueryMessage(win::UINT msg, int index, TMessage& message) const;
  win::LRESULT InsertRow(int at, const char* text);
  win::LRESULT DeleteRow(int index);
  static win::LRESULT CopyText(const std::string& text, char* buffer);
  win::LRESULT FindRow(int after, const char* text, bool whole) const;
  /// Selects or deselects `row` (-1: every row) of a list that selects several.
  win::LRESULT SetSelection(bool select, int row);
  win::LRESULT CopySelection(int* rows, int room) const;

  std::vector<TDialogListItem> items_;
  int itemIndex_ = -1;
  int anchor_ = -1;
  int top_ = 0;
  bool multiSelect_ = false;
  TScrollBar* scrollBar_ = nullptr;
  std::string typed_;  // what was typed to find a row
};

}  // namespace zyk
