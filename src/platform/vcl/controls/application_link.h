// What controls ask of the application and its screen, which stand in the room above them: the hint that follows
// the mouse, the screen's cursor, and word of a control that goes. The application links itself here when it is
// made; until then the link answers as a program without an application would.
#pragma once

#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/controls/control.h>

namespace zyk {

class IApplicationLink {
 public:
  /// The control is being freed: its hint and anything else that names it go.
  virtual void ControlDestroyed(TControl* control) = 0;
  virtual void CancelHint() = 0;
  /// A mouse message (or CM_MOUSELEAVE) on its way to the control; the handler may free the control.
  virtual void HintMouseMessage(TControl* control, TMessage& message) = 0;
  virtual void HintChanged(TControl* control) = 0;
  /// Whether a screen is there to set the cursor over client areas.
  virtual bool HasScreen() const = 0;
  /// The screen's cursor: crDefault leaves it to the controls.
  virtual TCursor ScreenCursor() const = 0;
  /// The cursor handle an index stands for; the arrow without a screen.
  virtual win::HCURSOR CursorHandle(TCursor cursor) const = 0;

 protected:
  ~IApplicationLink() = default;
};

/// The link in force: the application's, or one that does nothing.
IApplicationLink& ApplicationLink();
/// nullptr puts back the link that does nothing.
void SetApplicationLink(IApplicationLink* link);

}  // namespace zyk
