// The list container: an ordered list of list items of one kind, streamed as
// child components in form files, as list streams, and as list files.
//
// List stream: a 32-bit item count N; with an index, N 32-bit absolute stream
// positions at which the items start; then the items, each its standard
// header and data. List file: a 9-byte signature (length byte 8 and eight
// characters) and the list stream with index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/foundation/containers/base_container.h>
#include <zyk/foundation/files/path_routines.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

class TBitmap;
class TList;
class TWriter;

/// The most items a list stream or list file holds; a larger count raises when read or written.
inline constexpr int32_t kMaxListItems = 65536;

class TZYKCustomContainer : public TZYKBaseContainer {
  ZYK_CLASS(TZYKCustomContainer, TZYKBaseContainer)

 public:
  void Create(TComponent* owner) override;

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  /// Raises EListError outside 0..Count-1.
  TZYKListItem* Items(int index) const;

  /// Appends the item, or a new item of ItemClass when nullptr; answers its index.
  int Add(TZYKListItem* item);
  void Insert(int index, TZYKListItem* item);
  /// Appends a copy of each of the source's items, then tells one change.
  void AddList(TZYKCustomContainer* source);
  void Delete(int index);
  void Clear();
  void Move(int curIndex, int newIndex);
  int IndexOf(const TZYKListItem* item) const;
  /// Fires OnChange with the item as sender; the links are not told.
  void Update(TZYKListItem* item);

  TZYKContainerSource Source() const { return source_; }
  void SetSource(TZYKContainerSource value);
  TZYKPathPrefix Prefix() const { return prefix_; }
  void SetPrefix(TZYKPathPrefix value);
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { fileName_ = value; }
  bool DefaultCompressed() const { return defaultCompressed_; }
  void SetDefaultCompressed(bool value) { defaultCompressed_ = value; }
  const ClassInfo* ItemClass() const { return itemClass_; }
  TZYKListItemClassType ListType() const { return listType_; }

  /// Copies a container of this class; assigning a container to itself changes nothing.
  void Assign(TPersistent* source) override;

  /// Clears, then reads the list stream; a count the bytes left cannot hold, or above kMaxListItems, raises
  /// EReadError.
  virtual void ReadData(TStream& stream, bool withIndex);
  /// Raises EWriteError for more than kMaxListItems items.
  virtual void WriteData(TStream& stream, bool withIndex);
  void LoadFromStream(TStream& stream) { ReadData(stream, false); }
  void SaveToStream(TStream& stream) { WriteData(stream, false); }
  /// A file of another kind raises Exception and leaves the container as it was.
  void LoadFromFile(const std::string& fileName);
  /// A failed save leaves the old file.
  void SaveToFile(const std::string& fileName);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TComponent* GetChildOwner() override { return this; }

 protected:
  /// Set once by each concrete container's Create, which also registers the item class.
  void SetKind(TZYKListItemClassType listType, const ClassInfo* itemClass);
  void Destroy() override;

 private:
  TZYKListItem* NewItem();
  void Notification(TComponent* component, TOperation operation) override;

  std::vector<TZYKListItem*> items_;
  bool defaultCompressed_ = false;
  TZYKPathPrefix prefix_ = ppProgram;
  TZYKContainerSource source_ = sdComponent;
  std::string fileName_;
  const ClassInfo* itemClass_ = nullptr;
  TZYKListItemClassType listType_ = icInvalid;
};

/// The 8 signature characters of a list file of the kind; empty for icInvalid.
std::string_view ZYKListSignature(TZYKListItemClassType kind);
/// The list-file extension ("bml", or ".bml" with the dot); empty for icInvalid.
void ZYKICGetSuffix(TZYKListItemClassType kind, bool withDot, std::string& result);
/// The single-item file extension ("bmp", ".bmp").
void ZYKICGetItemSuffix(TZYKListItemClassType kind, bool withDot, std::string& result);
/// Probes a list file: its kind (icInvalid when no signature matches), the
/// item count, and for a known kind the item positions into `offsets`.
TZYKListItemClassType ZYKListGetFileType(const std::string& fileName, int32_t& count, TList* offsets);
/// Reads item `index` at its position in `offsets`; false when offsets is nullptr.
bool ZYKListGetItemFromStream(TStream& stream, TList* offsets, int index, TZYKListItem* item);
/// Reads item `index` of a list file of the kind; uses `offsets` as the file's index when given.
bool ZYKListGetItemFromFile(const std::string& fileName, TZYKListItemClassType kind, TList* offsets, int index,
                            TZYKListItem* item);
bool ZYKIMLGetItem(const std::string& fileName, int index, TZYKListItem* item);
/// Loads the library and releases it again: true when it could be loaded. The
/// bitmap is left as it is (ZYKBmpLoad is the place for a resource loader).
bool ZYKBmpLoadFromFile(const std::string& libName, int32_t ident, TBitmap* bitmap);
/// Answers true and loads nothing.
bool ZYKBmpLoad(win::HINSTANCE lib, int32_t ident, TBitmap* bitmap);

}  // namespace zyk
