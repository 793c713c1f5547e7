#include <zyk/controls/components/ini_component.h>

#include <memory>
#include <vector>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {
/// Chains of components freed while a handler chained later still calls through them; each goes when its form's
/// destruction event has passed it.
std::vector<std::shared_ptr<TZYKCustomIniComponent::Chain>>& Orphans() {
  static std::vector<std::shared_ptr<TZYKCustomIniComponent::Chain>> orphans;
  return orphans;
}
}  // namespace

/// The form's handlers found when the component chained itself, and the component while it lives. An object of
/// the class library, as the target of the form's bound events must be: writing the form looks it up.
struct TZYKCustomIniComponent::Chain : TObject {
  ZYK_LOCAL_CLASS(Chain, TObject)

 public:
  TZYKCustomIniComponent* component = nullptr;
  TForm* form = nullptr;
  TNotifyEvent savedCreate;
  TNotifyEvent savedDestroy;

  void Created(TObject* sender) {
    TNotifyEvent next = savedCreate;  // RestoreState may free the component
    if (component && !component->ComponentState().Contains(csDesigning)) component->RestoreState();
    next(sender);
  }
  void Destroyed(TObject* sender) {
    TNotifyEvent next = savedDestroy;
    if (component && !component->ComponentState().Contains(csDesigning)) component->SaveState();
    if (!component) std::erase_if(Orphans(), [this](const auto& o) { return o.get() == this; });  // frees this
    next(sender);
  }
  // Plain handlers, not bound methods: the chain is no object a form file could name, so the form's events are
  // written as unassigned while it holds them.
  TNotifyEvent ownCreate{[this](TObject* sender) { Created(sender); }};
  TNotifyEvent ownDestroy{[this](TObject* sender) { Destroyed(sender); }};
};

void TZYKCustomIniComponent::Chain::Describe(ClassBuilder<Chain>&) {}

ZYK_CLASS_DEFINITION(TZYKCustomIniComponent)
void TZYKCustomIniComponent::Describe(ClassBuilder<TZYKCustomIniComponent>& c) {
  c.Property("About", &TZYKCustomIniComponent::about_);
  c.Property("IniLink", &TZYKCustomIniComponent::IniLink, &TZYKCustomIniComponent::SetIniLink);
  c.Property("IniUse", &TZYKCustomIniComponent::IniUse, &TZYKCustomIniComponent::SetIniUse).Default(ioUseGlobal);
  c.Property("Section", &TZYKCustomIniComponent::GetSection, &TZYKCustomIniComponent::SetSection);
}

void TZYKCustomIniComponent::Create(TComponent* owner) {
  if (!dynamic_cast<TForm*>(owner)) throw Exception(std::string(ClassName()) + "\rInvalid Owner (<>TForm)");
  Inherited::Create(owner);
  iniUse_ = ioUseGlobal;
}

void TZYKCustomIniComponent::Destroy() {
  if (chain_) {
    TForm* form = chain_->form;
    if (form && form->OnCreate.SameHandler(chain_->ownCreate) && form->OnDestroy.SameHandler(chain_->ownDestroy)) {
      // Still the form's first handlers: the form gets back what it had.
      form->OnCreate = chain_->savedCreate;
      form->OnDestroy = chain_->savedDestroy;
      chain_.reset();
    } else {
      // A handler chained later calls through this one, which from now on only passes the events on.
      chain_->component = nullptr;
      Orphans().push_back(std::move(chain_));
    }
  }
  Inherited::Destroy();
}

void TZYKCustomIniComponent::SetIniLink(TZYKIniCtrl* value) {
  iniLink_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKCustomIniComponent::SetSection(const std::string& value) {
  if (value == section_) return;
  section_ = value;
  SetSectionDefault();
}

void TZYKCustomIniComponent::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == iniLink_) iniLink_ = nullptr;
}

void TZYKCustomIniComponent::NotificationStandard(TComponent* component) {
  if (iniUse_ != ioUseLink) return;
  if (auto* ini = dynamic_cast<TZYKIniCtrl*>(component); ini && !iniLink_) SetIniLink(ini);
  auto* form = dynamic_cast<TForm*>(Owner());
  if (form && component == this) {
    TZYKIniCtrl* only = nullptr;
    int count = 0;
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* ini = dynamic_cast<TZYKIniCtrl*>(form->Components(i))) {
        only = ini;
        ++count;
      }
    if (count == 1) SetIniLink(only);
  }
}

void TZYKCustomIniComponent::ReadState(TReader& reader) {
  Inherited::ReadState(reader);
  // The form's own event handlers are resolved only once the whole form is read, so the chaining waits for
  // Loaded, which comes after that and still before the form's creation event.
  if (!ComponentState().Contains(csDesigning)) chainPending_ = true;
}

void TZYKCustomIniComponent::Loaded() {
  Inherited::Loaded();
  if (std::exchange(chainPending_, false)) ChainFormEvents();
}

void TZYKCustomIniComponent::ChainFormEvents() {
  auto* form = dynamic_cast<TForm*>(Owner());
  if (!form || chain_) return;  // a component read at several form levels chains once
  chain_ = std::shared_ptr<Chain>(New<Chain>(), [](Chain* chain) { chain->Free(); });
  chain_->component = this;
  chain_->form = form;
  chain_->savedCreate = form->OnCreate;
  chain_->savedDestroy = form->OnDestroy;
  form->OnCreate = chain_->ownCreate;
  form->OnDestroy = chain_->ownDestroy;
}

}  // namespace zyk
