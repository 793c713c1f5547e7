/*
 * Runs a modal colour picker around one working value, current_, a COLORREF with red in its low
 * byte. Execute and RunRecord each load current_ and the sixteen custom_ slots, then call Run,
 * whose RunDialog calls back into BuildDialog to find, fill and wire the controls. Grid picks,
 * spectrum clicks and the registered message go through Choose, which also refreshes the number
 * boxes; numbers typed by the user go through Typed, which writes current_ directly. The control
 * pointers are valid only while the dialog runs, and Run clears them afterwards.
 */
#include <zyk/platform/dialogs/color_dialog.h>

#include <algorithm>

#include <zyk/platform/dialogs/color_grid.h>
#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/dialogs/dialog_paint_box.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

namespace {

/// The width of the dialog opened full, with its mixing half.
constexpr int kFullWidth = 447;

// The basic colours, row by row, as red-green-blue.
constexpr uint32_t kBasicColors[48] = {0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
                                       0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
                                       0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
                                       0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
                                       0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
                                       0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF};

// Swaps the red and blue bytes, since a COLORREF keeps red lowest: 0xFF8040 becomes 0x4080FF.
win::COLORREF FromRgbHex(uint32_t rgb) { return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16); }

// An empty slot is shown as white. The grid alone therefore can't tell it from a stored white, and
// custom_ has to be asked.
TColor SwatchOf(uint32_t custom) { return MakeColor(custom == kNoCustomColor ? 0xFFFFFF : custom & 0xFFFFFF); }

}  // namespace

std::string CustomColorName(int index) { return std::string("Color") + static_cast<char>('A' + index); }

// Out-of-range input is clamped; hue stops at 239, because 240 would be a full turn and so the
// same as 0.
win::COLORREF HslToRgb(int hue, int saturation, int luminance) {
  // The dialog's scale: 240 steps of hue round the circle, 240 of saturation and of luminance.
  const double h = std::clamp(hue, 0, 239) / 240.0, s = std::clamp(saturation, 0, 240) / 240.0,
               l = std::clamp(luminance, 0, 240) / 240.0;
  // q and p are the highest and lowest value a channel can take. For hue 0, saturation 240,
  // luminance 120: l is 0.5, q is 1 and p is 0, which gives pure red, 0x0000FF.
  const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
  // One channel follows the hue circle as a ramp up from p, a plateau at q, a ramp down and a
  // floor at p. Red, green and blue read the same curve a third of a turn apart, so t can leave 0
  // to 1 and is wrapped first.
  auto channel = [&](double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    const double v = t < 1.0 / 6   ? p + (q - p) * 6 * t
                     : t < 0.5     ? q
                     : t < 2.0 / 3 ? p + (q - p) * (2.0 / 3 - t) * 6
                                   : p;
    return static_cast<uint32_t>(std::clamp(static_cast<int>(v * 255 + 0.5), 0, 255));
  };
  return channel(h + 1.0 / 3) | (channel(h) << 8) | (channel(h - 1.0 / 3) << 16);
}

ZYK_CLASS_DEFINITION(TColorDialog)
void TColorDialog::Describe(ClassBuilder<TColorDialog>& c) {
  c.Published("Color", &TColorDialog::Color, &TColorDialog::SetColor).Default(clBlack);
  c.Published("CustomColors", &TColorDialog::CustomColors, &TColorDialog::SetCustomColors);
  c.Published("Options", &TColorDialog::Options, &TColorDialog::SetOptions).Default(TColorDialogOptions{});
}

void TColorDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  customColors_.Reset(New<TStringList>());
}

void TColorDialog::Destroy() {
  customColors_.Reset();
  Inherited::Destroy();
}

// Outside a run only color_ changes. During a run the dialog follows too, but a confirmed Execute
// then overwrites color_ with whatever was current at the end.
void TColorDialog::SetColor(TColor value) {
  color_ = value;
  if (DialogForm()) Choose(ColorToRGB(value));
}

bool TColorDialog::Execute() {
  for (int i = 0; i < 16; ++i) {
    // The "$" makes the conversion read hexadecimal. The digits are a COLORREF, so "ColorA=0000FF"
    // is red, not blue. A name with no value becomes an empty slot.
    const std::string value = customColors_->Values(CustomColorName(i));
    custom_[static_cast<size_t>(i)] =
        value.empty() ? kNoCustomColor : static_cast<uint32_t>(StrToInt64("$" + value) & 0xFFFFFFFF);
  }
  current_ = ColorToRGB(color_);
  if (!Run()) return false;
  color_ = MakeColor(current_);
  // Reached only after confirmation, so cancelling leaves the CustomColors property as it was. Six
  // is a minimum width: an empty slot is written as "FFFFFFFF" and reads back as empty.
  for (int i = 0; i < 16; ++i)
    customColors_->SetValues(CustomColorName(i), IntToHex(custom_[static_cast<size_t>(i)], 6));
  return true;
}

bool TColorDialog::Run() {
  nextCustom_ = 0;
  const bool confirmed = RunDialog("Color");
  // The controls belonged to the form that RunDialog has released, so the pointers must not
  // outlive it. Choose and Typed test for null.
  basic_ = customGrid_ = nullptr;
  spectrum_ = sample_ = nullptr;
  values_ = {};
  define_ = nullptr;
  return confirmed;
}

win::BOOL TColorDialog::RunRecord(win::CHOOSECOLOR* cc) {
  // Templates would come from resources or replace the dialog's own layout; the dialog has only its own.
  if (!CheckDialogRecord(
          cc, [](const win::CHOOSECOLOR& r) { return r.lpCustColors != nullptr; }, win::CDERR_INITIALIZATION,
          win::CC_ENABLEHOOK, win::CC_ENABLETEMPLATE | win::CC_ENABLETEMPLATEHANDLE))
    return win::FALSE;
  Owned<TColorDialog> dialog(New<TColorDialog>(nullptr));
  TColorDialogOptions options;
  if (cc->Flags & win::CC_FULLOPEN) options += cdFullOpen;
  if (cc->Flags & win::CC_PREVENTFULLOPEN) options += cdPreventFullOpen;
  if (cc->Flags & win::CC_SHOWHELP) options += cdShowHelp;
  if (cc->Flags & win::CC_SOLIDCOLOR) options += cdSolidColor;
  if (cc->Flags & win::CC_ANYCOLOR) options += cdAnyColor;
  dialog->options_ = options;
  if (cc->Flags & win::CC_ENABLEHOOK) dialog->SetHook(cc->lpfnHook);
  // The hook receives this value as lParam of WM_INITDIALOG, which is how it gets at the caller's
  // record.
  dialog->SetInitParam(reinterpret_cast<win::LPARAM>(cc));
  dialog->SetOwnerWindow(cc->hwndOwner);
  // Without CC_RGBINIT the dialog starts on black, whatever rgbResult holds.
  dialog->current_ = cc->Flags & win::CC_RGBINIT ? cc->rgbResult & 0xFFFFFF : 0;
  for (size_t i = 0; i < 16; ++i) dialog->custom_[i] = cc->lpCustColors[i];
  const bool confirmed = dialog->Run();
  // Copied back before the answer is looked at, because custom colours survive a cancel here;
  // rgbResult changes only on confirmation.
  for (size_t i = 0; i < 16; ++i) cc->lpCustColors[i] = dialog->custom_[i];
  if (confirmed) cc->rgbResult = dialog->current_;
  return confirmed ? win::TRUE : win::FALSE;
}

void TColorDialog::BuildDialog(TForm& form) {
  // cdPreventFullOpen wins when both options are set.
  const bool full = options_.Contains(cdFullOpen) && !options_.Contains(cdPreventFullOpen);
  ReadLayout(form, "ZYKCOLORDIALOG",
             {{"BasicColors", win::COLOR_BOX1},
              {"CustomColors", win::COLOR_CUSTOM1},
              {"DefineButton", win::COLOR_MIX},
              {"Spectrum", win::COLOR_RAINBOW},
              {"Sample", win::COLOR_CURRENT},
              {"SolidText", win::COLOR_SOLID},
              {"ValueR", win::COLOR_RED},
              {"ValueG", win::COLOR_GREEN},
              {"ValueB", win::COLOR_BLUE},
              {"AddButton", win::COLOR_ADD}});
  // The order matters from here on: wiring needs the pointers found here, and the search for a
  // matching swatch needs the grid that WireSwatches fills.
  FindParts(form);
  // The buttons stay under the swatches when the dialog opens full.
  TakeButtons(form, options_.Contains(cdShowHelp));
  WireSwatches(form);
  WireMixing();
  Choose(current_);
  // SetSelected fires no OnSelect, so this only marks the swatch. The loop doesn't stop at a
  // match, so the last one wins: 0x400040 stands at 38 and 46, and 46 is marked.
  for (size_t i = 0; i < std::size(kBasicColors); ++i)
    if (ColorToRGB(basic_->Colors()[i]) == current_) basic_->SetSelected(static_cast<int>(i));
  form.SetActiveControl(basic_);
  if (full) OpenFull(form);
}

void TColorDialog::FindParts(TForm& form) {
  basic_ = LayoutPart<TColorGrid>(form, "BasicColors");
  customGrid_ = LayoutPart<TColorGrid>(form, "CustomColors");
  define_ = LayoutPart<TButton>(form, "DefineButton");
  spectrum_ = LayoutPart<TDialogPaintBox>(form, "Spectrum");
  sample_ = LayoutPart<TDialogPaintBox>(form, "Sample");
  values_ = {LayoutPart<TEdit>(form, "ValueR"), LayoutPart<TEdit>(form, "ValueG"), LayoutPart<TEdit>(form, "ValueB")};
}

void TColorDialog::WireSwatches(TForm& form) {
  std::vector<TColor> basics;
  for (uint32_t rgb : kBasicColors) basics.push_back(MakeColor(FromRgbHex(rgb)));
  basic_->SetColors(basics, 8);
  std::vector<TColor> customs;
  for (uint32_t c : custom_) customs.push_back(SwatchOf(c));
  customGrid_->SetColors(customs, 8);
  define_->SetEnabled(!options_.Contains(cdPreventFullOpen));
  define_->OnClick = [this, &form](TObject*) {
    // A true answer from Notify means the hook handled the click, and the dialog's own action is
    // skipped.
    if (!Notify(win::COLOR_MIX, win::BN_CLICKED)) OpenFull(form);
  };
  basic_->OnSelect = [this](TObject*) {
    Choose(ColorToRGB(basic_->Colors()[static_cast<size_t>(basic_->Selected())]));
    // At most one grid shows a selection. Clearing the other one fires no event, so the two
    // handlers don't set each other off.
    customGrid_->SetSelected(-1);
  };
  customGrid_->OnSelect = [this](TObject*) {
    const int slot = customGrid_->Selected();
    // Picking a slot also makes it the target of the next Add, even when it is empty; an empty
    // slot leaves the current colour alone.
    nextCustom_ = slot;
    if (custom_[static_cast<size_t>(slot)] != kNoCustomColor) Choose(custom_[static_cast<size_t>(slot)] & 0xFFFFFF);
    basic_->SetSelected(-1);
  };
}

void TColorDialog::WireMixing() {
  spectrum_->OnPaint = [this](TObject*) { PaintSpectrum(); };
  spectrum_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) { SpectrumMouse(x, y); };
  spectrum_->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
    if (shift.Contains(ssLeft)) SpectrumMouse(x, y);
  };
  sample_->OnPaint = [this](TObject*) {
    win::RECT r = Rect(0, 0, sample_->Width(), sample_->Height());
    // BF_ADJUST shrinks r to the inside of the edge, so the fill below doesn't paint over it.
    win::DrawEdge(sample_->Canvas().Handle(), &r, win::EDGE_SUNKEN, win::BF_RECT | win::BF_ADJUST);
    sample_->Canvas().Brush().SetColor(MakeColor(current_));
    sample_->Canvas().FillRect(r);
  };
  for (TCustomEdit* value : values_) value->OnChange = [this](TObject*) { Typed(); };
  Cast<TButton>(DlgItem(win::COLOR_ADD))->OnClick = [this](TObject*) {
    if (Notify(win::COLOR_ADD, win::BN_CLICKED)) return;
    // Goes into custom_ at once, without waiting for OK. The target then moves on and wraps from
    // slot 15 to 0, overwriting what is there.
    custom_[static_cast<size_t>(nextCustom_)] = current_;
    customGrid_->SetSwatch(nextCustom_, MakeColor(current_));
    nextCustom_ = (nextCustom_ + 1) % 16;
  };
}

// Widens the form and shows every control on it, then leaves the button disabled because nothing
// here narrows the dialog again.
void TColorDialog::OpenFull(TForm& form) {
  form.SetClientWidth(kFullWidth);
  define_->SetEnabled(false);
  for (int i = 0; i < form.ControlCount(); ++i) form.Controls(i)->SetVisible(true);
}

bool TColorDialog::DialogMessage(TMessage& message) {
  // The identifier is assigned at run time, so it is looked up by name and can't be a switch case.
  // Returning true keeps the message from the form's own procedure.
  if (message.Msg != win::RegisterWindowMessage(win::SETRGBSTRING)) return false;
  Choose(static_cast<win::COLORREF>(message.LParam) & 0xFFFFFF);
  message.Result = 0;
  return true;
}

// Leaves the grids' selection to the callers. For 0x4080FF the boxes get 255, 128 and 64.
void TColorDialog::Choose(win::COLORREF rgb) {
  current_ = rgb & 0xFFFFFF;
  const uint32_t channels[] = {current_ & 0xFF, (current_ >> 8) & 0xFF, (current_ >> 16) & 0xFF};
  // The boxes that change tell of it (EN_UPDATE, EN_CHANGE), as typing into them does.
  choosing_ = true;
  for (int i = 0; i < 3; ++i) {
    TCustomEdit* value = values_[static_cast<size_t>(i)];
    if (!value) continue;
    const std::string text = std::to_string(channels[i]);
    if (value->Text() != text) value->SetText(text);
  }
  choosing_ = false;
  if (sample_) sample_->Invalidate();
}

void TColorDialog::Typed() {
  if (choosing_) return;
  // Three numbers make the colour, each held to 0 to 255; a box that holds no number leaves it as it is.
  uint32_t rgb = 0;
  for (int i = 0; i < 3; ++i) {
    int v = 0;
    if (!values_[static_cast<size_t>(i)] || !TryStrToInt(std::string(values_[static_cast<size_t>(i)]->Text()), v))
      return;
    // Box i fills byte i, so 1, 2 and 3 give 0x030201. An entry of 300 counts as 255, though the
    // box keeps its text.
    rgb |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << (8 * i);
  }
  current_ = rgb;
  if (basic_) basic_->SetSelected(-1);
  if (sample_) sample_->Invalidate();
}

void TColorDialog::PaintSpectrum() {
  TCanvas& canvas = spectrum_->Canvas();
  const int w = spectrum_->Width(), h = spectrum_->Height();
  // Hue from left to right, saturation from full at the top to none at the bottom, at middle luminance.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; x += 2) {
      // SpectrumMouse uses the same formula, and the two must stay alike for a click to choose the
      // colour seen there. Steps of two pixels halve the number of fills.
      canvas.Brush().SetColor(MakeColor(HslToRgb(x * 240 / w, 240 - y * 240 / h, 120)));
      canvas.FillRect(Rect(x, y, x + 2, y + 1));
    }
  win::RECT r = Rect(0, 0, w, h);
  win::DrawEdge(canvas.Handle(), &r, win::EDGE_SUNKEN, win::BF_RECT);
}

void TColorDialog::SpectrumMouse(int x, int y) {
  const int w = spectrum_->Width(), h = spectrum_->Height();
  // A drag can leave the box. Clamping holds it to the nearest border colour and keeps the hue
  // below 240.
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  Choose(HslToRgb(x * 240 / w, 240 - y * 240 / h, 120));
  basic_->SetSelected(-1);
}

}  // namespace zyk

namespace zyk::win {
BOOL ChooseColor(CHOOSECOLOR* cc) { return TColorDialog::RunRecord(cc); }
}  // namespace zyk::win
