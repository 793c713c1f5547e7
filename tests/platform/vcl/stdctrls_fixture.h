// The fixture of the standard controls' tests: a form to put controls on, a round trip through a form file, and
// pixels counted on the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/image.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/panel.h>
#include <zyk/platform/vcl/stdctrls/scroll_bar.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

namespace zyk {

inline TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

class StdCtrls : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TTimer, TBevel, TShape, TPaintBox, TImage, TLabel, TPanel, TGroupBox, TButton, TCheckBox,
                    TRadioButton, TScrollBar>();
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 260);
    form->SetCaption("Controls");
  }
  template <class C>
  C* Add(int left, int top, int width, int height, TWinControl* parent = nullptr) {
    auto* c = New<C>(form);
    c->SetParent(parent ? parent : form);
    c->SetBounds(left, top, width, height);
    return c;
  }
  /// Writes the form as a form file and reads it into a fresh form.
  TForm* RoundTrip() {
    const std::string text = ComponentToText(form);
    auto* copy = New<TForm>(Application);
    TextToComponent(text, copy);
    return copy;
  }
  /// How many pixels of the control's rectangle show the colour.
  int Count(TControl* c, TRect r, TColor color) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += ui.Pixel(c, {x, y}) == color;
    return n;
  }
  int Count(TControl* c, TColor color) { return Count(c, Rect(0, 0, c->Width(), c->Height()), color); }
  void AltKey(const std::string& letter) {
    ui.KeyDown(win::VK_LMENU);
    ui.Type(letter);
    ui.KeyUp(win::VK_LMENU);
  }
  /// With ZYK_PICTURES set to a folder, the screen goes there as NAME.png, for a person to look at.
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
};

}  // namespace zyk
