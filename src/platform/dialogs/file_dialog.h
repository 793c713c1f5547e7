// Open and save dialogs: a folder of the real file system listed under a filter, a file name to type or pick.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/sysutils/file_names.h>

namespace zyk {

class TDialogList;
class TDialogStatic;
class TFileToolbar;
class TCustomEdit;
class TCheckBox;
struct TDialogTemplate;

namespace win {
/// Messages a program sends a running file dialog: wParam the buffer's size, lParam the buffer; the answer
/// is the length the whole text needs, its terminating zero included.
constexpr UINT CDM_FIRST = 0x0400 + 100, CDM_GETSPEC = CDM_FIRST, CDM_GETFILEPATH = CDM_FIRST + 1,
               CDM_GETFOLDERPATH = CDM_FIRST + 2, CDM_SETCONTROLTEXT = CDM_FIRST + 4, CDM_HIDECONTROL = CDM_FIRST + 5,
               CDM_SETDEFEXT = CDM_FIRST + 6, CDM_LAST = CDM_FIRST + 100;

using LPOFNHOOKPROC = UINT_PTR (*)(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

/// What GetOpenFileName and GetSaveFileName are run with, and what they give back.
struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = 0;
  /// With OFN_ENABLETEMPLATEHANDLE: a GlobalAlloc block that holds the child dialog's template.
  HINSTANCE hInstance = 0;
  /// Pairs of a description and its masks ("*.txt;*.log"), each ended by a zero, the list by one more.
  const char* lpstrFilter = nullptr;
  char* lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  /// 1-based; the pair chosen on entry and on return.
  DWORD nFilterIndex = 0;
  /// On entry a name to start from; on return the chosen file as a full path, or with OFN_ALLOWMULTISELECT and
  /// several files the folder and then each name, each ended by a zero, the list by one more.
  char* lpstrFile = nullptr;
  /// The buffer's size, its zeros included.
  DWORD nMaxFile = 0;
  /// On return the chosen file's name without its folder.
  char* lpstrFileTitle = nullptr;
  DWORD nMaxFileTitle = 0;
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;
  DWORD Flags = 0;
  /// Where the name and its extension begin in lpstrFile (0 when there is none).
  WORD nFileOffset = 0;
  WORD nFileExtension = 0;
  /// Without its dot.
  const char* lpstrDefExt = nullptr;
  LPARAM lCustData = 0;
  LPOFNHOOKPROC lpfnHook = nullptr;
  const char* lpTemplateName = nullptr;
};

constexpr DWORD OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_NOCHANGEDIR = 0x8,
                OFN_SHOWHELP = 0x10, OFN_ENABLEHOOK = 0x20, OFN_ENABLETEMPLATE = 0x40, OFN_ENABLETEMPLATEHANDLE = 0x80,
                OFN_NOVALIDATE = 0x100, OFN_ALLOWMULTISELECT = 0x200, OFN_EXTENSIONDIFFERENT = 0x400,
                OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000, OFN_CREATEPROMPT = 0x2000,
                OFN_SHAREAWARE = 0x4000, OFN_NOREADONLYRETURN = 0x8000, OFN_NOTESTFILECREATE = 0x10000,
                OFN_NONETWORKBUTTON = 0x20000, OFN_NOLONGNAMES = 0x40000, OFN_EXPLORER = 0x80000,
                OFN_NODEREFERENCELINKS = 0x100000;

/// A notice of the explorer-style dialog to its child dialog (WM_NOTIFY); the record is the one the dialog runs
/// with, its filter index already the new one at CDN_TYPECHANGE. pszFile names the file of CDN_SHAREVIOLATION.
struct OFNOTIFY {
  NMHDR hdr;
  OPENFILENAME* lpOFN = nullptr;
  const char* pszFile = nullptr;
};
/// Answers to CDN_SHAREVIOLATION: warn and stay, stay without a word, take the file all the same.
constexpr UINT_PTR OFN_SHAREWARN = 0, OFN_SHARENOWARN = 1, OFN_SHAREFALLTHROUGH = 2;

/// Run the open or save dialog modally. With OFN_EXPLORER and a hook or a template the dialog holds a child
/// dialog: made from the template (OFN_ENABLETEMPLATEHANDLE) or empty, its procedure the hook, which gets
/// WM_INITDIALOG (lParam the record) with the child's window, whose parent is the dialog. The dialog's own
/// controls are laid where the template's item stc32 lies, or at the top left. FALSE when the user cancelled
/// (CommDlgExtendedError 0) or the dialog failed (its reason: CDERR_STRUCTSIZE, CDERR_NOTEMPLATE,
/// CDERR_LOADRESFAILURE, FNERR_BUFFERTOOSMALL, in which case the first two bytes hold the size needed).
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
}  // namespace win

ZYK_ENUM(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
         ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware,
         ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofNoDereferenceLinks)
using TOpenOptions = Set<TOpenOption>;

/// One entry of a filter: "Text files (*.txt)" and its masks "*.txt;*.log".
struct TFileFilter {
  std::string description;
  std::vector<std::string> masks;
};
/// The pairs of a filter text "Text files|*.txt;*.log|All files|*.*"; a missing mask half matches every file.
std::vector<TFileFilter> ParseFilter(std::string_view filter);

class TOpenDialog : public TCommonDialog {
  ZYK_CLASS(TOpenDialog, TCommonDialog)

 public:
  void Create(TComponent* owner) override;

  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }
  /// The folder shown first (the current one when empty); one trailing "/" is dropped.
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& value);
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& value) { filter_ = value; }
  /// 1-based; while the dialog runs, the filter chosen in it.
  int FilterIndex() const;
  void SetFilterIndex(int value) { filterIndex_ = value; }
  /// Given to a typed name without an extension (without its dot).
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& value) { defaultExt_ = value; }
  /// The chosen file with its folder; before a run, a name or path to start from.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { fileName_ = value; }
  /// The chosen files, with their folders; emptied as each run starts.
  TStrings& Files() const { return *files_; }
  /// The folder shown while the dialog runs; empty otherwise.
  std::string Directory() const;

  bool Execute() override;

  TNotifyEvent OnSelectionChange;
  TNotifyEvent OnFolderChange;
  TNotifyEvent OnTypeChange;
  /// Asked before a choice closes the dialog; canClose false keeps it open.
  TCloseQueryEvent OnCanClose;

  /// Runs the dialog as GetOpenFileName (or GetSaveFileName) asks.
  static win::BOOL RunRecord(win::OPENFILENAME* ofn, bool save);

 protected:
  void Destroy() override;
  win::HWND HookWindow() const override;
  bool HooksDialogWindow() const override { return !childMode_; }
  void HelpPressed() override;
  void BuildDialog(TForm& form) override;
  bool DialogMessage(TMessage& message) override;
  bool AcceptResult() override;
  /// CDN_INITDONE, then the first folder's CDN_FOLDERCHANGE.
  void DialogShown() override;
  /// The caption of the OK button and of the dialog when Title is empty.
  virtual bool Saving() const { return false; }

 private:
  void ShowFolder(const std::filesystem::path& folder, bool notify = true);
  void Refill();
  void ListClicked();
  void ListDoubleClicked();
  void TypeChosen();
  std::vector<std::string> SelectedNames() const;
  /// The typed or picked names as full paths, the default extension given; empty when the input only moved.
  std::vector<std::string> ResolveInput();
  bool CheckFile(const std::string& path);
  std::string CurrentPath() const;
  /// Sends the hook's window a file dialog notice; returns the answer.
  win::UINT_PTR NotifyFile(win::UINT code, const char* file = nullptr);
  /// Makes the child dialog and lays the dialog's own controls where its item stc32 says.
  bool MakeChild(TForm& form);
  void ToolClicked(int button);
  /// True when the file is locked for writing by someone else (and the hook did not let it through).
  bool ShareViolation(const std::string& path);
  /// Writes the chosen names into the record's buffers; false when they do not fit.
  bool FillRecord();
  static win::INT_PTR ChildProc(win::HWND dialog, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

  TOpenOptions options_{ofHideReadOnly};
  std::string title_;
  std::string initialDir_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string defaultExt_;
  std::string fileName_;
  Owned<TStringList> files_;
  // While running:
  std::filesystem::path folder_;
  std::vector<TFileFilter> filters_;
  int currentFilter_ = 0;  // 0-based
  std::string typedMask_;  // a mask typed into the name box, in place of the filter's
  std::vector<std::string> result_;
  std::vector<std::filesystem::path> back_;  // the folders shown before, the last one on top
  bool goingBack_ = false;
  bool tooSmall_ = false;               // the chosen names did not fit the record's buffer
  std::vector<std::string> listNames_;  // the files picked in the list, as the name box shows them
  std::string listText_;
  TDialogList* list_ = nullptr;
  TDialogList* types_ = nullptr;
  TCustomEdit* name_ = nullptr;
  TCustomEdit* folderBox_ = nullptr;
  TCheckBox* readOnly_ = nullptr;
  TFileToolbar* toolbar_ = nullptr;
  // Run by a record:
  win::OPENFILENAME* record_ = nullptr;
  bool childMode_ = false;
  const TDialogTemplate* template_ = nullptr;
  win::HWND child_ = 0;
  std::vector<TFileFilter> recordFilters_;
  bool useRecordFilters_ = false;
};

class TSaveDialog : public TOpenDialog {
  ZYK_CLASS(TSaveDialog, TOpenDialog)
  void Anchor() override;

 protected:
  bool Saving() const override { return true; }
};

}  // namespace zyk
