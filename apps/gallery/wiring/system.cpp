/*
 * Wires the components that deal with time, stored settings, form shapes and the system. Some
 * parts work as soon as the page is wired; two windows are loaded on the first press of their
 * buttons and kept for later ones. The tools window is joined there to components that stand on
 * the page, such as the recent files list and the stop watch. Weak references tell the button
 * handlers whether a window still exists, and state such as counters lives inside the handlers
 * themselves.
 */
#include <string>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/controls/groups/radio_group.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/panels/form_display.h>
#include <zyk/forms/mru/mru_list.h>
#include <zyk/forms/timing/stop_watch.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/foundation/timing/timer_pool.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// Three items of one pool, each moving its own display.
void WirePool(TForm& page) {
  auto* pool = Find<TZYKTimerPool>(page, "Pool");
  if (!pool) return;
  auto step = [&page](const char* name) {
    // The bar runs from 0 to 100 and starts again: 99 goes to 100, and 100 goes to 0.
    if (auto* bar = Find<TZYKProgress>(page, name)) bar->SetUserValue((bar->UserValue() + 1) % 101);
  };
  // The items differ by number and interval. At 50 against 200, the fast bar takes about four
  // steps for each step of the middle one.
  pool->AddTimer(1, 50, [step](TObject*) { step("PoolFast"); });
  pool->AddTimer(2, 200, [step](TObject*) { step("PoolMiddle"); });
  pool->AddTimer(3, 1000, [&page, seconds = 0](TObject*) mutable {
    // The count is raised before it is shown, so the first tick reads 1.
    if (auto* led = Find<TZYKLEDLabel>(page, "PoolSlow")) led->SetCaption(TCaption(std::to_string(++seconds)));
  });
}

/// Write stores the page's choices in the INI file, Read back shows what the file holds.
void WireSettings(TForm& page) {
  auto* settings = Find<TZYKIniCtrl>(page, "Settings");
  auto* color = Find<TZYKRadioGroup>(page, "SettingsColor");
  auto* large = Find<TZYKCheckBox>(page, "SettingsLarge");
  auto* state = Find<TZYKLabel>(page, "SettingsState");
  // The button handlers copy these pointers and use them untested, so all four must be there
  // before anything is wired.
  if (!settings || !color || !large || !state) return;
  constexpr const char* kSection = "Gallery";
  if (auto* file = Find<TZYKLabel>(page, "SettingsFile")) file->SetCaption(TCaption(settings->GetIniName()));
  if (auto* write = Find<TZYKButton>(page, "SettingsWrite"))
    write->OnClick = [=](TObject*) {
      // A missing count reads as 0, so the first write stores 1 and shows "1 time"; the second
      // shows "2 times".
      const int times = settings->ReadInteger(kSection, "Written", 0) + 1;
      settings->WriteInteger(kSection, "Colour", color->ItemIndex());
      settings->WriteBool(kSection, "LargePictures", large->Checked());
      settings->WriteInteger(kSection, "Written", times);
      state->SetCaption(TCaption("Written, " + std::to_string(times) + (times == 1 ? " time" : " times")));
    };
  if (auto* read = Find<TZYKButton>(page, "SettingsRead"))
    read->OnClick = [=](TObject*) {
      // The default of -1 cannot be the index of a colour, so it marks a file without a stored
      // choice, and the controls are then left alone.
      const int stored = settings->ReadInteger(kSection, "Colour", -1);
      if (stored < 0) {
        state->SetCaption(TCaption("The file holds nothing yet"));
        return;
      }
      // The file may hold an index the group does not have. With three items, a stored 2 is
      // chosen, while a stored 5 gives -1, no choice.
      color->SetItemIndex(stored < color->Items().Count() ? stored : -1);
      large->SetChecked(settings->ReadBool(kSection, "LargePictures", false));
      state->SetCaption(TCaption("Read back: colour " + std::to_string(stored + 1) + ", large pictures " +
                                 (large->Checked() ? "on" : "off")));
    };
}

// The order here is the order in which the Next button goes through the shapes.
constexpr TZYKRegionShape kShapes[] = {rsStar,    rsElliptic, rsRoundShield, rsDiamond,
                                       rsOctagon, rsComb,     rsHalfRound,   rsRoundRect};

void SetShape(TForm& form, TZYKRegionShape shape) {
  if (auto* component = Find<TZYKFormShape>(form, "Shape")) component->Region().SetRegionShape(shape);
}

/// A shaped form inside the page's form display, and another in a window of its own.
void WireShape(TForm& page) {
  auto* display = Find<TZYKFormDisplay>(page, "ShapeDisplay");
  if (!display) return;
  TForm* shown = LoadForm(display, "GALLERYSHAPE");
  if (!shown) return;
  if (auto* component = Find<TZYKFormShape>(*shown, "Shape")) component->SetBoolean(1, false);  // stays in place
  // The form must be embedded before the steps below, which act on the window it has afterwards.
  display->Execute(shown);
  // Embedding gave the form another window: the shape takes it on and shapes it.
  if (auto* component = Find<TZYKFormShape>(*shown, "Shape")) {
    component->SetEnabled(false);
    component->SetEnabled(true);
    component->ReRegion();
  }
  Weak<TForm> inside(shown);
  if (auto* next = Find<TZYKButton>(page, "ShapeNext"))
    next->OnClick = [inside, at = 0](TObject*) mutable {
      // The count starts at 0 and is raised first, so the first press gives the second entry,
      // rsElliptic. After index 7 it returns to 0, the star.
      at = (at + 1) % static_cast<int>(std::size(kShapes));
      if (inside) SetShape(*inside.Get(), kShapes[at]);
    };
  if (auto* open = Find<TZYKButton>(page, "ShapeWindow"))
    open->OnClick = [&page, window = Weak<TForm>()](TObject*) mutable {
      // The reference starts empty, so the first press loads the form. Later presses reuse it, and
      // a form that has been destroyed in between is loaded anew.
      if (!window) {
        TForm* form = LoadForm(&page, "GALLERYSHAPE");
        // When loading fails the reference stays empty, and the next press tries again.
        if (!form) return;
        form->SetPosition(poScreenCenter);
        window = Weak<TForm>(form);
      }
      TForm& form = *window.Get();
      // From here on the window exists, and the press turns it on or off.
      if (form.Visible()) {
        form.Hide();
      } else {
        form.Show();
      }
    };
}

/// A window of the system components: recent files in the File menu and behind a button, a stop watch, hints in
/// a bevelled window or in balloons, and what the system information component reads of this machine.
void WireSystemTools(TForm& page) {
  auto* open = Find<TZYKButton>(page, "SysToolsOpen");
  if (!open) return;
  open->OnClick = [&page, window = Weak<TForm>()](TObject*) mutable {
    // Everything inside this branch runs once for each window made, so later presses do not set
    // the handlers again.
    if (!window) {
      TForm* form = LoadForm(&page, "GALLERYSYSTOOLS");
      if (!form) return;
      window = Weak<TForm>(form);
      WireDesktopTools(page, *form);
      auto* recent = Find<TZYKMRUList>(page, "Recent");
      auto* chosen = Find<TZYKLabel>(*form, "RecentChosen");
      // The list stands on the page and the label in the window; the menu, the button and the
      // handlers are joined only when both were found.
      if (recent && chosen) {
        // The page's list shows in this window's File menu and behind its button.
        recent->SetMenuItem(Find<TMenuItem>(*form, "ToolsOpen"));
        recent->SetButton(Find<TZYKSpeedButton>(*form, "RecentButton"));
        recent->OnClick = [chosen](TObject*, const std::string& value, bool&) {
          chosen->SetCaption(TCaption("Chosen: " + value));
        };
        if (auto* add = Find<TZYKButton>(*form, "RecentAdd"))
          add->OnClick = [recent, n = 0](TObject*) mutable {
            // The counter belongs to the handler, so each press adds a new name: "letter 1.txt",
            // then "letter 2.txt".
            recent->Add("/home/gallery/Documents/Projects/Letters/letter " + std::to_string(++n) + ".txt");
          };
      }
      if (auto* watch = Find<TZYKStopWatch>(page, "Watch")) {
        // The page's stop watch gets its display before the start button can set it going.
        watch->SetControl(Find<TZYKLabel>(*form, "WatchShown"));
        if (auto* start = Find<TZYKButton>(*form, "WatchStart")) start->OnClick = [watch](TObject*) { watch->Start(); };
        if (auto* split = Find<TZYKButton>(*form, "WatchStop")) split->OnClick = [watch](TObject*) { watch->Stop(); };
      }
      WireBalloons(page, *form);
      WireFileTools(page, *form);
    }
    // Showing stands outside the branch, so a press also brings back a window that was closed by
    // hiding.
    window.Get()->Show();
  };
}

}  // namespace

void WireSystem(TForm& page) {
  WirePool(page);
  WireSettings(page);
  WireShape(page);
  WireAddOns(page);
  WireSystemTools(page);
}

}  // namespace zyk::gallery
