#include <zyk/controls/labels/base_label.h>

#include <zyk/controls/base/panels.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/messages.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKBaseLabel)
void TZYKBaseLabel::Describe(ClassBuilder<TZYKBaseLabel>& c) {
  c.Property("Alignment", &TZYKBaseLabel::Alignment, &TZYKBaseLabel::SetAlignment).Default(agTopLeft);
  c.Indexed("AutoSize", 0, &TZYKBaseLabel::GetBool, &TZYKBaseLabel::SetBool, false).Default(true);
  c.Indexed("MultiLine", 1, &TZYKBaseLabel::GetBool, &TZYKBaseLabel::SetBool, false).Default(false);
  c.Indexed("ShowAccelChar", 2, &TZYKBaseLabel::GetBool, &TZYKBaseLabel::SetBool, false).Default(true);
  c.Property("FocusControl", &TZYKBaseLabel::FocusControl, &TZYKBaseLabel::SetFocusControl);
  c.Property("Options", &TZYKBaseLabel::Options, &TZYKBaseLabel::SetOptions);
}

void TZYKBaseLabel::Create(TComponent* owner) { Inherited::Create(owner); }

void TZYKBaseLabel::AfterConstruction() {
  Inherited::AfterConstruction();
  constructed_ = true;
}

void TZYKBaseLabel::SetBounds(int left, int top, int width, int height) {
  if (sizing_) {
    // The label's own sizing inside a change of its bounds: what alignment gave stays.
    const TAlign align = Align();
    if (align == alTop || align == alBottom || align == alClient) width = askedWidth_;
    if (align == alLeft || align == alRight || align == alClient) height = askedHeight_;
    Inherited::SetBounds(left, top, width, height);
    return;
  }
  Inherited::SetBounds(left, top, width, height);
  if (!constructed_ || !autoSize_ || Loading()) return;
  // Without this a label would hold one size while it runs and come back from its form file with another,
  // the size of its text.
  Restore<bool> sizing(sizing_, true);
  askedWidth_ = Width();
  askedHeight_ = Height();
  CorrectBounds();
}

void TZYKBaseLabel::SetAlignment(TZYKAlignment value) {
  alignment_ = value;
  GetChange(nullptr);
}

bool TZYKBaseLabel::GetBool(int index) const {
  return index == 0 ? autoSize_ : index == 1 ? multiLine_ : showAccelChar_;
}

void TZYKBaseLabel::SetBool(int index, bool value) {
  bool& field = index == 0 ? autoSize_ : index == 1 ? multiLine_ : showAccelChar_;
  if (field == value) return;
  field = value;
  if (index == 0)
    CorrectBounds();
  else if (index == 1)
    GetChange(nullptr);
  else
    InvalidateControl();
}

void TZYKBaseLabel::SetFocusControl(TWinControl* value) {
  focusControl_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKBaseLabel::SetOptions(TZYKLabelOptions value) {
  options_ = value;
  GetChange(nullptr);
}

uint16_t TZYKBaseLabel::GetOptionsFlag() const {
  uint16_t flags = 0;
  for (TZYKLabelOption o : {loPathEllipsis, loEndEllipsis, loEditControl})
    if (options_.Contains(o)) flags |= kZYKLabelOptionFlags[static_cast<size_t>(o)];
  return flags;
}

void TZYKBaseLabel::GetLabelText(std::string& text) { text = Caption(); }

void TZYKBaseLabel::Loaded() {
  Inherited::Loaded();
  Canvas().SetFont(&Font());
  CorrectBounds();
}

void TZYKBaseLabel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TZYKBaseLabel::GetChange(TObject*) {
  CorrectBounds();
  InvalidateControl();
}

int TZYKBaseLabel::StatusBarGap() const {
  auto* bar = dynamic_cast<TZYKCustomStatusBar*>(Parent());
  return bar ? bar->GetControlGap() : 0;
}

bool TZYKBaseLabel::GetEmpty() { return Transparent() && LabelText().empty(); }

void TZYKBaseLabel::FontChange(TObject* sender) {
  if (Loading()) return;
  if (sender == &Font()) SetParentFont(false);
  if (!ComponentState().Contains(csReading)) Canvas().SetFont(&Font());
  GetChange(nullptr);
}

void TZYKBaseLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      FontChange(&Font());
      return;
    case CM_TEXTCHANGED:
      CorrectBounds();
      InvalidateControl();
      return;
    case CM_DIALOGCHAR:
      if (showAccelChar_ && focusControl_ && Enabled() && IsAccel(static_cast<char32_t>(message.WParam), Caption()) &&
          focusControl_->CanFocus()) {
        focusControl_->SetFocus();
        message.Result = 1;
        return;
      }
      Inherited::Dispatch(message);
      return;
    default:
      Inherited::Dispatch(message);
  }
}

}  // namespace zyk
