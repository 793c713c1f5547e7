/*
 * Builds line-list operations on a few primitives that a descendant supplies, and provides one
 * such descendant that keeps its lines in a vector. In TStrings, adding, searching, parsing,
 * joining and streaming go through Count, Get, Insert, Delete, Clear and their object
 * counterparts, so they work over other storage too. Methods that make several changes open an
 * update batch, and a nesting count lets only the outermost pair reach SetUpdateState. TStringList
 * turns that call, and its own single edits, into OnChanging before and OnChange after. While its
 * sorted flag is set, lines must stay ordered by CompareStrings, because Find halves the list on
 * that order.
 */
#include <zyk/platform/rtl/lists/strings_list.h>

#include <algorithm>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TStrings)
void TStrings::Describe(ClassBuilder<TStrings>&) {}
ZYK_CLASS_DEFINITION(TStringList)
void TStringList::Describe(ClassBuilder<TStringList>&) {}

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The unsigned cast keeps bytes from 0x80 up, such as those of UTF-8 letters, from turning
// negative and counting as blanks. Control characters, #0 included, do count.
bool IsBlank(char c) { return static_cast<uint8_t>(c) <= ' '; }

}  // namespace

// TStrings.

void TStrings::Error(const ResString& message, int64_t data) const { throw EStringListError(Format(message, {data})); }

int TStrings::Add(const std::string& text) {
  const int index = Count();
  Insert(index, text);
  return index;
}

int TStrings::AddObject(const std::string& text, TObject* object) {
  // Uses the index that Add answers rather than Count() - 1, since an overriding Add may place the
  // line elsewhere.
  const int index = Add(text);
  PutObject(index, object);
  return index;
}

void TStrings::AddStrings(const TStrings& strings) {
  UpdateBatch<TStrings> update(*this);
  for (int i = 0; i < strings.Count(); ++i) AddObject(strings.Get(i), strings.GetObject(i));
}

void TStrings::InsertObject(int index, const std::string& text, TObject* object) {
  Insert(index, text);
  PutObject(index, object);
}

void TStrings::Put(int index, const std::string& text) {
  // The object is read before Delete drops it with the line, then goes back in with the new text.
  // Replacing a text thus keeps its object.
  TObject* object = GetObject(index);
  UpdateBatch<TStrings> update(*this);
  Delete(index);
  InsertObject(index, text, object);
}

void TStrings::Exchange(int a, int b) {
  UpdateBatch<TStrings> update(*this);
  // Line a is overwritten first, so its text and object are saved before that. Put carries the old
  // object along, hence the PutObject after each one.
  const std::string textA = Get(a);
  TObject* objectA = GetObject(a);
  Put(a, Get(b));
  PutObject(a, GetObject(b));
  Put(b, textA);
  PutObject(b, objectA);
}

void TStrings::Move(int from, int to) {
  if (from == to) return;
  UpdateBatch<TStrings> update(*this);
  const std::string text = Get(from);
  TObject* object = GetObject(from);
  // Checked before Delete, so that a bad target raises while the line is still in the list.
  if (to < 0 || to >= Count()) Error(SListIndexError, to);
  Delete(from);
  // `to` is the index the line has afterwards: moving 0 to 2 in a, b, c leaves b, c, and inserting
  // at 2 gives b, c, a.
  InsertObject(to, text, object);
}

int TStrings::CompareStrings(std::string_view a, std::string_view b) const { return AnsiCompareText(a, b); }

int TStrings::IndexOf(std::string_view text) const {
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(Get(i), text) == 0) return i;
  return -1;
}

int TStrings::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string line = Get(i);
    const size_t equals = line.find('=');
    // Only the text before the first '=' is compared, so "a=b=c" has the name "a" and the value
    // "b=c". Lines without '=' are passed over, even when the whole line equals the name.
    if (equals != std::string::npos && CompareStrings(std::string_view(line).substr(0, equals), name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (GetObject(i) == object) return i;
  return -1;
}

bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != other.Get(i)) return false;
  return true;
}

std::string TStrings::Names(int index) const {
  const std::string line = Get(index);
  const size_t equals = line.find('=');
  return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

std::string TStrings::ValueFromIndex(int index) const {
  const std::string line = Get(index);
  const size_t equals = line.find('=');
  return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

std::string TStrings::Values(std::string_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStrings::SetValues(std::string_view name, std::string_view value) {
  const int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  std::string line = std::string(name) + "=" + std::string(value);
  if (index < 0) {
    Add(line);
  } else {
    // Put changes the text and keeps the line's object. A sorted TStringList refuses Put, so there
    // an existing name cannot be given a new value this way.
    Put(index, line);
  }
}

std::string TStrings::Text() const {
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    out += Get(i);
    out += kLineBreak;
  }
  return out;
}

void TStrings::SetText(std::string_view text) {
  UpdateBatch<TStrings> update(*this);
  Clear();
  size_t start = 0;
  // Each pass takes one line and the break after it. "a\r\n\r\nb" gives "a", "" and "b", while
  // "a\r\n" gives just "a", because the loop stops once the break ends the text. Text() therefore
  // reads back as the same lines, provided no line holds a CR or LF itself.
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    Add(std::string(text.substr(start, end - start)));
    if (end == text.size()) break;
    // CR LF and LF CR are one break; a lone CR or LF is one too.
    const char first = text[end];
    start = end + 1;
    // The second character must differ from the first to belong to the same break; "\n\n" is two
    // breaks with an empty line between them.
    if (start < text.size() && (text[start] == '\r' || text[start] == '\n') && text[start] != first) ++start;
  }
}

std::string TStrings::DelimitedText() const { return JoinDelimited(delimiter_, quoteChar_); }
void TStrings::SetDelimitedText(std::string_view text) { SplitDelimited(text, delimiter_, quoteChar_); }
std::string TStrings::CommaText() const { return JoinDelimited(',', '"'); }
void TStrings::SetCommaText(std::string_view text) { SplitDelimited(text, ',', '"'); }

std::string TStrings::JoinDelimited(char delimiter, char quoteChar) const {
  // A single empty line would join to "", which SplitDelimited reads as no lines at all. A pair of
  // quotes keeps the two cases apart.
  if (Count() == 1 && Get(0).empty()) return std::string(2, quoteChar);
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    const std::string line = Get(i);
    // Blanks need quoting as well as the delimiter, since SplitDelimited ends an unquoted value at
    // a blank.
    const bool quote =
        std::any_of(line.begin(), line.end(), [&](char c) { return IsBlank(c) || c == quoteChar || c == delimiter; });
    if (i > 0) out += delimiter;
    out += quote ? AnsiQuotedStr(line, quoteChar) : line;
  }
  return out;
}

void TStrings::SplitDelimited(std::string_view text, char delimiter, char quoteChar) {
  UpdateBatch<TStrings> update(*this);
  Clear();
  size_t pos = 0;
  auto skipBlanks = [&] {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
  };
  skipBlanks();
  while (pos < text.size()) {
    if (text[pos] == quoteChar) {
      // ExtractQuotedStr takes `pos` along past the quoted value, so the code below goes on from
      // what follows it.
      Add(ExtractQuotedStr(text, pos, quoteChar));
    } else {
      // When `pos` is already on a delimiter the value is empty: "a,,b" gives "a", "" and "b".
      const size_t start = pos;
      while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != delimiter) ++pos;
      Add(std::string(text.substr(start, pos - start)));
    }
    skipBlanks();
    // The delimiter is optional here, because blanks have already ended the value: "a b" and "a ,
    // b" both give two lines.
    if (pos < text.size() && text[pos] == delimiter) {
      if (pos + 1 == text.size()) Add(std::string());  // a trailing delimiter ends with an empty value
      ++pos;
      skipBlanks();
    }
  }
}

void TStrings::BeginUpdate() {
  // The state is announced before the count goes up. TStringList::Changing stays silent while the
  // count is above zero, so in the other order OnChanging would never fire for a batch.
  if (updateCount_ == 0) SetUpdateState(true);
  ++updateCount_;
}

void TStrings::EndUpdate() {
  // An EndUpdate without its BeginUpdate is ignored, so the count never goes below zero. Otherwise
  // the count drops first, which lets Changed see zero and fire OnChange.
  if (updateCount_ == 0) return;
  if (--updateCount_ == 0) SetUpdateState(false);
}

void TStrings::LoadFromStream(TStream& stream) {
  const int64_t size = std::max<int64_t>(stream.Size() - stream.Position(), 0);
  std::string bytes(static_cast<size_t>(size), '\0');
  // Cut to the number of bytes really read, or a short read would leave #0 bytes at the end of the
  // text.
  bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), size)));
  SetText(bytes);
}

void TStrings::SaveToStream(TStream& stream) const {
  const std::string text = Text();
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
}

void TStrings::LoadFromFile(const std::string& fileName) {
  const std::vector<uint8_t> bytes = ReadFileBytes(fileName);  // raises before anything changes
  SetText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TStrings::SaveToFile(const std::string& fileName) const {
  const std::string text = Text();
  WriteFileAtomically(fileName, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void TStrings::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* strings = Cast<TStrings>(source)) {
    UpdateBatch<TStrings> update(*this);
    // Only lines and objects are taken over; the delimiter, quote character and sorting of this
    // list stay as they are. A sorted list puts the lines in its own order.
    Clear();
    AddStrings(*strings);
    return;
  }
  Inherited::Assign(source);
}

void TStrings::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  const auto* ancestor = Cast<TStrings>(filer.Ancestor());
  // With an ancestor, the lines count as data only when they differ from the ancestor's; without
  // one, whenever there are any. Equals leaves objects out, so a difference in objects alone does
  // not count.
  const bool hasData = ancestor ? !Equals(*ancestor) : Count() > 0;
  filer.DefineProperty(
      "Strings", [this](TReader& reader) { ReadData(reader); }, [this](TWriter& writer) { WriteData(writer); },
      hasData);
}

void TStrings::ReadData(TReader& reader) {
  UpdateBatch<TStrings> update(*this);
  Clear();
  reader.ReadListBegin();
  while (!reader.EndOfList()) Add(reader.ReadString());
  reader.ReadListEnd();
}

void TStrings::WriteData(TWriter& writer) const {
  writer.WriteListBegin();
  for (int i = 0; i < Count(); ++i) writer.WriteString(Get(i));
  writer.WriteListEnd();
}

// TStringList.

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
}

void TStringList::Changed() {
  if (UpdateCount() == 0) OnChange(this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0) OnChanging(this);
}

void TStringList::SetUpdateState(bool updating) {
  if (updating) {
    Changing();
  } else {
    Changed();
  }
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

// The base class builds AddObject on Add; here it is the reverse, so that a line and its object go
// in as one change with one pair of events.
int TStringList::Add(const std::string& text) { return AddObject(text, nullptr); }

int TStringList::AddObject(const std::string& text, TObject* object) {
  int index = Count();
  // Find sets `index` even when it answers false, so a new line goes to its sorted place.
  // Duplicates are looked for only in a sorted list. With dupIgnore the existing line keeps its
  // own object and the one passed in is dropped; with dupAccept the new line goes in before its
  // equals.
  if (sorted_ && Find(text, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw EStringListError(std::string(SDuplicateString));
  }
  InsertItem(index, text, object);
  return index;
}

void TStringList::Insert(int index, const std::string& text) {
  if (sorted_) throw EStringListError(std::string(SSortedListError));
  if (index < 0 || index > Count()) Error(SListIndexError, index);
  InsertItem(index, text, nullptr);
}

// Checks neither the index nor the sort order: callers pass 0..Count, and in a sorted list the
// place that Find gave.
void TStringList::InsertItem(int index, const std::string& text, TObject* object) {
  Changing();
  items_.insert(items_.begin() + index, MakeBox<Item>(Item{text, object}));
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list is no change, so no event fires.
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

void TStringList::Exchange(int a, int b) {
  CheckIndex(a);
  CheckIndex(b);
  Changing();
  std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
  Changed();
}

void TStringList::Move(int from, int to) {
  if (from == to) return;
  CheckIndex(from);
  CheckIndex(to);
  if (sorted_) throw EStringListError(std::string(SSortedListError));
  Changing();
  auto item = std::move(items_[static_cast<size_t>(from)]);
  items_.erase(items_.begin() + from);
  // The erase has just freed a slot, so this insert needs no new storage.
  items_.insert(items_.begin() + to, std::move(item));
  Changed();
}

std::string TStringList::Get(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)]->text;
}

TObject* TStringList::GetObject(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)]->object;
}

void TStringList::Put(int index, const std::string& text) {
  // A new text could break the order that Find depends on. PutObject has no such check, since the
  // order rests on the text alone.
  if (sorted_) throw EStringListError(std::string(SSortedListError));
  CheckIndex(index);
  Changing();
  items_[static_cast<size_t>(index)]->text = text;
  Changed();
}

void TStringList::PutObject(int index, TObject* object) {
  CheckIndex(index);
  Changing();
  items_[static_cast<size_t>(index)]->object = object;
  Changed();
}

// The list must already be ordered by CompareStrings; this is not checked. Lines before `low` sort
// before the text, and lines from `high` on do not. Going left on equality finds the first match:
// for "c" in a, c, c, e, `high` goes 4, 2, 1, then `low` becomes 1.
bool TStringList::Find(std::string_view text, int& index) const {
  int low = 0, high = Count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (CompareStrings(items_[static_cast<size_t>(middle)]->text, text) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  index = low;
  return low < Count() && CompareStrings(items_[static_cast<size_t>(low)]->text, text) == 0;
}

int TStringList::IndexOf(std::string_view text) const {
  if (!sorted_) return Inherited::IndexOf(text);
  int index;
  return Find(text, index) ? index : -1;
}

void TStringList::Sort() {
  CustomSort([](TStringList& list, int a, int b) { return list.CompareStrings(list.Get(a), list.Get(b)); });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  if (Count() < 2) return;
  Changing();
  // Sorted by index through a copy, so that `compare` may read the list while it runs.
  std::vector<int> order(items_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // The indexes refer to the old order, so `compare` must not add, remove or move lines. For c, a,
  // b the result is 1, 2, 0. No line has moved yet, so a `compare` that raises leaves the order as
  // it was.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
  std::vector<Box<Item>> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(std::move(items_[static_cast<size_t>(i)]));
  items_ = std::move(sorted);
  Changed();
}

void TStringList::SetSorted(bool value) {
  if (sorted_ == value) return;
  // Sorted before the flag is set, so the flag never vouches for an unsorted list. Switching it
  // off leaves the lines where they are.
  if (value) Sort();
  sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
  if (caseSensitive_ == value) return;
  // Set before sorting, because CompareStrings reads it. A sorted list needs the new order at
  // once, as Find would otherwise search by a different comparison than the one that ordered it.
  caseSensitive_ = value;
  if (sorted_) Sort();
}

}  // namespace zyk
