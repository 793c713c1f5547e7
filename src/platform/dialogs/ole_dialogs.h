// The object dialogs: changing the icon an embedded object shows (the current one, the default one, or one taken
// from a file, with its label), and inserting an object (a new one of a class, or one made from a file). Both
// hand the chosen icon back as a METAFILEPICT block. No object servers exist here: the class lists are empty and
// no object is made; asking for one to be made answers OLEUI_IOERR_SCODEHASERROR with sc set to E_NOTIMPL.
#pragma once

#include <string>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/gdi/metafiles/metafile.h>

namespace zyk {

class TDialogList;
class TDialogRadio;
class TCustomEdit;
class TCheckBox;
class TPaintBox;
class TDialogStatic;

namespace win {
struct GUID {
  DWORD Data1 = 0;
  WORD Data2 = 0;
  WORD Data3 = 0;
  BYTE Data4[8] = {};
  friend bool operator==(const GUID&, const GUID&) = default;
};
using CLSID = GUID;
using IID = GUID;
using SCODE = LONG;
/// A format an object is asked to render (20 bytes).
struct FORMATETC {
  WORD cfFormat = 0;
  void* ptd = nullptr;
  DWORD dwAspect = 0;
  LONG lindex = -1;
  DWORD tymed = 0;
};
using LPFNOLEUIHOOK = LPCCHOOKPROC;

struct OLEUICHANGEICON {
  DWORD cbStruct = sizeof(OLEUICHANGEICON);
  DWORD dwFlags = 0;
  HWND hWndOwner = 0;
  const char* lpszCaption = nullptr;
  LPFNOLEUIHOOK lpfnHook = nullptr;
  LPARAM lCustData = 0;
  HINSTANCE hInstance = 0;
  const char* lpszTemplate = nullptr;
  HANDLE hResource = 0;
  /// In: a METAFILEPICT block of the current icon, or 0. Out on OK: a new block, the one given freed with its
  /// metafile; the caller frees what it holds after the call.
  HANDLE hMetaPict = 0;
  CLSID clsid;
  /// With CIF_USEICONEXE: the file to take icons from, its first cchIconExe bytes (at most MAX_PATH - 1).
  char szIconExe[260] = {};
  int cchIconExe = 0;
};

struct OLEUIINSERTOBJECT {
  DWORD cbStruct = sizeof(OLEUIINSERTOBJECT);
  DWORD dwFlags = 0;
  HWND hWndOwner = 0;
  const char* lpszCaption = nullptr;
  LPFNOLEUIHOOK lpfnHook = nullptr;
  LPARAM lCustData = 0;
  HINSTANCE hInstance = 0;
  const char* lpszTemplate = nullptr;
  HANDLE hResource = 0;
  CLSID clsid;
  /// The file's name, in and out: a buffer of cchFile bytes.
  char* lpszFile = nullptr;
  UINT cchFile = 0;
  UINT cClsidExclude = 0;
  CLSID* lpClsidExclude = nullptr;
  IID iid;
  DWORD oleRender = 0;
  FORMATETC* lpFormatEtc = nullptr;
  void* lpIOleClientSite = nullptr;
  void* lpIStorage = nullptr;
  void** ppvObj = nullptr;
  SCODE sc = 0;
  /// Out: with IOF_CHECKDISPLAYASICON, a METAFILEPICT block of the icon, which the caller frees.
  HANDLE hMetaPict = 0;
};

constexpr DWORD CIF_SHOWHELP = 0x1, CIF_SELECTCURRENT = 0x2, CIF_SELECTDEFAULT = 0x4, CIF_SELECTFROMFILE = 0x8,
                CIF_USEICONEXE = 0x10;
constexpr DWORD IOF_SHOWHELP = 0x1, IOF_SELECTCREATENEW = 0x2, IOF_SELECTCREATEFROMFILE = 0x4, IOF_CHECKLINK = 0x8,
                IOF_CHECKDISPLAYASICON = 0x10, IOF_CREATENEWOBJECT = 0x20, IOF_CREATEFILEOBJECT = 0x40,
                IOF_CREATELINKOBJECT = 0x80, IOF_DISABLELINK = 0x100, IOF_VERIFYSERVERSEXIST = 0x200,
                IOF_DISABLEDISPLAYASICON = 0x400, IOF_HIDECHANGEICON = 0x800, IOF_SHOWINSERTCONTROL = 0x1000,
                IOF_SELECTCREATECONTROL = 0x2000;
constexpr UINT OLEUI_FALSE = 0, OLEUI_OK = 1, OLEUI_CANCEL = 2, OLEUI_ERR_STRUCTURENULL = 101,
               OLEUI_ERR_CBSTRUCTINCORRECT = 103, OLEUI_ERR_HWNDOWNERINVALID = 104, OLEUI_ERR_LPSZTEMPLATEINVALID = 108,
               OLEUI_ERR_HRESOURCEINVALID = 109, OLEUI_ERR_GLOBALMEMALLOC = 114, OLEUI_CIERR_SZICONEXEINVALID = 119,
               OLEUI_IOERR_LPFORMATETCINVALID = 120, OLEUI_IOERR_PPVOBJINVALID = 121, OLEUI_IOERR_SCODEHASERROR = 124,
               OLEUI_IOERR_LPCLSIDEXCLUDEINVALID = 125, OLEUI_IOERR_CCHFILEINVALID = 126;
constexpr SCODE E_NOTIMPL = static_cast<SCODE>(0x80004001);
/// The dialogs' controls.
constexpr int IDC_CI_CURRENT = 121, IDC_CI_CURRENTICON = 122, IDC_CI_DEFAULT = 123, IDC_CI_DEFAULTICON = 124,
              IDC_CI_FROMFILE = 125, IDC_CI_FROMFILEEDIT = 126, IDC_CI_ICONLIST = 127, IDC_CI_LABELEDIT = 129,
              IDC_CI_BROWSE = 130;
constexpr int IDC_IO_CREATENEW = 2100, IDC_IO_CREATEFROMFILE = 2101, IDC_IO_LINKFILE = 2102,
              IDC_IO_OBJECTTYPELIST = 2103, IDC_IO_DISPLAYASICON = 2104, IDC_IO_FILE = 2106, IDC_IO_RESULTTEXT = 2109,
              IDC_IO_FILEDISPLAY = 2107, IDC_IO_INSERTCONTROL = 2114;

/// Runs the change-icon dialog; its hook is its window's procedure and gets WM_INITDIALOG with the record.
UINT OleUIChangeIcon(OLEUICHANGEICON* record);
/// Runs the insert-object dialog, as OleUIChangeIcon.
UINT OleUIInsertObject(OLEUIINSERTOBJECT* record);
}  // namespace win

/// A METAFILEPICT block (GlobalAlloc) of an icon picture: `icon` (a file's icon when it has one, else a document
/// glyph; "" for the plain glyph) over `label`. 0 when memory fails.
win::HANDLE IconPictureBlock(const std::string& iconFile, const std::string& label);
/// Frees a METAFILEPICT block and the metafile it holds.
void FreePictureBlock(win::HANDLE block);

class TChangeIconRecordDialog : public TCommonDialog {
  ZYK_CLASS(TChangeIconRecordDialog, TCommonDialog)

 public:
  static win::UINT RunRecord(win::OLEUICHANGEICON* record);

 protected:
  void BuildDialog(TForm& form) override;
  bool AcceptResult() override;

 private:
  void PaintIcon(TPaintBox& box, int choice);
  std::string FileName() const;

  win::OLEUICHANGEICON* record_ = nullptr;
  // The answers, taken as OK closes the dialog: 0 current, 1 default, 2 from the file.
  int choice_ = 0;
  std::string chosenFile_, chosenLabel_;
  TDialogRadio* current_ = nullptr;
  TDialogRadio* default_ = nullptr;
  TDialogRadio* fromFile_ = nullptr;
  TCustomEdit* file_ = nullptr;
  TCustomEdit* label_ = nullptr;
  TPaintBox* fileIcon_ = nullptr;
};

class TInsertObjectRecordDialog : public TCommonDialog {
  ZYK_CLASS(TInsertObjectRecordDialog, TCommonDialog)

 public:
  static win::UINT RunRecord(win::OLEUIINSERTOBJECT* record);

 protected:
  void BuildDialog(TForm& form) override;
  bool AcceptResult() override;

 private:
  void ShowChoice();

  win::OLEUIINSERTOBJECT* record_ = nullptr;
  // The answers, taken as OK closes the dialog.
  bool chosenFromFile_ = false, chosenLink_ = false, chosenIcon_ = false;
  std::string chosenFile_;
  TDialogRadio* createNew_ = nullptr;
  TDialogRadio* fromFile_ = nullptr;
  TDialogRadio* control_ = nullptr;
  TDialogList* types_ = nullptr;
  TCustomEdit* file_ = nullptr;
  TCheckBox* link_ = nullptr;
  TCheckBox* asIcon_ = nullptr;
  TDialogStatic* result_ = nullptr;
};

}  // namespace zyk
