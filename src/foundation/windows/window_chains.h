// The hooks stacked on windows by one kind of component: for each window the procedure it had before them and
// the hooks, the first installed first. While a window has hooks its procedure is the kind's entry point, which
// hands each message to the last hook; a hook may leave the chain wherever it stands.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

template <class Hook>
class WindowChains {
 public:
  struct Chain {
    win::WNDPROC original = nullptr;
    std::vector<Hook*> hooks;
  };

  static Chain* Find(win::HWND window) {
    auto found = All().find(window);
    return found == All().end() ? nullptr : &found->second;
  }
  static void Forget(win::HWND window) { All().erase(window); }

  /// Puts the hook on top of the window's chain; the first one makes `entry` the window's procedure.
  static void Add(win::HWND window, Hook* hook, win::WNDPROC entry) {
    auto [at, isNew] = All().try_emplace(window);
    if (isNew) {
      at->second.original = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtr(window, win::GWLP_WNDPROC));
      win::SetWindowLongPtr(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(entry));
    }
    at->second.hooks.push_back(hook);
  }

  /// Takes the hook out wherever it stands. The last one gives the window its procedure back, unless someone
  /// subclassed it since: then the empty chain stays and forwards to the procedure it replaced.
  static void Remove(win::HWND window, Hook* hook, win::WNDPROC entry) {
    Chain* chain = Find(window);
    if (!chain) return;
    std::erase(chain->hooks, hook);
    if (!chain->hooks.empty()) return;
    if (!win::IsWindow(window)) {
      Forget(window);
      return;
    }
    const auto current = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtr(window, win::GWLP_WNDPROC));
    if (current == entry) {
      win::SetWindowLongPtr(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(chain->original));
      Forget(window);
    }
  }

  /// The hook under `hook` in the window's chain; nullptr when the window's own procedure comes next.
  static Hook* Below(win::HWND window, Hook* hook) {
    Chain* chain = Find(window);
    if (!chain) return nullptr;
    const auto self = std::find(chain->hooks.begin(), chain->hooks.end(), hook);
    return self != chain->hooks.end() && self != chain->hooks.begin() ? *(self - 1) : nullptr;
  }

 private:
  static std::map<win::HWND, Chain>& All() {
    static std::map<win::HWND, Chain> chains;
    return chains;
  }
};

}  // namespace zyk
