// Hides and shows the designer's icons of a form's non-visual components. The icons are child windows of the
// designed form's window, of window class "TContainer", newest on top, each 28 x 28 while the designer shows no
// captions. A component counts as hidden while its DesignInfo is defHideX; its former DesignInfo then stays in its
// Tag when the hider's UseTagInfo is set. The hider, placed once on a form, reports each non-visual component
// dropped on the form and, when it is taken off the form, puts every hidden icon back.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

/// The DesignInfo of a hidden component: left 65000, top 0.
inline constexpr uint16_t defHideX = 65000;
/// Width and height of an icon window while the designer shows no captions.
inline constexpr uint8_t defComWidth = 28;
/// The window class of the designer's icon windows. An icon window's text is its component's name.
inline constexpr const char* kDesignIconClass = "TContainer";

using TZYKOnNewComponentEvent = Event<void(TObject* sender, TComponent* component)>;

/// True for a component whose icon the designer shows: no control, no parent, and not `hideComp`.
bool ZYKCheckValidComponent(TComponent* component, TComponent* hideComp);
/// How many of the form's components with icons (ZYKCheckValidComponent with no hider, so a hider counts too)
/// come after `component`: 0 for the newest; the number of all of them when it is not among them.
int ZYKGetNonVCIndex(TComponent* form, TComponent* component);
/// Moves the component's icon to the position in its DesignInfo (left in the low word, top in the high word).
void ZYKShowContainer(TWinControl* form, TComponent* component);
/// Moves the component's icon out of sight, to -40, 0.
void ZYKRemoveContainer(TWinControl* form, TComponent* component);

class TZYKHideNonVC : public TZYKComponent {
  ZYK_CLASS(TZYKHideNonVC, TZYKComponent)

 public:
  /// At design time a second hider on the form, or an owner that is no form, raises ZYKEOneInstError.
  void Create(TComponent* owner) override;

  bool UseTagInfo() const { return useTagInfo_; }
  void SetUseTagInfo(bool value) { useTagInfo_ = value; }

  /// At design time, for each component with an icon that joins the form.
  TZYKOnNewComponentEvent OnNewComponent;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ShowHiddenIcons();

  bool useTagInfo_ = true;
};

}  // namespace zyk
