/*
 * Fills the page's bitmap, image, string and wave lists and connects the controls that show or
 * play their items. WireContainers runs five steps that do not depend on each other; each finds
 * its components by name and does without the part whose component is absent. The handlers run
 * long after these functions have returned, so they capture pointers by value and check the list
 * again at each event. The last step reads the program-wide ZYKContainer instead of the page's own
 * lists.
 */
#include <string>

#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/groups/radio_group.h>
#include <zyk/controls/images/bitmap_image.h>
#include <zyk/controls/images/list_image.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/extended/images/image_list_box.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/containers/string_list.h>
#include <zyk/foundation/containers/wave_list.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

void FillBitmaps(TForm& page) {
  auto* list = Find<TZYKBitmapList>(page, "Bitmaps");
  if (!list) return;
  for (const char* name : {"LANDSCAPE", "NIGHT", "TILES"}) {
    TBitmap* picture = Picture(name);
    list->Items(list->Add(nullptr))->SetBitmap(picture);
    // The loop owns what Picture returns, so picture must not be used after this point.
    picture->Free();
  }
  auto* view = Find<TZYKNImage>(page, "BitmapView");
  auto* choice = Find<TZYKRadioGroup>(page, "BitmapChoice");
  if (!view || !choice) return;
  // The handler may run when the list is already gone; the weak reference then tests false. The
  // index test in show covers a radio group with no choice (a negative index) or with more buttons
  // than the list has items.
  Weak<TZYKBitmapList> guard(list);
  auto show = [guard, view](int index) {
    if (guard && index >= 0 && index < guard->Count()) view->SetBitmap(guard->Items(index)->Bitmap());
  };
  choice->OnChange = [show](TObject*, int index) { show(index); };
  // Setting OnChange shows nothing by itself, so the button chosen at the start is applied once by
  // hand.
  show(choice->ItemIndex());
}

void FillImages(TForm& page) {
  auto* list = Find<TZYKImageList>(page, "Images");
  if (!list) return;
  AddPicture(*list, "GLYPHS", 4, true);
  // FACES goes in after GLYPHS, which is why the note below can call the faces item 2.
  AddPicture(*list, "FACES", 8, true);
  if (auto* box = Find<TZYKImageListBox>(page, "ImageStrip"))
    for (const char* shape : {"Circle", "Square", "Star", "Triangle"}) box->Items().Add(shape);
  auto* face = Find<TZYKLImage>(page, "ImageFace");
  auto* step = Find<TZYKScrollBar>(page, "ImageStep");
  if (!face || !step) return;
  auto* note = Find<TZYKLabel>(page, "ImageIndexNote");
  // The scroll position serves directly as a zero-based face index, and the caption adds one:
  // position 7 reads "this is face 8".
  auto show = [face, note](int index) {
    face->SetIndex(0, index);
    if (note) note->SetCaption(TCaption("Item 2: eight button faces; this is face " + std::to_string(index + 1)));
  };
  step->OnScroll = [show](TObject*, TScrollCode, int& position) { show(position); };
  // The page opens on face 1, whatever position the scroll bar starts at.
  show(0);
}

void FillStrings(TForm& page) {
  auto* list = Find<TZYKStringList>(page, "Strings");
  if (!list) return;
  const char* const kPlanets[] = {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
  const char* const kTips[] = {
      "A container is one component with many items.", "Each item of a string list holds its own lines.",
      "Form files keep the items, compressed if asked.", "List files (.stl) carry them between programs."};
  TStrings* planets = list->Items(list->Add(nullptr))->Items();
  for (const char* line : kPlanets) planets->Add(line);
  TStrings* tips = list->Items(list->Add(nullptr))->Items();
  for (const char* line : kTips) tips->Add(line);
  auto* lines = Find<TZYKListBox>(page, "StringLines");
  auto* choice = Find<TZYKRadioGroup>(page, "StringChoice");
  if (!lines || !choice) return;
  lines->SetBool(2, false);  // one column: no header
  Weak<TZYKStringList> guard(list);
  // Picks the lines of one string list item, with the same guard as the bitmap view; an index out
  // of range leaves the box as it was.
  auto show = [guard, lines](int index) {
    if (guard && index >= 0 && index < guard->Count()) lines->GetItems().Assign(guard->Items(index)->Items());
  };
  choice->OnChange = [show](TObject*, int index) { show(index); };
  show(choice->ItemIndex());
}

void FillWaves(TForm& page) {
  auto* list = Find<TZYKWaveList>(page, "Waves");
  if (!list) return;
  // Ties each sound to its play button and its info label. A missing label or button drops just
  // that part; the sound is still added to the list.
  const struct {
    const char* sound;
    const char* button;
    const char* info;
  } kSounds[] = {{"CHIME", "PlayChime", "ChimeInfo"}, {"BUZZ", "PlayBuzz", "BuzzInfo"}};
  Weak<TZYKWaveList> guard(list);
  for (const auto& entry : kSounds) {
    // The handler keeps this index and not the wave pointer, so it looks the item up again at each
    // click. If BUZZ has index 1 and the list has shrunk to one item, the test 1 < 1 fails and the
    // click does nothing.
    const int index = list->Add(nullptr);
    TZYKWave* wave = list->Items(index)->Wave();
    LoadSound(*wave, entry.sound);
    if (auto* info = Find<TZYKLabel>(page, entry.info)) info->SetCaption(TCaption(WaveText(*wave)));
    if (auto* button = Find<TZYKButton>(page, entry.button))
      button->OnClick = [guard, index](TObject*) {
        if (guard && index < guard->Count()) guard->Items(index)->Wave()->Play();
      };
  }
}

/// What the container control's form file gave the program's shared lists when the page was read: their
/// counts and first text, their glyphs in turn, their sound.
void ShowGlobalLists(TForm& page) {
  if (!ZYKContainer) return;
  // The handlers below hold this reference, so the container object has to live as long as the
  // controls that use it.
  TZYKContainer& global = *ZYKContainer;
  if (auto* image = Find<TZYKLImage>(page, "GlobalImage")) {
    image->SetImageList(global.ImageList());
    Every(page, 700, [image, &global] {
      const int count = global.ImageList()->ItemCount(0);
      // Steps one glyph on and wraps: with 4 glyphs, index 3 gives (3 + 1) % 4 = 0. The count is
      // read anew each time, and the test above keeps an empty item from causing a division by
      // zero.
      if (count > 0) image->SetIndex(0, (image->ImageIndex() + 1) % count);
    });
  }
  if (auto* play = Find<TZYKButton>(page, "GlobalPlay"))
    play->OnClick = [&global](TObject*) {
      if (global.WaveList()->Count() > 0) global.WaveList()->Items(0)->Wave()->Play();
    };
  auto* counts = Find<TZYKLabel>(page, "GlobalCounts");
  if (!counts) return;
  // Builds one line of the summary and keeps the noun in step with the count: "Shared wave list: 1
  // item", but "0 items" and "2 items".
  auto line = [](const char* list, const TZYKCustomContainer& items) {
    return std::string("Shared ") + list + ": " + std::to_string(items.Count()) +
           (items.Count() == 1 ? " item" : " items");
  };
  std::string text = line("bitmap list", *global.BitmapList()) + "\n" + line("image list", *global.ImageList()) + "\n" +
                     line("string list", *global.StringList()) + "\n" + line("wave list", *global.WaveList());
  // The order of the tests matters: Items(0) may be read only once the list is known to have an
  // item, and Strings(0) only once that item has a line.
  if (global.StringList()->Count() > 0 && global.StringList()->Items(0)->Items()->Count() > 0)
    text += "\nIts first text: " + global.StringList()->Items(0)->Items()->Strings(0);
  counts->SetCaption(TCaption(text));
}

}  // namespace

void WireContainers(TForm& page) {
  FillBitmaps(page);
  FillImages(page);
  FillStrings(page);
  FillWaves(page);
  ShowGlobalLists(page);
}

}  // namespace zyk::gallery
