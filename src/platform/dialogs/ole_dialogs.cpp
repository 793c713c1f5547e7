#include <zyk/platform/dialogs/ole_dialogs.h>

#include <cstring>
#include <vector>

#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_radio.h>
#include <zyk/platform/dialogs/dialog_static.h>
#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/shapes.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>

namespace zyk {

namespace {

constexpr int kPictureWidth = 72, kPictureHeight = 56;
constexpr win::UINT kMaxFile = 260;

// The file's own icon when it is an icon file; nothing otherwise.
Owned<TIcon> IconOfFile(const std::string& file) {
  if (file.empty()) return {};
  Owned<TIcon> icon = MakeOwned<TIcon>();
  try {
    icon->LoadFromFile(file);
  } catch (const Exception&) {
    return {};
  }
  return icon;
}

// A sheet with its corner turned: the icon of a document without one of its own.
void DrawDocumentGlyph(win::HDC dc, int left, int top) {
  gdi::SelectedObject pen(dc, win::GetStockObject(win::BLACK_PEN));
  gdi::SelectedObject brush(dc, win::GetStockObject(win::WHITE_BRUSH));
  const win::POINT sheet[] = {{left + 6, top + 1},   {left + 20, top + 1}, {left + 26, top + 7},
                              {left + 26, top + 31}, {left + 6, top + 31}, {left + 6, top + 1}};
  win::Polyline(dc, sheet, 6);
  const win::POINT corner[] = {{left + 20, top + 1}, {left + 20, top + 7}, {left + 26, top + 7}};
  win::Polyline(dc, corner, 3);
  for (int y = top + 12; y < top + 28; y += 4) {
    const win::POINT line[] = {{left + 10, y}, {left + 22, y}};
    win::Polyline(dc, line, 2);
  }
}

// Paints an icon picture (the icon of `file`, else the document glyph, with `label` under it) into `dc`.
void PaintPicture(win::HDC dc, const TRect& box, const std::string& file, const std::string& label) {
  win::FillRect(dc, &box, static_cast<win::HBRUSH>(win::GetStockObject(win::WHITE_BRUSH)));
  const int left = box.Left + (box.Width() - 32) / 2;
  if (Owned<TIcon> icon = IconOfFile(file); icon && !icon->Empty())
    win::DrawIconEx(dc, left, box.Top + 2, icon->Handle(), 32, 32, 0, 0, win::DI_NORMAL);
  else
    DrawDocumentGlyph(dc, left, box.Top + 2);
  TRect text{box.Left, box.Top + 36, box.Right, box.Bottom};
  win::SetBkMode(dc, win::TRANSPARENT);
  win::DrawText(dc, label.c_str(), static_cast<int>(label.size()), &text,
                win::DT_CENTER | win::DT_SINGLELINE | win::DT_END_ELLIPSIS | win::DT_NOPREFIX);
}

// Plays the metafile of a METAFILEPICT block into `box`; false when the block holds none.
bool PlayPictureBlock(win::HDC dc, win::HANDLE block, const TRect& box) {
  if (!block || win::GlobalSize(block) < sizeof(win::METAFILEPICT)) return false;
  win::METAFILEPICT pict;
  const void* bytes = win::GlobalLock(block);
  if (!bytes) return false;
  std::memcpy(&pict, bytes, sizeof pict);
  win::GlobalUnlock(block);
  std::vector<win::BYTE> records(win::GetMetaFileBitsEx(pict.hMF, 0, nullptr));
  if (records.empty()) return false;
  win::GetMetaFileBitsEx(pict.hMF, static_cast<win::UINT>(records.size()), records.data());
  const win::HENHMETAFILE picture =
      win::SetWinMetaFileBits(static_cast<win::UINT>(records.size()), records.data(), 0, &pict);
  win::PlayEnhMetaFile(dc, picture, &box);
  win::DeleteEnhMetaFile(picture);
  return true;
}

std::string TextOfBuffer(const char* buffer, size_t capacity) { return std::string(buffer, strnlen(buffer, capacity)); }

void BrowseInto(TCustomEdit& edit, win::HWND owner) {
  char file[kMaxFile] = {};
  const std::string current = edit.Text();
  std::strncpy(file, current.c_str(), kMaxFile - 1);
  win::OPENFILENAME ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFile = file;
  ofn.nMaxFile = kMaxFile;
  ofn.Flags = win::OFN_FILEMUSTEXIST | win::OFN_HIDEREADONLY;
  if (win::GetOpenFileName(&ofn)) edit.SetText(TextOfBuffer(file, kMaxFile));
}

bool ValidOwner(win::HWND owner) { return owner == 0 || win::IsWindow(owner); }

}  // namespace

win::HANDLE IconPictureBlock(const std::string& iconFile, const std::string& label) {
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = kPictureWidth;
  info.bmiHeader.biHeight = -kPictureHeight;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  gdi::MemoryDC dc;
  gdi::OwnedObject dib(win::CreateDIBSection(dc, &info, 0, &bits, 0, 0));
  if (!dib || !bits) return 0;
  {
    gdi::SelectedObject selected(dc, dib.Get());
    PaintPicture(dc, TRect{0, 0, kPictureWidth, kPictureHeight}, iconFile, label);
  }
  const std::vector<uint8_t> records =
      gdi::PictureRecords(static_cast<const uint32_t*>(bits), kPictureWidth, kPictureHeight);
  const win::HMETAFILE metafile = win::SetMetaFileBitsEx(static_cast<win::UINT>(records.size()), records.data());
  const win::HANDLE block = win::GlobalAlloc(win::GHND, sizeof(win::METAFILEPICT));
  if (!block) {
    win::DeleteMetaFile(metafile);
    return 0;
  }
  // The extents in hundredths of a millimetre, at the screen's 96 pixels an inch.
  const win::METAFILEPICT pict{win::MM_ANISOTROPIC, kPictureWidth * 2540 / 96, kPictureHeight * 2540 / 96, metafile};
  std::memcpy(win::GlobalLock(block), &pict, sizeof pict);
  win::GlobalUnlock(block);
  return block;
}

void FreePictureBlock(win::HANDLE block) {
  if (!block) return;
  if (win::GlobalSize(block) >= sizeof(win::METAFILEPICT)) {
    win::METAFILEPICT pict;
    std::memcpy(&pict, win::GlobalLock(block), sizeof pict);
    win::GlobalUnlock(block);
    win::DeleteMetaFile(pict.hMF);
  }
  win::GlobalFree(block);
}

// ---- Change icon ----

ZYK_CLASS_DEFINITION(TChangeIconRecordDialog)
void TChangeIconRecordDialog::Describe(ClassBuilder<TChangeIconRecordDialog>&) {}

win::UINT TChangeIconRecordDialog::RunRecord(win::OLEUICHANGEICON* record) {
  if (!record) return win::OLEUI_ERR_STRUCTURENULL;
  if (record->cbStruct != sizeof(win::OLEUICHANGEICON)) return win::OLEUI_ERR_CBSTRUCTINCORRECT;
  if (!ValidOwner(record->hWndOwner)) return win::OLEUI_ERR_HWNDOWNERINVALID;
  if (record->lpszTemplate) return win::OLEUI_ERR_LPSZTEMPLATEINVALID;
  if (record->hResource) return win::OLEUI_ERR_HRESOURCEINVALID;
  if ((record->dwFlags & win::CIF_USEICONEXE) &&
      (record->cchIconExe < 0 || record->cchIconExe >= static_cast<int>(sizeof record->szIconExe)))
    return win::OLEUI_CIERR_SZICONEXEINVALID;
  Owned<TChangeIconRecordDialog> dialog(New<TChangeIconRecordDialog>(nullptr));
  dialog->record_ = record;
  if (record->lpfnHook) dialog->SetHook(record->lpfnHook);
  dialog->SetInitParam(reinterpret_cast<win::LPARAM>(record));
  dialog->SetOwnerWindow(record->hWndOwner);
  if (!dialog->RunDialog(record->lpszCaption ? record->lpszCaption : "Change Icon")) return win::OLEUI_CANCEL;
  const int choice = dialog->choice_;
  const win::HANDLE picture = IconPictureBlock(choice == 2 ? dialog->chosenFile_ : "", dialog->chosenLabel_);
  if (!picture) return win::OLEUI_ERR_GLOBALMEMALLOC;
  // The icon given goes; the caller owns the new one.
  FreePictureBlock(record->hMetaPict);
  record->hMetaPict = picture;
  record->dwFlags &= ~(win::CIF_SELECTCURRENT | win::CIF_SELECTDEFAULT | win::CIF_SELECTFROMFILE);
  record->dwFlags |= choice == 2   ? win::CIF_SELECTFROMFILE
                     : choice == 1 ? win::CIF_SELECTDEFAULT
                                   : win::CIF_SELECTCURRENT;
  if (choice == 2) {
    const std::string file = dialog->chosenFile_.substr(0, sizeof record->szIconExe - 1);
    std::memset(record->szIconExe, 0, sizeof record->szIconExe);
    std::memcpy(record->szIconExe, file.data(), file.size());
    record->cchIconExe = static_cast<int>(file.size());
  }
  return win::OLEUI_OK;
}

std::string TChangeIconRecordDialog::FileName() const { return file_->Text(); }

void TChangeIconRecordDialog::PaintIcon(TPaintBox& box, int choice) {
  const win::HDC dc = box.Canvas().Handle();
  const TRect r{0, 0, box.Width(), box.Height()};
  const std::string label = label_ ? label_->Text() : std::string();
  if (choice == 0 && PlayPictureBlock(dc, record_->hMetaPict, r)) return;
  PaintPicture(dc, r, choice == 2 ? FileName() : "", choice == 2 ? "" : label);
}

void TChangeIconRecordDialog::BuildDialog(TForm& form) {
  ReadLayout(form, "ZYKCHANGEICONDIALOG",
             {{"CurrentRadio", win::IDC_CI_CURRENT},
              {"DefaultRadio", win::IDC_CI_DEFAULT},
              {"FromFileRadio", win::IDC_CI_FROMFILE},
              {"FileEdit", win::IDC_CI_FROMFILEEDIT},
              {"FileIcon", win::IDC_CI_ICONLIST},
              {"LabelEdit", win::IDC_CI_LABELEDIT},
              {"BrowseButton", win::IDC_CI_BROWSE},
              {"CurrentIcon", win::IDC_CI_CURRENTICON},
              {"DefaultIcon", win::IDC_CI_DEFAULTICON}});
  TakeButtons(form, record_->dwFlags & win::CIF_SHOWHELP);
  current_ = LayoutPart<TDialogRadio>(form, "CurrentRadio");
  default_ = LayoutPart<TDialogRadio>(form, "DefaultRadio");
  fromFile_ = LayoutPart<TDialogRadio>(form, "FromFileRadio");
  file_ = LayoutPart<TCustomEdit>(form, "FileEdit");
  label_ = LayoutPart<TCustomEdit>(form, "LabelEdit");
  fileIcon_ = LayoutPart<TPaintBox>(form, "FileIcon");
  const win::DWORD flags = record_->dwFlags;
  (flags & win::CIF_SELECTFROMFILE  ? fromFile_
   : flags & win::CIF_SELECTDEFAULT ? default_
                                    : current_)
      ->SetChecked(true);
  if (flags & win::CIF_USEICONEXE) {
    const size_t length = std::min<size_t>(static_cast<size_t>(record_->cchIconExe), sizeof record_->szIconExe - 1);
    file_->SetText(TextOfBuffer(record_->szIconExe, length));
  }
  for (const auto& [name, which] : {std::pair{"CurrentIcon", 0}, std::pair{"DefaultIcon", 1}}) {
    TPaintBox* box = LayoutPart<TPaintBox>(form, name);
    const int choice = which;
    box->OnPaint = [this, box, choice](TObject*) { PaintIcon(*box, choice); };
  }
  fileIcon_->OnPaint = [this](TObject*) { PaintIcon(*fileIcon_, 2); };
  // Typing a file's name chooses the icon from it.
  file_->OnChange = [this](TObject*) {
    if (file_->Focused()) fromFile_->SetChecked(true);
    fileIcon_->Invalidate();
  };
  LayoutPart<TButton>(form, "BrowseButton")->OnClick = [this, &form](TObject*) { BrowseInto(*file_, form.Handle()); };
}

bool TChangeIconRecordDialog::AcceptResult() {
  if (fromFile_->Checked() && FileName().empty()) return false;
  choice_ = fromFile_->Checked() ? 2 : default_->Checked() ? 1 : 0;
  chosenFile_ = FileName();
  chosenLabel_ = label_->Text();
  return true;
}

// ---- Insert object ----

ZYK_CLASS_DEFINITION(TInsertObjectRecordDialog)
void TInsertObjectRecordDialog::Describe(ClassBuilder<TInsertObjectRecordDialog>&) {}

win::UINT TInsertObjectRecordDialog::RunRecord(win::OLEUIINSERTOBJECT* record) {
  if (!record) return win::OLEUI_ERR_STRUCTURENULL;
  if (record->cbStruct != sizeof(win::OLEUIINSERTOBJECT)) return win::OLEUI_ERR_CBSTRUCTINCORRECT;
  if (!ValidOwner(record->hWndOwner)) return win::OLEUI_ERR_HWNDOWNERINVALID;
  if (record->lpszTemplate) return win::OLEUI_ERR_LPSZTEMPLATEINVALID;
  if (record->hResource) return win::OLEUI_ERR_HRESOURCEINVALID;
  if (!record->lpszFile || record->cchFile == 0 || record->cchFile > 0x10000) return win::OLEUI_IOERR_CCHFILEINVALID;
  if (record->cClsidExclude > 0 && !record->lpClsidExclude) return win::OLEUI_IOERR_LPCLSIDEXCLUDEINVALID;
  const win::DWORD makes = win::IOF_CREATENEWOBJECT | win::IOF_CREATEFILEOBJECT | win::IOF_CREATELINKOBJECT;
  if ((record->dwFlags & makes) && !record->lpFormatEtc) return win::OLEUI_IOERR_LPFORMATETCINVALID;
  if ((record->dwFlags & makes) && !record->ppvObj) return win::OLEUI_IOERR_PPVOBJINVALID;
  Owned<TInsertObjectRecordDialog> dialog(New<TInsertObjectRecordDialog>(nullptr));
  dialog->record_ = record;
  if (record->lpfnHook) dialog->SetHook(record->lpfnHook);
  dialog->SetInitParam(reinterpret_cast<win::LPARAM>(record));
  dialog->SetOwnerWindow(record->hWndOwner);
  record->hMetaPict = 0;
  if (!dialog->RunDialog(record->lpszCaption ? record->lpszCaption : "Insert Object")) return win::OLEUI_CANCEL;
  const bool fromFile = dialog->chosenFromFile_;
  const std::string file = fromFile ? dialog->chosenFile_.substr(0, record->cchFile - 1) : "";
  std::memset(record->lpszFile, 0, record->cchFile);
  std::memcpy(record->lpszFile, file.data(), file.size());
  record->dwFlags &= ~(win::IOF_SELECTCREATENEW | win::IOF_SELECTCREATEFROMFILE | win::IOF_SELECTCREATECONTROL |
                       win::IOF_CHECKLINK | win::IOF_CHECKDISPLAYASICON);
  record->dwFlags |= fromFile ? win::IOF_SELECTCREATEFROMFILE : win::IOF_SELECTCREATENEW;
  if (dialog->chosenLink_) record->dwFlags |= win::IOF_CHECKLINK;
  if (dialog->chosenIcon_) {
    record->dwFlags |= win::IOF_CHECKDISPLAYASICON;
    record->hMetaPict = IconPictureBlock(file, file.substr(file.find_last_of('/') + 1));
  }
  // No object server runs here: an object asked to be made is not.
  if (record->dwFlags & makes) {
    record->sc = win::E_NOTIMPL;
    if (record->ppvObj) *record->ppvObj = nullptr;
    return win::OLEUI_IOERR_SCODEHASERROR;
  }
  return win::OLEUI_OK;
}

void TInsertObjectRecordDialog::ShowChoice() {
  const bool fromFile = fromFile_->Checked();
  TCustomForm& form = *DialogForm();
  for (const char* name : {"TypeText", "TypeList"}) LayoutPart<TControl>(form, name)->SetVisible(!fromFile);
  for (const char* name : {"FileText", "FileEdit", "LinkCheck"}) LayoutPart<TControl>(form, name)->SetVisible(fromFile);
  link_->SetEnabled(!(record_->dwFlags & win::IOF_DISABLELINK));
  const std::string text = fromFile ? "Inserts the contents of the file as an object into your document."
                                    : "No object types are installed: there is nothing to create a new object of.";
  result_->SetCaption(text);
}

void TInsertObjectRecordDialog::BuildDialog(TForm& form) {
  ReadLayout(form, "ZYKINSERTOBJECTDIALOG",
             {{"CreateNewRadio", win::IDC_IO_CREATENEW},
              {"FromFileRadio", win::IDC_IO_CREATEFROMFILE},
              {"ControlRadio", win::IDC_IO_INSERTCONTROL},
              {"TypeList", win::IDC_IO_OBJECTTYPELIST},
              {"FileEdit", win::IDC_IO_FILE},
              {"LinkCheck", win::IDC_IO_LINKFILE},
              {"IconCheck", win::IDC_IO_DISPLAYASICON},
              {"ResultText", win::IDC_IO_RESULTTEXT}});
  TakeButtons(form, record_->dwFlags & win::IOF_SHOWHELP);
  createNew_ = LayoutPart<TDialogRadio>(form, "CreateNewRadio");
  fromFile_ = LayoutPart<TDialogRadio>(form, "FromFileRadio");
  control_ = LayoutPart<TDialogRadio>(form, "ControlRadio");
  types_ = LayoutPart<TDialogList>(form, "TypeList");
  file_ = LayoutPart<TCustomEdit>(form, "FileEdit");
  link_ = LayoutPart<TCheckBox>(form, "LinkCheck");
  asIcon_ = LayoutPart<TCheckBox>(form, "IconCheck");
  result_ = LayoutPart<TDialogStatic>(form, "ResultText");
  const win::DWORD flags = record_->dwFlags;
  control_->SetVisible(flags & win::IOF_SHOWINSERTCONTROL);
  (flags & win::IOF_SELECTCREATEFROMFILE ? fromFile_ : createNew_)->SetChecked(true);
  file_->SetText(TextOfBuffer(record_->lpszFile, record_->cchFile));
  link_->SetChecked(flags & win::IOF_CHECKLINK);
  asIcon_->SetChecked(flags & win::IOF_CHECKDISPLAYASICON);
  asIcon_->SetEnabled(!(flags & win::IOF_DISABLEDISPLAYASICON));
  for (TDialogRadio* radio : {createNew_, fromFile_, control_}) radio->OnClick = [this](TObject*) { ShowChoice(); };
  file_->OnChange = [this](TObject*) {
    if (file_->Focused() && !fromFile_->Checked()) fromFile_->SetChecked(true);
  };
  ShowChoice();
}

bool TInsertObjectRecordDialog::AcceptResult() {
  // A new object needs a type to make it of, and there are none; a file needs its name.
  if (!fromFile_->Checked() || std::string(file_->Text()).empty()) return false;
  chosenFromFile_ = true;
  chosenFile_ = file_->Text();
  chosenLink_ = link_->Checked();
  chosenIcon_ = asIcon_->Checked();
  return true;
}

namespace win {
UINT OleUIChangeIcon(OLEUICHANGEICON* record) { return TChangeIconRecordDialog::RunRecord(record); }
UINT OleUIInsertObject(OLEUIINSERTOBJECT* record) { return TInsertObjectRecordDialog::RunRecord(record); }
}  // namespace win

}  // namespace zyk
