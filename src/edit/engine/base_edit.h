// The library's own text-editing engine: a windowed control that holds its text as characters, draws it itself
// through an off-screen buffer and edits it itself. Every edit passes one replacement path (SetSelText) with its
// hooks; where a text position lies in pixels, how the text is drawn and where the caret stands are left to the
// geometries that derive from it (the single-line edit, the memo).
//
// The text goes in and out as UTF-8. Inside, every position, length and MaxLength counts characters, 1-based
// (Length + 1 is the end). A byte that is not valid UTF-8 is one character of its own, shown as its Windows-1252
// character and written back as the same byte. A line break is CR LF, and a lone LF is a one-character break.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/base/pool_timer.h>
#include <zyk/foundation/controls/caret.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

class TPopupMenu;

ZYK_ENUM(TZYKSearchStart, stTop, stBottom, stCursor)
ZYK_ENUM(TZYKSearchDirection, sdUp, sdDown)
using TZYKTextChangeEvent = Event<void(TObject* sender, int32_t at)>;

/// The word delimiters: a set of characters.
class TZYKDelimiters {
 public:
  TZYKDelimiters() = default;
  TZYKDelimiters(std::initializer_list<char32_t> chars);
  bool Contains(char32_t c) const { return chars_.find(c) != std::u32string::npos; }
  TZYKDelimiters& Include(char32_t c);
  TZYKDelimiters& Exclude(char32_t c);
  bool Empty() const { return chars_.empty(); }
  friend bool operator==(const TZYKDelimiters&, const TZYKDelimiters&) = default;

 private:
  std::u32string chars_;  // sorted, each once
};

class TZYKBaseEdit : public TZYKCustomBevelPanel {
  ZYK_CLASS(TZYKBaseEdit, TZYKCustomBevelPanel)

 public:
  /// Indexes of SetInteger.
  static constexpr int kMaxLength = 0, kSelStart = 1, kSelLength = 2, kCursorPos = 5;
  /// Indexes of SetBoolean.
  static constexpr int kHideSelection = 0, kReadOnly = 1, kModified = 2, kAutoSelect = 4, kOEMConvert = 5,
                       kFocusOnMouseAbove = 6;

  void Create(TComponent* owner) override;
  void Loaded() override;

  // Text and selection.
  TCaption GetText() const override;
  /// The whole text at once: no hooks of the replacement path, no undo, Modified and ReadOnly left alone; cut to
  /// MaxLength; the cursor goes to 1.
  void SetText(const TCaption& value) override;
  std::string SelText() const;
  /// The replacement path: every edit passes here.
  void SetSelText(std::string_view value);
  int32_t GetLength() const { return static_cast<int32_t>(text_.size()); }

  int32_t GetInteger(int index) const;
  void SetInteger(int index, int32_t value);
  bool GetBoolean(int index) const;
  void SetBoolean(int index, bool value);
  int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(int32_t value) { SetInteger(kMaxLength, value); }
  int32_t SelStart() const { return selStart_; }
  void SetSelStart(int32_t value) { SetInteger(kSelStart, value); }
  int32_t SelLength() const { return selLength_; }
  void SetSelLength(int32_t value) { SetInteger(kSelLength, value); }
  int32_t CursorPos() const { return cursorPos_; }
  void SetCursorPos(int32_t value) { SetInteger(kCursorPos, value); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { SetBoolean(kReadOnly, value); }
  bool Modified() const { return modified_; }
  /// Fires OnModified on every assignment.
  void SetModified(bool value) { SetBoolean(kModified, value); }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value) { SetBoolean(kHideSelection, value); }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { SetBoolean(kAutoSelect, value); }
  bool OEMConvert() const { return oemConvert_; }
  void SetOEMConvert(bool value) { SetBoolean(kOEMConvert, value); }
  bool FocusOnMouseAbove() const { return focusOnMouseAbove_; }
  void SetFocusOnMouseAbove(bool value) { SetBoolean(kFocusOnMouseAbove, value); }
  TEditCharCase CharCase() const { return charCase_; }
  /// Stores only: the text already present keeps its case.
  void SetCharCase(TEditCharCase value) { charCase_ = value; }
  TColor HighlightBack() const { return highlightBack_; }
  void SetHighlightBack(TColor value) { highlightBack_ = value; }
  TColor HighlightText() const { return highlightText_; }
  void SetHighlightText(TColor value) { highlightText_ = value; }
  TZYKCaret& Caret() const { return *caret_; }
  void SetCaretProperty(TZYKCaret* value) { caret_->Assign(value); }
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value);
  /// Stored only.
  TImeMode ImeMode() const { return imeMode_; }
  void SetImeMode(TImeMode value) { imeMode_ = value; }
  const TImeName& ImeName() const { return imeName_; }
  void SetImeName(const TImeName& value) { imeName_ = value; }
  TZYKDelimiters Delimiters{U' '};

  void SelectAll();
  void ClearSelection() { SetSelText(""); }
  /// SelectAll, then removes the whole text through the replacement path.
  virtual void Clear();
  /// The width of the text as drawn in the control's font and effects; 0 for an empty text.
  int32_t RowWidth(std::string_view s);
  /// The selection into a zero-terminated buffer of `bufSize` bytes, cut at a whole character; the bytes copied.
  virtual int32_t GetSelTextBuf(char* buffer, int32_t bufSize);
  void SetSelTextBuf(const char* buffer) { SetSelText(buffer ? buffer : ""); }

  // Programmatic operations, positions 1-based.
  void Insert(int32_t pos, std::string_view s);
  /// SetText(Text + s): the cursor goes to 1.
  void Add(std::string_view s);
  void Replace(int32_t start, int32_t len, std::string_view s);
  std::string Cut(int32_t start, int32_t len);
  std::string Copy(int32_t start, int32_t len) const;
  void Upper(int32_t start, int32_t len);
  void Lower(int32_t start, int32_t len);

  // Clipboard, undo, update bracket.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();
  void ClearUndo();
  void Redo() {}
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();

  // Words and paragraphs.
  virtual void SelectCurrentWord();
  void SelectLeftWord();
  void SelectRightWord();
  std::string GetCurrentWord() const;
  /// The number of delimiter characters in the text.
  int32_t CountWords() const;
  void GotoNextWord();
  void GotoPrevWord();
  void GotoParaStart();
  void GotoParaEnd();

  // Search and replace, with their questions to the user.
  bool Search(std::string_view s, TZYKSearchStart start, bool matchCase, bool wholeWord, TZYKSearchDirection direction);
  bool SearchAndReplace(std::string_view s, std::string_view r, TZYKSearchStart start, bool matchCase, bool wholeWord,
                        TZYKSearchDirection direction, bool prompt, bool replaceAll);

  /// The text rectangle (client coordinates) that the last paint laid out.
  const TRect& TextRect() const { return textRect_; }
  const TRect& PaintRect() const { return paintRect_; }
  /// The pixels by which the text is scrolled to the left.
  int32_t HorzOffset() const { return horzOffset_; }
  /// The characters of the text.
  const std::u32string& Chars() const { return text_; }
  /// Whether a drag-move of the selection runs.
  bool DragMoving() const { return dragMove_; }

  TZYKTextChangeEvent OnTextChangedAt;
  TNotifyEvent OnCursorPosChanged;
  TNotifyEvent OnModified;
  /// Published for form files; no edit of the library fires it.
  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  win::LRESULT GetDialogCode() override;
  void MouseEnter() override;

  // What the geometries fill in.
  /// No geometry of the library maps these; the engine answers the position under x and line 0.
  virtual int32_t GetLineFromPoint(uint16_t y);
  virtual int32_t GetCharFromPoint(uint16_t x);
  /// Places the system caret at CursorPos and scrolls the view so that it is visible.
  virtual void SetCaret() {}
  /// Change handler of Font3D: invalidates the control.
  virtual void Change(TObject* sender);
  /// The text was replaced as a whole; the geometry refreshes and calls ChangedText(1).
  virtual void SetNewText() {}
  virtual void GetNewText(std::string& s) const {}
  /// Draws the text into the back buffer and copies it to the window; -1 for everything, else from `pos` on.
  virtual void DrawText(int32_t pos) {}
  /// The text position (1 .. Length + 1) under a client point packed as X low and Y high, both signed 16 bits.
  virtual int32_t CalcMousePos(uint32_t p) { return cursorPos_; }
  virtual int32_t RowHeight(std::string_view s);
  virtual void CursorPosChanged();
  virtual void ChangedText(int32_t at);
  virtual void BeforeChangeText() {}
  /// The string about to be inserted at `pos`, which the hook may change.
  virtual void HandleInsertText(int32_t pos, std::string& s) {}
  /// The text about to be removed at `pos` (possibly empty).
  virtual void HandleReplaceText(int32_t pos, const std::string& s) {}
  /// Paints the background of `r` into the back buffer.
  virtual void RepaintBack(const TRect& r);
  virtual bool AllowedOperation(const std::string& s) { return !readOnly_; }
  /// Whether the selection may go to the clipboard (copy and cut).
  virtual bool CanCopy() const { return true; }
  virtual void ModifyTextRect() {}
  virtual void ModifyPaintRect() {}
  /// The key map; descendants handle their own keys and call this for the rest.
  virtual void GetCommandKey(uint16_t& key, TShiftState shift);
  /// A replacement that inserts, whatever the insert mode says.
  void InsertPlain(const std::string& s);
  /// Puts `chars` in place of the text as it stands: no hook runs, nothing moves and nothing is drawn.
  void PutChars(std::u32string chars) { text_ = std::move(chars); }
  /// Places the system caret with the offset of the caret style.
  void SetZYKCaretPos(int32_t x, int32_t y);

  /// The canvas that drawing goes to: the back buffer's, or the control's while no buffer exists.
  TCanvas& TargetCanvas();
  TBitmap* BackBuffer() const { return backBuffer_.Get(); }
  /// Copies the paint rectangle of the back buffer onto the window.
  /// Shows the back buffer's paint area on the window, the band from `fromY` to `toY` of it.
  void ShowBackBuffer(int32_t fromY = 0, int32_t toY = 0x7FFFFFFF);
  /// A selection is there and not hidden by the lost focus.
  bool SelectionVisible() const { return selLength_ > 0 && !selectionHidden_; }
  /// The selection as it lies inside the text: 1-based start and length, clamped.
  void ClampedSelection(int32_t& start, int32_t& length) const;
  int32_t UpdateCount() const { return updateCount_; }
  /// The caret and the effects still exist: false while the control is being destroyed.
  bool Alive() const { return caret_ && font3D_; }

  TRect bevelRect_{};
  TRect paintRect_{};
  TRect textRect_{};
  int32_t horzOffset_ = 0;

 private:
  void ReplacementPath(std::string s);
  std::u32string UndoText() const;
  /// The selection rule of a cursor move from `previous` to CursorPos.
  void SetSelection(int32_t previous);
  bool DelimiterAt(int32_t pos) const;
  /// The start of the word left of the scan position.
  int32_t WordStart() const;
  int32_t WordEnd() const;
  int32_t ScanStart() const;
  /// Home, End, Left and Right, Ctrl moving by words or to the start.
  void CursorKey(uint16_t key, bool ctrl);
  void Backspace();
  void DeleteKey();
  void CharTyped(char32_t c);
  void TrackMousePos();
  void ScrollTimerTick(TObject* sender);
  void LeftButtonDown(TMessage& message);
  void LeftButtonUp(TMessage& message);
  void MouseMoved(TMessage& message);
  void FocusGained(TMessage& message);
  void FocusLost(TMessage& message);
  void ContextMenu(TMessage& message);
  void ContextCommand(TObject* sender);
  /// The mouse buttons and moves; false for other messages.
  bool PointerMessage(TMessage& message);
  /// Answers an edit message (EM_...); false for other messages.
  bool EditMessage(TMessage& message);
  /// The edit messages of the selection, the one line and positions.
  bool SelectionMessage(TMessage& message);
  /// The edit messages of Modified, undo, the limit and ReadOnly, and those the engine answers with 0.
  bool StateMessage(TMessage& message);
  bool SearchStep(const std::u32string& s, int32_t& p, bool matchCase, bool wholeWord, TZYKSearchDirection direction);
  /// Replaces the selected match; whether a replacement was really made (ReadOnly and the hooks may refuse it).
  bool ReplaceMatch(std::string_view r);
  /// After a match of a run: false when the run ends.
  bool ContinueAfterMatch(TZYKSearchDirection direction, int32_t matchStart);
  bool MatchAt(const std::u32string& s, int32_t start, bool matchCase, bool wholeWord) const;

  Owned<TZYKCaret> caret_;
  Owned<TZYK3DCaption> font3D_;
  Owned<TBitmap> backBuffer_;
  TZYKPoolTimer timer_;
  std::u32string text_;
  /// The text before the last replacement: whole, or (undoIsChange_) the characters that replacement removed at
  /// undoAt_, where it put undoInserted_ characters.
  std::u32string undo_;
  int32_t undoAt_ = 1;
  int32_t undoInserted_ = 0;
  bool undoIsChange_ = false;
  TImeName imeName_;
  uint32_t lastMousePos_ = 0;
  int32_t updateCount_ = 0;
  int32_t prevCursorPos_ = 1;
  int32_t maxLength_ = 0;
  int32_t selLength_ = 0;
  int32_t selStart_ = 1;
  int32_t cursorPos_ = 1;
  TCursor savedCursor_ = crDefault;
  TColor highlightText_ = clHighlightText;
  TColor highlightBack_ = clHighlight;
  TEditCharCase charCase_ = ecNormal;
  TImeMode imeMode_ = imDontCare;
  bool canUndo_ = true;
  bool undoStored_ = false;
  bool dragMove_ = false;
  bool focusOnMouseAbove_ = false;
  bool oemConvert_ = false;
  bool autoSelect_ = false;
  bool modified_ = false;
  bool readOnly_ = false;
  bool typing_ = false;
  bool hideSelection_ = true;
  bool mouseSelecting_ = false;
  bool selectionHidden_ = false;
  bool plainInsert_ = false;
  /// The menu item commands of the built-in context menu, in the order of its items.
  enum class MenuCommand : uint8_t { Undo, Cut, Copy, Paste, Delete, SelectAll };
};

}  // namespace zyk
