// The form-embedding dialogs' common base: a graphic control dropped on the form that is to live inside a
// standard dialog. At design time it shows a picture of the dialog; at run time it is invisible, and Execute runs
// the dialog with the control's form as a child of the dialog's window, behind the dialog's own controls, the
// dialog sized to the form's client area. Closing the dialog gives the form back.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/controls/graphic_control.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

/// The dialogs whose default sizes the library keeps, in pixels at the running system's base units.
enum class TZYKDialogKind { Open, Font, Color, Print, PrinterSetup, PageSetup, Folder, ChangeIcon, InsertObject };

/// A dialog's default size for base units `baseUnits` (low word horizontal, high word vertical).
TSize ZYKDefaultDialogSize(TZYKDialogKind kind, win::LONG baseUnits);
/// The same at the running system's base units, as they were when the library first asked.
TSize ZYKDefaultDialogSize(TZYKDialogKind kind);
/// The factors a form designed at `designed` base units is scaled by when run at `current`.
void ZYKRescaleFactors(win::LONG current, win::LONG designed, bool scaled, double& sx, double& sy);

/// The child dialog template that the file dialogs lay their controls into: a child window of the dialog's
/// client size (pixels, frame included) holding one static placeholder (item $45F) at `item` (pixels),
/// converted to dialog units at `baseUnits`. 52 bytes.
constexpr int kZYKChildTemplateSize = 52;
void ZYKWriteChildTemplate(std::uint8_t* block, int cx, int cy, const TRect& item, win::LONG baseUnits);

class TZYKFormCommonDialog : public TGraphicControl {
  ZYK_CLASS(TZYKFormCommonDialog, TGraphicControl)

 public:
  void Create(TComponent* owner) override;

  /// Runs the dialog; true when the user confirmed.
  virtual bool Execute() = 0;
  /// Designed, the control keeps the dialog's size (and a pinned dialog its place) whatever it is set to, at once.
  void SetBounds(int left, int top, int width, int height) override;
  /// The placeholder item's bounds in the hooked window's client coordinates; empty while no dialog runs.
  virtual void GetStaticRect(TRect& rect) const;
  /// Scales the form once from the base units it was designed at to the running system's.
  void RescaleParent();

  /// The base units the form was designed at (reads the running system's; writing records the designer's).
  win::LONG DlgBaseUnits() const;
  void SetDlgBaseUnits(win::LONG value) { dlgBaseUnits_ = value; }
  win::LONG RecordedDlgBaseUnits() const { return dlgBaseUnits_; }
  const std::string& OkButtonCaption() const { return okCaption_; }
  void SetOkButtonCaption(const std::string& value);
  const std::string& CancelButtonCaption() const { return cancelCaption_; }
  void SetCancelButtonCaption(const std::string& value);
  const std::string& HelpButtonCaption() const { return helpCaption_; }
  void SetHelpButtonCaption(const std::string& value);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value) { ctl3D_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }
  TCustomForm* Form() const { return form_; }
  void SetForm(TCustomForm* value) { form_ = value; }
  bool Rescaled() const { return rescaled_; }

  /// The dialog window's bounds: live while a dialog runs, otherwise the stored size at (0, 0).
  int DialogLeft() const;
  int DialogTop() const;
  int DialogWidth() const;
  int DialogHeight() const;
  int DialogClientWidth() const;
  int DialogClientHeight() const;
  virtual void SetDialogLeft(int value);
  virtual void SetDialogTop(int value);
  virtual void SetDialogWidth(int value);
  virtual void SetDialogHeight(int value);
  virtual void SetDialogClientWidth(int value);
  virtual void SetDialogClientHeight(int value);

  /// The hooked window (0 when no dialog runs) and the window that is sized, titled and subclassed.
  win::HWND DialogHandle() const { return handle_; }
  win::HWND ParentWnd() const { return parentWnd_; }
  bool Showing() const { return showing_; }

  TNotifyEvent OnClose;
  TNotifyEvent OnShow;
  TNotifyEvent OnHelp;

 protected:
  void Destroy() override;
  void Paint() override;
  /// Forces the control's size (and, for dialogs pinned to the top left, its position).
  virtual void ValidateBounds() = 0;
  /// Sees the application window's messages during a run; true when it handled one.
  virtual bool MessageHook(TMessage& message);
  /// Runs `function(record)` with the form prepared; its border style comes back in every case.
  template <class Result, class Record>
  Result TaskModalDialog(Result (*function)(Record*), Record& record) {
    Result result{};
    RunTaskModal([&] {
      result = function(&record);
      return win::TRUE;
    });
    return result;
  }
  virtual void DoClose();
  virtual void DoShow();
  virtual void DoHelp();
  /// Messages of the hooked window, before the dialog's own procedure.
  virtual void DialogWndProc(TMessage& message);
  /// Sees the messages of the window that is sized and titled while the form is embedded, before it does.
  virtual void ParentWndMessage(const TMessage&) {}

  /// The standard hook: at WM_INITDIALOG it ties the dialog being created to its component.
  static win::UINT_PTR DialogHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  static win::UINT_PTR ExplorerHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  /// Centres a window across the screen and a third down.
  static void CenterDialogWindow(win::HWND hwnd);

  void SetParentWnd(win::HWND value) { parentWnd_ = value; }
  void SetDesignBitmapName(const std::string& value) { designBitmapName_ = value; }
  void SetDesignText(const std::string& value) { designText_ = value; }
  const std::string& DesignText() const { return designText_; }
  static bool& Ctl3DFlag();
  /// A fresh child template for the stored client size and the control's bounds; the component keeps the block
  /// and frees it with the next one or when it goes.
  win::HANDLE BuildChildTemplate();

 private:
  win::BOOL RunTaskModal(FunctionRef<win::BOOL()> call);
  void TieTo(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  void FormProc(TMessage& message);
  void RestoreForm();
  void RecordFormBounds();
  void SizeHooked();
  void SendCaption(int id, const std::string& text) const;
  static win::LRESULT HookedProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  static win::LRESULT DialogSubclassProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

  std::string about_;
  bool ctl3D_ = true;
  win::WNDPROC defWndProc_ = nullptr;
  int helpContext_ = 0;
  win::HWND handle_ = 0;
  win::HWND parentWnd_ = 0;
  int clientWidth_ = 0, clientHeight_ = 0, width_ = 0, height_ = 0;
  bool showing_ = false;
  bool running_ = false;  // between the main window's hook going on and coming off
  TCustomForm* form_ = nullptr;
  TWinControl* savedParent_ = nullptr;
  win::HWND savedParentWindow_ = 0;
  TFormBorderStyle savedBorderStyle_ = bsSizeable;
  bool borderStripped_ = false;
  TWndMethod savedFormProc_;
  bool inPosChange_ = false;
  win::WNDPROC oldDlgProc_ = nullptr;
  bool inVisibleChange_ = false;
  std::string title_;
  std::string designBitmapName_;
  std::string designText_;
  std::string okCaption_, cancelCaption_, helpCaption_;
  bool rescaled_ = false;
  bool validating_ = false;  ///< the bounds are being forced
  win::LONG dlgBaseUnits_ = 0;
  win::HANDLE template_ = 0;
};

}  // namespace zyk
