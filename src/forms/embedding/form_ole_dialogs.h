// The object dialogs with the application's form inside them: changing an object's icon and inserting an object.
// Both keep the result code of their last run, with a text for it, and the icon picture they hand back.
#pragma once

#include <string>

#include <zyk/forms/embedding/form_common_dialog.h>
#include <zyk/platform/dialogs/ole_dialogs.h>
#include <zyk/platform/rtl/lists/list.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/vcl/graphics/metafile.h>

namespace zyk {

ZYK_ENUM(TZYKChangeIconSelect, cisDefault, cisCurrent, cisFromFile)
ZYK_ENUM(TZYKInsertObjectOption, iofShowHelp, iofCheckLink, iofCheckDisplayAsIcon, iofCreateNewObject,
         iofCreateFileObject, iofCreateLinkObject, iofDisableLink, iofVerifyServerExists, iofDisableDisplayAsIcon,
         iofHideChangeIcon, iofShowInsertControl)
using TZYKInsertObjectOptions = Set<TZYKInsertObjectOption>;
ZYK_ENUM(TZYKIOSelectedOption, iosCreateNew, iosCreateFromFile, iosCreateControl)

/// The dialog flags of the insert-object options.
win::DWORD ZYKInsertObjectFlags(TZYKInsertObjectOptions options);
/// A METAFILEPICT block holding a copy of `metafile`'s picture; 0 when it is empty.
win::HANDLE ZYKPictureBlockOf(const TMetafile& metafile);
/// Takes the picture of a METAFILEPICT block into `metafile` (when the block holds one), then frees the block and
/// its metafile. Nothing for 0.
void ZYKTakePictureBlock(win::HANDLE block, TMetafile& metafile);

class TZYKFormOLEDialog : public TZYKFormCommonDialog {
  ZYK_CLASS(TZYKFormOLEDialog, TZYKFormCommonDialog)

 public:
  /// The result code of the last run (1: OK, 2: Cancel, above 100: why it failed).
  int ErrorCode() const { return errorCode_; }
  /// The text for ErrorCode; empty for a code without one.
  virtual std::string ErrorCodeAsStr() const;

 protected:
  void DoShow() override;
  /// The caption the dialog gets: the form's, or a space.
  std::string DialogCaption() const;
  int errorCode_ = 1;
};

class TZYKFormChangeIconDialog : public TZYKFormOLEDialog {
  ZYK_CLASS(TZYKFormChangeIconDialog, TZYKFormOLEDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;
  std::string ErrorCodeAsStr() const override;

  TZYKChangeIconSelect Selection() const { return selection_; }
  void SetSelection(TZYKChangeIconSelect value) { selection_ = value; }
  bool ShowHelp() const { return showHelp_; }
  void SetShowHelp(bool value) { showHelp_ = value; }
  bool UseIconEXE() const { return useIconEXE_; }
  void SetUseIconEXE(bool value) { useIconEXE_ = value; }
  const std::string& EXEName() const { return exeName_; }
  void SetEXEName(const std::string& value) { exeName_ = value; }
  TMetafile& Metafile() const { return *metafile_; }
  void SetMetafile(TMetafile* value) { metafile_->Assign(value); }
  const win::CLSID& CLSID() const { return clsid_; }
  void SetCLSID(const win::CLSID& value) { clsid_ = value; }

 protected:
  void Destroy() override;
  void ValidateBounds() override;
  void DoShow() override;

 private:
  TZYKChangeIconSelect selection_ = cisCurrent;
  bool showHelp_ = true;
  bool useIconEXE_ = false;
  Owned<TMetafile> metafile_;
  win::CLSID clsid_;
  std::string exeName_;
};

class TZYKFormInsertObjectDialog : public TZYKFormOLEDialog {
  ZYK_CLASS(TZYKFormInsertObjectDialog, TZYKFormOLEDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;
  std::string ErrorCodeAsStr() const override;

  TZYKInsertObjectOptions Options() const { return options_; }
  void SetOptions(TZYKInsertObjectOptions value) { options_ = value; }
  TZYKIOSelectedOption Selected() const { return selected_; }
  void SetSelected(TZYKIOSelectedOption value) { selected_ = value; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { fileName_ = value; }
  /// Pointers to the classes to leave out of the list; nil entries are dropped at the next run.
  TList& ExcludeClasses() const { return *excludeClasses_; }
  win::IID IID;
  win::DWORD OleRender = 0;
  win::FORMATETC FormatEtc;
  void* ClientSite = nullptr;
  void* Storage = nullptr;
  void** ObjectPointer = nullptr;
  TMetafile& Metafile() const { return *metafile_; }
  /// The classes handed to the last run.
  int ExcludedCount() const { return excludedCount_; }

 protected:
  void Destroy() override;
  void ValidateBounds() override;

 private:
  TZYKInsertObjectOptions options_{iofShowHelp, iofVerifyServerExists, iofShowInsertControl};
  TZYKIOSelectedOption selected_ = iosCreateNew;
  std::string fileName_;
  Owned<TList> excludeClasses_;
  Owned<TMetafile> metafile_;
  int excludedCount_ = 0;
};

}  // namespace zyk
