#include <utility>

#include <zyk/extended/clocks/clock.h>
#include <zyk/extended/fills/progress_shadow_fills.h>
#include <zyk/extended/labels/scroll_text.h>
#include <zyk/foundation/containers/image_list.h>

#include "wiring.h"

namespace zyk::gallery {

void WireTimeAndLines(TForm& page) {
  if (auto* list = Find<TZYKImageList>(page, "Pictures")) {
    AddPicture(*list, "TILES", 1);
    // Linked once the item holds its picture: a change inside an item does not reach the links.
    if (auto* fill = Find<TZYKProgressFill>(page, "ProgressPicture")) fill->SetImageList(list);
  }
  // A pattern brush of the tiles, and the landscape stretched over the bar.
  for (const auto& [name, picture] :
       {std::pair{"ProgressPattern", "TILES"}, std::pair{"ProgressBitmap", "LANDSCAPE"}}) {
    auto* fill = Find<TZYKProgressFill>(page, name);
    TBitmap* bitmap = Picture(picture);
    if (fill) fill->FillObject().SetBitmap(bitmap);
    bitmap->Free();
  }
  for (const char* name : {"ScrollMarquee", "ScrollTicker", "ScrollOver"})
    if (auto* text = Find<TZYKScrollText>(page, name)) text->ExecuteEnh(text->Steps() * 2 / 5);  // in sight at once
  if (auto* clock = Find<TZYKClock>(page, "ClockStopwatch")) clock->StartStpWatch();
  if (auto* clock = Find<TZYKClock>(page, "ClockCountdown")) {
    // Half a minute, then the alarm; it starts again once the alarm has rung.
    clock->Countdown().SetTime(TZYKTimeInterval::kMinute, 0);
    clock->Countdown().SetTime(TZYKTimeInterval::kSecond, 30);
    clock->SetRepeatAlarm(3);
    clock->StartCountdown();
    Weak<TZYKClock> guard(clock);
    Every(page, 1000, [guard] {
      if (guard && guard->Mode() == cmNormal && !guard->Ringing()) guard->StartCountdown();
    });
  }
  // The progress fills fill up and start again.
  Every(page, 200, [&page] {
    for (const char* name :
         {"ProgressBrush", "ProgressGradient", "ProgressHatch", "ProgressPicture", "ProgressPattern", "ProgressBitmap"})
      if (auto* fill = Find<TZYKProgressFill>(page, name)) fill->SetPosition((fill->Position() + 1) % 101);
  });
}

}  // namespace zyk::gallery
