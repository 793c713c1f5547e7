// The tip of the day: one tip at a time from a list, in a random order that shows each tip once per run, with
// buttons to go back and forth through the tips shown, an optional help button and a "show at start" check box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/forms/dialogs/base_dialog.h>
#include <zyk/platform/rtl/function_ref.h>

namespace zyk {

ZYK_ENUM(TZYKTipsDialogMode, moNormal, moStart)

class TLabel;
class TCheckBox;

/// The order in which a run shows its tips: forward through the history, else a tip not yet shown drawn at random
/// in constant time (each draw takes one number out of those left); back through the history.
class TZYKTipOrder {
 public:
  /// A new run: an empty history at position 0.
  void Reset();
  /// The tip to show next, -1 when the history ends and no tip of the `count` is left unshown. Tips added since the
  /// last call join those left; tips beyond a shortened list are passed over.
  int Next(int count, FunctionRef<int32_t(int32_t)> random);
  /// The tip before the current one; -1 at the start.
  int Previous();
  /// The index of the current tip in the history.
  int Position() const { return position_; }
  const std::vector<int>& History() const { return history_; }
  bool CanGoBack() const { return position_ > 0; }
  bool CanGoForward(int count) const { return count > position_ + 1; }

 private:
  std::vector<int> history_;
  std::vector<int> unshown_;  ///< drawn from; may still hold tips beyond a list shortened since
  std::vector<bool> shown_;
  std::vector<bool> pooled_;
  int covered_ = 0;  ///< tips below it that were not shown are in unshown_
  int position_ = 0;
};

class TZYKTipDlg : public TZYKBaseDialog {
  ZYK_CLASS(TZYKTipDlg, TZYKBaseDialog)

 public:
  void Create(TComponent* owner) override;
  /// ExecuteEnh with no target control and Mode.
  bool Execute() override;
  /// In moStart nothing shows unless ShowAtStart. An empty list shows a warning instead. True when the form was
  /// closed with OK (or Esc, which presses OK).
  bool ExecuteEnh(TControl* target, TZYKTipsDialogMode mode);

  /// The heading above the tip; empty shows "Tip...".
  const std::string& CaptionHeader() const { return captionHeader_; }
  void SetCaptionHeader(const std::string& value) { captionHeader_ = value; }
  /// The help button's caption; empty shows "&Help".
  const std::string& CaptionHelp() const { return captionHelp_; }
  void SetCaptionHelp(const std::string& value) { captionHelp_ = value; }
  /// Above 0 the help button shows and asks the application for this topic.
  int32_t HelpContext() const { return helpContext_; }
  void SetHelpContext(int32_t value) { helpContext_ = value; }
  TZYKTipsDialogMode Mode() const { return mode_; }
  void SetMode(TZYKTipsDialogMode value) { mode_ = value; }
  /// The check box's state, read back after every run.
  bool ShowAtStart() const { return showAtStart_; }
  void SetShowAtStart(bool value) { showAtStart_ = value; }
  /// One tip a line.
  TStrings* Tips() const { return tips_.Get(); }
  void SetTips(TStrings* value) { tips_->Assign(value); }
  int TipsCount() const { return tips_->Count(); }
  void SetTipsCount(int) {}

 protected:
  void Destroy() override;

 private:
  void ShowTip(int index);
  void SetButtons();
  void NextTip();
  void PreviousTip();

  std::string captionHeader_;
  std::string captionHelp_;
  Owned<TStringList> tips_;
  bool showAtStart_ = false;
  TZYKTipsDialogMode mode_ = moNormal;
  int32_t helpContext_ = 0;
  // Of the running form only.
  TLabel* tipLabel_ = nullptr;
  TCheckBox* check_ = nullptr;
  TButton* previous_ = nullptr;
  TButton* next_ = nullptr;
  TButton* ok_ = nullptr;
  TZYKTipOrder order_;
  bool activated_ = false;
};

}  // namespace zyk
