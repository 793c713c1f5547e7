/*
 * Shows an about box either through the shell or as a form built anew for each call. ExecuteEnh
 * has Texts settle the wording once and then hands it to the routine for the chosen style. The
 * form's routine creates its controls first and then places them from top to bottom. A running
 * position y passes from line to line through PlaceLine, so the order of those calls is the order
 * on screen. The height of the form follows from where that position ends.
 */
#include <zyk/forms/dialogs/about_dialog.h>

#include <algorithm>

#include <zyk/controls/labels/simple_label.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/system/info_items.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/platform/dialogs/shell_about.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/image.h>

namespace zyk {

namespace {

/// The shell's box takes texts of at most this many characters.
constexpr size_t kShellTextLength = 255;
/// Right of every text line.
constexpr int kRightMargin = 6;

/// The icon of the box: its own, else the application's.
win::HICON ShownIcon(TIcon& own) { return !own.Empty() ? own.Handle() : win::LoadIcon(0, win::IDI_APPLICATION); }

/// The icon on a button face, with a drop shadow and a black frame, twice its size.
Owned<TBitmap> ExtendedPicture(win::HICON icon) {
  Owned<TIcon> source(New<TIcon>());
  source->SetHandle(icon);
  Owned<TBitmap> face(New<TBitmap>());
  ZYKIcon2Bitmap(face.Get(), source.Get(), clBtnFace);
  source->ReleaseHandle();  // the caller's or the system's icon
  Owned<TBitmap> picture(New<TBitmap>());
  // The face doubled plus 8 pixels for frame and shadow: a face 32 wide gives 72.
  const int w = face->Width() * 2 + 8, h = face->Height() * 2 + 8;
  picture->SetWidth(w);
  picture->SetHeight(h);
  TCanvas& canvas = picture->Canvas();
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(TRect{0, 0, w, h});
  constexpr int kShadow = 6;
  canvas.Brush().SetColor(static_cast<TColor>(0x808080));
  // The two grey bands start 6 pixels in from the left and from the top, which makes the shadow
  // look cast to the lower right.
  canvas.FillRect(TRect{kShadow, h - kShadow, w, h});
  canvas.FillRect(TRect{w - kShadow, kShadow, w, h});
  canvas.StretchDraw(TRect{1, 1, w - kShadow, h - kShadow}, face.Get());
  canvas.Brush().SetColor(clBlack);
  // Drawn last, over the edge of the shadow. At a width of 72 the frame's lines lie at 0 and 66
  // and the stretched face fills 1 to 65 between them.
  canvas.FrameRect(TRect{0, 0, w - 5, h - 5});
  return picture;
}

// The form owns the label as well as showing it. Accelerators are off so that an ampersand in a
// program or company name appears as written.
TZYKSimpleLabel* NewLabel(TForm& form) {
  auto* label = New<TZYKSimpleLabel>(&form);
  label->SetParent(&form);
  label->SetMultiLine(true);
  label->SetShowAccelChar(false);
  return label;
}

/// One text line of the box: an empty text leaves the label and the running position alone; the label ends where
/// the client area less the margin does; a gap moves the position down by the label's height and the gap.
void PlaceLine(TZYKSimpleLabel* label, const std::string& text, int x, int& y, int width, int gap, int clientWidth) {
  if (text.empty()) return;
  // Measured at the width it is given: it wraps there and keeps its own height.
  label->SetAutoSize(false);
  label->SetBounds(x, y, width, label->Height());
  label->SetCaption(text);
  label->SetAutoSize(true);
  // Sizing to the text can carry the label past the margin. With a client width of 330 and a label
  // at 60, the width is held to 264, so it ends at 324.
  if (label->Left() + label->Width() > clientWidth - kRightMargin)
    label->SetWidth(std::max(0, clientWidth - kRightMargin - label->Left()));
  // A gap of 0 leaves y alone, which lets two labels share a row, as the system information does.
  if (gap != 0) y += label->Height() + gap;
}

}  // namespace

void ZYKAboutSystemTexts(bool nt, uint64_t memoryBytes, int processors, const std::string& processor, int freeResources,
                         std::string& caption, std::string& value) {
  const uint64_t kilobytes = memoryBytes / 1024;
  // Caption and value are matched line by line, so a line added to one needs its partner in the
  // other.
  if (nt) {
    caption = Format("%s\r%s", {IDS_AboutAvailMemory, IDS_AboutPlatform});
    value = Format("%d KB\r%dx %s", {kilobytes, processors, processor + " " + std::string(IDS_AboutCompatible)});
  } else {
    caption = Format("%s\r%s", {IDS_AboutAvailMemory, IDS_AboutSysRes});
    value = Format("%d KB\r%d%% %s", {kilobytes, freeResources, IDS_FREE});
  }
}

std::string ZYKCutCharacters(const std::string& text, size_t count) {
  size_t at = 0;
  for (size_t characters = 0; at < text.size(); ++characters) {
    if (characters == count) return text.substr(0, at);
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;  // continuation bytes
  }
  return text;
}

ZYK_CLASS_DEFINITION(TZYKAboutDlg)
void TZYKAboutDlg::Describe(ClassBuilder<TZYKAboutDlg>& c) {
  using T = TZYKAboutDlg;
  c.Publish({"About", "CaptionFill", "CaptionTitle", "Colors", "CustomButton", "Effect", "Hints", "ImageList",
             "ImageIndex", "ListIndex", "Position", "RelatePos", "ShowHints", "OnCustomize", "OnCustomClick"});
  c.Published("Appname", &T::Appname, &T::SetAppname);
  // The defaults named here equal the member initialisers in the class; change both together.
  c.Published("AppNameSize", &T::AppNameSize, &T::SetAppNameSize).Default(22);
  c.Published("Copyright", &T::Copyright, &T::SetCopyright);
  c.Published("Description", &T::Description, &T::SetDescription);
  c.Published("IconStyle", &T::IconStyle, &T::SetIconStyle).Default(isExtended);
  c.Published("Jump", &T::Jump, &T::SetJump);
  c.Published("Style", &T::Style, &T::SetStyle).Default(bsZYK);
  c.Published("UseDefault", &T::UseDefault, &T::SetUseDefault).Default(false);
  c.Published("UseResInfo", &T::UseResInfo, &T::SetUseResInfo).Default(false);
  c.Published("Version", &T::Version, &T::SetVersion);
}

void TZYKAboutDlg::Create(TComponent* owner) {
  Inherited::Create(owner);
  // SetIcon and ShownIcon use the icon object without testing for null, so it has to exist from
  // here until Destroy.
  icon_.Reset(New<TIcon>());
}

void TZYKAboutDlg::Destroy() {
  icon_.Reset();
  Inherited::Destroy();
}

bool TZYKAboutDlg::Execute() { return ExecuteEnh(nullptr); }

TZYKAboutTexts TZYKAboutDlg::Texts() const {
  TZYKAboutTexts t;
  if (!ZYKEmpty(appname_))
    t.appName = appname_;
  else if (useResInfo_)
    t.appName = ZYKSIVersionInfo(viName);
  else if (Application)
    t.appName = Application->Title();
  t.copyright = copyright_;
  if (t.copyright.empty() && useResInfo_) t.copyright = "\r" + ZYKSIVersionInfo(viCopyright);
  if (t.copyright.empty() && useDefault_)
    t.copyright = "\rCopyright \xC2\xA9 by " + (ZYKApplication ? ZYKApplication->Company : std::string());
  if (!version_.empty())
    t.version = version_;
  else if (useResInfo_)
    t.version = "Version " + ZYKSIVersionInfo(viVersion);
  else if (useDefault_)
    t.version = "Version " + (ZYKApplication ? ZYKApplication->Version : std::string());
  if (!ZYKEmpty(description_))
    t.description = description_;
  else if (useResInfo_)
    t.description = ZYKSIVersionInfo(viDescription);
  return t;
}

bool TZYKAboutDlg::ExecuteEnh(TWinControl* parent) {
  const TZYKAboutTexts texts = Texts();
  return style_ == bsStandard ? ExecuteStandard(parent, texts) : ExecuteOwn(parent, texts);
}

bool TZYKAboutDlg::ExecuteStandard(TWinControl* parent, const TZYKAboutTexts& texts) {
  std::string app = texts.appName;
  // ShellAbout splits this text at the number sign: the part before it goes to the title bar, the
  // part after it into the box.
  if (!CaptionTitle().empty()) app = CaptionTitle() + "#" + app;
  // Cut after joining, so the caption title counts towards the limit too.
  app = ZYKCutCharacters(app, kShellTextLength);
  const std::string other = ZYKCutCharacters(texts.copyright, kShellTextLength);
  return win::ShellAbout(parent ? parent->Handle() : 0, app.c_str(), other.c_str(), ShownIcon(*icon_)) != 0;
}

bool TZYKAboutDlg::ExecuteOwn(TWinControl* parent, const TZYKAboutTexts& texts) {
  Frame frame = MakeFrame(Application, -11, true);
  TForm& form = *frame.form;

  auto* image = New<TImage>(&form);
  image->SetParent(&form);
  image->SetBounds(15, 7, 105, 105);
  image->SetStretch(true);
  auto* ok = New<TButton>(&form);
  ok->SetParent(&form);
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  // Default and Cancel together make both Enter and Esc press this button.
  ok->SetDefault(true);
  ok->SetCancel(true);
  ok->SetTabOrder(0);
  form.SetActiveControl(ok);
  frame.custom->SetTabOrder(1);
  auto* line = New<TBevel>(&form);
  line->SetParent(&form);
  line->SetShape(bsTopLine);
  TZYKSimpleLabel* name = NewLabel(form);
  name->Font().SetName(std::string(ZYK_DEFAULTFONT));
  name->Font().SetStyle({fsBold});
  name->Font().SetSize(appNameSize_);
  name->Font3D().SetStyle(tdSunken);
  TZYKSimpleLabel* version = NewLabel(form);
  version->Font().SetStyle({fsBold});
  TZYKSimpleLabel* description = NewLabel(form);
  TZYKSimpleLabel* copyright = NewLabel(form);
  TZYKSimpleLabel* infoCaption = NewLabel(form);
  TZYKSimpleLabel* infoValue = NewLabel(form);
  TZYKSimpleLabel* link = NewLabel(form);
  link->Font().SetColor(clBlue);
  link->Font().SetStyle({fsUnderline});
  link->SetJumpMode(jmInternet);

  Owned<TBitmap> picture;
  if (iconStyle_ != isNone) {
    if (iconStyle_ == isExtended) {
      picture = ExtendedPicture(ShownIcon(*icon_));
      image->Picture().Assign(picture.Get());
    } else {
      Owned<TIcon> shown(New<TIcon>());
      shown->SetHandle(ShownIcon(*icon_));
      image->Picture().Assign(shown.Get());
      // Given back before the icon object goes, which would otherwise destroy a handle owned by
      // icon_ or the system.
      shown->ReleaseHandle();
    }
  }

  // 440 is the width at 96 dots per inch; at 120 it becomes 550. The standard icon style takes 30
  // off below, and the style without an icon replaces it.
  form.SetWidth(440 * form.PixelsPerInch() / 96);
  int x = 0, y = 0, width = 0, afterName = 0;
  switch (iconStyle_) {
    case isNone:
      form.SetWidth(340);
      image->SetVisible(false);
      x = 10, y = 10, width = form.ClientWidth() - 20, afterName = 60;
      break;
    case isStandard:
      form.SetWidth(form.Width() - 30);
      // The icon at its own size: stretched it would reach under the text, which starts at 60.
      image->SetBounds(13, image->Top(), image->Picture().Width(), image->Picture().Height());
      x = 60, y = 12, width = form.ClientWidth() - 70, afterName = 66;
      break;
    case isExtended:
      // The text column starts 8 pixels right of the image: 15 + 105 + 8 = 128.
      x = image->Left() + image->Width() + 8, y = 24;
      width = form.ClientWidth() - x - 6;
      afterName = image->Top() + image->Height();
      break;
  }
  const int clientWidth = form.ClientWidth();
  PlaceLine(name, texts.appName, x, y, width, 10, clientWidth);
  // Keeps the version line from starting beside the icon. In the extended style afterName is 7 +
  // 105 = 112: a name 30 high ends at 24 + 30 + 10 = 64 and y moves to 112, while one 100 high
  // leaves it at 134.
  y = std::max(y, afterName);
  for (TZYKSimpleLabel* label : {version, description, copyright}) label->SetWidth(width);
  PlaceLine(version, texts.version, x, y, width, 4, clientWidth);
  // With no description the 24 pixels of its gap are still added, unless the version record
  // supplies the texts.
  if (!texts.description.empty())
    PlaceLine(description, texts.description, x, y, width, 24, clientWidth);
  else if (!useResInfo_)
    y += 24;
  PlaceLine(copyright, texts.copyright, x, y, width, 1, clientWidth);
  if (ZYKEmpty(jump_)) {
    link->SetVisible(false);
    // The same 6 pixels that PlaceLine adds below a link that is shown.
    y += 6;
  } else {
    PlaceLine(link, jump_, x, y, width, 6, clientWidth);
  }
  line->SetBounds(x, y, width, 2);
  y += 9;

  std::string infoCaptionText, infoValueText;
  ZYKAboutSystemTexts(ZYKSIWindowsNT, ZYKSIMemTotal(), ZYKSIProcessorCount(), ZYKSIProcessorTypeStr(),
                      ZYKSIFreeSysRes(), infoCaptionText, infoValueText);
  const int infoWidth = 150 * form.PixelsPerInch() / 96;
  // A copy, as both columns start at the same height and y is still needed as the top of the row.
  int infoY = y;
  PlaceLine(infoCaption, infoCaptionText, x, infoY, infoWidth, 0, clientWidth);
  // The first column has its final width only once PlaceLine has sized it to its text, so the
  // second is placed after it.
  x += infoCaption->Width();
  PlaceLine(infoValue, infoValueText, x, infoY, infoWidth, 0, clientWidth);
  // The taller column decides where the buttons go, with 24 pixels of space above them.
  y += std::max(infoCaption->Height(), infoValue->Height()) + 24;
  ok->SetBounds(clientWidth - ok->Width() - 6, y, ok->Width(), ok->Height());
  // Placed from the left edge of OK, so OK needs its bounds first.
  frame.custom->SetBounds(ok->Left() - frame.custom->Width() - 6, y, frame.custom->Width(), frame.custom->Height());

  ApplyHints(form, {{ok}, {frame.custom}, {image}});
  // Possible only now, when the OK button, the lowest control, has its final place.
  form.SetClientHeight(ok->Top() + ok->Height() + 6);

  const std::string title = Application ? Application->Title() : std::string();
  BaseExecute(&form, parent, frame.custom, frame.styler, frame.back, std::string(IDS_AboutInfo) + title + "...");
  return true;
}

}  // namespace zyk
