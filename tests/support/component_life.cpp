#include "support/component_life.h"

#include <algorithm>

#include <vector>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {

namespace {

std::vector<std::string>& DefaultsKeptApart() {
  static std::vector<std::string> names;
  return names;
}

bool KeptApart(const ClassInfo& cls, const PropInfo& p) {
  const std::string name = std::string(cls.Name()) + "." + std::string(p.name);
  for (const std::string& kept : DefaultsKeptApart())
    if (kept == name) return true;
  return false;
}

std::vector<std::string>& SolesInProcess() {
  static std::vector<std::string> names;
  return names;
}

std::vector<std::string>& RefusalsAllowed() {
  static std::vector<std::string> names;
  return names;
}

/// Whether the property's setter refuses some values with an Exception by its contract.
bool MayRefuse(const TObject& object, const PropInfo& p) {
  const std::string name = std::string(object.ClassName()) + "." + std::string(p.name);
  for (const std::string& allowed : RefusalsAllowed())
    if (allowed == name) return true;
  return false;
}

std::vector<std::string>& ResetAfterTrials() {
  static std::vector<std::string> names;
  return names;
}

bool Listed(const std::vector<std::string>& names, const TObject& object, const PropInfo& p) {
  const std::string name = std::string(object.ClassName()) + "." + std::string(p.name);
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// Properties the life does not drive by value: the bounds are driven by the sizes painted, the name by the form.
bool Skipped(const PropInfo& p) {
  for (const char* name : {"Left", "Top", "Width", "Height", "Name"})
    if (p.name == name) return true;
  return false;
}

bool Ordinal(const PropInfo& p) {
  return p.published && !p.readOnly && p.getOrd && p.setOrd && p.type->kind != TypeKind::Class &&
         p.type->kind != TypeKind::Method;
}

/// The values to try: two others near the current one and both ends of the type.
std::vector<int64_t> Trials(const PropInfo& p, int64_t current) {
  const TypeInfo* t = p.type;
  if (t->kind == TypeKind::Enumeration) {
    const auto last = static_cast<int64_t>(t->names.size()) - 1;
    return {(current + 1) % (last + 1), 0, last};
  }
  if (t->kind == TypeKind::Set) return {current ^ 1, 0, current};
  const int64_t other = current + 1 <= t->maxValue ? current + 1 : current - 1;
  return {other, t->minValue, t->maxValue, -1, 0, other};
}

/// The value objects that a component publishes (not components: those are links).
std::vector<TPersistent*> ValueObjects(TObject* object) {
  std::vector<TPersistent*> out;
  for (const PropInfo* p : object->ClassType()->Properties().Published()) {
    if (p->type->kind != TypeKind::Class || !p->getObject) continue;
    auto* value = Cast<TPersistent>(p->getObject(object));
    if (value && !Cast<TComponent>(value)) out.push_back(value);
  }
  return out;
}

}  // namespace

void ComponentLife::DriveProperties(TObject* object, const std::string& path) {
  for (const PropInfo* p : object->ClassType()->Properties().Published()) {
    if (Skipped(*p)) continue;
    SCOPED_TRACE(path + "." + p->name);
    if (Ordinal(*p)) {
      const std::vector<int64_t> trials = Trials(*p, p->getOrd(object));
      for (int64_t v : trials) {
        if (MayRefuse(*object, *p)) {
          try {
            p->setOrd(object, v);
          } catch (const Exception&) {
            // refused by contract; the value stays as it was
          }
        } else {
          p->setOrd(object, v);
        }
        Paint();
      }
      if (Listed(ResetAfterTrials(), *object, *p) && p->defaultValue) p->setOrd(object, *p->defaultValue);
    } else if (p->type->kind == TypeKind::String && p->setString && !p->readOnly) {
      for (const std::string& s : {std::string(), std::string(2000, 'W'), std::string("Zähler\n-5 % \t&x")}) {
        p->setString(object, s);
        Paint();
      }
    }
  }
  for (TPersistent* value : ValueObjects(object)) DriveProperties(value, path + "." + value->ClassName());
}

bool KeepDefaultApart(std::string classAndProperty) {
  DefaultsKeptApart().push_back(std::move(classAndProperty));
  return true;
}

bool AllowRefusal(std::string classAndProperty) {
  RefusalsAllowed().push_back(std::move(classAndProperty));
  return true;
}

bool SoleInProcess(std::string className) {
  SolesInProcess().push_back(std::move(className));
  return true;
}

bool ResetAfterTrial(std::string classAndProperty) {
  ResetAfterTrials().push_back(std::move(classAndProperty));
  return true;
}

TEST_P(ComponentLife, CreateSetPaintStoreUnlinkFree) {
  const ClassInfo* cls = GetParam();
  TComponent* subject = CreateComponent(cls, form);
  ASSERT_NE(subject, nullptr) << cls->Name();
  // A non-visual component goes through the same life without the steps of a control.
  auto* control = Cast<TControl>(subject);
  // Defaults: what the class declares is what a new one holds.
  for (const PropInfo* p : cls->Properties().Published()) {
    if (p->defaultValue && p->getOrd && !KeptApart(*cls, *p)) {
      EXPECT_TRUE(p->IsDefault(subject)) << cls->Name() << "." << p->name;
    }
  }
  subject->SetName("Subject");
  ui.Show(form);
  if (control) {
    control->SetParent(form);
    control->SetBounds(10, 10, 120, 40);

    // Painting at sizes from nothing up, at run time and while designed.
    for (bool designing : {false, true}) {
      control->SetDesigning(designing);
      for (const TPoint size : {TPoint{0, 0}, TPoint{1, 1}, TPoint{3, 2}, TPoint{7, 30}, TPoint{40, 7}, TPoint{120, 40},
                                TPoint{400, 300}}) {
        control->SetBounds(5, 5, size.X, size.Y);
        Paint();
      }
    }
    control->SetDesigning(false);
    control->SetBounds(10, 10, 120, 40);
  }

  // Each published property to other values and to its extremes, painting after each.
  DriveProperties(subject, std::string(cls->Name()));
  if (control) {
    control->SetVisible(true);
    control->SetParent(form);
    control->SetBounds(10, 10, 120, 40);
  }
  Paint();

  // The form file brings back what was written.
  const std::string text = ComponentToText(form);
  const bool sole = std::find(SolesInProcess().begin(), SolesInProcess().end(), cls->Name()) != SolesInProcess().end();
  if (sole) subject->Free();
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  ASSERT_NE(copy->FindComponent("Subject"), nullptr) << text;
  // The subject's part of both files (the forms' own names differ).
  const auto subjectPart = [](const std::string& t) { return t.substr(t.find("object Subject")); };
  EXPECT_EQ(subjectPart(ComponentToText(copy)), subjectPart(text)) << cls->Name();
  copy->Free();
  if (sole) {
    subject = CreateComponent(cls, form);
    subject->SetName("Subject");
  }

  // Linked components freed first: every published link becomes empty, and the control still paints.
  for (const PropInfo* p : cls->Properties().Published()) {
    if (p->type->kind != TypeKind::Class || !p->setObject || !p->type->classType) continue;
    const ClassInfo* linkClass = p->type->classType;
    if (!linkClass->InheritsFrom(TComponent::StaticClass()) || !linkClass->CanCreate()) continue;
    SCOPED_TRACE(p->name);
    TComponent* link = CreateComponent(linkClass, form);
    TObject* before = p->getObject(subject);
    p->setObject(subject, link);
    if (p->getObject(subject) != link) {
      // A setter may refuse a component that does not fit (a wizard refuses a page of none); it then keeps its value.
      EXPECT_EQ(p->getObject(subject), before) << cls->Name() << "." << p->name;
      link->Free();
      continue;
    }
    Paint();
    link->Free();
    EXPECT_EQ(p->getObject(subject), nullptr) << cls->Name() << "." << p->name << " keeps a freed component";
    Paint();
  }

  subject->Free();
  Paint();
  EXPECT_EQ(form->FindComponent("Subject"), nullptr);
}

}  // namespace zyk
