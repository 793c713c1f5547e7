#include <zyk/platform/vcl/stdctrls/edits/memo.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>

namespace zyk {

// The lines.

ZYK_CLASS_DEFINITION(TMemoStrings)
void TMemoStrings::Describe(ClassBuilder<TMemoStrings>&) {}

void TMemoStrings::Create(TCustomMemo* memo) {
  Inherited::Create();
  memo_ = memo;
}

int TMemoStrings::Count() const {
  const EditText& text = memo_->Model();
  const int lines = text.LineCount();
  return text.Line(lines - 1).empty() ? lines - 1 : lines;
}

std::string TMemoStrings::Get(int index) const {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  return memo_->Model().Line(index);
}

void TMemoStrings::Put(int index, const std::string& text) {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  const EditText& model = memo_->Model();
  const int start = model.LineStart(index);
  memo_->ReplaceText(start, start + model.LineLength(index), text);
}

void TMemoStrings::Insert(int index, const std::string& text) {
  const int count = Count();
  if (index < 0 || index > count) Error(SListIndexError, index);
  const EditText& model = memo_->Model();
  if (index < count) {
    const int start = model.LineStart(index);
    memo_->ReplaceText(start, start, text + "\r\n");
  } else if (count == model.LineCount()) {
    // The text ends without a break: the new line goes after one.
    memo_->ReplaceText(model.Length(), model.Length(), "\r\n" + text);
  } else {
    memo_->ReplaceText(model.Length(), model.Length(), text + "\r\n");
  }
}

void TMemoStrings::Delete(int index) {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  const EditText& model = memo_->Model();
  if (index + 1 < model.LineCount()) {
    memo_->ReplaceText(model.LineStart(index), model.LineStart(index + 1), {});
  } else {
    memo_->ReplaceText(index > 0 ? model.LineStart(index) - 2 : 0, model.Length(), {});
  }
}

void TMemoStrings::SetUpdateState(bool updating) { memo_->SetUpdating(updating); }

void TMemoStrings::Clear() { memo_->SetText(TCaption()); }

void TMemoStrings::SetText(std::string_view text) { memo_->SetText(TCaption(std::string(text))); }

// The memo.

ZYK_CLASS_DEFINITION(TCustomMemo)
void TCustomMemo::Describe(ClassBuilder<TCustomMemo>& c) {
  c.Property("Lines", &TCustomMemo::Lines, &TCustomMemo::SetLines);
  c.Property("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment).Default(taLeftJustify);
  c.Property("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars).Default(ssNone);
  c.Property("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).Default(true);
  c.Property("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).Default(false);
  c.Property("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
  c.Redeclare("AutoSize").Default(false);
}

void TMemo::Anchor() {}

ZYK_CLASS_DEFINITION(TMemo)
void TMemo::Describe(ClassBuilder<TMemo>& c) {
  c.Publish({"Align",          "Alignment", "BorderStyle", "Color",    "Enabled",     "Font",        "HideSelection",
             "Hint",           "ImeMode",   "ImeName",     "Lines",    "MaxLength",   "ParentColor", "ParentFont",
             "ParentShowHint", "ReadOnly",  "ScrollBars",  "ShowHint", "TabOrder",    "TabStop",     "Visible",
             "WantReturns",    "WantTabs",  "WordWrap",    "OnChange", "OnClick",     "OnDblClick",  "OnEnter",
             "OnExit",         "OnKeyDown", "OnKeyPress",  "OnKeyUp",  "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

void TCustomMemo::Create(TComponent* owner) {
  Inherited::Create(owner);
  lines_ = MakeOwned<TMemoStrings>(this);
  SetAutoSize(false);
  SetEditStyle(win::ES_MULTILINE | win::ES_AUTOHSCROLL | win::ES_WANTRETURN, win::ES_MULTILINE | win::ES_WANTRETURN);
  SetBounds(0, 0, 185, 89);
}

void TCustomMemo::Destroy() {
  lines_.Reset();
  Inherited::Destroy();
}

void TCustomMemo::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) params.Style |= win::WS_VSCROLL;
  if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) params.Style |= win::WS_HSCROLL;
}

void TCustomMemo::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  SetEditStyle(win::ES_LEFT | win::ES_CENTER | win::ES_RIGHT, value == taRightJustify ? win::ES_RIGHT
                                                              : value == taCenter     ? win::ES_CENTER
                                                                                      : win::ES_LEFT);
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  if (value == scrollBars_) return;
  scrollBars_ = value;
  RecreateWnd();
  RelayoutAll();
}

void TCustomMemo::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  SetEditStyle(win::ES_AUTOHSCROLL, value ? 0 : win::ES_AUTOHSCROLL);
}

void TCustomMemo::SetWantReturns(bool value) {
  if (value == wantReturns_) return;
  wantReturns_ = value;
  SetEditStyle(win::ES_WANTRETURN, value ? win::ES_WANTRETURN : 0);
}

win::LRESULT TCustomMemo::GetDialogCode() {
  win::LRESULT code = Inherited::GetDialogCode();
  if (wantTabs_) code |= win::DLGC_WANTTAB;
  if (!wantReturns_) code &= ~win::DLGC_WANTALLKEYS;
  return code;
}

void TCustomMemo::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  if (key == win::VK_RETURN && !wantReturns_ && shift.Contains(ssCtrl)) {
    InsertText("\r\n", true);
    key = 0;
  }
}

}  // namespace zyk
