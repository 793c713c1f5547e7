#include <zyk/platform/dialogs/font_dialog.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_static.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {

namespace {

constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr const char* kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};

struct NamedColor {
  const char* name;
  TColor color;
};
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
    default:
      return "Other";
  }
}

int CollectCharset(const win::LOGFONT* font, const win::TEXTMETRIC*, win::DWORD, win::LPARAM data) {
  reinterpret_cast<std::vector<win::BYTE>*>(data)->push_back(font->lfCharSet);
  return 1;
}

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

int CollectFace(const win::LOGFONT* font, const win::TEXTMETRIC* metrics, win::DWORD fontType, win::LPARAM data) {
  auto* filter = reinterpret_cast<FaceFilter*>(data);
  const bool trueType = (fontType & win::TRUETYPE_FONTTYPE) != 0;
  // The pitch bit is set for a variable pitch font.
  const bool fixed = (metrics->tmPitchAndFamily & win::TMPF_FIXED_PITCH) == 0;
  if (filter->options.Contains(fdTrueTypeOnly) && !trueType) return 1;
  if (filter->options.Contains(fdFixedPitchOnly) && !fixed) return 1;
  if (filter->options.Contains(fdScalableOnly) && !trueType && (fontType & win::RASTER_FONTTYPE)) return 1;
  filter->faces.emplace_back(font->lfFaceName);
  return 1;
}

}  // namespace

std::vector<std::string> FontFaces(TFontDialogOptions options) {
  FaceFilter filter{options, {}};
  const win::HDC dc = win::GetDC(0);
  win::EnumFontFamilies(dc, nullptr, &CollectFace, reinterpret_cast<win::LPARAM>(&filter));
  win::ReleaseDC(0, dc);
  std::sort(filter.faces.begin(), filter.faces.end());
  filter.faces.erase(std::unique(filter.faces.begin(), filter.faces.end()), filter.faces.end());
  return filter.faces;
}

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
  faceEdit_ = styleEdit_ = sizeEdit_ = nullptr;
  faces_ = styles_ = sizes_ = colors_ = nullptr;
  strikeOut_ = underline_ = nullptr;
  sample_ = nullptr;
  return confirmed;
}

void TFontDialog::BuildDialog(TForm& form) {
  const bool effects = options_.Contains(fdEffects);
  form.SetClientSize(420, effects ? 300 : 276);
  auto label = [&](int id, const char* caption, int x, int y) {
    auto* l = New<TLabel>(&form);
    l->SetParent(&form);
    l->SetLeft(x);
    l->SetTop(y);
    l->SetCaption(caption);
    if (id) SetItem(id, l);
    return l;
  };
  // A face, style and size each as a box to type into over a list to pick from.
  auto pair = [&](int id, const char* name, int x, int width, int listHeight, TCustomEdit*& edit, TDialogList*& list) {
    auto* e = New<TEdit>(&form);
    e->SetName(std::string(name) + "Edit");
    e->SetParent(&form);
    e->SetBounds(x, 24, width, 21);
    edit = e;
    list = New<TDialogList>(&form);
    list->SetName(std::string(name) + "List");
    list->SetParent(&form);
    list->SetBounds(x, 46, width, listHeight);
    list->SetTabStop(false);
    SetItem(id, list);
    list->OnSelect = [this, id](TObject*) { Chosen(id); };
    e->OnChange = [this, e, l = list](TObject*) { EditTyped(e, l); };
  };
  pair(win::cmb1, "Face", 8, 150, 108, faceEdit_, faces_);
  pair(win::cmb2, "Style", 166, 110, 108, styleEdit_, styles_);
  pair(win::cmb3, "Size", 284, 50, 108, sizeEdit_, sizes_);
  label(win::stc1, "&Font:", 8, 8)->SetFocusControl(faceEdit_);
  label(win::stc2, "Font st&yle:", 166, 8)->SetFocusControl(styleEdit_);
  label(win::stc3, "&Size:", 284, 8)->SetFocusControl(sizeEdit_);
  std::vector<TDialogListItem> items;
  for (std::string& face : FontFaces(options_)) items.push_back({std::move(face)});
  faces_->SetItems(std::move(items));
  items.clear();
  for (const char* style : kStyles) items.push_back({style});
  styles_->SetItems(std::move(items));
  items.clear();
  const bool limited = options_.Contains(fdLimitSize) && maxFontSize_ >= minFontSize_;
  for (int size : kSizes)
    if (!limited || (size >= minFontSize_ && size <= maxFontSize_)) items.push_back({IntToStr(size), dgNone, size});
  sizes_->SetItems(std::move(items));
  // Effects and colour.
  auto* group = New<TGroupBox>(&form);
  group->SetName("Effects");
  group->SetParent(&form);
  group->SetBounds(8, 162, 150, 128);
  group->SetCaption("Effects");
  group->SetVisible(effects);
  SetItem(win::grp1, group);
  // The items lie on the dialog itself, over the group, so that a program finds them by their identifiers.
  auto check = [&](int id, const char* name, const char* caption, int y) {
    auto* c = New<TCheckBox>(&form);
    c->SetName(name);
    c->SetParent(&form);
    c->SetBounds(18, 162 + y, 120, 17);
    c->SetVisible(effects);
    c->SetCaption(caption);
    c->OnClick = [this, id](TObject*) {
      if (!filling_) Chosen(id);
    };
    SetItem(id, c);
    return c;
  };
  strikeOut_ = check(win::chx1, "StrikeOut", "Stri&keout", 18);
  underline_ = check(win::chx2, "Underline", "&Underline", 38);
  auto* colorLabel = New<TDialogStatic>(&form);
  colorLabel->SetParent(&form);
  colorLabel->SetBounds(18, 221, 60, 15);
  colorLabel->SetCaption("&Color:");
  colorLabel->SetVisible(effects);
  SetItem(win::stc4, colorLabel);
  colors_ = New<TDialogList>(&form);
  colors_->SetName("ColorList");
  colors_->SetParent(&form);
  colors_->SetBounds(18, 238, 130, 43);
  colors_->SetVisible(effects);
  items.clear();
  for (const NamedColor& c : kColors) items.push_back({c.name, dgNone, static_cast<intptr_t>(c.color)});
  colors_->SetItems(std::move(items));
  colors_->OnSelect = [this](TObject*) { Chosen(win::cmb4); };
  colorLabel->SetFocusControl(colors_);
  SetItem(win::cmb4, colors_);
  // The sample.
  auto* sampleBox = New<TGroupBox>(&form);
  sampleBox->SetName("SampleBox");
  sampleBox->SetParent(&form);
  sampleBox->SetBounds(166, 162, 168, effects ? 80 : 60);
  sampleBox->SetCaption("Sample");
  SetItem(win::grp2, sampleBox);
  sample_ = New<TDialogStatic>(&form);
  sample_->SetName("Sample");
  sample_->SetParent(&form);
  sample_->SetCentered(true);
  sample_->SetBounds(174, 178, 152, sampleBox->Height() - 24);
  sample_->SetCaption("AaBbYyZz");
  sample_->SetParentFont(false);
  SetItem(win::stc5, sample_);
  // The scripts the face is made for.
  const int scriptTop = sampleBox->Top() + sampleBox->Height() + 4;
  auto* scriptLabel = label(0, "Sc&ript:", 166, scriptTop);
  scripts_ = New<TDialogList>(&form);
  scripts_->SetName("ScriptList");
  scripts_->SetParent(&form);
  scripts_->SetBounds(166, scriptTop + 16, 168, 30);
  scripts_->OnSelect = [this](TObject*) { Chosen(win::cmb5); };
  scriptLabel->SetFocusControl(scripts_);
  SetItem(win::cmb5, scripts_);
  // The buttons, in a column at the right.
  AddButtons(form, options_.Contains(fdShowHelp), "OK", 342, 70);
  int y = 24;
  for (int id : {win::IDOK, win::IDCANCEL})
    if (TControl* b = DlgItem(id)) {
      b->SetBounds(342, y, 70, 23);
      y += 28;
    }
  if (options_.Contains(fdApplyButton)) {
    auto* apply = New<TButton>(&form);
    apply->SetName("ApplyButton");
    apply->SetParent(&form);
    apply->SetBounds(342, y, 70, 23);
    apply->SetCaption("&Apply");
    apply->OnClick = [this](TObject*) {
      if (Notify(win::psh3, win::BN_CLICKED) || recordApply_) return;
      // An exception from the handler is shown, and the dialog stays open.
      try {
        if (ReadChoice(*font_, true)) OnApply(this, Handle());
      } catch (...) {
        if (Application) Application->HandleException(this);
      }
    };
    SetItem(win::psh3, apply);
    y += 28;
  }
  if (TControl* help = DlgItem(win::pshHelp)) help->SetBounds(342, y, 70, 23);
  // What the dialog starts from.
  filling_ = true;
  faceEdit_->SetText(std::string(font_->Name()));
  faces_->SetItemIndex(faces_->IndexStartingWith(std::string(font_->Name())));
  styles_->SetItemIndex(StyleIndex(font_->Style()));
  styleEdit_->SetText(kStyles[StyleIndex(font_->Style())]);
  sizeEdit_->SetText(IntToStr(font_->Size()));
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
  form.SetActiveControl(faceEdit_);
}

void TFontDialog::FillScripts() {
  if (!scripts_ || !faceEdit_) return;
  const std::string face(faceEdit_->Text());
  if (face == scriptsOf_ && scripts_->Count() > 0) return;
  scriptsOf_ = face;
  const int chosen = scripts_->ItemIndex();
  const intptr_t keep = chosen >= 0 ? scripts_->Items()[static_cast<size_t>(chosen)].data : font_->Charset();
  std::vector<win::BYTE> sets;
  win::LOGFONT lf{};
  std::strncpy(lf.lfFaceName, face.c_str(), win::LF_FACESIZE - 1);
  lf.lfCharSet = win::DEFAULT_CHARSET;
  const win::HDC dc = win::GetDC(0);
  if (!face.empty()) win::EnumFontFamiliesEx(dc, &lf, &CollectCharset, reinterpret_cast<win::LPARAM>(&sets), 0);
  win::ReleaseDC(0, dc);
  std::vector<TDialogListItem> items;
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
  filling_ = true;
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
  if (id == win::cmb1) FillScripts();
  filling_ = false;
  UpdateSample();
  // Lists tell of a choice as combo boxes do; the check boxes of their clicks.
  Notify(id, id == win::chx1 || id == win::chx2 ? win::BN_CLICKED : win::CBN_SELENDOK);
}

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
  if (options_.Contains(fdLimitSize) && maxFontSize_ >= minFontSize_ && (size < minFontSize_ || size > maxFontSize_)) {
    if (complain)
      MessageDlg("Size must be between " + IntToStr(minFontSize_) + " and " + IntToStr(maxFontSize_) + " points.",
                 mtWarning, {mbOK});
    return false;
  }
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
  sampleFont_->Assign(font_.Get());
  ReadChoice(*sampleFont_, false);
  sample_->SetFont(sampleFont_.Get());
}

bool TFontDialog::AcceptResult() {
  Owned<TFont> chosen(New<TFont>());
  chosen->Assign(font_.Get());
  if (!ReadChoice(*chosen, true)) return false;
  font_->Assign(chosen.Get());
  return true;
}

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
  static_assert(std::size(kFlags) == static_cast<size_t>(fdApplyButton) + 1);
  Owned<TFontDialog> dialog(New<TFontDialog>(nullptr));
  TFontDialogOptions options;
  for (size_t i = 0; i < std::size(kFlags); ++i)
    if (cf->Flags & kFlags[i]) options += static_cast<TFontDialogOption>(i);
  dialog->options_ = options;
  dialog->device_ = (cf->Flags & win::CF_BOTH) == win::CF_BOTH ? fdBoth
                    : (cf->Flags & win::CF_PRINTERFONTS)       ? fdPrinter
                                                               : fdScreen;
  dialog->minFontSize_ = cf->nSizeMin;
  dialog->maxFontSize_ = cf->nSizeMax;
  TFont& font = *dialog->font_;
  if (cf->Flags & win::CF_INITTOLOGFONTSTRUCT) {
    const win::LOGFONT& lf = *cf->lpLogFont;
    font.SetName(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, win::LF_FACESIZE)));
    if (lf.lfHeight != 0) font.SetHeight(lf.lfHeight);
    TFontStyles style;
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
  cf->iPointSize = font.Size() * 10;
  cf->rgbColors = ColorToRGB(font.Color());
  const int style = StyleIndex(font.Style());
  cf->nFontType = static_cast<win::WORD>((style & 2 ? win::BOLD_FONTTYPE : 0) | (style & 1 ? win::ITALIC_FONTTYPE : 0) |
                                         (style == 0 ? win::REGULAR_FONTTYPE : 0) |
                                         (dialog->device_ == fdPrinter ? win::PRINTER_FONTTYPE : win::SCREEN_FONTTYPE));
  if ((cf->Flags & win::CF_USESTYLE) && cf->lpszStyle) {
    std::strncpy(cf->lpszStyle, kStyles[style], win::LF_FACESIZE - 1);
    cf->lpszStyle[win::LF_FACESIZE - 1] = '\0';
  }
  return win::TRUE;
}

}  // namespace zyk

namespace zyk::win {
BOOL ChooseFont(CHOOSEFONT* cf) { return TFontDialog::RunRecord(cf); }
}  // namespace zyk::win
