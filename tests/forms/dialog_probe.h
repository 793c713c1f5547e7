// What the dialog tests look for on the form a dialog runs: its controls by class and caption, and a picture of the
// screen for a person to look at.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

/// The form's components of class T, in the order they were made.
template <class T>
std::vector<T*> ComponentsOf(TCustomForm& form) {
  std::vector<T*> found;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* c = Cast<T>(form.Components(i))) found.push_back(c);
  return found;
}

/// The form's button with that caption, nullptr for none.
inline TButton* ButtonCaptioned(TCustomForm& form, const std::string& caption) {
  for (TButton* b : ComponentsOf<TButton>(form))
    if (b->Caption() == caption) return b;
  return nullptr;
}

/// With ZYK_PICTURES set to a folder, the screen goes there as NAME.png.
inline void Look(const TestUi& ui, const std::string& name) {
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
}

}  // namespace zyk
