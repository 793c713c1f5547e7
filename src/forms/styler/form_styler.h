// The caption styler: it paints its owner form's caption bar over the one the frame drew, a gradient from black
// to the caption colour behind the form's icon and caption text, in the system caption font or in its own font
// with text effects, or hands the caption to the application's paint events.
#pragma once

#include <string>

#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/windows/wnd_proc_component.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

ZYK_ENUM(TZYKPaintMode, pcNone, pcControl, pcOwnerDraw)
ZYK_ENUM(TZYKFormStyleOption, fsAdjustRect, fsUseDefaultFont, fsUseFontColor, fsInactiveGradient, fsDrawCaptionEvent,
         fsUseFormCaption, fsCheckSystemGradient)
using TZYKFormStyleOptions = Set<TZYKFormStyleOption>;
using TZYKPaintEvent = Event<void(TObject* sender, TCanvas* canvas, TRect dest)>;

class TZYKFormStyler : public TZYKWndProcComponent {
  ZYK_CLASS(TZYKFormStyler, TZYKWndProcComponent)

 public:
  void Create(TComponent* owner) override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  /// 2 to 236 steps.
  TZYKColorCount Colors() const { return colors_; }
  void SetColors(TZYKColorCount value);
  TFont* Font() const { return font_.Get(); }
  void SetFont(TFont* value) { font_->Assign(value); }
  TZYK3DCaption* Font3D() const { return font3D_.Get(); }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  TZYKPaintMode PaintMode() const { return paintMode_; }
  void SetPaintMode(TZYKPaintMode value);
  TZYKFormStyleOptions Options() const { return options_; }
  void SetOptions(TZYKFormStyleOptions value);
  /// The text painted when the form's own caption is not used.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);

  /// Lets the frame paint its standard caption in the active look.
  void NCPaint();
  /// Paints the styled caption at once, keeping the icon captured before.
  void ForceNCPaint();
  void GetChange(TObject* sender) override;

  TZYKPaintEvent OnPaint;
  TZYKPaintEvent OnCaptionPaint;

 protected:
  void Destroy() override;
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& message) override;

 private:
  void Repaint(bool captureIcon);
  void PaintCaption(bool captureIcon);
  TColor TextColor() const;
  bool PassesOn() const;
  win::LRESULT CallBelow(TMessage& message);

  TAlignment alignment_ = taLeftJustify;
  TZYKColorCount colors_ = 32;
  Owned<TFont> font_;
  Owned<TZYK3DCaption> font3D_;
  TZYKPaintMode paintMode_ = pcControl;
  TZYKFormStyleOptions options_{fsAdjustRect, fsUseDefaultFont, fsUseFormCaption, fsCheckSystemGradient};
  std::string caption_;
  Owned<TBitmap> icon_;
  Owned<TCanvas> canvas_;
  bool active_ = false;
  bool painting_ = false;
  bool readingText_ = false;  ///< the form's own text is asked for, not the one space
};

}  // namespace zyk
