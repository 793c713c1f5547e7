#include <zyk/extended/tabs/form_tab_control.h>

#include <algorithm>

#include <zyk/controls/base/handle_access.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKFormTabControl)
void TZYKFormTabControl::Describe(ClassBuilder<TZYKFormTabControl>& c) {
  using S = TZYKFormTabControl;
  c.Published("About", &S::about_).NotStored();
  c.Published("SaveResources", &S::SaveResources, &S::SetSaveResources).Default(false);
  c.Published("OnChanging", &S::OnChanging);
  c.Publish({"Align",       "DragCursor",  "DragMode",       "Enabled",    "Font",           "HotTrack",
             "MultiLine",   "ParentFont",  "ParentShowHint", "PopupMenu",  "ScrollOpposite", "ShowHint",
             "TabHeight",   "TabOrder",    "TabPosition",    "TabStop",    "TabWidth",       "Visible",
             "OnChange",    "OnDragDrop",  "OnDragOver",     "OnEndDrag",  "OnEnter",        "OnExit",
             "OnMouseDown", "OnMouseMove", "OnMouseUp",      "OnStartDrag"});
}

void TZYKFormTabControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  saveResources_ = false;
  activeIndex_ = -1;
}

void TZYKFormTabControl::Destroy() {
  // The forms are not the list's; those the control made go with it as its components.
  forms_.clear();
  activeIndex_ = -1;
  Inherited::Destroy();
}

TCustomForm* TZYKFormTabControl::GetForms(int index) const {
  return index >= 0 && index < GetCount() ? forms_[static_cast<size_t>(index)] : nullptr;
}

int TZYKFormTabControl::GetFormIndex(TCustomForm* form) const {
  const auto it = std::ranges::find(forms_, form);
  return it == forms_.end() || !form ? -1 : static_cast<int>(it - forms_.begin());
}

int TZYKFormTabControl::AddForm(TCustomForm* form, bool activate) {
  if (!form) throw EInvalidOperation("No form to add to " + std::string(Name()));
  forms_.push_back(form);
  const int index = GetCount() - 1;
  // A form freed by the application leaves the list, so that no switch meets it again.
  form->FreeNotification(this);
  form->SetParent(this);
  form->SetVisible(false);
  form->SetBorderStyle(bsNone);
  form->SetBorderIcons({});
  form->SetPosition(poDefault);
  Tabs().Add(std::string(form->Caption()));
  if (activate)
    SetActiveFormIndex(index);
  else if (saveResources_)
    ZYKFreeResources(form);
  return index;
}

int TZYKFormTabControl::AddFormClass(const ClassInfo* formClass, bool activate) {
  auto* form = Cast<TCustomForm>(CreateComponent(formClass, this));
  if (!form) throw EInvalidOperation("No form to add to " + std::string(Name()));
  return AddForm(form, activate);
}

void TZYKFormTabControl::SetActiveFormIndex(int index) {
  // Only an index of the list, or -1, names something to show.
  if (index == activeIndex_ || index < -1 || index >= GetCount()) return;
  if (OnChanging) {
    bool cancel = false;
    Weak<TZYKFormTabControl> self(this);
    OnChanging(this, GetForms(index), cancel);
    if (!self || cancel) return;
  }
  if (TCustomForm* active = GetActiveForm()) HideForm(active);
  activeIndex_ = index;
  // The selected tab is the shown form's, before anyone hears of the change.
  SetTabIndex(index);
  if (index < 0) return;
  Weak<TZYKFormTabControl> self(this);
  ShowForm(*forms_[static_cast<size_t>(index)]);
  if (self) OnChange(this);
}

void TZYKFormTabControl::ShowForm(TCustomForm& form) {
  Weak<TCustomForm> shown(&form);
  // However the placing ends, the form shows.
  const auto show = [this, &form, &shown] {
    if (!shown) return;
    form.SetVisible(true);
    if (!HandleAllocated() || !win::IsWindowVisible(Handle()) || ComponentState().Contains(csLoading)) return;
    TWinControl* target = form.ActiveControl();
    if (target && target->CanFocus())
      target->SetFocus();
    else if (form.CanFocus())
      form.SetFocus();
  };
  try {
    ZYKMakeChildWindow(form, Handle());
    form.SetAlign(alClient);
    form.BringToFront();
  } catch (...) {
    show();
    throw;
  }
  show();
}

void TZYKFormTabControl::HideForm(TCustomForm* form) {
  if (!form || form != GetActiveForm()) return;
  form->SetAlign(alNone);
  form->SetVisible(false);
  if (saveResources_) ZYKFreeResources(form);
  activeIndex_ = -1;
  SetTabIndex(-1);
}

void TZYKFormTabControl::SetActiveForm(TCustomForm* form) {
  const int index = GetFormIndex(form);
  if (index >= 0) SetActiveFormIndex(index);
}

TCustomForm* TZYKFormTabControl::FindNextForm(TCustomForm* current, bool goForward) const {
  const int index = GetFormIndex(current);
  if (index < 0) return nullptr;
  for (int i = goForward ? index + 1 : index - 1; i >= 0 && i < GetCount(); i += goForward ? 1 : -1)
    if (TCustomForm* form = GetForms(i)) return form;
  return nullptr;
}

void TZYKFormTabControl::SelectNextForm(bool goForward) { SetActiveForm(FindNextForm(GetActiveForm(), goForward)); }

void TZYKFormTabControl::DropEntry(int index) {
  Tabs().Delete(index);
  forms_.erase(forms_.begin() + index);
  // The shown form keeps its index.
  if (index < activeIndex_) --activeIndex_;
}

void TZYKFormTabControl::RemoveForm(TCustomForm* form, bool freeIt) {
  int index = GetFormIndex(form);
  if (index < 0) return;
  if (index == activeIndex_) HideForm(form);
  DropEntry(index);
  form->RemoveFreeNotification(this);
  // The form that took its place, or the last one, is the one shown now.
  index = std::min(index, GetCount() - 1);
  Weak<TZYKFormTabControl> self(this);
  SetActiveFormIndex(index);
  if (!self) return;
  SetTabIndex(activeIndex_);
  if (freeIt) form->Free();
}

void TZYKFormTabControl::MoveForm(TCustomForm* form, int newIndex) {
  const int index = GetFormIndex(form);
  if (index < 0) return;
  const int shown = activeIndex_;
  if (TCustomForm* active = GetActiveForm()) HideForm(active);
  if (newIndex < 0 || newIndex >= GetCount()) throw EListError(Format(LoadResString(SListIndexError), {newIndex}));
  Tabs().Move(index, newIndex);
  forms_.erase(forms_.begin() + index);
  forms_.insert(forms_.begin() + newIndex, form);
  // The place decides, not the form: the index shown before is shown again.
  Weak<TZYKFormTabControl> self(this);
  SetActiveFormIndex(shown);
  if (self) SetTabIndex(activeIndex_);
}

void TZYKFormTabControl::Change() {
  // The user chose a tab: show its form, or put the selection back when the switch is refused.
  if (TabIndex() == activeIndex_) return;
  Weak<TZYKFormTabControl> self(this);
  SetActiveFormIndex(TabIndex());
  if (self && TabIndex() != activeIndex_) SetTabIndex(activeIndex_);
}

void TZYKFormTabControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  // A form freed by someone else: its entries go as RemoveForm takes them, but nothing of it is touched.
  // Compared as components: the one going may be of any class, and is half destroyed already.
  const auto indexOf = [this, component] {
    const auto it = std::ranges::find_if(forms_, [component](TCustomForm* f) { return f == component; });
    return it == forms_.end() ? -1 : static_cast<int>(it - forms_.begin());
  };
  bool dropped = false;
  int at = -1;
  for (int index; (index = indexOf()) >= 0;) {
    if (index == activeIndex_) {
      activeIndex_ = -1;
      SetTabIndex(-1);
    }
    DropEntry(index);
    dropped = true;
    at = index;
  }
  if (!dropped || ComponentState().Contains(csDestroying)) return;
  Weak<TZYKFormTabControl> self(this);
  SetActiveFormIndex(std::min(at, GetCount() - 1));
  if (self) SetTabIndex(activeIndex_);
}

void TZYKFormTabControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGKEY && message.WParam == win::VK_TAB && KeyboardShiftState().Contains(ssCtrl)) {
    message.Result = 1;
    SelectNextForm(!KeyboardShiftState().Contains(ssShift));
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
