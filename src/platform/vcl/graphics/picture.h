// A picture of any graphic class: a bitmap or an icon, loaded by file extension and stored in form files.
#pragma once

#include <string>

#include <zyk/platform/rtl/event.h>
#include <zyk/platform/rtl/object.h>
#include <zyk/platform/rtl/persistent.h>

namespace zyk {

class TGraphic;
class TBitmap;
class TIcon;

class TPicture : public TPersistent {
  ZYK_CLASS(TPicture, TPersistent)

 public:
  /// A picture, a graphic (copied) or null (empties).
  void Assign(TPersistent* source) override;

  /// Null when empty.
  TGraphic* Graphic() const { return graphic_.Get(); }
  /// Copies the graphic.
  void SetGraphic(TGraphic* graphic);
  /// The graphic as a bitmap, replacing any other kind by an empty bitmap.
  TBitmap& Bitmap();
  void SetBitmap(TBitmap* bitmap);
  TIcon& Icon();
  void SetIcon(TIcon* icon);
  int Width() const;
  int Height() const;

  /// By extension: .bmp, .ico and .cur; others raise EInvalidGraphic. A failed load keeps the old picture.
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);

  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  /// "Data": the graphic's class name (a length byte, then the name) and its own data.
  void DefineProperties(TFiler& filer) override;

 private:
  void Take(Owned<TGraphic> graphic);
  void Changed();

  Owned<TGraphic> graphic_;
};

}  // namespace zyk
