// The object inspector's list of rows: a name column and a value column with a splitter between them, "+" and "-"
// boxes for sub-properties, the current row's value edited in place, and a menu of the right button on a row. It
// paints itself, only the rows shown.
#pragma once

#include <cstdint>
#include <string>

#include "inplace_editors.h"
#include "property_rows.h"

#include <zyk/platform/vcl/controls/custom_control.h>

namespace zyk {

class TMenuItem;
class TPopupMenu;

class TInspectorGrid : public TCustomControl, private InplaceHost {
  ZYK_CLASS(TInspectorGrid, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  /// Makes the rows for the selection again; the current row, the first row shown and the open rows stay where
  /// their paths are still there.
  void Fill(const TComponentList& selection, TFormDesigner* designer, InspectorPage page);
  /// Frees every row (the selected objects are going).
  void Clear();
  /// Reads the values again without making the rows anew.
  void RefreshValues();
  /// An editor's call is on the stack: its rows must stay until it returns.
  bool Busy() const { return busy_ > 0; }
  /// The rows are to be made anew once the editor's call returns (OnRefill); the values are read again now.
  void RequestRefill();

  InspectorRows& Rows() { return rows_; }
  int RowCount() const { return rows_.Count(); }
  /// The row with the focus; -1 when there are none.
  int Current() const { return current_; }
  void SetCurrent(int index);
  /// The row of that path ("Font.Size") made current; false when there is none.
  bool SelectPath(std::string_view path);
  int TopRow() const { return top_; }
  void SetTopRow(int value);
  int RowHeight() const { return rowHeight_; }
  /// The width of the name column, in pixels.
  int Splitter() const { return splitter_; }
  void SetSplitter(int value);

  /// Opens or closes the sub-properties of a row.
  void Expand(int index);
  void Collapse(int index);
  /// Sets the text in place on the current row (as Enter does); false when the editor refused it, and then the
  /// old value is back and the message was shown.
  bool Commit();
  /// Puts the current row's value back into the edit.
  void Revert();
  /// The ellipsis: the current row's dialog.
  void EditCurrent();
  /// The next value of the current row's list, as a double click steps it.
  void StepValue();
  /// The current row's editor is revertable and its objects hold other than what their class gives a new one.
  bool CanRevertToInherited();
  /// Sets the current row to what its class gives a new object, through its editor as typing does.
  void RevertToInherited();
  /// The menu of the right button on a row: "Revert to inherited".
  TPopupMenu* RowMenu() const { return rowMenu_; }

  /// The in-place controls, for the window around and for tests.
  TInspectorEdit* ValueEdit() const { return edit_; }
  TInspectorList* ValueList() const { return list_; }
  TButton* EllipsisButton() const { return ellipsis_; }
  /// Where a row lies; its parts for the mouse.
  TRect RowRect(int index) const;
  TRect ExpanderRect(int index) const;
  TRect ValueRect(int index) const;

  /// Told when the rows must be made anew, once the editor on the stack has returned (a change of a value, a
  /// dialog closing): the window around refills.
  TNotifyEvent OnRefill;
  /// The message of a refused value; the default shows it in a message box.
  Event<void(const std::string& message)> OnRefused;

 protected:
  void Paint() override;
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  win::LRESULT GetDialogCode() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;
  void Resize() override;

 private:
  // From the in-place controls.
  bool InplaceKey(uint16_t key, TShiftState shift) override;
  void InplaceDoubleClick() override;
  void InplaceExit() override;

  void ShowRefusal(const std::string& message);
  /// Sets the text on a row through its editor and shows what the row holds then; false when it was refused.
  bool SetRowValue(int row, const std::string& text);
  void PaintRow(int index, const TRect& rect);
  void PaintExpander(const TRect& box, bool expanded);
  int RowAt(int y) const;
  int VisibleRows() const;
  void MoveBy(int rows);
  void ScrollTo(int code);
  void UpdateScrollBar();
  void InvalidateRow(int index);
  /// Puts the in-place controls on the current row (or hides them).
  void PlaceEditor();
  /// The text being edited on the current row.
  std::string EditorText() const;
  bool EditorChanged() const;
  void AutoUpdate();
  void FocusEditor(bool selectAll);
  /// Runs an editor's call; values read while it runs and the rows made anew when it has returned.
  template <class F>
  bool Guarded(F&& call);

  InspectorRows rows_;
  int current_ = -1;
  int top_ = 0;
  int rowHeight_ = 16;
  int splitter_ = 100;
  bool dragging_ = false;  ///< the splitter follows the mouse
  bool placing_ = false;   ///< the in-place controls are being moved: their focus changes are not commits
  int busy_ = 0;           ///< an editor's call is on the stack
  bool refillDue_ = false;
  int refills_ = 0;   ///< how often the rows were made anew after an editor's call
  TPoint lastPress_;  ///< where a double click's presses were
  TInspectorEdit* edit_ = nullptr;
  TInspectorList* list_ = nullptr;
  TButton* ellipsis_ = nullptr;
  TPopupMenu* rowMenu_ = nullptr;
  TMenuItem* revertItem_ = nullptr;
  TFormDesigner* designer_ = nullptr;  ///< of the rows shown
};

}  // namespace zyk
