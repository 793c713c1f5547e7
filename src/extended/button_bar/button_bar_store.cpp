// Saving and restoring the bar's sections: in a settings store (values named after IniKey in IniSection) or in
// a section file (a component stream of the sections), when the bar is loaded and before it goes.
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/application_exception.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/system/settings/setting_text.h>

namespace zyk {

namespace {

// The value names after IniKey. Those of a section end in its index; those of an item in the item's index, and
// from the second section on in the section's index, an underscore and the item's index.
constexpr std::string_view kSecCount = "SecCount", kSecName = "SecName", kSecListIndex = "SecListIndex",
                           kIconSmall = "IconSmall", kSecHint = "SecHint", kSecScrollPos = "SecScrollPos",
                           kItemCount = "ItemCount", kItemName = "ItemName", kItemImageIndex = "ItemImageIndex",
                           kItemHint = "ItemHint", kItemEnabled = "ItemEnabled", kSectionOpen = "SectionOpen";
// These names get an index appended, so IsBarValue tests what follows them. The section count and
// the open section are written with an empty suffix and are compared as whole names instead.
constexpr std::string_view kIndexedNames[] = {kSecName,   kSecListIndex, kIconSmall,      kSecHint,  kSecScrollPos,
                                              kItemCount, kItemName,     kItemImageIndex, kItemHint, kItemEnabled};

// Saving and loading both build item names here, so they must agree. Item 4 of section 0 ends in
// "4", item 4 of section 2 in "2_4".
std::string ItemSuffix(int section, int item) {
  return section == 0 ? std::to_string(item) : std::to_string(section) + "_" + std::to_string(item);
}

// Accepts one or more digits and, if `underscore` is set, a single underscore with something on
// both sides: "12" and "2_4" pass, while "", "_4", "2_" and "1_2_3" fail.
bool AllDigits(std::string_view text, bool underscore) {
  if (text.empty()) return false;
  bool seenUnderscore = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') continue;
    if (underscore && c == '_' && !seenUnderscore && i > 0 && i + 1 < text.size()) {
      seenUnderscore = true;
      continue;
    }
    return false;
  }
  return true;
}

// Folds just the letters a to z, as StoredValues::Upper does; other bytes must match exactly.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i], b = prefix[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
    if (a != b) return false;
  }
  return true;
}

/// Whether a value name is one the bar writes under `key`: its fixed names followed by their indices.
bool IsBarValue(std::string_view name, std::string_view key) {
  if (!StartsWithNoCase(name, key)) return false;
  // With the key "Bar", the name "BarItemName2_4" leaves "ItemName2_4" here; the fixed part
  // ItemName matches and "2_4" passes as an item index, so the value counts as the bar's.
  const std::string_view rest = name.substr(key.size());
  // The equal length turns the prefix test into a test of the whole name, so "SecCount2" is not
  // taken for the count.
  if (rest.size() == kSecCount.size() && StartsWithNoCase(rest, kSecCount)) return true;
  if (rest.size() == kSectionOpen.size() && StartsWithNoCase(rest, kSectionOpen)) return true;
  for (std::string_view fixed : kIndexedNames) {
    if (!StartsWithNoCase(rest, fixed)) continue;
    // ItemCount belongs to a section and ends in a plain number, so "ItemCount1_2" is refused
    // while "ItemName1_2" is accepted.
    const bool item = fixed.starts_with("Item") && fixed != kItemCount;
    if (AllDigits(rest.substr(fixed.size()), item)) return true;
  }
  return false;
}

/// The section's values as the store holds them, read once, by upper-cased name.
class StoredValues {
 public:
  StoredValues(TZYKIniCtrl& ini, const std::string& section) {
    Owned<TStringList> lines = MakeOwned<TStringList>();
    ini.ReadSectionValues(section, *lines);
    for (int i = 0; i < lines->Count(); ++i) {
      const std::string line = lines->Strings(i);
      // The first equals sign ends the name, so a caption or hint may itself contain further
      // equals signs.
      const size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      // emplace keeps the entry that is already there: of two names that differ in case alone, the
      // first line wins.
      values_.emplace(Upper(line.substr(0, equals)), line.substr(equals + 1));
    }
  }
  std::string Text(const std::string& name, const std::string& fallback) const {
    const auto it = values_.find(Upper(name));
    return it == values_.end() ? fallback : it->second;
  }
  // The fallback serves both a missing value and a text that does not parse as an integer.
  int Integer(const std::string& name, int fallback) const {
    const auto it = values_.find(Upper(name));
    return it == values_.end() ? fallback : setting_text::ParseInteger(it->second).value_or(fallback);
  }
  bool Boolean(const std::string& name, bool fallback) const { return Integer(name, fallback ? 1 : 0) != 0; }

 private:
  static std::string Upper(std::string text) {
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
  }
  std::unordered_map<std::string, std::string> values_;
};

}  // namespace

// The flag picks the source: unset reads the settings store, set reads the file whose name the
// event supplies. If the handler leaves the name empty, nothing is loaded.
void TZYKButtonBar::LoadSections() {
  if (!saveAndRestore_) return DoIniLoadSections();
  std::string fileName;
  OnGetSectionStoreFilename(this, fileName);
  if (!fileName.empty()) LoadSectionsFromFile(fileName);
}

void TZYKButtonBar::StoreSections() {
  // The flag is raised before the work starts, so a second call returns at once, even when the
  // first one failed halfway.
  if (std::exchange(stored_, true)) return;
  try {
    if (!saveAndRestore_) return DoIniStoreSections();
    std::string fileName;
    OnGetSectionStoreFilename(this, fileName);
    if (!fileName.empty()) StoreSectionsToFile(fileName);
  } catch (...) {
    // The bar goes all the same; what failed is told as any error of a handler.
    ApplicationHandleException(this);
  }
}

void TZYKButtonBar::DoIniLoadSections() {
  // The pointer stays null for other settings of iniUse_, for a link that is not set and for a
  // missing application object. The event then fires with a null store, and the handler has to
  // supply the data.
  TZYKIniCtrl* ini = iniUse_ == ioUseLink                       ? iniLink_
                     : iniUse_ == ioUseGlobal && ZYKApplication ? ZYKApplication->IniCtrl()
                                                                : nullptr;
  if (ini)
    IniLoadSections(*ini);
  else
    OnIniReadData(this, nullptr, iniSection_);
}

void TZYKButtonBar::DoIniStoreSections() {
  TZYKIniCtrl* ini = iniUse_ == ioUseLink                       ? iniLink_
                     : iniUse_ == ioUseGlobal && ZYKApplication ? ZYKApplication->IniCtrl()
                                                                : nullptr;
  if (ini)
    IniStoreSections(*ini);
  else
    OnIniWriteData(this, nullptr, iniSection_);
}

void TZYKButtonBar::IniStoreSections(TZYKIniCtrl& ini) {
  const std::string& key = iniKey_;
  const TZYKBBIniSaveOptions o = iniSaveOptions_;
  // Collected first and handed over in one call. The old values to drop are chosen by name through
  // IsBarValue and not by the save options, so when a bar shrinks from three sections to two, the
  // former SecName2 is matched although nothing new is written for it.
  std::vector<std::pair<std::string, std::string>> values;
  auto put = [&](std::string_view name, const std::string& suffix, std::string text) {
    values.emplace_back(key + std::string(name) + suffix, std::move(text));
  };
  auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
  const int count = sections_->Count();
  // The section count, like each item count below, is written whatever the options say, because
  // loading uses it to know how many sections to create.
  put(kSecCount, "", std::to_string(count));
  for (int i = 0; i < count; ++i) {
    const TZYKButtonBarSection& section = *sections_->Items(i);
    const std::string s = std::to_string(i);
    if (o.Contains(ssSectionName)) put(kSecName, s, section.Caption());
    if (o.Contains(ssSectionListIndex)) put(kSecListIndex, s, std::to_string(section.ListIndex()));
    if (o.Contains(ssIconState)) put(kIconSmall, s, flag(section.UseSmallImages()));
    if (o.Contains(ssSectionHint)) put(kSecHint, s, section.Hint());
    if (o.Contains(ssSectionScrollPos)) put(kSecScrollPos, s, std::to_string(section.ScrollPos));
    const TZYKButtonBarItems& items = section.Items();
    put(kItemCount, s, std::to_string(items.Count()));
    for (int n = 0; n < items.Count(); ++n) {
      const TZYKButtonBarItem& item = *items.Items(n);
      const std::string at = ItemSuffix(i, n);
      if (o.Contains(ssItemNames)) put(kItemName, at, item.Caption());
      if (o.Contains(ssItemImageIndex)) put(kItemImageIndex, at, std::to_string(item.ImageIndex()));
      if (o.Contains(ssItemHint)) put(kItemHint, at, item.Hint());
      if (o.Contains(ssItemEnabled)) put(kItemEnabled, at, flag(item.Enabled()));
    }
  }
  if (o.Contains(ssSectionOpen)) put(kSectionOpen, "", std::to_string(activeSection_));
  // Only the bar's own values go: the section is shared with other components and the application.
  ini.ReplaceValues(
      iniSection_, [&key](std::string_view name) { return IsBarValue(name, key); }, values);
  // Fires after the bar's own values have been handed over, with the store they went to.
  OnIniWriteData(this, &ini, iniSection_);
}

// Rebuilds the sections from the counts and fills in the values whose option is set; a property
// whose option is not set keeps what a new section or item starts with. The event comes last, so
// its handler meets the finished sections.
void TZYKButtonBar::IniLoadSections(TZYKIniCtrl& ini) {
  const StoredValues stored(ini, iniSection_);
  const std::string& key = iniKey_;
  const TZYKBBIniSaveOptions o = iniSaveOptions_;
  auto name = [&key](std::string_view fixed, const std::string& suffix) { return key + std::string(fixed) + suffix; };
  // A count that is missing, unreadable, zero or negative leaves the present sections untouched;
  // the open section is still read below.
  const int count = stored.Integer(name(kSecCount, ""), 0);
  if (count > 0) {
    // Editing has to end before Clear removes the sections and their items.
    CancelEditMode();
    UpdateBatch batch(*sections_);
    sections_->Clear();
    for (int i = 0; i < count; ++i) {
      TZYKButtonBarSection& section = *sections_->Add();
      const std::string s = std::to_string(i);
      if (o.Contains(ssSectionName)) section.SetCaption(stored.Text(name(kSecName, s), ""));
      if (o.Contains(ssSectionListIndex)) section.SetListIndex(stored.Integer(name(kSecListIndex, s), 0));
      // Must come before ScrollPos is restored, since a change of this setting scrolls the section
      // to the top. With small icons and a position of 40 stored, the change gives 0 and the later
      // line puts back 40.
      if (o.Contains(ssIconState)) section.SetUseSmallImages(stored.Boolean(name(kIconSmall, s), false));
      if (o.Contains(ssSectionHint)) section.SetHint(stored.Text(name(kSecHint, s), ""));
      if (o.Contains(ssSectionScrollPos)) section.ScrollPos = stored.Integer(name(kSecScrollPos, s), 0);
      // A missing or negative count gives a section without items, as the loop below then does not
      // run.
      const int items = stored.Integer(name(kItemCount, s), 0);
      TZYKButtonBarItems& list = section.Items();
      UpdateBatch itemBatch(list);
      for (int n = 0; n < items; ++n) {
        TZYKButtonBarItem& item = *list.Add();
        const std::string at = ItemSuffix(i, n);
        if (o.Contains(ssItemNames)) item.SetCaption(stored.Text(name(kItemName, at), ""));
        if (o.Contains(ssItemImageIndex)) item.SetImageIndex(stored.Integer(name(kItemImageIndex, at), 0));
        if (o.Contains(ssItemHint)) item.SetHint(stored.Text(name(kItemHint, at), ""));
        // Falls back to true, the state a new item has, so that a value missing from the store
        // does not disable the item.
        if (o.Contains(ssItemEnabled)) item.SetEnabled(stored.Boolean(name(kItemEnabled, at), true));
      }
    }
  }
  // A negative value opens the first section; one past the last is mended by the next paint.
  if (o.Contains(ssSectionOpen)) activeSection_ = std::max(0, stored.Integer(name(kSectionOpen, ""), 0));
  OnIniReadData(this, &ini, iniSection_);
}

// The section file.

void TZYKButtonBar::StoreSectionsToStream(TStream& stream) {
  // The sections travel in a temporary component, because a component stream needs a component at
  // its root. It gets copies, so writing does not touch the bar's own sections.
  auto* store = New<TZYKButtonBarStoreComp>(this);
  // Frees the temporary component on every way out, also when writing raises an exception.
  ScopeExit freeStore([store] { store->Free(); });
  store->Sections().Assign(sections_.Get());
  WriteComponentToStream(stream, store);
}

void TZYKButtonBar::LoadSectionsFromStream(TStream& stream) {
  // Read into a store of its own first: a stream that does not read leaves the bar as it was.
  auto* store = New<TZYKButtonBarStoreComp>(this);
  ScopeExit freeStore([store] { store->Free(); });
  ReadComponentFromStream(stream, store);
  // Reached once the stream has been read in full, so a failed read does not interrupt an edit in
  // progress either.
  CancelEditMode();
  // Copies the sections into the bar's own collection; this has to happen before the guard frees
  // the temporary component on return.
  sections_->Assign(&store->Sections());
}

void TZYKButtonBar::StoreSectionsToFile(const std::string& fileName) {
  // The whole stream is made before the file is replaced, so that a failure leaves the old file.
  Owned<TMemoryStream> memory = MakeOwned<TMemoryStream>();
  // The memory stream holds the finished bytes before fmCreate empties an existing file of that
  // name.
  StoreSectionsToStream(*memory);
  Owned<TFileStream> file = MakeOwned<TFileStream>(fileName, fmCreate);
  file->WriteBuffer(memory->Memory(), memory->Size());
}

void TZYKButtonBar::LoadSectionsFromFile(const std::string& fileName) {
  // Without a file, as before the first save, the bar keeps the sections it has.
  if (!FileExists(fileName)) return;
  Owned<TFileStream> file = MakeOwned<TFileStream>(fileName, fmOpenRead);
  LoadSectionsFromStream(*file);
}

}  // namespace zyk
