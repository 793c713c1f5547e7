/*
 * Edits a set stored as the bits of an ordinal, either as one "[a,b]" text or through a Boolean
 * row for each element. ElementNames gives the order of the elements, and BitOf turns a position
 * in that list into a bit, so the two must stay in step. Writing the text replaces the whole set,
 * while a row changes one bit in each object's own set.
 */
#include <zyk/platform/ide/editors/set_editors.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {

// The bit of element `index` of the names list: sets of a range that starts above zero keep element n at bit n.
int BitOf(const TypeInfo* setType, size_t index) {
  const TypeInfo* element = setType->element;
  // For an unnamed range 5..8, index 0 is element 5 and gives bit 5. Named elements use their
  // index directly.
  if (element && element->names.empty()) return static_cast<int>(element->minValue + static_cast<int64_t>(index));
  return static_cast<int>(index);
}

// Shifting a 64-bit value by 64 or more is undefined in C++. A bit outside 0..63 gives an empty
// mask instead, which reads as not held and changes nothing when written.
uint64_t BitMask(int bit) { return bit >= 0 && bit < 64 ? uint64_t{1} << bit : 0; }

}  // namespace

ZYK_CLASS_DEFINITION(TSetProperty)
void TSetProperty::Describe(ClassBuilder<TSetProperty>&) {}

std::vector<std::string> TSetProperty::ElementNames(const TypeInfo* setType) {
  const TypeInfo* element = setType->element;
  // Without an element type the list is empty, so the set shows as "[]" and has no rows beneath
  // it.
  if (!element) return {};
  if (!element->names.empty()) return element->names;
  std::vector<std::string> names;
  // Stops after 64 names, as many as the ordinal has bits, so a wide range can't produce an
  // endless list.
  for (int64_t v = element->minValue; v <= element->maxValue && v - element->minValue < 64; ++v)
    names.push_back(std::to_string(v));
  return names;
}

TPropertyAttributes TSetProperty::GetAttributes() { return {paMultiSelect, paSubProperties, paReadOnly, paRevertable}; }

std::string TSetProperty::GetValue() {
  const auto bits = static_cast<uint64_t>(GetOrdValue());
  const std::vector<std::string> names = ElementNames(GetPropType());
  std::string text = "[";
  for (size_t i = 0; i < names.size(); ++i) {
    if (!(bits & BitMask(BitOf(GetPropType(), i)))) continue;
    // The text starts as "[", so a length above 1 means an element is already there. With names a,
    // b, c and bits 101, the result is "[a,c]".
    if (text.size() > 1) text += ',';
    text += names[i];
  }
  return text + "]";
}

void TSetProperty::GetProperties(TGetPropEditProc add) {
  const std::vector<std::string> names = ElementNames(GetPropType());
  std::vector<TPersistent*> objects;
  for (int i = 0; i < PropCount(); ++i) objects.push_back(GetComponent(i));
  for (size_t i = 0; i < names.size(); ++i) {
    // Every row gets the same objects and property as the set itself; only the bit and name tell
    // the rows apart. SetElement must come before add, since the editor is moved away there.
    Owned<TPropertyEditor> editor =
        MakePropertyEditor(TSetElementProperty::StaticClass(), Designer(), objects, GetPropInfo());
    static_cast<TSetElementProperty*>(editor.Get())->SetElement(BitOf(GetPropType(), i), names[i]);
    add(std::move(editor));
  }
}

void TSetProperty::SetValue(const std::string& value) {
  std::string text = Trim(value);
  if (text.size() < 2 || text.front() != '[' || text.back() != ']')
    throw EPropertyError("Invalid property value: a set is written as [a,b]");
  text = text.substr(1, text.size() - 2);
  const std::vector<std::string> names = ElementNames(GetPropType());
  uint64_t bits = 0;
  size_t start = 0;
  // The bound includes the end of the text, so "a," yields a last empty item and is refused. For
  // "[]" the loop runs once with an empty item, which passes because the whole text is blank, and
  // the set becomes empty.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = Trim(std::string_view(text).substr(start, end - start));
    if (!item.empty()) {
      size_t found = names.size();
      for (size_t i = 0; i < names.size(); ++i)
        if (SameText(names[i], item)) found = i;
      if (found == names.size()) throw EPropertyError("Invalid property value: " + item + " is no element");
      // Elements are joined with OR, so their order doesn't matter and naming one twice has no
      // further effect.
      bits |= BitMask(BitOf(GetPropType(), found));
    } else if (!Trim(text).empty()) {
      throw EPropertyError("Invalid property value: an element is missing");
    }
    start = end + 1;
  }
  // Reached only when every item was recognised, so an error leaves the old set in place.
  SetOrdValue(static_cast<int64_t>(bits));
}

ZYK_CLASS_DEFINITION(TSetElementProperty)
void TSetElementProperty::Describe(ClassBuilder<TSetElementProperty>&) {}

void TSetElementProperty::SetElement(int bit, std::string name) {
  bit_ = bit;
  name_ = std::move(name);
}

bool TSetElementProperty::Holds(int index) const { return static_cast<uint64_t>(GetOrdValueAt(index)) & BitMask(bit_); }

// Looks at this element's bit alone: sets 011 and 001 agree on bit 0 but not on bit 1.
bool TSetElementProperty::AllEqual() {
  for (int i = 1; i < PropCount(); ++i)
    if (Holds(i) != Holds(0)) return false;
  return true;
}

TPropertyAttributes TSetElementProperty::GetAttributes() {
  return TypedValue({paMultiSelect, paValueList, paSortList});
}

std::string TSetElementProperty::GetValue() { return Holds(0) ? "True" : "False"; }

void TSetElementProperty::GetValues(TGetStrProc add) {
  add("False");
  add("True");
}

void TSetElementProperty::SetValue(const std::string& value) {
  const std::string text = Trim(value);
  bool on = false;
  if (SameText(text, "True")) {
    on = true;
  } else if (!SameText(text, "False")) {
    throw EPropertyError("Invalid property value: " + value);
  }
  // Each object keeps the other elements of its own set.
  for (int i = 0; i < PropCount(); ++i) {
    const auto bits = static_cast<uint64_t>(GetOrdValueAt(i));
    // Starting from 101, turning bit 1 on gives 111 and turning bit 0 off gives 100. One shared
    // value for all objects would overwrite their other elements.
    WritablePropAt(i).setOrd(GetComponent(i), static_cast<int64_t>(on ? bits | BitMask(bit_) : bits & ~BitMask(bit_)));
  }
  Modified();
}

}  // namespace zyk
