// The host's editors of colours, cursors, fonts and pictures.
#pragma once

#include <zyk/platform/ide/editors/ordinal_editors.h>
#include <zyk/platform/ide/editors/string_editors.h>

namespace zyk {

/// A colour: its name ("clRed", "clBtnFace") or "$00BBGGRR"; the ellipsis opens the colour dialog with the host's
/// custom colours (section "SCustomColors" of "DELPHI32.INI" in the configuration folder), kept when it closes.
class TColorProperty : public TIntegerProperty {
  ZYK_CLASS(TColorProperty, TIntegerProperty)

 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetValues(TGetStrProc add) override;
  /// A colour name, "$" hexadecimal or decimal; raises EPropertyError otherwise.
  void SetValue(const std::string& value) override;
};

/// A control's cursor: its name ("crHandPoint") or its number.
class TCursorProperty : public TIntegerProperty {
  ZYK_CLASS(TCursorProperty, TIntegerProperty)

 public:
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetValues(TGetStrProc add) override;
  void SetValue(const std::string& value) override;
};

/// A font: its own properties beneath, and the font dialog behind the ellipsis.
class TFontProperty : public TClassProperty {
  ZYK_CLASS(TFontProperty, TClassProperty)

 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
};

/// A picture or a graphic: "(None)" when empty, else the graphic's class in parentheses; the ellipsis opens a
/// dialog that loads a picture file or clears it.
class TGraphicProperty : public TClassProperty {
  ZYK_CLASS(TGraphicProperty, TClassProperty)

 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;

  /// Gives the picture (nullptr: cleared) to every selected object, then tells the designer.
  void SetPicture(TPersistent* picture);
};

}  // namespace zyk
