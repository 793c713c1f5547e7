// The hint components: each replaces the class of the application's hint window with its own while it is enabled
// at run time, and gives those windows their colour, fonts and widest text.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/platform/vcl/forms/hints.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

class TZYKCustomHint : public TZYKComponent {
  ZYK_CLASS(TZYKCustomHint, TZYKComponent)

 public:
  void Create(TComponent* owner) override;
  /// Installs the component's window class when it was read enabled.
  void Loaded() override;

  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  bool Enabled() const { return enabled_; }
  /// At run time the application's hints show in the component's window class (enabled) or the plain one.
  virtual void SetEnabled(bool value);
  TFont* Font() const { return font_.Get(); }
  void SetFont(TFont* value) { font_->Assign(value); }
  TZYK3DCaption* Font3D() const { return font3D_.Get(); }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  /// Pixels when positive; -n for the screen width divided by n.
  int32_t MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int32_t value) { maxWidth_ = value; }
  /// The widest text in pixels that MaxWidth stands for: at least 1.
  int32_t EffectiveMaxWidth() const;

 protected:
  void Destroy() override;
  THintWindowClass hintWindowClass_ = nullptr;

 private:
  TColor color_ = clInfoBk;
  bool enabled_ = true;
  Owned<TFont> font_;
  Owned<TZYK3DCaption> font3D_;
  int32_t maxWidth_ = -4;
};

/// The widest text for a MaxWidth value: positive as it is, -n the screen width divided by n; at least 1.
int32_t ZYKHintMaxWidth(int32_t maxWidth);

}  // namespace zyk
