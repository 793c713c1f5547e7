#include <zyk/forms/system/application_ctrl.h>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/files.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKApplicationCtrl)
void TZYKApplicationCtrl::Describe(ClassBuilder<TZYKApplicationCtrl>& c) {
  using T = TZYKApplicationCtrl;
  c.Property("About", &T::about_).NotStored();
  c.Published("Company", &T::Company);
  c.Published("Options", &T::Options)
      .Default(TZYKApplicationOptions{aoMouseCtrlActive, aoLogAlwaysClear, aoLogHeader, aoLogNr});
  c.Published("Version", &T::Version);
  c.Published("LogMaxAction", &T::LogMaxAction).Default(laNone);
  c.Published("LogMaxsize", &T::LogMaxsize).Default(-1);
  c.Published("LogPrefix", &T::LogPrefix).Default(ppProgram);
  c.Published("LogName", &T::LogName, &T::SetLogName);
  c.Published("DlgEffectDelay", &T::DlgEffectDelay).Default(3);
  c.Published("IniFile", &T::IniFile);
  c.Published("IniPrefix", &T::IniPrefix).Default(ppWindows);
  c.Published("RegPath", &T::RegPath);
  c.Published("RegRoot", &T::RegRoot).Default(rpCurrentUser);
  c.Published("IniTarget", &T::IniTarget).Default(itAuto);
  c.Published("OnException", &T::OnException);
  c.Published("OnMaxLogSize", &T::OnMaxLogSize);
  c.Published("HintColor", &T::HintColor).Default(clInfoBk);
  c.Published("HintPause", &T::HintPause).Default(500);
  c.Published("HintHidePause", &T::HintHidePause).Default(2500);
  c.Published("HintShortPause", &T::HintShortPause).Default(50);
  c.Published("Icon", &T::Icon, &T::SetIcon);
  c.Published("HelpFile", &T::HelpFile);
  c.Published("ShowHint", &T::ShowHint).Default(true);
  c.Published("Title", &T::Title);
  c.Published("UpdateFormatSettings", &T::UpdateFormatSettings).Default(true);
  c.Published("OnActivate", &T::OnActivate);
  c.Published("OnDeactivate", &T::OnDeactivate);
  c.Published("OnHelp", &T::OnHelp);
  c.Published("OnIdle", &T::OnIdle);
  c.Published("OnMessage", &T::OnMessage);
  c.Published("OnMinimize", &T::OnMinimize);
  c.Published("OnHint", &T::OnHint);
  c.Published("OnRestore", &T::OnRestore);
  c.Published("OnShowHint", &T::OnShowHint);
  c.Published("OnEditModeChange", &T::OnEditModeChange);
  c.Published("OnHeaderWrite", &T::OnHeaderWrite);
}

void TZYKApplicationCtrl::Create(TComponent* owner) {
  Inherited::Create(owner);
  if (ComponentState().Contains(csDesigning) && ZYKCheckForSameClass(owner, StaticClass(), true))
    throw ZYKEOneInstError(ClassName(), 0);
  if (Application) {
    HintColor = Application->HintColor();
    HintPause = Application->HintPause();
    HintHidePause = Application->HintHidePause();
    HintShortPause = Application->HintShortPause();
    ShowHint = Application->ShowHint();
    UpdateFormatSettings = Application->UpdateFormatSettings;
  }
  icon_.Reset(New<TIcon>());
  if (ZYKApplication)
    ZYKApplication->OnEditModeChange = TNotifyEvent::Bind(this, &TZYKApplicationCtrl::DoEditModeChange);
}

void TZYKApplicationCtrl::Destroy() {
  if (ZYKApplication &&
      ZYKApplication->OnEditModeChange == TNotifyEvent::Bind(this, &TZYKApplicationCtrl::DoEditModeChange))
    ZYKApplication->OnEditModeChange = nullptr;
  // Handlers copied from the owner point into it: once it goes, nobody may call them. Our own destroying flag
  // is set here only when the owner's going set it for all it owns.
  if (installed_ && ComponentState().Contains(csDestroying)) TakeBackHandlers();
  Inherited::Destroy();
}

void TZYKApplicationCtrl::DoEditModeChange(TObject*) { OnEditModeChange(this); }

void TZYKApplicationCtrl::SetLogName(const std::string& value) {
  if (value == logName_) return;
  logName_ = value;
  if (!ZYKEmpty(logName_) && ExtractFileExt(logName_).empty()) logName_ += ".LOG";
}

void TZYKApplicationCtrl::Loaded() {
  Inherited::Loaded();
  if (ComponentState().Contains(csDesigning)) return;
  if (ZYKApplication) ApplyToLibrary();
  if (Application) ApplyToApplication();
  installed_ = true;
}

void TZYKApplicationCtrl::ApplyToLibrary() {
  TZYKApplication& app = *ZYKApplication;
  app.Options = Options;
  app.Company = Company;
  app.Version = Version;
  app.DlgEffectDelay = DlgEffectDelay;
  app.SetLogPrefix(LogPrefix);  // the log's name depends on its folder
  app.SetLogName(logName_);
  app.LogMaxsize = LogMaxsize;
  app.LogMaxAction = LogMaxAction;
  TZYKIniCtrl& ini = *app.IniCtrl();
  ini.SetIniFile(IniFile);
  ini.SetRegPath(RegPath);
  ini.SetIniPrefix(IniPrefix);
  ini.SetRegRoot(RegRoot);
  ini.SetTarget(IniTarget);
  if ((app.Options.Contains(aoLogException) || OnException) && Application)
    Application->OnException = TExceptionEvent::Bind(&app, &TZYKApplication::HandleException);
  if (OnException) app.OnException = OnException;
  if (OnMaxLogSize) app.OnMaxLogSize = OnMaxLogSize;
  if (OnHeaderWrite) app.OnHeaderWrite = OnHeaderWrite;
}

namespace {

template <class E>
void CopyIfAssigned(E& target, const E& handler) {
  if (handler) target = handler;
}

template <class E>
void TakeBack(E& target, const E& handler) {
  if (target.SameHandler(handler)) target = nullptr;
}

}  // namespace

void TZYKApplicationCtrl::ApplyToApplication() {
  TApplication& app = *Application;
  // A help file that is not there is ignored: the application keeps the one it has.
  if (!HelpFile.empty() && FileExists(HelpFile)) app.HelpFile = HelpFile;
  if (!icon_->Empty()) app.SetIcon(icon_.Get());
  app.SetShowHint(ShowHint);
  if (!Title.empty()) app.SetTitle(Title);
  app.SetHintPause(HintPause);
  app.SetHintColor(HintColor);
  app.SetHintShortPause(HintShortPause);
  app.SetHintHidePause(HintHidePause);
  app.UpdateFormatSettings = UpdateFormatSettings;
  CopyIfAssigned(app.OnHint, OnHint);
  CopyIfAssigned(app.OnShowHint, OnShowHint);
  CopyIfAssigned(app.OnActivate, OnActivate);
  CopyIfAssigned(app.OnDeactivate, OnDeactivate);
  CopyIfAssigned(app.OnMessage, OnMessage);
  CopyIfAssigned(app.OnHelp, OnHelp);
  CopyIfAssigned(app.OnIdle, OnIdle);
  CopyIfAssigned(app.OnRestore, OnRestore);
  CopyIfAssigned(app.OnMinimize, OnMinimize);
}

void TZYKApplicationCtrl::TakeBackHandlers() {
  if (ZYKApplication) {
    TakeBack(ZYKApplication->OnException, OnException);
    TakeBack(ZYKApplication->OnMaxLogSize, OnMaxLogSize);
    TakeBack(ZYKApplication->OnHeaderWrite, OnHeaderWrite);
  }
  if (!Application) return;
  TApplication& app = *Application;
  TakeBack(app.OnHint, OnHint);
  TakeBack(app.OnShowHint, OnShowHint);
  TakeBack(app.OnActivate, OnActivate);
  TakeBack(app.OnDeactivate, OnDeactivate);
  TakeBack(app.OnMessage, OnMessage);
  TakeBack(app.OnHelp, OnHelp);
  TakeBack(app.OnIdle, OnIdle);
  TakeBack(app.OnRestore, OnRestore);
  TakeBack(app.OnMinimize, OnMinimize);
}

}  // namespace zyk
