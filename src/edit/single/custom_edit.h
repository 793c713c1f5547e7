// The single-line edit: one row of text in the text rectangle, scrolled sideways so that the caret stays in view,
// an optional password character, a height that may follow the font, and a row of side buttons at the right edge.
// The x positions of the characters of the row are measured once per change of the text or the font and kept, so
// that a mouse move, a caret placement or a paint in a long row costs what it costs in a short one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/edit/buttons/special_buttons.h>
#include <zyk/edit/engine/base_edit.h>

namespace zyk {

class TZYKCustomEdit : public TZYKBaseEdit {
  ZYK_CLASS(TZYKCustomEdit, TZYKBaseEdit)

 public:
  void Create(TComponent* owner) override;
  void Loaded() override;
  void SetBounds(int left, int top, int width, int height) override;

  char32_t PasswordChar() const { return passwordChar_; }
  /// #0 shows the text; any other character is shown once per character of the text. While one is set, copy and
  /// cut leave the clipboard alone.
  void SetPasswordChar(char32_t value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  zyksbtn::TZYKSpecialButtons* CustomButtons() const { return customButtons_.Get(); }
  void SetCustomButtons(zyksbtn::TZYKSpecialButtons* value) { customButtons_->Assign(value); }
  int32_t CustomButtonWidth() const { return customButtonWidth_; }
  void SetCustomButtonWidth(int32_t value);
  TZYKUserButtonStyle CustomButtonStyle() const { return customButtonStyle_; }
  void SetCustomButtonStyle(TZYKUserButtonStyle value);

  /// What is drawn and measured: the text, or its password form.
  const std::u32string& DisplayChars() const { return display_; }
  /// The client x of the gap after the first `n` characters of the row.
  int32_t CharX(int32_t n);

 protected:
  void Destroy() override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void Change(TObject* sender) override;

  /// The display form of the text.
  virtual void CreateSpecialText(std::string& s);
  /// The height from the font when AutoSize is set, and a width that leaves room for the side buttons.
  virtual void CorrectBounds();

  void ChangedText(int32_t at) override;
  void SetNewText() override;
  int32_t CalcMousePos(uint32_t p) override;
  void SetCaret() override;
  void DrawText(int32_t pos) override;
  void ModifyPaintRect() override;
  bool CanCopy() const override { return passwordChar_ == 0; }
  /// Lays out the side buttons between the text and the bevel.
  void SetBorders();
  /// The width a side button takes: CustomButtonWidth within the window coordinates.
  int32_t ButtonWidth() const;

 private:
  void RebuildDisplay();
  /// The height that AutoSize gives: a quarter more than a row of "Qp", and the border.
  int32_t AutoHeight();
  /// The kept widths of the prefixes of the display string, measured again only after a change.
  void EnsureWidths();
  void DrawRow(TCanvas& canvas, const TRect& r);

  char32_t passwordChar_ = 0;
  std::u32string display_;
  bool autoSize_ = false;
  Owned<zyksbtn::TZYKSpecialButtons> customButtons_;
  int32_t customButtonWidth_ = 16;
  TZYKUserButtonStyle customButtonStyle_ = ubsIntegrated;
  /// widths_[n]: the width of the first n display characters, tracing included.
  std::vector<int32_t> widths_;
  bool widthsValid_ = false;
};

/// The single-line edit of the palette.
class TZYKEdit : public TZYKCustomEdit {
  ZYK_CLASS(TZYKEdit, TZYKCustomEdit)
  void Anchor() override;
};

}  // namespace zyk
