// Forms: top-level windows that own and hold the controls of one window of an application.
#pragma once

#include <zyk/platform/vcl/forms/data_module.h>
#include <zyk/platform/vcl/forms/scrolling.h>

namespace zyk {

ZYK_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
ZYK_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = Set<TBorderIcon>;
ZYK_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
ZYK_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
ZYK_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
         poMainFormCenter, poOwnerFormCenter)
ZYK_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)
ZYK_ENUM(TTileMode, tbHorizontal, tbVertical)

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

using TCloseEvent = Event<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = Event<void(TObject* sender, bool& canClose)>;

/// Registers the layout of a form class (text or binary form file), found by the upper-cased class name.
void RegisterFormLayout(std::string_view className, std::string layout);

class TMainMenu;
class TMenuItem;

class TCustomForm : public TScrollingWinControl {
  ZYK_CLASS(TCustomForm, TScrollingWinControl)

 public:
  /// Reads the layout registered for the class, if any.
  void Create(TComponent* owner) override;
  /// A form without a layout.
  void CreateNew(TComponent* owner);

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState value);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }
  /// A form whose layout was made at another screen resolution is scaled to the screen's as it is read: the
  /// places and sizes of its controls, its client size and the heights of the fonts not taken from a parent.
  bool Scaled() const { return scaled_; }
  void SetScaled(bool value) { scaled_ = value; }
  /// The screen resolution the form's layout is made for; the screen's for a new form and once scaled.
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int value) {
    if (value > 0) pixelsPerInch_ = value;
  }
  /// The menu bar; the form shows it and receives its commands.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* value);
  /// Of an MDI frame form: the menu item whose submenu lists the MDI children, a check on the active one.
  TMenuItem* WindowMenu() const { return windowMenu_; }
  void SetWindowMenu(TMenuItem* value);
  /// A key with its shift state that one of the form's menus answers; true when it ran an item.
  bool IsShortCut(uint16_t key, TShiftState shift) override;
  /// The control that has the focus while the form is active, and takes it again when the form is activated;
  /// the control that last took the focus, or, until one did, the first in tab order when the form is shown.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* value);
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  bool Modal() const { return modal_; }
  /// The designer that designs this form, or nullptr; not owned, and told when the form goes.
  IDesignerHook* Designer() const override { return designer_ ? designer_ : Inherited::Designer(); }
  void SetDesigner(IDesignerHook* value) { designer_ = value; }
  /// Draws on the form's client area; inside OnPaint, on what is being painted.
  TCanvas& Canvas() const { return *canvas_; }

  /// Shows the form and brings it to the front.
  void Show();
  /// Shows the form and runs the loop until ModalResult is set; the form is hidden again after.
  TModalResult ShowModal();
  /// Asks OnCloseQuery, then acts as OnClose decides: hide (the default), free, minimise or nothing.
  void Close();
  /// Frees the form once the messages now queued are handled.
  void Release();

  /// An MDI frame form's client window, which holds its MDI children; 0 for other forms.
  win::HWND ClientHandle() const { return clientHandle_; }
  /// The MDI child in front, of an MDI frame form; nullptr when it has none.
  TCustomForm* ActiveMDIChild() const;
  int MDIChildCount() const { return static_cast<int>(MdiChildren().size()); }
  /// The MDI children, the one in front first.
  TCustomForm* MDIChildren(int index) const { return MdiChildren().at(static_cast<size_t>(index)); }
  /// Arranges the MDI children: as a stair from the top left, side by side (TileMode tbVertical) or one above the
  /// other (tbHorizontal), or their icons along the bottom.
  void Cascade();
  void Tile();
  void ArrangeIcons();
  /// Brings the next MDI child to the front (the current one goes to the back), or the last one.
  void Next();
  void Previous();
  TTileMode TileMode() const { return tileMode_; }
  void SetTileMode(TTileMode value) { tileMode_ = value; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TComponent* GetChildOwner() override { return this; }

 protected:
  void AfterConstruction() override;
  void Destroy() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyHandle() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void DefaultHandler(TMessage& message) override;
  void Loaded() override;
  void Dispatch(TMessage& message) override;
  void PaintWindow(win::HDC dc) override;
  virtual bool CloseQuery();
  virtual void DoClose(TCloseAction& action);
  void Notification(TComponent* component, TOperation operation) override;
  void ValidateRename(TComponent* component, const std::string& current, const std::string& next) override;

 private:
  void ReadLayout();
  void PlaceOnScreen();
  /// Records the control as the active one, without focusing it.
  void NoteActiveControl(TWinControl* control);
  /// Focuses the active control: with none that can take the focus, the first in tab order becomes it.
  void FocusActiveControl();
  std::vector<TCustomForm*> MdiChildren() const;
  /// The client window of the application's MDI frame form, that an MDI child lives in.
  static win::HWND MdiFrameClient();
  /// An MDI child's main menu shows in its frame's bar while the child is active.
  void MergeIntoFrame(bool active);
  /// The keys that step through MDI children or close one; true when the key was one of them.
  bool MdiChildKey(TMessage& message);
  void MdiActivated(const TMessage& message);
  // Steps of Dispatch.
  void FocusChanged(const TMessage& message);
  /// Tells of the form's activation; true when it handled the message whole, the default handling included.
  bool ActivateMessage(TMessage& message);
  /// A top-level form's window state, from the kind of WM_SIZE.
  void FollowSizeState(win::WPARAM sizeType);
  win::HWND clientHandle_ = 0;
  TTileMode tileMode_ = tbHorizontal;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  bool keyPreview_ = false;
  bool scaled_ = true;
  int pixelsPerInch_ = kScreenPixelsPerInch;
  TWinControl* activeControl_ = nullptr;
  TMainMenu* menu_ = nullptr;
  TMenuItem* windowMenu_ = nullptr;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool placed_ = false;
  IDesignerHook* designer_ = nullptr;
  Owned<TControlCanvas> canvas_;
};

/// The top-level windows of this thread that were visible and enabled, disabled for a task-modal run (all but
/// `active`); EnableTaskWindows gives them their input back.
using TTaskWindowList = std::vector<win::HWND>;
TTaskWindowList DisableTaskWindows(win::HWND active);
void EnableTaskWindows(const TTaskWindowList& windows);

/// The form a control is on: the topmost of its parents when that is a form, else nullptr.
TCustomForm* GetParentForm(TControl* control);
/// Makes the first control inside `control` its form's active control: the first tab stop in tab order, or
/// without one the first control that can take the focus. Nothing off a form.
void SelectFirst(TWinControl& control);

class TForm : public TCustomForm {
  ZYK_CLASS(TForm, TCustomForm)
  void Anchor() override;
};

}  // namespace zyk
