// The printer setup and print dialogs with the application's form inside them. Both start from the program's
// printer object and hand the chosen printer and settings back to it; the print dialog also carries the page
// range, the copies, collation and printing to a file.
#pragma once

#include <zyk/forms/embedding/form_common_dialog.h>
#include <zyk/platform/dialogs/print_dialog.h>
#include <zyk/platform/rtl/objects/set.h>

namespace zyk {

ZYK_ENUM(TZYKPrintRange, prAllPages, prSelection, prPageNums)
ZYK_ENUM(TZYKPrintDialogOption, poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile)
using TZYKPrintDialogOptions = Set<TZYKPrintDialogOption>;

/// A page number as the dialog's 16-bit fields take it: below 0 as 0, above 65535 as 65535.
win::WORD ZYKDialogPageNumber(int page);

class TZYKFormPrinterSetupDialog : public TZYKFormCommonDialog {
  ZYK_CLASS(TZYKFormPrinterSetupDialog, TZYKFormCommonDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;

 protected:
  void ValidateBounds() override;
  void DoShow() override;
};

class TZYKFormPrintCommDialog : public TZYKFormCommonDialog {
  ZYK_CLASS(TZYKFormPrintCommDialog, TZYKFormCommonDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;

  bool Collate() const { return collate_; }
  void SetCollate(bool value) { collate_ = value; }
  /// The copies; setting them sets the printer object's at once.
  int Copies() const { return copies_; }
  void SetNumCopies(int value);
  int FromPage() const { return fromPage_; }
  void SetFromPage(int value) { fromPage_ = value; }
  int ToPage() const { return toPage_; }
  void SetToPage(int value) { toPage_ = value; }
  int MinPage() const { return minPage_; }
  void SetMinPage(int value) { minPage_ = value; }
  int MaxPage() const { return maxPage_; }
  void SetMaxPage(int value) { maxPage_ = value; }
  TZYKPrintDialogOptions Options() const { return options_; }
  void SetOptions(TZYKPrintDialogOptions value) { options_ = value; }
  bool PrintToFile() const { return printToFile_; }
  void SetPrintToFile(bool value) { printToFile_ = value; }
  TZYKPrintRange PrintRange() const { return printRange_; }
  void SetPrintRange(TZYKPrintRange value) { printRange_ = value; }
  /// The dialog flags the properties ask for.
  win::DWORD DialogFlags() const;

 protected:
  void ValidateBounds() override;
  void DoShow() override;

 private:
  int fromPage_ = 0, toPage_ = 0;
  bool collate_ = false;
  TZYKPrintDialogOptions options_;
  bool printToFile_ = false;
  TZYKPrintRange printRange_ = prAllPages;
  int minPage_ = 0, maxPage_ = 0;
  int copies_ = 0;
};

}  // namespace zyk
