#include "pages.h"

#include <functional>
#include <string>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/boxes/group_box.h>
#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/labels/dock_label.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/extended/edges/draw_edge.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

#include "gallery_form.h"

namespace zyk::gallery {

void RegisterGalleryClasses() {
  RegisterClasses<TZYKImageList, TZYKGroupBox, TZYKSimpleLabel, TZYKLabel, TZYKDockLabel, TZYKSimplePanel,
                  TZYKBackPanel, TZYKDrawEdge, TZYKProgress, TZYKScrollBox>();
}

namespace {

template <class T>
T* Find(TForm& page, const char* name) {
  return Cast<T>(page.FindComponent(name));
}

/// A picture of the program's resources, or an empty bitmap when it is missing.
TBitmap* Picture(const char* name) {
  auto* bitmap = New<TBitmap>();
  bitmap->LoadFromResourceName(0, name);
  return bitmap;
}

/// The picture as one image of an item of the list.
void AddPicture(TZYKImageList& list, const char* name, int count) {
  TBitmap* bitmap = Picture(name);
  auto* item = Cast<TZYKImageListItem>(list.Items(list.Add(nullptr)));
  item->ConvertBmpToIML(bitmap, count, false);
  bitmap->Free();
}

/// A timer of the page that calls `tick` every `ms` milliseconds.
void Every(TForm& page, int ms, std::function<void()> tick) {
  auto* timer = New<TTimer>(&page);
  timer->SetInterval(ms);
  timer->OnTimer = [tick = std::move(tick)](TObject*) { tick(); };
}

void WireStandard(TForm& page) {
  if (auto* list = Find<TZYKImageList>(page, "Pictures")) AddPicture(*list, "TILES", 1);
  // The bars move as long as the page lives.
  Every(page, 80, [&page] {
    for (const char* name : {"ProgressBar", "ProgressSegments", "ProgressColors", "ProgressVertical", "ProgressUp"}) {
      if (auto* bar = Find<TZYKProgress>(page, name)) bar->SetUserValue((bar->UserValue() + 1) % 101);
    }
  });
}

}  // namespace

void WirePage(std::string_view name, TForm& page) {
  if (name == "standard") WireStandard(page);
}

}  // namespace zyk::gallery
