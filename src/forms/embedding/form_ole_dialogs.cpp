#include "form_ole_dialogs.h"

#include <cstring>
#include <vector>

#include <zyk/forms/embedding/default_bounds.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

// The texts of the codes every object dialog shares, from 100 on; "" where a code has none.
const char* const kCommonTexts[] = {
    "",
    "The pointer to an OLEUIXXX structure passed into the function was NULL.",
    "Insufficient permissions for read or write access to an OLEUIXXX structure.",
    "The cbstruct value is incorrect.",
    "The hWndOwner value is invalid.",
    "The lpszCaption value is invalid.",
    "The lpfnHook value is invalid.",
    "The hInstance value is invalid.",
    "The lpszTemplate value is invalid.",
    "The hResource value is invalid.",
    "Unable to find the dialog template.",
    "Unable to load the dialog template.",
    "Dialog initialization failed.",
    "A call to LocalAlloc or the standard IMalloc allocator failed.",
    "A call to GlobalAlloc or the standard IMalloc allocator failed.",
    "Unable to LoadString localized resources from the library.",
    "A call to the standard IMalloc allocator failed.",
};

// The texts from 117 on; the space after the first member's name (and after "lpIO") is a no-break space.
const char* const kChangeIconTexts[] = {"The clsid member was not the current CLSID.",
                                        "The hMetaPict member was not the current metafile.",
                                        "The szIconExe value was invalid."};
const char* const kInsertObjectTexts[] = {
    "The lpszFile\u00A0value is invalid or user has insufficient write access permissions.",
    "",
    "",
    "The lpFormatEtc\u00A0value is invalid. This member identifies the desired format.",
    "The ppvOjb\u00A0value is invalid.",
    "The lpIOleClientSite\u00A0value is invalid.",
    "The lpIStorage\u00A0value is invalid.",
    "The sc\u00A0member of lpIO\u00A0has additional error information.",
    "The lpClsidExclude\u00A0value is invalid.",
    "The cchFile\u00A0or lpszFile value is invalid."};

template <size_t N>
std::string TextFrom(const char* const (&texts)[N], int code, int first) {
  const int index = code - first;
  return index >= 0 && index < static_cast<int>(N) ? texts[index] : "";
}

}  // namespace

win::DWORD ZYKInsertObjectFlags(TZYKInsertObjectOptions options) {
  static constexpr win::DWORD kFlags[] = {
      win::IOF_SHOWHELP,        win::IOF_CHECKLINK,          win::IOF_CHECKDISPLAYASICON,
      win::IOF_CREATENEWOBJECT, win::IOF_CREATEFILEOBJECT,   win::IOF_CREATELINKOBJECT,
      win::IOF_DISABLELINK,     win::IOF_VERIFYSERVERSEXIST, win::IOF_DISABLEDISPLAYASICON,
      win::IOF_HIDECHANGEICON,  win::IOF_SHOWINSERTCONTROL};
  win::DWORD flags = 0;
  for (int i = 0; i < static_cast<int>(std::size(kFlags)); ++i)
    if (options.Contains(static_cast<TZYKInsertObjectOption>(i))) flags |= kFlags[i];
  return flags;
}

win::HANDLE ZYKPictureBlockOf(const TMetafile& metafile) {
  if (metafile.Empty()) return 0;
  std::vector<win::BYTE> records(win::GetWinMetaFileBits(metafile.Handle(), 0, nullptr, win::MM_ANISOTROPIC, 0));
  win::GetWinMetaFileBits(metafile.Handle(), static_cast<win::UINT>(records.size()), records.data(),
                          win::MM_ANISOTROPIC, 0);
  win::METAFILEPICT pict = gdi::EnhMetaFilePict(metafile.Handle());
  pict.hMF = win::SetMetaFileBitsEx(static_cast<win::UINT>(records.size()), records.data());
  if (!pict.hMF) return 0;
  const win::HANDLE block = win::GlobalAlloc(win::GHND, sizeof pict);
  if (!block) {
    win::DeleteMetaFile(pict.hMF);
    return 0;
  }
  std::memcpy(win::GlobalLock(block), &pict, sizeof pict);
  win::GlobalUnlock(block);
  return block;
}

void ZYKTakePictureBlock(win::HANDLE block, TMetafile& metafile) {
  if (!block) return;
  win::METAFILEPICT pict;
  const void* bytes = win::GlobalSize(block) >= sizeof pict ? win::GlobalLock(block) : nullptr;
  if (bytes) {
    std::memcpy(&pict, bytes, sizeof pict);
    win::GlobalUnlock(block);
    if (pict.hMF) {
      std::vector<win::BYTE> records(win::GetMetaFileBitsEx(pict.hMF, 0, nullptr));
      win::GetMetaFileBitsEx(pict.hMF, static_cast<win::UINT>(records.size()), records.data());
      if (const win::HENHMETAFILE picture =
              win::SetWinMetaFileBits(static_cast<win::UINT>(records.size()), records.data(), 0, &pict))
        metafile.SetHandle(picture);
      win::DeleteMetaFile(pict.hMF);
    }
  }
  win::GlobalFree(block);
}

// ---- The shared base ----

void TZYKFormOLEDialog::Describe(ClassBuilder<TZYKFormOLEDialog>&) {}

std::string TZYKFormOLEDialog::ErrorCodeAsStr() const {
  switch (errorCode_) {
    case 0:
      return "Unknown failure.";
    case 1:
      return "The user pressed the OK button.";
    case 2:
      return "The user pressed the Cancel button.";
    default:
      return TextFrom(kCommonTexts, errorCode_, 100);
  }
}

void TZYKFormOLEDialog::DoShow() {
  SetParentWnd(DialogHandle());
  Inherited::DoShow();
  CenterDialogWindow(ParentWnd());
}

std::string TZYKFormOLEDialog::DialogCaption() const {
  const std::string caption = Form() ? std::string(Form()->Caption()) : std::string();
  return caption.empty() ? " " : caption;
}

// ---- Change icon ----

void TZYKFormChangeIconDialog::Describe(ClassBuilder<TZYKFormChangeIconDialog>& c) {
  using T = TZYKFormChangeIconDialog;
  c.Published("Selection", &T::Selection, &T::SetSelection).NoDefault();
  c.Published("ShowHelp", &T::ShowHelp, &T::SetShowHelp).NoDefault();
  c.Published("UseIconEXE", &T::UseIconEXE, &T::SetUseIconEXE).NoDefault();
  c.Published("EXEName", &T::EXEName, &T::SetEXEName);
}

void TZYKFormChangeIconDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  metafile_ = MakeOwned<TMetafile>();
  ValidateBounds();
  SetDesignBitmapName("TZYKFORMChangeIconDialog.DESIGN.BITMAP");
  errorCode_ = 1;
}

void TZYKFormChangeIconDialog::Destroy() {
  metafile_.Reset();
  Inherited::Destroy();
}

void TZYKFormChangeIconDialog::ValidateBounds() { ZYKForceDialogBounds(*this, TZYKDialogKind::ChangeIcon, true); }

void TZYKFormChangeIconDialog::DoShow() {
  Inherited::DoShow();
  win::SendMessage(win::GetDlgItem(DialogHandle(), win::IDC_CI_FROMFILEEDIT), win::WM_SETTEXT, 0,
                   reinterpret_cast<win::LPARAM>(exeName_.c_str()));
}

std::string TZYKFormChangeIconDialog::ErrorCodeAsStr() const {
  const std::string text = Inherited::ErrorCodeAsStr();
  return text.empty() ? TextFrom(kChangeIconTexts, errorCode_, 117) : text;
}

bool TZYKFormChangeIconDialog::Execute() {
  SetForm(GetParentForm(this));
  RescaleParent();
  win::OLEUICHANGEICON record;
  static constexpr win::DWORD kSelection[] = {win::CIF_SELECTDEFAULT, win::CIF_SELECTCURRENT, win::CIF_SELECTFROMFILE};
  record.dwFlags =
      (showHelp_ ? win::CIF_SHOWHELP : 0) | (useIconEXE_ ? win::CIF_USEICONEXE : 0) | kSelection[selection_];
  record.lpfnHook = &DialogHookProc;
  record.hWndOwner = Application->Handle();
  const std::string caption = DialogCaption();
  record.lpszCaption = caption.c_str();
  // The dialog gets a block of its own holding a copy of the icon; the component's picture stays its own.
  record.hMetaPict = ZYKPictureBlockOf(*metafile_);
  record.clsid = clsid_;
  const size_t copied = std::min(exeName_.size(), sizeof record.szIconExe - 1);
  std::memcpy(record.szIconExe, exeName_.data(), copied);
  record.cchIconExe = static_cast<int>(copied);
  const Weak<TZYKFormChangeIconDialog> alive(this);
  const auto code = static_cast<int>(TaskModalDialog(&win::OleUIChangeIcon, record));
  if (!alive) {
    FreePictureBlock(record.hMetaPict);
    return false;
  }
  errorCode_ = code;
  if (record.dwFlags & win::CIF_SELECTDEFAULT)
    selection_ = cisDefault;
  else if (record.dwFlags & win::CIF_SELECTCURRENT)
    selection_ = cisCurrent;
  else if (record.dwFlags & win::CIF_SELECTFROMFILE)
    selection_ = cisFromFile;
  // The block that came back: the new icon after OK, the copy given after Cancel; freed once either way.
  if (errorCode_ == win::OLEUI_OK) {
    ZYKTakePictureBlock(record.hMetaPict, *metafile_);
  } else {
    Owned<TMetafile> unused = MakeOwned<TMetafile>();
    ZYKTakePictureBlock(record.hMetaPict, *unused);
  }
  return errorCode_ == win::OLEUI_OK;
}

// ---- Insert object ----

void TZYKFormInsertObjectDialog::Describe(ClassBuilder<TZYKFormInsertObjectDialog>& c) {
  using T = TZYKFormInsertObjectDialog;
  c.Published("Options", &T::Options, &T::SetOptions).NoDefault();
  c.Published("Selected", &T::Selected, &T::SetSelected).NoDefault();
}

void TZYKFormInsertObjectDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  excludeClasses_ = MakeOwned<TList>();
  metafile_ = MakeOwned<TMetafile>();
  ValidateBounds();
  SetDesignBitmapName("TZYKFORMInsertObjectDialog.DESIGN.BITMAP");
  errorCode_ = 1;
}

void TZYKFormInsertObjectDialog::Destroy() {
  excludeClasses_.Reset();
  metafile_.Reset();
  Inherited::Destroy();
}

void TZYKFormInsertObjectDialog::ValidateBounds() { ZYKForceDialogBounds(*this, TZYKDialogKind::InsertObject, true); }

std::string TZYKFormInsertObjectDialog::ErrorCodeAsStr() const {
  const std::string text = Inherited::ErrorCodeAsStr();
  return text.empty() ? TextFrom(kInsertObjectTexts, errorCode_, 117) : text;
}

bool TZYKFormInsertObjectDialog::Execute() {
  SetForm(GetParentForm(this));
  RescaleParent();
  win::OLEUIINSERTOBJECT record;
  static constexpr win::DWORD kSelected[] = {win::IOF_SELECTCREATENEW, win::IOF_SELECTCREATEFROMFILE,
                                             win::IOF_SELECTCREATECONTROL};
  record.dwFlags = kSelected[selected_] | ZYKInsertObjectFlags(options_);
  record.hWndOwner = Application->Handle();
  record.lpfnHook = &DialogHookProc;
  const std::string caption = DialogCaption();
  record.lpszCaption = caption.c_str();
  char file[260] = {};
  std::memcpy(file, fileName_.data(), std::min(fileName_.size(), sizeof file - 1));
  record.lpszFile = file;
  record.cchFile = sizeof file;
  excludeClasses_->Pack();
  std::vector<win::CLSID> excluded;
  for (int i = 0; i < excludeClasses_->Count(); ++i)
    excluded.push_back(*static_cast<const win::CLSID*>(excludeClasses_->Items(i)));
  excludedCount_ = static_cast<int>(excluded.size());
  record.cClsidExclude = static_cast<win::UINT>(excluded.size());
  record.lpClsidExclude = excluded.empty() ? nullptr : excluded.data();
  record.iid = IID;
  record.oleRender = OleRender;
  record.lpFormatEtc = &FormatEtc;
  record.lpIOleClientSite = ClientSite;
  record.lpIStorage = Storage;
  record.ppvObj = ObjectPointer;
  const Weak<TZYKFormInsertObjectDialog> alive(this);
  const auto code = static_cast<int>(TaskModalDialog(&win::OleUIInsertObject, record));
  if (!alive) {
    FreePictureBlock(record.hMetaPict);
    return false;
  }
  errorCode_ = code;
  fileName_ = std::string(file, strnlen(file, sizeof file));
  ZYKTakePictureBlock(record.hMetaPict, *metafile_);
  return errorCode_ == win::OLEUI_OK;
}

ZYK_CLASS_DEFINITION(TZYKFormOLEDialog)
ZYK_CLASS_DEFINITION(TZYKFormChangeIconDialog)
ZYK_CLASS_DEFINITION(TZYKFormInsertObjectDialog)

}  // namespace zyk
