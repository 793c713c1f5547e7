// The form add-on's link into its form's show and destruction events.
#pragma once

#include <zyk/forms/form/zyk_form.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

/// The form's handlers found when the component chained itself, and the component while it lives.
// An object of its own, so that the form's events never name a published method of it in a form file.
struct TZYKForm::Chain : TObject {
  TZYKForm* component = nullptr;
  TForm* form = nullptr;
  TNotifyEvent savedShow;
  TNotifyEvent savedDestroy;

  void Shown(TObject* sender) {
    TNotifyEvent next = savedShow;  // the handlers may free the component
    if (component) component->DoFormShow(sender);
    next(sender);
  }
  void Destroyed(TObject* sender) {
    TNotifyEvent next = savedDestroy;
    if (component) component->DoFormDestroy(sender);
    next(sender);
  }
  TNotifyEvent OwnShow() { return TNotifyEvent::Bind(this, &Chain::Shown); }
  TNotifyEvent OwnDestroy() { return TNotifyEvent::Bind(this, &Chain::Destroyed); }
};

}  // namespace zyk
