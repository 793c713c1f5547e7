// The multi-line, word-wrapping edit. It keeps the engine's one text buffer: paragraphs are separated by CR LF (a
// lone LF breaks a line too) and nothing is stored per line. Rows are found on the fly by measuring characters
// through a width table; only the starts of the rows on screen are kept (RowStarts), and a count of all rows
// drives the vertical scroll bar. The view scrolls by rows; a margin strip, ruled lines and the library's own
// scroll bars are optional.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/controls/scrollbars/scroll_bar_object.h>
#include <zyk/edit/engine/base_edit.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/fill_object.h>

namespace zyk {

class TStream;
class TStrings;

namespace zykmemoc {
ZYK_ENUM(TZYKScrollBarKind, skHorizontal, skVertical, skBoth, skAuto, skNone)
}  // namespace zykmemoc

ZYK_ENUM(TZYKMarginAlignment, maLeft, maRight)
using TZYKOnMarginRowPaint =
    Event<void(TObject* sender, TCanvas* canvas, TRect aRect, int32_t firstChar, int32_t length)>;

class TZYKCustomMemo;

/// The margin strip: its fill, width and side.
class TZYKMarginObject : public TZYKObject {
  ZYK_CLASS(TZYKMarginObject, TZYKObject)

 public:
  void Create() override;
  void Assign(TPersistent* source) override;
  TZYKFillObject& FillObject() const { return *fill_; }
  void SetFillObject(TZYKFillObject* value) { fill_->Assign(value); }
  int32_t Width() const { return width_; }
  void SetWidth(int32_t value);
  TZYKMarginAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKMarginAlignment value);

 protected:
  void Destroy() override;

 private:
  Owned<TZYKFillObject> fill_;
  int32_t width_ = 0;
  TZYKMarginAlignment alignment_ = maLeft;
};

/// The memo's text seen as paragraphs: every operation edits the memo's one text in place.
class TZYKMemoStrings : public TZYKObject {
  ZYK_CLASS(TZYKMemoStrings, TZYKObject)

 public:
  TZYKCustomMemo* Memo() const { return memo_; }
  std::string GetText() const;
  std::string GetTextStr() const { return GetText(); }
  void SetText(const std::string& s);
  void SetTextStr(const std::string& s) { SetText(s); }
  std::string GetLine(int32_t index) const;
  void SetLine(int32_t index, std::string_view s);
  /// The wrapped row breaks of the text, not the number of paragraphs.
  int32_t GetRows() const;
  void Insert(int32_t index, std::string_view s);
  /// S as a new last paragraph; the row breaks afterwards.
  int32_t Add(std::string_view s);
  void Append(std::string_view s) { Add(s); }
  void AddStrings(TStrings* strings);
  void Delete(int32_t index);
  void Move(int32_t curIndex, int32_t newIndex);
  void Exchange(int32_t index1, int32_t index2);
  void Clear();
  /// The text's bytes, nothing before or after them.
  void SaveToStream(TStream& stream) const;
  void LoadFromStream(TStream& stream);
  void SaveToFile(const std::string& fileName) const;
  void LoadFromFile(const std::string& fileName);

 private:
  friend class TZYKCustomMemo;
  TZYKCustomMemo* memo_ = nullptr;
};

class TZYKCustomMemo : public TZYKBaseEdit {
  ZYK_CLASS(TZYKCustomMemo, TZYKBaseEdit)

 public:
  /// Indexes of SetRows.
  static constexpr int kRowCount = 0, kTopRow = 1, kHorzRange = 2, kHorzOffset = 3, kCurrentRow = 4;
  /// Indexes of SetBoolean.
  static constexpr int kWordWrap = 0, kWantTabs = 1, kWantReturns = 2, kLined = 3;
  static constexpr int kMaxRowStarts = 100;
  /// The index of InsertAtLine that names the place after the last paragraph.
  static constexpr int32_t kAfterLast = 0x7FFFFFFF;

  void Create(TComponent* owner) override;
  void Loaded() override;

  void SetRows(int index, int32_t value);
  int32_t RowCount() const { return rowCount_; }
  int32_t TopRow() const { return topRow_; }
  int32_t CurrentRow() const { return currentRow_; }
  int32_t HorzRange() const { return horzRange_; }
  int32_t TopChar() const { return topChar_; }
  int32_t RowStartCount() const { return rowStartCount_; }
  /// The starts of the drawn rows as the last drawing left them.
  int32_t RowStart(int32_t i) const;

  /// Index kWordWrap, kWantTabs, kWantReturns or kLined.
  bool GetMemoBoolean(int index) const;
  void SetMemoBoolean(int index, bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value) { SetMemoBoolean(kWordWrap, value); }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool value) { SetMemoBoolean(kWantTabs, value); }
  /// Stored only.
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool value) { SetMemoBoolean(kWantReturns, value); }
  bool Lined() const { return lined_; }
  void SetLined(bool value) { SetMemoBoolean(kLined, value); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  /// 1..128; stored, and the width table is built again. The tab width stays the system's.
  int32_t TabChars() const { return tabChars_; }
  void SetTabChars(int32_t value);
  zykmemoc::TZYKScrollBarKind ScrollBars() const { return scrollBars_; }
  void SetScrollBars(zykmemoc::TZYKScrollBarKind value);
  TZYKScrollBarObject& HorizScrollBar() const { return *horizObject_; }
  void SetHorizScrollBar(TZYKScrollBarObject* value) { SetScrollObj(0, value); }
  TZYKScrollBarObject& VertScrollBar() const { return *vertObject_; }
  void SetVertScrollBar(TZYKScrollBarObject* value) { SetScrollObj(1, value); }
  void SetScrollObj(int index, TZYKScrollBarObject* value);
  TZYKMarginObject& Margin() const { return *margin_; }
  void SetMargin(TZYKMarginObject* value) { margin_->Assign(value); }
  const TRect& MarginRect() const { return marginRect_; }
  TPen& LineStyle() const { return *lineStyle_; }
  void SetLineStyle(TPen* value);
  TZYKMemoStrings* Lines() const { return lines_.Get(); }
  /// Resets the view and takes the text of `value`.
  void SetStrings(TZYKMemoStrings* value);
  TZYKScrollBar* HorzBar() const { return horzBar_.Get(); }
  TZYKScrollBar* VertBar() const { return vertBar_.Get(); }

  /// The width of s by the width table, a tab advancing to the next tab stop.
  int32_t RowWidth(std::string_view s);
  int32_t RowHeight(std::string_view s) override;
  /// The row breaks of s by the row rule; raises HorzRange.
  int32_t CountRows(std::string_view s);
  void InitScrollBars() {}
  /// The width of a character by the table.
  int32_t CharWidth(char32_t c);

  // The cursor among the rows.
  int32_t getRow(int32_t pos) const;
  int32_t GetRowNr() const { return currentRow_; }
  int32_t GetColumn() const;
  int32_t GetColumns() const;
  void EnsureCursorVisible();

  // Paragraphs, 0-based.
  void GetLineParas(int32_t index, int32_t& start, int32_t& len) const;
  std::string GetLine(int32_t index) const;
  void SetLine(int32_t index, std::string_view s);
  void InsertAtLine(int32_t index, std::string_view s);
  void DeleteLine(int32_t index);
  void MoveLine(int32_t curIndex, int32_t newIndex);
  void ExchangeLines(int32_t index1, int32_t index2);
  void AddLine(std::string_view s);
  int32_t ParagraphCount() const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // Moving the view by rows.
  void ScrollRowsUp(int32_t n);
  void ScrollRowsDown(int32_t n);
  /// The start of the row after the one at p, `limit` taken as the end of the text.
  int32_t NextRowStart(int32_t p, int32_t limit);
  int32_t PrevRowStart(int32_t p);
  /// The start of the row that holds pos, and its 1-based number.
  int32_t RowOfPosition(int32_t pos, int32_t& row);
  /// The number of rows that fit into the text rectangle.
  int32_t RowsThatFit();

  TZYKOnMarginRowPaint OnMarginRowPaint;
  TNotifyEvent OnCurrentRowChanged;
  TNotifyEvent OnRowCountChanged;

 protected:
  void Destroy() override;
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void AlignControls(TControl* control, TRect& rect) override;
  win::LRESULT GetDialogCode() override;
  void SetCaret() override;
  void SetNewText() override;
  void DrawText(int32_t pos) override;
  int32_t CalcMousePos(uint32_t p) override;
  void CursorPosChanged() override;
  void ChangedText(int32_t at) override;
  void HandleInsertText(int32_t pos, std::string& s) override;
  void HandleReplaceText(int32_t pos, const std::string& s) override;
  void ModifyTextRect() override;
  void ModifyPaintRect() override;
  void GetCommandKey(uint16_t& key, TShiftState shift) override;

 private:
  /// One row by the row rule: the end of its drawn characters, the start of the next row, its width.
  struct Row {
    int32_t end = 0;
    int32_t next = 0;
    int32_t x = 0;
  };
  Row ScanRow(std::u32string_view t, int32_t s, int32_t limit, int32_t w);
  bool Wrapping() const { return wordWrap_ || alignment_ != taLeftJustify; }
  int32_t TextWidth() const { return textRect_.Right - textRect_.Left; }
  void FillWidths();
  int32_t WidthsOf(int32_t from, int32_t to);
  int32_t RowLeft(int32_t width) const;
  /// The row breaks of the characters [from, to) of t (1-based); raises HorzRange.
  int32_t CountRange(std::u32string_view t, int32_t from, int32_t to);
  int32_t ParagraphStartOf(int32_t pos) const;
  int32_t ParagraphEndOf(int32_t pos) const;
  int32_t RowsBefore(int32_t n);
  int32_t RowFromScrollPos(int32_t n);
  void Recount();
  void DrawMargin(TCanvas& canvas);
  /// Fills the row table from TopChar on, drawing each row when `paint`.
  /// Lays out the rows that fit and, with `paint`, draws them, leaving those that show what they showed: the ones
  /// that end before `keepBefore` and stand where they stood, and after a single change those that hold the same
  /// characters further on; gives the band from the top of the first row drawn to the bottom of the last.
  struct DrawnBand {
    int32_t top, bottom;
  };
  DrawnBand DrawRows(TCanvas& canvas, bool paint, int32_t keepBefore = 0);
  /// The first position before which the rows on the back buffer can stay as they are, 0 when all are drawn.
  int32_t KeptRowsBefore() const;
  void NoteShownRows();
  void DrawRow(TCanvas& canvas, int32_t k, int32_t y, int32_t end, const TRect& r, int32_t h);
  void FillBelow(TCanvas& canvas, const TRect& r, int32_t y, int32_t h);
  void VertScroll(TObject* sender, TScrollCode code, int& pos);
  void HorzScroll(TObject* sender, TScrollCode code, int& pos);
  void CreateBar(bool vertical);
  void UpdateVertBar();
  void UpdateHorzBar();
  bool LineMessage(TMessage& message);
  void KeyUpDown(bool up);
  void KeyPage(bool up);
  void KeyEnter();
  void ResetView();
  /// Makes the whole range [start, start + len) the selection and replaces it, in insert mode.
  void ReplaceRange(int32_t start, int32_t len, std::string_view s);
  int32_t RowLengthAt(int32_t r) const;
  std::string RowText(int32_t r, int32_t len) const;
  int32_t RowAt(int32_t y);
  std::string ShownRow(int32_t from, int32_t to) const;

  Owned<TZYKMemoStrings> lines_;
  Owned<TZYKScrollBar> horzBar_;
  Owned<TZYKScrollBar> vertBar_;
  Owned<TZYKScrollBarObject> horizObject_;
  Owned<TZYKScrollBarObject> vertObject_;
  Owned<TZYKMarginObject> margin_;
  Owned<TPen> lineStyle_;
  zykmemoc::TZYKScrollBarKind scrollBars_ = zykmemoc::skNone;
  TAlignment alignment_ = taLeftJustify;
  int32_t topRow_ = 1;
  int32_t rowCount_ = 0;
  int32_t currentRow_ = 0;
  int32_t horzRange_ = 0;
  int32_t rowStartCount_ = 0;
  int32_t topChar_ = 1;
  int32_t tabChars_ = 8;
  bool scrollTracking_ = false;
  bool lined_ = false;
  bool wantTabs_ = false;
  bool wantReturns_ = true;
  bool wordWrap_ = true;
  bool fmtLines_ = false;
  bool widthsFilled_ = false;
  bool destroying_ = false;
  TRect marginRect_{};
  int32_t charWidths_[256] = {};
  std::map<char32_t, int32_t> wideWidths_;
  int32_t rowStarts_[kMaxRowStarts] = {};
  struct MarginRow {
    TRect rect;
    int32_t first;
    int32_t length;
  };
  std::vector<MarginRow> pendingMargins_;
  /// The row starts of the one paragraph that scrolling up last went through, valid for one text, width and
  /// table: paging up through a long paragraph steps it once, not once a row.
  struct ParagraphRows {
    uint64_t text = 0;
    uint64_t widths = 0;
    int32_t width = -1;
    bool wrap = false;
    int32_t start = 0;
    int32_t end = 0;
    std::vector<int32_t> starts;
  };
  ParagraphRows paragraphRows_;
  uint64_t textVersion_ = 1;
  uint64_t widthsVersion_ = 1;
  /// What the rows on the back buffer were drawn from. A change of the text leaves the rows before its first
  /// changed position as they are, as long as nothing else that the rows show has changed since.
  struct ShownRows {
    bool valid = false;
    int32_t topChar = 0, horzOffset = 0, selStart = 0, selLength = 0, length = 0;
    uint64_t widths = 0;
    TRect textRect{};
    bool wrap = false, enabled = false;
    TAlignment alignment = taLeftJustify;
    int32_t starts[kMaxRowStarts] = {};
  };
  ShownRows shownRows_;
  /// Paragraph operations under way, which draw once at their end.
  int32_t deferredDrawing_ = 0;
  /// The first position changed since the rows were last drawn; after a single change, where it ends.
  int32_t changedFrom_ = 1;
  int32_t changedEnd_ = 0;
  int32_t changes_ = 0;
  const ParagraphRows& RowsOfParagraph(int32_t pos);
};

/// The memo of the palette.
class TZYKMemo : public TZYKCustomMemo {
  ZYK_CLASS(TZYKMemo, TZYKCustomMemo)
  void Anchor() override;
};

}  // namespace zyk
