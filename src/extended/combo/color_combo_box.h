// The colour combo box: an owner-drawn list of the standard colours, the system colours and up to sixteen custom
// colours, each drawn as a swatch, a name or both. A right click can open the colour dialog, seeded with the custom
// colours and writing them back; the custom colours load from and save to an INI file or a registry key.
//
// An item's text is its value: a colour identifier ("clRed") or "$" and eight hexadecimal digits. The custom colours
// are lines "ColorA=RRGGBB" ... "ColorP=..." as the colour dialog writes them; "FFFFFFFF" is an empty slot.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/combo/custom_combo_box.h>
#include <zyk/platform/dialogs/color_dialog.h>

namespace zyk {

ZYK_ENUM(TZYKColorCBStyle, csColor, csText, csColorText, csColor3DText)
ZYK_ENUM(TZYKColorCBOption, coDefaultColors, coSystemColors, coCustomColors, coAllowAnyColor, coAllowDialog)
using TZYKColorCBOptions = Set<TZYKColorCBOption>;
using TZYKOnColorDialogEvent = Event<void(TObject* sender, TColorDialog* dialog)>;

class TZYKCustomColorComboBox : public TZYKCustomComboBox {
  ZYK_CLASS(TZYKCustomColorComboBox, TZYKCustomComboBox)

 public:
  /// The list is built by Loaded (or by a change of the options), not here.
  void Create(TComponent* owner) override;
  void Loaded() override;

  /// -1 when nothing is selected or the text names no colour ("no colour" is -1, not clNone).
  TColor SelectedColor() const;
  /// Selects the item of that colour; an unlisted colour is added under coAllowAnyColor (clNone never is).
  /// Fires OnChange unless the colour is the one shown already.
  void SetSelectedColor(TColor value);
  /// The colour of item `index`; -1 when its text names none.
  TColor GetColor(int index) const;
  TStrings& CustomColors() const { return *customColors_; }
  /// Takes the sixteen custom colour lines of `value` that hold hexadecimal colours, and rebuilds the list.
  void SetCustomColors(TStrings* value);
  TZYKColorCBOptions Options() const { return options_; }
  void SetOptions(TZYKColorCBOptions value);
  TZYKColorCBStyle DisplayStyle() const { return displayStyle_; }
  void SetDisplayStyle(TZYKColorCBStyle value);
  TColorDialogOptions DlgOptions() const { return dlgOptions_; }
  void SetDlgOptions(TColorDialogOptions value) { dlgOptions_ = value; }
  int DlgHelpContext() const { return dlgHelpContext_; }
  void SetDlgHelpContext(int value) { dlgHelpContext_ = value; }

  /// Runs the colour dialog on the own custom colours.
  bool Execute() { return ExecuteEnh(customColors_.Get()); }
  /// Runs the colour dialog seeded with the selected colour and `customColorList`; OK writes the dialog's
  /// custom colours back into the list and selects its colour.
  bool ExecuteEnh(TStrings* customColorList);
  /// Reads the custom colours from a TIniFile or TRegIniFile; any other object changes nothing.
  void LoadCustomColors(TObject* ini, const std::string& section);
  void SaveCustomColors(TObject* ini, const std::string& section);

  TZYKOnColorDialogEvent OnBeforeDialogShow;
  /// After the dialog, whether or not OK was pressed.
  TZYKOnColorDialogEvent OnAfterDialogShow;

 protected:
  void Destroy() override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Dispatch(TMessage& message) override;
  /// The colour drawn while the control paints a copy of itself (csPaintCopy); data-aware descendants answer their
  /// field's colour.
  virtual TColor GetColorValue() { return clNone; }

 private:
  void CreateColorList();
  void AddColorName(const std::string& name);
  /// The custom colour list's change handler, and the re-measure after a change of font or style (no sender).
  void UpdateColorItemHeight(TObject* sender);

  int nameCounter_ = 0;
  Owned<TStringList> customColors_;
  int textItemHeight_ = 0;
  TZYKColorCBOptions options_{coDefaultColors, coAllowAnyColor};
  TZYKColorCBStyle displayStyle_ = csColorText;
  TColorDialogOptions dlgOptions_;
  int dlgHelpContext_ = 0;
};

class TZYKColorComboBox : public TZYKCustomColorComboBox {
  ZYK_CLASS(TZYKColorComboBox, TZYKCustomColorComboBox)
  void Anchor() override;
};

/// The name of custom colour slot `index` (0 to 15): "ColorA" to "ColorP".
std::string ZYKCustomColorName(int index);

}  // namespace zyk
