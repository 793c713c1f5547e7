/*
 * Gives graphics their change tracking, file access and form-file data, all routed through the
 * stream methods that descendants supply.
 */
#include <zyk/platform/vcl/graphics/graphic.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TGraphic)
void TGraphic::Describe(ClassBuilder<TGraphic>&) {}

void TGraphic::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Changed();
}

// The flag is set first, so listeners already see Modified() as true.
void TGraphic::Changed() {
  modified_ = true;
  OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& fileName) {
  Owned<TFileStream> file(New<TFileStream>(fileName, fmOpenRead | fmShareDenyWrite));
  LoadFromStream(*file);
}

void TGraphic::SaveToFile(const std::string& fileName) {
  Owned<TMemoryStream> image(New<TMemoryStream>());
  // Writing to memory first means that a failing SaveToStream leaves an existing file untouched.
  SaveToStream(*image);
  WriteFileAtomically(fileName, image->Bytes());
}

void TGraphic::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, !Empty());
}

void TGraphic::ReadData(TStream& stream) { LoadFromStream(stream); }
void TGraphic::WriteData(TStream& stream) { SaveToStream(stream); }

}  // namespace zyk
