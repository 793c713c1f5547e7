// The base of components that keep their state in a settings store: restored when their form is created and
// saved when it is destroyed, by chaining into the form's creation and destruction events.
#pragma once

#include <memory>
#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/settings/ini_ctrl.h>

namespace zyk {

class TZYKCustomIniComponent : public TZYKComponent {
  ZYK_CLASS(TZYKCustomIniComponent, TZYKComponent)

 public:
  /// The link into the form's events.
  struct Chain;
  /// Raises Exception unless the owner is a form.
  void Create(TComponent* owner) override;
  void ReadState(TReader& reader) override;

  TZYKIniCtrl* IniLink() const { return iniLink_; }
  void SetIniLink(TZYKIniCtrl* value);
  TZYKIniUse IniUse() const { return iniUse_; }
  void SetIniUse(TZYKIniUse value) { iniUse_ = value; }
  const std::string& GetSection() const { return section_; }
  /// An unchanged value is ignored; otherwise stored, then SetSectionDefault.
  void SetSection(const std::string& value);
  /// Lets CreateSectionDefault put a default name into the section.
  void SetSectionDefault() { CreateSectionDefault(section_); }

  /// The automatic link to an ini control, for descendants' Notification on insertions.
  void NotificationStandard(TComponent* component);

  /// Read and write the state through the chosen ini control under Section; empty here.
  virtual void RestoreState() {}
  virtual void SaveState() {}

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  virtual void CreateSectionDefault(std::string& section) {}

 private:
  void ChainFormEvents();

  TZYKIniCtrl* iniLink_ = nullptr;
  TZYKIniUse iniUse_ = ioUseGlobal;
  std::string section_;
  bool chainPending_ = false;
  std::shared_ptr<Chain> chain_;
};

}  // namespace zyk
