// The wizard: one page at a time of an ordered list, above a row of push buttons (a custom one, Help, Back, Next
// and Cancel). Pages may be left out of the paging, may refuse to be left forwards, and any change of page may be
// vetoed; Next on the last page finishes the wizard.
#pragma once

#include <array>
#include <vector>

#include <zyk/controls/base/custom_control.h>
#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

ZYK_ENUM(TZYKAssistButton, abCustom, abHelp, abCancel)
using TZYKAssistButtons = Set<TZYKAssistButton>;
/// The five buttons, left to right.
ZYK_ENUM(TZYKInternalButtons, btnCustom, btnhelp, btnPrev, btnNext, btnCancel)
/// The captions a button can carry.
ZYK_ENUM(TZYKInternalButtonStrings, asCustom, asHelp, asPrev, asNext, asCancel, asFinish, asClose)

class TZYKAssist;
class TZYKAssistPage;

/// May veto a change of the active page to `newPage`.
using TZYKAssistPageChangeEvent = Event<void(TObject* sender, TZYKAssistPage* newPage, bool& cancel)>;

/// The default caption of a caption index ("" for asCustom).
std::string ZYKAssistDefaultCaption(TZYKInternalButtonStrings index);

/// Where the wizard puts its pages and buttons in the area `r`: the pages' rectangle, and each button's by
/// TZYKInternalButtons (a hidden one at (-20, 0, 0, 0)). Places are held to the window coordinates (16 bits).
struct TZYKAssistLayout {
  TRect pages;
  std::array<TRect, 5> buttons;
};
TZYKAssistLayout ZYKAssistLayout(const TRect& r, int btnWidth, int btnHeight, int btnGap, int btnMargin,
                                 const std::array<bool, 5>& visible);

/// One page: a container for the application's controls that fills the wizard's page area.
class TZYKAssistPage : public TZYKCustomControl {
  ZYK_CLASS(TZYKAssistPage, TZYKCustomControl)

 public:
  void Create(TComponent* owner) override;

  /// The wizard whose list holds the page; setting it moves the page there.
  TZYKAssist* AssistControl() const { return assist_; }
  void SetAssistControl(TZYKAssist* value);
  /// Whether the page takes part in the paging.
  bool Included() const { return included_; }
  void SetIncluded(bool value);
  /// The place in the wizard's list, -1 without a wizard. Setting it moves the page (an index outside the list
  /// raises EListError); the active page stays.
  int PageIndex() const;
  void SetPageIndex(int value);
  /// False when OnCompleted refuses to let the page be left forwards.
  bool CheckCompleted();

  /// Asked before the page is left forwards; setting cancel keeps the wizard on it.
  TZYKStandardEvent OnCompleted;
  /// During a switch to the page: after it shows, before it becomes the active page.
  TNotifyEvent OnBeforeShowPage;
  /// When the page stops being the active page.
  TNotifyEvent OnAfterShowPage;

 protected:
  void Destroy() override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void ReadState(TReader& reader) override;

 private:
  friend class TZYKAssist;
  TZYKAssist* assist_ = nullptr;
  bool included_ = true;
};

class TZYKAssist : public TCustomControl {
  ZYK_CLASS(TZYKAssist, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  TZYKAssistPage* ActivePage() const { return activePage_; }
  /// Shows the page (one of the list's) as the active page; nullptr leaves no page active.
  void SetActivePage(TZYKAssistPage* page);
  TZYKAssistButtons Buttons() const { return buttons_; }
  /// Which of the custom, Help and Cancel buttons show.
  void SetButtons(TZYKAssistButtons value);
  /// 0 BtnGap, 1 BtnHeight, 2 BtnMargin, 3 BtnWidth; others 0.
  int GetMetric(int index) const;
  void SetMetric(int index, int value);
  /// 0 Completed, 1 ShowLine.
  bool GetBool(int index) const { return index == 0 ? completed_ : index == 1 && showLine_; }
  void SetBool(int index, bool value);
  bool Completed() const { return completed_; }
  void SetCompleted(bool value) { SetBool(0, value); }
  bool ShowLine() const { return showLine_; }
  /// Caption overrides by caption index (TZYKInternalButtonStrings); an empty line keeps the default.
  TStringList& CustomStrings() const { return *customStrings_; }
  void SetCustomStrings(TStrings* value);

  int GetCount() const { return static_cast<int>(pages_.size()); }
  /// Raises EListError outside the list.
  TZYKAssistPage* GetPage(int index) const;
  TZYKButton* GetButton(TZYKInternalButtons which) const { return buttonsOf_[which]; }
  /// Adds the page to the end of the list (taking it from another wizard), makes the wizard its parent and,
  /// unless loading, its active page.
  void InsertPage(TZYKAssistPage* page);
  /// Takes the page out of the list, moving on to its neighbour (the next, else the previous, else none) first;
  /// a removed page never stays active, whatever OnChanging says.
  void RemovePage(TZYKAssistPage* page);
  /// Raises EListError for an index outside the list.
  void MovePage(int curIndex, int newIndex);
  /// The next (or previous) page after `current`, an included one when `includedOnly`; nullptr at the end.
  TZYKAssistPage* FindNextPage(TZYKAssistPage* current, bool forward, bool includedOnly) const;
  void FirstPage();
  void LastPage();
  void NextPage();
  void PrevPage();
  /// The first included page, and the buttons to go with it.
  void InitPages();
  /// Next follows the active page's current OnCompleted answer.
  void VerifyNext() { UpdateButtons(); }
  /// Sizes the buttons and gives them back their tags, Default, Cancel and modal results, then their captions.
  void AssignBtnProperties();
  void AssignBtnCaptions();
  /// The caption of a caption index: CustomStrings' line when not empty, else the default.
  std::string GetBtnCaption(int index) const;

  TNotifyEvent OnCancelClick;
  TNotifyEvent OnChange;
  TNotifyEvent OnCustomClick;
  /// Asked when Next is pressed on the last included page, or once completed; cancel keeps it unfinished.
  TZYKStandardEvent OnCompleted;
  TZYKAssistPageChangeEvent OnChanging;

 protected:
  void Destroy() override;
  void Loaded() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 private:
  friend class TZYKAssistPage;
  int IndexOf(const TZYKAssistPage* page) const;
  /// The switch itself; `vetoable` lets OnChanging refuse it.
  void ChangePage(TZYKAssistPage* page, bool vetoable);
  void UpdateButtons();
  void SetBtnCaption(TZYKButton* button, TZYKInternalButtonStrings index);
  void ButtonClick(TObject* sender);
  void Help();
  void Next();
  bool Loading() const { return ComponentState().Contains(csLoading); }
  bool Designing() const { return ComponentState().Contains(csDesigning); }

  TZYKAssistPage* activePage_ = nullptr;
  TZYKAssistButtons buttons_{abCancel};
  std::array<TZYKButton*, 5> buttonsOf_{};
  bool showLine_ = true;
  bool completed_ = false;
  Owned<TStringList> customStrings_;
  int btnWidth_ = 75;
  int btnGap_ = 8;
  int btnMargin_ = 12;
  int btnHeight_ = 25;
  std::vector<TZYKAssistPage*> pages_;
  TRect pageRect_;
  std::string about_;
};

}  // namespace zyk
