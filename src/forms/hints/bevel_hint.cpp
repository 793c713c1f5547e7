#include <zyk/forms/hints/bevel_hint.h>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

namespace {
TZYKHint* currentHint = nullptr;
}  // namespace

TZYKHint* ZYKCurrentHint() { return currentHint; }

ZYK_CLASS_DEFINITION(TZYKHint)
void TZYKHint::Describe(ClassBuilder<TZYKHint>& c) {
  c.Published("Bevel", &TZYKHint::Bevel, &TZYKHint::SetBevel);
  c.Publish({"About", "Color", "Enabled", "Font", "Font3D", "MaxWidth"});
}

void TZYKHint::Create(TComponent* owner) {
  Inherited::Create(owner);
  if (ComponentState().Contains(csDesigning) && ZYKCheckForSameClass(owner, StaticClass(), true))
    throw ZYKEOneInstError(ClassName(), 0);
  bevel_.Reset(New<TZYKBevel>());
  bevel_->SetBevelStyleOuter(TZYKBevelStyle::bvLowered);
  hintWindowClass_ = TZYKHintWindow::StaticClass();
}

void TZYKHint::Destroy() {
  if (currentHint == this) currentHint = nullptr;  // the window class stays; its windows draw plainly
  bevel_.Reset();
  Inherited::Destroy();
}

void TZYKHint::SetEnabled(bool value) {
  Inherited::SetEnabled(value);
  if (ComponentState().Contains(csDesigning)) return;
  if (value) {
    currentHint = this;
  } else if (currentHint == this) {
    currentHint = nullptr;
  }
}

ZYK_CLASS_DEFINITION(TZYKHintWindow)
void TZYKHintWindow::Describe(ClassBuilder<TZYKHintWindow>&) {}

void TZYKHintWindow::Create(TComponent* owner) {
  Inherited::Create(owner);
  Canvas().Brush().SetStyle(bsClear);
}

void TZYKHintWindow::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style = win::WS_POPUP | win::WS_DISABLED;  // no border of its own: the bevel is the frame
}

void TZYKHintWindow::ActivateHint(TRect rect, const std::string& hint) {
  TZYKHint* hintComponent = currentHint;
  if (!hintComponent) {
    Inherited::ActivateHint(rect, hint);
    return;
  }
  SetColor(hintComponent->Color());
  TRect measured{0, 0, hintComponent->EffectiveMaxWidth(), 0};
  ZYKDrawTextCalc(hint, hintComponent->Font3D(), measured, *hintComponent->Font(), true, false,
                  hintComponent->Bevel()->BevelExtent(), 0);
  const TRect window{rect.Left, rect.Top, rect.Left + measured.Width() + 6, rect.Top + measured.Height() + 2};
  Inherited::ActivateHint(window, hint);
}

void TZYKHintWindow::Paint() {
  TZYKHint* hintComponent = currentHint;
  if (!hintComponent) {
    Inherited::Paint();
    return;
  }
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(hintComponent->Color());
  canvas.FillRect(client);
  TRect inner = hintComponent->Bevel()->PaintBevel(canvas, client, true);
  inner.Left += 2;
  inner.Top += 2;
  canvas.Brush().SetColor(hintComponent->Color());
  canvas.Font().Assign(hintComponent->Font());
  ZYKDrawTextExt(canvas, Caption(), hintComponent->Font3D(), inner, win::DT_WORDBREAK | win::DT_NOPREFIX,
                 TZYKDrawTextStyles{dtEnabled}, nullptr);
}

}  // namespace zyk
