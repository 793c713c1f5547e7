#include <zyk/forms/messages/detail/message_layout.h>

#include <algorithm>

#include <zyk/platform/system/process/show_codes.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

// Beside the label: its own width + 10 and height + 25 make the form.
constexpr int kExtraWidth = 10, kExtraHeight = 25;

// The members that make a button, in the fixed order of the box.
constexpr TMsgDlgBtn kButtonOrder[] = {mbOK, mbCancel, mbAbort, mbRetry, mbYes, mbNo, mbIgnore, mbAll, mbHelp};

}  // namespace

TSize MessageScreenSize() {
  if (Screen) return TSize{Screen->Width(), Screen->Height()};
  return TSize{1024, 768};
}

int MessageWrapWidth(TSize screen) { return std::max(80, static_cast<int>(screen.cx) - 2 * kExtraWidth); }

TMessageBoxLayout MessageBoxLayout(TSize label, TMsgDlgButtons buttons, TSize screen) {
  TMessageBoxLayout layout;
  for (TMsgDlgBtn b : kButtonOrder)
    if (buttons.Contains(b)) ++layout.buttonCount;
  const int panel = layout.buttonCount > 0 ? kMessageButtonPanelHeight : 0;
  const int labelHeight = std::min<int>(label.cy, std::max(0, static_cast<int>(screen.cy) - kExtraHeight - panel));
  layout.width = std::max<int>(label.cx + kExtraWidth, kMessageButtonStep * layout.buttonCount + 10);
  layout.height = labelHeight + kExtraHeight;
  layout.panelTop = layout.height;
  layout.height += panel;
  // x := (W - 80 n) div 2 - 5, each button at x + 5: truncated toward zero as the box has always placed them.
  layout.firstButtonLeft = (layout.width - kMessageButtonStep * layout.buttonCount) / 2;
  return layout;
}

TMessageBoxFlags TranslateMessageBoxFlags(int32_t flags, TMsgDlgType fallback) {
  static const TMsgDlgButtons kGroups[] = {
      {mbOK},        {mbOK, mbCancel},   {mbAbort, mbRetry, mbIgnore}, {mbYes, mbNo, mbCancel},
      {mbYes, mbNo}, {mbRetry, mbCancel}};
  TMessageBoxFlags out;
  constexpr int32_t kGroupBits = 0xF, kIconBits = 0xF0, kDefaultBits = 0x300, kDefaultShift = 8;
  const int group = flags & kGroupBits;
  out.buttons = group < 6 ? kGroups[group] : TMsgDlgButtons{mbOK};
  switch (static_cast<win::UINT>(flags & kIconBits)) {
    case win::MB_ICONHAND:
      out.type = mtError;
      break;
    case win::MB_ICONQUESTION:
      out.type = mtConfirmation;
      break;
    case win::MB_ICONEXCLAMATION:
      out.type = mtWarning;
      break;
    case win::MB_ICONASTERISK:
      out.type = mtInformation;
      break;
    default:
      out.type = fallback;
  }
  out.defaultButton = (flags & kDefaultBits) >> kDefaultShift;  // MB_DEFBUTTON2 is 1
  return out;
}

// mrOk ... mrNo have the numbers of IDOK ... IDNO.
int MessageBoxAnswer(int modalResult) { return modalResult >= win::IDOK && modalResult <= win::IDNO ? modalResult : 0; }

}  // namespace zyk
