#include <zyk/edit/single/custom_edit.h>

#include <algorithm>
#include <cstdint>

#include <zyk/controls/base/control_messages.h>
#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/controls/edit_button_codes.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomEdit)
void TZYKCustomEdit::Describe(ClassBuilder<TZYKCustomEdit>& c) {
  c.Publish({"Font", "CharCase", "Font3D", "MaxLength", "HideSelection", "AutoSelect", "OEMConvert", "ParentFont"});
  c.Property("PasswordChar", &TZYKCustomEdit::PasswordChar, &TZYKCustomEdit::SetPasswordChar).Stored(true);
  c.Property("AutoSize", &TZYKCustomEdit::AutoSize, &TZYKCustomEdit::SetAutoSize).Default(false);
  c.Property("CustomButtons", &TZYKCustomEdit::CustomButtons, &TZYKCustomEdit::SetCustomButtons);
  c.Property("CustomButtonWidth", &TZYKCustomEdit::CustomButtonWidth, &TZYKCustomEdit::SetCustomButtonWidth)
      .Default(16);
  c.Property("CustomButtonStyle", &TZYKCustomEdit::CustomButtonStyle, &TZYKCustomEdit::SetCustomButtonStyle)
      .Default(ubsIntegrated);
}

void TZYKCustomEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  autoSize_ = false;
  customButtons_.Reset(New<zyksbtn::TZYKSpecialButtons>(this));
  customButtonWidth_ = 16;
  customButtonStyle_ = ubsIntegrated;
}

void TZYKCustomEdit::Destroy() {
  customButtons_.Reset();
  Inherited::Destroy();
}

void TZYKCustomEdit::Loaded() {
  Inherited::Loaded();
  CorrectBounds();
}

void TZYKCustomEdit::Paint() {
  Inherited::Paint();
  if (UpdateCount() > 0 || ComponentState().Contains(csLoading)) return;
  DrawText(-1);
}

void TZYKCustomEdit::Dispatch(TMessage& message) {
  if (!customButtons_) {  // being destroyed
    Inherited::Dispatch(message);
    return;
  }
  switch (message.Msg) {
    case CM_FONTCHANGED: {
      Weak<TZYKCustomEdit> self(this);
      Inherited::Dispatch(message);
      if (!self) return;
      widthsValid_ = false;
      CorrectBounds();
      return;
    }
    case CM_ZYKBEVELCHANGED: {
      Weak<TZYKCustomEdit> self(this);
      Inherited::Dispatch(message);
      if (self) CorrectBounds();
      return;
    }
    case win::EM_GETPASSWORDCHAR:
      message.Result = static_cast<win::LRESULT>(passwordChar_);
      return;
    case win::EM_SETPASSWORDCHAR:
      SetPasswordChar(static_cast<char32_t>(message.WParam & 0x1FFFFF));
      return;
    default:
      Inherited::Dispatch(message);
  }
}

void TZYKCustomEdit::Change(TObject* sender) {
  widthsValid_ = false;
  Inherited::Change(sender);
}

void TZYKCustomEdit::SetPasswordChar(char32_t value) {
  passwordChar_ = value;
  RebuildDisplay();
  DrawText(-1);
}

void TZYKCustomEdit::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  CorrectBounds();
}

void TZYKCustomEdit::SetCustomButtonWidth(int32_t value) {
  if (value == customButtonWidth_) return;
  customButtonWidth_ = value;
  GetChange(nullptr);
}

void TZYKCustomEdit::SetCustomButtonStyle(TZYKUserButtonStyle value) {
  if (value == customButtonStyle_) return;
  customButtonStyle_ = value;
  GetChange(nullptr);
}

void TZYKCustomEdit::CreateSpecialText(std::string& s) {
  if (passwordChar_ == 0) {
    s = Text();
    return;
  }
  const std::string one = Utf8Of(passwordChar_);
  s.clear();
  s.reserve(one.size() * Chars().size());
  for (size_t i = 0; i < Chars().size(); ++i) s += one;
}

void TZYKCustomEdit::RebuildDisplay() {
  std::string s;
  CreateSpecialText(s);
  display_ = edit::DecodeText(s);
  widthsValid_ = false;
}

void TZYKCustomEdit::ChangedText(int32_t at) {
  RebuildDisplay();
  Inherited::ChangedText(at);
}

void TZYKCustomEdit::SetNewText() {
  Weak<TZYKCustomEdit> self(this);
  SetSelLength(0);
  if (self) ChangedText(1);
}

void TZYKCustomEdit::EnsureWidths() {
  if (widthsValid_ && widths_.size() == display_.size() + 1) return;
  widths_.assign(display_.size() + 1, 0);
  widthsValid_ = true;
  if (display_.empty()) return;
  TCanvas& canvas = TargetCanvas();
  canvas.Font().Assign(&Font());
  const win::HDC dc = canvas.Handle();
  const int extra = win::SetTextCharacterExtra(dc, Font3D().Tracing());
  const std::string shown = edit::ShownText(display_);
  std::vector<int> dx(display_.size(), 0);
  win::SIZE size{};
  win::GetTextExtentExPoint(dc, shown.data(), static_cast<int>(shown.size()), 0, nullptr, dx.data(), &size);
  win::SetTextCharacterExtra(dc, extra);
  for (size_t i = 0; i < dx.size(); ++i) widths_[i + 1] = dx[i];
}

int32_t TZYKCustomEdit::CharX(int32_t n) {
  if (display_.empty()) return textRect_.Left;
  EnsureWidths();
  const auto i = static_cast<size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(display_.size())));
  return widths_[i] - horzOffset_ + textRect_.Left;
}

int32_t TZYKCustomEdit::CalcMousePos(uint32_t p) {
  const int32_t x = static_cast<int16_t>(p & 0xFFFF);
  const auto len = static_cast<int32_t>(display_.size());
  if (len == 0) return 1;
  EnsureWidths();
  // The first character whose right edge reaches x: a press on a character puts the cursor before it.
  const int32_t target = x + horzOffset_ - textRect_.Left;
  const auto it = std::lower_bound(widths_.begin() + 1, widths_.end(), target);
  return static_cast<int32_t>(it - widths_.begin());
}

void TZYKCustomEdit::SetCaret() {
  if (!Alive() || !Focused() || !Caret().Shown()) return;
  int32_t x = CharX(CursorPos() - 1);
  if (x > textRect_.Right - 2) {
    horzOffset_ += x - textRect_.Right + textRect_.Left;
    DrawText(-1);
  } else if (x < textRect_.Left && horzOffset_ != 0) {
    horzOffset_ = std::max(0, horzOffset_ - (std::abs(x) + textRect_.Left));
    DrawText(-1);
  }
  x = CharX(CursorPos() - 1);
  SetZYKCaretPos(x, textRect_.Top);
}

void TZYKCustomEdit::DrawText(int32_t) {
  // Nothing is drawn before the first paint has made the buffer; that paint draws the whole row.
  if (!BackBuffer() || !Alive()) return;
  const bool shown = Caret().Shown();
  Caret().Disable();
  Weak<TZYKCustomEdit> self(this);
  ScopeExit enable([&] {
    if (self && shown) Caret().Enable();
  });
  TCanvas& canvas = BackBuffer()->Canvas();
  canvas.Font().Assign(&Font());
  const TRect r = textRect_;
  RepaintBack(r);
  {
    gdi::SavedDC saved(canvas.Handle());
    win::IntersectClipRect(canvas.Handle(), r.Left, r.Top, r.Right, r.Bottom);
    DrawRow(canvas, r);
  }
  ShowBackBuffer();
}

void TZYKCustomEdit::DrawRow(TCanvas& canvas, const TRect& textRect) {
  EnsureWidths();
  TRect r = textRect;
  r.Left -= horzOffset_;
  const auto len = static_cast<int32_t>(display_.size());
  constexpr uint32_t kFlags = win::DT_SINGLELINE | win::DT_NOPREFIX;
  const TZYKDrawTextStyles styles = Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled};
  // Only the characters that reach into the text rectangle are drawn: they stand where the whole row would put
  // them.
  const auto firstIt = std::upper_bound(widths_.begin() + 1, widths_.end(), horzOffset_);
  const auto first = static_cast<int32_t>(firstIt - widths_.begin()) - 1;  // 0-based index of the first shown
  const int32_t limit = horzOffset_ + textRect.Width();
  const auto lastIt = std::lower_bound(widths_.begin(), widths_.end(), limit);
  const auto end = std::min<int32_t>(len, static_cast<int32_t>(lastIt - widths_.begin()) + 1);
  auto part = [&](int32_t from, int32_t to) {  // 0-based [from, to)
    return edit::ShownText(
        std::u32string_view(display_).substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
  };
  int32_t selStart = 0, selLength = 0;
  ClampedSelection(selStart, selLength);
  const bool highlight = SelectionVisible() && selLength > 0;
  int32_t left = 0, right = 0;
  if (highlight) {
    left = r.Left + widths_[static_cast<size_t>(selStart - 1)];
    right = std::min(r.Left + widths_[static_cast<size_t>(selStart - 1 + selLength)], r.Right);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(HighlightBack());
    canvas.Pen().SetColor(HighlightBack());
    canvas.FillRect({left, r.Top, right, r.Top + RowHeight(part(first, std::max(first, end)))});
  }
  if (first < end) {
    const TRect shown{r.Left + widths_[static_cast<size_t>(first)], r.Top, r.Right, r.Bottom};
    ZYKDrawTextExt(canvas, part(first, end), &Font3D(), shown, kFlags, styles, nullptr);
  }
  if (highlight) {
    const int32_t from = std::max(selStart - 1, first), to = std::min(selStart - 1 + selLength, end);
    if (from < to) {
      canvas.Font().SetColor(HighlightText());
      const TRect sel{r.Left + widths_[static_cast<size_t>(from)], r.Top, right, r.Bottom};
      ZYKDrawTextExt(canvas, part(from, to), &Font3D(), sel, kFlags, styles, nullptr);
    }
  }
}

namespace {
/// Window coordinates stay within what the window system takes.
constexpr int32_t kCoordinateLimit = 32767;
}  // namespace

int32_t TZYKCustomEdit::ButtonWidth() const { return std::clamp(customButtonWidth_, 0, kCoordinateLimit); }

void TZYKCustomEdit::ModifyPaintRect() {
  Inherited::ModifyPaintRect();
  if (!customButtons_) return;
  // The buttons take their room from the text, never more than it has (any width, however large).
  const int64_t taken = int64_t{customButtons_->Count()} * ButtonWidth();
  paintRect_.Right = static_cast<int32_t>(std::max<int64_t>(paintRect_.Left, int64_t{paintRect_.Right} - taken));
  SetBorders();
}

void TZYKCustomEdit::SetBorders() {
  for (int i = 0; i < customButtons_->Count(); ++i) {
    TZYKSpeedButton* btn = customButtons_->Items(i)->Btn();
    if (!btn) continue;
    btn->SetStyle(customButtonStyle_);
    const int32_t top = Bevel().Mode() != bmWindows ? paintRect_.Top - 1 : btn->Top();
    const int32_t height = paintRect_.Bottom - paintRect_.Top + 2;
    const int32_t width = ButtonWidth();
    const auto left = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{i} * width + paintRect_.Right + 1, -kCoordinateLimit, kCoordinateLimit));
    if (btn->Left() != left || btn->Top() != top || btn->Width() != width || btn->Height() != height)
      btn->SetBounds(left, top, width, height);
  }
}

void TZYKCustomEdit::CorrectBounds() {
  if (!customButtons_ || !Alive()) return;
  TargetCanvas().Font().Assign(&Font());
  if (!autoSize_) return;
  const int32_t wanted = customButtons_->Count() * customButtonWidth_ + 30;
  const int32_t w = wanted > Width() ? wanted : Width();
  SetBounds(Left(), Top(), w, AutoHeight());
}

int32_t TZYKCustomEdit::AutoHeight() {
  const int32_t row = RowHeight("Qp") * 5 / 4;
  return row + (Bevel().Mode() == bmWindows ? 5 : 2 * BevelExt());
}

void TZYKCustomEdit::SetBounds(int left, int top, int width, int height) {
  // While AutoSize is set the height is the font's, also when the bounds are set as a whole, so that what a form
  // file stores is what it reads back.
  if (autoSize_ && customButtons_ && Alive() && !ComponentState().Contains(csLoading)) height = AutoHeight();
  Inherited::SetBounds(left, top, width, height);
}

// The palette's edit.

ZYK_CLASS_DEFINITION(TZYKEdit)
void TZYKEdit::Describe(ClassBuilder<TZYKEdit>& c) {
  c.Publish(
      {"AutoSize", "CustomButtons", "CustomButtonWidth", "CustomButtonStyle", "PasswordChar", "ReadOnly", "Text"});
}
void TZYKEdit::Anchor() {}

}  // namespace zyk
