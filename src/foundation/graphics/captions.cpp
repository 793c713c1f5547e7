#include <zyk/foundation/graphics/captions.h>

#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYK3DCaption)
void TZYK3DCaption::Describe(ClassBuilder<TZYK3DCaption>& c) {
  using C = TZYK3DCaption;
  c.Published("DisabledStyle", &C::DisabledStyle, &C::SetDisabledStyle).Default(dsAuto);
  c.Indexed("LightDepth", kLight, &C::Depth, &C::SetDepth).Default(1);
  c.Indexed("ShadowDepth", kShadow, &C::Depth, &C::SetDepth).Default(1);
  c.Indexed("LightColor", kLight, &C::Color, &C::SetColor).Default(clBtnHighlight);
  c.Indexed("ShadowColor", kShadow, &C::Color, &C::SetColor).Default(clBtnShadow);
  c.Published("Style", &C::Style, &C::SetStyle).Default(tdNone);
  c.Published("Tracing", &C::Tracing, &C::SetTracing).Default(0);
}

void TZYK3DCaption::SetDisabledStyle(TZYKDisabledStyle value) { Store(*this, disabledStyle_, value); }
void TZYK3DCaption::SetDepth(int index, uint8_t value) {
  Store(*this, index == kLight ? lightDepth_ : shadowDepth_, value);
}
void TZYK3DCaption::SetColor(int index, TColor value) {
  Store(*this, index == kLight ? lightColor_ : shadowColor_, value);
}
void TZYK3DCaption::SetStyle(TZYKThreeDStyle value) { Store(*this, style_, value); }
void TZYK3DCaption::SetTracing(int32_t value) { Store(*this, tracing_, value); }

void TZYK3DCaption::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* other = dynamic_cast<TZYK3DCaption*>(source)) {
    disabledStyle_ = other->disabledStyle_;
    lightDepth_ = other->lightDepth_;
    shadowDepth_ = other->shadowDepth_;
    lightColor_ = other->lightColor_;
    shadowColor_ = other->shadowColor_;
    style_ = other->style_;
    tracing_ = other->tracing_;
    Change();
    return;
  }
  Inherited::Assign(source);
}

ZYK_CLASS_DEFINITION(TZYKFxCaption)
void TZYKFxCaption::Describe(ClassBuilder<TZYKFxCaption>& c) {
  c.Published("Angle", &TZYKFxCaption::Angle, &TZYKFxCaption::SetAngle).Default(0);
  c.Indexed("PosX", kPosX, &TZYKFxCaption::Pos, &TZYKFxCaption::SetPos).Default(0);
  c.Indexed("PosY", kPosY, &TZYKFxCaption::Pos, &TZYKFxCaption::SetPos).Default(0);
}

void TZYKFxCaption::SetAngle(TZYKAngle value) {
  if (value == angle_) return;
  angle_ = value == 360 ? 0 : value;
  Change();
}

void TZYKFxCaption::SetPos(int index, uint16_t value) { Store(*this, index == kPosX ? posX_ : posY_, value); }

void TZYKFxCaption::SetPosXY(uint16_t x, uint16_t y) {
  BeginUpdate();
  SetPos(kPosX, x);
  SetPos(kPosY, y);
  Endupdate(false);
}

void TZYKFxCaption::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKFxCaption*>(source);
  if (!other || other == this) {
    Inherited::Assign(source);
    return;
  }
  BeginUpdate();
  Inherited::Assign(source);
  posX_ = other->posX_;
  posY_ = other->posY_;
  angle_ = other->angle_;
  Endupdate(true);
}

ZYK_CLASS_DEFINITION(TZYKCaption)
void TZYKCaption::Describe(ClassBuilder<TZYKCaption>& c) {
  c.Published("Alignment", &TZYKCaption::Alignment, &TZYKCaption::SetAlignment).Default(agCenter);
  c.Published("Caption", &TZYKCaption::Caption, &TZYKCaption::SetCaption);
  c.Published("Font", &TZYKCaption::Font, &TZYKCaption::SetFont);
  c.Published("FontFx", &TZYKCaption::FontFx, &TZYKCaption::SetFontFx);
  c.Published("MultiLine", &TZYKCaption::MultiLine, &TZYKCaption::SetMultiLine).Default(false);
}

void TZYKCaption::Create() {
  Inherited::Create();
  font_.Reset(New<TFont>());
  fontFx_.Reset(New<TZYKFxCaption>());
  font_->OnChange = TNotifyEvent::Bind(this, &TZYKCaption::FontChanged);
  fontFx_->OnChange = TNotifyEvent::Bind(this, &TZYKCaption::FontChanged);
}

void TZYKCaption::Create(const std::string& caption, const std::string& fontName, int fontSize, TColor fontColor,
                         TNotifyEvent onChange) {
  Create();
  caption_ = caption;
  if (!fontName.empty()) font_->SetName(fontName);
  if (fontSize > 0) font_->SetSize(fontSize);
  font_->SetColor(fontColor);
  paramsCreated_ = true;
  OnChange = std::move(onChange);
}

void TZYKCaption::Destroy() {
  if (fontFx_) fontFx_->OnChange = nullptr;
  if (font_) font_->OnChange = nullptr;
  font_.Reset();
  fontFx_.Reset();
  Inherited::Destroy();
}

void TZYKCaption::SetAlignment(TZYKAlignment value) { Store(*this, alignment_, value); }
void TZYKCaption::SetMultiLine(bool value) { Store(*this, multiLine_, value); }
void TZYKCaption::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  Change();
}

void TZYKCaption::FontChanged(TObject* sender) {
  if (fontFx_->Angle() != 0 && !ZYKIsTrueTypeFont(*font_)) {
    if (sender == font_.Get()) {
      fontFx_->SetAngle(0);  // the font was changed: rotation goes
    } else {
      font_->SetName(std::string(ZYK_DEFAULTFONT));  // rotation was asked for: a scalable face comes
    }
  }
  GetChange(sender);
}

void TZYKCaption::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKCaption*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  BeginUpdate();
  font_->Assign(other->font_.Get());
  fontFx_->Assign(other->fontFx_.Get());
  alignment_ = other->alignment_;
  caption_ = other->caption_;
  multiLine_ = other->multiLine_;
  Endupdate(true);
}

void TZYKCaption::DrawCaption(TCanvas& canvas, const std::string& text, const TRect& r, TZYKDrawTextStyles flags,
                              TColor color, uint32_t posOffset) {
  const std::string& s = text.empty() && paramsCreated_ ? caption_ : text;
  TRect clip;
  const TRect* clipRect = nullptr;
  if (flags.Contains(dtClip)) {
    // The halves are read as they are, unsigned: a caller passes a place in its parent.
    const int dx = static_cast<int>(posOffset & 0xFFFF), dy = static_cast<int>(posOffset >> 16);
    clip = Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
    clipRect = &clip;
  }
  uint32_t textFlags = ZYKAlignFlags(alignment_) | win::DT_WORDBREAK | win::DT_EXPANDTABS;
  if (!flags.Contains(dtAccelChar)) textFlags |= win::DT_NOPREFIX;
  TRect place = r;
  const bool accel = flags.Contains(dtAccelChar);
  if (fontFx_->Angle() > 0) {
    textFlags |= win::DT_SINGLELINE;
    if (alignment_ != agTopLeft)
      ZYKAlignTextRect(alignment_, s, fontFx_.Get(), r, *font_, multiLine_, accel, textFlags, place);
  } else if (!multiLine_) {
    textFlags |= win::DT_SINGLELINE;
  } else if (alignment_ >= agCenterLeft) {
    ZYKAlignTextRect(alignment_, s, fontFx_.Get(), r, *font_, multiLine_, accel, textFlags, place);
  }
  canvas.Brush().SetStyle(bsClear);
  canvas.Brush().SetColor(color);
  canvas.Font().Assign(font_.Get());
  ZYKDrawTextExt(canvas, s, fontFx_.Get(), place, textFlags, flags, clipRect);
}

}  // namespace zyk
