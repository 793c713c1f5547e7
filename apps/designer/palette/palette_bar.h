// The component palette: a tab for each registered page, in order, and on it a 24 x 24 button for each class of
// the page, with the class name as hint. A click chooses the class for the next press on the designed form.
#pragma once

#include <vector>

#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/vcl/controls/graphic_control.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
class TBitmap;
class TTabControl;
}  // namespace zyk

namespace zyk::designer {

/// One class on the palette.
class TPaletteButton : public TGraphicControl {
  ZYK_CLASS(TPaletteButton, TGraphicControl)

 public:
  void Create(TComponent* owner) override;
  const ClassInfo* ComponentClass() const { return class_; }
  void SetComponentClass(const ClassInfo* cls);
  bool Down() const { return down_; }
  void SetDown(bool value);

 protected:
  void Paint() override;

 private:
  const ClassInfo* class_ = nullptr;
  Owned<TBitmap> picture_;
  bool down_ = false;
};

class TPaletteBar : public TCustomPanel {
  ZYK_CLASS(TPaletteBar, TCustomPanel)

 public:
  void Create(TComponent* owner) override;
  /// Shows the registered pages again (after a design module was loaded).
  void Reload();
  int PageIndex() const;
  void SetPageIndex(int index);
  /// The buttons of the page shown.
  const std::vector<TPaletteButton*>& Buttons() const { return buttons_; }
  /// The class chosen; nullptr while none is.
  const ClassInfo* Chosen() const { return chosen_; }
  /// Lets every button up again (the component was placed, or the choice was taken back).
  void ClearChoice();

  /// A class was chosen, or the choice cleared (nullptr).
  Event<void(const ClassInfo* cls)> OnChoose;

 private:
  void ShowPage(int index);
  void ButtonClicked(TPaletteButton* button);

  TTabControl* tabs_ = nullptr;
  std::vector<TPaletteButton*> buttons_;
  const ClassInfo* chosen_ = nullptr;
};

}  // namespace zyk::designer
