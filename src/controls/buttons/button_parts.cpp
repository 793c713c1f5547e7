#include <zyk/controls/buttons/button_parts.h>

#include <zyk/controls/buttons/graphic_button.h>
#include <zyk/controls/buttons/push_button.h>

#include <string>

#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

void TZYKButtonParts::Create(TNotifyEvent changed, TNotifyEvent fontFxChanged) {
  fontFx_.Reset(New<TZYKFxCaption>());
  fontFx_->OnChange = std::move(fontFxChanged);
  glyph_.Reset(New<TZYKGlyph>());
  glyph_->OnChange = changed;
  layout_.Reset(New<TZYKButtonLayout>());
  layout_->OnChange = std::move(changed);
}

void TZYKButtonParts::Destroy() {
  if (layout_) layout_->OnChange = nullptr;
  if (glyph_) glyph_->OnChange = nullptr;
  if (fontFx_) fontFx_->OnChange = nullptr;
  layout_.Reset();
  glyph_.Reset();
  fontFx_.Reset();
}

bool TZYKButtonParts::KeepTurnable(TFont& font, TObject* sender, bool trueType) const {
  if (fontFx_->Angle() == 0 || trueType) return true;
  if (sender == &font) {
    fontFx_->SetAngle(0);
    return true;
  }
  font.SetName(std::string(ZYK_DEFAULTFONT));
  return false;
}

void TZYKButtonParts::DrawGlyphAndText(TCanvas& canvas, std::string_view caption, const TRect& r, TZYKButtonState state,
                                       bool enabled, bool multiLine) const {
  const TZYKDrawTextStyles styles{enabled ? dtEnabled : dtDisabled, dt3DDisabled};
  glyph_->DrawButtonGlyphAndText(canvas, caption, fontFx_.Get(), r, state, *layout_, styles, multiLine, 0);
}

bool TZYKButtonDropDown::SetMenu(TPopupMenu* value, TComponent& button) {
  if (value == menu_) return false;
  menu_ = value;
  if (value) value->FreeNotification(&button);
  return true;
}

bool TZYKButtonDropDown::Forget(TComponent* component, TOperation operation) {
  if (operation != opRemove || !menu_ || component != menu_) return false;
  menu_ = nullptr;
  return true;
}

bool TZYKButtonDropDown::SetIndent(int32_t value) { return std::exchange(indent_, value) != value; }

bool TZYKButtonDropDown::SetRight(bool value) { return std::exchange(right_, value) != value; }

void TZYKButtonDropDown::Popup(TControl& button) const {
  if (!menu_) return;
  if (right_) {
    const TPoint p = button.ClientToScreen({button.Width(), 0});
    menu_->Popup(p.X, p.Y + indent_);
  } else {
    const TPoint p = button.ClientToScreen({0, button.Height()});
    menu_->Popup(p.X + indent_, p.Y);
  }
}

void TZYKButtonDropDown::DropClosingClick(win::HWND window) {
  win::MSG pending{};
  while (win::PeekMessage(&pending, window, win::WM_MOUSEFIRST, win::WM_MOUSELAST, win::PM_REMOVE)) {
  }
  if (const win::HWND capture = win::GetCapture()) win::SendMessage(capture, win::WM_CANCELMODE, 0, 0);
}

template <class Root>
win::HPALETTE TZYKButtonWithParts<Root>::GetPalette() {
  return parts_.Glyph().Glyph() ? parts_.Glyph().Glyph()->Palette() : 0;
}

template class TZYKButtonWithParts<TZYKBaseControl>;
template class TZYKButtonWithParts<TZYKImageListHolder<TButton>>;

}  // namespace zyk
