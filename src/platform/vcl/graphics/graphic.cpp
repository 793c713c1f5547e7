#include <zyk/platform/vcl/graphics/graphic.h>

#include <zyk/platform/rtl/filer.h>
#include <zyk/platform/rtl/stream.h>

namespace zyk {

void TGraphic::Describe(ClassBuilder<TGraphic>&) {}

void TGraphic::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Changed();
}

void TGraphic::SetModified(bool value) {
  if (value) Changed();
  modified_ = value;
}

void TGraphic::Changed() {
  modified_ = true;
  OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& fileName) {
  auto* stream = New<TFileStream>(fileName, fmOpenRead | fmShareDenyWrite);
  Owned<TFileStream> guard(stream);
  LoadFromStream(*stream);
}

void TGraphic::SaveToFile(const std::string& fileName) {
  auto* stream = New<TFileStream>(fileName, fmCreate);
  Owned<TFileStream> guard(stream);
  SaveToStream(*stream);
}

void TGraphic::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, !Empty());
}

void TGraphic::ReadData(TStream& stream) { LoadFromStream(stream); }

void TGraphic::WriteData(TStream& stream) { SaveToStream(stream); }

}  // namespace zyk
