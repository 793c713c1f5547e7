// Pictures: holds one graphic of any class, chosen by file extension or by what is assigned.
#pragma once

#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/icon.h>

namespace zyk {

class TPicture : public TPersistent {
  ZYK_CLASS(TPicture, TPersistent)

 public:
  /// nullptr when empty.
  TGraphic* Graphic() const { return graphic_.Get(); }
  /// Copies the graphic, of its own class; nullptr empties.
  void SetGraphic(TGraphic* value);
  /// The graphic as a bitmap, replacing any other graphic by an empty bitmap.
  TBitmap& Bitmap();
  /// The same for an icon.
  TIcon& Icon();
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  /// Chooses the class by extension: .bmp, .ico, .cur. Raises EInvalidGraphic for any other.
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);
  void Assign(TPersistent* source) override;

  TNotifyEvent OnChange;

  /// The filter of the file dialogs for the graphic classes known.
  static std::string GraphicFilter();

 protected:
  void Destroy() override;
  void AssignTo(TPersistent* dest) override;
  /// The "Data" block: the graphic's class name as a short string, then its own data.
  void DefineProperties(TFiler& filer) override;

 private:
  void Adopt(TGraphic* graphic);
  void Changed() { OnChange(this); }
  Owned<TGraphic> graphic_;
};

}  // namespace zyk
