// The wave list: a container whose items each hold one sound.
//
// Item data after the standard header: when the wave is not empty (flag
// $08), the wave record, compressed when the item's Compressed is set.
#pragma once

#include <zyk/foundation/containers/custom_container.h>
#include <zyk/foundation/sound/wave_object.h>

namespace zyk {

class TZYKWaveListItem : public TZYKListItem {
  ZYK_CLASS(TZYKWaveListItem, TZYKListItem)

 public:
  void Create(TComponent* owner) override;

  TZYKWave* Wave() const;
  /// Copies the wave (which signals the wave's change).
  void SetWave(TZYKWave* value);
  /// Only a wave list item is taken; a bare wave raises the conversion error.
  void Assign(TPersistent* source) override;

  void FreeData() override;
  bool GetEmpty() override;
  uint8_t WriteFlag() override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;

 private:
  Owned<TZYKWave> wave_;
};

class TZYKWaveList : public TZYKCustomContainer {
  ZYK_CLASS(TZYKWaveList, TZYKCustomContainer)

 public:
  void Create(TComponent* owner) override;
  TZYKWaveListItem* Items(int index) const { return static_cast<TZYKWaveListItem*>(TZYKCustomContainer::Items(index)); }
};

/// Reads item `index` of a wave list file into `wave`.
bool ZYKWVLGetItem(const std::string& fileName, int index, TZYKWave* wave);

}  // namespace zyk
