// The designer of a form, as the form and its controls see it: a small interface that the design-time side
// implements, so that run-time code never calls into it directly.
#pragma once

#include <string>

#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

class TControl;

class IDesignerHook {
 public:
  virtual ~IDesignerHook() = default;

  /// Sees each mouse and key message of a designed control before the control does; true keeps it from the control.
  virtual bool IsDesignMsg(TControl* sender, TMessage& message) = 0;
  /// Something of the designed form changed: what is saved of it is out of date.
  virtual void Modified() = 0;
  /// A component was inserted into or removed from the designed form.
  virtual void Notification(TComponent* component, TOperation operation) = 0;
  /// Paints the placing grid over the designed form's background.
  virtual void PaintGrid() = 0;
  /// Throws to refuse the new name of a component of the designed form.
  virtual void ValidateRename(TComponent* component, const std::string& current, const std::string& next) = 0;
  /// A name of the form `base`N that no component of the designed form has.
  virtual std::string UniqueName(const std::string& base) = 0;
  /// The component being designed: the form, or a data module shown by it.
  virtual TComponent* GetRoot() = 0;
};

}  // namespace zyk
