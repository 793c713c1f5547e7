/*
 * Shows other forms as child windows of a bevel panel, either as one embedded form or as pages in
 * a list with one shown at a time. Both ways end in EmbedWindow, which places the window and then
 * shows it. The list holds plain pointers, so Notification has to drop a form that is freed
 * elsewhere and shift the active index. Later changes of size or bevel reach the form through
 * Replace, and a shown page is placed again by the align pass. Page switches run through
 * SetActiveFormIndex, the one place that raises OnChanging and OnChange.
 */
#include <zyk/controls/panels/form_display.h>

#include <algorithm>

#include <zyk/controls/base/handle_access.h>
#include <zyk/foundation/graphics/align_rect.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKFormDisplay)
void TZYKFormDisplay::Describe(ClassBuilder<TZYKFormDisplay>& c) {
  c.Published("FormName", &TZYKFormDisplay::FormName, &TZYKFormDisplay::SetFormName);
  // The defaults declared here equal the field initialisers in the class (false, false,
  // fdpClient); change both together.
  c.Published("UseResForms", &TZYKFormDisplay::UseResForms, &TZYKFormDisplay::SetUseResForms).Default(false);
  c.Published("SaveResources", &TZYKFormDisplay::SaveResources, &TZYKFormDisplay::SetSaveResources).Default(false);
  c.Published("Position", &TZYKFormDisplay::Position, &TZYKFormDisplay::SetPosition).Default(fdpClient);
  c.Published("OnChange", &TZYKFormDisplay::OnChange);
  c.Published("OnChanging", &TZYKFormDisplay::OnChanging);
  c.Publish({"Bevel",      "Transparent",    "Color",       "ParentColor", "TabStop",   "About",
             "Align",      "Ctl3D",          "DragCursor",  "DragMode",    "Enabled",   "Font",
             "ParentFont", "ParentShowHint", "PopupMenu",   "ShowHint",    "TabOrder",  "Visible",
             "OnClick",    "OnDblClick",     "OnDragDrop",  "OnDragOver",  "OnEndDrag", "OnEnter",
             "OnExit",     "OnMouseDown",    "OnMouseMove", "OnMouseUp",   "OnResize",  "OnStartDrag"});
  c.Redeclare("Transparent").Default(false);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
  c.Redeclare("TabStop").Default(false);
}

void TZYKFormDisplay::Create(TComponent* owner) {
  Inherited::Create(owner);
  saveResources_ = false;
  Bevel().BeginUpdate();
  Bevel().SetMode(bmWindows);
  Bevel().Endupdate(false);
}

void TZYKFormDisplay::Destroy() {
  forms_.clear();  // the pages are not this list's; those the display made go with it as its components
  // Cleared before the inherited teardown, so removal notices sent while the owned forms go away
  // match nothing here.
  form_ = nullptr;
  Inherited::Destroy();
}

void TZYKFormDisplay::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  // A form freed by someone else: nothing of it may be touched, placed or freed again.
  if (component == form_) {
    form_ = nullptr;
    formName_.clear();
  }
  const auto it = std::ranges::find(forms_, component);
  if (it == forms_.end()) return;
  // The active index must keep pointing at the same page: with page 3 shown, losing page 1 makes
  // it 2, while losing page 3 itself leaves -1. HideForm is not used, since it would touch the
  // dying form.
  const int index = static_cast<int>(it - forms_.begin());
  forms_.erase(it);
  if (index == activeFormIndex_)
    activeFormIndex_ = -1;
  else if (index < activeFormIndex_)
    --activeFormIndex_;
}

// The single embedded form.

void TZYKFormDisplay::SetFormName(const std::string& value) {
  if (value == formName_) return;
  // Other forms may not exist yet while this one is being read, so the name is kept without a
  // search.
  if (ComponentState().Contains(csDesigning) || ComponentState().Contains(csReading) ||
      ComponentState().Contains(csLoading)) {
    formName_ = value;
    return;
  }
  if (ZYKEmpty(value)) {
    UnLoad();
    return;
  }
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* candidate = Screen->Forms(i);
    if (candidate->Name() == value) {
      Execute(candidate);
      return;
    }
  }
}

bool TZYKFormDisplay::Execute(TCustomForm* form) {
  if (!form) throw Exception("TZYKFormDisplay: Form not instanced!");
  // This test must come before UnLoad, which would otherwise free the very form that is to be
  // embedded.
  if (form == form_) return false;
  UnLoad();
  // The previous form is already gone at this point, even though the result is false.
  if (ComponentState().Contains(csDestroying)) return false;
  form->SetVisible(false);
  // With UseResForms the form keeps its own parent and only its window becomes a child of the
  // display. PlacePage and AlignControls check Parent() for this reason.
  if (!useResForms_) form->SetParent(this);
  form->FreeNotification(this);
  form_ = form;
  formName_ = form->Name();
  EmbedWindow(*form, false);
  return true;
}

TCustomForm* TZYKFormDisplay::ExecuteEnh(const ClassInfo* formClass) {
  // The cast gives nil for a class that is no form, and Execute is then not called, so nothing is
  // raised here, unlike in AddFormClass.
  auto* form = Cast<TCustomForm>(CreateComponent(formClass, this));
  return form && Execute(form) ? form : nullptr;
}

void TZYKFormDisplay::Hide() {
  if (!form_) return;
  TCustomForm* form = form_;
  form_ = nullptr;
  formName_.clear();
  // An alignment left on the form would let a later align pass of the panel move it although it is
  // no longer embedded.
  form->SetAlign(alNone);
  PutAway(*form);
}

void TZYKFormDisplay::UnLoad() {
  if (!form_) return;
  TCustomForm* form = form_;
  // The fields are cleared before Free, so the removal notice that follows finds no match in
  // form_.
  form_ = nullptr;
  formName_.clear();
  form->Free();
}

// Pages.

TCustomForm* TZYKFormDisplay::Forms(int index) const {
  // An index of -1 yields nil, which is how ActiveForm reports that no page is shown.
  return index >= 0 && index < Count() ? forms_[static_cast<size_t>(index)] : nullptr;
}

int TZYKFormDisplay::GetFormIndex(TCustomForm* form) const {
  const auto it = std::ranges::find(forms_, form);
  return it == forms_.end() ? -1 : static_cast<int>(it - forms_.begin());
}

int TZYKFormDisplay::AddForm(TCustomForm* form, bool activate) {
  if (!form) throw Exception("TZYKFormDisplay: Form not instanced!");
  forms_.push_back(form);
  const int index = Count() - 1;
  form->FreeNotification(this);
  if (!useResForms_) form->SetParent(this);
  // Hidden before its border changes; EmbedWindow shows it again if it becomes the active page.
  form->SetVisible(false);
  form->SetBorderStyle(bsNone);
  form->SetBorderIcons({});
  form->SetPosition(poDefault);
  form->SetTabStop(false);
  // OnChanging may refuse the activation. The page stays in the list all the same and its index is
  // returned.
  if (activate)
    SetActiveFormIndex(index);
  else if (saveResources_)
    ZYKFreeResources(form);
  return index;
}

int TZYKFormDisplay::AddFormClass(const ClassInfo* formClass, bool activate) {
  auto* form = Cast<TCustomForm>(CreateComponent(formClass, this));
  if (!form) throw Exception("TZYKFormDisplay: Form not instanced!");
  return AddForm(form, activate);
}

void TZYKFormDisplay::RemoveForm(TCustomForm* form, bool freeIt) {
  // Hiding first sets the active index to -1, so the shift below applies only when some other page
  // is shown.
  if (form && form == ActiveForm()) HideForm(form);
  const int index = GetFormIndex(form);
  if (index >= 0) {
    forms_.erase(forms_.begin() + index);
    if (index < activeFormIndex_) --activeFormIndex_;  // the shown page keeps its index
  }
  // Freed after it has left the list, so the notice from its destruction does not shift the active
  // index a second time.
  if (freeIt && form) form->Free();
}

void TZYKFormDisplay::MoveForm(TCustomForm* form, int newIndex) {
  const int index = GetFormIndex(form);
  if (index < 0 || newIndex < 0 || newIndex >= Count()) return;
  const int shown = activeFormIndex_;
  // The shown page is hidden while the old index is still valid, and the switch at the end then
  // starts from -1.
  if (TCustomForm* active = ActiveForm()) HideForm(active);
  forms_.erase(forms_.begin() + index);
  // The new index counts in the finished list: moving A to 2 in A, B, C leaves B, C after the
  // erase and gives B, C, A.
  forms_.insert(forms_.begin() + newIndex, form);
  SetActiveFormIndex(shown);
}

void TZYKFormDisplay::HideForm(TCustomForm* form) {
  if (!form || form != ActiveForm()) return;
  form->SetAlign(alNone);
  PutAway(*form);
  activeFormIndex_ = -1;
}

void TZYKFormDisplay::SetActiveForm(TCustomForm* form) {
  const int index = GetFormIndex(form);
  if (index >= 0) SetActiveFormIndex(index);
}

TCustomForm* TZYKFormDisplay::FindNextForm(TCustomForm* current, bool goForward) const {
  // Without a current page there is no neighbour, so SelectNextForm does nothing while no page is
  // shown.
  const int index = current ? GetFormIndex(current) : -1;
  if (index < 0) return nullptr;
  return Forms(goForward ? index + 1 : index - 1);
}

void TZYKFormDisplay::SelectNextForm(bool goForward) {
  if (TCustomForm* next = FindNextForm(ActiveForm(), goForward)) SetActiveForm(next);
}

void TZYKFormDisplay::SetActiveFormIndex(int value) {
  // The value -1 passes this test as the request to show no page; that path still asks OnChanging
  // but raises no OnChange.
  if (value == activeFormIndex_ || value < -1 || value >= Count()) return;
  if (OnChanging) {
    bool cancel = false;
    OnChanging(this, Forms(value), cancel);
    if (cancel) return;
  }
  // HideForm resets the active index to -1, so the new value must be stored after it.
  if (TCustomForm* active = ActiveForm()) HideForm(active);
  activeFormIndex_ = value;
  if (value < 0) return;
  EmbedWindow(*forms_[static_cast<size_t>(value)], true);
  OnChange(this);
}

void TZYKFormDisplay::SetPosition(TZYKFormDisplayPosition value) {
  if (value == position_) return;
  position_ = value;
  // Without a shown page the new position is only stored; PlacePage reads it at the next
  // activation.
  if (TCustomForm* active = ActiveForm()) {
    active->SetAlign(position_ == fdpClient ? alClient : alNone);
    Realign();
  }
}

// Windows and places.

void TZYKFormDisplay::EmbedWindow(TCustomForm& form, bool asPage) {
  // However the placing ends, the form shows and has the focus.
  const auto show = [&form] {
    form.SetVisible(true);
    if (form.CanFocus()) form.SetFocus();
  };
  try {
    ZYKMakeChildWindow(form, Handle());
    if (asPage)
      PlacePage(form);
    else
      form.SetBoundsRect(BeveledRect());
    form.BringToFront();
  } catch (...) {
    show();
    throw;
  }
  show();
}

void TZYKFormDisplay::PlacePage(TCustomForm& form) {
  if (position_ == fdpClient) {
    form.SetAlign(alClient);
    // A form that keeps its own parent is no child the panel aligns: it takes the same place by hand.
    if (form.Parent() != this) form.SetBoundsRect(BeveledRect());
    return;
  }
  form.SetAlign(alNone);
  TRect placed;
  // The cast relies on the first nine positions having the same order as TZYKAlignment. fdpClient
  // has returned above and never gets here.
  ZYKAlignRect(static_cast<TZYKAlignment>(position_), Rect(0, 0, form.ClientWidth(), form.ClientHeight()),
               BeveledRect(), placed);
  form.SetBoundsRect(placed);
}

void TZYKFormDisplay::PutAway(TCustomForm& form) {
  form.SetVisible(false);
  if (saveResources_) ZYKFreeResources(&form);
}

// A shown page takes precedence. The single form is not aligned by the panel, so its bounds are
// set directly.
void TZYKFormDisplay::Replace() {
  if (ActiveForm())
    Realign();
  else if (form_)
    form_->SetBoundsRect(BeveledRect());
}

void TZYKFormDisplay::AlignControls(TControl* control, TRect& rect) {
  Inherited::AlignControls(control, rect);
  if (!RunTime()) return;
  TCustomForm* active = ActiveForm();
  // A client-aligned child of the panel was already placed by the inherited pass. The other cases,
  // a fixed position or a foreign parent, need placing by hand.
  if (active && (position_ != fdpClient || active->Parent() != this)) PlacePage(*active);
}

void TZYKFormDisplay::GetChange(TObject* sender) {
  Inherited::GetChange(sender);
  if (RunTime() && !ComponentState().Contains(csLoading)) Replace();
}

void TZYKFormDisplay::Resize() {
  Inherited::Resize();
  if (RunTime()) Replace();
}

void TZYKFormDisplay::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  // Focus that lands on the panel is handed to the shown page, provided that page has an active
  // control to receive it.
  if (message.Msg != win::WM_SETFOCUS || !TabStop()) return;
  TCustomForm* active = ActiveForm();
  if (active && active->ActiveControl() && active->CanFocus()) active->SetFocus();
}

}  // namespace zyk
