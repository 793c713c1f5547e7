/*
 * Draws the component palette and keeps the choice of one class on it. Tabs and buttons come from
 * PalettePages(); ShowPage() builds buttons for just the page in view and frees those of the page
 * before. The choice is held by the bar, not by a button, so it outlasts a change of page. A click
 * goes through ButtonClicked(), which brings the buttons up to date first and then reports through
 * OnChoose.
 */
#include "palette/palette_bar.h"

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/vcl/comctrls/tab_control.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

#include "palette/palette_pictures.h"

namespace zyk::designer {

namespace {
constexpr int kButtonSize = kPalettePictureSize + 4;
constexpr int kTabsHeight = 24;
}  // namespace

ZYK_CLASS_DEFINITION(TPaletteButton)
void TPaletteButton::Describe(ClassBuilder<TPaletteButton>& c) {}

void TPaletteButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csClickEvents});
  SetBounds(0, 0, kButtonSize, kButtonSize);
  SetShowHint(true);
}

void TPaletteButton::SetComponentClass(const ClassInfo* cls) {
  class_ = cls;
  picture_ = PalettePicture(cls);
  SetHint(cls ? std::string(cls->Name()) : std::string());
  Invalidate();
}

void TPaletteButton::SetDown(bool value) {
  if (down_ == value) return;
  down_ = value;
  Invalidate();
}

void TPaletteButton::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(ClientRect());
  win::RECT r = ClientRect();
  win::DrawEdge(canvas.Handle(), &r, down_ ? win::EDGE_SUNKEN : win::EDGE_RAISED, win::BF_RECT);
  // Centres the picture and moves it one pixel right and down while the button is down: a 28 pixel
  // button with a 24 pixel picture gives 2 when up and 3 when down.
  const int offset = (Width() - kPalettePictureSize) / 2 + (down_ ? 1 : 0);
  if (picture_) canvas.Draw(offset, offset, picture_.Get());
}

ZYK_CLASS_DEFINITION(TPaletteBar)
void TPaletteBar::Describe(ClassBuilder<TPaletteBar>& c) {}

void TPaletteBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBevelOuter(bvNone);
  SetHeight(kTabsHeight + kButtonSize + 8);
  tabs_ = New<TTabControl>(this);
  tabs_->SetParent(this);
  tabs_->SetAlign(alClient);
  tabs_->OnChange = [this](TObject*) { ShowPage(tabs_->TabIndex()); };
  Reload();
}

void TPaletteBar::Reload() {
  tabs_->Tabs().Clear();
  for (const PalettePage& page : PalettePages()) tabs_->Tabs().Add(page.name);
  if (tabs_->Tabs().Count() > 0) tabs_->SetTabIndex(0);
  ShowPage(tabs_->TabIndex());
}

int TPaletteBar::PageIndex() const { return tabs_->TabIndex(); }

void TPaletteBar::SetPageIndex(int index) {
  tabs_->SetTabIndex(index);
  ShowPage(tabs_->TabIndex());
}

void TPaletteBar::ShowPage(int index) {
  for (TPaletteButton* b : buttons_) b->Free();
  buttons_.clear();
  const auto& pages = PalettePages();
  // An index outside the pages, such as -1, leaves the palette without buttons, since the old ones
  // are already freed.
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  const TRect area = tabs_->DisplayRect();
  int x = area.Left + 2;
  for (const ClassInfo* cls : pages[static_cast<size_t>(index)].classes) {
    auto* button = New<TPaletteButton>(this);
    button->SetComponentClass(cls);
    button->SetBounds(x, area.Top + 2, kButtonSize, kButtonSize);
    // Takes the state from chosen_, so a class chosen earlier shows as down again when its page
    // comes back.
    button->SetDown(cls == chosen_);
    button->OnClick = [this, button](TObject*) { ButtonClicked(button); };
    button->SetParent(tabs_);
    buttons_.push_back(button);
    x += kButtonSize + 1;
  }
}

void TPaletteBar::ButtonClicked(TPaletteButton* button) {
  // Read before ClearChoice(), which lifts every button. A click on the button that is already
  // down takes the choice back and reports nullptr.
  const bool again = button->Down();
  ClearChoice();
  if (again) {
    OnChoose(nullptr);
    return;
  }
  button->SetDown(true);
  chosen_ = button->ComponentClass();
  OnChoose(chosen_);
}

void TPaletteBar::ClearChoice() {
  chosen_ = nullptr;
  for (TPaletteButton* b : buttons_) b->SetDown(false);
}

}  // namespace zyk::designer
