/*
 * Holds the colour, width, style and mix mode of a pen and makes the GDI pen from the first three
 * when Handle is called. Changing one of those goes through Changed, which drops the GDI pen, so a
 * handle fetched earlier must not be used after a change.
 */
#include <zyk/platform/vcl/graphics/pen.h>

#include <zyk/platform/gdi/dc.h>
#include <zyk/platform/gdi/objects.h>

namespace zyk {

int PenModeToRop2(TPenMode mode) {
  // A table is needed because the modes do not follow the numeric order of the codes: pmWhite is
  // 1, but R2_WHITE is 16. The entries must stay in step with TPenMode.
  static constexpr int kRop2[] = {win::R2_BLACK,       win::R2_WHITE,      win::R2_NOP,         win::R2_NOT,
                                  win::R2_COPYPEN,     win::R2_NOTCOPYPEN, win::R2_MERGEPENNOT, win::R2_MASKPENNOT,
                                  win::R2_MERGENOTPEN, win::R2_MASKNOTPEN, win::R2_MERGEPEN,    win::R2_NOTMERGEPEN,
                                  win::R2_MASKPEN,     win::R2_NOTMASKPEN, win::R2_XORPEN,      win::R2_NOTXORPEN};
  return mode <= pmNotXor ? kRop2[mode] : win::R2_COPYPEN;
}

void TPen::Describe(ClassBuilder<TPen>& c) {
  // These defaults repeat the initial values of the fields in the class; change both together.
  c.Published("Color", &TPen::Color, &TPen::SetColor).Default(clBlack);
  c.Published("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
  c.Published("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
  c.Published("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::Destroy() {
  if (handle_) win::DeleteObject(handle_);
  handle_ = 0;
  Inherited::Destroy();
}

void TPen::Changed() {
  if (handle_) win::DeleteObject(handle_);
  handle_ = 0;
  Inherited::Changed();
}

void TPen::Assign(TPersistent* source) {
  if (auto* p = Cast<TPen>(source)) {
    // The fields are set directly, not through the setters, so that one assignment reports one
    // change.
    color_ = p->color_;
    width_ = p->width_;
    style_ = p->style_;
    mode_ = p->mode_;
    Changed();
    return;
  }
  Inherited::Assign(source);
}

void TPen::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();
}

void TPen::SetWidth(int value) {
  // Clamped before the comparison, so -3 on a pen of width 0 changes nothing.
  if (value < 0) value = 0;
  if (value == width_) return;
  width_ = value;
  Changed();
}

void TPen::SetStyle(TPenStyle value) {
  if (value == style_) return;
  style_ = value;
  Changed();
}

void TPen::SetMode(TPenMode value) {
  if (value == mode_) return;
  mode_ = value;
  Inherited::Changed();  // the handle does not hold the mode
}

win::HPEN TPen::Handle() {
  if (!handle_) {
    static constexpr int kStyles[] = {win::PS_SOLID,      win::PS_DASH, win::PS_DOT,        win::PS_DASHDOT,
                                      win::PS_DASHDOTDOT, win::PS_NULL, win::PS_INSIDEFRAME};
    // A style beyond psInsideFrame is drawn solid.
    handle_ = win::CreatePen(kStyles[style_ <= psInsideFrame ? style_ : 0], width_, ColorToRGB(color_));
  }
  return handle_;
}

}  // namespace zyk
