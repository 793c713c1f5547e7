// The form add-ons: a form of their own that the page opens, and the page's journal of what they report.
#include <string>

#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/forms/shadow/form_shadow.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/forms/sysmenu/sys_menu.h>
#include <zyk/foundation/windows/positioning.h>
#include <zyk/platform/rtl/lists/strings_list.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// A line at the end of the journal, which keeps its last hundred lines in view.
void Note(Weak<TZYKListBox> journal, const std::string& line) {
  // The journal is held weakly because the handlers that write to it can outlive it. With no list
  // box found, or one already freed, the line is dropped.
  if (!journal) return;
  TStrings& items = journal->GetItems();
  items.Add(line);
  while (items.Count() > 100) items.Delete(0);
  // Taken after the trimming, which shifts the indices: once the list is full the last line is 99,
  // not 100. Selecting it is what moves the view to the newest line.
  journal->SetInteger(TZYKListBox::kItemIndex, items.Count() - 1);
}

// Builds the drop handler shared by the page, the form and the panel; `where` is copied into it,
// since the handler runs long after this call has returned. A drop of three files adds four lines:
// the summary, then one for each name.
TZYKFMDragDropEvent NoteDrops(Weak<TZYKListBox> journal, std::string where) {
  return [journal, where](TObject*, int count, int x, int y, TStrings* names) {
    Note(journal, std::to_string(count) + " file(s) dropped on " + where + " at " + std::to_string(x) + ", " +
                      std::to_string(y));
    for (int i = 0; i < names->Count(); ++i) Note(journal, "  " + names->Strings(i));
  };
}

/// The caption in each paint mode, and the background as a gradient or a tiled picture.
void WireLooks(TForm& form) {
  // The caption part and the background part are wired separately, so a missing component in one
  // does not stop the other.
  auto* styler = Find<TZYKFormStyler>(form, "AddOnStyler");
  if (auto* mode = Find<TZYKButton>(form, "AddOnCaptionMode"); mode && styler) {
    styler->OnPaint = [](TObject*, TCanvas* canvas, TRect dest) {
      // Stripes 16 pixels wide whose colour comes from the canvas position: from a left edge of 0
      // the first is olive, the one at 16 maroon, the one at 32 olive again.
      for (int x = dest.Left; x < dest.Right; x += 16) {
        canvas->Brush().SetColor((x / 16) % 2 ? clMaroon : clOlive);
        canvas->FillRect(Rect(x, dest.Top, x + 16, dest.Bottom));
      }
    };
    styler->OnCaptionPaint = [](TObject*, TCanvas* canvas, TRect dest) {
      canvas->Font().SetColor(clWhite);
      canvas->TextRect(dest, dest.Left + 4, dest.Top + 2, "Painted by the application");
    };
    mode->OnClick = [styler, mode](TObject*) {
      // Each click moves one step round the ring: styled, owner-drawn, plain, styled. The step
      // starts from the styler's present mode, and `next` is worked out once so that the mode set
      // and the button's caption agree.
      const TZYKPaintMode next = styler->PaintMode() == pcControl     ? pcOwnerDraw
                                 : styler->PaintMode() == pcOwnerDraw ? pcNone
                                                                      : pcControl;
      styler->SetPaintMode(next);
      mode->SetCaption(TCaption(next == pcControl     ? "Caption: styled"
                                : next == pcOwnerDraw ? "Caption: owner-drawn"
                                                      : "Caption: plain"));
    };
  }
  auto* back = Find<TZYKBack>(form, "AddOnBack");
  auto* pictures = Find<TZYKImageList>(form, "AddOnPictures");
  if (auto* toggle = Find<TZYKButton>(form, "AddOnBackToggle"); toggle && back && pictures) {
    AddPicture(*pictures, "TILES", 1);
    toggle->OnClick = [back, pictures, toggle](TObject*) {
      // The component itself holds the state: no image list means the gradient is showing, so this
      // click turns the tiles on. No separate flag has to be kept in step with it.
      const bool tiled = back->ImageList() == nullptr;
      back->SetImageList(tiled ? pictures : nullptr);
      toggle->SetCaption(TCaption(tiled ? "Background: tiles" : "Background: gradient"));
    };
  }
}

void WireAddOnForm(TForm& form, Weak<TZYKListBox> journal) {
  auto* state = Find<TZYKLabel>(form, "AddOnState");
  if (auto* placer = Find<TZYKForm>(form, "Placer")) {
    placer->OnFMDragDrop = NoteDrops(journal, "the form");
    Weak<TForm> self(&form);
    // `state` was found on this same form, so the weak reference to the form is tested before the
    // label is touched.
    placer->OnMove = [self, state, journal](TObject*) {
      if (!self) return;
      const std::string place = "At " + std::to_string(self->Left()) + ", " + std::to_string(self->Top());
      if (state) state->SetCaption(TCaption(place));
      Note(journal, place);
    };
    placer->OnSize = [journal](TObject*, uint16_t w, uint16_t h, uint16_t) {
      Note(journal, "Sized to " + std::to_string(w) + " x " + std::to_string(h));
    };
    placer->OnNoRestoreData = [journal](TObject*) { Note(journal, "No saved place yet"); };
  }
  if (auto* drop = Find<TZYKFMDrop>(form, "AddOnDrop")) drop->OnFMDragDrop = NoteDrops(journal, "the panel");
  WireLooks(form);
  // The form is captured by reference, as the menu was found on it. Every choice is noted first;
  // then entry 0 centres the form and entry 2 flips its shadow, while other entries are only
  // noted.
  if (auto* menu = Find<TZYKSysMenu>(form, "AddOnSysMenu"))
    menu->OnClick = [&form, journal](TObject*, int index, const std::string& caption) {
      Note(journal, "Window menu: " + caption);
      if (index == 0) ZYKCenterForm(&form);
      if (index == 2)
        if (auto* shadow = Find<TZYKFormShadow>(form, "AddOnShadow")) shadow->SetEnabled(!shadow->Enabled());
    };
}

}  // namespace

void WireAddOns(TForm& page) {
  Weak<TZYKListBox> journal(Find<TZYKListBox>(page, "AddOnJournal"));
  // Wired before the add-on form is loaded, so drops on the page reach the journal even when that
  // form cannot be loaded.
  if (auto* drop = Find<TZYKFMDrop>(page, "PageDrop")) drop->OnFMDragDrop = NoteDrops(journal, "the journal");
  // Made with the page, shown on demand.
  TForm* form = LoadForm(&page, "GALLERYADDONS");
  if (!form) return;
  WireAddOnForm(*form, journal);
  // The button only shows and hides the one form made with the page, so its wiring and its
  // component settings last from one opening to the next.
  if (auto* open = Find<TZYKButton>(page, "AddOnOpen"))
    open->OnClick = [window = Weak<TForm>(form)](TObject*) {
      if (!window) return;
      if (window->Visible())
        window->Hide();
      else
        window->Show();
    };
}

}  // namespace zyk::gallery
