/*
 * Drives the hint balloons and the system summary of the tools window. The hint and information
 * components are looked up on the page, the controls that trigger or show them on the tools
 * window, so both forms are needed together. Mouse moves and a timer share one small walk state: a
 * move takes the balloon to the mouse, and quiet ticks let the timer lead it round the panel. A
 * second timer rewrites the summary text.
 */
#include <cstdio>
#include <memory>
#include <string>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/forms/hints/bevel_hint.h>
#include <zyk/forms/hints/shape_hint.h>
#include <zyk/forms/system/sys_info.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

// Both tables are indexed with the numeric values of the hint style and the hint position, so
// their order must stay that of the two enumerations.
constexpr const char* kStyleNames[] = {"rectangle",       "rounded rectangle",       "ellipse",
                                       "nosed rectangle", "nosed rounded rectangle", "nosed ellipse"};
constexpr const char* kSideNames[] = {"above left", "above right", "below left", "below right"};

/// A balloon that follows the mouse over the panel; left alone, it walks round the panel in each shape in turn.
void WireFollower(TForm& page, TForm& tools) {
  auto* area = Find<TZYKSimplePanel>(tools, "BalloonArea");
  auto* follower = Find<TZYKMessageHint>(page, "BalloonFollower");
  if (!area || !follower) return;
  struct Walk {
    int step = 0;
    int quiet = 0;  // ticks since the mouse last moved over the panel
  };
  // Shared ownership, because the mouse handler and the timer both outlive this function and must
  // see the same counters.
  auto walk = std::make_shared<Walk>();
  const auto follow = [follower, walk](TObject* sender, TShiftState, int x, int y) {
    // The coordinates are relative to whichever control sent the event, so the conversion goes
    // through the sender. That lets one handler serve both the panel and the note label; the
    // balloon's text keeps the local numbers.
    auto* control = Cast<TControl>(sender);
    if (!control) return;
    const TPoint at = control->ClientToScreen({x, y});
    walk->quiet = 0;
    follower->ShowMessage(std::to_string(x) + ", " + std::to_string(y), at.X, at.Y);
  };
  area->OnMouseMove = follow;
  if (auto* note = Find<TZYKLabel>(tools, "BalloonNote")) note->OnMouseMove = follow;
  Every(tools, 900, [&tools, area, follower, walk] {
    // Leaves before the counters are touched, so the walk goes on from the same step when the
    // window is shown again.
    if (!tools.Visible()) {
      follower->HideMessage();
      return;
    }
    // After a move sets `quiet` to 0, the next tick makes it 1 and stops here; the one after makes
    // it 2 and walks. The balloon therefore rests with the mouse for between one and two ticks of
    // 900 ms.
    if (++walk->quiet < 2) return;
    const int step = walk->step++;
    // The shape changes with each step, the side after every six. Step 7 gives shape 1 (rounded
    // rectangle), side 1 (above right) and point 7, the middle of the left edge. After 24 steps
    // the whole sequence repeats.
    const auto style = static_cast<TZYKHintStyle>(step % 6);
    const auto side = static_cast<TZYKHintPosition>((step / 6) % 4);
    follower->SetStyle(style);
    follower->SetPosition(side);
    // The corners and the middles of the panel's edges, in turn.
    const TPoint points[] = {{0, 0},
                             {area->Width() / 2, 0},
                             {area->Width(), 0},
                             {area->Width(), area->Height() / 2},
                             {area->Width(), area->Height()},
                             {area->Width() / 2, area->Height()},
                             {0, area->Height()},
                             {0, area->Height() / 2}};
    // Worked out afresh on each step from the panel's present size and place, so the walk follows
    // a moved or resized window.
    const TPoint at = area->ClientToScreen(points[step % 8]);
    follower->ShowMessage(std::string(kStyleNames[style]) + ", " + kSideNames[side], at.X, at.Y);
  });
}

void WireBalloonSwitches(TForm& page, TForm& tools) {
  auto* shapeHint = Find<TZYKShapeHint>(page, "ShapeHint");
  // Switching on enables the shape hint alone; only switching off also touches the bevelled one.
  if (auto* on = Find<TZYKCheckBox>(tools, "BalloonHintsOn"); on && shapeHint)
    on->OnClick = [&page, on, shapeHint](TObject*) {
      shapeHint->SetEnabled(on->Checked());
      // Switched off, the hints go back to the page's bevelled window.
      if (!on->Checked())
        if (auto* bevel = Find<TZYKHint>(page, "BevelHint")) bevel->SetEnabled(true);
    };
  auto* message = Find<TZYKMessageHint>(page, "BalloonClick");
  if (auto* button = Find<TZYKButton>(tools, "BalloonMessage"); button && message)
    button->OnClick = [button, message](TObject*) {
      message->ShowControlMessage(button, "A message in a balloon. Click anywhere and it goes.");
    };
}

std::string SystemText(const TZYKSysInfo& info) {
  char memory[160];
  // The size passed bounds the line to 159 characters and its terminator. The temporary string
  // behind `c_str()` lives until the call has ended.
  std::snprintf(memory, sizeof memory, "Memory: %d KB free of %d KB (%s in use); swap %d KB free of %d KB",
                info.GetInfoLongInt(TZYKSysInfo::inMemPhysFree), info.GetInfoLongInt(TZYKSysInfo::inMemPhysTotal),
                info.GetInfoString(TZYKSysInfo::isMemoryLoaded).c_str(),
                info.GetInfoLongInt(TZYKSysInfo::inMemPageFree), info.GetInfoLongInt(TZYKSysInfo::inMemPageTotal));
  return "User: " + info.GetInfoString(TZYKSysInfo::isCurrentUser) + " on " +
         info.GetInfoString(TZYKSysInfo::isComputername) + ", registered to " +
         info.GetInfoString(TZYKSysInfo::isRegisteredOwner) + "\n" + info.GetInfoString(TZYKSysInfo::isPlatform) + " " +
         info.GetInfoString(TZYKSysInfo::isVersionWIN) + ", " + std::to_string(info.ProcessorNumber()) +
         " processors (" + info.GetInfoString(TZYKSysInfo::isProcessorType) + ")\n" + memory + "\n" +
         "Screen: " + std::to_string(info.GetInfoLongInt(TZYKSysInfo::inScreenWidth)) + " x " +
         std::to_string(info.GetInfoLongInt(TZYKSysInfo::inScreenHeight)) + ", " + std::to_string(info.ColorDepth()) +
         " bits; language " + info.GetInfoString(TZYKSysInfo::isDefaultLanguageString) + "\nTime zone " +
         info.GetInfoString(TZYKSysInfo::isTimeZone) + "; decimal '" + info.GetLocalInfo(15) + "', money '" +
         info.GetLocalInfo(19) + "'\nSettings folder: " + info.GetInfoString(TZYKSysInfo::isWinPath) +
         "\nTemporary folder: " + info.GetInfoString(TZYKSysInfo::isTempPath);
}

void WireSysInfo(TForm& page, TForm& tools) {
  auto* info = Find<TZYKSysInfo>(page, "SysInfo");
  auto* text = Find<TZYKLabel>(tools, "SysInfoText");
  if (!info || !text) return;
  const auto show = [info, text] { text->SetCaption(TCaption(SystemText(*info))); };
  // Fills the label at once instead of leaving it to the timer. The timer runs the same lambda,
  // which rebuilds the whole text, not just the memory line.
  show();
  Every(tools, 2000, show);  // the free memory moves
}

}  // namespace

// The three parts look up their own components, so one that is missing leaves the other parts
// working.
void WireBalloons(TForm& page, TForm& tools) {
  WireFollower(page, tools);
  WireBalloonSwitches(page, tools);
  WireSysInfo(page, tools);
}

}  // namespace zyk::gallery
