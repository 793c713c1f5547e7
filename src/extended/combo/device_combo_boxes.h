// The printer combo box lists the installed printers by name, sorted; the drive combo box lists the drives with a
// picture each, the volume label of fixed, CD and RAM drives and the network name of network drives, and keeps a
// current drive letter.
#pragma once

#include <string>

#include <zyk/controls/base/control_messages.h>
#include <zyk/controls/combo/custom_combo_box.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

ZYK_ENUM(TZYKPrinterCBOption, poDisplaySymbol, poActivatePrinter)
using TZYkPrinterCBOptions = Set<TZYKPrinterCBOption>;
/// The drive kinds, in the order of the drive type codes 0 to 6.
ZYK_ENUM(TZYKDriveType, dtUnknown, dtNoRoot, dtRemovable, dtFixed, dtNetwork, dtCDROM, dtRAM)

/// Rebuilds the drive list of a drive combo box.
constexpr win::UINT CM_ZYKDEVICECHANGE = CM_BASE + 303;

class TZYKPrinterComboBox : public TZYKCustomComboBox {
  ZYK_CLASS(TZYKPrinterComboBox, TZYKCustomComboBox)

 public:
  /// The list is read by Loaded, once: a box made in code lists nothing until it is loaded.
  void Create(TComponent* owner) override;
  void Loaded() override;

  std::string SelectedPrinter() const { return Text(); }
  /// Selects the printer of that name (ignoring case), or none; then the change events.
  void SetSelectedPrinter(const std::string& name);
  /// Kept and written; a change fires the change events and nothing else.
  TZYkPrinterCBOptions Options() const { return options_; }
  void SetOptions(TZYkPrinterCBOptions value);

 protected:
  void Destroy() override;
  void CreateWnd() override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void Dispatch(TMessage& message) override;

 private:
  Owned<TBitmap> symbols_;
  TZYkPrinterCBOptions options_{poDisplaySymbol};
};

/// Each item is a drive: "c: [label]", "x: //server/share", or the letter alone for a removable drive; a CD drive's
/// item holds the CD picture as its object.
class TZYKDriveComboBox : public TZYKCustomComboBox {
  ZYK_CLASS(TZYKDriveComboBox, TZYKCustomComboBox)

 public:
  void Create(TComponent* owner) override;

  /// The current drive's letter, lower case; 0 for none.
  char Drive() const { return drive_; }
  /// Selects the drive of that letter (ignoring case); 0 selects none. Fires the change events.
  void SetDrive(char value);
  /// Reads the drives anew and selects the current one again.
  virtual void BuildList();

 protected:
  void Destroy() override;
  void CreateWnd() override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void Click() override;
  void Dispatch(TMessage& message) override;

 private:
  Owned<TBitmap> cdGlyph_;
  char drive_ = 0;
};

}  // namespace zyk
