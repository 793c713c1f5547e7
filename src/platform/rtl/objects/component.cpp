/*
 * Links components into ownership trees and carries news through them. An owner keeps its
 * components in a list, indexes their upper-cased names, and holds two lists of listeners, so that
 * a notification visits only those with a use for it. InsertComponent makes its checks before it
 * links and announces afterwards, while RemoveComponent announces first and unlinks last.
 * Components that watch each other across owners are paired in freeNotifies_ on both sides, and
 * Destroy empties those pairs before it frees what it owns and leaves its owner.
 */
#include <zyk/platform/rtl/objects/component.h>

#include <algorithm>

#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>

#include <zyk/platform/rtl/objects/detail/component_names.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/detail/root_registry.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TComponent)
void TComponent::Describe(ClassBuilder<TComponent>& c) {
  c.Published("Name", &TComponent::Name, &TComponent::SetName).NotStored();
  c.Published("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

// Accepts ASCII only: "Button1" passes, "1Button" and an empty string fail. SetName lets an empty
// name through by itself, before asking here.
bool IsValidIdent(std::string_view ident) {
  if (ident.empty()) return false;
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!alpha(ident[0])) return false;
  return std::all_of(ident.begin() + 1, ident.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

void TComponent::Create(TComponent* owner) {
  Inherited::Create();
  if (owner) owner->InsertComponent(this);
}

void TComponent::Destroy() {
  // Marks this component and what it owns first, so that handlers called below can see
  // csDestroying.
  Destroying();
  // A root whose reading left references waiting for another form takes them with it.
  if (state_.Contains(csFixups)) detail::ForgetAwaiting(this);
  // Everyone who asked is told first, while this component still has its class.
  while (!freeNotifies_.empty()) {
    // The pair is undone on both sides before the call, and the loop looks at the back afresh each
    // turn, so a handler may change the list meanwhile.
    TComponent* other = freeNotifies_.back();
    freeNotifies_.pop_back();
    auto& back = other->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    other->Notification(this, opRemove);
  }
  // Owned components go while this one still has its owner, whose listeners are told of this one's
  // removal only afterwards.
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
  Inherited::Destroy();
}

void TComponent::Destroying() {
  // A component already marked ends the walk here, so repeated calls down a tree being destroyed
  // cost nothing more.
  if (state_.Contains(csDestroying)) return;
  state_ += csDestroying;
  for (TComponent* c : components_) c->Destroying();
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    // The field is cleared first because SetReference needs owner_, which Remove resets. With no
    // owner left, the child's own Destroy then skips RemoveComponent, so the other owned
    // components get no opRemove through this owner.
    c->SetReference(false);
    Remove(c);
    c->Free();
  }
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError(Format(SListIndexError, {index}));
  return components_[static_cast<size_t>(index)];
}

// Gives -1 without an owner; otherwise searches the owner's list from the front, so the cost grows
// with the number of siblings.
int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponentNames& TComponent::Names() {
  if (!names_) names_ = MakeBox<TComponentNames>();
  return *names_;
}

void TComponent::ForgetName(TComponent* component) {
  if (!names_) return;
  auto& names = names_->byName;
  // The entry is erased only if it points to this component, since the same key may by now stand
  // for another one.
  if (auto it = names.find(AsciiUpper(component->name_)); it != names.end() && it->second == component) names.erase(it);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (!names_) return nullptr;
  // Keys are upper-cased on both sides, so "button1" finds a component named "Button1".
  auto it = names_->byName.find(AsciiUpper(name));
  return it == names_->byName.end() ? nullptr : it->second;
}

// All checks come before the first change, so a refused name leaves the component as it was. The
// old name must still be in name_ while the field is cleared and the index entry dropped, as both
// are looked up by it. A change of case only, "ok" to "OK", also passes through here and puts the
// same key back.
void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) throw EComponentError("\"" + name + "\" is not a valid component name");
  if (owner_) {
    // The owner is asked because the method is virtual and can veto names for what it owns.
    // Without an owner the component asks itself with nullptr, for which the base check does
    // nothing.
    owner_->ValidateRename(this, name_, name);
  } else {
    ValidateRename(nullptr, name_, name);
  }
  if (owner_) CheckField(*owner_, name);
  SetReference(false);
  if (owner_) {
    owner_->ForgetName(this);
    if (!name.empty()) owner_->Names().byName[AsciiUpper(name)] = this;
  }
  name_ = name;
  SetReference(true);
}

void TComponent::CheckField(const TComponent& owner, const std::string& name) const {
  // A field that cannot hold the component named like it would stay empty, and the program fail far from here.
  if (name.empty()) return;
  const FieldInfo* f = owner.ClassType()->Properties().FindField(name);
  // No field of that name, a field without a known class, or a class that fits: nothing to object
  // to.
  if (!f || !f->cls || ClassType()->InheritsFrom(f->cls)) return;
  throw EComponentError("Field " + std::string(owner.ClassName()) + "." + f->name + " holds a " +
                        std::string(f->cls->Name()) + ", not the " + std::string(ClassName()) + " named " + name);
}

void TComponent::SetReference(bool enable) {
  if (!owner_ || name_.empty()) return;
  if (const FieldInfo* f = owner_->ClassType()->Properties().FindField(name_)) f->set(owner_, enable ? this : nullptr);
}

void TComponent::ValidateRename(TComponent* component, const std::string& current, const std::string& next) {
  if (component && !SameIdent(current, next) && component->owner_ == this) {
    if (TComponent* other = FindComponent(next); other && other != component)
      throw EComponentError("A component named " + next + " already exists");
  }
}

void TComponent::InsertComponent(TComponent* component) {
  component->SetDesigning(state_.Contains(csDesigning));
  ValidateContainer(component);
  if (!component->name_.empty()) ValidateRename(component, {}, component->name_);
  component->CheckField(*this, component->name_);
  Insert(component);
  component->SetReference(true);
  // Every component of the owner hears of it, the new one included.
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  // Told while the component is still linked, so handlers see its owner and name, and the
  // component itself hears of it if it listens.
  Notification(component, opRemove);
  component->SetReference(false);
  Remove(component);
}

namespace {
// Walks from the class up to, but not including, TComponent, looking for a Notification override.
// For opRemove any override counts; for opInsert one marked as ignoring insertions is passed over,
// though another further up may still count.
bool ClassListens(const ClassInfo* cls, TOperation operation) {
  for (; cls && cls != TComponent::StaticClass(); cls = cls->Parent())
    if (cls->DeclaresNotification() && (operation == opRemove || !cls->IgnoresInsertions())) return true;
  return false;
}

// Removes from a list searched from the back: owned components mostly go newest first.
void EraseFromBack(std::vector<TComponent*>& list, TComponent* c) {
  // The test reads i before lowering it, so an unsigned index can reach 0 and stop: a list of 3 is
  // searched at 2, 1, 0.
  for (auto i = list.size(); i-- > 0;) {
    if (list[i] == c) {
      list.erase(list.begin() + static_cast<ptrdiff_t>(i));
      return;
    }
  }
}
}  // namespace

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  // Must be set before Listen and HearInsertions, which do nothing without an owner.
  component->owner_ = this;
  if (!component->name_.empty()) Names().byName[AsciiUpper(component->name_)] = component;
  // A component may have gained components or watchers while it had no owner, when Listen had no
  // list to join; that is made up for here.
  if (ClassListens(component->ClassType(), opRemove) || !component->components_.empty() ||
      !component->freeNotifies_.empty())
    component->Listen();
  if (ClassListens(component->ClassType(), opInsert) || !component->insertListeners_.empty())
    component->HearInsertions();
  if (components_.size() == 1) Listen();  // it has something to pass the news on to now
}

// The flag keeps a component from entering the owner's list twice; Remove resets it so that a
// later owner can list it again.
void TComponent::Listen() {
  if (listening_ || !owner_) return;
  listening_ = true;
  owner_->listeners_.push_back(this);
}

void TComponent::HearInsertions() {
  if (hearsInsertions_ || !owner_) return;
  Listen();
  hearsInsertions_ = true;
  auto& list = owner_->insertListeners_;
  // Being last among the listeners, it can simply be appended. Otherwise the list is rebuilt: with
  // listeners A, B, C where C hears insertions and A now starts to, the result is A, C, not C, A.
  if (owner_->listeners_.back() == this) {
    list.push_back(this);
  } else {
    // A listener that hears of insertions only now takes its place among the others.
    list.clear();
    for (TComponent* c : owner_->listeners_)
      if (c->hearsInsertions_) list.push_back(c);
  }
  // Climbs until it meets a component without an owner or one that already hears insertions, so
  // news from above can reach this one.
  owner_->HearInsertions();
}

void TComponent::Remove(TComponent* component) {
  EraseFromBack(components_, component);
  if (component->listening_) EraseFromBack(listeners_, component);
  if (component->hearsInsertions_) EraseFromBack(insertListeners_, component);
  component->listening_ = false;
  component->hearsInsertions_ = false;
  ForgetName(component);
  component->owner_ = nullptr;
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // A removed component is no longer watched, so the pair is dropped before the news travels on.
  if (operation == opRemove && component) RemoveFreeNotification(component);
  // The base passes it on to what it owns; a descendant's override calls this.
  // Newest first; a handler may free components, so the index is clamped each turn.
  const auto& list = operation == opInsert ? insertListeners_ : listeners_;
  for (auto i = static_cast<ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
    // The list is a reference and shows removals at once. If the handler at index 4 of 5 frees
    // three listeners, i becomes 3 and is clamped to 1, the last one left.
    i = std::min(i, static_cast<ptrdiff_t>(list.size()) - 1);
    if (i < 0) break;
    list[static_cast<size_t>(i)]->Notification(component, operation);
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (owner_ && component->owner_ == owner_) return;  // the owner tells both already
  auto add = [](std::vector<TComponent*>& list, TComponent* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  };
  // Both sides are recorded, so whichever is freed first tells the other and leaves no pointer
  // behind in its list.
  add(freeNotifies_, component);
  add(component->freeNotifies_, this);
  state_ += csFreeNotification;
  // Both must be among their owners' listeners, so that a removal announced there reaches
  // Notification, which drops the pair. Without an owner this waits until Insert.
  Listen();
  component->Listen();
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  // The two lists pair up: when this one is empty, neither holds the other.
  if (freeNotifies_.empty()) return;
  auto drop = [](std::vector<TComponent*>& list, TComponent* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
  };
  // Undoes both halves of the pair; csFreeNotification stays set.
  drop(freeNotifies_, component);
  drop(component->freeNotifies_, this);
}

void TComponent::SetState(TComponentStateItem item, bool on) {
  if (on) {
    state_ += item;
  } else {
    state_ -= item;
  }
}

void TComponent::SetDesigning(bool designing, bool children) {
  SetState(csDesigning, designing);
  if (children)
    for (TComponent* c : components_) c->SetDesigning(designing, true);
}

void TComponent::SetAncestor(bool ancestor) {
  SetState(csAncestor, ancestor);
  for (TComponent* c : components_) c->SetAncestor(ancestor);
}

void TComponent::SetInline(bool value) { SetState(csInline, value); }

void TComponent::Loaded() { state_ -= csLoading; }

std::string TComponent::GetNamePath() const { return name_; }

void TComponent::DefineProperties(TFiler& filer) {
  // A non-visual component's place in the designer travels as Left and Top.
  const TComponent* ancestor = Cast<TComponent>(filer.Ancestor());
  const int32_t info = designInfo_;
  // Compares both halves together, so a change of Top alone lets Left be written too. A half that
  // is 0 is left out. For 0x00100008, Left is 8 and Top is 16.
  const bool differs = !ancestor || ancestor->designInfo_ != info;
  filer.DefineProperty(
      "Left", [this](TReader& r) { ReadLeft(r); }, [this](TWriter& w) { WriteLeft(w); },
      differs && (info & 0xFFFF) != 0);
  filer.DefineProperty(
      "Top", [this](TReader& r) { ReadTop(r); }, [this](TWriter& w) { WriteTop(w); },
      differs && ((info >> 16) & 0xFFFF) != 0);
}

void TComponent::ReadLeft(TReader& reader) {
  // Cutting to 16 bits keeps a negative number out of the upper half: -8 is stored as 0xFFF8, and
  // the int16_t cast in WriteLeft turns it back into -8.
  const auto left = static_cast<uint16_t>(reader.ReadInteger());
  designInfo_ = static_cast<int32_t>((static_cast<uint32_t>(designInfo_) & 0xFFFF0000u) | left);
}
void TComponent::ReadTop(TReader& reader) {
  const auto top = static_cast<uint16_t>(reader.ReadInteger());
  // Widened to unsigned before the shift, since a top of 0x8000 or more would otherwise be shifted
  // into the sign bit of an int.
  designInfo_ = static_cast<int32_t>((static_cast<uint32_t>(designInfo_) & 0xFFFFu) | (uint32_t{top} << 16));
}
void TComponent::WriteLeft(TWriter& writer) { writer.WriteInteger(static_cast<int16_t>(designInfo_ & 0xFFFF)); }
void TComponent::WriteTop(TWriter& writer) { writer.WriteInteger(static_cast<int16_t>((designInfo_ >> 16) & 0xFFFF)); }

void TComponent::ReadState(TReader& reader) { reader.ReadData(this); }
void TComponent::WriteState(TWriter& writer) { writer.WriteData(this); }

TComponent* CreateComponent(const ClassInfo* cls, TComponent* owner) {
  // Checked before allocating, as the static_casts below rely on it.
  if (!cls->InheritsFrom(TComponent::StaticClass()))
    throw EInvalidCast(std::string(cls->Name()) + " is no component class");
  TObject* object = cls->Allocate();
  // The lambda captures nothing, so the owner travels as the untyped argument. Create is virtual,
  // so the override of the class itself runs.
  detail::RunCreate(
      object, [](TObject* o, void* a) { static_cast<TComponent*>(o)->Create(static_cast<TComponent*>(a)); }, owner);
  return static_cast<TComponent*>(object);
}

}  // namespace zyk
