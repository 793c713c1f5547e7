// A picture kept as an enhanced metafile: the icon pictures that the object dialogs hand back, drawn stretched
// into any rectangle.
#pragma once

#include <zyk/platform/gdi/metafiles/metafile.h>
#include <zyk/platform/vcl/graphics/graphic.h>

namespace zyk {

class TMetafile : public TGraphic {
  ZYK_CLASS(TMetafile, TGraphic)

 public:
  bool Empty() const override { return handle_ == 0; }
  /// The size it is drawn at by default: what was set, else the pixels of its picture.
  int Width() const override;
  int Height() const override;
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  /// The records of a Windows metafile; bad data raises EInvalidGraphic and keeps the picture.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  void Draw(TCanvas& canvas, const TRect& rect) override;
  /// A copy of another metafile's picture (nil empties).
  void Assign(TPersistent* source) override;

  /// The enhanced metafile; the object keeps it. 0 while empty.
  win::HENHMETAFILE Handle() const { return handle_; }
  /// Takes over `value` (0 empties), freeing the picture it had.
  void SetHandle(win::HENHMETAFILE value);
  void Clear() { SetHandle(0); }

 protected:
  void Destroy() override;

 private:
  win::HENHMETAFILE handle_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace zyk
