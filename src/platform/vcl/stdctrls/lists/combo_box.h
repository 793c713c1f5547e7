// Combo boxes: a field that shows one line of a list, which drops down in a pop-up window to pick from.
//
// The field is the control's window; with csDropDown and csSimple it holds an edit child to type into, whose
// messages the box sees first (ComboWndProc). The list is a list box in a pop-up window of its own that never
// takes the focus: the combo box keeps the keyboard and steers the list. Under csSimple the list is a child
// shown under the field instead. Changes reach the parent as CBN_ notifications (WM_COMMAND), which come back to the
// box as CN_COMMAND; owner-drawn lines and the field are asked for with WM_DRAWITEM and WM_MEASUREITEM, index -1
// standing for the closed field.
#pragma once

#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace zyk {

ZYK_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)

class TCustomComboBox;
class TComboEdit;

/// The list of a combo box: a list box in a pop-up window that follows the pointer and picks on a release.
class TComboDropList : public TCustomListBox {
  ZYK_CLASS(TComboDropList, TCustomListBox)

 public:
  void Create(TCustomComboBox* combo);
  void DropHandle() { DestroyHandle(); }
  /// Takes the mouse; the press that dropped the list may be released on a line to pick it.
  void BeginTracking(bool pressed);
  void EndTracking();
  /// Under csSimple the list is a child of the box, always shown; the focus stays with the box.
  void SetFocus() override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  /// The box tells its parent itself, of what a shown csSimple list did too.
  void Notify(win::WORD code) override;
  /// Lines are drawn and measured as the box's, through the box's parent.
  void RequestDraw(win::DRAWITEMSTRUCT& draw) override;
  int RequestMeasure(int index, int height) override;
  void ItemsChanged() override;

 private:
  bool Simple() const;
  TCustomComboBox* combo_ = nullptr;
  bool pressed_ = false;
};

class TCustomComboBox : public TCustomControl {
  ZYK_CLASS(TCustomComboBox, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  TStrings& Items() const;
  void SetItems(TStrings* value) { Items().Assign(value); }
  /// Empties the list and the text.
  void Clear();
  /// The selected line, -1 for none. Setting it shows the line's text and fires nothing.
  int ItemIndex() const;
  void SetItemIndex(int value);
  bool Sorted() const;
  void SetSorted(bool value);
  TComboBoxStyle Style() const { return style_; }
  virtual void SetStyle(TComboBoxStyle value);
  /// The owner-drawn lines' height; under the plain styles the font's. Setting it takes 1 to 255.
  int ItemHeight() const;
  void SetItemHeight(int value);
  /// The most characters the edit takes; 0 for no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  /// How many lines the dropped list shows before it scrolls.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int value) { dropDownCount_ = std::max(1, value); }
  bool DroppedDown() const { return droppedDown_; }
  void SetDroppedDown(bool value);
  /// The selection in the edit, in characters; 0 without an edit.
  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);
  std::string SelText() const;
  void SelectAll();
  /// The edit's window under csDropDown and csSimple; 0 otherwise.
  win::HWND EditHandle() const;
  /// The edit takes the focus for the box, when it has one.
  void SetFocus() override;
  /// The box, or its edit, has the focus.
  bool Focused() const;
  /// The height follows the field (the font's, or the measured owner-drawn one); csSimple keeps its own.
  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void Destroy() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyHandle() override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Paint() override;
  TCaption GetText() const override;
  void SetText(const TCaption& value) override;
  win::LRESULT GetDialogCode() override;
  /// The edit child's messages, before the edit handles them: keys go to the box's KeyDown and KeyPress,
  /// mouse presses to its MouseDown; then the edit's own handling runs.
  virtual void ComboWndProc(TMessage& message, win::HWND comboWnd);
  /// A key pressed in the edit: the box's key events, then the list or the field; true when it goes no further.
  bool KeyDownInEdit(TMessage& message);
  /// A press or release in the edit, told as the box's mouse event.
  void MouseInEdit(const TMessage& message);
  virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
  virtual void MeasureItem(int index, int& height);
  /// The user changed the text: by typing, or by picking a line (after Click).
  virtual void Change() { OnChange(this); }
  virtual void DropDown() { OnDropDown(this); }
  virtual void CloseUp() { OnCloseUp(this); }
  /// Sends a CBN_ notification to the parent.
  void Notify(win::WORD code);
  TComboEdit* Edit() const { return edit_; }

  friend class TComboDropList;
  friend class TComboEdit;

 private:
  bool HasEdit() const { return style_ == csDropDown || style_ == csSimple; }
  bool OwnerDraw() const { return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable; }
  int FieldHeight() const;
  TRect ButtonRect() const;
  TRect FieldRect() const;
  /// The height of the closed box: the field and its frame.
  int ClosedHeight() const;
  /// Places the always-shown list of csSimple under the field.
  void LayoutList();
  void ShowList();
  /// Closes the list; `picked` keeps the line the user went to, otherwise the one from before.
  void HideList(bool picked);
  /// Selects a line as the user does: shows it and tells the parent.
  void SelectByUser(int index);
  void ShowSelectedText();
  void KeyInField(uint16_t key, TShiftState shift);
  /// Arrows, Enter and Esc while the list is down; false for other keys.
  bool SteerList(uint16_t key);
  /// The focus came to the box (its edit) or left it.
  void Entered(bool entered);
  void TypeInField(char32_t key);
  bool ComboMessage(TMessage& message);
  /// The list's own questions, asked of the box, passed on to the list.
  bool ListQuestion(TMessage& message);
  /// The lines picked, and the drop list's state and size.
  bool SelectionMessage(TMessage& message);
  bool DropMessage(TMessage& message);
  /// The field's height, its edit's selection and limit.
  bool FieldMessage(TMessage& message);
  void LeftPress(TMessage& message);
  void CNDrawItem(TMessage& message);
  void CNMeasureItem(TMessage& message);

  Owned<TComboDropList> list_;
  TComboEdit* edit_ = nullptr;  // a child, freed with the box
  TComboBoxStyle style_ = csDropDown;
  int itemHeight_ = 16;
  int fieldHeight_ = 0;  // measured for the owner-drawn field
  int maxLength_ = 0;
  int dropDownCount_ = 8;
  int droppedWidth_ = 0;
  int droppedIndex_ = -1;  // the selection when the list dropped
  bool droppedDown_ = false;
  bool settingText_ = false;
};

/// The text field of a combo box: an edit whose messages the box sees first, through ComboWndProc.
class TComboEdit : public TCustomEdit {
  ZYK_CLASS(TComboEdit, TCustomEdit)

 public:
  void Create(TCustomComboBox* combo);
  /// The edit's own handling of a message, once the box has seen it.
  void EditWndProc(TMessage& message) { Inherited::WndProc(message); }

 protected:
  void WndProc(TMessage& message) override;
  /// Enter and Esc stay in the edit while the box wants them (a dropped list, or a box that passes them on itself).
  win::LRESULT GetDialogCode() override;
  /// Typing tells the box's parent (CBN_EDITUPDATE, CBN_EDITCHANGE); text the box sets does not.
  void Change() override;

 private:
  TCustomComboBox* combo_ = nullptr;
};

class TComboBox : public TCustomComboBox {
  ZYK_CLASS(TComboBox, TCustomComboBox)
  void Anchor() override;
};

}  // namespace zyk
