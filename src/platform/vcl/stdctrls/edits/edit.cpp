#include <zyk/platform/vcl/stdctrls/edits/edit.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

constexpr int kCaretWidth = 1;
constexpr int kWheelRows = 3;
constexpr win::DWORD kCaseBits = win::ES_UPPERCASE | win::ES_LOWERCASE;

bool IsBlank(char32_t c) { return c == ' ' || c == '\t'; }

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void TCustomEdit::Describe(ClassBuilder<TCustomEdit>& c) {
  c.Property("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
  c.Property("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true);
  c.Property("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle).Default(bsSingle);
  c.Property("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
  c.Property("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection).Default(true);
  c.Property("ImeMode", &TCustomEdit::ImeMode, &TCustomEdit::SetImeMode).Default(imDontCare);
  c.Property("ImeName", &TCustomEdit::ImeName, &TCustomEdit::SetImeName);
  c.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
  c.Property("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar).Default(char32_t{0});
  c.Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
  c.Property("Text", &TCustomEdit::Text, &TCustomEdit::SetText);
  c.Property("OnChange", &TCustomEdit::OnChange);
  c.Redeclare("TabStop").Default(true);
}

void TEdit::Anchor() {}

void TEdit::Describe(ClassBuilder<TEdit>& c) {
  c.Publish({"Align",      "AutoSelect",     "AutoSize",     "BorderStyle", "CharCase",    "Color",     "Enabled",
             "Font",       "HideSelection",  "Hint",         "ImeMode",     "ImeName",     "MaxLength", "ParentColor",
             "ParentFont", "ParentShowHint", "PasswordChar", "ReadOnly",    "ShowHint",    "TabOrder",  "TabStop",
             "Text",       "Visible",        "OnChange",     "OnClick",     "OnDblClick",  "OnEnter",   "OnExit",
             "OnKeyDown",  "OnKeyPress",     "OnKeyUp",      "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

void TCustomEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption, csClickEvents} +
                  TControlStyle{csOpaque, csDoubleClicks, csCaptureMouse});
  style_ = win::ES_AUTOHSCROLL | win::ES_AUTOVSCROLL;
  SetTabStop(true);
  SetColor(clWindow);
  SetParentColor(false);
  Canvas().SetFont(&Font());
  SetBounds(0, 0, 121, 25);
  AdjustHeight();
}

void TCustomEdit::Destroy() { Inherited::Destroy(); }

// Properties.

TEditCharCase TCustomEdit::CharCase() const {
  if (style_ & win::ES_UPPERCASE) return ecUpperCase;
  if (style_ & win::ES_LOWERCASE) return ecLowerCase;
  return ecNormal;
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (value == CharCase()) return;
  SetEditStyle(kCaseBits, value == ecUpperCase ? win::ES_UPPERCASE : value == ecLowerCase ? win::ES_LOWERCASE : 0);
  // The text already there takes the case as well.
  const std::string cased = ApplyCase(text_.Text());
  if (cased != text_.Text()) {
    const int caret = caret_, anchor = anchor_;
    text_.SetText(cased);
    RelayoutAll();
    Select(anchor, caret);
    TextChanged();
  }
}

void TCustomEdit::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  AdjustHeight();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  RecreateWnd();
  AdjustHeight();
}

void TCustomEdit::SetHideSelection(bool value) {
  if (value == HideSelection()) return;
  SetEditStyle(win::ES_NOHIDESEL, value ? 0 : win::ES_NOHIDESEL);
}

void TCustomEdit::SetMaxLength(int value) { maxLength_ = std::max(0, value); }

int TCustomEdit::Limit() const { return maxLength_ > 0 ? maxLength_ : INT_MAX - 1; }

void TCustomEdit::SetPasswordChar(char32_t value) {
  if (value == passwordChar_) return;
  passwordChar_ = value;
  SetEditStyle(win::ES_PASSWORD, value ? win::ES_PASSWORD : 0);
}

void TCustomEdit::SetReadOnly(bool value) {
  if (value == ReadOnly()) return;
  SetEditStyle(win::ES_READONLY, value ? win::ES_READONLY : 0);
}

void TCustomEdit::SetEditStyle(win::DWORD mask, win::DWORD bits) {
  const win::DWORD old = style_;
  style_ = (style_ & ~mask) | (bits & mask);
  if (HandleAllocated()) {
    const auto windowStyle = static_cast<win::DWORD>(win::GetWindowLongPtr(Handle(), win::GWL_STYLE));
    win::SetWindowLongPtr(Handle(), win::GWL_STYLE, static_cast<win::LONG_PTR>((windowStyle & ~mask) | (bits & mask)));
  }
  if ((old ^ style_) & win::ES_MULTILINE) text_.SetMultiLine(MultiLine());
  RelayoutAll();
  Select(anchor_, caret_);
  Invalidate();
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= style_;
  if (borderStyle_ == bsSingle) params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd() {
  Inherited::CreateWnd();
  // What CreateParams of a descendant added counts from now on.
  const auto windowStyle = static_cast<win::DWORD>(win::GetWindowLongPtr(Handle(), win::GWL_STYLE));
  const win::DWORD old = style_;
  style_ = windowStyle & 0xFFFF;
  if ((old ^ style_) & win::ES_MULTILINE) text_.SetMultiLine(MultiLine());
  RelayoutAll();
  ScrollCaret();
  UpdateScrollBars();
}

void TCustomEdit::SetBounds(int left, int top, int width, int height) {
  Inherited::SetBounds(left, top, width, height);
  if (!HandleAllocated()) return;
  ScrollTo(topRow_, scrollX_);
  UpdateScrollBars();
}

win::LRESULT TCustomEdit::GetDialogCode() {
  win::LRESULT code = win::DLGC_WANTCHARS | win::DLGC_HASSETSEL | win::DLGC_WANTARROWS;
  if (MultiLine()) code |= win::DLGC_WANTALLKEYS;
  return code;
}

// Text and selection.

TCaption TCustomEdit::GetText() const { return TCaption(text_.Text()); }

void TCustomEdit::SetText(const TCaption& value) {
  if (GetText() == value) return;
  Perform(win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(value.c_str()));
  Perform(CM_TEXTCHANGED);
}

std::string TCustomEdit::ApplyCase(std::string_view text) const {
  if (!(style_ & kCaseBits)) return std::string(text);
  const bool upper = (style_ & win::ES_UPPERCASE) != 0;
  std::u32string chars = Utf8ToUtf32(text);
  for (char32_t& c : chars) c = upper ? CharUpper(c) : CharLower(c);
  return Utf32ToUtf8(chars);
}

void TCustomEdit::SetSelStart(int value) { Select(value, value); }

void TCustomEdit::SetSelLength(int value) { Select(SelStart(), SelStart() + std::max(0, value)); }

void TCustomEdit::SetSelText(const std::string& value) { ReplaceSelectionWith(value, false, false); }

void TCustomEdit::SelectAll() { Select(0, text_.Length()); }

void TCustomEdit::ClearSelection() { Perform(win::WM_CLEAR); }
void TCustomEdit::CopyToClipboard() { Perform(win::WM_COPY); }
void TCustomEdit::CutToClipboard() { Perform(win::WM_CUT); }
void TCustomEdit::PasteFromClipboard() { Perform(win::WM_PASTE); }
void TCustomEdit::Undo() { Perform(win::WM_UNDO); }

int TCustomEdit::StepLeft(int offset) const {
  if (offset <= 0) return 0;
  const EditText::Pos p = text_.PosOf(offset);
  if (p.byte == 0 && p.line > 0) return text_.LineStart(p.line - 1) + text_.LineLength(p.line - 1);
  return offset - 1;
}

int TCustomEdit::StepRight(int offset) const {
  const EditText::Pos p = text_.PosOf(offset);
  if (p.byte >= text_.Line(p.line).size())
    return p.line + 1 < text_.LineCount() ? text_.LineStart(p.line + 1) : text_.Length();
  return offset + 1;
}

void TCustomEdit::Select(int anchor, int caret) {
  // Nothing stops inside a line break.
  const auto normal = [&](int offset) { return text_.OffsetOf(text_.PosOf(offset)); };
  anchor = normal(anchor);
  caret = normal(caret);
  const bool changed = anchor != anchor_ || caret != caret_;
  anchor_ = anchor;
  caret_ = caret;
  if (!HandleAllocated()) return;
  ScrollCaret();
  UpdateCaret();
  if (changed) Invalidate();
}

void TCustomEdit::MoveCaret(int offset, bool extend) { Select(extend ? anchor_ : offset, offset); }

void TCustomEdit::ReplaceRange(int start, int end, std::string_view text, bool recordUndo, bool typing) {
  if (start > end) std::swap(start, end);
  // Without a window nothing is shown: the layout waits until it is asked for.
  const bool shown = HandleAllocated() && updating_ == 0;
  if (shown) EnsureLayout();
  const size_t rowsBefore = rows_.size();
  const int before = text_.Length();
  std::string removed = recordUndo ? text_.Range(start, end) : std::string();
  const EditText::Splice splice = text_.Replace(start, end, text);
  const int inserted = text_.Length() - (before - (end - start));
  if (recordUndo) {
    const bool continues =
        typing && undo_.can && undo_.typing && removed.empty() && start == undo_.start + undo_.insertedLength;
    if (continues) {
      undo_.insertedLength += inserted;
    } else {
      undo_ = UndoStep{true, start, inserted, std::move(removed), typing};
    }
  }
  ModelChanged(splice);
  anchor_ = caret_ = start + inserted;
  caretX_ = -1;
  if (!shown) return;
  // Only the rows of the changed lines are painted again, or all below them when the count of rows changed.
  EnsureLayout();
  const int firstRow = firstRowOfLine_[static_cast<size_t>(splice.first)];
  const int next = splice.first + splice.inserted;
  const int endRow =
      rows_.size() == rowsBefore && next < text_.LineCount() ? firstRowOfLine_[static_cast<size_t>(next)] : INT_MAX;
  InvalidateRows(firstRow, endRow);
  ScrollCaret();
  UpdateScrollBars();
  UpdateCaret();
}

void TCustomEdit::InvalidateRows(int first, int end) {
  if (!HandleAllocated()) return;
  const TRect client = ClientRect();
  const TRect format = FormatRect();
  const int lineHeight = LineHeight();
  const auto yOf = [&](int row) {
    return static_cast<int>(
        std::clamp<int64_t>(format.Top + int64_t{row - topRow_} * lineHeight, client.Top, client.Bottom));
  };
  // Rows above the view count from its top; the last changed row reaches the bottom when all below moved.
  const win::RECT r = Rect(client.Left, first <= topRow_ ? client.Top : yOf(first), client.Right,
                           end == INT_MAX ? client.Bottom : yOf(end));
  if (r.Top < r.Bottom) win::InvalidateRect(Handle(), &r, win::FALSE);
}

void TCustomEdit::ReplaceSelectionWith(std::string text, bool limit, bool typing) {
  text = ApplyCase(text);
  if (limit) {
    const int room = Limit() - (text_.Length() - SelLength());
    if (static_cast<int>(CharCount(text)) > room) {
      size_t cut = CharIndexToByte(text, static_cast<size_t>(std::max(0, room)));
      if (cut > 0 && text[cut - 1] == '\r' && cut < text.size() && text[cut] == '\n') --cut;  // no half break
      text.resize(cut);
      Weak<TCustomEdit> self(this);
      Notify(win::EN_MAXTEXT);
      if (!self) return;
      if (text.empty()) return;
    }
  }
  if (text.empty() && SelLength() == 0) return;
  ReplaceRange(SelStart(), SelStart() + SelLength(), text, true, typing);
  modified_ = true;
  TextChanged();
}

void TCustomEdit::SetUpdating(bool value) {
  updating_ += value ? 1 : -1;
  if (updating_ > 0) return;
  updating_ = 0;
  // What changed meanwhile is shown at once.
  RelayoutAll();
  if (!HandleAllocated()) return;
  ScrollCaret();
  UpdateScrollBars();
  UpdateCaret();
  Invalidate();
}

void TCustomEdit::ReplaceText(int start, int end, std::string_view text) {
  ReplaceRange(start, end, ApplyCase(text), false, false);
  undo_ = {};
  TextChanged();
}

bool TCustomEdit::WrapsLines() const {
  if (!MultiLine() || (style_ & win::ES_AUTOHSCROLL)) return false;
  const win::HWND hwnd = HandleAllocated() ? const_cast<TCustomEdit*>(this)->Handle() : 0;
  return !(hwnd && (win::GetWindowLongPtr(hwnd, win::GWL_STYLE) & win::WS_HSCROLL));
}

void TCustomEdit::InsertText(std::string_view text, bool typing) {
  if (ReadOnly()) return;
  ReplaceSelectionWith(std::string(text), true, typing);
}

void TCustomEdit::DoUndo() {
  const int start = undo_.start;
  const int end = start + undo_.insertedLength;
  std::string current = text_.Range(start, end);
  std::string restore = std::move(undo_.removed);
  ReplaceRange(start, end, restore, false, false);
  // Undoing again takes the undo back.
  undo_ = UndoStep{true, start, caret_ - start, std::move(current), false};
  Select(start, caret_);
  modified_ = true;
  TextChanged();
}

void TCustomEdit::ModelChanged(EditText::Splice splice) {
  if (layoutValid_) {
    const auto first = static_cast<ptrdiff_t>(splice.first);
    wraps_.erase(wraps_.begin() + first, wraps_.begin() + first + splice.removed);
    wraps_.insert(wraps_.begin() + first, static_cast<size_t>(splice.inserted), {});
    lineWidths_.erase(lineWidths_.begin() + first, lineWidths_.begin() + first + splice.removed);
    lineWidths_.insert(lineWidths_.begin() + first, static_cast<size_t>(splice.inserted), 0);
    LayoutLines(splice.first, splice.inserted);
  }
  rowsValid_ = false;
  const int length = text_.Length();
  anchor_ = std::min(anchor_, length);
  caret_ = std::min(caret_, length);
}

void TCustomEdit::Notify(win::WORD code) {
  if (HandleAllocated()) {
    if (const win::HWND parent = win::GetParent(Handle())) {
      const auto id = static_cast<win::WORD>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
      win::SendMessage(parent, win::WM_COMMAND,
                       static_cast<win::WPARAM>(static_cast<win::DWORD>(win::MAKELONG(id, code))),
                       static_cast<win::LPARAM>(Handle()));
      return;
    }
  }
  // Without a window the change is told at once.
  if (code == win::EN_CHANGE && !ComponentState().Contains(csLoading)) Change();
}

void TCustomEdit::TextChanged() {
  Weak<TCustomEdit> self(this);
  Notify(win::EN_UPDATE);
  if (self) Notify(win::EN_CHANGE);
}

void TCustomEdit::Change() {
  Inherited::Changed();
  OnChange(this);
}

void TCustomEdit::AdjustHeight() {
  if (!autoSize_ || MultiLine()) return;
  const int border = borderStyle_ == bsSingle ? 8 : 2;
  SetHeight(LineHeight() + border);
}

void TCustomEdit::DoEnter() {
  // From the keyboard, a single-line edit offers its whole text for replacing.
  if (autoSelect_ && !MultiLine() && !ControlState().Contains(csLButtonDown)) SelectAll();
  Inherited::DoEnter();
}

// Messages.

void TCustomEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONUP: {
      Weak<TCustomEdit> self(this);
      HandleMouse(message);
      if (self) Inherited::Dispatch(message);
      return;
    }
    case win::WM_SETFOCUS: {
      Weak<TCustomEdit> self(this);
      Inherited::Dispatch(message);
      if (!self || !HandleAllocated()) return;
      win::CreateCaret(Handle(), 0, kCaretWidth, LineHeight());
      caretMade_ = true;
      UpdateCaret();
      win::ShowCaret(Handle());
      Invalidate();
      Notify(win::EN_SETFOCUS);
      return;
    }
    case win::WM_KILLFOCUS: {
      if (caretMade_) {
        win::DestroyCaret();
        caretMade_ = false;
      }
      selecting_ = false;
      Invalidate();
      Weak<TCustomEdit> self(this);
      Inherited::Dispatch(message);
      if (self) Notify(win::EN_KILLFOCUS);
      return;
    }
    case win::WM_SETCURSOR:
      if (win::LOWORD(static_cast<uintptr_t>(message.LParam)) == win::HTCLIENT) {
        win::SetCursor(win::LoadCursor(0, win::IDC_IBEAM));
        message.Result = 1;
        return;
      }
      break;
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      if (message.LParam == 0) {
        HandleScroll(message.Msg == win::WM_VSCROLL, win::LOWORD(message.WParam));
        return;
      }
      break;
    case win::WM_MOUSEWHEEL:
      if (MultiLine()) {
        const int notches = static_cast<int16_t>(win::HIWORD(message.WParam)) / win::WHEEL_DELTA;
        ScrollTo(topRow_ - notches * kWheelRows, scrollX_);
        message.Result = 0;
        return;
      }
      break;
    case win::WM_ERASEBKGND:
      message.Result = 1;  // Paint covers the whole client area
      return;
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      ScrollTo(topRow_, scrollX_);
      UpdateScrollBars();
      return;
    case win::WM_STYLECHANGED:
      if (message.WParam == static_cast<win::WPARAM>(static_cast<intptr_t>(win::GWL_STYLE))) {
        const auto* change = reinterpret_cast<const win::STYLESTRUCT*>(message.LParam);
        const win::DWORD old = style_;
        style_ = change->styleNew & 0xFFFF;
        if ((old ^ style_) & win::ES_MULTILINE) text_.SetMultiLine(MultiLine());
        if (old != style_) RelayoutAll();
      }
      break;
    case win::WM_CAPTURECHANGED:
    case win::WM_CANCELMODE:
      selecting_ = false;
      break;
    case CN_COMMAND:
      if (win::HIWORD(message.WParam) == win::EN_CHANGE) Change();
      return;
    case CM_FONTCHANGED:
    case CM_PARENTFONTCHANGED:
      Inherited::Dispatch(message);
      Canvas().SetFont(&Font());
      RelayoutAll();
      AdjustHeight();
      if (caretMade_ && Focused()) {
        win::CreateCaret(Handle(), 0, kCaretWidth, LineHeight());
        UpdateCaret();
        win::ShowCaret(Handle());
      }
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TCustomEdit::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case win::WM_KEYDOWN:
      HandleKey(static_cast<uint16_t>(message.WParam), KeyboardShiftState());
      return;
    case win::WM_CHAR:
      HandleChar(static_cast<char32_t>(message.WParam));
      return;
    case win::WM_SETTEXT: {
      const char* value = reinterpret_cast<const char*>(message.LParam);
      const std::string text = ApplyCase(value ? value : "");
      message.Result = 1;
      if (text == text_.Text()) return;
      text_.SetText(text);
      undo_ = {};
      modified_ = false;
      anchor_ = caret_ = 0;
      topRow_ = 0;
      scrollX_ = 0;
      RelayoutAll();
      UpdateScrollBars();
      UpdateCaret();
      Invalidate();
      TextChanged();
      return;
    }
    case win::WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(message.LParam);
      if (!buffer || message.WParam == 0) return;
      const std::string text = text_.Text();
      const size_t n = CharBoundary(text, std::min(text.size(), static_cast<size_t>(message.WParam) - 1));
      std::memcpy(buffer, text.data(), n);
      buffer[n] = 0;
      message.Result = static_cast<win::LRESULT>(n);
      return;
    }
    case win::WM_GETTEXTLENGTH:
      message.Result = static_cast<win::LRESULT>(text_.Text().size());
      return;
    case win::WM_COPY:
      if (!Password() && SelLength() > 0) user::SetClipboardText(SelText());
      return;
    case win::WM_CUT:
      if (Password()) return;  // a password never leaves the edit
      if (SelLength() > 0) user::SetClipboardText(SelText());
      if (!ReadOnly()) ReplaceSelectionWith({}, false, false);
      return;
    case win::WM_PASTE: {
      if (ReadOnly()) return;
      std::string text = user::ClipboardText();
      if (!MultiLine()) text.resize(std::min(text.size(), text.find_first_of("\r\n")));
      InsertText(text, false);
      return;
    }
    case win::WM_CLEAR:
      if (!ReadOnly()) ReplaceSelectionWith({}, false, false);
      return;
    case win::WM_UNDO:
    case win::EM_UNDO:
      message.Result = undo_.can && !ReadOnly();
      if (message.Result) DoUndo();
      return;
    default:
      if (message.Msg >= win::EM_GETSEL && message.Msg <= win::EM_CHARFROMPOS) {
        HandleEditMessage(message);
        return;
      }
      Inherited::DefaultHandler(message);
  }
}

void TCustomEdit::HandleEditMessage(TMessage& message) {
  const auto w = message.WParam;
  const auto l = message.LParam;
  auto& result = message.Result;
  switch (message.Msg) {
    case win::EM_GETSEL: {
      if (auto* start = reinterpret_cast<win::DWORD*>(w)) *start = static_cast<win::DWORD>(SelStart());
      if (auto* end = reinterpret_cast<win::DWORD*>(l)) *end = static_cast<win::DWORD>(SelStart() + SelLength());
      result = win::MAKELONG(static_cast<win::WORD>(std::min(SelStart(), 0xFFFF)),
                             static_cast<win::WORD>(std::min(SelStart() + SelLength(), 0xFFFF)));
      return;
    }
    case win::EM_SETSEL: {
      const auto start = static_cast<int>(static_cast<intptr_t>(w));
      const auto end = static_cast<int>(l);
      if (start < 0) {
        Select(caret_, caret_);  // -1 takes the selection away
      } else {
        Select(start, end < 0 ? text_.Length() : end);
      }
      return;
    }
    case win::EM_REPLACESEL: {
      const char* text = reinterpret_cast<const char*>(l);
      const std::string value = ApplyCase(text ? text : "");
      if (value.empty() && SelLength() == 0) return;
      // wParam says whether the replacement can be undone; if not, no older step fits the text any more.
      ReplaceRange(SelStart(), SelStart() + SelLength(), value, w != 0, false);
      if (!w) undo_ = {};
      modified_ = true;
      TextChanged();
      return;
    }
    case win::EM_LIMITTEXT:
      maxLength_ = static_cast<int>(std::min<win::WPARAM>(w, INT_MAX - 1));
      return;
    case win::EM_GETLIMITTEXT:
      result = Limit();
      return;
    case win::EM_SETREADONLY:
      SetReadOnly(w != 0);
      result = 1;
      return;
    case win::EM_GETMODIFY:
      result = modified_;
      return;
    case win::EM_SETMODIFY:
      modified_ = w != 0;
      return;
    case win::EM_SETRECT:
    case win::EM_SETRECTNP:
      if (const auto* r = reinterpret_cast<const win::RECT*>(l)) {
        formatRect_ = *r;
      } else {
        formatRect_.reset();
      }
      RelayoutAll();
      if (message.Msg == win::EM_SETRECT) Invalidate();
      return;
    case win::EM_GETRECT:
      if (auto* r = reinterpret_cast<win::RECT*>(l)) *r = FormatRect();
      return;
    case win::EM_LINEFROMCHAR: {
      const int offset = static_cast<int>(static_cast<intptr_t>(w));
      result = RowOf(offset < 0 ? SelStart() : offset);
      return;
    }
    case win::EM_LINEINDEX: {
      const int row = static_cast<int>(static_cast<intptr_t>(w));
      EnsureLayout();
      if (row >= static_cast<int>(rows_.size())) {
        result = -1;
        return;
      }
      const Row& r = rows_[static_cast<size_t>(row < 0 ? RowOf(caret_) : row)];
      result = text_.OffsetOf({r.line, r.begin});
      return;
    }
    case win::EM_LINELENGTH: {
      const int offset = static_cast<int>(static_cast<intptr_t>(w));
      EnsureLayout();
      const Row& r = rows_[static_cast<size_t>(RowOf(offset < 0 ? caret_ : offset))];
      result =
          static_cast<win::LRESULT>(CharCount(std::string_view(text_.Line(r.line)).substr(r.begin, r.end - r.begin)));
      return;
    }
    case win::EM_GETLINECOUNT:
      result = RowCount();
      return;
    case win::EM_GETLINE: {
      EnsureLayout();
      const auto row = static_cast<size_t>(w);
      auto* buffer = reinterpret_cast<char*>(l);
      if (!buffer || row >= rows_.size()) return;
      win::WORD size;
      std::memcpy(&size, buffer, sizeof size);
      const Row& r = rows_[row];
      const std::string_view line = std::string_view(text_.Line(r.line)).substr(r.begin, r.end - r.begin);
      const size_t n = CharBoundary(line, std::min<size_t>(line.size(), size));
      std::memcpy(buffer, line.data(), n);  // no terminating 0, as the message has it
      result = static_cast<win::LRESULT>(n);
      return;
    }
    case win::EM_SCROLLCARET:
      ScrollCaret();
      UpdateCaret();
      result = 1;
      return;
    case win::EM_POSFROMCHAR: {
      const int offset = static_cast<int>(static_cast<intptr_t>(w));
      if (offset < 0 || offset > text_.Length()) {
        result = -1;
        return;
      }
      const TPoint p = PointOf(offset);
      result = win::MAKELONG(static_cast<win::WORD>(p.X), static_cast<win::WORD>(p.Y));
      return;
    }
    case win::EM_CHARFROMPOS: {
      const TPoint p{win::GET_X_LPARAM(l), win::GET_Y_LPARAM(l)};
      const int offset = OffsetAt(p);
      result = win::MAKELONG(static_cast<win::WORD>(std::min(offset, 0xFFFF)),
                             static_cast<win::WORD>(std::min(RowOf(offset), 0xFFFF)));
      return;
    }
    case win::EM_CANUNDO:
      result = undo_.can;
      return;
    case win::EM_EMPTYUNDOBUFFER:
      undo_ = {};
      return;
    case win::EM_SETPASSWORDCHAR:
      SetPasswordChar(static_cast<char32_t>(w));
      return;
    case win::EM_GETPASSWORDCHAR:
      result = static_cast<win::LRESULT>(passwordChar_);
      return;
    case win::EM_GETFIRSTVISIBLELINE:
      result = MultiLine() ? topRow_ : OffsetAt({FormatRect().Left, FormatRect().Top});
      return;
    case win::EM_LINESCROLL:
      if (MultiLine()) {
        const int columns = static_cast<int>(static_cast<intptr_t>(w));
        ScrollTo(topRow_ + static_cast<int>(l), scrollX_ + columns * TextWidth("x"));
        result = 1;
      }
      return;
    case win::EM_SETMARGINS: {
      const int font = TextWidth("x") / 2;
      if (w & win::EC_LEFTMARGIN)
        leftMargin_ = w == win::EC_USEFONTINFO ? font : win::LOWORD(static_cast<uintptr_t>(l));
      if (w & win::EC_RIGHTMARGIN)
        rightMargin_ = w == win::EC_USEFONTINFO ? font : win::HIWORD(static_cast<uintptr_t>(l));
      RelayoutAll();
      Invalidate();
      return;
    }
    case win::EM_GETMARGINS:
      result = win::MAKELONG(static_cast<win::WORD>(leftMargin_), static_cast<win::WORD>(rightMargin_));
      return;
    default:
      return;
  }
}

void TCustomEdit::HandleKey(uint16_t key, TShiftState shift) {
  const bool extend = shift.Contains(ssShift);
  const bool ctrl = shift.Contains(ssCtrl);
  const auto rowMove = [&](int rows) {
    EnsureLayout();
    const TPoint at = PointOf(caret_);
    if (caretX_ < 0) caretX_ = at.X;
    const int row = std::clamp(RowOf(caret_) + rows, 0, RowCount() - 1);
    const int y = FormatRect().Top + (row - topRow_) * LineHeight();
    const int x = caretX_;
    const int offset = OffsetAt({x, y});
    Select(extend ? anchor_ : offset, offset);
    caretX_ = x;
  };
  switch (key) {
    case win::VK_LEFT:
      if (!extend && SelLength() > 0 && !ctrl) {
        MoveCaret(SelStart(), false);
      } else {
        MoveCaret(ctrl ? text_.PreviousWord(caret_) : StepLeft(caret_), extend);
      }
      return;
    case win::VK_RIGHT:
      if (!extend && SelLength() > 0 && !ctrl) {
        MoveCaret(SelStart() + SelLength(), false);
      } else {
        MoveCaret(ctrl ? text_.NextWord(caret_) : StepRight(caret_), extend);
      }
      return;
    case win::VK_UP:
      if (MultiLine()) {
        rowMove(-1);
      } else {
        MoveCaret(StepLeft(caret_), extend);
      }
      return;
    case win::VK_DOWN:
      if (MultiLine()) {
        rowMove(1);
      } else {
        MoveCaret(StepRight(caret_), extend);
      }
      return;
    case win::VK_PRIOR:
      if (MultiLine()) rowMove(-VisibleRows());
      return;
    case win::VK_NEXT:
      if (MultiLine()) rowMove(VisibleRows());
      return;
    case win::VK_HOME:
    case win::VK_END: {
      const bool home = key == win::VK_HOME;
      int target = home ? 0 : text_.Length();
      if (!ctrl && MultiLine()) {
        EnsureLayout();
        const Row& r = rows_[static_cast<size_t>(RowOf(caret_))];
        target = text_.OffsetOf({r.line, home ? r.begin : r.end});
      }
      MoveCaret(target, extend);
      return;
    }
    case win::VK_DELETE:
      if (extend) {
        Perform(win::WM_CUT);
      } else if (!ReadOnly()) {
        if (SelLength() == 0) Select(caret_, StepRight(caret_));
        ReplaceSelectionWith({}, false, false);
      }
      return;
    case win::VK_INSERT:
      if (ctrl) Perform(win::WM_COPY);
      if (extend) Perform(win::WM_PASTE);
      return;
    default:
      return;
  }
}

void TCustomEdit::HandleChar(char32_t c) {
  const TShiftState shift = KeyboardShiftState();
  switch (c) {
    case 0x03:  // Ctrl+C
      Perform(win::WM_COPY);
      return;
    case 0x16:  // Ctrl+V
      Perform(win::WM_PASTE);
      return;
    case 0x18:  // Ctrl+X
      Perform(win::WM_CUT);
      return;
    case 0x1A:  // Ctrl+Z
      Perform(win::WM_UNDO);
      return;
    case '\b':
      if (ReadOnly()) return;
      if (SelLength() == 0) Select(caret_, StepLeft(caret_));
      ReplaceSelectionWith({}, false, false);
      return;
    case '\r':
    case '\n':
      if (MultiLine() && (GetDialogCode() & win::DLGC_WANTALLKEYS)) InsertText("\r\n", true);
      return;
    case '\t':
      if (MultiLine() && (GetDialogCode() & win::DLGC_WANTTAB)) InsertText("\t", true);
      return;
    default:
      break;
  }
  if (c < 0x20 || c == 0x7F) return;
  if (shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) return;  // a short cut, not a character
  if ((style_ & win::ES_NUMBER) && (c < '0' || c > '9')) {
    win::MessageBeep(0);
    return;
  }
  InsertText(Utf8Of(c), true);
}

void TCustomEdit::HandleMouse(TMessage& message) {
  const TPoint point{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK: {
      Weak<TCustomEdit> self(this);
      if (!Focused() && CanFocus()) SetFocus();
      if (!self) return;
      const int offset = OffsetAt(point);
      if (message.Msg == win::WM_LBUTTONDBLCLK) {
        text_.WordAt(offset, wordAnchorStart_, wordAnchorEnd_);
        Select(wordAnchorStart_, wordAnchorEnd_);
        wordSelecting_ = true;
      } else {
        Select((message.WParam & win::MK_SHIFT) ? anchor_ : offset, offset);
        wordSelecting_ = false;
      }
      caretX_ = -1;
      selecting_ = true;
      if (HandleAllocated()) win::SetCapture(Handle());
      return;
    }
    case win::WM_MOUSEMOVE: {
      if (!selecting_) return;
      const int offset = OffsetAt(point);
      if (!wordSelecting_) {
        Select(anchor_, offset);
        return;
      }
      int start, end;
      text_.WordAt(offset, start, end);
      if (offset < wordAnchorStart_) {
        Select(wordAnchorEnd_, start);
      } else {
        Select(wordAnchorStart_, std::max(end, wordAnchorEnd_));
      }
      return;
    }
    case win::WM_LBUTTONUP:
      if (selecting_) {
        selecting_ = false;
        if (HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
      }
      return;
    default:
      return;
  }
}

void TCustomEdit::HandleScroll(bool vertical, win::WORD code) {
  if (!HandleAllocated()) return;
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  win::GetScrollInfo(Handle(), vertical ? win::SB_VERT : win::SB_HORZ, &info);
  const int line = vertical ? 1 : TextWidth("x");
  const int page = vertical ? VisibleRows() : FormatRect().Width();
  int pos = vertical ? topRow_ : scrollX_;
  switch (code) {
    case win::SB_LINEUP:
      pos -= line;
      break;
    case win::SB_LINEDOWN:
      pos += line;
      break;
    case win::SB_PAGEUP:
      pos -= page;
      break;
    case win::SB_PAGEDOWN:
      pos += page;
      break;
    case win::SB_THUMBTRACK:
    case win::SB_THUMBPOSITION:
      pos = info.nTrackPos;
      break;
    case win::SB_TOP:
      pos = 0;
      break;
    case win::SB_BOTTOM:
      pos = INT_MAX / 2;
      break;
    default:
      return;
  }
  if (vertical) {
    ScrollTo(pos, scrollX_);
  } else {
    ScrollTo(topRow_, pos);
  }
}

// Layout.

int TCustomEdit::LineHeight() const {
  win::TEXTMETRIC metrics;
  win::GetTextMetrics(Canvas().Handle(), &metrics);
  return std::max(1, static_cast<int>(metrics.tmHeight));
}

TRect TCustomEdit::FormatRect() const {
  if (formatRect_) return *formatRect_;
  const TRect client = ClientRect();
  return Rect(client.Left + leftMargin_, client.Top + 1,
              std::max(client.Left + leftMargin_, client.Right - rightMargin_), client.Bottom);
}

int TCustomEdit::VisibleRows() const { return std::max(1, FormatRect().Height() / LineHeight()); }

int TCustomEdit::TextWidth(std::string_view text) const {
  if (text.empty()) return 0;
  if (text.find('\t') != std::string_view::npos) {
    std::vector<int> advances;
    Advances(text, advances);
    return advances.back();
  }
  if (IsAscii(text)) {
    const int* widths = AsciiWidths();
    int64_t sum = 0;
    for (char c : text) sum += widths[static_cast<unsigned char>(c)];
    return static_cast<int>(std::min<int64_t>(sum, INT_MAX));
  }
  win::SIZE size;
  win::GetTextExtentPoint32(Canvas().Handle(), text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

const int* TCustomEdit::AsciiWidths() const {
  if (!asciiWidthsValid_) {
    // Text extents are the sums of the characters' advances, so a table gives them exactly.
    const win::HDC dc = Canvas().Handle();
    win::GetCharWidth32(dc, 0, 0x7F, asciiWidths_.data());
    const int extra = win::GetTextCharacterExtra(dc);
    for (int& width : asciiWidths_) width += extra;
    asciiWidthsValid_ = true;
  }
  return asciiWidths_.data();
}

void TCustomEdit::AsciiAdvances(std::string_view text, int* out, int base) const {
  const int* widths = AsciiWidths();
  for (char c : text) *out++ = base += widths[static_cast<unsigned char>(c)];
}

void TCustomEdit::Advances(std::string_view text, std::vector<int>& out) const {
  const win::HDC dc = Canvas().Handle();
  out.clear();
  int tab = 0;
  int base = 0;
  for (size_t begin = 0;;) {
    const size_t tabAt = text.find('\t', begin);
    const std::string_view run = text.substr(begin, (tabAt == std::string_view::npos ? text.size() : tabAt) - begin);
    if (!run.empty()) {
      const size_t first = out.size();
      if (IsAscii(run)) {
        out.resize(first + run.size());
        AsciiAdvances(run, out.data() + first, base);
      } else {
        out.resize(first + CharCount(run));
        win::SIZE size;
        win::GetTextExtentExPoint(dc, run.data(), static_cast<int>(run.size()), 0, nullptr, out.data() + first, &size);
        for (size_t i = first; i < out.size(); ++i) out[i] += base;
      }
      base = out.back();
    }
    if (tabAt == std::string_view::npos) return;
    // A tab reaches the next stop; stops stand every eight average characters.
    if (!tab) {
      win::TEXTMETRIC metrics;
      win::GetTextMetrics(dc, &metrics);
      tab = std::max(1, 8 * static_cast<int>(metrics.tmAveCharWidth));
    }
    base = (base / tab + 1) * tab;
    out.push_back(base);
    begin = tabAt + 1;
  }
}

std::string TCustomEdit::ShownText(int line) const {
  const std::string& text = text_.Line(line);
  if (!Password()) return text;
  std::string shown;
  const std::string mask = Utf8Of(passwordChar_ ? passwordChar_ : U'*');
  for (size_t n = CharCount(text); n > 0; --n) shown += mask;
  return shown;
}

void TCustomEdit::RelayoutAll() {
  asciiWidthsValid_ = false;  // the font may have changed
  layoutValid_ = false;
  rowsValid_ = false;
}

void TCustomEdit::EnsureLayout() const {
  const int width = FormatRect().Width();
  if (!layoutValid_ || (WrapsLines() && width != layoutWidth_)) {
    wraps_.assign(static_cast<size_t>(text_.LineCount()), {});
    lineWidths_.assign(static_cast<size_t>(text_.LineCount()), 0);
    layoutWidth_ = width;
    layoutValid_ = true;
    LayoutLines(0, text_.LineCount());
    rowsValid_ = false;
  }
  if (!rowsValid_) RebuildRows();
}

void TCustomEdit::LayoutLines(int first, int count) const {
  const win::HDC dc = Canvas().Handle();
  const bool wrap = WrapsLines();
  const int width = std::max(1, layoutWidth_ < 0 ? FormatRect().Width() : layoutWidth_);
  std::vector<int> extents;
  for (int line = first; line < first + count; ++line) {
    const auto index = static_cast<size_t>(line);
    std::vector<size_t>& starts = wraps_[index];
    starts.assign(1, 0);
    const std::string shown = ShownText(line);
    if (shown.empty()) {
      lineWidths_[index] = 0;
      continue;
    }
    // Most lines are plain ASCII: a character is then a byte, with no decoding to find it.
    const bool ascii = IsAscii(shown);
    const size_t chars = ascii ? shown.size() : CharCount(shown);
    if (shown.find('\t') != std::string::npos) {
      Advances(shown, extents);
    } else if (ascii) {
      extents.resize(chars);
      AsciiAdvances(shown, extents.data(), 0);
    } else {
      extents.resize(chars);
      win::SIZE size;
      win::GetTextExtentExPoint(dc, shown.data(), static_cast<int>(shown.size()), 0, nullptr, extents.data(), &size);
    }
    const int lineWidth = extents.empty() ? 0 : extents.back();
    lineWidths_[index] = lineWidth;
    if (!wrap || lineWidth <= width) continue;
    std::vector<size_t> bytes;
    if (!ascii) {
      bytes.resize(chars + 1);
      for (size_t i = 0, at = 0; i <= chars; ++i, at = NextCharPos(shown, at)) bytes[i] = at;
    }
    const auto byteOf = [&](size_t i) { return ascii ? i : bytes[i]; };
    const auto blank = [&](size_t i) {
      return ascii ? IsBlank(static_cast<unsigned char>(shown[i])) : IsBlank(CharAt(shown, bytes[i]));
    };
    // Break after the last blank that fits; a word longer than the row breaks where it must.
    size_t rowStart = 0;
    int base = 0;
    while (rowStart < chars) {
      size_t fit = rowStart;
      while (fit < chars && extents[fit] - base <= width) ++fit;
      if (fit >= chars) break;
      size_t cut = fit;
      if (blank(fit)) {
        while (cut < chars && blank(cut)) ++cut;  // blanks hang past the edge
      } else {
        while (cut > rowStart && !blank(cut - 1)) --cut;
        if (cut == rowStart) cut = std::max(fit, rowStart + 1);
      }
      if (cut >= chars) break;
      starts.push_back(byteOf(cut));
      base = extents[cut - 1];
      rowStart = cut;
    }
  }
}

void TCustomEdit::RebuildRows() const {
  rows_.clear();
  firstRowOfLine_.resize(wraps_.size());
  for (size_t line = 0; line < wraps_.size(); ++line) {
    firstRowOfLine_[line] = static_cast<int>(rows_.size());
    const auto& starts = wraps_[line];
    const size_t size = text_.Line(static_cast<int>(line)).size();
    for (size_t i = 0; i < starts.size(); ++i) {
      // Rows of a password line count in its shown bytes; the mask has a fixed width per character.
      const size_t end =
          i + 1 < starts.size() ? starts[i + 1] : (Password() ? ShownText(static_cast<int>(line)).size() : size);
      rows_.push_back({static_cast<int>(line), starts[i], end});
    }
  }
  rowsValid_ = true;
}

int TCustomEdit::RowCount() const {
  EnsureLayout();
  return static_cast<int>(rows_.size());
}

int TCustomEdit::RowOf(int offset) const {
  EnsureLayout();
  const EditText::Pos p = text_.PosOf(offset);
  const auto& starts = wraps_[static_cast<size_t>(p.line)];
  const auto it = std::upper_bound(starts.begin(), starts.end(), p.byte);
  return firstRowOfLine_[static_cast<size_t>(p.line)] + static_cast<int>(it - starts.begin()) - 1;
}

int TCustomEdit::RowWidth(int row) const {
  const Row& r = rows_[static_cast<size_t>(row)];
  if (wraps_[static_cast<size_t>(r.line)].size() == 1) return lineWidths_[static_cast<size_t>(r.line)];
  return TextWidth(std::string_view(ShownText(r.line)).substr(r.begin, r.end - r.begin));
}

int TCustomEdit::RowLeft(int row) const {
  const TRect format = FormatRect();
  int left = format.Left - scrollX_;
  if (style_ & (win::ES_CENTER | win::ES_RIGHT)) {
    const int room = std::max(0, format.Width() - RowWidth(row) - kCaretWidth);
    left += (style_ & win::ES_RIGHT) ? room : room / 2;
  }
  return left;
}

TPoint TCustomEdit::PointOf(int offset) const {
  EnsureLayout();
  const int row = RowOf(offset);
  const Row& r = rows_[static_cast<size_t>(row)];
  const EditText::Pos p = text_.PosOf(offset);
  std::string_view before = std::string_view(text_.Line(r.line)).substr(r.begin, p.byte - r.begin);
  int x;
  if (Password()) {
    x = static_cast<int>(CharCount(before)) * TextWidth(Utf8Of(passwordChar_ ? passwordChar_ : U'*'));
  } else {
    x = TextWidth(before);
  }
  return {RowLeft(row) + x, FormatRect().Top + (row - topRow_) * LineHeight()};
}

int TCustomEdit::OffsetAt(TPoint point) const {
  EnsureLayout();
  const TRect format = FormatRect();
  const int lineHeight = LineHeight();
  const int dy = point.Y - format.Top;
  const int rowsDown = dy >= 0 ? dy / lineHeight : -((-dy + lineHeight - 1) / lineHeight);
  const int row = std::clamp(topRow_ + rowsDown, 0, static_cast<int>(rows_.size()) - 1);
  const Row& r = rows_[static_cast<size_t>(row)];
  const std::string shown = ShownText(r.line);
  const std::string_view part = std::string_view(shown).substr(r.begin, r.end - r.begin);
  const int x = point.X - RowLeft(row);
  size_t chars = CharCount(part);
  // A wrapped row ends before the blank that carries on to the next row.
  const bool lastRow = row + 1 >= static_cast<int>(rows_.size()) || rows_[static_cast<size_t>(row) + 1].line != r.line;
  size_t hit = 0;
  if (x > 0 && chars > 0) {
    std::vector<int> extents;
    Advances(part, extents);
    chars = std::min(chars, extents.size());
    while (hit < chars) {
      const int left = hit ? extents[hit - 1] : 0;
      if (x < (left + extents[hit] + 1) / 2) break;
      ++hit;
    }
    if (!lastRow && hit == chars) hit = chars - 1;
  }
  size_t byte = r.begin + CharIndexToByte(part, hit);
  if (Password()) byte = CharIndexToByte(text_.Line(r.line), hit);
  return text_.OffsetOf({r.line, byte});
}

void TCustomEdit::ScrollCaret() {
  EnsureLayout();
  const TRect format = FormatRect();
  int top = topRow_;
  if (MultiLine()) {
    const int row = RowOf(caret_);
    const int visible = VisibleRows();
    if (row < top) top = row;
    if (row >= top + visible) top = row - visible + 1;
  }
  int x = scrollX_;
  if (!WrapsLines()) {
    const int caretX = PointOf(caret_).X + scrollX_ - format.Left;  // in text coordinates
    const int width = std::max(1, format.Width() - kCaretWidth);
    const int jump = std::max(1, format.Width() / 4);
    if (caretX < x) x = std::max(0, caretX - jump);
    if (caretX > x + width) x = caretX - width + jump;
  }
  ScrollTo(top, x);
}

void TCustomEdit::ScrollTo(int topRow, int scrollX) {
  EnsureLayout();
  const int rows = static_cast<int>(rows_.size());
  topRow = std::clamp(topRow, 0, std::max(0, rows - VisibleRows()));
  if (WrapsLines()) {
    scrollX = 0;
  } else {
    int widest = 0;
    for (int w : lineWidths_) widest = std::max(widest, w);
    scrollX = std::clamp(scrollX, 0, std::max(0, widest + kCaretWidth - FormatRect().Width()));
  }
  if (topRow == topRow_ && scrollX == scrollX_) return;
  topRow_ = topRow;
  scrollX_ = scrollX;
  Invalidate();
  UpdateCaret();
  UpdateScrollBars();
}

void TCustomEdit::UpdateScrollBars() {
  if (!HandleAllocated()) return;
  const auto style = static_cast<win::DWORD>(win::GetWindowLongPtr(Handle(), win::GWL_STYLE));
  if (!(style & (win::WS_VSCROLL | win::WS_HSCROLL))) return;
  EnsureLayout();
  win::SCROLLINFO info;
  info.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS | win::SIF_DISABLENOSCROLL;
  if (style & win::WS_VSCROLL) {
    info.nMin = 0;
    info.nMax = std::max(0, static_cast<int>(rows_.size()) - 1);
    info.nPage = static_cast<win::UINT>(VisibleRows());
    info.nPos = topRow_;
    win::SetScrollInfo(Handle(), win::SB_VERT, &info, win::TRUE);
  }
  if (style & win::WS_HSCROLL) {
    int widest = 0;
    for (int w : lineWidths_) widest = std::max(widest, w);
    info.nMin = 0;
    info.nMax = widest + kCaretWidth;
    info.nPage = static_cast<win::UINT>(std::max(0, FormatRect().Width()));
    info.nPos = scrollX_;
    win::SetScrollInfo(Handle(), win::SB_HORZ, &info, win::TRUE);
  }
}

void TCustomEdit::UpdateCaret() {
  if (!caretMade_ || !HandleAllocated()) return;
  const TPoint at = PointOf(caret_);
  win::SetCaretPos(at.X, at.Y);
}

bool TCustomEdit::ShowsSelection() const { return !HideSelection() || Focused(); }

// Painting.

void TCustomEdit::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(client);
  EnsureLayout();
  const TRect format = FormatRect();
  const win::HDC dc = canvas.Handle();
  const int saved = win::SaveDC(dc);
  win::IntersectClipRect(dc, format.Left, format.Top, format.Right, format.Bottom);
  win::SetBkMode(dc, win::TRANSPARENT);
  const int lineHeight = LineHeight();
  // Only the rows in view are drawn.
  const int last = std::min(static_cast<int>(rows_.size()), topRow_ + format.Height() / lineHeight + 1);
  for (int row = topRow_; row < last; ++row) PaintRow(canvas, row, format.Top + (row - topRow_) * lineHeight);
  win::RestoreDC(dc, saved);
}

void TCustomEdit::PaintRow(TCanvas& canvas, int row, int y) {
  const win::HDC dc = canvas.Handle();
  const Row& r = rows_[static_cast<size_t>(row)];
  const std::string shown = ShownText(r.line);
  const std::string_view part = std::string_view(shown).substr(r.begin, r.end - r.begin);
  const int left = RowLeft(row);
  const win::COLORREF textColor = ColorToRGB(Enabled() ? Font().Color() : clGrayText);
  // The selection's part of the row, in its shown bytes.
  size_t selFrom = part.size(), selTo = part.size();
  if (SelLength() > 0 && ShowsSelection()) {
    const int rowStart = text_.OffsetOf({r.line, 0});
    const int lineChars = text_.LineLength(r.line);
    const int a = std::clamp(SelStart() - rowStart, 0, lineChars);
    const int b = std::clamp(SelStart() + SelLength() - rowStart, 0, lineChars);
    const auto shownByte = [&](int chars) {
      return std::clamp(CharIndexToByte(shown, static_cast<size_t>(chars)), r.begin, r.end) - r.begin;
    };
    if (a < b) {
      selFrom = shownByte(a);
      selTo = shownByte(b);
    }
  }
  // Tabs are measured from the start of the row; each run between them is drawn at its own place.
  const bool tabs = part.find('\t') != std::string_view::npos;
  const auto xOf = [&](size_t byte) { return left + TextWidth(part.substr(0, byte)); };
  const auto draw = [&](size_t from, size_t to, int x, bool selected) {
    if (from >= to) return x;
    const int right = tabs ? xOf(to) : x + TextWidth(part.substr(from, to - from));
    if (selected) {
      const TRect box = Rect(x, y, right, y + LineHeight());
      canvas.Brush().SetColor(clHighlight);
      canvas.FillRect(box);
      win::SetTextColor(dc, ColorToRGB(clHighlightText));
    } else {
      win::SetTextColor(dc, textColor);
    }
    win::SetBkMode(dc, win::TRANSPARENT);  // the canvas's brush may have asked for an opaque one
    for (size_t run = from; run < to;) {
      const size_t tab = std::min(part.find('\t', run), to);
      if (tab > run) win::TextOut(dc, tabs ? xOf(run) : x, y, part.data() + run, static_cast<int>(tab - run));
      run = tab + 1;
    }
    return right;
  };
  int x = draw(0, selFrom, left, false);
  x = draw(selFrom, selTo, x, true);
  draw(selTo, part.size(), x, false);
}

}  // namespace zyk
