// Components: objects with an owner, a name and a state, that form files hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/platform/rtl/box.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/persistent.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

struct TComponentNames;

class TReader;
class TWriter;

ZYK_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating,
         csFixups, csFreeNotification, csInline, csDesignInstance)
using TComponentState = Set<TComponentStateItem>;

ZYK_ENUM(TOperation, opInsert, opRemove)

/// Written in a class next to its Notification override when that override
/// reacts to opRemove only (it forgets components it refers to): components of
/// the class are then not told of insertions into their owner, which they would
/// pass on to nobody. A descendant that overrides Notification again without it
/// is told of everything.
#define ZYK_NOTIFIED_OF_REMOVALS_ONLY using ZykNotifiedOfRemovalsOnly = ZykSelf

class TComponent : public TPersistent {
  ZYK_CLASS(TComponent, TPersistent)

 public:
  /// Called for each child in the order form files store them.
  using TGetChildProc = Event<void(TComponent* child)>;

  /// Inserts the component into its owner (which may be nullptr) and takes over
  /// the owner's designing state.
  virtual void Create(TComponent* owner);

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  /// Raises EComponentError for an invalid identifier or a name already taken in the owner.
  virtual void SetName(const std::string& name);
  intptr_t Tag() const { return tag_; }
  void SetTag(intptr_t tag) { tag_ = tag; }
  /// A non-visual component's place in the designer: left in the low, top in the high 16 bits.
  int32_t DesignInfo() const { return designInfo_; }
  void SetDesignInfo(int32_t info) { designInfo_ = info; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  /// Owned components in creation order, newest last.
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  /// Case-insensitive; nullptr when none of the owned components has that name.
  TComponent* FindComponent(std::string_view name) const;
  TComponentState ComponentState() const { return state_; }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  /// Frees the owned components, newest first.
  void DestroyComponents();
  /// Sets csDestroying on this component and all it owns.
  void Destroying();

  /// Asks to be told (opRemove) when `component`, of any owner, is freed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  /// Whether a parent component, not the owner, writes this one to form files.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent) {}

  /// Lists the children that form files store, in the order they are written.
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root) {}
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual TComponent* GetChildParent() { return this; }
  virtual void SetChildOrder(TComponent* child, int order) {}

  void SetDesigning(bool designing, bool children = true);
  void SetAncestor(bool ancestor);
  void SetInline(bool value);

  /// Called for every component of a form once all of the form is read.
  virtual void Loaded();
  virtual void ReadState(TReader& reader);
  virtual void WriteState(TWriter& writer);

  std::string GetNamePath() const override;

 protected:
  void Destroy() override;
  /// Told when a component is inserted into or removed from the owner, or freed.
  virtual void Notification(TComponent* component, TOperation operation);
  virtual void ValidateRename(TComponent* component, const std::string& current, const std::string& next);
  virtual void ValidateInsert(TComponent* component) {}
  virtual void ValidateContainer(TComponent* component) {}
  TPersistent* GetOwner() const override { return owner_; }
  void DefineProperties(TFiler& filer) override;
  void Updating() { state_ += csUpdating; }
  void Updated() { state_ -= csUpdating; }
  void SetState(TComponentStateItem item, bool on);

  friend class TReader;
  friend class TWriter;

 private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);
  /// Puts this component among its owner's listeners, which insertions and removals are told to.
  void Listen();
  /// Puts this listener, and its owner up the chain, among those told of insertions too.
  void HearInsertions();
  /// Sets or clears the owner's field of this component's name, where the owner's class has one.
  void SetReference(bool enable);
  /// Raises EComponentError when `owner` has a field of the name that cannot hold this component's class.
  void CheckField(const TComponent& owner, const std::string& name) const;
  /// The index of the owned components' names, made on first need.
  TComponentNames& Names();
  /// Takes the component's name out of the index, where it names that component.
  void ForgetName(TComponent* component);
  void ReadLeft(TReader& reader);
  void ReadTop(TReader& reader);
  void WriteLeft(TWriter& writer);
  void WriteTop(TWriter& writer);

  TComponent* owner_ = nullptr;
  std::string name_;
  intptr_t tag_ = 0;
  int32_t designInfo_ = 0;
  TComponentState state_;
  std::vector<TComponent*> components_;
  // Owned components that hear of insertions and removals: those whose class
  // declares Notification, or that own components or watch others themselves.
  // The rest would only pass the news on to nobody, so a form of thousands of
  // plain components loads in linear time.
  std::vector<TComponent*> listeners_;
  // The listeners that hear of insertions as well, in the order of listeners_:
  // those whose class reacts to them, or that have such listeners of their own.
  std::vector<TComponent*> insertListeners_;
  Box<TComponentNames> names_;  ///< the owned components that have names; made with the first
  std::vector<TComponent*> freeNotifies_;
  bool listening_ = false;
  bool hearsInsertions_ = false;
};

using TComponentClass = const ClassInfo*;

/// Creates a component through a class reference.
TComponent* CreateComponent(const ClassInfo* cls, TComponent* owner);

/// True for a valid Pascal-style identifier (letter or _, then letters, digits, _).
bool IsValidIdent(std::string_view ident);

}  // namespace zyk
