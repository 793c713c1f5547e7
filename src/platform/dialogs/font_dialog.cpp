/*
 * Runs the font chooser, either as a component through Execute or for a CHOOSEFONT record through
 * RunRecord, which copies the record in, calls Execute and copies the result out. BuildDialog
 * finds the controls, wires their events, fills the lists and shows font_, in that order, as
 * ShowFont looks its rows up in the filled lists. After that EditTyped and Chosen keep boxes and
 * lists in step, with filling_ stopping one from setting off the other. ReadChoice is the way from
 * the controls to a font: the sample, Apply, OK and WM_CHOOSEFONT_GETLOGFONT go through it.
 */
#include <zyk/platform/dialogs/font_dialog.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_static.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

namespace {

constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The index is a pair of bits, 1 for italic and 2 for bold, so "Bold Italic" is 3. StyleIndex,
// ReadChoice and RunRecord count on this order.
constexpr const char* kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};

struct NamedColor {
  const char* name;
  TColor color;
};
// A font whose color is not among these gets no row in the list; ReadChoice then leaves the color
// alone, so it is not lost.
constexpr NamedColor kColors[] = {
    {"Black", clBlack},   {"Maroon", clMaroon},   {"Green", clGreen}, {"Olive", clOlive},
    {"Navy", clNavy},     {"Purple", clPurple},   {"Teal", clTeal},   {"Gray", clGray},
    {"Silver", clSilver}, {"Red", clRed},         {"Lime", clLime},   {"Yellow", clYellow},
    {"Blue", clBlue},     {"Fuchsia", clFuchsia}, {"Aqua", clAqua},   {"White", clWhite}};

/// The names the script list gives the character sets.
const char* ScriptName(win::BYTE charset) {
  switch (charset) {
    case win::ANSI_CHARSET:
      return "Western";
    case win::SYMBOL_CHARSET:
      return "Symbol";
    case win::SHIFTJIS_CHARSET:
      return "Japanese";
    case win::HANGEUL_CHARSET:
      return "Hangul";
    case win::GB2312_CHARSET:
      return "CHINESE_GB2312";
    case win::CHINESEBIG5_CHARSET:
      return "CHINESE_BIG5";
    case win::GREEK_CHARSET:
      return "Greek";
    case win::TURKISH_CHARSET:
      return "Turkish";
    case win::VIETNAMESE_CHARSET:
      return "Vietnamese";
    case win::HEBREW_CHARSET:
      return "Hebrew";
    case win::ARABIC_CHARSET:
      return "Arabic";
    case win::BALTIC_CHARSET:
      return "Baltic";
    case win::RUSSIAN_CHARSET:
      return "Cyrillic";
    case win::THAI_CHARSET:
      return "Thai";
    case win::EASTEUROPE_CHARSET:
      return "Central European";
    case win::OEM_CHARSET:
      return "OEM/DOS";
    // Several sets can share this name in the list; the row's data still holds the real charset.
    default:
      return "Other";
  }
}

int CollectCharset(const win::LOGFONT* font, const win::TEXTMETRIC*, win::DWORD, win::LPARAM data) {
  reinterpret_cast<std::vector<win::BYTE>*>(data)->push_back(font->lfCharSet);
  return 1;
}

// Clearing the record first matters for the name: strncpy copies at most LF_FACESIZE - 1 bytes and
// may add no terminator, which the zero left in the last byte then supplies.
void FillLogFont(const TFont& font, win::LOGFONT& lf) {
  lf = win::LOGFONT{};
  lf.lfHeight = font.Height();
  lf.lfWeight = font.Style().Contains(fsBold) ? win::FW_BOLD : win::FW_NORMAL;
  lf.lfItalic = font.Style().Contains(fsItalic);
  lf.lfUnderline = font.Style().Contains(fsUnderline);
  lf.lfStrikeOut = font.Style().Contains(fsStrikeOut);
  lf.lfCharSet = font.Charset();
  const std::string name(font.Name());
  std::strncpy(lf.lfFaceName, name.c_str(), win::LF_FACESIZE - 1);
}

int StyleIndex(TFontStyles style) { return (style.Contains(fsItalic) ? 1 : 0) + (style.Contains(fsBold) ? 2 : 0); }

struct FaceFilter {
  TFontDialogOptions options;
  std::vector<std::string> faces;
};

// Returns 1 for refused fonts too, since 0 would end the enumeration and drop the families that
// follow.
int CollectFace(const win::LOGFONT* font, const win::TEXTMETRIC* metrics, win::DWORD fontType, win::LPARAM data) {
  auto* filter = reinterpret_cast<FaceFilter*>(data);
  const bool trueType = (fontType & win::TRUETYPE_FONTTYPE) != 0;
  // The pitch bit is set for a variable pitch font.
  const bool fixed = (metrics->tmPitchAndFamily & win::TMPF_FIXED_PITCH) == 0;
  if (filter->options.Contains(fdTrueTypeOnly) && !trueType) return 1;
  if (filter->options.Contains(fdFixedPitchOnly) && !fixed) return 1;
  // Refuses raster fonts; one that is neither raster nor TrueType passes.
  if (filter->options.Contains(fdScalableOnly) && !trueType && (fontType & win::RASTER_FONTTYPE)) return 1;
  filter->faces.emplace_back(font->lfFaceName);
  return 1;
}

/// The dialog without its effects: their group is hidden, the sample is shorter, what lies under it moves up
/// and the dialog ends sooner.
void LayOutWithoutEffects(TForm& form) {
  constexpr int kShorterSample = 20, kShorterDialog = 24;
  // Hidden rather than freed: ReadChoice still reads the check boxes and the color row, which is
  // how a font keeps its strikeout, underline and color.
  for (const char* name : {"Effects", "StrikeOut", "Underline", "ColorLabel", "ColorList"})
    LayoutPart<TControl>(form, name)->SetVisible(false);
  for (const char* name : {"SampleBox", "Sample"}) {
    auto* part = LayoutPart<TControl>(form, name);
    part->SetHeight(part->Height() - kShorterSample);
  }
  for (const char* name : {"ScriptLabel", "ScriptList"}) {
    auto* part = LayoutPart<TControl>(form, name);
    part->SetTop(part->Top() - kShorterSample);
  }
  form.SetClientHeight(form.ClientHeight() - kShorterDialog);
}

}  // namespace

std::vector<std::string> FontFaces(TFontDialogOptions options) {
  FaceFilter filter{options, {}};
  const user::TakenDC screen(0);
  win::EnumFontFamilies(screen, nullptr, &CollectFace, reinterpret_cast<win::LPARAM>(&filter));
  // std::unique drops equal neighbours only, so the sort must come first. It compares bytes, which
  // puts "Z" before "a".
  std::sort(filter.faces.begin(), filter.faces.end());
  filter.faces.erase(std::unique(filter.faces.begin(), filter.faces.end()), filter.faces.end());
  return filter.faces;
}

ZYK_CLASS_DEFINITION(TFontDialog)
void TFontDialog::Describe(ClassBuilder<TFontDialog>& c) {
  c.Published("Font", &TFontDialog::Font, &TFontDialog::SetFont);
  c.Published("Device", &TFontDialog::Device, &TFontDialog::SetDevice).Default(fdScreen);
  c.Published("MinFontSize", &TFontDialog::MinFontSize, &TFontDialog::SetMinFontSize).Default(0);
  c.Published("MaxFontSize", &TFontDialog::MaxFontSize, &TFontDialog::SetMaxFontSize).Default(0);
  c.Published("Options", &TFontDialog::Options, &TFontDialog::SetOptions).Default(TFontDialogOptions{fdEffects});
  c.Published("OnApply", &TFontDialog::OnApply);
}

void TFontDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  font_.Reset(New<TFont>());
  sampleFont_.Reset(New<TFont>());
}

void TFontDialog::Destroy() {
  font_.Reset();
  sampleFont_.Reset();
  Inherited::Destroy();
}

bool TFontDialog::Execute() {
  const bool confirmed = RunDialog("Font");
  // These pointers serve one run of the dialog. BuildDialog sets them anew, and null makes
  // FillScripts and UpdateSample do nothing in between.
  faceEdit_ = styleEdit_ = sizeEdit_ = nullptr;
  faces_ = styles_ = sizes_ = colors_ = scripts_ = nullptr;
  strikeOut_ = underline_ = nullptr;
  sample_ = nullptr;
  return confirmed;
}

void TFontDialog::BuildDialog(TForm& form) {
  ReadLayout(form, "ZYKFONTDIALOG",
             {{"FaceLabel", win::stc1},
              {"StyleLabel", win::stc2},
              {"SizeLabel", win::stc3},
              {"FaceList", win::cmb1},
              {"StyleList", win::cmb2},
              {"SizeList", win::cmb3},
              {"Effects", win::grp1},
              {"StrikeOut", win::chx1},
              {"Underline", win::chx2},
              {"ColorLabel", win::stc4},
              {"ColorList", win::cmb4},
              {"SampleBox", win::grp2},
              {"Sample", win::stc5},
              {"ScriptList", win::cmb5}});
  FindParts(form);
  TakeButtons(form, options_.Contains(fdShowHelp));
  TakeApplyButton(form);
  if (!options_.Contains(fdEffects)) LayOutWithoutEffects(form);
  WireParts();
  FillLists();
  ShowFont();
  form.SetActiveControl(faceEdit_);
}

void TFontDialog::FindParts(TForm& form) {
  faceEdit_ = LayoutPart<TEdit>(form, "FaceEdit");
  styleEdit_ = LayoutPart<TEdit>(form, "StyleEdit");
  sizeEdit_ = LayoutPart<TEdit>(form, "SizeEdit");
  faces_ = LayoutPart<TDialogList>(form, "FaceList");
  styles_ = LayoutPart<TDialogList>(form, "StyleList");
  sizes_ = LayoutPart<TDialogList>(form, "SizeList");
  colors_ = LayoutPart<TDialogList>(form, "ColorList");
  scripts_ = LayoutPart<TDialogList>(form, "ScriptList");
  strikeOut_ = LayoutPart<TCheckBox>(form, "StrikeOut");
  underline_ = LayoutPart<TCheckBox>(form, "Underline");
  sample_ = LayoutPart<TDialogStatic>(form, "Sample");
}

void TFontDialog::TakeApplyButton(TForm& form) {
  auto* apply = LayoutPart<TButton>(form, "ApplyButton");
  if (!options_.Contains(fdApplyButton)) {
    // The Help button, when there is one, closes the column up.
    if (TControl* help = DlgItem(win::pshHelp)) help->SetTop(apply->Top());
    apply->Free();
    return;
  }
  apply->OnClick = [this](TObject*) {
    // A non-zero answer from Notify ends the click. A dialog run from a record stops here too, as
    // RunRecord sets no OnApply.
    if (Notify(win::psh3, win::BN_CLICKED) || recordApply_) return;
    // An exception from the handler is shown, and the dialog stays open.
    try {
      // Writes straight to font_, so an applied choice stays there even if the user cancels
      // afterwards. Refused entries write nothing, and OnApply is not called.
      if (ReadChoice(*font_, true)) OnApply(this, Handle());
    } catch (...) {
      if (Application) Application->HandleException(this);
    }
  };
  SetItem(win::psh3, apply);
}

void TFontDialog::WireParts() {
  // A face, style and size each as a box to type into over a list to pick from.
  const std::pair<TCustomEdit*, TDialogList*> pairs[] = {
      {faceEdit_, faces_}, {styleEdit_, styles_}, {sizeEdit_, sizes_}};
  for (const auto& pair : pairs) {
    TCustomEdit* edit = pair.first;
    TDialogList* list = pair.second;
    // Edit and list are captured by value, since the pair array is gone once this method returns.
    edit->OnChange = [this, edit, list](TObject*) { EditTyped(edit, list); };
  }
  faces_->OnSelect = [this](TObject*) { Chosen(win::cmb1); };
  styles_->OnSelect = [this](TObject*) { Chosen(win::cmb2); };
  sizes_->OnSelect = [this](TObject*) { Chosen(win::cmb3); };
  colors_->OnSelect = [this](TObject*) { Chosen(win::cmb4); };
  scripts_->OnSelect = [this](TObject*) { Chosen(win::cmb5); };
  // The check boxes lie on the dialog itself, over the group, so that a program finds them by their identifiers.
  strikeOut_->OnClick = [this](TObject*) {
    if (!filling_) Chosen(win::chx1);
  };
  underline_->OnClick = [this](TObject*) {
    if (!filling_) Chosen(win::chx2);
  };
}

void TFontDialog::FillLists() {
  std::vector<TDialogListItem> items;
  for (std::string& face : FontFaces(options_)) items.push_back({std::move(face)});
  faces_->SetItems(std::move(items));
  // A moved-from vector has no promised contents, so it is cleared before it is filled again.
  items.clear();
  for (const char* style : kStyles) items.push_back({style});
  styles_->SetItems(std::move(items));
  items.clear();
  // A maximum below the minimum switches the limit off, as in ReadChoice. With 10 and 14 the rows
  // 10, 11, 12 and 14 remain. The size is also kept as the row's data, for ShowFont to compare.
  const bool limited = options_.Contains(fdLimitSize) && maxFontSize_ >= minFontSize_;
  for (int size : kSizes)
    if (!limited || (size >= minFontSize_ && size <= maxFontSize_)) items.push_back({IntToStr(size), dgNone, size});
  sizes_->SetItems(std::move(items));
  items.clear();
  for (const NamedColor& c : kColors) items.push_back({c.name, dgNone, static_cast<intptr_t>(c.color)});
  colors_->SetItems(std::move(items));
}

void TFontDialog::ShowFont() {
  // Setting texts and rows can raise change events; filling_ makes the handlers return, so no
  // half-shown font is read and the hook hears of no choice the user did not make.
  filling_ = true;
  faceEdit_->SetText(std::string(font_->Name()));
  faces_->SetItemIndex(faces_->IndexStartingWith(std::string(font_->Name())));
  styles_->SetItemIndex(StyleIndex(font_->Style()));
  styleEdit_->SetText(kStyles[StyleIndex(font_->Style())]);
  sizeEdit_->SetText(IntToStr(font_->Size()));
  // A size outside the list, such as 13, shows in the box with no row to match.
  for (int i = 0; i < sizes_->Count(); ++i)
    if (sizes_->Items()[static_cast<size_t>(i)].data == font_->Size()) sizes_->SetItemIndex(i);
  strikeOut_->SetChecked(font_->Style().Contains(fsStrikeOut));
  underline_->SetChecked(font_->Style().Contains(fsUnderline));
  for (int i = 0; i < colors_->Count(); ++i)
    if (colors_->Items()[static_cast<size_t>(i)].data == static_cast<intptr_t>(font_->Color()))
      colors_->SetItemIndex(i);
  FillScripts();
  filling_ = false;
  UpdateSample();
}

void TFontDialog::FillScripts() {
  if (!scripts_ || !faceEdit_) return;
  const std::string face(faceEdit_->Text());
  // The same face keeps its rows. The count matters because scriptsOf_ outlives a run, while the
  // list is a new one in the next.
  if (face == scriptsOf_ && scripts_->Count() > 0) return;
  scriptsOf_ = face;
  const int chosen = scripts_->ItemIndex();
  // The chosen script carries over to another face; with no row chosen, the font's own charset is
  // sought.
  const intptr_t keep = chosen >= 0 ? scripts_->Items()[static_cast<size_t>(chosen)].data : font_->Charset();
  std::vector<win::BYTE> sets;
  win::LOGFONT lf{};
  std::strncpy(lf.lfFaceName, face.c_str(), win::LF_FACESIZE - 1);
  // DEFAULT_CHARSET together with a face name makes the enumeration report that face in each
  // charset it has.
  lf.lfCharSet = win::DEFAULT_CHARSET;
  if (!face.empty()) {
    const user::TakenDC screen(0);
    win::EnumFontFamiliesEx(screen, &lf, &CollectCharset, reinterpret_cast<win::LPARAM>(&sets), 0);
  }
  std::vector<TDialogListItem> items;
  // Row 0 is taken when the new face lacks the wanted charset.
  int select = 0;
  for (win::BYTE set : sets) {
    if (set == keep) select = static_cast<int>(items.size());
    items.push_back({ScriptName(set), dgNone, set});
  }
  scripts_->SetItems(std::move(items));
  scripts_->SetItemIndex(scripts_->Count() > 0 ? select : -1);
}

void TFontDialog::EditTyped(TCustomEdit* edit, TDialogList* list) {
  if (filling_) return;
  // What is typed finds the first row that starts with it.
  const int index = list->IndexStartingWith(std::string(edit->Text()));
  // Without the guard a selection event from the list could reach Chosen, which would replace a
  // typed "Cour" by the full row text while the user is still typing.
  filling_ = true;
  // With no matching row the old one stays selected, but ReadChoice goes by the box's text.
  if (index >= 0) list->SetItemIndex(index);
  if (edit == faceEdit_) FillScripts();
  filling_ = false;
  UpdateSample();
}

void TFontDialog::Chosen(int id) {
  if (filling_) return;
  filling_ = true;
  // A row picked from a list fills its box.
  if (id == win::cmb1 && faces_->ItemIndex() >= 0)
    faceEdit_->SetText(faces_->Items()[static_cast<size_t>(faces_->ItemIndex())].text);
  if (id == win::cmb2 && styles_->ItemIndex() >= 0)
    styleEdit_->SetText(styles_->Items()[static_cast<size_t>(styles_->ItemIndex())].text);
  if (id == win::cmb3 && sizes_->ItemIndex() >= 0)
    sizeEdit_->SetText(sizes_->Items()[static_cast<size_t>(sizes_->ItemIndex())].text);
  // The scripts follow the face and must be refilled before UpdateSample reads the chosen one.
  if (id == win::cmb1) FillScripts();
  // The guard is lifted and the sample brought up to date before Notify, so a hook that asks for
  // the font from there gets the new choice.
  filling_ = false;
  UpdateSample();
  // Lists tell of a choice as combo boxes do; the check boxes of their clicks.
  Notify(id, id == win::chx1 || id == win::chx2 ? win::BN_CLICKED : win::CBN_SELENDOK);
}

// Checks everything before it writes anything, so `into` is untouched on false. With `complain`
// false it refuses silently, for calls made while the user is still typing. Callers pass a font
// that already holds font_'s values, because color and charset are written only when their lists
// have a row chosen.
bool TFontDialog::ReadChoice(TFont& into, bool complain) {
  const std::string face(faceEdit_->Text());
  const bool listed = std::any_of(faces_->Items().begin(), faces_->Items().end(),
                                  [&](const TDialogListItem& item) { return SameText(item.text, face); });
  if (face.empty() || (options_.Contains(fdForceFontExist) && !listed)) {
    if (complain)
      MessageDlg("There is no font with that name.\rChoose a font from the list of fonts.", mtWarning, {mbOK});
    return false;
  }
  int size = 0;
  if (!TryStrToInt(std::string(sizeEdit_->Text()), size) || size <= 0) {
    if (complain) MessageDlg("Size must be a number.", mtWarning, {mbOK});
    return false;
  }
  // Needed beside the shortened list, as any number can be typed.
  if (options_.Contains(fdLimitSize) && maxFontSize_ >= minFontSize_ && (size < minFontSize_ || size > maxFontSize_)) {
    if (complain)
      MessageDlg("Size must be between " + IntToStr(minFontSize_) + " and " + IntToStr(maxFontSize_) + " points.",
                 mtWarning, {mbOK});
    return false;
  }
  // The first row that begins with the text counts: "Bold" gives 2, "Bold I" gives 3. An unknown
  // style gives a negative index, which max turns into 0, Regular.
  const int style = std::max(0, styles_->IndexStartingWith(std::string(styleEdit_->Text())));
  TFontStyles styles;
  if (style & 1) styles += fsItalic;
  if (style & 2) styles += fsBold;
  if (strikeOut_->Checked()) styles += fsStrikeOut;
  if (underline_->Checked()) styles += fsUnderline;
  into.SetName(face);
  into.SetSize(size);
  into.SetStyle(styles);
  if (colors_->ItemIndex() >= 0)
    into.SetColor(static_cast<TColor>(colors_->Items()[static_cast<size_t>(colors_->ItemIndex())].data));
  if (scripts_ && scripts_->ItemIndex() >= 0)
    into.SetCharset(static_cast<TFontCharset>(scripts_->Items()[static_cast<size_t>(scripts_->ItemIndex())].data));
  return true;
}

void TFontDialog::UpdateSample() {
  if (!sample_) return;
  // Starting from font_ each time means that entries ReadChoice refuses show font_ itself, not the
  // result of the previous keystroke.
  sampleFont_->Assign(font_.Get());
  ReadChoice(*sampleFont_, false);
  sample_->SetFont(sampleFont_.Get());
}

// The copy lets font_ take the whole choice in one Assign. On refusal, false keeps the dialog open
// after the message.
bool TFontDialog::AcceptResult() {
  Owned<TFont> chosen(New<TFont>());
  chosen->Assign(font_.Get());
  if (!ReadChoice(*chosen, true)) return false;
  font_->Assign(chosen.Get());
  return true;
}

// Gives a hook the font as the controls stand, without touching font_. When the entries are
// refused the answer is font_ as it was, still with result 1.
bool TFontDialog::DialogMessage(TMessage& message) {
  if (message.Msg != win::WM_CHOOSEFONT_GETLOGFONT || !message.LParam) return false;
  Owned<TFont> current(New<TFont>());
  current->Assign(font_.Get());
  ReadChoice(*current, false);
  FillLogFont(*current, *reinterpret_cast<win::LOGFONT*>(message.LParam));
  message.Result = 1;
  return true;
}

win::BOOL TFontDialog::RunRecord(win::CHOOSEFONT* cf) {
  if (!CheckDialogRecord(
          cf, [](const win::CHOOSEFONT& r) { return r.lpLogFont != nullptr; }, win::CDERR_INITIALIZATION,
          win::CF_ENABLEHOOK, win::CF_ENABLETEMPLATE | win::CF_ENABLETEMPLATEHANDLE))
    return win::FALSE;
  // The record's flag of each option, in the options' order.
  static constexpr win::DWORD kFlags[] = {
      win::CF_ANSIONLY,       win::CF_TTONLY,     win::CF_EFFECTS,       win::CF_FIXEDPITCHONLY,
      win::CF_FORCEFONTEXIST, win::CF_NOFACESEL,  win::CF_NOOEMFONTS,    win::CF_NOSIMULATIONS,
      win::CF_NOSIZESEL,      win::CF_NOSTYLESEL, win::CF_NOVECTORFONTS, win::CF_SHOWHELP,
      win::CF_WYSIWYG,        win::CF_LIMITSIZE,  win::CF_SCALABLEONLY,  win::CF_APPLY};
  // Catches a missing entry but not a swapped one: the loop below casts index i straight to the
  // option, so CF_EFFECTS at index 2 has to meet the option of ordinal 2.
  static_assert(std::size(kFlags) == static_cast<size_t>(fdApplyButton) + 1);
  Owned<TFontDialog> dialog(New<TFontDialog>(nullptr));
  TFontDialogOptions options;
  for (size_t i = 0; i < std::size(kFlags); ++i)
    if (cf->Flags & kFlags[i]) options += static_cast<TFontDialogOption>(i);
  dialog->options_ = options;
  // CF_BOTH is made of two bits, so it is compared whole and tested first; the printer test alone
  // would match it too.
  dialog->device_ = (cf->Flags & win::CF_BOTH) == win::CF_BOTH ? fdBoth
                    : (cf->Flags & win::CF_PRINTERFONTS)       ? fdPrinter
                                                               : fdScreen;
  dialog->minFontSize_ = cf->nSizeMin;
  dialog->maxFontSize_ = cf->nSizeMax;
  TFont& font = *dialog->font_;
  // Without the flag the LOGFONT serves for output, and the face, height and style start from a
  // new TFont's values.
  if (cf->Flags & win::CF_INITTOLOGFONTSTRUCT) {
    const win::LOGFONT& lf = *cf->lpLogFont;
    // The name may fill the whole field with no terminator, so its length is bounded.
    font.SetName(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, win::LF_FACESIZE)));
    if (lf.lfHeight != 0) font.SetHeight(lf.lfHeight);
    TFontStyles style;
    // Anything above FW_NORMAL counts as bold, so a weight of 500 goes out again as FW_BOLD.
    if (lf.lfWeight > win::FW_NORMAL) style += fsBold;
    if (lf.lfItalic) style += fsItalic;
    if (lf.lfUnderline) style += fsUnderline;
    if (lf.lfStrikeOut) style += fsStrikeOut;
    font.SetStyle(style);
    font.SetCharset(lf.lfCharSet);
  }
  if (cf->Flags & win::CF_EFFECTS) font.SetColor(MakeColor(cf->rgbColors & 0xFFFFFF));
  if (cf->Flags & win::CF_ENABLEHOOK) dialog->SetHook(cf->lpfnHook);
  dialog->SetInitParam(reinterpret_cast<win::LPARAM>(cf));
  dialog->SetOwnerWindow(cf->hwndOwner);
  dialog->recordApply_ = true;
  if (!dialog->Execute()) return win::FALSE;
  FillLogFont(font, *cf->lpLogFont);
  // The record counts in tenths of a point: 12 becomes 120.
  cf->iPointSize = font.Size() * 10;
  cf->rgbColors = ColorToRGB(font.Color());
  const int style = StyleIndex(font.Style());
  // Style 3 yields the bold and italic bits together, 0 the regular bit; fdBoth reports as a
  // screen font.
  cf->nFontType = static_cast<win::WORD>((style & 2 ? win::BOLD_FONTTYPE : 0) | (style & 1 ? win::ITALIC_FONTTYPE : 0) |
                                         (style == 0 ? win::REGULAR_FONTTYPE : 0) |
                                         (dialog->device_ == fdPrinter ? win::PRINTER_FONTTYPE : win::SCREEN_FONTTYPE));
  if ((cf->Flags & win::CF_USESTYLE) && cf->lpszStyle) {
    // strncpy pads with zeros up to its count, so the caller's buffer must hold LF_FACESIZE bytes
    // even for a short name such as "Bold".
    std::strncpy(cf->lpszStyle, kStyles[style], win::LF_FACESIZE - 1);
    cf->lpszStyle[win::LF_FACESIZE - 1] = '\0';
  }
  return win::TRUE;
}

}  // namespace zyk

namespace zyk::win {
BOOL ChooseFont(CHOOSEFONT* cf) { return TFontDialog::RunRecord(cf); }
}  // namespace zyk::win
