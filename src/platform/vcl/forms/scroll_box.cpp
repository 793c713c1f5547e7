#include <zyk/platform/vcl/forms/scroll_box.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TScrollBox)
void TScrollBox::Describe(ClassBuilder<TScrollBox>& c) {
  c.Property("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle).Default(bsSingle);
  c.Publish({"Align",       "AutoScroll",    "BorderStyle", "Color",      "Cursor",         "Enabled",  "Font",
             "Hint",        "HorzScrollBar", "ParentColor", "ParentFont", "ParentShowHint", "ShowHint", "TabOrder",
             "TabStop",     "VertScrollBar", "Visible",     "OnClick",    "OnDblClick",     "OnEnter",  "OnExit",
             "OnMouseDown", "OnMouseMove",   "OnMouseUp",   "OnResize"});
}

void TScrollBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() +
                  TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
  SetBounds(Left(), Top(), 185, 41);
}

void TScrollBox::SetBorderStyle(TFormBorderStyle value) {
  // A box has a sunken edge or none.
  if (value != bsNone) value = bsSingle;
  if (value == borderStyle_) return;
  borderStyle_ = value;
  RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (borderStyle_ == bsSingle) params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TScrollBox::Dispatch(TMessage& message) {
  if (message.Msg == win::WM_NCHITTEST) {
    // The bars answer for themselves, also while designed: the content can be scrolled in the designer.
    DefaultHandler(message);
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
