// Colour grids: swatches in rows and columns, one of them selected by a click or the arrow keys.
#pragma once

#include <vector>

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

class TColorGrid : public TCustomControl {
  ZYK_CLASS(TColorGrid, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  /// The swatches, row by row; `columns` to a row.
  void SetColors(std::vector<TColor> colors, int columns);
  const std::vector<TColor>& Colors() const { return colors_; }
  void SetSwatch(int index, TColor color);
  /// -1 for none. Setting it fires nothing.
  int Selected() const { return selected_; }
  void SetSelected(int value);
  /// The swatch under a client point, or -1.
  int SwatchAt(int x, int y) const;
  TRect SwatchRect(int index) const;

  /// After the user picked a swatch.
  TNotifyEvent OnSelect;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  win::LRESULT GetDialogCode() override { return win::DLGC_WANTARROWS; }
  void DoEnter() override;
  void DoExit() override;

 private:
  void Pick(int index);
  std::vector<TColor> colors_;
  int columns_ = 8;
  int selected_ = -1;
};

}  // namespace zyk
