// Windowed controls: controls with a window of their own, that hold other controls.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/graphics/brush.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

/// What CreateWnd passes to the window system; descendants adjust it in CreateParams.
struct TCreateParams {
  std::string Caption;
  win::DWORD Style = 0;
  win::DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  win::HWND WndParent = 0;
  std::string WinClassName;
  win::UINT WindowClassStyle = 0;
};

class TWinControl : public TControl {
  ZYK_CLASS(TWinControl, TControl)

 public:
  void Create(TComponent* owner) override;

  /// The window, made on first use (with the parent's first).
  win::HWND Handle();
  bool HandleAllocated() const { return handle_ != 0; }
  void HandleNeeded() { (void)Handle(); }
  /// Destroys the window and makes it again with the current settings.
  void RecreateWnd();
  /// A window, not one of a control, that holds this control's window while it has no Parent (0: none); the
  /// window is made again to move there, or moved when it had one already.
  win::HWND ParentWindow() const { return parentWindow_; }
  void SetParentWindow(win::HWND value);

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  /// The visible, enabled child at a client point (windowless ones first, topmost first).
  TControl* ControlAtPos(TPoint point, bool allowDisabled = false) const;
  /// Sends the message to every child control.
  void Broadcast(TMessage& message);
  /// Moves the content (pixels and children) by the distances given; what is uncovered is repainted.
  void ScrollBy(int deltaX, int deltaY);

  int TabOrder() const;
  void SetTabOrder(int value);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value) { tabStop_ = value; }
  bool CanFocus() const;
  bool Focused() const;
  /// The three-dimensional look of frames (on by default); a change is told as CM_CTL3DCHANGED.
  bool Ctl3D() const { return ctl3D_; }
  /// Setting it ends ParentCtl3D.
  void SetCtl3D(bool value);
  /// Ctl3D follows the parent's (on by default).
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool value);
  virtual void SetFocus();
  /// The next control in tab order after `current` (nullptr: the first).
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
  void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

  /// Brush that erases the background: the control's colour.
  TBrush& Brush() const { return *brush_; }

  void SetBounds(int left, int top, int width, int height) override;
  TRect ClientRect() const override;
  void Invalidate() override;
  void Update() override;
  void SetParent(TWinControl* parent) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;
  /// Lays out the aligned children in the client area.
  void Realign();
  void DisableAlign() { ++alignLevel_; }
  void EnableAlign();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  /// The object of a window made by a windowed control; nullptr for any other.
  /// A key that a short cut of the form's menus answers; the form says. True when an item ran.
  virtual bool IsShortCut(uint16_t key, TShiftState shift) { return false; }
  static TWinControl* FromHandle(win::HWND hwnd);
  /// The control that has the mouse: a windowless child that took the press, or the window that holds it;
  /// nullptr when no control of ours has it.
  static TControl* CaptureControl();

 protected:
  void Destroy() override;
  virtual void CreateParams(TCreateParams& params);
  /// Makes the window a subclass of a window class of the system: it takes that class's style, and the messages
  /// the control leaves go to that class's window procedure instead of the default one.
  void CreateSubClass(TCreateParams& params, const char* className);
  virtual void CreateWnd();
  virtual void CreateHandle();
  virtual void DestroyHandle();
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  TCaption GetText() const override;
  void SetText(const TCaption& value) override;
  /// Paints the window itself into the context of a WM_PAINT.
  virtual void PaintWindow(win::HDC dc) {}
  /// Paints the windowless children over it.
  void PaintControls(win::HDC dc, TControl* first);
  virtual void AlignControls(TControl* control, TRect& rect);
  virtual void KeyDown(uint16_t& key, TShiftState shift) { OnKeyDown(this, key, shift); }
  virtual void KeyUp(uint16_t& key, TShiftState shift) { OnKeyUp(this, key, shift); }
  virtual void KeyPress(char32_t& key) { OnKeyPress(this, key); }
  virtual void DoEnter() { OnEnter(this); }
  virtual void DoExit() { OnExit(this); }
  /// Whether the control wants the key itself rather than leave it to its form.
  virtual win::LRESULT GetDialogCode() { return 0; }
  void Loaded() override;
  /// Shows or hides the window as Visible and the parents say.
  void UpdateShowing();
  /// Told before a child's bounds, visibility or alignment change, and when it leaves (nullptr: any child's may
  /// have changed), then after the change, and when it joins: for a parent that keeps figures of its children.
  virtual void ChildChanging(TControl* child) {}
  virtual void ChildChanged(TControl* child) {}

  friend class TControl;

 private:
  static win::LRESULT StdWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  /// Sends a child's notification back to the child's control as CN_<msg>; false when no control of ours sent it.
  bool ReflectToChild(TMessage& message);
  void PaintHandler(TMessage& message);
  // Steps of Dispatch; those that return bool say whether the message was taken.
  bool WindowMessage(TMessage& message);
  bool KeyboardMessage(TMessage& message);
  bool MouseMessage(TMessage& message);
  /// The notifications of a changed property of this control or its parent.
  bool ChangeMessage(TMessage& message);
  void EraseBackground(TMessage& message);
  void FocusTaken();
  bool KeyPressedDown(TMessage& message);
  bool CharTyped(TMessage& message);
  void MouseEntered();
  void MouseLeft();
  bool CursorSet(TMessage& message);
  /// Sends a notification of a changed property to every child, which may take it up from this control.
  void TellChildren(win::UINT notification);
  void FindDropTarget(TMessage& message);
  /// Offers a navigation or action key to the form (CM_DIALOGKEY); true when it was taken.
  bool DialogKey(uint16_t key);
  /// The next radio button after this one among its parent's children, going round; nullptr when none other.
  TWinControl* NextOfGroup(bool forward);
  bool IsMenuKey(uint16_t key, TShiftState shift);
  TWinControl* TopParent();
  /// The control whose keys this one's dialog keys and accelerators are: the top parent, or for a control held
  /// in another's window that takes part in its tab order (WS_EX_CONTROLPARENT), that one's top parent.
  TWinControl* DialogParent();
  bool IsControlMouseMsg(TMessage& message);
  void UpdateBounds();
  void AlignChildren();

  /// Stores the look and tells the control and its children.
  void ChangeCtl3D(bool value);
  bool StoredCtl3D() const { return !parentCtl3D_; }

  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  win::HWND handle_ = 0;
  win::HWND parentWindow_ = 0;
  win::WNDPROC defWndProc_ = nullptr;  ///< the procedure of the class subclassed, for what the control leaves
  std::vector<TControl*> controls_;    // windowless children first, then windowed ones, in z-order from the back
  std::vector<TWinControl*> tabList_;  // windowed children in tab order
  Owned<TBrush> brush_;
  bool tabStop_ = false;
  int alignLevel_ = 0;
  TControl* captureControl_ = nullptr;
  TControl* mouseControl_ = nullptr;
  bool realigning_ = false;
  // What keeps adding a child and asking for alignment free of a look at every child, so that reading a form of
  // thousands of controls stays linear: how many children align, and where the first windowed child stands in
  // controls_ (when known: an order changed by hand or a removal is found again at the next insertion).
  int alignedChildren_ = 0;
  size_t firstWindowed_ = 0;
  bool firstWindowedKnown_ = false;
  bool mouseInside_ = false;
  bool pressCapture_ = false;  // the window took the mouse at a left press and gives it back at the release
};

/// Makes the window classes of a group of common controls (ICC_BAR_CLASSES, ...) ready for CreateSubClass.
void InitCommonControl(win::DWORD classes);

}  // namespace zyk

// The painted bases, declared beside the windowed control that one of them extends.
#include <zyk/platform/vcl/controls/custom_control.h>   // IWYU pragma: export
#include <zyk/platform/vcl/controls/graphic_control.h>  // IWYU pragma: export
