/*
 * Runs the page setup dialog over a caller's record of flags, paper size, margins and printer
 * handles. RunRecord checks the record, fills in what it lacks and, unless only defaults are asked
 * for, shows the dialog. Paper, orientation and margin edits go through Changed, which updates the
 * record and the dialog's own printer choice and invalidates the sample, whose painting reads
 * both. As the record is live while the dialog is open, a cancel has to put back a saved copy.
 * Sizes and margins share one unit: hundredths of a millimetre or thousandths of an inch.
 */
#include <zyk/platform/dialogs/page_setup_dialog.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_radio.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/dialogs/page_sample.h>
#include <zyk/platform/dialogs/print_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {

namespace {

/// Whether the user's measures are inches: the United States' and a few others' locales.
bool InchesByLocale() {
  // The first variable that is set and not empty decides alone: LC_ALL=de_DE with LANG=en_US gives
  // millimetres. With none set the answer is millimetres too.
  for (const char* name : {"LC_ALL", "LC_MEASUREMENT", "LANG"})
    if (const char* value = std::getenv(name); value && *value)
      return std::strstr(value, "_US") || std::strstr(value, "_LR") || std::strstr(value, "_MM");
  return false;
}

}  // namespace

ZYK_CLASS_DEFINITION(TPageSetupRecordDialog)
void TPageSetupRecordDialog::Describe(ClassBuilder<TPageSetupRecordDialog>&) {}

win::BOOL TPageSetupRecordDialog::RunRecord(win::PAGESETUPDLG* psd) {
  win::DWORD error = 0;
  if (!psd || psd->lStructSize != sizeof(win::PAGESETUPDLG))
    error = win::CDERR_STRUCTSIZE;
  else if (((psd->Flags & win::PSD_ENABLEPAGESETUPHOOK) && !psd->lpfnPageSetupHook) ||
           ((psd->Flags & win::PSD_ENABLEPAGEPAINTHOOK) && !psd->lpfnPagePaintHook))
    error = win::CDERR_NOHOOK;
  else if (psd->Flags & (win::PSD_ENABLEPAGESETUPTEMPLATE | win::PSD_ENABLEPAGESETUPTEMPLATEHANDLE))
    error = win::CDERR_FINDRESFAILURE;
  else if ((psd->Flags & win::PSD_RETURNDEFAULT) && (psd->hDevMode || psd->hDevNames))
    error = win::PDERR_RETDEFFAILURE;
  // Stored even when it is 0, so that an error left by an earlier call does not outlive this one.
  SetDialogError(error);
  if (error) return win::FALSE;
  Owned<TPageSetupRecordDialog> dialog(New<TPageSetupRecordDialog>(nullptr));
  // The record is borrowed, not copied. BuildDialog reads its flags and margins, so it must be set
  // before RunDialog.
  dialog->record_ = psd;
  // The record's units, else the user's.
  if (!(psd->Flags & (win::PSD_INTHOUSANDTHSOFINCHES | win::PSD_INHUNDREDTHSOFMILLIMETERS)))
    psd->Flags |= InchesByLocale() ? win::PSD_INTHOUSANDTHSOFINCHES : win::PSD_INHUNDREDTHSOFMILLIMETERS;
  // Millimetres win when the caller sets both unit flags. Units, Shown and Read all depend on
  // this, so it is settled before any size is worked out.
  dialog->millimetres_ = psd->Flags & win::PSD_INHUNDREDTHSOFMILLIMETERS;
  dialog->choice_ =
      psd->Flags & win::PSD_RETURNDEFAULT ? DefaultPrinterChoice() : ReadPrinterChoice(psd->hDevMode, psd->hDevNames);
  // Taken before the margins and paper size are filled in, so that a cancel also undoes those
  // defaults and not just the user's edits.
  const win::PAGESETUPDLG before = *psd;
  if (!(psd->Flags & win::PSD_MINMARGINS)) psd->rtMinMargin = win::RECT{0, 0, 0, 0};
  if (!(psd->Flags & win::PSD_MARGINS)) {
    // 25 mm or one inch on each side, in the record's units.
    const int inch = dialog->millimetres_ ? 2500 : 1000;
    psd->rtMargin = win::RECT{inch, inch, inch, inch};
  }
  // Needed before the dialog opens: PaintSample scales the page by this size and draws no page
  // while it is zero.
  psd->ptPaperSize = dialog->PaperSize();
  if (!(psd->Flags & win::PSD_RETURNDEFAULT)) {
    if (psd->Flags & win::PSD_ENABLEPAGESETUPHOOK) dialog->SetHook(psd->lpfnPageSetupHook);
    dialog->SetInitParam(reinterpret_cast<win::LPARAM>(psd));
    dialog->SetOwnerWindow(psd->hwndOwner);
    if (!dialog->RunDialog("Page Setup")) {
      // Cancelled: the record as it came, the units the dialog settled on apart.
      const win::DWORD units = psd->Flags & (win::PSD_INTHOUSANDTHSOFINCHES | win::PSD_INHUNDREDTHSOFMILLIMETERS);
      *psd = before;
      psd->Flags |= units;
      return win::FALSE;
    }
  }
  psd->ptPaperSize = dialog->PaperSize();
  // The record's printer handles are first written here. ChangePrinter works on blocks of its own,
  // so the handles in the saved copy still hold when a cancel restores it.
  WritePrinterChoice(dialog->choice_, psd->hDevMode, psd->hDevNames);
  return win::TRUE;
}

bool TPageSetupRecordDialog::HookSees(win::UINT msg) const {
  // One procedure often serves as both hooks: the paint hook's messages never reach it as the dialog's.
  return msg < win::WM_PSD_PAGESETUPDLG || msg > win::WM_PSD_YAFULLPAGERECT;
}

// The paper's size comes in tenths of a millimetre, 254 to the inch. A width of 2100 becomes 21000
// hundredths of a millimetre, or 8268 thousandths of an inch after rounding.
int TPageSetupRecordDialog::Units(int tenthsOfMm) const {
  return millimetres_ ? tenthsOfMm * 10 : static_cast<int>(std::lround(tenthsOfMm * 1000.0 / 254.0));
}

TPoint TPageSetupRecordDialog::PaperSize() const {
  const TSize paper = gdi::PaperOf(&choice_.mode);
  return TPoint{Units(paper.cx), Units(paper.cy)};
}

// In millimetres 2500 prints as "25.0" and is trimmed to "25"; in inches 1250 gives "1.25".
// Trimming ends once the point is removed, so zeros before it stay: 1000 hundredths of a
// millimetre shows "10", not "1".
std::string TPageSetupRecordDialog::Shown(int value) const {
  // Inches to the hundredth, millimetres to the tenth, without trailing zeros.
  char text[32];
  std::snprintf(text, sizeof text, millimetres_ ? "%.1f" : "%.2f", value / (millimetres_ ? 100.0 : 1000.0));
  std::string s = text;
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
    const bool dot = s.back() == '.';
    s.pop_back();
    if (dot) break;
  }
  return s;
}

// The inverse of Shown, to the precision typed: "2,5" gives 250 in millimetres and 2500 in inches.
// Empty text, anything left after the number, negatives and numbers above 1000 are refused, and
// then value is left unset. The upper limit keeps the result at 1000000 or less, so two margins
// can be added without overflowing an int.
bool TPageSetupRecordDialog::Read(TCustomEdit* edit, int& value) const {
  std::string text(edit->Text());
  for (char& c : text)
    if (c == ',') c = '.';
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (text.empty() || !end || *end != '\0' || !std::isfinite(number) || number < 0 || number > 1000) return false;
  value = static_cast<int>(std::lround(number * (millimetres_ ? 100.0 : 1000.0)));
  return true;
}

void TPageSetupRecordDialog::BuildDialog(TForm& form) {
  // The numbers paired with the names are the control ids; the printer button is looked up by its
  // id further down.
  ReadLayout(form, "ZYKPAGESETUPDIALOG",
             {{"Sample", win::rct1},
              {"PaperList", win::cmb2},
              {"SourceList", win::cmb3},
              {"PortraitRadio", win::rad1},
              {"LandscapeRadio", win::rad2},
              {"LeftEdit", win::edt4},
              {"TopEdit", win::edt5},
              {"RightEdit", win::edt6},
              {"BottomEdit", win::edt7},
              {"PrinterButton", win::psh3}});
  const win::DWORD flags = record_->Flags;
  TakeButtons(form, flags & win::PSD_SHOWHELP);
  sample_ = LayoutPart<TPageSample>(form, "Sample");
  paperList_ = LayoutPart<TDialogList>(form, "PaperList");
  portrait_ = LayoutPart<TDialogRadio>(form, "PortraitRadio");
  landscape_ = LayoutPart<TDialogRadio>(form, "LandscapeRadio");
  // Same order as the fields of the margin RECT. Changed and AcceptResult index margins_ by it, so
  // the two must stay in step.
  const char* names[] = {"LeftEdit", "TopEdit", "RightEdit", "BottomEdit"};
  for (int i = 0; i < 4; ++i) margins_[i] = LayoutPart<TEdit>(form, names[i]);
  LayoutPart<TGroupBox>(form, "MarginsGroup")->SetCaption(millimetres_ ? "Margins (millimeters)" : "Margins (inches)");
  std::vector<TDialogListItem> papers;
  // Each row carries its paper code as data, which ShowPaper matches against the printer mode and
  // Changed writes back to it.
  for (const TPaperName& paper : DialogPapers()) papers.push_back({paper.name, dgNone, paper.paper});
  paperList_->SetItems(std::move(papers));
  auto* sources = LayoutPart<TDialogList>(form, "SourceList");
  sources->SetItems({{"Automatically Select", dgNone, win::DMBIN_AUTO}});
  sources->SetItemIndex(0);
  // Filling the boxes is not an edit. Shown rounds, so a margin of 1254 hundredths of a millimetre
  // appears as "12.5", and reading that back would turn the record's value into 1250.
  filling_ = true;
  const win::RECT& m = record_->rtMargin;
  const int values[] = {m.Left, m.Top, m.Right, m.Bottom};
  for (int i = 0; i < 4; ++i) margins_[i]->SetText(Shown(values[i]));
  filling_ = false;
  ShowPaper();
  for (TControl* c : std::initializer_list<TControl*>{paperList_, sources})
    c->SetEnabled(!(flags & win::PSD_DISABLEPAPER));
  for (TControl* c : std::initializer_list<TControl*>{portrait_, landscape_})
    c->SetEnabled(!(flags & win::PSD_DISABLEORIENTATION));
  for (TCustomEdit* edit : margins_) {
    edit->SetEnabled(!(flags & win::PSD_DISABLEMARGINS));
    edit->OnChange = [this](TObject*) { Changed(); };
  }
  paperList_->OnSelect = [this](TObject*) { Changed(); };
  portrait_->OnClick = landscape_->OnClick = [this](TObject*) { Changed(); };
  auto* printer = Cast<TButton>(DlgItem(win::psh3));
  printer->SetEnabled(!(flags & win::PSD_DISABLEPRINTER));
  printer->OnClick = [this](TObject*) {
    // The click is offered through Notify first; a nonzero answer means it has been dealt with and
    // the printer dialog stays shut.
    if (!Notify(win::psh3, win::BN_CLICKED)) ChangePrinter();
  };
  sample_->OnPaint = [this](TObject*) { PaintSample(); };
  // Invalidating the dialog over the sample repaints it.
  form.OnPaint = [this](TObject*) {
    if (sample_) sample_->Invalidate();
  };
  form.SetActiveControl(paperList_);
}

// Sets the controls from choice_, with filling_ up so that the handlers do not take this for the
// user's doing. A paper that the list lacks leaves no row selected, and an orientation other than
// landscape shows as portrait.
void TPageSetupRecordDialog::ShowPaper() {
  filling_ = true;
  paperList_->SetItemIndex(-1);
  for (int i = 0; i < paperList_->Count(); ++i)
    if (paperList_->Items()[static_cast<size_t>(i)].data == choice_.mode.dmPaperSize) paperList_->SetItemIndex(i);
  (choice_.mode.dmOrientation == win::DMORIENT_LANDSCAPE ? landscape_ : portrait_)->SetChecked(true);
  filling_ = false;
}

// Handles edits of paper, orientation and margins alike by reading all the controls again. With no
// row selected the paper in choice_ stays as it was, so a size the list does not offer survives a
// change of margins.
void TPageSetupRecordDialog::Changed() {
  if (filling_ || !record_) return;
  // The record follows the dialog as it changes, so that the paint hook reads what the sample shows.
  if (const int row = paperList_->ItemIndex(); row >= 0) {
    choice_.mode.dmPaperSize = static_cast<short>(paperList_->Items()[static_cast<size_t>(row)].data);
    // An explicit width and length in the mode would override the paper code, so choosing a named
    // paper drops their flags.
    choice_.mode.dmFields = (choice_.mode.dmFields | win::DM_PAPERSIZE) & ~(win::DM_PAPERWIDTH | win::DM_PAPERLENGTH);
  }
  choice_.mode.dmOrientation = landscape_->Checked() ? win::DMORIENT_LANDSCAPE : win::DMORIENT_PORTRAIT;
  record_->ptPaperSize = PaperSize();
  int values[4];
  bool all = true;
  // Read is called before the test of all, so each box is tried. While one of them is empty or
  // half typed, the record keeps the last complete set of margins.
  for (int i = 0; i < 4; ++i) all = Read(margins_[i], values[i]) && all;
  if (all) record_->rtMargin = win::RECT{values[0], values[1], values[2], values[3]};
  if (sample_) sample_->Invalidate();
}

// Lets the user pick another printer, passing the current choice in blocks made for this call and
// reading the answer back from them. The record's own handles are not involved, and the blocks are
// freed whether or not the choice was accepted.
void TPageSetupRecordDialog::ChangePrinter() {
  win::PRINTDLG pd;
  pd.hwndOwner = Handle();
  pd.Flags = win::PD_PRINTSETUP | win::PD_NOWARNING;
  WritePrinterChoice(choice_, pd.hDevMode, pd.hDevNames);
  if (win::PrintDlg(&pd)) {
    choice_ = ReadPrinterChoice(pd.hDevMode, pd.hDevNames);
    // ShowPaper keeps Changed from acting, so the paper size and the sample are brought up to date
    // here by hand.
    ShowPaper();
    record_->ptPaperSize = PaperSize();
    if (sample_) sample_->Invalidate();
  }
  win::GlobalFree(pd.hDevMode);
  win::GlobalFree(pd.hDevNames);
}

// Draws the page in layers, from the page itself through the margin frame to the lines of text,
// asking the paint hook before each. The hook's nonzero answer to the first message ends the
// painting; later on it replaces just the part asked about.
void TPageSetupRecordDialog::PaintSample() {
  TCanvas& canvas = sample_->Canvas();
  const int w = sample_->Width(), h = sample_->Height();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(Rect(0, 0, w, h));
  const TPoint paper = record_->ptPaperSize;
  // Also keeps the scale below from dividing by zero.
  if (paper.X <= 0 || paper.Y <= 0) return;
  // The page as large as the sample holds it, a shadow below and to the right.
  const double scale = std::min((w - 12.0) / paper.X, (h - 12.0) / paper.Y);
  // The 12 pixels held back leave room for the shadow. In a sample of 160 by 150, a page of 21000
  // by 29700 is limited by its height: the scale is about 0.0046, the page about 97 by 138 pixels,
  // and a margin of 2500 about 11.
  const int pw = static_cast<int>(paper.X * scale), ph = static_cast<int>(paper.Y * scale);
  const int x = (w - pw) / 2, y = (h - ph) / 2;
  // Margins are distances inward from the four edges, not coordinates, so the right and bottom
  // ones are subtracted from the far side.
  auto inset = [&](const win::RECT& m) {
    return Rect(x + static_cast<int>(m.Left * scale), y + static_cast<int>(m.Top * scale),
                x + pw - static_cast<int>(m.Right * scale), y + ph - static_cast<int>(m.Bottom * scale));
  };
  // The flag decides, not the pointer: a hook set without PSD_ENABLEPAGEPAINTHOOK is not called.
  const win::LPPAGEPAINTHOOK hook =
      record_->Flags & win::PSD_ENABLEPAGEPAINTHOOK ? record_->lpfnPagePaintHook : nullptr;
  const win::HWND window = sample_->Handle();
  const win::HDC dc = canvas.Handle();
  const bool landscape = choice_.mode.dmOrientation == win::DMORIENT_LANDSCAPE;
  // The low word carries the paper code, the high word 1 for landscape, and the last argument the
  // record, which Changed has kept current.
  if (hook && hook(window, win::WM_PSD_PAGESETUPDLG,
                   win::MAKELONG(static_cast<win::WORD>(choice_.mode.dmPaperSize), landscape ? 1 : 0),
                   reinterpret_cast<win::LPARAM>(record_)))
    return;
  // Turning page painting off drops the dialog's margin frame and text lines; the page and its
  // shadow are still drawn.
  const bool own = !(record_->Flags & win::PSD_DISABLEPAGEPAINTING);
  auto part = [&](win::UINT msg, TRect r) {
    // The hook gets a copy, so changes it makes to the rectangle do not move what is drawn
    // afterwards.
    win::RECT rect = r;
    return hook && hook(window, msg, static_cast<win::WPARAM>(dc), reinterpret_cast<win::LPARAM>(&rect));
  };
  const TRect page = Rect(x, y, x + pw, y + ph);
  if (!part(win::WM_PSD_FULLPAGERECT, page)) {
    canvas.Brush().SetColor(clGray);
    canvas.FillRect(Rect(x + 3, y + 3, x + pw + 3, y + ph + 3));
    canvas.Brush().SetColor(clWhite);
    canvas.Pen().SetColor(clBlack);
    canvas.Rectangle(page.Left, page.Top, page.Right, page.Bottom);
  }
  const TRect minimum = inset(record_->rtMinMargin);
  part(win::WM_PSD_MINMARGINRECT, minimum);  // the whole page prints here: nothing of the dialog's own to draw
  const TRect margins = inset(record_->rtMargin);
  // The hook is asked before own is tested, so it still gets its message when the dialog's
  // painting is off.
  if (!part(win::WM_PSD_MARGINRECT, margins) && own) {
    canvas.Pen().SetColor(clGray);
    canvas.Pen().SetStyle(psDot);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(margins.Left, margins.Top, margins.Right, margins.Bottom);
    // Back to solid, since the text lines are filled with this same brush.
    canvas.Pen().SetStyle(psSolid);
    canvas.Brush().SetStyle(bsSolid);
  }
  const TRect text = Rect(margins.Left + 2, margins.Top + 2, margins.Right - 2, margins.Bottom - 2);
  // Large margins can cross while they are being typed, which leaves no width for text.
  if (!part(win::WM_PSD_GREEKTEXTRECT, text) && own && text.Right > text.Left) {
    // Lines of text, greyed, each a little shorter at the paragraph's end.
    canvas.Brush().SetColor(clSilver);
    // Bars 2 pixels high, one every 4. In a text area 60 wide, four run the full 60 and the fifth
    // stops at 40.
    for (int line = 0, ty = text.Top; ty + 2 <= text.Bottom; ty += 4, ++line) {
      const int right = line % 5 == 4 ? text.Left + (text.Right - text.Left) * 2 / 3 : text.Right;
      canvas.FillRect(Rect(text.Left, ty, right, ty + 2));
    }
  }
}

// Checks the margins once more when the dialog is accepted, because Changed stores them without
// comparing them to the paper. A refusal returns false after telling the user why, and an
// unreadable box also gets the focus.
bool TPageSetupRecordDialog::AcceptResult() {
  int values[4];
  for (int i = 0; i < 4; ++i)
    if (!Read(margins_[i], values[i])) {
      MessageDlg("The margin is not a number.", mtWarning, {mbOK});
      margins_[i]->SetFocus();
      return false;
    }
  const win::RECT& low = record_->rtMinMargin;
  const TPoint paper = PaperSize();
  // Each margin must reach the printer's minimum, and opposite ones must leave some paper between
  // them: on a width of 21000, two margins of 10500 are refused because the comparison is strict.
  const bool fits = values[0] >= low.Left && values[1] >= low.Top && values[2] >= low.Right &&
                    values[3] >= low.Bottom && values[0] + values[2] < paper.X && values[1] + values[3] < paper.Y;
  if (!fits) {
    MessageDlg("The margins overlap or fall off the paper. Enter a smaller margin.", mtWarning, {mbOK});
    return false;
  }
  record_->rtMargin = win::RECT{values[0], values[1], values[2], values[3]};
  return true;
}

}  // namespace zyk

namespace zyk::win {
// FALSE stands for a rejected record as well as for a cancel.
BOOL PageSetupDlg(PAGESETUPDLG* psd) { return TPageSetupRecordDialog::RunRecord(psd); }
}  // namespace zyk::win
