/*
 * Stores the field layout of a data set as one ini entry per field and applies it again later.
 * SaveState writes name, width and visibility under a value name made from the position;
 * RestoreState asks ValueName for the same names, splits each entry with Parts and finds the field
 * by its name. Both take the ini control from Store and do nothing without one or without a data
 * set.
 */
#include <zyk/data/layout/db_restore_grid.h>

#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

constexpr int kLetterPositions = 32;  ///< "EA" to "E`"; "Ea" would be taken for "EA"
// Fields from the 256th on are not saved; the count handed to WriteStringsExt is a uint8_t, which
// holds no more than 255.
constexpr int kMostEntries = 255;

/// The parts of a stored value: name, width, visibility.
std::vector<std::string> Parts(const std::string& value) {
  // "NAME,20,1" gives three parts and "NAME," two, the second empty. An empty string gives one
  // empty part, so the result is never an empty list.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = value.find(',', start);
    parts.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

// Finds the single component of `owner` that `is` accepts. With no owner, no match or several
// matches the answer is null; `only` then may hold the last match, so the count decides.
template <class F>
TComponent* OnlyOne(TComponent* owner, F&& is) {
  TComponent* only = nullptr;
  int count = 0;
  for (int i = 0; owner && i < owner->ComponentCount(); ++i) {
    if (is(owner->Components(i))) {
      only = owner->Components(i);
      ++count;
    }
  }
  return count == 1 ? only : nullptr;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKDBRestoreGrid)
void TZYKDBRestoreGrid::Describe(ClassBuilder<TZYKDBRestoreGrid>& c) {
  using G = TZYKDBRestoreGrid;
  c.Published("DataSource", &G::DataSource, &G::SetDataSource);
  c.Published("Options", &G::Options, &G::SetOptions).Default(TZYKDBRestoreGridOptions{rgIndex, rgVisible, rgWidth});
  c.Publish({"IniLink", "IniUse", "Section", "About"});
}

void TZYKDBRestoreGrid::Create(TComponent* owner) {
  Inherited::Create(owner);
  options_ = {rgIndex, rgVisible, rgWidth};
  SetSectionDefault();
  if (auto* source = Cast<TDataSource>(OnlyOne(owner, [](TComponent* c) { return Cast<TDataSource>(c) != nullptr; }))) {
    SetDataSource(source);
    SetSectionDefault();
  }
  // Inserted before IniUse takes its default, a new component links the form's only ini control.
  if (!IniLink()) {
    if (auto* ini = Cast<TZYKIniCtrl>(OnlyOne(owner, [](TComponent* c) { return Cast<TZYKIniCtrl>(c) != nullptr; })))
      SetIniLink(ini);
  }
}

void TZYKDBRestoreGrid::SetDataSource(TDataSource* value) {
  if (value == dataSource_) return;
  dataSource_ = value;
  if (value) {
    // Asks for the removal notice also when the source has another owner, so that Notification can
    // drop the pointer before it dangles.
    value->FreeNotification(this);
  } else {
    SetSection("");  // recomputed at once, now without a data set
  }
}

void TZYKDBRestoreGrid::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove) {
    // Cleared directly, since SetDataSource(nullptr) would set the section too.
    if (component == dataSource_) dataSource_ = nullptr;  // the section stays
    return;
  }
  if (component == this) return;
  // A source added later is adopted only while none is linked, and the section is then named anew;
  // further sources change nothing.
  if (auto* source = Cast<TDataSource>(component); source && !dataSource_) {
    SetDataSource(source);
    SetSectionDefault();
  }
  if (auto* ini = Cast<TZYKIniCtrl>(component); ini && IniUse() == ioUseLink && !IniLink()) SetIniLink(ini);
}

void TZYKDBRestoreGrid::CreateSectionDefault(std::string& section) {
  // A section with anything but blanks in it is kept.
  if (!Trim(section).empty()) return;
  const std::string form = Owner() ? Owner()->Name() : std::string();
  std::string className = ClassName();
  // Cuts the first four characters: TZYKDBRestoreGrid becomes DBRestoreGrid. On Form1 with the
  // data set Table1 the section is "Form1.Table1.DBRestoreGrid", without a data set
  // "Form1.DBRestoreGrid".
  className = className.size() > 4 ? className.substr(4) : className;
  TDataSet* data = dataSource_ ? dataSource_->DataSet() : nullptr;
  section = data ? form + "." + data->Name() + "." + className : form + "." + className;
}

TZYKIniCtrl* TZYKDBRestoreGrid::Store() const {
  switch (IniUse()) {
    case ioUseLink:
      return IniLink();
    case ioUseGlobal:
      return ZYKApplication ? ZYKApplication->IniCtrl() : nullptr;
    default:
      return nullptr;
  }
}

std::string TZYKDBRestoreGrid::ValueName(const TZYKIniCtrl& ini, int position) {
  // With a letter counter, position 31 still takes its name from the counter, while position 32
  // becomes "E32".
  if (ini.AlphaCounter() && position >= kLetterPositions) return "E" + std::to_string(position);
  return ini.CounterName("E", position);
}

void TZYKDBRestoreGrid::RestoreState() {
  TZYKIniCtrl* ini = Store();
  TDataSet* data = dataSource_ ? dataSource_->DataSet() : nullptr;
  if (!ini || !data) return;
  Owned<TStringList> values = MakeOwned<TStringList>();
  ini->ReadSectionValues(GetSection(), *values);
  if (values->Count() == 0) return;
  // Going upwards lets each move settle one position. With C, A, B present and A, B, C stored,
  // step 0 gives A, C, B and step 1 gives A, B, C, which step 2 leaves as it is.
  for (int i = 0; i < data->FieldCount(); ++i) {
    const std::vector<std::string> parts = Parts(values->Values(ValueName(*ini, i)));
    // A position without an entry is passed over, and the later ones are still applied.
    if (parts.empty() || parts[0].empty()) continue;
    TField* field = nullptr;
    for (int f = 0; f < data->FieldCount() && !field; ++f)
      if (data->Fields(f)->FieldName() == parts[0]) field = data->Fields(f);
    // The stored field is no longer in the data set; the others still get their layout.
    if (!field) continue;
    if (options_.Contains(rgIndex)) field->SetIndex(i);
    if (options_.Contains(rgWidth)) field->SetDisplayWidth(StrToInt(parts.size() > 1 ? parts[1] : ""));
    if (options_.Contains(rgVisible)) field->SetVisible(StrToInt(parts.size() > 2 ? parts[2] : "") != 0);
  }
}

void TZYKDBRestoreGrid::SaveState() {
  if (ComponentState().Contains(csDesigning)) return;
  TZYKIniCtrl* ini = Store();
  TDataSet* data = dataSource_ ? dataSource_->DataSet() : nullptr;
  if (!ini || !data) return;
  // A data set that has no fields (closed before its form) leaves the stored layout alone.
  if (data->FieldCount() == 0) return;
  Owned<TStringList> list = MakeOwned<TStringList>();
  for (int i = 0; i < data->FieldCount() && i < kMostEntries; ++i) {
    const TField* field = data->Fields(i);
    // A visible field NAME of width 20 is stored as "NAME,20,1", the order in which RestoreState
    // reads the parts.
    list->Add(field->FieldName() + "," + std::to_string(field->DisplayWidth()) + "," + (field->Visible() ? "1" : "0"));
  }
  // Without this, entries of an earlier, longer list would stay in the section behind the new
  // ones.
  ini->EraseSection(GetSection());
  if (!ini->AlphaCounter() || list->Count() <= kLetterPositions) {
    ini->WriteStringsExt(GetSection(), "E", *list, static_cast<uint8_t>(list->Count()));
    return;
  }
  Owned<TStringList> lettered = MakeOwned<TStringList>();
  for (int i = 0; i < kLetterPositions; ++i) lettered->Add(list->Strings(i));
  ini->WriteStringsExt(GetSection(), "E", *lettered, kLetterPositions);
  // With 40 fields the first 32 were written as lettered entries above, and these follow one by
  // one as "E32" to "E39", the names RestoreState will ask for.
  for (int i = kLetterPositions; i < list->Count(); ++i)
    ini->WriteString(GetSection(), ValueName(*ini, i), list->Strings(i));
}

}  // namespace zyk
