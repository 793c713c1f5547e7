// The font combo boxes. The font combo box lists the installed faces (screen, printer or both, TrueType only when
// asked), each marked with its kind and, when asked, drawn in itself; while the list is down a sample of the
// highlighted face can show beside it. The font-size combo box lists the sizes of one face, given by name or by a
// linked font combo box whose every change it follows: scalable faces offer the usual sixteen sizes, bitmap faces
// their own in ascending order.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/combo/custom_combo_box.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/vcl/forms/hints.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

ZYK_ENUM(TZYKFontCBOption, foPrinterFonts, foScreenFonts, foTrueTypeOnly, foDisplayFont, foDisplaySymbol)
using TZYKFontCBOptions = Set<TZYKFontCBOption>;
/// Where the sample shows: beside the box, or beside the dropped list.
ZYK_ENUM(TZYKFontComboExampleAlign, eaComboBox, eaDropDownList)

/// Each item is a face; its object is the font type as enumeration reports it (TRUETYPE_FONTTYPE 4,
/// DEVICE_FONTTYPE 2, RASTER_FONTTYPE 1, combined), 0 when not determined.
class TZYKFontComboBox : public TZYKCustomComboBox {
  ZYK_CLASS(TZYKFontComboBox, TZYKCustomComboBox)

 public:
  /// The list is filled by Loaded (or by a change of the options), not here.
  void Create(TComponent* owner) override;
  void Loaded() override;

  std::string SelectedFont() const { return Text(); }
  /// Selects the face of that name (ignoring case), or none; then the change events.
  void SetSelectedFont(const std::string& name);
  TZYKFontCBOptions Options() const { return options_; }
  void SetOptions(TZYKFontCBOptions value);
  bool ShowExample() const { return showExample_; }
  void SetShowExample(bool value) { showExample_ = value; }
  /// The faces come from the screen's font list, without their kinds; the options only repaint.
  bool FastMode() const { return fastMode_; }
  void SetFastMode(bool value) { fastMode_ = value; }
  int ExampleFontSize() const { return exampleFontSize_; }
  void SetExampleFontSize(int value) { exampleFontSize_ = value; }
  std::string ExampleText() const { return exampleText_; }
  void SetExampleText(const std::string& value) { exampleText_ = value; }
  TZYKFontComboExampleAlign ExampleAlign() const { return exampleAlign_; }
  void SetExampleAlign(TZYKFontComboExampleAlign value) { exampleAlign_ = value; }
  /// Called with this box before the change events; a linked size box sets it.
  void SetFontChangeHook(TNotifyEvent hook) { fontChangeHook_ = std::move(hook); }
  /// The sample's window (hidden unless the list is down).
  THintWindow* ExampleHint() const { return exampleHint_; }

 protected:
  void Destroy() override;
  void CreateWnd() override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void Change() override;
  void Dispatch(TMessage& message) override;

 private:
  void CreateFontList();
  void AddFace(const win::LOGFONT& font, win::DWORD type);
  /// The item height follows the font; the window is made anew.
  void Init();
  void ShowSample(int index);

  Owned<TBitmap> symbols_;
  TZYKFontCBOptions options_{foScreenFonts, foDisplaySymbol};
  TNotifyEvent fontChangeHook_;
  bool showExample_ = false;
  bool fastMode_ = false;
  THintWindow* exampleHint_ = nullptr;  // a component of this box
  int exampleFontSize_ = 12;
  std::string exampleText_ = "Abc";
  TZYKFontComboExampleAlign exampleAlign_ = eaComboBox;
};

class TZYKFontSizeComboBox : public TZYKCustomComboBox {
  ZYK_CLASS(TZYKFontSizeComboBox, TZYKCustomComboBox)

 public:
  void Create(TComponent* owner) override;
  void Loaded() override;

  std::string FontName() const { return fontName_; }
  /// A new face lists its sizes and keeps the selected size where it can.
  void SetFont(const std::string& value);
  TZYKFontComboBox* FontCombo() const { return fontCombo_; }
  /// The size box follows every change of the linked font combo box; either may be freed first.
  void SetFontBox(TZYKFontComboBox* value);
  bool EditorEnabled() const { return editorEnabled_; }
  /// Typing allowed (csDropDown), or only picking (csDropDownList).
  void SetEditorEnabled(bool value);
  bool UseNearestSize() const { return useNearestSize_; }
  void SetUseNearestSize(bool value) { useNearestSize_ = value; }
  int DefaultSize() const { return defaultSize_; }
  void SetDefaultSize(int value) { defaultSize_ = value; }
  /// The text as a number; -1 when it is empty or no number.
  int SelectedSize() const;
  /// Shows the size: below 1 or above 999 it is DefaultSize, and with UseNearestSize the nearest the face has.
  void SetSelectedSize(int size);

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void KeyPress(char32_t& key) override;
  /// Enter and Esc come to KeyPress, which hands them to the form itself.
  win::LRESULT GetDialogCode() override { return Inherited::GetDialogCode() | win::DLGC_WANTALLKEYS; }
  void DoExit() override;
  void Dispatch(TMessage& message) override;

 private:
  void GetChange(TObject* sender);
  void CreateFontSizeList();
  void Init();
  bool IsValidChar(char32_t key) const;
  int ValidateFontSize(int size);
  int FindNearestSize(int size);

  std::string fontName_;
  TZYKFontComboBox* fontCombo_ = nullptr;
  bool editorEnabled_ = true;
  bool useNearestSize_ = false;
  int defaultSize_ = 10;
};

/// The sizes that every scalable face offers, in points.
inline constexpr int kZYKStandardFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

/// A face of this type scales to any size: TrueType, vector (0) or a device font alone.
bool ZYKIsScalableFontType(win::DWORD type);
/// The point size of a bitmap face's metrics at `pixelsPerInch`, rounded to the nearest.
int ZYKRasterFontSize(const win::TEXTMETRIC& metrics, int pixelsPerInch);
/// Adds what one enumerated face offers to a size list: the standard sizes for a scalable face (answers false: the
/// enumeration stops), else its own size in ascending order without repeats (answers true).
bool ZYKAddFontSizes(TStrings& sizes, win::DWORD type, const win::TEXTMETRIC& metrics, int pixelsPerInch);
/// One step of the search for the size nearest to `wanted`: a scalable face gives `wanted` itself (answers false:
/// the search stops); a bitmap face's size replaces `nearest` (0: none yet) only when strictly nearer.
bool ZYKNearestFontSize(win::DWORD type, const win::TEXTMETRIC& metrics, int pixelsPerInch, int wanted, int& nearest);

}  // namespace zyk
