/*
 * Implements list items that each own one bitmap, and the list that measures, queries and draws
 * them. The item's Bitmap() is the gate for on-demand loading: the list's methods go through it,
 * so even asking for a width can read a file or resource. Streaming and the empty test use bitmap_
 * directly and load nothing. Queries that go through BitmapOrNone answer a neutral value for an
 * index past the end, while the drawing methods pass the index straight to Items.
 */
#include <zyk/foundation/containers/bitmap_list.h>

#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/files/path_routines.h>
#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/system/process/machine.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {

// One bit per reduced depth, outside the four low bits of the standard header; spfDefault is the
// absence of all three.
constexpr uint8_t kFlagMono = 0x10;
constexpr uint8_t kFlag4Bit = 0x20;
constexpr uint8_t kFlag8Bit = 0x40;
constexpr TColor kNoItemColor = MakeColor(0xFFFFFF);
/// Handles below this are load errors.
constexpr uintptr_t kFirstModuleHandle = 32;

uint8_t PixelFormatFlag(TZYKSavePixelFormat format) {
  switch (format) {
    case spfMono:
      return kFlagMono;
    case spf4bit:
      return kFlag4Bit;
    case spf8bit:
      return kFlag8Bit;
    default:
      return 0;
  }
}

// Reverses PixelFormatFlag. If several bits are set, the lowest depth wins: 0x30 reads as spfMono.
TZYKSavePixelFormat PixelFormatOf(uint8_t flag) {
  if (flag & kFlagMono) return spfMono;
  if (flag & kFlag4Bit) return spf4bit;
  if (flag & kFlag8Bit) return spf8bit;
  return spfDefault;
}

/// The per-item file of the sdPath source: the folder, the first three characters of the name, the number.
std::string PathSourceFile(const TZYKCustomContainer& owner, uint16_t ident) {
  const std::string folder =
      owner.Prefix() == ppFixed ? ExtractFilePath(owner.FileName()) : ZYKCreatePathPrefix(owner.Prefix(), true);
  // A container file "icons.dat" and identifier 12 give "ico12.bmp". Containers in one folder
  // whose names share their first three characters therefore share these files.
  const std::string name = ExtractFileName(owner.FileName()).substr(0, 3);
  return ZYKSlashAdd(folder) + name + std::to_string(ident) + ".bmp";
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomImageList)
void TZYKCustomImageList::Describe(ClassBuilder<TZYKCustomImageList>& c) {
  c.Published("DefaultCompressed", &TZYKCustomImageList::DefaultCompressed, &TZYKCustomImageList::SetDefaultCompressed)
      .Default(false);
  c.Published("DefaultPixelFormat", &TZYKCustomImageList::DefaultPixelFormat,
              &TZYKCustomImageList::SetDefaultPixelFormat)
      .Default(spfDefault);
}

ZYK_CLASS_DEFINITION(TZYKBitmapListItem)
void TZYKBitmapListItem::Describe(ClassBuilder<TZYKBitmapListItem>& c) {
  // These three are not stored as properties of their own; their values travel in the binary block
  // that DefineProperties adds.
  c.Published("Bitmap", &TZYKBitmapListItem::Bitmap, &TZYKBitmapListItem::SetBitmap).NotStored();
  c.Published("Ident", &TZYKBitmapListItem::Ident, &TZYKBitmapListItem::SetIdent).NotStored();
  c.Published("Description", &TZYKBitmapListItem::Description, &TZYKBitmapListItem::SetDescription).NotStored();
}

ZYK_CLASS_DEFINITION(TZYKBitmapList)
void TZYKBitmapList::Describe(ClassBuilder<TZYKBitmapList>&) {}

void TZYKCustomImageList::SetIndex(int value) {
  // Setting the current index again returns before the range test, so it does not raise even if
  // the list has become shorter since.
  if (value == listIndex_) return;
  if (value >= Count()) throw EInvalidGraphicOperation(std::string(SListIndexError));
  listIndex_ = value;
}

void TZYKCustomImageList::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKCustomImageList*>(source);
  TZYKCustomContainer::Assign(source);
  // Copied only after the inherited Assign has returned; if that raises, the format stays as it
  // was.
  if (other && other != this) defaultPixelFormat_ = other->defaultPixelFormat_;
}

void TZYKBitmapListItem::Create(TComponent* owner) {
  TZYKListItem::Create(owner);
  // From here until Destroy bitmap_ always holds an object, and the other methods dereference it
  // without a test.
  bitmap_ = Owned<TBitmap>(New<TBitmap>());
}

void TZYKBitmapListItem::Destroy() {
  bitmap_.Reset();
  TZYKListItem::Destroy();
}

TBitmap* TZYKBitmapListItem::Bitmap() {
  const TComponentState state = ComponentState();
  // At design time and while a form loads, the caller gets the bitmap as it is, even empty, so
  // neither depends on outside files.
  if (state.Contains(csDesigning) || state.Contains(csLoading) || !bitmap_->Empty()) return bitmap_.Get();
  auto* owner = dynamic_cast<TZYKCustomContainer*>(Owner());
  if (!owner) return bitmap_.Get();
  // No failed attempt is remembered: an item that stays empty comes through here again on the next
  // call.
  Batch(false, [&] { LoadOnDemand(*owner); });
  return bitmap_.Get();
}

// The picture is chosen by the item's Ident, not by its position in the list.
void TZYKBitmapListItem::LoadOnDemand(TZYKCustomContainer& owner) {
  switch (owner.Source()) {
    case sdComponent:
      // Here the picture can come only from the item's own data, so there is nothing to fetch.
      break;
    case sdFile:
      ZYKBMLGetItem(ZYKCreatePathPrefix(owner.Prefix(), true) + owner.FileName(), Ident(), bitmap_.Get());
      break;
    case sdAppResource: {
      Owned<TResourceStream> resource(New<TResourceStream>(ResourceId(Ident()), ResourceId(RT_BITMAP)));
      bitmap_->LoadFromStream(*resource);
      break;
    }
    case sdLibResource: {
      const bool named = owner.Prefix() == ppWindows || owner.Prefix() == ppSystem;
      ZYKBmpLoadFromFile(named ? owner.FileName() : PathSourceFile(owner, Ident()), Ident(), bitmap_.Get());
      break;
    }
    case sdPath:
      bitmap_->LoadFromFile(PathSourceFile(owner, Ident()));
      break;
  }
}

void TZYKBitmapListItem::SetBitmap(TBitmap* value) { bitmap_->Assign(value); }

void TZYKBitmapListItem::Assign(TPersistent* source) {
  auto* item = dynamic_cast<TZYKBitmapListItem*>(source);
  if (!item) {
    TZYKListItem::Assign(source);
    return;
  }
  if (item == this) return;
  // The standard fields are copied before the bitmap; if loading the source's picture raises, they
  // have already changed.
  AssignStd(item);
  // Bitmap() instead of bitmap_ makes the source load its picture first, so an item not shown yet
  // is not copied as empty.
  bitmap_->Assign(item->Bitmap());
  pixelFormat_ = item->pixelFormat_;
}

// Puts a fresh bitmap in place instead of leaving none, which keeps bitmap_ valid. Pointers
// obtained earlier from Bitmap() must not be used afterwards.
void TZYKBitmapListItem::FreeData() { bitmap_ = Owned<TBitmap>(New<TBitmap>()); }

// Tests the bitmap as it stands, without loading. An item whose picture has not been fetched yet
// is thus written as empty.
bool TZYKBitmapListItem::GetEmpty() { return bitmap_->Empty(); }

uint8_t TZYKBitmapListItem::WriteFlag() {
  // A compressed 256-colour item with an identifier, a bitmap and no description gives 0x01 | 0x04
  // | 0x40 | 0x08 = 0x4D.
  return static_cast<uint8_t>(TZYKListItem::WriteFlag() | PixelFormatFlag(pixelFormat_) |
                              (GetEmpty() ? 0 : ZYKItemFlagData));
}

void TZYKBitmapListItem::ReadData(TStream& stream) {
  const uint8_t flag = ReadStd(stream);
  pixelFormat_ = PixelFormatOf(flag);
  if (flag & ZYKItemFlagData) {
    // Compressed() already holds the value from this record's header, because ReadStd ran first;
    // the bitmap record cannot be read correctly without it.
    stReadBitmap(stream, *bitmap_, Compressed());
  } else {
    // An item stored empty reads as empty, whatever it showed before.
    FreeData();
  }
}

void TZYKBitmapListItem::WriteData(TStream& stream) {
  WriteStd(stream);
  // The same empty test sets the data bit in WriteFlag, so flag and record agree. The colour table
  // is indexed by the enum value, so its order must follow TZYKSavePixelFormat: spf8bit is 3 and
  // gives 256.
  if (!GetEmpty()) stWriteBitmap(stream, *bitmap_, Compressed(), ZYKPixelFormatColors[pixelFormat_]);
}

void TZYKBitmapListItem::DefineProperties(TFiler& filer) {
  TZYKListItem::DefineProperties(filer);
  // The final true has the block written even for an item without a picture, so its identifier and
  // description are kept.
  filer.DefineBinaryProperty(
      std::string(IDS_INTERNAL), [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, true);
}

void TZYKBitmapList::Create(TComponent* owner) {
  TZYKCustomImageList::Create(owner);
  // Items() casts to TZYKBitmapListItem without a check, so the item class set here has to be that
  // class or one derived from it.
  SetKind(icBitmap, TZYKBitmapListItem::StaticClass());
}

TBitmap* TZYKBitmapList::BitmapOrNone(int list) {
  if (list >= Count()) return nullptr;
  return Items(list)->Bitmap();
}

TCanvas& TZYKBitmapList::BmpCanvas(int list) { return Items(list)->Bitmap()->Canvas(); }

TRect TZYKBitmapList::ItemRect(int list, int) {
  TBitmap* bitmap = Items(list)->Bitmap();
  return TRect{0, 0, bitmap->Width(), bitmap->Height()};
}

int TZYKBitmapList::Dimensions(int list, uint8_t which) {
  TBitmap* bitmap = BitmapOrNone(list);
  if (!bitmap) return 0;
  return which == 0 ? bitmap->Width() : which == 1 ? bitmap->Height() : 0;
}

// An item counts as one image only if its bitmap is not empty, and finding out may load it.
int TZYKBitmapList::ItemCount(int list) { return IsValidItem(list, 0) ? 1 : 0; }

bool TZYKBitmapList::IsValidItem(int list, int) {
  TBitmap* bitmap = BitmapOrNone(list);
  return bitmap && !bitmap->Empty();
}

void TZYKBitmapList::GetBitmapItem(int list, int, TBitmap* bitmap) {
  // Fetched before the null test, so a bad index or a failing load raises even when no target is
  // given.
  TBitmap* source = Items(list)->Bitmap();
  if (bitmap) bitmap->Assign(source);
}

win::HPALETTE TZYKBitmapList::Palette(int list) {
  TBitmap* bitmap = BitmapOrNone(list);
  return bitmap ? bitmap->Palette() : 0;
}

TColor TZYKBitmapList::TransparentColor(int list, int) {
  TBitmap* bitmap = BitmapOrNone(list);
  return bitmap ? bitmap->TransparentColor() : kNoItemColor;
}

TColor TZYKBitmapList::GetColorAtPoint(const TPoint& p, int list, int) {
  TBitmap* bitmap = BitmapOrNone(list);
  return bitmap ? bitmap->Canvas().Pixels(p.X, p.Y) : kNoItemColor;
}

void TZYKBitmapList::Draw(TCanvas& canvas, int x, int y, int list, int) {
  TBitmap* bitmap = Items(list)->Bitmap();
  TRect drawn;
  // The target has the bitmap's own size, so nothing is scaled; the rectangle reported back is
  // dropped.
  ZYKBmpDraw(canvas, TRect{x, y, x + bitmap->Width(), y + bitmap->Height()}, bitmap, 0, clBlack, drawn);
}

void TZYKBitmapList::DrawExt(TCanvas& canvas, const TRect& dest, uint16_t flags, int list, int, TRect& outRect) {
  TBitmap* bitmap = Items(list)->Bitmap();
  // Unlike Draw, this passes the bitmap's own transparent colour and returns the drawn rectangle
  // to the caller.
  ZYKBmpDraw(canvas, dest, bitmap, flags, bitmap->TransparentColor(), outRect);
}

void TZYKBitmapList::ClipDraw(TCanvas& canvas, const TRect& dest, uint16_t flags, uint32_t clipOffset, TColor color,
                              int list, int) {
  ZYKBmpClipDraw(canvas, dest, Items(list)->Bitmap(), flags, clipOffset, color);
}

bool ZYKBMLGetItem(const std::string& fileName, int index, TBitmap* bitmap) {
  // Without an owner the item's Bitmap() has no Source to load from, so the call below cannot
  // start another load.
  Owned<TZYKBitmapListItem> item(New<TZYKBitmapListItem>(nullptr));
  const bool result = ZYKListGetItemFromFile(fileName, icBitmap, nullptr, index, item.Get());
  // Runs whatever the result is, so the target's former picture is replaced even when false is
  // returned.
  bitmap->Assign(item->Bitmap());
  return result;
}

bool ZYKBmpLoad(win::HINSTANCE, int32_t, TBitmap*) { return true; }

bool ZYKBmpLoadFromFile(const std::string& libName, int32_t ident, TBitmap* bitmap) {
  const win::HMODULE library = win::LoadLibrary(libName.c_str());
  // LoadLibrary's null answer lies below the limit too, and returning here means FreeLibrary is
  // never called for it.
  if (reinterpret_cast<uintptr_t>(library) < kFirstModuleHandle) return false;
  // Unloads the library on each way out, also when the load raises.
  const ScopeExit unload([library] { win::FreeLibrary(library); });
  const bool result = ZYKBmpLoad(library, ident, bitmap);
  return result;
}

}  // namespace zyk
