// The multi-column list box: a header whose sections are the columns, above a list whose items hold their
// column texts joined by a delimiter. Columns may together be wider than the control, which then scrolls
// sideways; their widths are saved to and restored from a settings store.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/extended/lists/zyk_header_control.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/platform/vcl/stdctrls/edits/ime_mode.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace zyk {

ZYK_ENUM(TZYKLBGridLines, glNone, glHorizontal, glVertical, glBoth)

class TZYKListBox;

/// The section list of older form files ("Sections"): read once to build the header, never written.
class TZYKHeaderStrings : public TStringList {
  ZYK_CLASS(TZYKHeaderStrings, TStringList)

 public:
  void Create(TZYKListBox* listBox);

 protected:
  void DefineProperties(TFiler& filer) override;

 private:
  void ReadSections(TReader& reader);
  TZYKListBox* listBox_ = nullptr;
};

class TZYKListBox : public TZYKCustomScrollBox {
  ZYK_CLASS(TZYKListBox, TZYKCustomScrollBox)

 public:
  void Create(TComponent* owner) override;

  TStrings& GetItems() const;
  void SetItems(TStrings* value) { GetItems().Assign(value); }
  TZYKHeaderControl& Header() const { return *header_; }
  /// The list inside; it scrolls vertically itself.
  TListBox& InnerListBox() const { return *listBox_; }

  /// The indices of GetInteger and SetInteger.
  enum IntegerIndex : int {
    kHeaderHeight = 0,
    kItemIndex = 1,
    kTopIndex = 2,
    kSelCount = 3,
    kItemHeight = 4,
    kSectionCount = 5
  };
  /// The indices of GetBool and SetBool.
  enum BoolIndex : int {
    kListEnabled = 0,
    kExtendedSelect = 1,
    kHeaderVisible = 2,
    kMultiSelect = 3,
    kSorted = 4,
    kAllowResize = 5,
    kListShowHint = 6,
    kListParentShowHint = 7,
    kListTabStop = 8,
    kHeaderHotTrack = 12
  };
  /// The indices of GetColor, GetGridColor and SetColor; of GetFont and SetFont; of GetCursor and SetCursor.
  enum ColorIndex : int { kListColor = 0, kSelectedColor = 1, kGridHorzColor = 2, kGridVertColor = 3 };
  enum FontIndex : int { kHeaderFont = 0, kListFont = 1 };
  enum CursorIndex : int { kListCursor = 0, kListDragCursor = 1 };

  /// 0 header height, 1 ItemIndex, 2 TopIndex, 3 SelCount, 4 ItemHeight, 5 number of sections; others 0.
  int GetInteger(int index) const;
  /// 0 header height (then realigns), 1 ItemIndex, 2 TopIndex, 4 ItemHeight (only while Style is not
  /// lbStandard); others do nothing.
  void SetInteger(int index, int value);
  /// 0 Enabled, 1 ExtendedSelect, 2 header Visible, 3 MultiSelect, 4 Sorted, 5 header Enabled, 6 ShowHint,
  /// 7 ParentShowHint, 8 TabStop, 12 header HotTrack; others false.
  bool GetBool(int index) const;
  void SetBool(int index, bool value);
  /// 0 the list's Color, 1 SelectedColor; others clWhite (the grid colours have their own getters).
  TColor GetColor(int index) const;
  /// 2 GridHorzColor, 3 GridVertColor.
  TColor GetGridColor(int index) const;
  /// 0 the list's Color; 1 SelectedColor, 2 GridHorzColor, 3 GridVertColor.
  void SetColor(int index, TColor value);
  /// 0 the header's font, 1 the list's; others nullptr.
  TFont* GetFont(int index) const;
  void SetFont(int index, TFont* value);
  /// 0 Cursor, 1 DragCursor of the list; others 0.
  TCursor GetCursor(int index) const;
  void SetCursor(int index, TCursor value);
  TCanvas& GetCanvas() const { return listBox_->Canvas(); }

  // The properties that the list box takes from its parts, one by one.
  /// The header's sections may be resized (the header is enabled).
  bool AllowResize() const { return GetBool(kAllowResize); }
  void SetAllowResize(bool value) { SetBool(kAllowResize, value); }
  /// Enables the list and the header.
  bool ListEnabled() const { return GetBool(kListEnabled); }
  void SetListEnabled(bool value) { SetBool(kListEnabled, value); }
  bool ExtendedSelect() const { return GetBool(kExtendedSelect); }
  void SetExtendedSelect(bool value) { SetBool(kExtendedSelect, value); }
  /// Shows the header; the list realigns below it.
  bool HeaderVisible() const { return GetBool(kHeaderVisible); }
  void SetHeaderVisible(bool value) { SetBool(kHeaderVisible, value); }
  bool HeaderHotTrack() const { return GetBool(kHeaderHotTrack); }
  void SetHeaderHotTrack(bool value) { SetBool(kHeaderHotTrack, value); }
  bool MultiSelect() const { return GetBool(kMultiSelect); }
  void SetMultiSelect(bool value) { SetBool(kMultiSelect, value); }
  bool Sorted() const { return GetBool(kSorted); }
  void SetSorted(bool value) { SetBool(kSorted, value); }
  /// ShowHint and ParentShowHint of the list and the header.
  bool ListShowHint() const { return GetBool(kListShowHint); }
  void SetListShowHint(bool value) { SetBool(kListShowHint, value); }
  bool ListParentShowHint() const { return GetBool(kListParentShowHint); }
  void SetListParentShowHint(bool value) { SetBool(kListParentShowHint, value); }
  bool ListTabStop() const { return GetBool(kListTabStop); }
  void SetListTabStop(bool value) { SetBool(kListTabStop, value); }
  /// The header's height in pixels; the list realigns below it.
  int HeaderHeight() const { return GetInteger(kHeaderHeight); }
  void SetHeaderHeight(int value) { SetInteger(kHeaderHeight, value); }
  /// Taken only while Style is not lbStandard.
  int ItemHeight() const { return GetInteger(kItemHeight); }
  void SetItemHeight(int value) { SetInteger(kItemHeight, value); }
  TColor ListColor() const { return GetColor(kListColor); }
  void SetListColor(TColor value) { SetColor(kListColor, value); }
  void SetSelectedColor(TColor value) { SetColor(kSelectedColor, value); }
  void SetGridHorzColor(TColor value) { SetColor(kGridHorzColor, value); }
  void SetGridVertColor(TColor value) { SetColor(kGridVertColor, value); }
  TFont* HeaderFont() const { return GetFont(kHeaderFont); }
  void SetHeaderFont(TFont* value) { SetFont(kHeaderFont, value); }
  TFont* ListFont() const { return GetFont(kListFont); }
  void SetListFont(TFont* value) { SetFont(kListFont, value); }
  TCursor ListCursor() const { return GetCursor(kListCursor); }
  void SetListCursor(TCursor value) { SetCursor(kListCursor, value); }
  TCursor ListDragCursor() const { return GetCursor(kListDragCursor); }
  void SetListDragCursor(TCursor value) { SetCursor(kListDragCursor, value); }

  char Delimiter() const { return delimiter_; }
  void SetDelimiter(char value);
  /// The delimiter as a form file holds it; only a character of one byte (below 128) can be one.
  char32_t DelimiterChar() const { return static_cast<unsigned char>(delimiter_); }
  void SetDelimiterChar(char32_t value) {
    if (value < 0x80) SetDelimiter(static_cast<char>(value));
  }
  TZYKLBGridLines GridLines() const { return gridLines_; }
  void SetGridLines(TZYKLBGridLines value);
  TColor GridHorzColor() const { return gridHorzColor_; }
  TColor GridVertColor() const { return gridVertColor_; }
  TColor SelectedColor() const { return selectedColor_; }
  THeaderSections& HeaderSections() const { return header_->Sections(); }
  void SetHeaderSections(THeaderSections* value) { header_->Sections().Assign(value); }
  /// The style chosen; the list stays owner-drawn whatever it is. lbStandard takes the font's item height.
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle value);
  /// Pixels the columns span together; 0 fits them to the control. A negative value is ignored.
  int VirtualWidth() const { return virtualWidth_; }
  void SetVirtualWidth(int value);
  /// Always false: the list scrolls vertically, the box only sideways.
  bool ScrollsAutomatically() const { return false; }
  bool VertScrollBarShown() const { return false; }
  TDragMode ListDragMode() const { return listBox_->DragMode(); }
  void SetListDragMode(TDragMode value) { listBox_->SetDragMode(value); }
  /// The hint of the list and the header.
  const std::string& ListHint() const { return listBox_->Hint(); }
  void SetListHint(const std::string& value);
  /// Kept and stored for the form file; the input method is not steered by them.
  TImeMode ImeMode() const { return imeMode_; }
  void SetImeMode(TImeMode value) { imeMode_ = value; }
  const TImeName& ImeName() const { return imeName_; }
  void SetImeName(const TImeName& value) { imeName_ = value; }

  TZYKIniCtrl* IniLink() const { return iniLink_; }
  /// The link is dropped when the ini control is freed, wherever it lives.
  void SetIniLink(TZYKIniCtrl* value);
  TZYKIniUse IniUse() const { return iniUse_; }
  void SetIniUse(TZYKIniUse value) { iniUse_ = value; }
  const std::string& Section() const { return section_; }
  void SetSection(const std::string& value) { section_ = value; }
  const std::string& IniKey() const { return iniKey_; }
  void SetIniKey(const std::string& value) { iniKey_ = value; }
  /// The obsolete section list; nullptr at run time once loaded.
  TZYKHeaderStrings* GetHeaderStrings() const { return headerStrings_.Get(); }
  /// Raises Exception: the property is no longer used.
  void SetHeaderStrings(TZYKHeaderStrings* value);

  /// Prepares one item cell on the list's canvas: the selection or background colour filled, the focus
  /// rectangle drawn, and the brush left clear so that text drawn after it is transparent.
  void PrepareDrawItem(const TRect& rect, TOwnerDrawState state);
  /// Appends one item of these column texts; its index.
  int AddLine(std::span<const std::string> parts);
  int AddLine(std::initializer_list<std::string_view> parts);
  void Clear() { listBox_->Clear(); }
  bool GetSelected(int index) const { return listBox_->Selected(index); }
  void SetSelected(int index, bool value) { listBox_->SetSelected(index, value); }
  /// Column `part` (from 0) of item `index`: the whole item for part 0 without delimiter, empty when the item has
  /// fewer columns.
  std::string ItemPart(int index, int part) const;
  /// Replaces column `part` of item `index`, adding empty columns up to it.
  void SetItemPart(int index, int part, const std::string& value);
  std::string GetPartString(const std::string& s, int part) const;
  /// The item at a point of the inner list.
  int ItemAtPos(TPoint pos, bool existing) const { return listBox_->ItemAtPos(pos, existing); }
  /// Focuses the inner list.
  void SetFocus() override;
  /// Restores and saves the column widths through the chosen settings store, at any time.
  void ReadData() { DoReadData(); }
  void WriteData() { DoWriteData(); }

  TSectionEvent OnHeaderSized;
  TSectionNotifyEvent OnHeaderSectionResize;
  /// Draws an item alone when Style is not lbStandard.
  TDrawItemEvent OnDrawItem;
  TZYKIniCtrlEvent OnIniReadData;
  TZYKIniCtrlEvent OnIniWriteData;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void ReadState(TReader& reader) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Resize() override;
  void Dispatch(TMessage& message) override;
  virtual void DoReadData();
  virtual void DoWriteData();

 private:
  friend class TZYKHeaderStrings;
  void DrawColumns(TWinControl* control, int index, TRect rect, TOwnerDrawState state);
  void SectionResized(THeaderControl* header, THeaderSection* section);
  /// The store the settings go to: the link, the application's, or none.
  TZYKIniCtrl* Store() const;
  bool RunTime() const { return !ComponentState().Contains(csDesigning); }
  bool SectionStored() const { return !section_.empty() && section_ != "Common"; }
  bool IniKeyStored() const { return !iniKey_.empty() && iniKey_ != "ListBoxData"; }
  void RefreshList();

  Owned<TZYKHeaderStrings> headerStrings_;
  TZYKHeaderControl* header_ = nullptr;
  TListBox* listBox_ = nullptr;
  char delimiter_ = ';';
  TZYKLBGridLines gridLines_ = glNone;
  TListBoxStyle style_ = lbStandard;
  TColor gridHorzColor_ = clSilver;
  TColor gridVertColor_ = clSilver;
  TColor selectedColor_ = clHighlight;
  int virtualWidth_ = 0;
  TZYKIniCtrl* iniLink_ = nullptr;
  TZYKIniUse iniUse_ = ioNone;
  std::string section_;
  std::string iniKey_;
  TImeMode imeMode_ = imDontCare;
  TImeName imeName_;
  bool firstReading_ = true;
  bool realigning_ = false;
  std::string about_;
};

}  // namespace zyk
