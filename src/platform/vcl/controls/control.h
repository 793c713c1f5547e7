// Controls: components with a place on a parent, that paint and take input.
#pragma once

#include <string>

#include <zyk/platform/rtl/caption.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/shift_state.h>
#include <zyk/platform/vcl/controls/designer_hook.h>
#include <zyk/platform/vcl/graphics/font.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

class TWinControl;
class TDragObject;

ZYK_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
ZYK_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)
ZYK_ENUM(TControlStyleItem, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
         csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
         csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents)
using TControlStyle = Set<TControlStyleItem>;
ZYK_ENUM(TControlStateItem, csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing,
         csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking)
using TControlState = Set<TControlStateItem>;
ZYK_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
ZYK_ENUM(TScrollBarKind, sbHorizontal, sbVertical)
ZYK_ENUM(TDragMode, dmManual, dmAutomatic)
ZYK_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove)
/// What a CM_DRAG asks of the control under the mouse.
ZYK_ENUM(TDragMessage, dmDragEnter, dmDragLeave, dmDragMove, dmDragDrop, dmDragCancel, dmFindTarget)

using TCursor = int16_t;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -5, crSizeNESW = -6,
                  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12,
                  crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18,
                  crAppStart = -19, crHelp = -20, crHandPoint = -21, crSizeAll = -22;

using TMouseEvent = Event<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = Event<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = Event<void(TObject* sender, uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = Event<void(TObject* sender, char32_t& key)>;
/// May hand its own drag object; without one the control itself is dragged.
using TStartDragEvent = Event<void(TObject* sender, TDragObject*& dragObject)>;
/// Source is the dragged control, or the drag object; x and y are the target's client point.
using TDragOverEvent = Event<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = Event<void(TObject* sender, TObject* source, int x, int y)>;
/// Target is nullptr when the drag ended without a drop, or the target freed itself when it took the drop.
using TEndDragEvent = Event<void(TObject* sender, TObject* target, int x, int y)>;

/// The keys and buttons held, as a message's key-state word gives them.
TShiftState KeysToShiftState(win::WPARAM keys);
/// The modifier keys held now.
TShiftState KeyboardShiftState();

class TPopupMenu;

class TControl : public TComponent {
  ZYK_CLASS(TControl, TComponent)

 public:
  void Create(TComponent* owner) override;
  /// A control with csSetCaption whose text is its name takes the new name as its text, unless it is being read.
  void SetName(const std::string& name) override;

  /// Opened by a right click (after MouseUp) or the context-menu key, with this control as its PopupComponent.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* value);

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  /// Moves and sizes in the parent's client coordinates; only a real change is passed on.
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  /// Records the bounds without moving or sizing anything: for a control whose window another window places.
  void UpdateBoundsRect(const TRect& r) {
    left_ = r.Left;
    top_ = r.Top;
    width_ = r.Width();
    height_ = r.Height();
  }
  /// The area inside the control, in its own coordinates.
  virtual TRect ClientRect() const { return Rect(0, 0, width_, height_); }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  /// Sizes the control so that its client area gets the width or height; the frame keeps its size.
  void SetClientWidth(int value) { SetWidth(Width() - ClientWidth() + value); }
  void SetClientHeight(int value) { SetHeight(Height() - ClientHeight() + value); }
  void SetClientSize(int width, int height);
  TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  virtual bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);
  /// The caption or text; WM_SETTEXT for windowed controls.
  TCaption Caption() const { return GetText(); }
  void SetCaption(const TCaption& value) { SetText(value); }
  TCaption Text() const { return GetText(); }
  void SetTextProperty(const TCaption& value) { SetText(value); }
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  TFont& Font() const { return *font_; }
  void SetFont(TFont* value) { font_->Assign(value); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);
  const std::string& Hint() const { return hint_; }
  /// A hint of this control that shows takes the new text at once.
  void SetHint(const std::string& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value);
  /// The help topic of the control; 0 for none.
  int32_t HelpContext() const { return helpContext_; }
  void SetHelpContext(int32_t value) { helpContext_ = value; }
  TCursor Cursor() const { return cursor_; }
  /// A change shows at once while the pointer is over the control.
  void SetCursor(TCursor value);
  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle value) { controlStyle_ = value; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState value) { controlState_ = value; }
  /// dmAutomatic drags the control as soon as the left button goes down on it.
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode value) { dragMode_ = value; }
  /// The cursor over a target that accepts the control.
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor value) { dragCursor_ = value; }
  /// Starts dragging the control: at once, or once the mouse has moved `threshold` pixels (-1: the system's 5).
  /// The mouse then belongs to the drag until the button is released; Esc ends it without a drop.
  void BeginDrag(bool immediate, int threshold = -1);
  /// Ends the control's drag: with a drop on the target when `drop` and the target accepts.
  void EndDrag(bool drop);
  bool Dragging() const;

  /// True while the control and all its parents are visible.
  bool Showing() const;
  /// Visible, or designed: a designed control shows and takes its place even when hidden, unless its style says
  /// csNoDesignVisible.
  bool DesignVisible() const;
  /// The designer of the form the control is on; nullptr at run time.
  virtual IDesignerHook* Designer() const;

  /// The procedure every message of this control passes; replace it to hook in, and call the old one.
  TWndMethod WindowProc;
  /// Sends a message through WindowProc at once.
  win::LRESULT Perform(win::UINT msg, win::WPARAM wParam = 0, win::LPARAM lParam = 0);

  /// Marks the control for painting; a windowless one asks its parent.
  virtual void Invalidate();
  /// Paints what is marked now.
  virtual void Update();
  void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;
  TStartDragEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

 protected:
  /// Has the window under the pointer choose its cursor again when that is this control or its host.
  void ShowCursorUnderPointer();
  void Destroy() override;
  /// Routes mouse messages into the mouse handlers, then to Dispatch.
  virtual void WndProc(TMessage& message);
  /// The message switch of the class; the base's default goes to DefaultHandler.
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);
  virtual TCaption GetText() const;
  virtual void SetText(const TCaption& value);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void Resize() { OnResize(this); }
  virtual void Changed() { Perform(CM_CHANGED, 0, reinterpret_cast<win::LPARAM>(this)); }
  /// Called after the bounds changed, before the parent realigns.
  virtual void BoundsChanged() {}
  virtual void VisibleChanging() {}
  void ReadState(TReader& reader) override;
  void Loaded() override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;
  /// Keeps the parent's alignment up to date after a change of bounds, alignment or visibility.
  void RequestAlign();
  void FontChanged(TObject* sender);

  /// Asked for each move over the control while something is dragged; accepts when OnDragOver is assigned and
  /// leaves it so.
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }
  virtual void DoStartDrag(TDragObject*& dragObject) { OnStartDrag(this, dragObject); }
  virtual void DoEndDrag(TObject* target, int x, int y) { OnEndDrag(this, target, x, y); }

  friend class TWinControl;
  friend class TDragControlObject;
  friend struct DragSession;

 private:
  void HandleMouseMessage(TMessage& message);
  void DragMessage(TMessage& message);
  // Steps of Dispatch.
  /// The buttons' presses and releases and the pointer's moves, told in client coordinates.
  void MouseInput(TMessage& message);
  void LeftButtonUp(TShiftState shift, int x, int y);
  void PopUpMenu(TMessage& message);
  /// Takes the font, hint showing or colour from the parent when the control follows the parent's.
  void TakeFromParent(win::UINT changed);
  bool StoredColor() const { return !parentColor_; }
  /// A hint setting taken from the parent is the parent's to store.
  bool StoredShowHint() const { return !parentShowHint_; }
  bool StoredFont() const { return !parentFont_; }

  TWinControl* parent_ = nullptr;
  TPopupMenu* popupMenu_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool windowed_ = false;  // a TWinControl: known once made, asked at every insert and paint
  bool enabled_ = true;
  TCaption text_;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  Owned<TFont> font_;
  bool parentFont_ = true;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  int32_t helpContext_ = 0;
  TCursor cursor_ = crDefault;
  TDragMode dragMode_ = dmManual;
  TCursor dragCursor_ = crDrag;
  TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState controlState_;
};

}  // namespace zyk
