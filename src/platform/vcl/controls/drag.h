// Dragging controls onto controls: what is dragged, the message that asks each control under the mouse, and the
// search for that control.
#pragma once

#include <zyk/platform/vcl/controls/control.h>

namespace zyk {

/// What is being dragged. A source may hand its own from OnStartDrag (and keeps owning it); otherwise the control
/// itself is dragged, through a TDragControlObject that the drag makes and frees.
class TDragObject : public TObject {
  ZYK_CLASS(TDragObject, TObject)
  void Anchor() override;

 public:
  /// The cursor to show over a target that accepts or refuses the drop; x and y are the target's client point.
  virtual TCursor GetDragCursor(bool accepted, int x, int y) { return accepted ? crDrag : crNoDrop; }
  /// Called once the drag is over: the target is nullptr unless it accepted a drop.
  virtual void Finished(TObject* target, int x, int y, bool accepted) {}
  /// What the targets' OnDragOver and OnDragDrop see as the source: the object itself.
  virtual TObject* Source() { return this; }

  /// The control under the mouse, or nullptr.
  TControl* DragTarget() const { return dragTarget_; }
  /// The mouse in screen coordinates, and in the target's client coordinates.
  TPoint DragPos() const { return dragPos_; }
  TPoint DragTargetPos() const { return dragTargetPos_; }
  /// True while the targets hear of a drag that ends without a drop.
  bool Cancelling() const { return cancelling_; }
  /// The cursor the drag shows now.
  TCursor DragCursor() const { return cursor_; }

 private:
  friend struct DragSession;
  TControl* dragTarget_ = nullptr;
  TPoint dragPos_;
  TPoint dragTargetPos_;
  bool cancelling_ = false;
  TCursor cursor_ = crDefault;
};

/// A control dragged as itself: the targets see the control as the source, and its OnEndDrag hears the end.
class TDragControlObject : public TDragObject {
  ZYK_CLASS(TDragControlObject, TDragObject)

 public:
  void Create(TControl* control);
  TControl* Control() const { return control_; }
  TCursor GetDragCursor(bool accepted, int x, int y) override;
  void Finished(TObject* target, int x, int y, bool accepted) override;
  TObject* Source() override { return control_; }

 private:
  TControl* control_ = nullptr;
};

/// What CM_DRAG carries in its LParam; the WParam is the TDragMessage.
struct TDragRec {
  TPoint Pos;  ///< screen coordinates
  TDragObject* Source = nullptr;
  TControl* Target = nullptr;
  bool Docking = false;
};

/// The control a drop at the screen point would go to: the window there, or its windowless child, as the window's
/// CM_DRAG dmFindTarget answers; disabled controls only when allowed.
TControl* FindDragTarget(TPoint screenPoint, bool allowDisabled);
/// The control being dragged now, or nullptr.
TControl* DragControl();
/// Ends the drag, if one runs, without a drop.
void CancelDrag();

namespace drag {
// The running drag, as the controls drive it.
void Begin(TControl* control, bool immediate, int threshold);
void End(bool drop);
/// The window that holds the mouse while dragging; 0 when no drag runs.
win::HWND CaptureWindow();
/// A mouse or key message for the drag; true when the drag took it.
bool HandleMessage(win::HWND hwnd, TMessage& message);
}  // namespace drag

}  // namespace zyk
