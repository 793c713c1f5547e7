/*
 * Composes one line from a caption, tabs, a colon and a system value, and keeps the label's bounds
 * and picture in step with it. ReturnCaption builds the line for painting, measuring and the timer
 * alike. Setters that alter the line call GetChange, which fits the bounds and invalidates. For
 * lock keys and the clock a pool timer calls Tick, which goes on to GetChange only when the value
 * differs from the one the previous tick saw. The flag tick_ tells ReturnCaption that it runs for
 * the timer.
 */
#include <zyk/extended/labels/information_label.h>

#include <zyk/controls/base/panels.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>

namespace zyk {

namespace {

/// Refresh intervals of the live items, in milliseconds.
constexpr uint16_t kLockKeyInterval = 250;
constexpr uint16_t kClockInterval = 1000;

bool IsLockKey(TZYKInfoType info) { return info == itNumLock || info == itCapsLock || info == itScroll; }
// These values change without any setter being called, so they are the ones that need the timer
// and the comparison with lastValue_.
bool IsLive(TZYKInfoType info) { return IsLockKey(info) || info == itCurrentDateTime; }

/// The items whose value is a number that NumberFormat shapes.
bool IsFormatted(TZYKInfoType info) {
  switch (info) {
    case itCurrentDiskFree32:
    case itCurrentDiskSize32:
    case itVersion:
    case itColorDepth:
    case itScreenSaverDelay:
    case itMemSize:
    case itFreeSysRes:
    case itFreeGDIRes:
    case itFreeUserRes:
    case itMajorVerNr32:
    case itBuildNr32:
    case itMemLoaded32:
    case itMemFree32:
    case itMemPageFree32:
    case itMemPageTotal32:
    case itMemVirtFree32:
    case itMemVirtTotal32:
    case itPlatformID32:
    case itProcessorCont32:
    case itDOSVersion:
      return true;
    default:
      // Other items, the date and time among them, are left alone by a digit pattern.
      return false;
  }
}

}  // namespace

// Works from the right, so an insertion never shifts the characters still to be stepped over.
// "1234567" under "0,000,000" becomes "1,234,567". "42" under "0.000" is used up after two zeros,
// then gets a zero, the point and another zero, and ends as "0.042".
std::string ZYKFormatNumberPattern(std::string_view value, std::string_view pattern) {
  std::string out(value);
  size_t at = out.size();  // the insertion point
  for (size_t i = pattern.size(); i-- > 0;) {
    if (pattern[i] != '0') {
      out.insert(at, 1, pattern[i]);
    } else if (at > 0) {
      --at;
    } else {
      // The insertion point stays at 0, so whatever the pattern brings next lands in front of this
      // zero.
      out.insert(0, 1, '0');
    }
  }
  return out;
}

ZYK_CLASS_DEFINITION(TZYKInformationLabel)
void TZYKInformationLabel::Describe(ClassBuilder<TZYKInformationLabel>& c) {
  c.Published("Info", &TZYKInformationLabel::Info, &TZYKInformationLabel::SetInfo).NoDefault();
  c.Publish({"About", "Align", "AutoSize"});
  c.Published("Font3D", &TZYKInformationLabel::Font3D, &TZYKInformationLabel::SetFont3D);
  c.Publish("Font");
  c.Published("InsertTabs", &TZYKInformationLabel::InsertTabs, &TZYKInformationLabel::SetTabs).Default(1);
  c.Published("DividerValue", &TZYKInformationLabel::DividerValue, &TZYKInformationLabel::SetDevide).Default(0);
  c.Published("UseStandardCaption", &TZYKInformationLabel::UseStandardCaption,
              &TZYKInformationLabel::SetStandartCaption)
      .Default(true);
  c.Published("InsertColon", &TZYKInformationLabel::InsertColon, &TZYKInformationLabel::SetDB).Default(-1);
  c.Published("Bevel", &TZYKInformationLabel::Bevel, &TZYKInformationLabel::SetBevel);
  c.Published("DateTimeFormat", &TZYKInformationLabel::DateTimeFormat, &TZYKInformationLabel::SetDateTimeFormat);
  c.Published("NumberFormat", &TZYKInformationLabel::NumberFormat, &TZYKInformationLabel::SetNumberFormat);
  c.Publish({"Alignment",  "Caption",     "Color",          "Enabled",       "Transparent", "ParentFont", "ParentColor",
             "Hint",       "ShowHint",    "ParentShowHint", "ShowAccelChar", "Visible",     "Cursor",     "OnClick",
             "OnDblClick", "OnMouseDown", "OnMouseEnter",   "OnMouseExit",   "OnMouseMove", "OnMouseUp"});
}

void TZYKInformationLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  lastValue_.clear();
  dateTimeFormat_ = ShortDateFormat;
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = [this](TObject* sender) { FontChange(sender); };
  bevel_ = MakeOwned<TZYKBevel>();
  bevel_->OnChange = [this](TObject* sender) { GetChange(sender); };
  // Taken once at clock speed; SetInfo later changes the interval and switches the timer on or
  // off.
  timer_.Take(kClockInterval, TNotifyEvent::Bind(this, &TZYKInformationLabel::Tick));
}

void TZYKInformationLabel::Destroy() {
  // The timer stops first, because a tick can lead to measuring, which uses the two parts released
  // below.
  timer_.Deactivate();
  if (font3D_) font3D_->OnChange = nullptr;
  if (bevel_) bevel_->OnChange = nullptr;
  font3D_.Reset();
  bevel_.Reset();
  Inherited::Destroy();
}

void TZYKInformationLabel::SetInfo(TZYKInfoType value) {
  if (value == info_) return;
  info_ = value;
  // Without a timer item the label still shows the new value, but nothing refreshes it.
  if (TZYKTimerItem* timer = timer_.Item()) {
    if (IsLive(info_)) {
      timer->SetInterval(IsLockKey(info_) ? kLockKeyInterval : kClockInterval);
      timer->SetEnabled(true);
    } else {
      timer->SetEnabled(false);
    }
  }
  GetChange(nullptr);
}

void TZYKInformationLabel::SetTabs(int8_t value) {
  if (value == insertTabs_) return;
  insertTabs_ = value;
  GetChange(nullptr);
}

void TZYKInformationLabel::SetDB(int8_t value) {
  if (value == insertColon_) return;
  insertColon_ = value;
  GetChange(nullptr);
}

void TZYKInformationLabel::SetDevide(int32_t value) {
  if (value == dividerValue_) return;
  dividerValue_ = value;
  GetChange(nullptr);
}

void TZYKInformationLabel::SetStandartCaption(bool value) {
  if (value == useStandardCaption_) return;
  useStandardCaption_ = value;
  GetChange(nullptr);
}

void TZYKInformationLabel::SetDateTimeFormat(const std::string& value) {
  if (value == dateTimeFormat_) return;
  dateTimeFormat_ = value;
  // A format that the current item does not use is only stored; the line reads it from the field
  // when such an item is chosen.
  if (info_ == itCurrentDateTime) GetChange(nullptr);
}

void TZYKInformationLabel::SetNumberFormat(const std::string& value) {
  if (value == numberFormat_) return;
  numberFormat_ = value;
  if (IsFormatted(info_)) GetChange(nullptr);
}

// With the label's own caption "Disk", two tabs and InsertColon 1, the line is "Disk", a tab, a
// colon, a tab and the value. A colon position beyond the number of tabs gives no colon.
std::string TZYKInformationLabel::ReturnCaption(bool& changed) {
  changed = true;
  std::string text = useStandardCaption_ ? ZYKSIInfoToString(info_) : std::string(Caption());
  if (insertColon_ == 0) text += ':';
  const int tabs = static_cast<uint8_t>(insertTabs_);
  for (int k = 1; k <= tabs; ++k) {
    text += '\t';
    if (insertColon_ == k) text += ':';
  }
  if (insertTabs_ == 0 && !Caption().empty()) text += ' ';
  std::string value = GetSystemInfoString(info_, dividerValue_, dateTimeFormat_);
  // Only ticks update lastValue_, so painting or measuring between two ticks cannot hide a change
  // from the next one. A first tick meets an empty lastValue_ and so reports a change for any
  // value that is not empty.
  if (IsLive(info_) && tick_) {
    if (value == lastValue_)
      changed = false;
    else
      lastValue_ = value;
  }
  if (!numberFormat_.empty() && IsFormatted(info_)) value = ZYKFormatNumberPattern(value, numberFormat_);
  tick_ = false;
  return text + value;
}

std::string TZYKInformationLabel::InfoText() {
  bool changed = false;
  return ReturnCaption(changed);
}

void TZYKInformationLabel::Tick(TObject*) {
  TZYKTimerItem* timer = timer_.Item();
  // A tick that still arrives after SetInfo has disabled the timer is dropped.
  if (!timer || !timer->Enabled()) return;
  // Set right before the call that consumes it: GetChange below may build the line again, and that
  // run must not count as a tick.
  tick_ = true;
  bool changed = false;
  ReturnCaption(changed);
  if (changed) GetChange(nullptr);
}

int TZYKInformationLabel::ControlGap() const {
  // Without a parent the cast yields null, so the gap is 0 then too.
  auto* bar = dynamic_cast<TZYKCustomStatusBar*>(Parent());
  return bar ? bar->GetControlGap() : 0;
}

void TZYKInformationLabel::GetChange(TObject*) {
  CorrectBounds();
  Invalidate();
}

bool TZYKInformationLabel::Sizing() const {
  // Bounds can be set before Create has made the bevel and the caption effect, which TextSize
  // dereferences, so both are tested. While a form is being read the given sizes are taken as they
  // come.
  return AutoSize() && bevel_ && font3D_ && !ComponentState().Contains(csReading) && !Loading();
}

TPoint TZYKInformationLabel::TextSize() {
  TRect r = ClientRect();
  ZYKDrawTextCalcExt(Canvas(), InfoText(), font3D_.Get(), r, Font(), MultiLine(), ShowAccelChar(),
                     bevel_->BevelExtent(), GetOptionsFlag());
  // Paint moves the left edge by the same gap; without it here the line would lose that much room.
  return {r.Right + ControlGap(), r.Bottom};
}

void TZYKInformationLabel::CorrectBounds() {
  if (!Sizing()) return;
  const TPoint size = TextSize();
  SetBounds(Left(), Top(), size.X, size.Y);
}

void TZYKInformationLabel::SetBounds(int left, int top, int width, int height) {
  if (Sizing()) {
    // A size given from outside does not stick while the label sizes itself, so what a form file holds is
    // what the label shows when it is read again.
    const TPoint size = TextSize();
    const TAlign align = Align();
    // An alTop label, for example, keeps the width it is given and takes only its height from the
    // line; an alClient label keeps both.
    if (align != alTop && align != alBottom && align != alClient) width = size.X;
    if (align != alLeft && align != alRight && align != alClient) height = size.Y;
  }
  Inherited::SetBounds(left, top, width, height);
}

void TZYKInformationLabel::Paint() {
  if (Loading()) return;
  const std::string text = InfoText();
  if (!Transparent()) FillControl();
  TRect r = ClientRect();
  r.Left += ControlGap();
  r = bevel_->PaintBevel(Canvas(), r, Transparent());
  ZYKDrawInformationLine(*this, Canvas(), r, text, font3D_.Get(), GetOptionsFlag());
}

void ZYKDrawInformationLine(TZYKBaseLabel& label, TCanvas& canvas, TRect r, std::string_view text, TZYK3DCaption* fx,
                            uint32_t flags) {
  const TZYKAlignment alignment = label.Alignment();
  flags |= ZYKAlignFlags(alignment) | win::DT_EXPANDTABS | win::DT_WORDBREAK;
  // DrawText heeds its vertical alignment flags only for single-line text, so with MultiLine the
  // rectangle itself is moved instead. The comparison depends on the order of the TZYKAlignment
  // values.
  if (!label.MultiLine()) {
    flags |= win::DT_SINGLELINE;
  } else if (alignment >= agCenterLeft) {
    TRect placed = r;
    ZYKAlignTextRect(alignment, text, fx, r, label.Font(), label.MultiLine(), label.ShowAccelChar(), 0, placed);
    r = placed;
  }
  // Otherwise DrawText would take an ampersand as the mark of an accelerator and not show it.
  if (!label.ShowAccelChar()) flags |= win::DT_NOPREFIX;
  canvas.Brush().SetColor(label.Color());
  canvas.Font().SetColor(label.Font().Color());
  ZYKDrawTextExt(canvas, text, fx, r, flags,
                 label.Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled}, nullptr);
}

}  // namespace zyk
