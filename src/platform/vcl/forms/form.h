// Forms: top-level windows that own and hold the controls of one window of an application.
#pragma once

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

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

using TCloseEvent = Event<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = Event<void(TObject* sender, bool& canClose)>;

/// Registers the layout of a form class (text or binary form file), found by the upper-cased class name.
void RegisterFormLayout(std::string_view className, std::string layout);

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
  void Dispatch(TMessage& message) override;
  void PaintWindow(win::HDC dc) override;
  virtual bool CloseQuery();
  virtual void DoClose(TCloseAction& action);
  void Notification(TComponent* component, TOperation operation) override;
  void ValidateRename(TComponent* component, const std::string& current, const std::string& next) override;

 private:
  void ReadLayout();
  void PlaceOnScreen();
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  bool keyPreview_ = false;
  TWinControl* activeControl_ = nullptr;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool placed_ = false;
  IDesignerHook* designer_ = nullptr;
  Owned<TControlCanvas> canvas_;
};

/// The form a control is on: the topmost of its parents when that is a form, else nullptr.
TCustomForm* GetParentForm(TControl* control);

class TForm : public TCustomForm {
  ZYK_CLASS(TForm, TCustomForm)
};

/// A non-visual container of components, read from a layout like a form.
class TDataModule : public TComponent {
  ZYK_CLASS(TDataModule, TComponent)

 public:
  void Create(TComponent* owner) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

 protected:
  void AfterConstruction() override;
  void Destroy() override;
};

}  // namespace zyk
