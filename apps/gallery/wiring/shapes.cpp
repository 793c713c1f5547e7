/*
 * Fills the page's shapes with pictures and makes a shaped window that a button shows and hides.
 * The window is made once, along with the page's wiring, and stays owned by the page; both its own
 * button and the page's button hold it weakly. Closing it merely hides it, so the same window can
 * come back.
 */
#include <zyk/controls/labels/custom_label.h>
#include <zyk/extended/labels/graphic_label.h>
#include <zyk/extended/regions/region_controls.h>
#include <zyk/extended/regions/region_form.h>
#include <zyk/extended/shapes/shape_button.h>
#include <zyk/extended/shapes/shape_control.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// The shaped form of the page: an ellipse with a raised border, dragged by its face, closed by its button.
TZYKRegionForm* MakeRegionForm(TForm& page) {
  auto* form = New<TZYKRegionForm>(&page);
  form->SetName("RegionForm");
  form->SetCaption(TCaption("zyk region form"));
  form->SetBorderStyle(bsNone);
  form->SetBounds(300, 240, 300, 200);
  form->SetColor(clTeal);
  // Centring on the screen settles where the window appears, so of the bounds above it is the
  // size, 300 by 200, that counts.
  form->SetPosition(poScreenCenter);
  form->Region().SetRegionShape(rsElliptic);
  form->Region().Border().SetBorderStyle(rbRaised);
  auto* title = New<TZYKGraphicLabel>(form);
  title->SetParent(form);
  title->SetBounds(40, 40, 220, 60);
  title->SetCaption(TCaption("Drag me"));
  title->SetTransform(TZYKTransLabelTypes::tmHalfcircle);
  title->SetInteger(2, 150);
  // The title has the form's own colour, so its rectangle does not stand out from the face around
  // the curved text.
  title->SetColor(clTeal);
  title->Font().SetColor(clYellow);
  auto* close = New<TZYKWndButtonShape>(form);
  close->SetParent(form);
  close->SetBounds(110, 120, 80, 36);
  close->SetCaption(TCaption("Close"));
  close->Region().SetRegionShape(rsRoundRect);
  Weak<TZYKRegionForm> guard(form);
  close->OnClick = [guard](TObject*) {
    // Hiding keeps the form alive for the next press of the page's button.
    if (guard) guard->Hide();
  };
  return form;
}

}  // namespace

void WireShapes(TForm& page) {
  const struct {
    const char* component;
    const char* picture;
  } kPictures[] = {{"ShapeStar", "LANDSCAPE"}, {"ShapeLeft", "TILES"}, {"TeethUp", "TILES"}};
  for (const auto& entry : kPictures)
    if (auto* shape = Find<TZYKBaseShape>(page, entry.component)) {
      // TILES is used by two shapes, and each pass fetches a bitmap of its own and frees it after
      // handing it over.
      TBitmap* bitmap = Picture(entry.picture);
      shape->ShapeFill().SetBitmap(bitmap);
      bitmap->Free();
    }
  if (auto* button = Find<TZYKCustomShapeButton>(page, "Btn3DDiamond")) {
    TBitmap* bitmap = Picture("TILES");
    button->ShapeFill().SetBitmap(bitmap);
    bitmap->Free();
  }
  TZYKRegionForm* form = MakeRegionForm(page);
  Weak<TZYKRegionForm> window(form);
  if (auto* open = Find<TZYKWndButtonShape>(page, "OpenRegionForm"))
    open->OnClick = [window](TObject*) {
      if (!window) return;
      // The visible state is asked at each press, so the button also works after the window's own
      // button has hidden it.
      if (window->Visible())
        window->Hide();
      else
        window->Show();
    };
}

}  // namespace zyk::gallery
