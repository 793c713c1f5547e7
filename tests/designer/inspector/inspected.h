// A component with a published property of every kind the inspector shows, and a small designer of a form that
// holds such components, for the inspector's and the collection editor's tests.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk::test {

ZYK_ENUM(TInspectedShape, isCircle, isSquare, isTriangle)
ZYK_ENUM(TInspectedOption, ioBold, ioWide, ioShadow)
using TInspectedOptions = Set<TInspectedOption>;

/// Two levels of sub-objects: "Part.Inner.Depth".
class TInspectedInner : public TPersistent {
  ZYK_LOCAL_CLASS(TInspectedInner, TPersistent)

 public:
  int Depth() const { return depth_; }
  void SetDepth(int v) { depth_ = v; }

 private:
  int depth_ = 1;
};

class TInspectedPart : public TPersistent {
  ZYK_LOCAL_CLASS(TInspectedPart, TPersistent)

 public:
  void Create() override;
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; }
  TInspectedInner* Inner() const { return inner_.Get(); }
  void SetInner(TInspectedInner* v) { inner_->SetDepth(v->Depth()); }

 private:
  int width_ = 10;
  Owned<TInspectedInner> inner_;
};

class TInspectedItem : public TCollectionItem {
  ZYK_LOCAL_CLASS(TInspectedItem, TCollectionItem)

 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  std::string DisplayName() const override { return caption_; }

 private:
  std::string caption_;
};

class TInspected : public TComponent {
  ZYK_LOCAL_CLASS(TInspected, TComponent)

 public:
  void Create(TComponent* owner) override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { caption_ = v; }
  /// Refuses a negative count with a message.
  int Count() const { return count_; }
  void SetCount(int v);
  bool Active() const { return active_; }
  void SetActive(bool v) { active_ = v; }
  TInspectedShape Shape() const { return shape_; }
  void SetShape(TInspectedShape v) { shape_ = v; }
  TInspectedOptions Options() const { return options_; }
  void SetOptions(TInspectedOptions v) { options_ = v; }
  TInspectedPart* Part() const { return part_.Get(); }
  void SetPart(TInspectedPart* v) { part_->SetWidth(v->Width()); }
  TInspected* Link() const { return link_; }
  void SetLink(TInspected* v) { link_ = v; }
  TCollection* Items() const { return items_.Get(); }
  void SetItems(TCollection* v) { items_->Assign(v); }
  /// Read-only: the number of items.
  int Total() const { return items_->Count(); }
  const std::string& Note() const { return note_; }
  void SetNote(const std::string& v) { note_ = v; }

  TNotifyEvent OnChange;
  TNotifyEvent OnClick;

 protected:
  void Destroy() override;

 private:
  std::string caption_;
  int count_ = 0;
  bool active_ = false;
  TInspectedShape shape_ = isCircle;
  TInspectedOptions options_;
  Owned<TInspectedPart> part_;
  TInspected* link_ = nullptr;
  Owned<TCollection> items_;
  std::string note_;
};

/// The designer of one form: selections as a list of objects, Modified counted and told to the design windows.
class FakeDesigner : public TFormDesigner {
 public:
  explicit FakeDesigner(TCustomForm* form) : form_(form) { selection_.Reset(New<TComponentList>()); }

  TCustomForm* Form() override { return form_; }
  void SelectComponent(TPersistent* instance) override;
  void SetSelections(const TComponentList& list) override;
  void GetSelections(TComponentList& list) override;
  void GetComponentNames(const ClassInfo* cls, FunctionRef<void(const std::string&)> add) override;
  TComponent* GetComponent(std::string_view name) override;
  std::string GetComponentName(TComponent* component) override { return component ? component->Name() : ""; }

  bool IsDesignMsg(TControl*, TMessage&) override { return false; }
  void Modified() override;
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
  std::string UniqueName(const std::string& base) override { return base + "1"; }
  TComponent* GetRoot() override { return form_; }

  /// Frees a component of the form as the designer's delete does: the design windows hear of it first.
  void Delete(TComponent* component);

  int modifications = 0;
  const TComponentList& Selection() const { return *selection_; }

 private:
  TCustomForm* form_;
  Owned<TComponentList> selection_;
};

}  // namespace zyk::test
