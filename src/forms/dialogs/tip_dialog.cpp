/*
 * Shows one tip at a time in a modal form built anew for the run, with the order of the tips kept
 * apart from the window code. ExecuteEnh builds the controls, hooks up their events and blocks in
 * BaseExecute; the first activation draws the opening tip, and the two buttons then move through
 * order_. SetButtons follows each move so that the buttons match the new position. The control
 * pointers and order_ are cleared when the run ends, while the tips and the check box state
 * outlast it.
 */
#include <zyk/forms/dialogs/tip_dialog.h>

#include <algorithm>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/images/bitmap_image.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/resources/forms_resources.h>

namespace zyk {

namespace {

constexpr int kBulbPicture = 16816;
constexpr TColor kTipColor = static_cast<TColor>(0xDFFFFF);

TButton* NewButton(TForm& form, int top, int tabOrder) {
  auto* button = New<TButton>(&form);
  button->SetParent(&form);
  button->SetBounds(337, top, 80, 24);
  button->SetTabOrder(tabOrder);
  return button;
}

}  // namespace

void TZYKTipOrder::Reset() {
  history_.clear();
  unshown_.clear();
  shown_.clear();
  pooled_.clear();
  covered_ = 0;
  position_ = 0;
}

// Replays the history while there is something ahead of position_, so tips left with Previous come
// back in the same order and no draw is spent on them.
int TZYKTipOrder::Next(int count, FunctionRef<int32_t(int32_t)> random) {
  if (position_ + 1 < static_cast<int>(history_.size())) return history_[static_cast<size_t>(++position_)];
  count = std::max(count, 0);
  // Within a run the two flag lists grow and never shrink, so a tip cut off by a shortened list is
  // still known as shown if the list grows back.
  if (static_cast<size_t>(count) > shown_.size()) {
    shown_.resize(static_cast<size_t>(count), false);
    pooled_.resize(static_cast<size_t>(count), false);
  }
  covered_ = std::min(covered_, count);  // a shortened list: what lies beyond it is passed over when drawn
  for (; covered_ < count; ++covered_) {
    const auto tip = static_cast<size_t>(covered_);
    if (shown_[tip] || pooled_[tip]) continue;
    unshown_.push_back(covered_);
    pooled_[tip] = true;
  }
  // The last number fills the gap of the drawn one, so nothing else moves: from {0, 1, 2, 3, 4} a
  // random 1 yields tip 1 and leaves {0, 4, 2, 3}. The answer of random indexes the pool directly
  // and has to lie from 0 to size - 1.
  while (!unshown_.empty()) {
    const size_t at = static_cast<size_t>(random(static_cast<int32_t>(unshown_.size())));
    const int tip = unshown_[at];
    unshown_[at] = unshown_.back();
    unshown_.pop_back();
    // Clearing the mark before the range check lets a passed-over tip join the pool again when the
    // list grows back: covered_ was lowered to count, so the loop above comes to it once more.
    pooled_[static_cast<size_t>(tip)] = false;
    if (tip >= count) continue;
    shown_[static_cast<size_t>(tip)] = true;
    history_.push_back(tip);
    position_ = static_cast<int>(history_.size()) - 1;
    return tip;
  }
  return -1;
}

int TZYKTipOrder::Previous() {
  if (position_ <= 0 || history_.empty()) return -1;
  return history_[static_cast<size_t>(--position_)];
}

ZYK_CLASS_DEFINITION(TZYKTipDlg)
void TZYKTipDlg::Describe(ClassBuilder<TZYKTipDlg>& c) {
  using T = TZYKTipDlg;
  c.Publish({"About", "CaptionFill", "CaptionTitle", "Colors", "CustomButton", "Effect", "Hints", "ImageList",
             "ImageIndex", "ListIndex", "Position", "RelatePos", "ShowHints", "OnCustomize", "OnCustomClick"});
  c.Published("CaptionHeader", &T::CaptionHeader, &T::SetCaptionHeader);
  c.Published("CaptionHelp", &T::CaptionHelp, &T::SetCaptionHelp);
  c.Published("HelpContext", &T::HelpContext, &T::SetHelpContext).Default(0);
  c.Published("Mode", &T::Mode, &T::SetMode).Default(moNormal);
  c.Published("ShowAtStart", &T::ShowAtStart, &T::SetShowAtStart).Default(false);
  c.Published("Tips", &T::Tips, &T::SetTips);
  c.Published("TipsCount", &T::TipsCount, &T::SetTipsCount).NotStored();
}

void TZYKTipDlg::Create(TComponent* owner) {
  Inherited::Create(owner);
  // SetTips, TipsCount and the run use this list without a null check, so it has to exist from
  // here until Destroy.
  tips_.Reset(New<TStringList>());
  static const bool seeded = (Randomize(), true);  // the tips' order differs from one start of the program to the next
  (void)seeded;
}

void TZYKTipDlg::Destroy() {
  tips_.Reset();
  Inherited::Destroy();
}

bool TZYKTipDlg::Execute() { return ExecuteEnh(nullptr, mode_); }

// An index of -1 from the order means nothing to show, and the label keeps its text. The same goes
// for a remembered tip beyond a list shortened since.
void TZYKTipDlg::ShowTip(int index) {
  if (tipLabel_ && index >= 0 && index < tips_->Count()) tipLabel_->SetCaption((*tips_)[index]);
}

// With 3 tips and position_ at 2, CanGoForward tests 3 > 3 and the next button goes grey; at
// position 0 the previous button does.
void TZYKTipDlg::SetButtons() {
  if (previous_) previous_->SetEnabled(order_.CanGoBack());
  if (next_) next_->SetEnabled(order_.CanGoForward(tips_->Count()));
}

void TZYKTipDlg::NextTip() {
  ShowTip(order_.Next(tips_->Count(), [](int32_t range) { return Random(range); }));
  SetButtons();
}

void TZYKTipDlg::PreviousTip() {
  ShowTip(order_.Previous());
  SetButtons();
}

bool TZYKTipDlg::ExecuteEnh(TControl* target, TZYKTipsDialogMode mode) {
  if (mode == moStart && !showAtStart_) return false;
  if (tips_->Count() == 0) {
    MessageDlg(std::string(IDS_TIPERROR), mtWarning, {mbOK}, 0);
    return false;
  }
  // Set after both early returns, so a call that opens no form leaves Mode as it was.
  mode_ = mode;
  Frame frame = MakeFrame(nullptr, -11, false);
  TForm& form = *frame.form;
  // Declared after frame and so run before frame is destroyed, on a return and on an exception
  // alike: the member pointers do not outlive the form's controls.
  ScopeExit forget([this] {
    tipLabel_ = nullptr, check_ = nullptr, previous_ = nullptr, next_ = nullptr, ok_ = nullptr;
    activated_ = false;
    order_.Reset();
  });

  ok_ = NewButton(form, 9, 0);
  ok_->SetCaption("OK");
  ok_->SetModalResult(mrOk);
  ok_->SetDefault(true);
  ok_->SetCancel(true);
  next_ = NewButton(form, 42, 1);
  next_->SetCaption(std::string(IDS_TIPNEXT));
  previous_ = NewButton(form, 69, 2);
  previous_->SetCaption(std::string(IDS_TIPPREV));
  frame.custom->SetBounds(337, 104, 80, 24);
  frame.custom->SetTabOrder(3);
  TButton* help = NewButton(form, 171, 4);
  help->SetVisible(helpContext_ > 0);
  if (helpContext_ > 0) {
    help->SetCaption(captionHelp_.empty() ? std::string(IDS_HELP) : captionHelp_);
    help->SetHelpContext(helpContext_);
  }
  check_ = New<TCheckBox>(&form);
  check_->SetParent(&form);
  check_->SetBounds(5, 204, 13, 13);
  check_->SetTabOrder(5);
  check_->SetState(showAtStart_ ? cbChecked : cbUnchecked);
  auto* startLabel = New<TZYKSimpleLabel>(&form);
  startLabel->SetParent(&form);
  startLabel->SetBounds(22, 203, 5, 15);
  startLabel->SetCaption(std::string(IDS_SHOWATSTART));
  startLabel->SetFocusControl(check_);
  startLabel->SetTransparent(true);

  auto* panel = New<TZYKSimplePanel>(&form);
  panel->SetParent(&form);
  panel->SetBounds(5, 8, 325, 187);
  panel->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvLowered);
  panel->Bevel().SetBevelWidthOuter(2);
  panel->SetColor(kTipColor);
  panel->SetTabOrder(6);
  auto* bulb = New<TZYKNImage>(&form);
  bulb->SetParent(panel);
  bulb->SetBounds(5, 7, 30, 40);
  bulb->SetStyle(sbAutosize);
  bulb->TransparentStyle().SetColor(clRed);
  bulb->TransparentStyle().SetStyle(tpRestoreBack);
  resources::Registerforms_resources();
  Owned<TBitmap> picture(New<TBitmap>());
  picture->LoadFromResourceID(0, kBulbPicture);
  bulb->SetBitmap(picture.Get());
  auto* header = New<TLabel>(&form);
  header->SetParent(panel);
  header->SetBounds(38, 22, 5, 16);
  header->Font().SetStyle({fsBold});
  header->Font().SetHeight(-14);
  header->SetShowAccelChar(false);
  header->SetTransparent(true);
  header->SetCaption(captionHeader_.empty() ? std::string("Tip...") : captionHeader_);
  tipLabel_ = New<TLabel>(&form);
  tipLabel_->SetParent(panel);
  tipLabel_->SetAutoSize(false);
  tipLabel_->SetBounds(38, 49, 280, 134);
  tipLabel_->SetColor(kTipColor);
  tipLabel_->SetShowAccelChar(false);
  tipLabel_->Font().SetHeight(-12);
  tipLabel_->SetTransparent(true);
  tipLabel_->SetWordWrap(true);

  // The size follows from the controls: 337 + 80 + 7 gives a width of 424, and 204 + 13 + 6 a
  // height of 223.
  form.SetClientWidth(ok_->Left() + ok_->Width() + 7);
  form.SetClientHeight(check_->Top() + check_->Height() + 6);
  ApplyHints(form, {{ok_}, {frame.custom}, {next_}, {previous_}, {help}, {startLabel, check_}});

  next_->OnClick = [this](TObject*) { NextTip(); };
  previous_->OnClick = [this](TObject*) { PreviousTip(); };
  help->OnClick = [this](TObject*) {
    if (Application) Application->HelpContext(helpContext_);
  };
  // The caption is a label of its own, so its clicks are passed on to the box by hand; a quick
  // second click arrives as a double click, hence both events.
  const TNotifyEvent toggle = [this](TObject*) { check_->SetChecked(!check_->Checked()); };
  startLabel->OnClick = toggle;
  startLabel->OnDblClick = toggle;
  // A form can be activated many times in a run; without the flag, coming back from another window
  // would move on to a new tip.
  form.OnActivate = [this](TObject*) {
    if (activated_) return;
    NextTip();
    if (ok_->CanFocus()) ok_->SetFocus();
    activated_ = true;
  };

  order_.Reset();
  activated_ = false;
  const std::string title = Application ? Application->Title() : std::string();
  const int result = BaseExecute(&form, target, frame.custom, frame.styler, frame.back, "Tips&Tricks " + title + "...");
  // Read whatever the result is, and before forget clears check_ on the way out.
  showAtStart_ = check_->State() == cbChecked;
  return result == mrOk;
}

}  // namespace zyk
