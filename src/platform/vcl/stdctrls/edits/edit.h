// Edit controls: one line or many of text that a person types, selects, cuts, copies, pastes and undoes.
//
// The edit answers the edit messages (EM_...), the clipboard messages (WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR,
// WM_UNDO) and the ES_ styles of its window, in its default handler, so that a descendant sees every one of
// them first and may take it. Changes go to the parent as EN_ notifications and come back as CN_COMMAND.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/stdctrls/edits/edit_text.h>
#include <zyk/platform/vcl/stdctrls/edits/ime_mode.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {

ZYK_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

class TCustomEdit : public TCustomControl {
  ZYK_CLASS(TCustomEdit, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  /// Selects all text when the edit gets the focus from the keyboard (single-line edits only).
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  /// Keeps the height at one line of the font plus the border.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  /// bsSingle: a sunken client edge; bsNone: none.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  /// Typed, pasted and set text is turned into this case.
  TEditCharCase CharCase() const;
  void SetCharCase(TEditCharCase value);
  /// Whether the selection is hidden while the edit has no focus.
  bool HideSelection() const { return !(style_ & win::ES_NOHIDESEL); }
  void SetHideSelection(bool value);
  /// Characters the user may enter; 0 for no limit. Text set by code is not cut.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  /// Set when the user changes the text; cleared when code sets it.
  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }
  /// Shown for every character of a single-line edit; 0 shows the text.
  char32_t PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char32_t value);
  bool ReadOnly() const { return (style_ & win::ES_READONLY) != 0; }
  void SetReadOnly(bool value);
  TImeMode ImeMode() const { return imeMode_; }
  void SetImeMode(TImeMode value) { imeMode_ = value; }
  const TImeName& ImeName() const { return imeName_; }
  void SetImeName(const TImeName& value) { imeName_ = value; }

  /// Offsets and lengths count characters; a line break counts 2.
  int SelStart() const { return std::min(anchor_, caret_); }
  void SetSelStart(int value);
  int SelLength() const { return std::abs(caret_ - anchor_); }
  void SetSelLength(int value);
  std::string SelText() const { return text_.Range(anchor_, caret_); }
  /// Replaces the selection as the user would (undoable), but without the length limit.
  void SetSelText(const std::string& value);
  void SelectAll();
  void ClearSelection();
  /// These send WM_CUT, WM_COPY, WM_PASTE and WM_UNDO, which a descendant may intercept.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();
  bool CanUndo() const { return undo_.can; }
  void ClearUndo() { undo_ = {}; }
  void Clear() { SetText(TCaption()); }
  /// Sets the text as code does: the selection goes, undo and Modified are cleared; an equal text does nothing.
  void SetText(const TCaption& value) override;
  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  /// The native edit: keys, characters, clipboard and edit messages.
  void DefaultHandler(TMessage& message) override;
  TCaption GetText() const override;
  void Paint() override;
  void DoEnter() override;
  win::LRESULT GetDialogCode() override;
  /// Called after every change of the text, by the user or by code.
  virtual void Change();
  /// The ES_ styles the edit works by: its window's, or those CreateParams would give it.
  win::DWORD EditStyle() const { return style_; }
  /// Puts the ES_ bits in `mask` to `bits`, in the window too; multi-line and alignment relayout.
  void SetEditStyle(win::DWORD mask, win::DWORD bits);
  /// Replaces the selection with text from the user: case, limit, read-only and undo apply.
  void InsertText(std::string_view text, bool typing);
  /// The layout changed (width, font, wrapping): rows are made again.
  void RelayoutAll();
  /// Long lines break at the right edge in a multi-line edit that neither scrolls sideways nor has a
  /// horizontal scroll bar.
  bool WrapsLines() const;
  /// While updating (the calls nest), changes made by code are not laid out or shown one by one.
  void SetUpdating(bool value);
  /// Replaces characters as code does: not undoable, no limit, the caret after the new text.
  void ReplaceText(int start, int end, std::string_view text);
  /// The layout's rows: lines as shown, after wrapping.
  int RowCount() const;
  int FirstVisibleRow() const { return topRow_; }
  /// The line model, for descendants that show it as lines.
  EditText& Model() { return text_; }
  /// Announces a change of the text made through the model.
  void ModelChanged(EditText::Splice splice);

 private:
  struct Row {
    int line = 0;
    size_t begin = 0;  // bytes in the line
    size_t end = 0;
  };
  struct UndoStep {
    bool can = false;
    int start = 0;
    int insertedLength = 0;
    std::string removed;
    bool typing = false;
  };

  bool MultiLine() const { return (style_ & win::ES_MULTILINE) != 0; }
  bool Password() const { return (style_ & win::ES_PASSWORD) && !MultiLine(); }
  std::string ApplyCase(std::string_view text) const;
  int StepLeft(int offset) const;
  int StepRight(int offset) const;
  int Limit() const;
  void HandleKey(uint16_t key, TShiftState shift);
  /// Up, Down and the page keys: the caret keeps its column in pixels.
  void MoveCaretByRows(int rows, bool extend);
  /// Where Home and End go: the caret's row's ends, or with `wholeText` (Ctrl) the text's.
  int EndOffset(bool home, bool wholeText) const;
  /// A press, move or release: the selection first, then the mouse events.
  void MouseMessage(TMessage& message);
  /// The wheel scrolls a multi-line edit by rows; `delta` as WM_MOUSEWHEEL gives it.
  void Wheeled(int delta);
  void FocusGained(TMessage& message);
  void FocusLost(TMessage& message);
  void StyleChanged(const win::STYLESTRUCT& change);
  void FontChanged();
  /// WM_SETTEXT: the text as code sets it; an equal text does nothing.
  void TextSet(const char* value);
  /// WM_GETTEXT: as much of the text as fits `size` bytes with the terminating zero, cut between characters.
  size_t CopyTextTo(char* buffer, size_t size) const;
  void HandleChar(char32_t c);
  void MoveCaret(int offset, bool extend);
  void Select(int anchor, int caret);
  void ReplaceRange(int start, int end, std::string_view text, bool recordUndo, bool typing);
  void ReplaceSelectionWith(std::string text, bool limit, bool typing);
  void DoUndo();
  void Notify(win::WORD code);
  void TextChanged();
  void AdjustHeight();
  void HandleEditMessage(TMessage& message);
  /// The selection and its replacement.
  bool TextEditMessage(TMessage& message);
  /// The limit, read-only, modified, the undo step and the password character.
  bool StateEditMessage(TMessage& message);
  /// The rows as lines: where they start, how long they are, their text.
  bool LineEditMessage(TMessage& message);
  /// The format rectangle and the margins.
  bool FormatEditMessage(TMessage& message);
  /// Scrolling and the places of characters.
  bool ViewEditMessage(TMessage& message);
  void HandleMouse(TMessage& message);
  void HandleScroll(bool vertical, win::WORD code);

  // Layout and geometry.
  void EnsureLayout() const;
  void LayoutLines(int first, int count) const;
  void RebuildRows() const;
  std::string ShownText(int line) const;
  int RowOf(int offset) const;
  int RowWidth(int row) const;
  int RowLeft(int row) const;
  TRect FormatRect() const;
  int LineHeight() const;
  int VisibleRows() const;
  TPoint PointOf(int offset) const;
  int OffsetAt(TPoint point) const;
  int TextWidth(std::string_view text) const;
  /// The advance after each character of `text`, a tab reaching the next stop from its start.
  void Advances(std::string_view text, std::vector<int>& out) const;
  /// The advances of the font's ASCII characters, kept until the layout is made again.
  const int* AsciiWidths() const;
  void AsciiAdvances(std::string_view text, int* out, int base) const;
  void ScrollCaret();
  /// Marks the rows from `first` up to `end` (INT_MAX: all below) for painting.
  void InvalidateRows(int first, int end);
  void ScrollTo(int topRow, int scrollX);
  void UpdateCaret();
  void UpdateScrollBars();
  bool ShowsSelection() const;
  void PaintRow(TCanvas& canvas, int row, int y);

  EditText text_;
  int anchor_ = 0;
  int caret_ = 0;
  UndoStep undo_;
  win::DWORD style_ = 0;
  bool autoSelect_ = true;
  bool autoSize_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  int maxLength_ = 0;
  bool modified_ = false;
  char32_t passwordChar_ = 0;
  TImeMode imeMode_ = imDontCare;
  TImeName imeName_;
  std::optional<TRect> formatRect_;
  int leftMargin_ = 1;
  int rightMargin_ = 1;
  int topRow_ = 0;
  int scrollX_ = 0;
  bool selecting_ = false;
  bool wordSelecting_ = false;
  int wordAnchorStart_ = 0, wordAnchorEnd_ = 0;
  int caretX_ = -1;  // the column Up and Down keep, in pixels
  bool caretMade_ = false;
  int updating_ = 0;

  // The layout: per line, where its rows start; then all rows in order.
  mutable std::vector<std::vector<size_t>> wraps_;
  mutable std::vector<int> lineWidths_;
  mutable std::vector<Row> rows_;
  mutable std::vector<int> firstRowOfLine_;
  mutable bool layoutValid_ = false;
  mutable bool rowsValid_ = false;
  mutable int layoutWidth_ = -1;
  mutable std::array<int, 0x80> asciiWidths_{};
  mutable bool asciiWidthsValid_ = false;
};

class TEdit : public TCustomEdit {
  ZYK_CLASS(TEdit, TCustomEdit)
  void Anchor() override;
};

}  // namespace zyk
