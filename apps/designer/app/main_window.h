// The designer's main window: the File menu, the component palette, and the designed form beside it.
#pragma once

#include <string>

#include <zyk/platform/ide/design_window.h>
#include <zyk/platform/vcl/forms/form.h>

#include "app/session.h"
#include "app/settings.h"

namespace zyk {
class TMenuItem;
class TObjectInspector;
}  // namespace zyk

namespace zyk::designer {

class TPaletteBar;

class TDesignerWindow : public TForm {
  ZYK_CLASS(TDesignerWindow, TForm)

 public:
  void Create(TComponent* owner) override;
  Session& Work() { return session_; }
  TPaletteBar& Palette() const { return *palette_; }
  TObjectInspector& Inspector() const { return *inspector_; }
  const Settings& CurrentSettings() const { return settings_; }

  // The File menu's commands. Each asks before changes are lost; false when the user took it back.
  bool NewForm();
  bool OpenForm(const std::string& fileName);
  bool SaveForm();
  bool SaveFormAs(const std::string& fileName);
  bool CloseForm();
  /// Places a component of the class named (a dialog asks for it) on the form.
  void InsertComponent(const std::string& className);
  /// Delete or Select All, of the design window in front where it can, else of the designed form.
  void EditCommand(TEditAction action);
  /// Asks whether to save the changes, when there are any: false when the user cancelled.
  bool ConfirmClose();

 protected:
  void Destroy() override;
  void Dispatch(TMessage& message) override;

 private:
  void BuildMenu();
  TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, TNotifyEvent onClick);
  void SessionChanged();
  void ShowDropped(const std::vector<std::string>& dropped);
  void StoreSettings();

  Session session_;
  Settings settings_;
  TPaletteBar* palette_ = nullptr;
  TObjectInspector* inspector_ = nullptr;
  FormDesigner* inspected_ = nullptr;  ///< the designer whose selection the inspector shows
};

}  // namespace zyk::designer
