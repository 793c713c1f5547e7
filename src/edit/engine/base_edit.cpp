#include <zyk/edit/engine/base_edit.h>

#include <algorithm>

#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/edit/engine/detail/edit_modes.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/clipboard.h>

namespace zyk {

using edit::kCR;
using edit::kLF;

// Delimiters.

TZYKDelimiters::TZYKDelimiters(std::initializer_list<char32_t> chars) {
  for (char32_t c : chars) Include(c);
}

TZYKDelimiters& TZYKDelimiters::Include(char32_t c) {
  auto it = std::lower_bound(chars_.begin(), chars_.end(), c);
  if (it == chars_.end() || *it != c) chars_.insert(it, c);
  return *this;
}

TZYKDelimiters& TZYKDelimiters::Exclude(char32_t c) {
  auto it = std::lower_bound(chars_.begin(), chars_.end(), c);
  if (it != chars_.end() && *it == c) chars_.erase(it);
  return *this;
}

// The engine.

ZYK_CLASS_DEFINITION(TZYKBaseEdit)
void TZYKBaseEdit::Describe(ClassBuilder<TZYKBaseEdit>& c) {
  using B = TZYKBaseEdit;
  c.Publish({"About"});
  c.Published("HighlightBack", &B::HighlightBack, &B::SetHighlightBack).Default(clHighlight);
  c.Published("HighlightText", &B::HighlightText, &B::SetHighlightText).Default(clHighlightText);
  c.Publish({"Bevel"});
  c.Indexed("FocusOnMouseAbove", kFocusOnMouseAbove, &B::GetBoolean, &B::SetBoolean).Default(false);
  c.Published("Caret", &B::Caret, &B::SetCaretProperty);
  c.Publish({"Color", "Ctl3D", "Cursor", "DragCursor", "DragMode", "Enabled", "Flat", "Hint"});
  DescribeImageList(c, true);
  c.Published("ImeMode", &B::ImeMode, &B::SetImeMode).Default(imDontCare);
  c.Published("ImeName", &B::ImeName, &B::SetImeName);
  c.Publish({"ParentColor", "ParentCtl3D", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Tag",
             "Transparent", "Visible"});
  c.Redeclare("Color").Default(clWhite);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Cursor").Default(crIBeam);
  c.Redeclare("TabStop").Default(true);
  c.Published("OnCursorPosChanged", &B::OnCursorPosChanged);
  c.Published("OnTextChangedAt", &B::OnTextChangedAt);
  c.Published("OnChange", &B::OnChange);
  c.Published("OnModified", &B::OnModified);
  c.Publish({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
             "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag", "OnAfterEnter",
             "OnAfterExit", "OnMouseEnter", "OnMouseExit", "OnMouseWheel"});
  // Public: the descendants publish what they show.
  c.Property("Text", &B::Text, &B::SetTextProperty);
  c.Property("SelText", &B::SelText, &B::SetSelText);
  c.Indexed("MaxLength", kMaxLength, &B::GetInteger, &B::SetInteger, false).Default(0);
  c.Indexed("SelStart", kSelStart, &B::GetInteger, &B::SetInteger, false).NotStored();
  c.Indexed("SelLength", kSelLength, &B::GetInteger, &B::SetInteger, false).NotStored();
  c.Indexed("CursorPos", kCursorPos, &B::GetInteger, &B::SetInteger, false).NotStored();
  c.Indexed("HideSelection", kHideSelection, &B::GetBoolean, &B::SetBoolean, false).Default(true);
  c.Indexed("ReadOnly", kReadOnly, &B::GetBoolean, &B::SetBoolean, false).Default(false);
  c.Indexed("Modified", kModified, &B::GetBoolean, &B::SetBoolean, false).NotStored();
  c.Indexed("AutoSelect", kAutoSelect, &B::GetBoolean, &B::SetBoolean, false).Default(false);
  c.Indexed("OEMConvert", kOEMConvert, &B::GetBoolean, &B::SetBoolean, false).Default(false);
  c.Property("Font3D", &B::Font3D, &B::SetFont3D);
  c.Property("CharCase", &B::CharCase, &B::SetCharCase).Default(ecNormal);
}

void TZYKBaseEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls} + TControlStyle{csCaptureMouse});
  SetHeight(21);
  font3D_.Reset(New<TZYK3DCaption>());
  font3D_->OnChange = TNotifyEvent::Bind(this, &TZYKBaseEdit::Change);
  Bevel().SetMode(bmWindows);
  caret_.Reset(New<TZYKCaret>(this));
  SetCursor(crIBeam);
  SetParentColor(false);
  SetColor(clWhite);
  SetTabStop(true);
  // The auto-scroll timer: taken now, switched on only while the left button is down. With every timer of the
  // pool taken this raises EOutOfResources, as the other controls that take a pool timer do.
  timer_.Take(200, TNotifyEvent::Bind(this, &TZYKBaseEdit::ScrollTimerTick));
}

void TZYKBaseEdit::Destroy() {
  backBuffer_.Reset();
  timer_.Deactivate();
  caret_.Reset();
  if (font3D_) font3D_->OnChange = nullptr;
  font3D_.Reset();
  Inherited::Destroy();
}

void TZYKBaseEdit::Loaded() {
  Inherited::Loaded();
  Perform(CM_FONTCHANGED);
}

void TZYKBaseEdit::SetFont3D(TZYK3DCaption* value) {
  font3D_->Assign(value);
  Perform(CM_FONTCHANGED);
}

void TZYKBaseEdit::Change(TObject*) { Invalidate(); }

// Text and selection.

TCaption TZYKBaseEdit::GetText() const {
  std::string s = edit::EncodeText(text_);
  GetNewText(s);
  return TCaption(std::move(s));
}

namespace {

/// Cuts `chars` to `room` characters, never between CR and LF: a pair that the cut would split loses its CR too.
void CutToRoom(std::u32string& chars, size_t room) {
  if (chars.size() <= room) return;
  if (room > 0 && chars[room - 1] == kCR && chars[room] == kLF) --room;
  chars.resize(room);
}

}  // namespace

void TZYKBaseEdit::SetText(const TCaption& value) {
  std::u32string chars = edit::DecodeText(value);
  if (chars == text_) return;
  if (maxLength_ > 0) CutToRoom(chars, static_cast<size_t>(maxLength_));
  // The undo text stays what it was: the whole of it is made before the text changes under it.
  if (undoStored_ && undoIsChange_) {
    undo_ = UndoText();
    undoIsChange_ = false;
  }
  text_ = std::move(chars);
  Weak<TZYKBaseEdit> self(this);
  SetCursorPos(1);
  if (!self) return;
  SetSelLength(0);
  if (!self) return;
  SetNewText();
}

void TZYKBaseEdit::ClampedSelection(int32_t& start, int32_t& length) const {
  const int32_t end = GetLength() + 1;
  start = std::clamp(selStart_, 1, end);
  length = std::clamp(selLength_, 0, end - start);
}

std::string TZYKBaseEdit::SelText() const {
  int32_t start = 0, length = 0;
  ClampedSelection(start, length);
  return edit::EncodeText(
      std::u32string_view(text_).substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

void TZYKBaseEdit::SetSelText(std::string_view value) { ReplacementPath(std::string(value)); }

void TZYKBaseEdit::ReplacementPath(std::string s) {
  Weak<TZYKBaseEdit> self(this);
  if (!AllowedOperation(s) || !self) return;
  if (oemConvert_ && !s.empty()) s = edit::ThroughOemCodePage(s);
  BeforeChangeText();
  if (!self) return;
  undoStored_ = true;
  canUndo_ = true;
  const int32_t at = selStart_;

  // The range, inside the text, widened so that no CR LF pair is split.
  const int32_t len = GetLength();
  int32_t start = 0, length = 0;
  ClampedSelection(start, length);
  auto ch = [this](int32_t pos) { return text_[static_cast<size_t>(pos - 1)]; };
  auto pairAt = [&](int32_t pos) { return pos >= 1 && pos < len && ch(pos) == kCR && ch(pos + 1) == kLF; };
  if (length != 0) {
    if (pairAt(start + length - 1)) ++length;
    if (pairAt(start - 1)) {
      --start;
      ++length;
    }
  } else {
    if (pairAt(start - 1)) --start;
    // Overwrite mode replaces the character (or the line break) at the cursor, but only with something to put
    // in its place: removing nothing never takes a character with it.
    if (!edit::InsertMode() && !plainInsert_ && !s.empty() && start <= len) length = pairAt(start) ? 2 : 1;
  }
  selStart_ = start;
  selLength_ = length;
  // The undo text is kept as what this replacement changes, so that an edit in a long text costs what the edit
  // costs; the whole text before it is made from that when asked for.
  undo_.assign(text_, static_cast<size_t>(start - 1), static_cast<size_t>(length));
  undoAt_ = start;
  undoInserted_ = 0;
  undoIsChange_ = true;

  HandleReplaceText(start, edit::EncodeText(std::u32string_view(text_).substr(static_cast<size_t>(start - 1),
                                                                              static_cast<size_t>(length))));
  if (!self) return;
  text_.erase(static_cast<size_t>(start - 1), static_cast<size_t>(length));
  selLength_ = 0;
  HandleInsertText(start, s);
  if (!self) return;
  std::u32string chars = edit::DecodeText(s);
  if (maxLength_ > 0) CutToRoom(chars, static_cast<size_t>(std::max(0, maxLength_ - GetLength())));
  start = std::min(start, GetLength() + 1);
  text_.insert(static_cast<size_t>(start - 1), chars);
  undoAt_ = start;
  undoInserted_ = static_cast<int32_t>(chars.size());
  const int32_t newPos = start + static_cast<int32_t>(chars.size());
  modified_ = true;
  ChangedText(at);
  if (!self) return;
  SetCursorPos(newPos);
  if (!self) return;
  {
    UpdateBatch batch(*this);
    SetSelLength(0);
  }
  if (self) SetSelStart(cursorPos_);
}

void TZYKBaseEdit::InsertPlain(const std::string& s) {
  Weak<TZYKBaseEdit> self(this);
  plainInsert_ = true;
  ScopeExit clear([&] {
    if (self) plainInsert_ = false;
  });
  SetSelText(s);
}

// Properties.

int32_t TZYKBaseEdit::GetInteger(int index) const {
  switch (index) {
    case kMaxLength:
      return maxLength_;
    case kSelStart:
      return selStart_;
    case kSelLength:
      return selLength_;
    case kCursorPos:
      return cursorPos_;
    default:
      return 0;
  }
}

void TZYKBaseEdit::SetInteger(int index, int32_t value) {
  switch (index) {
    case kMaxLength:
      maxLength_ = value;
      return;
    case kSelStart:
      selStart_ = value;
      return;
    case kSelLength:
      selLength_ = value;
      DrawText(-1);
      return;
    case kCursorPos: {
      const int32_t previous = cursorPos_;
      prevCursorPos_ = previous;
      cursorPos_ = std::clamp(value, 1, GetLength() + 1);
      SetSelection(previous);
      CursorPosChanged();
      return;
    }
    default:
      return;
  }
}

bool TZYKBaseEdit::GetBoolean(int index) const {
  switch (index) {
    case kHideSelection:
      return hideSelection_;
    case kReadOnly:
      return readOnly_;
    case kModified:
      return modified_;
    case kAutoSelect:
      return autoSelect_;
    case kOEMConvert:
      return oemConvert_;
    case kFocusOnMouseAbove:
      return focusOnMouseAbove_;
    default:
      return false;
  }
}

void TZYKBaseEdit::SetBoolean(int index, bool value) {
  switch (index) {
    case kHideSelection:
      hideSelection_ = value;
      return;
    case kReadOnly:
      readOnly_ = value;
      return;
    case kModified:
      modified_ = value;
      OnModified(this);
      return;
    case kAutoSelect:
      autoSelect_ = value;
      return;
    case kOEMConvert:
      oemConvert_ = value;
      return;
    case kFocusOnMouseAbove:
      focusOnMouseAbove_ = value;
      return;
    default:
      return;
  }
}

void TZYKBaseEdit::SetSelection(int32_t previous) {
  if (typing_ || dragMove_) return;
  const int32_t o = previous, c = cursorPos_, s = selStart_, l = selLength_, e = s + l;
  if (!edit::ShiftHeld() && !mouseSelecting_) {
    selLength_ = 0;
    selStart_ = c;
    return;
  }
  if (l == 0) {
    selLength_ = std::abs(o - c);
    if (c < o) selStart_ = c;
  } else if (s < c && c < e) {
    if (c > o) {
      selStart_ = c;
      selLength_ = e - c;
    } else {
      selLength_ = c - s;
    }
  } else if (c >= e) {
    if (s < o) {
      selLength_ = c - s;
    } else {
      selStart_ = e;
      selLength_ = c - e;
    }
  } else {  // c <= s
    selLength_ = s == o ? l + s - c : s - c;
    selStart_ = c;
  }
}

void TZYKBaseEdit::CursorPosChanged() {
  Weak<TZYKBaseEdit> self(this);
  SetCaret();
  if (self) OnCursorPosChanged(this);
}

void TZYKBaseEdit::ChangedText(int32_t at) {
  Weak<TZYKBaseEdit> self(this);
  DrawText(cursorPos_);
  if (self) OnTextChangedAt(this, at);
}

void TZYKBaseEdit::SelectAll() {
  selStart_ = 1;
  selLength_ = GetLength();
  DrawText(-1);
}

void TZYKBaseEdit::Clear() {
  SelectAll();
  SetSelText("");
}

int32_t TZYKBaseEdit::RowHeight(std::string_view s) {
  TCanvas& canvas = TargetCanvas();
  canvas.Font().Assign(&Font());
  int32_t h = canvas.TextHeight(s);
  const TZYKThreeDStyle style = font3D_->Style();
  if (style == tdSunkenShadow || style == tdRaisedShadow || style == tdShadow) h += font3D_->ShadowDepth();
  return h;
}

int32_t TZYKBaseEdit::RowWidth(std::string_view s) {
  if (s.empty()) return 0;
  TRect r = textRect_;
  ZYKDrawTextCalcExt(TargetCanvas(), s, font3D_.Get(), r, Font(), false, false, 0, 0);
  return r.Width();
}

int32_t TZYKBaseEdit::GetSelTextBuf(char* buffer, int32_t bufSize) {
  if (!buffer || bufSize <= 0) return 0;
  int32_t start = 0, length = 0;
  ClampedSelection(start, length);
  // Whole characters only, as many as the buffer takes with its terminating zero.
  const auto room = static_cast<size_t>(bufSize - 1);
  std::string out;
  for (int32_t i = start; i < start + length; ++i) {
    const std::string one = edit::EncodeText(std::u32string_view(text_).substr(static_cast<size_t>(i - 1), 1));
    if (out.size() + one.size() > room) break;
    out += one;
  }
  std::copy(out.begin(), out.end(), buffer);
  buffer[out.size()] = '\0';
  return static_cast<int32_t>(out.size());
}

// Programmatic operations.

void TZYKBaseEdit::Insert(int32_t pos, std::string_view s) {
  Weak<TZYKBaseEdit> self(this);
  SetSelLength(0);
  if (!self) return;
  SetSelStart(pos);
  SetSelText(s);
}

void TZYKBaseEdit::Add(std::string_view s) { SetText(TCaption(edit::EncodeText(text_) + std::string(s))); }

void TZYKBaseEdit::Replace(int32_t start, int32_t len, std::string_view s) {
  Weak<TZYKBaseEdit> self(this);
  const int32_t savedStart = selStart_, savedLength = selLength_;
  SetSelStart(start);
  SetSelLength(len);
  if (!self) return;
  SetSelText(s);
  if (!self) return;
  SetSelStart(savedStart);
  SetSelLength(savedLength);
}

std::string TZYKBaseEdit::Cut(int32_t start, int32_t len) {
  SetSelStart(start);
  SetSelLength(len);
  std::string cut = SelText();
  SetSelText("");
  return cut;
}

std::string TZYKBaseEdit::Copy(int32_t start, int32_t len) const {
  const int32_t end = GetLength() + 1;
  const int32_t from = std::clamp(start, 1, end);
  const int32_t count = std::clamp(len, 0, end - from);
  return edit::EncodeText(std::u32string_view(text_).substr(static_cast<size_t>(from - 1), static_cast<size_t>(count)));
}

void TZYKBaseEdit::Upper(int32_t start, int32_t len) {
  std::string s = Copy(start, len);
  for (char& c : s) c = static_cast<char>(edit::AsciiUpper(static_cast<unsigned char>(c)));
  Replace(start, len, s);
}

void TZYKBaseEdit::Lower(int32_t start, int32_t len) {
  std::string s = Copy(start, len);
  for (char& c : s) c = static_cast<char>(edit::AsciiLower(static_cast<unsigned char>(c)));
  Replace(start, len, s);
}

// Clipboard, undo, update bracket.

void TZYKBaseEdit::CopyToClipboard() {
  if (!CanCopy()) return;
  int32_t start = 0, length = 0;
  ClampedSelection(start, length);
  const std::u32string_view chars =
      std::u32string_view(text_).substr(static_cast<size_t>(start - 1), static_cast<size_t>(length));
  user::SetClipboardText(edit::ToOutsideBreaks(edit::ShownText(chars)));
}

void TZYKBaseEdit::CutToClipboard() {
  if (!CanCopy()) return;
  CopyToClipboard();
  SetSelText("");
}

void TZYKBaseEdit::PasteFromClipboard() { SetSelText(edit::ToInsideBreaks(user::ClipboardText())); }

void TZYKBaseEdit::Undo() {
  // Only a text that a replacement stored: a new edit, or one whose undo was cleared, has none to put back.
  if (!canUndo_ || !undoStored_) return;
  Weak<TZYKBaseEdit> self(this);
  const int32_t pos = cursorPos_;
  const std::string previous = edit::EncodeText(UndoText());
  SelectAll();
  if (!self) return;
  SetSelText(previous);
  if (self) SetCursorPos(pos);
}

void TZYKBaseEdit::ClearUndo() {
  undo_.clear();
  undoStored_ = false;
  undoIsChange_ = false;
}

std::u32string TZYKBaseEdit::UndoText() const {
  if (!undoIsChange_) return undo_;
  std::u32string before = text_;
  const auto at = std::min(static_cast<size_t>(undoAt_ - 1), before.size());
  before.replace(at, std::min(static_cast<size_t>(undoInserted_), before.size() - at), undo_);
  return before;
}

void TZYKBaseEdit::EndUpdate() {
  if (updateCount_ > 0) {
    --updateCount_;
    return;
  }
  DrawText(-1);
}

}  // namespace zyk
