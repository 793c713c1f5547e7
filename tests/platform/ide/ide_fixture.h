// A small designed form for the design-time tests: a component class with a published property of every kind,
// a sub-object with a font of its own, and a designer that records what it is told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/ide/ide_classes.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk::ide_test {

ZYK_ENUM(TFixtureShape, fsCircle, fsSquare, fsTriangle)
ZYK_ENUM(TFixtureOption, foBold, foWide, foLoud)
using TFixtureOptions = Set<TFixtureOption>;
// A string type the registry keeps apart from std::string: an editor registered for plain strings
// does not reach a property of this type.
ZYK_NAMED_STRING(TFixtureCaption)

/// A sub-object with properties of its own, one of them an object again.
class TFixtureInner : public TPersistent {
  ZYK_LOCAL_CLASS(TFixtureInner, TPersistent)

 public:
  // Font() dereferences font_ unchecked, so the font has to exist before the object is handed out.
  void Create() override { font_.Reset(New<TFont>()); }
  int Size() const { return size_; }
  void SetSize(int value) { size_ = value; }
  TFont& Font() const { return *font_; }
  // Copies into the font already owned. The pointer passed in is not kept, and a reference
  // obtained earlier from Font() still names the same object.
  void SetFont(TFont* value) { font_->Assign(value); }

 private:
  int size_ = 3;
  Owned<TFont> font_;
};
inline void TFixtureInner::Describe(ClassBuilder<TFixtureInner>& c) {
  // The declared default repeats the initial value of size_; change the two together, or a fresh
  // object no longer stands at its default.
  c.Published("Size", &TFixtureInner::Size, &TFixtureInner::SetSize).Default(3);
  c.Published("Font", &TFixtureInner::Font, &TFixtureInner::SetFont);
}

/// A published property of every kind the editors know.
class TFixture : public TComponent {
  ZYK_LOCAL_CLASS(TFixture, TComponent)

 public:
  void Create(TComponent* owner) override {
    // The base runs first to join the owner; the three sub-objects follow because Inner(), Lines()
    // and Items() dereference them without a check.
    Inherited::Create(owner);
    inner_.Reset(New<TFixtureInner>());
    lines_.Reset(New<TStringList>());
    items_.Reset(New<TCollection>(TCollectionItem::StaticClass()));
  }
  int Count() const { return count_; }
  void SetCount(int value) {
    // Counts calls, not changes: setting 5 over 5 still adds one, which is how a test sees that a
    // write went through the setter.
    ++countSets;
    count_ = value;
  }
  uint8_t Small() const { return small_; }
  void SetSmall(uint8_t value) { small_ = value; }
  char32_t Letter() const { return letter_; }
  void SetLetter(char32_t value) { letter_ = value; }
  TFixtureShape Shape() const { return shape_; }
  void SetShape(TFixtureShape value) { shape_ = value; }
  bool Active() const { return active_; }
  void SetActive(bool value) { active_ = value; }
  double Ratio() const { return ratio_; }
  void SetRatio(double value) { ratio_ = value; }
  std::string Text() const { return text_; }
  void SetText(std::string value) { text_ = std::move(value); }
  TFixtureCaption Caption() const { return caption_; }
  void SetCaption(TFixtureCaption value) { caption_ = std::move(value); }
  TFixtureOptions Options() const { return options_; }
  void SetOptions(TFixtureOptions value) { options_ = value; }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  TFixtureInner& Inner() const { return *inner_; }
  // Accepts an assignment and leaves inner_ as it is, the same object with the same contents.
  // Unlike Fixed, the property still has a setter.
  void SetInner(TFixtureInner*) {}
  TStrings& Lines() const { return *lines_; }
  // Copies the strings into the owned list, so the source stays with the caller.
  void SetLines(TStrings* value) { lines_->Assign(value); }
  TCollection& Items() const { return *items_; }
  void SetItems(TCollection* value) { items_->Assign(value); }
  TComponent* Buddy() const { return buddy_; }
  // Stores a plain reference: the fixture neither creates nor frees its buddy. It starts as null,
  // which the tests use as the class property without an object.
  void SetBuddy(TComponent* value) { buddy_ = value; }
  int Fixed() const { return 7; }

  TNotifyEvent OnClick;
  TNotifyEvent OnChange;
  // The int& parameter gives this event a signature other than TNotifyEvent, so the fixture covers
  // two event types.
  Event<void(TObject* sender, int& value)> OnCount;

  // Public so that a test can zero it after its own preparation and count from there.
  int countSets = 0;

 private:
  int count_ = 0;
  uint8_t small_ = 0;
  char32_t letter_ = U'a';
  TFixtureShape shape_ = fsCircle;
  bool active_ = false;
  double ratio_ = 0.5;
  std::string text_;
  TFixtureCaption caption_;
  TFixtureOptions options_;
  TColor color_ = clRed;
  Owned<TFixtureInner> inner_;
  Owned<TStringList> lines_;
  Owned<TCollection> items_;
  TComponent* buddy_ = nullptr;
};
inline void TFixture::Describe(ClassBuilder<TFixture>& c) {
  // The order of these calls is the order in which the editors appear, after the Name and Tag
  // inherited from TComponent. A property added or moved here changes the list that the
  // declaration-order test compares.
  c.Published("Count", &TFixture::Count, &TFixture::SetCount).Default(0);
  c.Published("Small", &TFixture::Small, &TFixture::SetSmall).Default(0);
  c.Published("Letter", &TFixture::Letter, &TFixture::SetLetter);
  c.Published("Shape", &TFixture::Shape, &TFixture::SetShape).Default(fsCircle);
  c.Published("Active", &TFixture::Active, &TFixture::SetActive).Default(false);
  c.Published("Ratio", &TFixture::Ratio, &TFixture::SetRatio);
  c.Published("Text", &TFixture::Text, &TFixture::SetText);
  c.Published("Caption", &TFixture::Caption, &TFixture::SetCaption);
  c.Published("Options", &TFixture::Options, &TFixture::SetOptions).Default(TFixtureOptions{});
  // Repeats the initial clRed of color_, as the defaults of Count, Small, Shape, Active and
  // Options repeat theirs.
  c.Published("Color", &TFixture::Color, &TFixture::SetColor).Default(clRed);
  c.Published("Inner", &TFixture::Inner, &TFixture::SetInner);
  c.Published("Lines", &TFixture::Lines, &TFixture::SetLines);
  c.Published("Items", &TFixture::Items, &TFixture::SetItems);
  c.Published("Buddy", &TFixture::Buddy, &TFixture::SetBuddy);
  // The null setter makes the property read-only: it still gets an editor, but setting a value
  // through it raises EPropertyError.
  c.Published("Fixed", &TFixture::Fixed, nullptr);
  c.Published("OnClick", &TFixture::OnClick);
  c.Published("OnChange", &TFixture::OnChange);
  c.Published("OnCount", &TFixture::OnCount);
}

/// A descendant, for the rules that hold for descendants.
class TFixtureChild : public TFixture {
  ZYK_LOCAL_CLASS(TFixtureChild, TFixture)
};
// Adds no property of its own. Count is still found through this class by inheritance, so the
// registration tests can ask for a descendant's inherited property.
inline void TFixtureChild::Describe(ClassBuilder<TFixtureChild>&) {}

/// A form-like root: its components are its children in its form file.
class TFixtureForm : public TComponent {
  ZYK_LOCAL_CLASS(TFixtureForm, TComponent)

 public:
  // Reports the directly owned components in index order; the root argument plays no part.
  // Components owned by a child are left for that child to report.
  void GetChildren(const TGetChildProc& proc, TComponent*) override {
    for (int i = 0; i < ComponentCount(); ++i) proc(Components(i));
  }
};
inline void TFixtureForm::Describe(ClassBuilder<TFixtureForm>&) {}

/// The designer of one root: records what the editors tell it.
class FakeDesigner : public TFormDesigner {
 public:
  // Keeps a bare pointer, so the root must outlive its use here. Null will do until SetRoot, but
  // GetComponentNames and GetComponent dereference the root and need a real one.
  explicit FakeDesigner(TComponent* root) : root_(root) {}
  void SetRoot(TComponent* root) { root_ = root; }

  bool IsDesignMsg(TControl*, TMessage&) override { return false; }
  void Modified() override { ++modified; }
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
  // Does not look at the names in use: "Button" gives "Button1" however often it is asked.
  std::string UniqueName(const std::string& base) override { return base + "1"; }
  TComponent* GetRoot() override { return root_; }
  TCustomForm* Form() override { return Cast<TCustomForm>(root_); }
  void SelectComponent(TPersistent* instance) override {
    selection.clear();
    selection.push_back(instance);
  }
  void SetSelections(const TComponentList& list) override {
    selection.clear();
    for (int i = 0; i < list.Count(); ++i) selection.push_back(list.Items(i));
    // Records which list object was passed, for comparing identity. The entries are copied to
    // selection because the list belongs to the caller and may be gone later.
    lastList = &list;
  }
  void GetSelections(TComponentList& list) override {
    // Appends without clearing, so entries the caller already had in the list stay in front.
    for (TPersistent* p : selection) list.Add(p);
  }
  void GetComponentNames(const ClassInfo* cls, FunctionRef<void(const std::string&)> add) override {
    // Offers the root's direct components of the class or a descendant of it. The root itself is
    // not among them, though GetComponent does find it by name.
    for (int i = 0; i < root_->ComponentCount(); ++i)
      if (root_->Components(i)->InheritsFrom(cls)) add(root_->Components(i)->Name());
  }
  TComponent* GetComponent(std::string_view name) override {
    // The root is compared first because FindComponent searches what the root owns, not the root.
    // With a root named "Form1", "form1" returns the root.
    if (SameText(name, root_->Name())) return root_;
    return root_->FindComponent(name);
  }
  std::string GetComponentName(TComponent* component) override { return component ? component->Name() : ""; }

  int modified = 0;
  std::vector<TPersistent*> selection;
  const TComponentList* lastList = nullptr;

 private:
  TComponent* root_;
};

/// The host's editors registered, as the designer has them.
inline void UseHostEditors() { InitializeUnit(IdeClassesUnit); }

}  // namespace zyk::ide_test
