#include <zyk/forms/hints/custom_hint.h>

#include <algorithm>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomHint)
void TZYKCustomHint::Describe(ClassBuilder<TZYKCustomHint>& c) {
  using T = TZYKCustomHint;
  c.Property("About", &T::about_).NotStored();
  c.Property("Color", &T::Color, &T::SetColor).Default(clInfoBk);
  c.Property("Enabled", &T::Enabled, &T::SetEnabled).Default(true);
  c.Property("Font", &T::Font, &T::SetFont);
  c.Property("Font3D", &T::Font3D, &T::SetFont3D);
  c.Property("MaxWidth", &T::MaxWidth, &T::SetMaxWidth).Default(-4);
}

void TZYKCustomHint::Create(TComponent* owner) {
  Inherited::Create(owner);
  font_.Reset(New<TFont>());
  font_->SetName("MS Sans Serif");
  font_->SetSize(8);
  font_->SetColor(clInfoText);
  font3D_.Reset(New<TZYK3DCaption>());
}

void TZYKCustomHint::Destroy() {
  font_.Reset();
  font3D_.Reset();
  Inherited::Destroy();
}

void TZYKCustomHint::SetEnabled(bool value) {
  enabled_ = value;
  if (ComponentState().Contains(csDesigning)) return;
  HintWindowClass = value && hintWindowClass_ ? hintWindowClass_ : THintWindow::StaticClass();
  if (!Application) return;
  // The application makes its hint window anew, of the class now set.
  Application->SetShowHint(!Application->ShowHint());
  Application->SetShowHint(!Application->ShowHint());
}

void TZYKCustomHint::Loaded() {
  Inherited::Loaded();
  if (enabled_) SetEnabled(true);
}

int32_t ZYKHintMaxWidth(int32_t maxWidth) {
  int64_t width = maxWidth;
  // In 64 bits: the smallest Integer has no 32-bit negation.
  if (maxWidth < 0) width = int64_t{Screen ? Screen->Width() : 1024} / -int64_t{maxWidth};
  return static_cast<int32_t>(std::max<int64_t>(width, 1));
}

int32_t TZYKCustomHint::EffectiveMaxWidth() const { return ZYKHintMaxWidth(maxWidth_); }

}  // namespace zyk
