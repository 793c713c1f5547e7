// The form designer: its selection, the notifications of the design windows, names and placement.
#include "form/form_designer.h"

#include <algorithm>

#include <zyk/platform/ide/component_editor.h>
#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/design_window.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk::designer {

namespace {

/// The spacing of the placing grid, in pixels.
constexpr int kGrid = 8;

/// The name a new component of the class takes before its number: "TButton" gives "Button", "TabSet" stays.
std::string NameBase(std::string_view className) {
  std::string base(className);
  // Only an ASCII capital after the "T" counts as the class prefix, and the length test keeps a
  // class called just "T" whole, so the stem is never empty for a class that has a name.
  if (base.size() > 1 && base[0] == 'T' && base[1] >= 'A' && base[1] <= 'Z') base.erase(0, 1);
  return base;
}

}  // namespace

// Both helpers receive the designer before the form exists. That works because their constructors
// only store the reference; they ask for the form later, when they make windows.
FormDesigner::FormDesigner() : icons_(*this), handles_(*this) {
  form_.Reset(New<TForm>(nullptr));
  form_->SetDesigning(true);
  form_->SetDesigner(this);
  // The designed form's close box asks the host, which may save, keep or close it.
  TWndMethod original = form_->WindowProc;
  // The lambda holds its own copy of the form's former window procedure and hands it each message
  // it does not take. WM_CLOSE is swallowed only while OnCloseRequest is set; otherwise the form
  // handles its close box itself.
  form_->WindowProc = [this, original](TMessage& message) {
    if (message.Msg == win::WM_CLOSE && OnCloseRequest) {
      OnCloseRequest();
      return;
    }
    original(message);
  };
}

FormDesigner::~FormDesigner() {
  // The windows hear of the closing first, while the form is still alive and can be asked about
  // its components.
  ForEachDesignWindow([&](TDesignWindow& window) { window.FormClosed(form_.Get()); });
  // No window keeps a designer that is gone.
  ForEachDesignWindow([&](TDesignWindow& window) {
    if (window.Designer() == this) window.SetDesigner(nullptr);
  });
  verbMenu_.Reset();
  verbEditor_.Reset();
  // Handles and icons are child windows inside the form's window, so they are destroyed here,
  // before the form takes its window down with it.
  handles_.Clear();
  icons_.Clear();
  // The count is raised and never lowered again, so Modified and NotifySelection return at once
  // for whatever the teardown still triggers.
  ++loading_;  // what goes with the form is no change to it
  if (form_) form_->SetDesigner(nullptr);
  form_.Reset();
}

TCustomForm* FormDesigner::Form() { return form_.Get(); }
TComponent* FormDesigner::GetRoot() { return form_.Get(); }

std::vector<TPersistent*> FormDesigner::Selection() const {
  std::vector<TPersistent*> result;
  // The selection holds weak references, so an object freed elsewhere drops out of the result
  // here, though its dead entry stays in selection_ until ForgetObject or the next selection.
  for (const Weak<TPersistent>& w : selection_)
    if (TPersistent* p = w.Get()) result.push_back(p);
  return result;
}

void FormDesigner::SelectComponent(TPersistent* instance) {
  selection_.clear();
  // A null instance leaves an entry that Selection() skips, so passing nullptr amounts to
  // selecting nothing.
  selection_.emplace_back(instance);
  NotifySelection();
}

void FormDesigner::SetSelections(const TComponentList& list) {
  selection_.clear();
  for (int i = 0; i < list.Count(); ++i) selection_.emplace_back(list.Items(i));
  NotifySelection();
}

void FormDesigner::GetSelections(TComponentList& list) {
  list.Clear();
  for (TPersistent* p : Selection()) list.Add(p);
}

void FormDesigner::NotifySelection() {
  // While loading, the selection may change without anyone being told; EndLoading calls this
  // method again once the outermost load ends.
  if (loading_) return;
  handles_.Update(Selection());
  icons_.Refresh();
  // One list serves all windows and is freed when this method returns, so a window that needs the
  // selection later has to copy it.
  Owned<TComponentList> list(New<TComponentList>());
  GetSelections(*list);
  ForEachDesignWindow([&](TDesignWindow& window) { window.SelectionChanged(*list); });
  OnChanged();
}

void FormDesigner::GetComponentNames(const ClassInfo* cls, FunctionRef<void(const std::string&)> add) {
  for (int i = 0; i < form_->ComponentCount(); ++i) {
    TComponent* c = form_->Components(i);
    // Without a class, every named component is reported. Unnamed ones are left out, and so is the
    // form, which is not among its own components.
    if (!c->Name().empty() && (!cls || c->ClassType()->InheritsFrom(cls))) add(c->Name());
  }
}

TComponent* FormDesigner::GetComponent(std::string_view name) {
  if (name.empty()) return nullptr;
  // The form's own name is matched before its components. UniqueName relies on this to avoid
  // giving a component the name of the form.
  if (SameIdent(name, form_->Name())) return form_.Get();
  return form_->FindComponent(name);
}

std::string FormDesigner::GetComponentName(TComponent* component) { return component ? component->Name() : ""; }

void FormDesigner::SetModified(bool value) {
  // Host windows are told only when the mark really flips. Unlike Modified, this sends no
  // FormModified to the design windows.
  if (modified_ == value) return;
  modified_ = value;
  OnChanged();
}

void FormDesigner::Modified() {
  if (loading_) return;
  modified_ = true;
  // An edit may have moved or sized a selected control, so the handles are placed again on every
  // call, even when the form was already marked as modified.
  handles_.Update(Selection());
  ForEachDesignWindow([](TDesignWindow& window) { window.FormModified(); });
  OnChanged();
}

void FormDesigner::EndLoading() {
  // Loads nest: with loading_ at 2 the first call only lowers it to 1, and the second one builds
  // the icons and announces the selection. Each BeginLoading therefore needs exactly one
  // EndLoading.
  if (--loading_ > 0) return;
  icons_.Rebuild();
  NotifySelection();
}

void FormDesigner::Notification(TComponent* component, TOperation operation) {
  if (component == form_.Get() && operation == opRemove) return;
  if (operation == opInsert) {
    // While loading, no icon is made here; EndLoading rebuilds them all, and Place adds the one
    // for its new component itself.
    if (!loading_ && component && !component->HasParent()) icons_.Add(component);
    return;
  }
  // Before the object is gone: the windows hear of it while it can still be asked.
  if (verbEditor_ && verbEditor_->Component() == component) verbEditor_.Reset();
  // The object leaves the selection and loses its icon before the windows are told, so a window
  // that asks for the selection in ComponentDeleted no longer gets it. The icon list keeps plain
  // pointers, which must not outlive the component.
  ForgetObject(component);
  icons_.Remove(component);
  if (!loading_ && !form_->ComponentState().Contains(csDestroying))
    ForEachDesignWindow([&](TDesignWindow& window) { window.ComponentDeleted(component); });
}

void FormDesigner::ForgetObject(TPersistent* object) {
  const auto before = selection_.size();
  // Entries whose object is already gone are swept out along with the one asked for. Only the
  // handles follow; the design windows get no SelectionChanged from here.
  std::erase_if(selection_, [&](const Weak<TPersistent>& w) { return !w.Get() || w.Get() == object; });
  if (selection_.size() != before) handles_.Update(Selection());
}

void FormDesigner::PaintGrid() {
  TCanvas& canvas = form_->Canvas();
  const TRect area = form_->ClientRect();
  canvas.Brush().SetColor(form_->Color());
  canvas.FillRect(area);
  // Dots start at the client origin and stop before the far edge: a client area 20 wide gets them
  // at x = 0, 8 and 16.
  for (int y = 0; y < area.Bottom; y += kGrid)
    for (int x = 0; x < area.Right; x += kGrid) canvas.SetPixels(x, y, clBlack);
}

void FormDesigner::ValidateRename(TComponent* component, const std::string& current, const std::string& next) {
  // An empty new name passes, so a name can be cleared; any other must be a valid identifier.
  // Throwing here refuses the rename.
  if (!next.empty() && !IsValidIdent(next)) throw EComponentError("\"" + next + "\" is not a valid component name");
  // An empty current name means the component is being named for the first time, which is not
  // reported as a change.
  if (component && !current.empty() && !loading_) {
    icons_.Renamed(component, next);
    ForEachDesignWindow([](TDesignWindow& window) { window.FormModified(); });
  }
}

std::string FormDesigner::UniqueName(const std::string& base) {
  const std::string stem = NameBase(base);
  // Counting starts at 1 each time, so gaps are filled: with Button1 and Button3 on the form,
  // "TButton" gives Button2.
  for (int n = 1;; ++n) {
    const std::string name = stem + std::to_string(n);
    if (!GetComponent(name)) return name;
  }
}

TComponent* FormDesigner::Place(const ClassInfo* cls, TWinControl* parent, TPoint at) {
  if (!cls || !cls->InheritsFrom(TComponent::StaticClass()))
    throw EComponentError(std::string(cls ? cls->Name() : "nil") + " is no component class");
  if (!parent) parent = form_.Get();
  if (cls->InheritsFrom(TControl::StaticClass()) && !parent->ControlStyle().Contains(csAcceptsControls))
    throw EComponentError(parent->Name() + " cannot hold controls");
  // Made and named in one step: a constructor or setter that raises leaves nothing behind.
  Weak<TComponent> made;
  // While the count is up, Notification makes no icon and Modified stays silent, so nobody sees
  // the component half made. Both ways out of the try block lower it again.
  ++loading_;
  try {
    made = CreateComponent(cls, form_.Get());
    made->SetName(UniqueName(std::string(cls->Name())));
    if (auto* control = Cast<TControl>(made.Get())) {
      // Position comes before the parent, so the control is already in place when it appears
      // there.
      control->SetLeft(at.X);
      control->SetTop(at.Y);
      control->SetParent(parent);
    } else {
      // Icons are children of the form's window, so a point inside another container is converted
      // by way of the screen. For (10, 5) in a borderless panel at (100, 50) the icon goes to
      // (110, 55).
      const TPoint p = parent == form_.Get() ? at : form_->ScreenToClient(parent->ClientToScreen(at));
      made->SetDesignInfo(win::MAKELONG(static_cast<win::WORD>(p.X), static_cast<win::WORD>(p.Y)));
    }
  } catch (...) {
    // Freed before loading_ drops, so the design windows get no ComponentDeleted for a component
    // they never heard of.
    if (TComponent* c = made.Get()) c->Free();
    --loading_;
    throw;
  }
  --loading_;
  TComponent* component = made.Get();
  if (!component->HasParent()) icons_.Add(component);
  // The mark is set directly rather than through Modified, because SelectComponent below updates
  // the handles and raises OnChanged anyway.
  modified_ = true;
  ForEachDesignWindow([](TDesignWindow& window) { window.FormModified(); });
  SelectComponent(component);
  return component;
}

void FormDesigner::DeleteSelection() {
  // Weak references are needed because freeing a container can free other selected components
  // inside it; those are then skipped. Components that the form does not own, such as inner parts,
  // are not deleted.
  std::vector<Weak<TComponent>> doomed;
  for (TPersistent* p : Selection())
    if (auto* c = Cast<TComponent>(p); c && c != form_.Get() && c->Owner() == form_.Get()) doomed.emplace_back(c);
  if (doomed.empty()) return;
  for (const Weak<TComponent>& w : doomed)
    if (TComponent* c = w.Get()) c->Free();
  SelectComponent(form_.Get());
  Modified();
}

void FormDesigner::SelectAll() {
  selection_.clear();
  for (int i = 0; i < form_->ComponentCount(); ++i) selection_.emplace_back(form_->Components(i));
  // On a form without components the form itself is selected, so the selection does not end up
  // empty.
  if (selection_.empty()) selection_.emplace_back(form_.Get());
  NotifySelection();
}

void FormDesigner::SelectParent() {
  const auto sel = Selection();
  if (sel.empty()) return;
  TPersistent* next = form_.Get();
  // Only the first selected object decides. A non-visual component, or a control without a parent,
  // leads to the form.
  if (auto* control = Cast<TControl>(sel.front()); control && control->Parent()) next = control->Parent();
  // A parent that belongs to no form file (a page's inner panel) stands for the component that owns it.
  while (auto* c = Cast<TComponent>(next)) {
    if (c == form_.Get() || c->Owner() == form_.Get()) break;
    auto* control = Cast<TControl>(c);
    if (!control || !control->Parent()) {
      next = form_.Get();
      break;
    }
    next = control->Parent();
  }
  // When the form is already selected there is nothing above it, and the selection stays
  // untouched.
  if (sel.front() != form_.Get()) SelectComponent(next);
}

void FormDesigner::NudgeSelection(int dx, int dy, bool size) {
  bool changed = false;
  for (TPersistent* p : Selection()) {
    auto* control = Cast<TControl>(p);
    if (!control || control == form_.Get()) continue;
    if (size) {
      // A size never goes below zero: width 5 with dx = -8 becomes 0. The top left corner stays
      // where it is.
      control->SetBounds(control->Left(), control->Top(), std::max(0, control->Width() + dx),
                         std::max(0, control->Height() + dy));
    } else {
      control->SetBounds(control->Left() + dx, control->Top() + dy, control->Width(), control->Height());
    }
    changed = true;
  }
  // One notification covers the whole group, and none is sent when the selection held only the
  // form or non-visual components.
  if (changed) Modified();
}

std::vector<std::string> FormDesigner::Verbs(TComponent* component) {
  std::vector<std::string> verbs;
  // The editor lives only for this call. RunVerb makes a new one, so an index from this list is
  // checked there against the new editor's count.
  Owned<TComponentEditor> editor = GetComponentEditor(component, this);
  const int count = editor->GetVerbCount();
  for (int i = 0; i < count; ++i) verbs.push_back(editor->GetVerb(i));
  return verbs;
}

void FormDesigner::RunVerb(TComponent* component, int index) {
  Owned<TComponentEditor> editor = GetComponentEditor(component, this);
  const int count = editor->GetVerbCount();
  // The range is checked before the editor sees the index. This error, like one raised by the verb
  // itself, goes on to the caller, whereas EditComponent catches its errors.
  if (index < 0 || index >= count)
    throw EListError(component->Name() + " has no verb " + std::to_string(index) + " (it has " + std::to_string(count) +
                     ")");
  editor->ExecuteVerb(index);
}

void FormDesigner::EditComponent(TComponent* component) {
  Owned<TComponentEditor> editor = GetComponentEditor(component, this);
  try {
    editor->Edit();
  } catch (const std::exception& e) {
    Report(e);
  }
}

void FormDesigner::Report(const std::exception& e) {
  // Exactly one receiver gets the error: the host's handler first, then the application's handler,
  // and last the application's own message.
  if (OnError) {
    OnError(e.what());
  } else if (Application && Application->OnException) {
    Application->OnException(nullptr, e);
  } else if (Application) {
    Application->ShowException(e);
  }
}

}  // namespace zyk::designer
