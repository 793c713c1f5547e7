// The application's settings set in the object inspector: when its form loads at run time they go into the
// library's application object and into the program's application; it reports every change of the keyboard
// edit mode.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/icon.h>

namespace zyk {

class TZYKApplicationCtrl : public TZYKComponent {
  ZYK_CLASS(TZYKApplicationCtrl, TZYKComponent)

 public:
  /// At design time refuses an owner that is no form or data module, and a second one on it.
  void Create(TComponent* owner) override;

  const std::string& LogName() const { return logName_; }
  /// A name that is not blank and has no extension gets ".LOG".
  void SetLogName(const std::string& value);
  /// The icon handed to the application; readable and writable for the component's whole life.
  TIcon* Icon() const { return icon_.Get(); }
  /// Copies the icon.
  void SetIcon(TIcon* value) { icon_->Assign(value); }
  /// At run time copies the settings into the application objects, once; at design time nothing.
  void Loaded() override;

  std::string Company;
  std::string Version;
  TZYKApplicationOptions Options{aoMouseCtrlActive, aoLogAlwaysClear, aoLogHeader, aoLogNr};
  TZYKPathPrefix LogPrefix = ppProgram;
  int32_t LogMaxsize = -1;
  TZYKLogAction LogMaxAction = laNone;
  uint8_t DlgEffectDelay = 3;
  std::string IniFile;
  std::string RegPath;
  TZYKPathPrefix IniPrefix = ppWindows;
  TZYKRegRootKey RegRoot = rpCurrentUser;
  TZYKIniTarget IniTarget = itAuto;
  std::string Title;
  std::string HelpFile;
  TColor HintColor = clInfoBk;
  int32_t HintPause = 500;
  int32_t HintHidePause = 2500;
  int32_t HintShortPause = 50;
  bool ShowHint = true;
  bool UpdateFormatSettings = true;

  TZYKMaxLogSizeEvent OnMaxLogSize;
  TZYKOnHeaderWrite OnHeaderWrite;
  TZYKExceptionEvent OnException;
  TNotifyEvent OnHint;
  TShowHintEvent OnShowHint;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TMessageEvent OnMessage;
  THelpEvent OnHelp;
  TIdleEvent OnIdle;
  TNotifyEvent OnEditModeChange;
  TNotifyEvent OnRestore;
  TNotifyEvent OnMinimize;

 protected:
  void Destroy() override;

 private:
  void DoEditModeChange(TObject* sender);
  void ApplyToLibrary();
  void ApplyToApplication();
  /// Takes back the handlers copied into the application objects that are still the ones copied.
  void TakeBackHandlers();

  std::string logName_;
  Owned<TIcon> icon_;
  bool installed_ = false;
};

}  // namespace zyk
