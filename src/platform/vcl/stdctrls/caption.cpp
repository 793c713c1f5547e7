/*
 * Finds a caption's accelerator by walking its UTF-8 text past doubled ampersands, and draws
 * captions with DrawText, in two passes when disabled.
 */
#include <zyk/platform/vcl/stdctrls/caption.h>

#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

namespace {
char32_t FoldCase(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

// In "A&&B &Cut" the pair is skipped and C decides. A trailing "&" has no character after it and
// matches nothing.
bool IsAccel(char32_t key, std::string_view caption) {
  for (size_t i = 0; i < caption.size();) {
    if (caption[i++] != '&' || i >= caption.size()) continue;
    if (caption[i] == '&') {
      ++i;
      continue;
    }
    return FoldCase(DecodeUtf8(caption, i)) == FoldCase(key);
  }
  return false;
}

void DrawCaption(TCanvas& canvas, std::string_view text, TRect rect, win::UINT flags, bool enabled) {
  canvas.Brush().SetStyle(bsClear);
  const TColor color = canvas.Font().Color();
  const int n = static_cast<int>(text.size());
  win::RECT r = rect;
  // The highlight copy goes first, one pixel down and right, so that the shadow copy at the true
  // place covers it where they overlap.
  if (!enabled) {
    win::OffsetRect(&r, 1, 1);
    canvas.Font().SetColor(clBtnHighlight);
    win::DrawText(canvas.Handle(), text.data(), n, &r, flags);
    win::OffsetRect(&r, -1, -1);
    canvas.Font().SetColor(clBtnShadow);
  }
  win::DrawText(canvas.Handle(), text.data(), n, &r, flags);
  canvas.Font().SetColor(color);
}

}  // namespace zyk
