/*
 * Completes two field meters whose binding, percent mode and drawing value come from the shared
 * template TZYKDBMeterBinding. In both, Create attaches the binding after the inherited part
 * exists, its link then calls DataChange to pass the field's percent to the meter, and Destroy
 * takes the binding down before the base.
 */
#include <zyk/data/meters/db_progress.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

// Publishes the members that the template adds, so both meters offer the same ones. The default of
// PercentMode has to match the initial value of percentMode_.
template <class T>
void DescribeMeter(ClassBuilder<T>& c) {
  c.Published("DataField", &T::DataField, &T::SetDataField);
  c.Published("DataSource", &T::DataSource, &T::SetDataSource);
  c.Published("PercentMode", &T::PercentMode, &T::SetPercentMode).Default(true);
  c.Published("OnDataChange", &T::OnDataChange);
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKDBProgress)
void TZYKDBProgress::Describe(ClassBuilder<TZYKDBProgress>& c) { DescribeMeter(c); }

void TZYKDBProgress::Create(TComponent* owner) {
  Inherited::Create(owner);
  Attach();
}

void TZYKDBProgress::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBProgress::Loaded() {
  Inherited::Loaded();
  // Goes through DataChange, so an assigned OnDataChange is called here as well.
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBProgress::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBProgress::Dispatch(TMessage& message) {
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

ZYK_CLASS_DEFINITION(TZYKDBProgressFill)
void TZYKDBProgressFill::Describe(ClassBuilder<TZYKDBProgressFill>& c) { DescribeMeter(c); }

void TZYKDBProgressFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  Attach();
}

void TZYKDBProgressFill::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBProgressFill::Loaded() {
  Inherited::Loaded();
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBProgressFill::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBProgressFill::Dispatch(TMessage& message) {
  // A message that the binding answers ends here and does not reach the base class.
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

}  // namespace zyk
