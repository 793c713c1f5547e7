/*
 * Loads the large and small pictures, links them to each of the three button bars and reports a
 * clicked item in a label.
 */
#include <zyk/controls/labels/custom_label.h>
#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/foundation/containers/image_list.h>

#include "wiring.h"

namespace zyk::gallery {

void WireButtonBar(TForm& page) {
  auto* faces = Find<TZYKImageList>(page, "Faces");
  auto* glyphs = Find<TZYKImageList>(page, "Glyphs");
  if (faces) AddPicture(*faces, "FACES", 8, true);
  if (glyphs) AddPicture(*glyphs, "GLYPHS", 4, true);
  for (const char* name : {"Bar", "SmallBar", "SingleBar"}) {
    auto* bar = Find<TZYKButtonBar>(page, name);
    if (!bar) continue;
    // Linked once the lists hold their pictures: a change inside an item does not reach the links.
    bar->SetLargeImageList(faces);
    bar->SetSmallImageList(glyphs);
    Weak<TZYKButtonBar> guard(bar);
    // The section and item numbers index the bar's own lists, so the captions are read at the
    // moment of the click and show any later renaming. The bar is held weakly and tested before it
    // is used.
    bar->OnItemClick = [&page, guard](TObject*, int section, int item) {
      auto* clicked = Find<TZYKLabel>(page, "Clicked");
      if (!guard || !clicked) return;
      const TZYKButtonBarSection& open = *guard->Sections()[section];
      clicked->SetCaption(TCaption("Clicked: " + open.Items()[item]->Caption() + " in " + open.Caption()));
    };
  }
}

}  // namespace zyk::gallery
