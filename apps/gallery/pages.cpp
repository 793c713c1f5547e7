#include "pages.h"

#include <functional>
#include <string>

#include <zyk/controls/animation/ani_ctrl.h>
#include <zyk/controls/base/panels.h>
#include <zyk/controls/boxes/group_box.h>
#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/buttons/check_box.h>
#include <zyk/controls/buttons/mm_button.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/radio_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/controls/buttons/three_d_button.h>
#include <zyk/controls/groups/check_group.h>
#include <zyk/controls/groups/radio_group.h>
#include <zyk/controls/images/list_image.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/labels/dock_label.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/controls/sound/wave_comp.h>
#include <zyk/controls/spin/spin_button.h>
#include <zyk/controls/timers/hi_timer.h>
#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/combo_box.h>
#include <zyk/extended/combo/device_combo_boxes.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/edges/draw_edge.h>
#include <zyk/extended/fills/fill.h>
#include <zyk/extended/fills/label_fill.h>
#include <zyk/extended/images/image_combo_box.h>
#include <zyk/extended/images/image_list_box.h>
#include <zyk/extended/labels/information_label.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/extended/wizard/assist.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

#include "gallery_form.h"

namespace zyk::gallery {

void RegisterGalleryClasses() {
  RegisterClasses<TZYKImageList, TZYKGroupBox, TZYKSimpleLabel, TZYKLabel, TZYKDockLabel, TZYKSimplePanel,
                  TZYKBackPanel, TZYKDrawEdge, TZYKProgress, TZYKScrollBox, TZYKSpeedButton, TZYKOfficeButton,
                  TZYKButton, TZYKCheckBox, TZYKRadioButton, TZYKScrollBar, TZYKSpinButton, TZYKLEDLabel,
                  TZYKRadioGroup, TZYKCheckGroup>();
  RegisterClasses<TZYKPanelFill, TZYKFill, TZYKLabelFill, TZYKLImage, TZYKAniCtrl, TZYKAssist, TZYKStatusBar,
                  TZYKInformationLabel, TZYKListBox, TZYKImageListBox, TZYKComboBox, TZYKImageComboBox,
                  TZYKColorComboBox, TZYKFontComboBox, TZYKFontSizeComboBox, TZYKPrinterComboBox, TZYKDriveComboBox,
                  TZYKMMButton, TZYK3DEffectButton, TZYKHiTimer, TZYKWaveComp>();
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
  if (auto* check = Find<TZYKCheckBox>(page, "CheckTwo")) check->SetChecked(true);
  if (auto* radio = Find<TZYKRadioButton>(page, "RadioOne")) radio->SetChecked(true);
  // The bars move as long as the page lives.
  Every(page, 80, [&page] {
    for (const char* name : {"ProgressBar", "ProgressSegments", "ProgressColors", "ProgressVertical", "ProgressUp"}) {
      if (auto* bar = Find<TZYKProgress>(page, name)) bar->SetUserValue((bar->UserValue() + 1) % 101);
    }
  });
}

void WireExtended(TForm& page) {
  if (auto* list = Find<TZYKImageList>(page, "Pictures")) {
    AddPicture(*list, "LANDSCAPE", 1);
    AddPicture(*list, "GLYPHS", 4);  // the frames of the animation
  }
  if (auto* animation = Find<TZYKAniCtrl>(page, "Animation")) animation->Play();
  if (auto* bar = Find<TZYKStatusBar>(page, "StatusBar")) bar->SetSimpleText("A status bar of the library");
}

void WireEdit(TForm& page) {
  if (auto* list = Find<TZYKImageList>(page, "Pictures")) AddPicture(*list, "GLYPHS", 4);
  if (auto* box = Find<TZYKListBox>(page, "ListBox")) {
    THeaderSections& columns = box->HeaderSections();
    const struct {
      const char* text;
      int width;
    } kColumns[] = {{"Name", 140}, {"Size", 80}, {"Kind", 180}};
    while (columns.Count() < 3) columns.Add();
    for (int i = 0; i < 3; ++i) {
      columns.Items(i)->SetText(kColumns[i].text);
      columns.Items(i)->SetWidth(kColumns[i].width);
    }
    for (int i = 1; i <= 40; ++i)
      box->GetItems().Add("document-" + std::to_string(i) + ".txt;" + std::to_string(i * 37 % 900 + 12) + " KB;" +
                          (i % 3 == 0   ? "Picture"
                           : i % 3 == 1 ? "Text"
                                        : "Sound"));
  }
  const char* const kShapes[] = {"Circle", "Square", "Star", "Triangle"};
  if (auto* box = Find<TZYKImageListBox>(page, "ImageListBox"))
    for (const char* shape : kShapes) box->Items().Add(shape);
  if (auto* box = Find<TZYKImageComboBox>(page, "ImageComboBox")) {
    for (const char* shape : kShapes) box->Items().Add(shape);
    box->SetItemIndex(2);
  }
  if (auto* box = Find<TZYKComboBox>(page, "ComboBox")) {
    for (const char* word : {"Apple", "Apricot", "Banana", "Cherry", "Grape", "Lemon", "Orange", "Peach"})
      box->Items().Add(word);
    box->SetItemIndex(0);
  }
}

void WireMultimedia(TForm& page) {
  auto* timer = Find<TZYKHiTimer>(page, "HiTimer");
  if (!timer) return;
  timer->SetInterval(40);
  timer->SetOnTimer([&page](TObject*) {
    static int ticks = 0;
    ++ticks;
    if (auto* bar = Find<TZYKProgress>(page, "TimerBar")) bar->SetUserValue(ticks % 101);
    if (auto* led = Find<TZYKLEDLabel>(page, "TimerLed")) led->SetCaption(TCaption(std::to_string(ticks)));
  });
  timer->SetEnabled(true);
}

}  // namespace

void WirePage(std::string_view name, TForm& page) {
  if (name == "standard") WireStandard(page);
  if (name == "extended") WireExtended(page);
  if (name == "edit") WireEdit(page);
  if (name == "multimedia") WireMultimedia(page);
}

}  // namespace zyk::gallery
