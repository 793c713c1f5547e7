#include <zyk/forms/designing/hide_non_vc.h>

#include <vector>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/platform/rtl/application_exception.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/controls/designer_hook.h>

namespace zyk {

namespace {

constexpr int kRemovedLeft = -40;
constexpr const char* kCaptionsShown =
    "TZYKHideNonVC: Display of component caption in designmode is activated.\r"
    "Please disable this option or remove TZYKHideNonVC component.";

/// The component's icon among the form window's children, counted from the top: matched by its text, the
/// component's name, or, where the designer gives an icon no text, by its place among the icons.
win::HWND FindIcon(TWinControl* form, TComponent* component) {
  const int place = ZYKGetNonVCIndex(form, component);
  int counted = 0;
  for (win::HWND child = win::GetWindow(form->Handle(), win::GW_CHILD); child;
       child = win::GetWindow(child, win::GW_HWNDNEXT)) {
    if (win::GetClassName(child) != kDesignIconClass) continue;
    const std::string text = win::GetWindowText(child);
    if (text.empty() ? counted == place : text == component->Name()) return child;
    ++counted;
  }
  return 0;
}

void MoveIcon(TWinControl* form, TComponent* component, int left, int top) {
  if (!form || !component || component->Is(TZYKHideNonVC::StaticClass()) || !form->HandleAllocated()) return;
  win::HWND icon = FindIcon(form, component);
  if (!icon) return;
  win::RECT bounds{};
  win::GetWindowRect(icon, &bounds);
  if (bounds.Width() != defComWidth || bounds.Height() != defComWidth) throw Exception(kCaptionsShown);
  win::SetWindowPos(icon, 0, left, top, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

}  // namespace

bool ZYKCheckValidComponent(TComponent* component, TComponent* hideComp) {
  return component && !component->Is(TControl::StaticClass()) && component != hideComp && !component->HasParent();
}

int ZYKGetNonVCIndex(TComponent* form, TComponent* component) {
  int after = 0;
  if (!form) return after;
  for (int i = form->ComponentCount() - 1; i >= 0; --i) {
    TComponent* c = form->Components(i);
    if (!ZYKCheckValidComponent(c, nullptr)) continue;
    if (c == component) return after;
    ++after;
  }
  return after;
}

void ZYKShowContainer(TWinControl* form, TComponent* component) {
  if (!component) return;
  const auto info = static_cast<uint32_t>(component->DesignInfo());
  MoveIcon(form, component, static_cast<int>(info & 0xFFFF), static_cast<int>(info >> 16));
}

void ZYKRemoveContainer(TWinControl* form, TComponent* component) { MoveIcon(form, component, kRemovedLeft, 0); }

ZYK_CLASS_DEFINITION(TZYKHideNonVC)
void TZYKHideNonVC::Describe(ClassBuilder<TZYKHideNonVC>& c) {
  using T = TZYKHideNonVC;
  c.Property("About", &T::about_).NotStored();
  c.Published("UseTagInfo", &T::UseTagInfo, &T::SetUseTagInfo).Default(true);
}

void TZYKHideNonVC::Create(TComponent* owner) {
  Inherited::Create(owner);
  useTagInfo_ = true;
  if (ComponentState().Contains(csDesigning) && ZYKCheckForSameClass(owner, StaticClass(), false))
    throw ZYKEOneInstError(ClassName(), 0);
}

void TZYKHideNonVC::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (!ComponentState().Contains(csDesigning)) return;
  if (operation == opInsert && ZYKCheckValidComponent(component, this)) {
    OnNewComponent(this, component);
  } else if (operation == opRemove && component == this && Owner() &&
             !Owner()->ComponentState().Contains(csDestroying)) {
    OnNewComponent = nullptr;
    ShowHiddenIcons();
  }
}

void TZYKHideNonVC::ShowHiddenIcons() {
  // The icons lie on the window of the form that the owner's designer designs.
  TComponent* designed = Owner();
  if (auto* control = dynamic_cast<TControl*>(Owner()); control && control->Designer())
    designed = control->Designer()->GetRoot();
  auto* form = dynamic_cast<TWinControl*>(designed);
  std::vector<TComponent*> hidden;
  for (int i = Owner()->ComponentCount() - 1; i >= 0; --i) {
    TComponent* c = Owner()->Components(i);
    if (!ZYKCheckValidComponent(c, this) || c->DesignInfo() != defHideX) continue;
    if (useTagInfo_ && c->Tag() != 0) {
      c->SetDesignInfo(static_cast<int32_t>(c->Tag()));
      c->SetTag(0);
    } else {
      c->SetDesignInfo(0);
    }
    hidden.push_back(c);
  }
  // This runs while the hider leaves its owner: an icon that refuses to move (the designer shows captions) must
  // not break that off, so its error goes to the application (and, with none to take it, is dropped), and the
  // positions are back all the same.
  for (TComponent* c : hidden) {
    try {
      ZYKShowContainer(form, c);
    } catch (const Exception&) {
      ApplicationHandleException(this);
    }
  }
}

}  // namespace zyk
