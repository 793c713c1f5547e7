/*
 * Property editors for colours, cursors, fonts and graphics. Colours and cursors are ordinal
 * values that GetValue turns into text and SetValue parses back, with names where there are some.
 * Fonts and graphics are objects held by the property: their text is read-only, and Edit runs a
 * dialog and then assigns the result into the existing objects. Because that bypasses SetOrdValue,
 * those editors call Modified themselves.
 */
#include <zyk/platform/ide/editors/graphics_editors.h>

#include <array>
#include <vector>

#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/dialogs/font_dialog.h>
#include <zyk/platform/ide/detail/editor_dialogs.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/font.h>
#include <zyk/platform/vcl/graphics/picture.h>

namespace zyk {

namespace {

constexpr const char* kCustomColors = "SCustomColors";

std::string HostIniFile() { return InConfigFolder("DELPHI32.INI"); }

}  // namespace

ZYK_CLASS_DEFINITION(TColorProperty)
void TColorProperty::Describe(ClassBuilder<TColorProperty>&) {}

TPropertyAttributes TColorProperty::GetAttributes() {
  return TypedValue({paMultiSelect, paDialog, paValueList, paRevertable});
}

std::string TColorProperty::GetValue() { return ColorToString(static_cast<TColor>(GetOrdValue())); }

void TColorProperty::GetValues(TGetStrProc add) { GetColorValues(add); }

void TColorProperty::SetValue(const std::string& value) {
  TColor color{};
  try {
    // Parsing comes before the write, so bad text leaves the property unchanged and surfaces as
    // EPropertyError, like other rejected property values.
    color = StringToColor(Trim(value));
  } catch (const EConvertError&) {
    throw EPropertyError("Invalid property value: " + value + " is no colour");
  }
  // The cast keeps the 32 bits of the colour: one with the top bit set, such as 0x80000000, is
  // stored as the negative number -2147483648.
  SetOrdValue(static_cast<int32_t>(color));
}

void TColorProperty::Edit() {
  Owned<TColorDialog> dialog(New<TColorDialog>(Application));
  dialog->SetColor(static_cast<TColor>(GetOrdValue()));
  {
    // The custom colours are read as whole Name=Value lines, the form in which the dialog's list
    // takes them. This file object is gone before the modal dialog opens; a new one is made for
    // writing.
    Owned<TIniFile> ini(New<TIniFile>(HostIniFile()));
    std::vector<std::string> lines;
    ini->ReadSectionValues(kCustomColors, lines);
    for (const std::string& line : lines) dialog->CustomColors().Add(line);
  }
  // Cancelling skips both writes: neither the custom colours nor the property change.
  if (!dialog->Execute()) return;
  {
    Owned<TIniFile> ini(New<TIniFile>(HostIniFile()));
    const TStrings& custom = dialog->CustomColors();
    // A line without a name has no key to be stored under, so it is passed over.
    for (int i = 0; i < custom.Count(); ++i)
      if (!custom.Names(i).empty()) ini->WriteString(kCustomColors, custom.Names(i), custom.ValueFromIndex(i));
    ini->UpdateFile();
  }
  SetOrdValue(static_cast<int32_t>(dialog->Color()));
}

namespace {

struct CursorName {
  TCursor cursor;
  const char* name;
};
// The size must match the number of entries: more do not compile, and fewer leave trailing
// elements with a null name that the loops below would reach. A cursor added here appears in the
// value list and is understood in both directions.
constexpr std::array<CursorName, 23> kCursorNames{{
    {crDefault, "crDefault"},
    {crNone, "crNone"},
    {crArrow, "crArrow"},
    {crCross, "crCross"},
    {crIBeam, "crIBeam"},
    {crSize, "crSize"},
    {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},
    {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},
    {crHourGlass, "crHourGlass"},
    {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},
    {crHSplit, "crHSplit"},
    {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"},
    {crNo, "crNo"},
    {crAppStart, "crAppStart"},
    {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
}};

}  // namespace

ZYK_CLASS_DEFINITION(TCursorProperty)
void TCursorProperty::Describe(ClassBuilder<TCursorProperty>&) {}

TPropertyAttributes TCursorProperty::GetAttributes() {
  return TypedValue({paMultiSelect, paValueList, paSortList, paRevertable});
}

std::string TCursorProperty::GetValue() {
  const int64_t value = GetOrdValue();
  for (const CursorName& c : kCursorNames)
    if (c.cursor == value) return c.name;
  // A cursor without an entry shows as its number, so 100 would read "100"; SetValue accepts that
  // text again through the integer editor.
  return std::to_string(value);
}

void TCursorProperty::GetValues(TGetStrProc add) {
  for (const CursorName& c : kCursorNames) add(c.name);
}

void TCursorProperty::SetValue(const std::string& value) {
  const std::string text = Trim(value);
  for (const CursorName& c : kCursorNames) {
    // The comparison ignores case, so "crhandpoint" selects crHandPoint.
    if (SameText(c.name, text)) {
      SetOrdValue(c.cursor);
      return;
    }
  }
  // Text that is no known name is left to the base class, to be taken as a number.
  TIntegerProperty::SetValue(text);
}

ZYK_CLASS_DEFINITION(TFontProperty)
void TFontProperty::Describe(ClassBuilder<TFontProperty>&) {}

TPropertyAttributes TFontProperty::GetAttributes() { return {paMultiSelect, paSubProperties, paDialog, paReadOnly}; }

void TFontProperty::Edit() {
  auto* font = Cast<TFont>(GetObjectValue());
  Owned<TFontDialog> dialog(New<TFontDialog>(Application));
  // A property that holds no font still gets the dialog, which then starts with its own font.
  if (font) dialog->SetFont(font);
  if (!dialog->Execute()) return;
  // Each selected object keeps its own font object and receives the dialog's settings, so with
  // three objects selected all three end up alike without sharing a font.
  for (int i = 0; i < PropCount(); ++i)
    if (auto* target = Cast<TFont>(GetObjectValueAt(i))) target->Assign(&dialog->Font());
  Modified();
}

ZYK_CLASS_DEFINITION(TGraphicProperty)
void TGraphicProperty::Describe(ClassBuilder<TGraphicProperty>&) {}

TPropertyAttributes TGraphicProperty::GetAttributes() { return {paDialog, paReadOnly}; }

std::string TGraphicProperty::GetValue() {
  TObject* held = GetObjectValue();
  // A picture is unwrapped to the graphic inside it, so both kinds of property read alike:
  // "(None)" when there is nothing to show, else the class name, such as "(TBitmap)".
  if (auto* picture = Cast<TPicture>(held)) held = picture->Graphic();
  auto* graphic = Cast<TGraphic>(held);
  if (!graphic || graphic->Empty()) return "(None)";
  return "(" + graphic->ClassName() + ")";
}

void TGraphicProperty::SetPicture(TPersistent* picture) {
  for (int i = 0; i < PropCount(); ++i) {
    TObject* held = GetObjectValueAt(i);
    if (auto* target = Cast<TPicture>(held)) {
      target->Assign(picture);
    } else if (auto* graphic = Cast<TGraphic>(held)) {
      auto* source = Cast<TPicture>(picture);
      // A property that is itself a graphic can take only the graphic inside the picture. A null
      // argument, or one that is no picture, assigns nullptr.
      graphic->Assign(source ? source->Graphic() : nullptr);
    }
  }
  Modified();
}

void TGraphicProperty::Edit() {
  // The dialog works on a temporary picture, so cancelling leaves the property alone. It is freed
  // on return, after SetPicture has assigned it to the targets.
  Owned<TPicture> picture(New<TPicture>());
  TObject* held = GetObjectValue();
  if (auto* current = Cast<TPicture>(held)) {
    picture->Assign(current);
  } else if (auto* graphic = Cast<TGraphic>(held); graphic && !graphic->Empty()) {
    // A bare graphic is wrapped in the picture the dialog expects; an empty one is left out, so
    // the dialog opens blank.
    picture->SetGraphic(graphic);
  }
  if (!detail::RunPictureDialog(*picture)) return;
  SetPicture(picture.Get());
}

}  // namespace zyk
