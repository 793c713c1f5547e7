// The icons of the non-visual components on the designed form: child windows of the form's window, of window
// class "TContainer", 28 x 28, at the component's DesignInfo, the newest on top. A press selects the component
// and moves the icon; a double click runs the component editor's Edit, the right button shows its verbs.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {
class TComponent;
}

namespace zyk::designer {

class FormDesigner;

constexpr char kIconWindowClass[] = "TContainer";
constexpr int kIconSize = 28;

class IconWindows {
 public:
  explicit IconWindows(FormDesigner& designer) : designer_(designer) {}
  ~IconWindows() { Clear(); }
  IconWindows(const IconWindows&) = delete;
  IconWindows& operator=(const IconWindows&) = delete;

  /// Gives the component (a non-visual one of the form) its icon, on top of the others.
  void Add(TComponent* component);
  void Remove(TComponent* component);
  void Renamed(TComponent* component, const std::string& name);
  /// Makes the icons again for every non-visual component of the form, in creation order.
  void Rebuild();
  /// Repaints them: the selected ones show it.
  void Refresh();
  void Clear();
  /// The icon window of the component; 0 when it has none.
  win::HWND WindowOf(const TComponent* component) const;
  size_t Count() const { return icons_.size(); }

 private:
  struct Icon {
    TComponent* component;
    win::HWND window;
  };
  static win::LRESULT WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  win::LRESULT Message(Icon& icon, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  void Paint(const Icon& icon);
  /// Moves the icon by the mouse and stores where it ends in DesignInfo.
  void MoveTo(Icon& icon, int left, int top);
  Icon* Find(win::HWND hwnd);

  FormDesigner& designer_;
  std::vector<Icon> icons_;
  win::POINT pressAt_{};  ///< where a press took the icon, in its own coordinates
  bool moving_ = false;
};

}  // namespace zyk::designer
