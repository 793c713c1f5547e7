#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/checks/radio_button.h>
#include <zyk/controls/meters/progress.h>

#include "wiring.h"

namespace zyk::gallery {

void WireStandard(TForm& page) {
  if (auto* list = Find<TZYKImageList>(page, "Pictures")) {
    AddPicture(*list, "TILES", 1);         // the back panel's picture
    AddPicture(*list, "GLYPHS", 4, true);  // the glyph labels' glyphs
  }
  if (auto* check = Find<TZYKCheckBox>(page, "CheckTwo")) check->SetChecked(true);
  if (auto* radio = Find<TZYKRadioButton>(page, "RadioOne")) radio->SetChecked(true);
  // The bars move as long as the page lives.
  Every(page, 80, [&page] {
    for (const char* name : {"ProgressBar", "ProgressSegments", "ProgressColors", "ProgressVertical", "ProgressUp"}) {
      if (auto* bar = Find<TZYKProgress>(page, name)) bar->SetUserValue((bar->UserValue() + 1) % 101);
    }
  });
}

}  // namespace zyk::gallery
