// Icons and cursors as pictures: ICO and CUR files, and a handle made from them on demand.
#pragma once

#include <vector>

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/graphic.h>

namespace zyk {

class TIcon : public TGraphic {
  ZYK_CLASS(TIcon, TGraphic)

 public:
  void Assign(TPersistent* source) override;

  bool Empty() const override { return !handle_ && data_.empty(); }
  int Width() const override { return width_; }
  /// Icons keep their size: raises EInvalidGraphicOperation.
  void SetWidth(int value) override;
  int Height() const override { return height_; }
  void SetHeight(int value) override;

  /// Made from the file's best image (32 x 32 where there is one, else the largest) on first use.
  win::HICON Handle();
  /// Takes ownership (0 empties).
  void SetHandle(win::HICON icon);
  win::HICON ReleaseHandle();
  bool IsCursor() const { return cursor_; }

  /// An ICO or CUR file at the stream position; bad data raise EInvalidGraphic and leave the icon as it was.
  void LoadFromStream(TStream& stream) override;
  /// The file as loaded, or one image made from the handle.
  void SaveToStream(TStream& stream) override;

  static std::string GraphicExtension() { return "ico"; }
  static std::string GraphicFilter() { return "Icons (*.ico)|*.ico"; }

 protected:
  void Destroy() override;
  void Draw(TCanvas* canvas, const TRect& r) override;

 private:
  void Clear();

  std::vector<uint8_t> data_;  ///< the whole file
  win::HICON handle_ = 0;
  int width_ = 0, height_ = 0;
  bool cursor_ = false;
};

}  // namespace zyk
