/*
 * Measures, paints and runs a text label that can also act as a link. The jump mode decides what a
 * click opens, while link colours and underline are shown by changing the label's own Font.
 * Auto-sizing goes through MeasuredText, which remembers one measurement with its inputs, so
 * whatever alters the size of the text has to be part of that record. While the label loads,
 * sizing and painting are skipped and a new jump mode leaves the font alone.
 */
#include <zyk/controls/labels/simple_label.h>

#include <cstring>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/system/shell/shell.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomSimpleLabel)
void TZYKCustomSimpleLabel::Describe(ClassBuilder<TZYKCustomSimpleLabel>& c) {
  c.Property("Font3D", &TZYKCustomSimpleLabel::Font3D, &TZYKCustomSimpleLabel::SetFont3D);
  c.Property("Jump", &TZYKCustomSimpleLabel::Jump, &TZYKCustomSimpleLabel::SetJump);
  c.Indexed("ActiveColor", 0, &TZYKCustomSimpleLabel::GetJumpColor, &TZYKCustomSimpleLabel::SetJumpColor, false)
      .Default(clPurple);
  c.Indexed("InActiveColor", 1, &TZYKCustomSimpleLabel::GetJumpColor, &TZYKCustomSimpleLabel::SetJumpColor, false)
      .Default(clBlue);
  c.Property("JumpUnderline", &TZYKCustomSimpleLabel::JumpUnderline, &TZYKCustomSimpleLabel::SetJumpUnderline)
      .Default(true);
  c.Property("JumpMode", &TZYKCustomSimpleLabel::JumpMode, &TZYKCustomSimpleLabel::SetJumpMode).Default(jmNone);
}

void TZYKSimpleLabel::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKSimpleLabel)
void TZYKSimpleLabel::Describe(ClassBuilder<TZYKSimpleLabel>& c) {
  c.Publish({"Alignment",   "AutoSize",   "MultiLine",   "ShowAccelChar", "FocusControl",  "Font3D",
             "Transparent", "Caption",    "Jump",        "ActiveColor",   "InActiveColor", "JumpUnderline",
             "JumpMode",    "Options",    "About",       "Align",         "Color",         "DragCursor",
             "DragMode",    "Enabled",    "Font",        "ParentColor",   "ParentFont",    "ParentShowHint",
             "PopupMenu",   "ShowHint",   "Visible",     "OnClick",       "OnDblClick",    "OnDragDrop",
             "OnDragOver",  "OnEndDrag",  "OnMouseDown", "OnMouseEnter",  "OnMouseExit",   "OnMouseMove",
             "OnMouseUp",   "OnStartDrag"});
}

void TZYKCustomSimpleLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = [this](TObject* sender) { FontChange(sender); };
}

void TZYKCustomSimpleLabel::Destroy() {
  font3D_->OnChange = nullptr;
  font3D_.Reset();
  Inherited::Destroy();
}

void TZYKCustomSimpleLabel::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // Older forms marked a link this way; it is read and never written again.
  filer.DefineProperty(
      "UseAsJump", [this](TReader& reader) { useAsJump_ = reader.ReadBoolean(); }, nullptr, false);
}

// Runs after the properties are read, so the old mark wins over a JumpMode from the same form. The
// field is written directly, which keeps the font as it was read.
void TZYKCustomSimpleLabel::Loaded() {
  Inherited::Loaded();
  if (useAsJump_) jumpMode_ = jmInternet;
}

void TZYKCustomSimpleLabel::SetJumpColor(int index, TColor value) {
  TColor& field = index == 0 ? activeColor_ : inActiveColor_;
  if (field == value) return;
  field = value;
  if (index == 1 && useAsJump_) Font().SetColor(value);
}

// Changes one member of the style set and writes the set back, so bold, italic and strikeout stay
// as they are.
void TZYKCustomSimpleLabel::SetUnderline(bool on) {
  TFontStyles style = Font().Style();
  if (on)
    style += TFontStyles{fsUnderline};
  else
    style -= TFontStyles{fsUnderline};
  Font().SetStyle(style);
}

void TZYKCustomSimpleLabel::SetJumpUnderline(bool value) {
  if (value == jumpUnderline_) return;
  jumpUnderline_ = value;
  if (useAsJump_) SetUnderline(value);
}

void TZYKCustomSimpleLabel::ResetCounter() {
  counter_ = 0;
  Font().SetColor(inActiveColor_);
  if (jumpUnderline_) SetUnderline(true);
}

// The mode is stored first, so IsJumpLabel already answers for the new mode when the font and
// cursor change below. A switch from one link mode to another also passes through ResetCounter and
// starts the count at 0 again.
void TZYKCustomSimpleLabel::SetJumpMode(TZYKJumpModes value) {
  if (value == jumpMode_) return;
  jumpMode_ = value;
  if (Loading() && value == jmNone) return;
  const bool runTime = !ComponentState().Contains(csDesigning);
  if (value != jmNone) {
    // A form file holds the font as the link had it when written, so reading leaves the font alone.
    if (Loading())
      counter_ = 0;
    else
      ResetCounter();
    if (runTime) SetCursor(kHandCursor);
  } else {
    if (runTime) SetCursor(crDefault);
    Font().SetColor(clBlack);
    if (jumpUnderline_) SetUnderline(false);
  }
}

void TZYKCustomSimpleLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (IsJumpLabel() && button == mbLeft) {
    ++counter_;
    Font().SetColor(activeColor_);
  }
  Inherited::MouseDown(button, shift, x, y);
}

void TZYKCustomSimpleLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (useAsJump_ && button == mbLeft) Font().SetColor(inActiveColor_);
  Inherited::MouseUp(button, shift, x, y);
}

// Trimming only decides whether Jump is blank; a Jump that is used goes out with its spaces. A
// blank one falls back to the label text, so a text holding "@" gets the mailto: prefix in
// Internet mode but not when an application is started.
std::string TZYKCustomSimpleLabel::JumpTarget(bool mail) {
  if (!ZYKTrim(jump_).empty()) return jump_;
  std::string text = LabelText();
  if (mail && text.find('@') != std::string::npos) return "mailto:" + text;
  return text;
}

// The mode is read after the inherited click, so a handler may still change it or the target.
// jmCustom matches neither branch and opens nothing here.
void TZYKCustomSimpleLabel::Click() {
  Weak<TZYKCustomSimpleLabel> self(this);
  Inherited::Click();
  if (!self) return;  // freed by its own click handler
  // The target is handed to the desktop as a single argument: no shell sees it, and no parameters are split
  // from it.
  if (jumpMode_ == jmInternet) {
    const std::string target = JumpTarget(true);
    const auto result = win::ShellExecute(0, nullptr, target.c_str(), nullptr, nullptr, win::SW_SHOWNORMAL);
    // ShellExecute reports success with a value above 32. After a failure the label stops being a
    // link and is disabled, so the same target is not tried again.
    if (result <= 32) {
      jumpMode_ = jmNone;
      SetEnabled(false);
    }
  } else if (jumpMode_ == jmApplication) {
    const std::string target = JumpTarget(false);
    win::ShellExecute(0, nullptr, target.c_str(), nullptr, nullptr, win::SW_SHOWNORMAL);
  }
}

void TZYKCustomSimpleLabel::CorrectBounds() {
  if (!AutoSize() || Loading()) return;
  const TRect r = MeasuredText(GetOptionsFlag());
  SetBounds(Left(), Top(), r.Right, r.Bottom);
}

// Counted before the inherited call, so a measuring which that call sets off finds the old record
// outdated.
void TZYKCustomSimpleLabel::FontChange(TObject* sender) {
  // A change of Font shows in its description, which each measuring compares; Font3D's are counted.
  if (sender != &Font()) ++captionChanges_;
  Inherited::FontChange(sender);
}

namespace {

// Compares descriptions, not handles, so a font recreated with the same attributes still matches.
// The face name is compared only up to its terminator, as the characters after it have no meaning.
bool SameFont(const win::LOGFONT& a, const win::LOGFONT& b) {
  return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
         a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
         a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision && a.lfQuality == b.lfQuality &&
         a.lfPitchAndFamily == b.lfPitchAndFamily && std::strncmp(a.lfFaceName, b.lfFaceName, win::LF_FACESIZE) == 0;
}

}  // namespace

TRect TZYKCustomSimpleLabel::MeasuredText(uint32_t flags) {
  Measurement now{LabelText(), ClientRect(), flags, {}, captionChanges_, MultiLine(), ShowAccelChar(), {}};
  win::GetObject(Font().Handle(), sizeof now.font, &now.font);
  // The width limits the text only where it wraps or is shortened to fit.
  const bool fitted = now.multiLine || (flags & (win::DT_END_ELLIPSIS | win::DT_PATH_ELLIPSIS | win::DT_WORD_ELLIPSIS));
  // Unfitted text takes the same size at any width, so growing such a label from 60 to 200 pixels
  // still matches the record; wrapped text is measured again at the new width.
  if (!fitted) now.given.Right = now.given.Bottom = 0;
  if (hasMeasurement_ && measured_.text == now.text && measured_.given == now.given && measured_.flags == flags &&
      SameFont(measured_.font, now.font) && measured_.captionChanges == now.captionChanges &&
      measured_.multiLine == now.multiLine && measured_.showAccelChar == now.showAccelChar)
    return measured_.result;
  // Taken afresh, because now.given may have had its right and bottom cleared for the comparison.
  TRect r = ClientRect();
  ZYKDrawTextCalcExt(Canvas(), now.text, font3D_.Get(), r, Font(), now.multiLine, now.showAccelChar, 0, flags);
  now.result = r;
  measured_ = std::move(now);
  hasMeasurement_ = true;
  return r;
}

// PaintLock turns away a Paint that is entered while another is running; the scope guard releases
// it on every way out, exceptions included.
void TZYKCustomSimpleLabel::Paint() {
  if (PaintLock || Loading()) return;
  if (GetEmpty()) {
    if (ComponentState().Contains(csDesigning)) DrawDashedFrame();
    return;
  }
  const std::string text = LabelText();
  PaintLock = true;
  const ScopeExit unlock([this] { PaintLock = false; });
  TRect r = ClientRect();
  if (!Transparent()) FillControl();
  uint32_t extra = 0;
  const bool topRow = Alignment() == agTopLeft || Alignment() == agTopCenter || Alignment() == agTopRight;
  if (!MultiLine())
    extra = win::DT_SINGLELINE;
  else if (!topRow) {
    // DrawText centres and bottom-aligns vertically only for a single line, so several lines below
    // the top row are placed by moving the rectangle itself.
    TRect placed;
    ZYKAlignTextRect(Alignment(), text, font3D_.Get(), r, Font(), MultiLine(), ShowAccelChar(), 0, placed);
    r = placed;
  }
  uint32_t flags = GetOptionsFlag() | TZYKALIGNFLAGS[static_cast<size_t>(Alignment())] | extra | win::DT_EXPANDTABS |
                   win::DT_WORDBREAK;
  // Without this flag an "&" would be taken as the mark of an accelerator and not drawn.
  if (!ShowAccelChar()) flags |= win::DT_NOPREFIX;
  Canvas().Brush().SetColor(Color());
  Canvas().Font().SetColor(Font().Color());
  ZYKDrawTextExt(Canvas(), text, font3D_.Get(), r, flags,
                 Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled}, nullptr);
}

}  // namespace zyk
