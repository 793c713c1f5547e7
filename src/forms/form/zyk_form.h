// The form add-on: it turns the owner form's window messages into events, keeps the form within size limits
// that may be fractions of the screen, takes files dropped on the form, plays an explode effect when the form
// shows, snaps it to the screen edges after a move, rescales its controls to the resolution it was designed at,
// and keeps the form's placement, colour and font in a settings store across runs.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/foundation/windows/wnd_proc_component.h>

namespace zyk {

class TForm;

ZYK_ENUM(TZYKDlgEffect, deNone, deExplode, deExplodeExt)
ZYK_ENUM(TZYKFormOption, foAutoCenter, foAutoShow, foTryAdaptRes, foRestoreOnce)
using TZYKFormOptions = Set<TZYKFormOption>;
ZYK_ENUM(TZYKFormIniSaveOption, soColor, soFont, soPos, soSize, soState)
using TZYKFormIniSaveOptions = Set<TZYKFormIniSaveOption>;
ZYK_ENUM(TZYKAutoDockSide, adLeft, adTop, adBottom, adRight)
using TZYKAutoDockSides = Set<TZYKAutoDockSide>;

using TZYKSizingChangeEvent = Event<void(TObject* sender, uint16_t xsize, uint16_t ysize, uint16_t flag)>;
using TZYKMaxInfoEvent = Event<void(TObject* sender, int& xpos, int& ypos, int& maxWidth, int& maxHeight)>;
using TZYKMovingEvent = Event<void(TObject* sender, int x, int y, bool& cancel)>;
using TZYKSendIntegerEvent = Event<void(TObject* sender, int value)>;
using TZYKSendStringEvent = Event<void(TObject* sender, const std::string& section)>;
using TZYKTrackInfoEvent = Event<void(TObject* sender, int& minWidth, int& minHeight, int& maxWidth, int& maxHeight)>;

/// Snapping to the screen edges after a move: which edges attract, and from how far.
class TZYKAutoDockObject : public TZYKObject {
  ZYK_CLASS(TZYKAutoDockObject, TZYKObject)

 public:
  bool Enabled = false;
  TZYKAutoDockSides Sides{adLeft, adTop, adBottom, adRight};
  int Left = 40;
  int Right = 40;
  int Top = 40;
  int Bottom = 40;
};

/// Where the snapping puts a form of `bounds` on a screen of `screen` size: the top-left corner.
TPoint ZYKAutoDockPlace(const TZYKAutoDockObject& dock, const TRect& bounds, TSize screen);

class TZYKForm : public TZYKWndProcComponent {
  ZYK_CLASS(TZYKForm, TZYKWndProcComponent)

 public:
  void Create(TComponent* owner) override;
  void ReadState(TReader& reader) override;

  /// The limits by index: 0 TrackMaxHeight, 1 TrackMaxWidth, 2 TrackMinHeight, 3 TrackMinWidth,
  /// 4 MaximizedHeight, 5 MaximizedWidth, 6 MaximizedPosX, 7 MaximizedPosY. A value is pixels, 0 for none, or
  /// -1 to -100 for the screen's extent divided by its size; below -100 it is refused, and so is a track limit
  /// that would cross the opposite one.
  int GetInteger(int index) const { return index >= 0 && index < 8 ? limits_[index] : 0; }
  void SetInteger(int index, int value);
  /// The limit in pixels that the value of `index` stands for now.
  int Resolved(int index) const { return index >= 0 && index < 8 ? resolved_[index] : 0; }
  /// Right and Bottom carry the width and the height.
  void SetMaximizedRect(TRect r);
  void SetTrackMaxValues(TPoint p);
  void SetTrackMinValues(TPoint p);

  bool AcceptFiles() const { return acceptFiles_; }
  void SetAcceptFiles(bool value);
  TZYKCharCase CharCase() const { return charCase_; }
  void SetCharCase(TZYKCharCase value) { charCase_ = value; }
  TZYKDlgEffect Effect() const { return effect_; }
  void SetEffect(TZYKDlgEffect value) { effect_ = value; }
  TZYKAutoDockObject* AutoDock() const { return autoDock_.Get(); }
  void SetAutoDock(TZYKAutoDockObject* value);
  int DesignPPI() const { return designPPI_; }
  void SetDesignPPI(int value) { designPPI_ = value; }
  TZYKFormOptions Options() const { return options_; }
  void SetOptions(TZYKFormOptions value) { options_ = value; }

  TZYKIniCtrl* IniLink() const { return iniLink_; }
  void SetIniLink(TZYKIniCtrl* value);
  TZYKIniUse IniUse() const { return iniUse_; }
  void SetIniUse(TZYKIniUse value) { iniUse_ = value; }
  TZYKFormIniSaveOptions IniSaveOptions() const { return iniSaveOptions_; }
  void SetIniSaveOptions(TZYKFormIniSaveOptions value) { iniSaveOptions_ = value; }
  const std::string& Section() const { return section_; }
  void SetSection(const std::string& value) { section_ = value; }
  const std::string& IniKey() const { return iniKey_; }
  void SetIniKey(const std::string& value) { iniKey_ = value; }

  /// Rescales the form's controls to DesignPPI, once in the component's life.
  void AdaptResolution();
  /// The placement value of the hooked window: "200," then flags, show command and the restored rectangle.
  std::string GetIniString() const;
  /// Applies a placement value as IniSaveOptions say; a value that is no placement counts as none.
  void SetIniString(const std::string& s);
  /// Read and write the placement, colour and font through the chosen settings store.
  void ReadData();
  void WriteData();
  /// The handlers chained into the form's show and destruction events.
  void DoFormShow(TObject* sender);
  void DoFormDestroy(TObject* sender);

  TNotifyEvent OnAPMCriticalResume;
  TNotifyEvent OnAPMResume;
  TZYKStandardEvent OnAPMSuspendRequest;
  TZYKSendIntegerEvent OnCompacting;
  TNotifyEvent OnNoRestoreData;
  TZYKSendStringEvent OnDevModeChange;
  TZYKSizingChangeEvent OnDisplayChange;
  TZYKSendStringEvent OnIniChange;
  TZYKFMDragDropEvent OnFMDragDrop;
  TNotifyEvent OnFontChange;
  TZYKMaxInfoEvent OnMaximizeInfo;
  TNotifyEvent OnMove;
  TZYKMovingEvent OnMoving;
  TNotifyEvent OnPaintIcon;
  TZYKSizingChangeEvent OnSize;
  TZYKSendIntegerEvent OnSpoolerStatus;
  TNotifyEvent OnSysColorChange;
  TZYKTrackInfoEvent OnTrackInfo;
  TNotifyEvent OnTimeChange;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& message) override;

 private:
  struct Chain;
  bool HasIniKey() const { return !iniKey_.empty() && iniKey_ != "Form"; }
  bool HasSection() const { return !section_.empty() && section_ != "Common"; }
  win::HWND Window() const;
  TZYKIniCtrl* Store() const;
  void ChainFormEvents();
  void ResolveLimits();
  void ApplyLimits(win::MINMAXINFO& info);
  void SnapToEdges();
  void ApplyShownLimits(TForm& form);

  bool acceptFiles_ = false;
  TZYKCharCase charCase_ = ccNormal;
  TZYKDlgEffect effect_ = deNone;
  Owned<TZYKAutoDockObject> autoDock_;
  int designPPI_ = 96;
  TZYKFormOptions options_{foAutoShow};
  int limits_[8] = {};
  int resolved_[8] = {};
  bool adapted_ = false;

  TZYKIniCtrl* iniLink_ = nullptr;
  TZYKIniUse iniUse_ = ioNone;
  TZYKFormIniSaveOptions iniSaveOptions_{soPos, soSize, soState};
  std::string section_ = "Common";
  std::string iniKey_ = "Form";
  bool restored_ = false;
  bool chainPending_ = false;
  Chain* chain_ = nullptr;  ///< lives as long as the form may call it
};

}  // namespace zyk
