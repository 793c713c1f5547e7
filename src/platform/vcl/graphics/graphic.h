// Graphics: pictures that can be drawn, sized, loaded and saved.
#pragma once

#include <string>

#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/objects/persistent.h>

namespace zyk {

class TCanvas;
class TStream;

class TGraphic : public TPersistent {
  ZYK_CLASS(TGraphic, TPersistent)

 public:
  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int value) = 0;
  virtual void SetHeight(int value) = 0;
  virtual bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);
  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }

  /// Reads the picture from the stream's position; bad data raises EInvalidGraphic and keeps the old picture.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) = 0;
  void LoadFromFile(const std::string& fileName);
  /// Saves through a temporary file and a rename.
  void SaveToFile(const std::string& fileName);

  /// Fires after every change of the picture; the sender is the graphic.
  TNotifyEvent OnChange;

  /// Paints the picture into the rectangle, stretched to it.
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

 protected:
  virtual void Changed();
  /// The "Data" block of form files: the size, then the picture as SaveToStream writes it.
  void DefineProperties(TFiler& filer) override;
  virtual void ReadData(TStream& stream);
  virtual void WriteData(TStream& stream);

 private:
  bool transparent_ = false;
  bool modified_ = false;
};

}  // namespace zyk
