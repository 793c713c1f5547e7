/*
 * Keeps sounds as container items and can fetch one straight from a list file. Create makes the
 * wave object, and setters, assignment and streaming then fill it rather than replace it, so a
 * pointer from Wave() stays valid until Destroy. WriteFlag and WriteData both ask GetEmpty, which
 * keeps the data flag and the presence of the wave record in step.
 */
#include <zyk/foundation/containers/wave_list.h>

#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/sound/wave_object.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKWaveListItem)
void TZYKWaveListItem::Describe(ClassBuilder<TZYKWaveListItem>& c) {
  c.Published("Wave", &TZYKWaveListItem::Wave, &TZYKWaveListItem::SetWave).NotStored();
  c.Published("Description", &TZYKWaveListItem::Description, &TZYKWaveListItem::SetDescription);
  c.Published("Ident", &TZYKWaveListItem::Ident, &TZYKWaveListItem::SetIdent).Default(0);
}

ZYK_CLASS_DEFINITION(TZYKWaveList)
void TZYKWaveList::Describe(ClassBuilder<TZYKWaveList>&) {}

void TZYKWaveListItem::Create(TComponent* owner) {
  TZYKListItem::Create(owner);
  wave_ = Owned<TZYKWave>(New<TZYKWave>());
}

void TZYKWaveListItem::Destroy() {
  wave_.Reset();
  TZYKListItem::Destroy();
}

TZYKWave* TZYKWaveListItem::Wave() const { return wave_.Get(); }

void TZYKWaveListItem::SetWave(TZYKWave* value) { wave_->Assign(value); }

void TZYKWaveListItem::Assign(TPersistent* source) {
  auto* item = dynamic_cast<TZYKWaveListItem*>(source);
  if (!item) {
    // Also reached for a null source, since the cast then yields null.
    TZYKListItem::Assign(source);
    return;
  }
  if (item == this) return;
  AssignStd(item);
  wave_->Assign(item->wave_.Get());
}

void TZYKWaveListItem::FreeData() { wave_->FreeWave(); }

bool TZYKWaveListItem::GetEmpty() { return wave_->Empty(); }

uint8_t TZYKWaveListItem::WriteFlag() {
  return static_cast<uint8_t>(TZYKListItem::WriteFlag() | (GetEmpty() ? 0 : ZYKItemFlagData));
}

void TZYKWaveListItem::ReadData(TStream& stream) {
  // The header has to be read first: its flag tells whether a wave record follows at all.
  if (ReadStd(stream) & ZYKItemFlagData) {
    stReadWave(stream, *wave_, Compressed());
  } else {
    // A wave held before would otherwise survive reading an item without data.
    wave_->FreeWave();
  }
}

void TZYKWaveListItem::WriteData(TStream& stream) {
  WriteStd(stream);
  if (!GetEmpty()) stWriteWave(stream, *wave_, Compressed());
}

void TZYKWaveListItem::DefineProperties(TFiler& filer) {
  TZYKListItem::DefineProperties(filer);
  filer.DefineBinaryProperty(
      std::string(IDS_INTERNAL), [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, true);
}

void TZYKWaveList::Create(TComponent* owner) {
  TZYKCustomContainer::Create(owner);
  SetKind(icWave, TZYKWaveListItem::StaticClass());
}

// Loads through a temporary item without an owner, which Owned frees on return. The copy into wave
// is made whatever the result, so wave is assigned to even when false is returned.
bool ZYKWVLGetItem(const std::string& fileName, int index, TZYKWave* wave) {
  Owned<TZYKWaveListItem> item(New<TZYKWaveListItem>(nullptr));
  const bool result = ZYKListGetItemFromFile(fileName, icWave, nullptr, index, item.Get());
  wave->Assign(item->Wave());
  return result;
}

}  // namespace zyk
