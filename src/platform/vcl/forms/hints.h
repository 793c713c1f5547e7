// Hints: the short text that pops up by a control the mouse rests on, and the window that shows it.
#pragma once

#include <string>

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

/// The class of window that hints show in: THintWindow or a descendant.
using THintWindowClass = const ClassInfo*;

/// The class the next hint window is made of; a descendant of THintWindow.
extern THintWindowClass HintWindowClass;

/// What the control (through CM_HINTSHOW) and OnShowHint may change before a hint shows.
struct THintInfo {
  TControl* HintControl = nullptr;
  THintWindowClass HintWindowClass = nullptr;
  TPoint HintPos;        ///< the window's top left corner, in screen coordinates
  int HintMaxWidth = 0;  ///< wider text wraps
  TColor HintColor = clInfoBk;
  TRect CursorRect;       ///< in the control's client coordinates: the hint stays while the mouse is in it
  TPoint CursorPos;       ///< in the control's client coordinates
  int ReshowTimeout = 0;  ///< milliseconds after which the hint is worked out anew; 0: never
  int HideTimeout = 0;    ///< milliseconds the hint shows; 0: until the mouse leaves
  std::string HintStr;
  void* HintData = nullptr;
};

/// The pop-up a hint shows in: a bordered box of text above every window, that takes neither focus nor mouse.
class THintWindow : public TCustomControl {
  ZYK_CLASS(THintWindow, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  /// Shows the text in `rect`, in screen coordinates.
  virtual void ActivateHint(TRect rect, const std::string& hint);
  virtual void ActivateHintData(TRect rect, const std::string& hint, void* data) { ActivateHint(rect, hint); }
  /// The rectangle, at (0, 0), that the text needs at most `maxWidth` wide.
  virtual TRect CalcHintRect(int maxWidth, const std::string& hint, void* data);
  /// Hides the window.
  void ReleaseHandle();

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void Paint() override;
};

}  // namespace zyk
