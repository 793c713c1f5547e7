#include <zyk/data/binding/field_binding.h>

#include <algorithm>

namespace zyk {

void TZYKFieldBinding::Create(TComponent* control, bool editing) {
  control_ = control;
  link_ = MakeOwned<TFieldDataLink>();
  if (editing) link_->SetControl(control);
}

void TZYKFieldBinding::Destroy() {
  if (!link_) return;
  link_->OnDataChange = {};
  link_.Reset();
}

void TZYKFieldBinding::SetDataSource(TDataSource* value) {
  link_->SetDataSource(value);
  if (value) value->FreeNotification(control_);
}

void TZYKFieldBinding::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && link_ && component == link_->DataSource()) link_->SetDataSource(nullptr);
}

bool TZYKFieldBinding::AnswerDataLink(TMessage& message) const {
  if (message.Msg != CM_GETDATALINK) return false;
  message.Result = reinterpret_cast<win::LRESULT>(link_.Get());
  return true;
}

std::string TZYKFieldBinding::FieldText() const {
  if (TField* field = Field()) return field->DisplayText();
  return Designing() ? control_->Name() : std::string();
}

int ZYKFieldPercent(TField* field, bool percentMode, const TZYKBaseMeter& meter) {
  if (!field) return 0;
  const int32_t value = field->AsInteger();
  return std::clamp(percentMode ? value : meter.GetPercentValue(value), 0, 100);
}

}  // namespace zyk
