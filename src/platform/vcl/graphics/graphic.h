// The base of pictures that canvases draw and that load from and save to streams and files.
#pragma once

#include <string>

#include <zyk/platform/rtl/event.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/persistent.h>

namespace zyk {

class TCanvas;
class TStream;

class TGraphic : public TPersistent {
  ZYK_CLASS(TGraphic, TPersistent)

 public:
  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual void SetWidth(int value) = 0;
  virtual int Height() const = 0;
  virtual void SetHeight(int value) = 0;
  /// Drawn with its transparent colour (or mask) left out.
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);
  bool Modified() const { return modified_; }
  void SetModified(bool value);

  /// Reads the picture at the stream's position; raises EInvalidGraphic and keeps the old picture on bad data.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) = 0;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);

  /// Fires on every change of the picture; the sender is the graphic.
  TNotifyEvent OnChange;

 protected:
  friend class TCanvas;
  /// Draws stretched into r.
  virtual void Draw(TCanvas* canvas, const TRect& r) = 0;
  virtual void Changed();
  /// The form-file block "Data": the picture as its stream form.
  void DefineProperties(TFiler& filer) override;
  virtual void ReadData(TStream& stream);
  virtual void WriteData(TStream& stream);

 private:
  bool transparent_ = false;
  bool modified_ = false;
};

}  // namespace zyk
