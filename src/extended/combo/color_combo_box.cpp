/*
 * Fills an owner-drawn combo box with colours, draws them as swatches, names or both, and lets the
 * user pick others in the colour dialog. The item texts are the data: a colour name or "$" with
 * hexadecimal digits, turned into a colour whenever one is asked for or drawn. CreateColorList
 * rebuilds the items from the options and the custom colour list, whose OnChange leads there
 * through UpdateColorItemHeight. Rebuilding the items or the window loses the selection, so both
 * paths note the selected colour first and set it again at the end. The value 0xFFFFFFFF stands
 * for "no colour" throughout.
 */
#include <zyk/extended/combo/color_combo_box.h>

#include <algorithm>
#include <cctype>

#include <zyk/extended/combo/owner_drawn_item.h>
#include <zyk/foundation/graphics/frames.h>
#include <zyk/foundation/settings/custom_colors.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

namespace {

// Slots are numbered 0 to 15, and ZYKCustomColorName turns each number into the key of its entry
// in the custom colour list.
constexpr int kCustomColorSlots = 16;
/// The standard colours come first in the colour table, the system colours after them.
constexpr int kStandardColors = 16;
/// The swatch-only item, and the closed box asked for around it (the box's field sets the height it takes).
constexpr int kSwatchItemHeight = 15;
constexpr int kSwatchBoxHeight = 25;
/// The closed box around a text item.
constexpr int kTextBoxMargin = 9;
constexpr size_t kMaxShownName = 100;
// Made of valid hexadecimal digits, so IsHexDigits lets it through; CreateColorList has to test
// for it by itself.
constexpr const char* kEmptySlot = "FFFFFFFF";

// An empty text is refused explicitly, because all_of is true for an empty range. The cast is
// needed as isxdigit is undefined for negative char values.
bool IsHexDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

/// The colour an item's text stands for; clNone for a text that names none.
TColor ItemColor(const std::string& text) {
  if (!text.empty() && text.front() == '$') {
    const std::string_view digits = std::string_view(text).substr(1);
    // Checked before the conversion: one to eight hexadecimal digits fit 32 bits, so stoul below
    // cannot raise while an item is being painted. "$000000FF" gives 255, which is red, as the
    // lowest byte of a TColor is its red part.
    if (!IsHexDigits(digits) || digits.size() > 8) return clNone;
    return MakeColor(static_cast<uint32_t>(std::stoul(std::string(digits), nullptr, 16)));
  }
  int32_t value = 0;
  return IdentToColor(text, value) ? static_cast<TColor>(value) : clNone;
}

}  // namespace

std::string ZYKCustomColorName(int index) {
  // The key is a common prefix plus the one character of the tag text at that index. An index
  // beyond the text's end makes substr raise; the callers here pass 0 to 15.
  return LoadResString(SColorPrefix) + LoadResString(SColorTags).substr(static_cast<size_t>(index), 1);
}

ZYK_CLASS_DEFINITION(TZYKCustomColorComboBox)
void TZYKCustomColorComboBox::Describe(ClassBuilder<TZYKCustomColorComboBox>& c) {
  c.Property("CustomColors", &TZYKCustomColorComboBox::CustomColors, &TZYKCustomColorComboBox::SetCustomColors);
  c.Property("DlgOptions", &TZYKCustomColorComboBox::DlgOptions, &TZYKCustomColorComboBox::SetDlgOptions).NoDefault();
  c.Property("DlgHelpContext", &TZYKCustomColorComboBox::DlgHelpContext, &TZYKCustomColorComboBox::SetDlgHelpContext)
      .Default(0);
  c.Property("DisplayStyle", &TZYKCustomColorComboBox::DisplayStyle, &TZYKCustomColorComboBox::SetDisplayStyle)
      .Default(csColorText);
  c.Property("Options", &TZYKCustomColorComboBox::Options, &TZYKCustomColorComboBox::SetOptions)
      .Default(TZYKColorCBOptions{coDefaultColors, coAllowAnyColor});
  c.Property("OnBeforeDialogShow", &TZYKCustomColorComboBox::OnBeforeDialogShow);
  c.Property("OnAfterDialogShow", &TZYKCustomColorComboBox::OnAfterDialogShow);
  c.Publish({"About",
             "CustomColors",
             "DlgOptions",
             "DlgHelpContext",
             "DisplayStyle",
             "Options",
             "Color",
             "Ctl3D",
             "DragMode",
             "DragCursor",
             "DropDownCount",
             "DropDownWidth",
             "Enabled",
             "Flat",
             "FocusControl",
             "Font",
             "ParentColor",
             "ParentFont",
             "ParentShowHint",
             "PopupMenu",
             "ShowHint",
             "TabOrder",
             "TabStop",
             "Visible",
             "Sorted",
             "OnSelect",
             "OnChange",
             "OnClick",
             "OnDblClick",
             "OnDragDrop",
             "OnDragOver",
             "OnDropDown",
             "OnEndDrag",
             "OnEnter",
             "OnExit",
             "OnKeyDown",
             "OnKeyPress",
             "OnKeyUp",
             "OnStartDrag",
             "OnBeforeDialogShow",
             "OnAfterDialogShow"});
  c.Redeclare("TabStop").Default(true);
}

void TZYKColorComboBox::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKColorComboBox)
void TZYKColorComboBox::Describe(ClassBuilder<TZYKColorComboBox>&) {}

// ---- Life ----

void TZYKCustomColorComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  customColors_ = MakeOwned<TStringList>();
  // From here on any change to the list, whoever makes it, rebuilds the items.
  customColors_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomColorComboBox::UpdateColorItemHeight);
  SetStyle(csOwnerDrawVariable);
  // A null sender takes the measuring path, not the rebuilding one.
  UpdateColorItemHeight(nullptr);
}

void TZYKCustomColorComboBox::Destroy() {
  // Unhooked first, so that the list cannot report to a combo box that is being taken down.
  if (customColors_) customColors_->OnChange = TNotifyEvent();
  customColors_.Reset();
  Inherited::Destroy();
}

void TZYKCustomColorComboBox::Loaded() {
  Inherited::Loaded();
  // Done once the stream has been read, so the items reflect the final options and custom colours
  // together.
  CreateColorList();
}

// ---- The list ----

void TZYKCustomColorComboBox::AddColorName(const std::string& name) {
  if (name != "clNone") {
    // The position in the table alone tells the two groups apart: names 0 to 15 are standard, 16
    // and later are system colours.
    const bool standard = nameCounter_ < kStandardColors;
    if ((standard && options_.Contains(coDefaultColors)) || (!standard && options_.Contains(coSystemColors)))
      Items().Add(name);
  }
  // Counts names that were not added too, clNone among them; skipping them would shift the border
  // between the groups.
  ++nameCounter_;
}

void TZYKCustomColorComboBox::CreateColorList() {
  // Has to be read before the items are cleared. With no item selected the marker value is kept,
  // and the restoring step at the end is left out.
  const TColor selected = ItemIndex() >= 0 ? SelectedColor() : MakeColor(0xFFFFFFFF);
  Items().Clear();
  nameCounter_ = 0;
  if (options_.Contains(coDefaultColors) || options_.Contains(coSystemColors))
    GetColorValues([this](const std::string& name) { AddColorName(name); });
  if (options_.Contains(coCustomColors) && customColors_->Count() > 0) {
    for (int i = 0; i < kCustomColorSlots; ++i) {
      const std::string value = customColors_->Values(ZYKCustomColorName(i));
      if (value.empty() || value == kEmptySlot) continue;
      // Pads to the eight-digit form that ColorToString gives unnamed colours, so that
      // SetSelectedColor can find the entry by its text: "FF" becomes "$000000FF". The min keeps
      // the unsigned subtraction from wrapping for a value longer than eight characters.
      Items().Add("$" + std::string(8 - std::min<size_t>(8, value.size()), '0') + value);
    }
  }
  if (selected != MakeColor(0xFFFFFFFF)) SetSelectedColor(selected);
}

// Goes by the text of the box and not by the item index. An empty text and one that is no colour
// both give the marker value; the conversion's exception does not get out.
TColor TZYKCustomColorComboBox::SelectedColor() const {
  const std::string text = Text();
  if (text.empty()) return MakeColor(0xFFFFFFFF);
  try {
    return StringToColor(text);
  } catch (const Exception&) {
    return MakeColor(0xFFFFFFFF);
  }
}

// Searches by text, so 0x0000FF looks for "clRed" and 0x123456 for "$00123456". A colour not in
// the list is added if coAllowAnyColor is set; otherwise, and for clNone, the index stays -1 and
// the selection is cleared. Change is called in either case, but not when the text already
// matches.
void TZYKCustomColorComboBox::SetSelectedColor(TColor value) {
  const std::string name = ColorToString(value);
  if (name == Text()) return;
  int index = Items().IndexOf(name);
  if (index < 0 && options_.Contains(coAllowAnyColor) && value != clNone) index = Items().Add(name);
  SetItemIndex(index);
  Change();
}

// Answers an index outside the list with the marker value, as it does an item whose text is no
// colour.
TColor TZYKCustomColorComboBox::GetColor(int index) const {
  if (index < 0 || index >= Items().Count()) return MakeColor(0xFFFFFFFF);
  try {
    return StringToColor(Items()[index]);
  } catch (const Exception&) {
    return MakeColor(0xFFFFFFFF);
  }
}

// ---- Properties ----

void TZYKCustomColorComboBox::SetOptions(TZYKColorCBOptions value) {
  if (value == options_) return;
  options_ = value;
  CreateColorList();
}

void TZYKCustomColorComboBox::SetDisplayStyle(TZYKColorCBStyle value) {
  if (value == displayStyle_) return;
  displayStyle_ = value;
  UpdateColorItemHeight(nullptr);
}

void TZYKCustomColorComboBox::SetCustomColors(TStrings* value) {
  // Silenced while the list is refilled, as Clear and each SetValues would otherwise rebuild all
  // items. The scope guard hooks it up again even if one of them raises.
  customColors_->OnChange = TNotifyEvent();
  ScopeExit listen(
      [this] { customColors_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomColorComboBox::UpdateColorItemHeight); });
  customColors_->Clear();
  // A null value skips the loop, which leaves the custom colours empty.
  for (int i = 0; value && i < kCustomColorSlots; ++i) {
    const std::string name = ZYKCustomColorName(i);
    const std::string colour = value->Values(name);
    // The colour dialog's own form: up to eight hexadecimal digits, "FFFFFFFF" for an empty slot. The value is
    // kept whole, so that neither an empty slot nor a longer value turns into another colour.
    if (colour.size() > 8 || !IsHexDigits(colour)) continue;
    customColors_->SetValues(name, colour);
  }
  // The one rebuild that stands in for the reports held back above.
  CreateColorList();
}

// Reads straight into the combo's own list with OnChange still hooked, so the changes it reports
// rebuild the items without a call here.
void TZYKCustomColorComboBox::LoadCustomColors(TObject* ini, const std::string& section) {
  ZYKLoadCustomColorList(ini, section, customColors_.Get());
}

void TZYKCustomColorComboBox::SaveCustomColors(TObject* ini, const std::string& section) {
  ZYKSaveCustomColorList(ini, section, customColors_.Get());
}

// ---- Measuring and drawing ----

void TZYKCustomColorComboBox::UpdateColorItemHeight(TObject* sender) {
  // A change in the custom colours affects which items there are and not their height, so the
  // window need not be made again.
  if (sender && sender == customColors_.Get()) {
    CreateColorList();
    return;
  }
  // Noted before the window is recreated below, and set again once the new one is there.
  const bool keep = !Text().empty();
  const TColor selected = keep ? SelectedColor() : clNone;
  if (displayStyle_ == csColor) {
    SetItemHeight(kSwatchItemHeight);
    SetHeight(kSwatchBoxHeight);
  } else {
    // Kept in a field because MeasureItem answers with it. A font 13 pixels high gives items of 15
    // and a closed box of 24.
    textItemHeight_ = ZYKGetFontHeight(Font()) + 2;
    SetItemHeight(textItemHeight_);
    SetHeight(textItemHeight_ + kTextBoxMargin);
  }
  // With variable item heights Windows asks for an item's height when it is inserted, so existing
  // items take the new one only in a new window. The heights must be set before this.
  RecreateWnd();
  if (keep) SetSelectedColor(selected);
}

void TZYKCustomColorComboBox::MeasureItem(int, int& height) {
  // Has to give the same height that UpdateColorItemHeight set for the style.
  height = displayStyle_ == csColor ? kSwatchItemHeight : textItemHeight_;
}

void TZYKCustomColorComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TCanvas& canvas = Canvas();
  ZYKBeginComboItem(canvas, rect, state, Color(), Font().Color());

  TColor colour;
  std::string name;
  // While the control is painted as a copy for another record, the colour comes from
  // GetColorValue, as the items know nothing of that record.
  if (ControlState().Contains(csPaintCopy)) {
    colour = GetColorValue();
    name = ColorToString(colour);
  } else {
    // An index of -1 is the closed box with nothing selected; it gets the background drawn above
    // and no more.
    if (index < 0 || index >= Items().Count()) return;
    const std::string& text = Items()[index];
    colour = ItemColor(text);
    if (displayStyle_ != csColor) {
      // Drops the two-letter prefix of a colour name, so "clRed" shows as "Red", while "$00123456"
      // stays whole. The min keeps substr from raising on a text of one character.
      name = !text.empty() && text.front() == 'c' ? text.substr(std::min<size_t>(2, text.size())) : text;
      if (name.size() > kMaxShownName) name.resize(kMaxShownName);
    }
  }
  // Leaves an item whose text names no colour blank instead of drawing a misleading swatch.
  if (colour == clNone) return;
  canvas.Brush().SetColor(colour);
  canvas.Brush().SetStyle(bsSolid);
  const int h = rect.Height();
  switch (displayStyle_) {
    case csColor:
      canvas.Rectangle(rect.Left + 3, rect.Top + 3, rect.Right - 3, rect.Bottom - 3);
      break;
    case csText:
      // Without a clear brush the text would stand on a field of the item's own colour, which was
      // put into the brush above.
      canvas.Brush().SetStyle(bsClear);
      canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, name);
      break;
    case csColorText:
    case csColor3DText: {
      // In an item 15 pixels high starting at 0, x is 23: the swatch reaches from 4 to 23 and the
      // text begins at 29.
      const int x = rect.Left + 8 + h;
      TRect swatch = Rect(rect.Left + 4, rect.Top + 2, x, rect.Bottom - 2);
      if (displayStyle_ == csColorText) {
        canvas.Rectangle(swatch);
      } else {
        // FillRect draws no outline, unlike Rectangle in the other style, which leaves the edge to
        // the raised frame.
        canvas.FillRect(swatch);
        ZYKDrawStdFrame(canvas, swatch, lsSingleRaised, 0);
      }
      canvas.Brush().SetStyle(bsClear);
      canvas.TextRect(rect, x + 6, rect.Top + 2, name);
      break;
    }
  }
}

// ---- Input ----

void TZYKCustomColorComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbRight && !ComponentState().Contains(csDesigning) && options_.Contains(coAllowDialog)) {
    // The press is used up here and not passed on, so nothing touches the combo box after the
    // dialog, whose events may have freed it.
    Execute();
    return;
  }
  // The plain control's handling: a press here leaves the base's navigation-key flag alone.
  TCustomComboBox::MouseDown(button, shift, x, y);
}

void TZYKCustomColorComboBox::Dispatch(TMessage& message) {
  if (message.Msg == CM_FONTCHANGED) {
    // The base class takes in the new font first; the heights are measured from it afterwards.
    Inherited::Dispatch(message);
    UpdateColorItemHeight(nullptr);
    return;
  }
  Inherited::Dispatch(message);
}

// ---- The colour dialog ----

bool TZYKCustomColorComboBox::ExecuteEnh(TStrings* customColorList) {
  // Held here alone, so that it goes however the run ends.
  Owned<TColorDialog> dialog(New<TColorDialog>(nullptr));
  // The dialog is set up completely before OnBeforeDialogShow, so a handler finds the final values
  // and can still change them.
  if (customColorList) dialog->SetCustomColors(customColorList);
  dialog->SetOptions(dlgOptions_);
  dialog->SetColor(SelectedColor());
  dialog->SetHelpContext(dlgHelpContext_);
  // The handlers, and whatever runs while the dialog is open, may free the combo box. After each
  // such point this is tested before a member is used; the dialog is a local and outlives them.
  Weak<TZYKCustomColorComboBox> self(this);
  OnBeforeDialogShow(this, dialog.Get());
  if (!self) return false;
  const bool ok = dialog->Execute();
  if (!self) return ok;
  if (ok) {
    // Written back only after OK, so cancelling leaves the caller's list alone. It comes before
    // the selection: if the list is the combo's own, its change rebuilds the items, and the chosen
    // colour is then set in the new ones.
    if (customColorList) customColorList->Assign(&dialog->CustomColors());
    SetSelectedColor(dialog->Color());
  }
  // Tested again because SetSelectedColor calls Change, which can run user code. The event fires
  // after a cancelled dialog as well.
  if (self) OnAfterDialogShow(this, dialog.Get());
  return ok;
}

}  // namespace zyk
