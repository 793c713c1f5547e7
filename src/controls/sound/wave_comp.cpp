#include <zyk/controls/sound/wave_comp.h>

#include <filesystem>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKWaveComp)
void TZYKWaveComp::Describe(ClassBuilder<TZYKWaveComp>& c) {
  c.Property("About", &TZYKWaveComp::about_);
  c.Published("Wave", &TZYKWaveComp::Wave, &TZYKWaveComp::SetWave);
}

void TZYKWaveComp::Create(TComponent* owner) {
  Inherited::Create(owner);
  wave_.Reset(New<TZYKWave>());
}

void TZYKWaveComp::Destroy() {
  wave_.Reset();
  Inherited::Destroy();
}

void TZYKWaveComp::LoadFromFile(const std::string& fileName) {
  // The wave keeps what it had when handed other data; the caller of a load is told.
  std::error_code error;
  TZYKWaveInfo info;
  if (std::filesystem::exists(fileName, error) && !ZYKGetWaveFileInfo(fileName, info))
    throw EInvalidWave("Not a RIFF/WAVE file: " + fileName);
  wave_->LoadFromFile(fileName);
}

void TZYKWaveComp::SaveToFile(const std::string& fileName) { wave_->SaveToFile(fileName); }

}  // namespace zyk
