/*
 * Keeps an ordered list of items and moves it between memory, streams and files. The list holds
 * plain pointers: component ownership frees the items, and Notification takes a freed item out of
 * the list, which Delete and Clear rely on. A concrete container must call SetKind before items
 * are made, since NewItem builds from the class set there. LoadFromFile and SaveToFile put the
 * signature in front of what ReadData and WriteData handle, and the free functions at the end
 * probe a file or fetch one item through its index without a container.
 */
#include <zyk/foundation/containers/custom_container.h>

#include <algorithm>
#include <array>
#include <cstring>

#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/list.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {

namespace {

constexpr int64_t kSignatureSize = 9;
constexpr int64_t kIndexEntrySize = 4;
/// The least an item takes in a list stream: its flag byte.
constexpr int64_t kMinItemSize = 1;
constexpr uint16_t kOpenDenyRead = fmOpenRead | fmShareDenyRead;

struct KindNames {
  std::string_view signature;
  std::string_view listSuffix;
  std::string_view itemSuffix;
};

// Indexed by the TZYKListItemClassType value, so the rows must keep the order of the enum. The
// signatures are stored in files: after a change to one, LoadFromFile refuses the files saved
// before.
constexpr std::array<KindNames, 6> kKinds{{
    {"ZYKIML30", "iml", "iml"},
    {"ZYKBML30", "bml", "bmp"},
    {"ZYKWVL30", "wvl", "wav"},
    {"ZYKSLL30", "sll", "txt"},
    {"ZYKRTL30", "rtl", "rtf"},
    {"", "", ""},
}};

std::array<bool, 6> classRegistered{};

// The length comes first: "ZYKBML30" gives the byte 8 and then its eight characters, nine bytes in
// all. A longer signature would be copied past the end of the array.
std::array<uint8_t, kSignatureSize> SignatureBytes(TZYKListItemClassType kind) {
  std::array<uint8_t, kSignatureSize> bytes{};
  const std::string_view chars = ZYKListSignature(kind);
  bytes[0] = static_cast<uint8_t>(chars.size());
  std::memcpy(bytes.data() + 1, chars.data(), chars.size());
  return bytes;
}

/// Whether the next 9 bytes are the kind's signature; reads them in any case.
bool ReadSignature(TStream& stream, TZYKListItemClassType kind) {
  std::array<uint8_t, kSignatureSize> read{};
  if (stream.Read(read.data(), kSignatureSize) != kSignatureSize) return false;
  return kind != icInvalid && read == SignatureBytes(kind);
}

[[noreturn]] void RaiseNotAListFile(const std::string& name) {
  throw Exception(std::string(SFOpenError) + ": " + name);
}

// An empty suffix gets no dot, so the result is never a lone ".".
void GetSuffix(std::string_view suffix, bool withDot, std::string& result) {
  result = suffix.empty() || !withDot ? std::string(suffix) : "." + std::string(suffix);
}

/// A stored count must fit in the bytes left, each item at least `perItem` bytes, and in a list: an item in
/// memory takes some hundred times the byte that stores an empty one, so the bytes alone let a small file ask for
/// gigabytes.
void CheckCount(TStream& stream, int32_t count, int64_t perItem) {
  // The division gives the greatest count the bytes left can hold. With an index perItem is 4 + 1
  // = 5, so 50 bytes allow 10 items and a count of 11 raises.
  if (count < 0 || count > stream.Remaining() / perItem) throw EReadError("Stream read error");
  if (count > kMaxListItems)
    throw EReadError("The list stream holds " + std::to_string(count) + " items; a list holds at most " +
                     std::to_string(kMaxListItems));
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomContainer)
void TZYKCustomContainer::Describe(ClassBuilder<TZYKCustomContainer>&) {}

std::string_view ZYKListSignature(TZYKListItemClassType kind) { return kKinds[kind].signature; }

void ZYKICGetSuffix(TZYKListItemClassType kind, bool withDot, std::string& result) {
  GetSuffix(kKinds[kind].listSuffix, withDot, result);
}

void ZYKICGetItemSuffix(TZYKListItemClassType kind, bool withDot, std::string& result) {
  GetSuffix(kKinds[kind].itemSuffix, withDot, result);
}

void TZYKCustomContainer::Create(TComponent* owner) { TZYKBaseContainer::Create(owner); }

void TZYKCustomContainer::SetKind(TZYKListItemClassType listType, const ClassInfo* itemClass) {
  listType_ = listType;
  itemClass_ = itemClass;
  // The flags are shared by all containers and kept per kind, so only the first container of a
  // kind registers its item class.
  if (!classRegistered[listType]) {
    RegisterClass(itemClass);
    classRegistered[listType] = true;
  }
}

// The list is emptied before the items are freed, so a removal notice sent meanwhile finds nothing
// to erase.
void TZYKCustomContainer::Destroy() {
  items_.clear();  // the component destructor frees them as owned components
  TZYKBaseContainer::Destroy();
}

void TZYKCustomContainer::Notification(TComponent* component, TOperation operation) {
  TZYKBaseContainer::Notification(component, operation);
  // An item freed by its user leaves the list. Items mostly go newest first.
  if (operation != opRemove) return;
  const auto at = std::find(items_.rbegin(), items_.rend(), component);
  // A reverse iterator's base() lies one element further on, hence the next(). In A, B, C with B
  // found, at.base() points to C and next(at).base() to B.
  if (at != items_.rend()) items_.erase(std::next(at).base());
}

TZYKListItem* TZYKCustomContainer::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index)];
}

// The new item is owned by this container at once but is not listed until the caller puts it into
// items_.
TZYKListItem* TZYKCustomContainer::NewItem() { return static_cast<TZYKListItem*>(CreateComponent(itemClass_, this)); }

int TZYKCustomContainer::Add(TZYKListItem* item) {
  Insert(Count(), item);
  return Count() - 1;
}

void TZYKCustomContainer::Insert(int index, TZYKListItem* item) {
  if (index < 0 || index > Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  if (!item) {
    item = NewItem();
  } else if (item->Owner() != this) {
    // A component has one owner, so the item leaves the former one before this container takes it
    // over and becomes the one to free it.
    if (item->Owner()) item->Owner()->RemoveComponent(item);
    InsertComponent(item);
  } else if (const int listed = IndexOf(item); listed >= 0) {
    items_.erase(items_.begin() + listed);  // listed once, at its new place
    // The erase may have left the index one past the end. With A, B, C and Insert(3, A), the list
    // shrinks to B, C, the index becomes 2 and the result is B, C, A.
    index = std::min(index, Count());
  }
  items_.insert(items_.begin() + index, item);
  Change();
}

void TZYKCustomContainer::AddList(TZYKCustomContainer* source) {
  const int count = source->Count();  // fixed first: the source may be this container
  for (int i = 0; i < count; ++i) {
    TZYKListItem* item = NewItem();
    // Listed before Assign runs. Appending at the end keeps the source's indexes valid even when a
    // container is added to itself: 3 items become 6.
    items_.push_back(item);
    item->Assign(source->Items(i));
  }
  Change();
}

void TZYKCustomContainer::Delete(int index) {
  Items(index)->Free();  // leaves the list through Notification
  Change();
}

// The loop ends only because each Free makes Notification erase the item, so an override of
// Notification must keep calling this one. Going from the back, its reverse search finds the item
// at the first step.
void TZYKCustomContainer::Clear() {
  while (!items_.empty()) items_.back()->Free();
  Change();
}

void TZYKCustomContainer::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  TZYKListItem* item = Items(curIndex);
  // Called for its range check alone: a bad target must raise before the erase, or the item would
  // drop out of the list.
  Items(newIndex);
  items_.erase(items_.begin() + curIndex);
  // newIndex is the item's final place, counted after the erase. Move(0, 2) on A, B, C, D leaves
  // B, C, D and then B, C, A, D.
  items_.insert(items_.begin() + newIndex, item);
  Change();
}

int TZYKCustomContainer::IndexOf(const TZYKListItem* item) const {
  const auto at = std::find(items_.begin(), items_.end(), item);
  return at == items_.end() ? -1 : static_cast<int>(at - items_.begin());
}

void TZYKCustomContainer::Update(TZYKListItem* item) {
  if (OnChange) OnChange(item);
}

void TZYKCustomContainer::SetSource(TZYKContainerSource value) {
  if (value != source_ && !ComponentState().Contains(csLoading)) {
    // Items keep their data while csLoading is set. The loop runs over a copy so that it stays
    // valid should FreeData change the list. Unlike SetPrefix, Change follows even for an
    // unchanged value.
    for (TZYKListItem* item : std::vector<TZYKListItem*>(items_)) item->FreeData();
  }
  source_ = value;
  Change();
}

void TZYKCustomContainer::SetPrefix(TZYKPathPrefix value) {
  if (value == prefix_) return;
  prefix_ = value;
  Change();
}

void TZYKCustomContainer::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKCustomContainer*>(source);
  // The source must be of this container's own class or derived from it; anything else is left to
  // the base class.
  if (!other || !other->ClassType()->InheritsFrom(ClassType())) {
    TZYKBaseContainer::Assign(source);
    return;
  }
  // Without this return, Clear would free the very items that are to be copied.
  if (other == this) return;
  Batch(true, [&] {
    Clear();
    // Prefix, source and file name are not copied; they stay as set on this container.
    defaultCompressed_ = other->defaultCompressed_;
    AddList(other);
  });
}

void TZYKCustomContainer::ReadData(TStream& stream, bool withIndex) {
  // A count that cannot be read leaves the items as they were.
  const int32_t count = stReadInteger(stream);
  CheckCount(stream, count, (withIndex ? kIndexEntrySize : 0) + kMinItemSize);
  Batch(true, [&] {
    Clear();
    // The items follow one another, so a full load skips the index: 12 bytes for 3 items. It
    // therefore does not depend on where in the stream the list begins.
    if (withIndex && count > 0) stream.Seek(kIndexEntrySize * count, soFromCurrent);
    for (int32_t i = 0; i < count; ++i) Items(Add(nullptr))->LoadFromStream(stream);
  });
}

void TZYKCustomContainer::WriteData(TStream& stream, bool withIndex) {
  const int32_t count = Count();
  // What could not be read back is not written.
  if (count > kMaxListItems)
    throw EWriteError("A list of " + std::to_string(count) + " items cannot be stored; a list holds at most " +
                      std::to_string(kMaxListItems));
  stWriteInteger(stream, count);
  // An empty list is its count alone, with or without an index; ReadData likewise skips no index
  // for a count of 0.
  if (!withIndex || count == 0) {
    for (TZYKListItem* item : items_) item->SaveToStream(stream);
    return;
  }
  const int64_t indexStart = stream.Position();
  // Leaves a gap for the index, as the positions are known only once the items are written. In a
  // list file indexStart is 9 + 4 = 13, so with 2 items the first starts at 21.
  stream.SetPosition(indexStart + kIndexEntrySize * count);
  std::vector<int32_t> positions;
  positions.reserve(static_cast<size_t>(count));
  for (TZYKListItem* item : items_) {
    const int64_t position = stream.Position();
    // An index entry has 32 bits, so an item starting beyond INT32_MAX could not be addressed.
    if (position > INT32_MAX) throw EWriteError("Stream write error");
    positions.push_back(static_cast<int32_t>(position));
    item->SaveToStream(stream);
  }
  const int64_t end = stream.Position();
  stream.SetPosition(indexStart);
  for (int32_t position : positions) stWriteInteger(stream, position);
  // Back behind the last item, so that whatever the caller writes next does not overwrite the
  // items.
  stream.SetPosition(end);
}

void TZYKCustomContainer::SaveToFile(const std::string& fileName) {
  Owned<TSafeFileStream> file(New<TSafeFileStream>(fileName));
  const auto signature = SignatureBytes(listType_);
  file->WriteBuffer(signature.data(), kSignatureSize);
  WriteData(*file, true);
  // Must come last: an exception in WriteData skips it, and the old file stays.
  file->Commit();
}

void TZYKCustomContainer::LoadFromFile(const std::string& fileName) {
  Owned<TFileStream> file(New<TFileStream>(fileName, kOpenDenyRead));
  if (!ReadSignature(*file, listType_)) RaiseNotAListFile(ClassName());
  ReadData(*file, true);
}

void TZYKCustomContainer::GetChildren(const TGetChildProc& proc, TComponent*) {
  for (TZYKListItem* item : std::vector<TZYKListItem*>(items_)) proc(item);
}

// The count is read whatever the signature says, so it can be set although the result is
// icInvalid; it stays -1 when its four bytes are not there. Offsets are left alone for an unknown
// kind.
TZYKListItemClassType ZYKListGetFileType(const std::string& fileName, int32_t& count, TList* offsets) {
  count = -1;
  Owned<TFileStream> file(New<TFileStream>(fileName, fmOpenRead));
  std::array<uint8_t, kSignatureSize> read{};
  const bool whole = file->Read(read.data(), kSignatureSize) == kSignatureSize;
  TZYKListItemClassType result = icInvalid;
  for (int kind = icImageList; whole && kind < icInvalid; ++kind) {
    if (read == SignatureBytes(static_cast<TZYKListItemClassType>(kind))) {
      result = static_cast<TZYKListItemClassType>(kind);
      break;
    }
  }
  uint8_t countBytes[4];
  if (file->Read(countBytes, 4) == 4) {
    // Lowest byte first: 1, 2, 0, 0 gives 1 + 512 = 513.
    count = static_cast<int32_t>(countBytes[0] | countBytes[1] << 8 | countBytes[2] << 16 |
                                 static_cast<uint32_t>(countBytes[3]) << 24);
  }
  if (result != icInvalid && offsets) {
    // Checked before SetCapacity, so a false count cannot ask for memory the file does not
    // justify. A count still at -1 raises here too.
    CheckCount(*file, count, kIndexEntrySize);
    offsets->Clear();
    offsets->SetCapacity(count);
    // The list holds stream positions dressed as pointers; they must not be dereferenced or freed.
    // ZYKListGetItemFromStream casts them back.
    for (int32_t i = 0; i < count; ++i) offsets->Add(reinterpret_cast<void*>(intptr_t{stReadInteger(*file)}));
  }
  return result;
}

bool ZYKListGetItemFromStream(TStream& stream, TList* offsets, int index, TZYKListItem* item) {
  if (!offsets) return false;
  stream.SetPosition(reinterpret_cast<intptr_t>(offsets->Items(index)));
  item->LoadFromStream(stream);
  return true;
}

bool ZYKListGetItemFromFile(const std::string& fileName, TZYKListItemClassType kind, TList* offsets, int index,
                            TZYKListItem* item) {
  // Declared out here so that the probed index lives until the item is read.
  Owned<TList> probed;
  // Offsets that are passed in must come from this same file: the probe is then skipped, and kind
  // is not compared.
  if (!offsets) {
    probed = Owned<TList>(New<TList>());
    int32_t count = 0;
    if (ZYKListGetFileType(fileName, count, probed.Get()) != kind) RaiseNotAListFile(fileName);
    offsets = probed.Get();
  }
  Owned<TFileStream> file(New<TFileStream>(fileName, fmOpenRead));
  return ZYKListGetItemFromStream(*file, offsets, index, item);
}

// Each call probes the file and reads its whole index. To fetch many items, call
// ZYKListGetFileType once and pass its offsets to ZYKListGetItemFromFile.
bool ZYKIMLGetItem(const std::string& fileName, int index, TZYKListItem* item) {
  return ZYKListGetItemFromFile(fileName, icImageList, nullptr, index, item);
}

}  // namespace zyk
