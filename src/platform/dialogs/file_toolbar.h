// The tool bar of the file dialogs: four equal buttons that go back to the folder shown before, up to the folder
// that holds this one, make a new folder here, and go to the user's home folder. A press and a release over the
// same button click it, however the mouse messages come (a program may post them).
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_ENUM(TFileToolButton, tbBack, tbUp, tbNewFolder, tbHome)
using TFileToolEvent = Event<void(TObject* sender, TFileToolButton button)>;

/// The window class of the tool bar, by which a program finds it among the dialog's children.
constexpr const char* kToolbarClass = "ToolbarWindow32";

class TFileToolbar : public TCustomControl {
  ZYK_CLASS(TFileToolbar, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  bool ButtonEnabled(TFileToolButton button) const { return enabled_[static_cast<int>(button)]; }
  void SetButtonEnabled(TFileToolButton button, bool value);
  /// The button at a client point, or -1.
  int ButtonAt(int x, int y) const;

  TFileToolEvent OnButton;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TRect ButtonRect(int index) const;
  void DrawGlyph(TCanvas& canvas, int index, TRect r);

  bool enabled_[4] = {true, true, true, true};
  int pressed_ = -1;   // the button the left press went down on
  bool down_ = false;  // and the mouse is over it still
};

}  // namespace zyk
