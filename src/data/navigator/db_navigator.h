// A bevelled panel of the 23 navigator actions as speed buttons, of which a set shows any subset, followed by the
// application's own buttons: arranged in one line or in rows, enabled as the data set's state allows, and carrying
// out the action of a clicked button on the data set of its data source.
#pragma once

#include <cstdint>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/data/navigation/nav_actions.h>
#include <zyk/data/navigator/nav_custom_buttons.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

class TZYKBookmarkCont;

class TZYKDBNavigator : public TZYKCustomBevelPanel, public TZYKNavOwner {
  ZYK_CLASS(TZYKDBNavigator, TZYKCustomBevelPanel)

 public:
  static constexpr int kSingleLine = 0;
  static constexpr int kMinBtnWidth = 0, kMinBtnHeight = 1;

  void Create(TComponent* owner) override;

  TDataSource* DataSource() const { return link_->DataSource(); }
  /// Unlinks, with a message, a bookmark container whose data source differs from the new one.
  void SetDataSource(TDataSource* value);
  TZYKNavButtons Buttons() const { return buttons_; }
  /// Shows exactly these buttons and arranges them again; hints and captions stay where they were handed.
  void SetButtons(TZYKNavButtons value);
  TZYKBookmarkCont* Bookmark() const { return bookmarks_; }
  /// Refuses, with a message, a container whose data source differs from the navigator's.
  void SetBookmark(TZYKBookmarkCont* value);
  bool ConfirmDelete() const { return confirmDelete_; }
  void SetConfirmDelete(bool value) { confirmDelete_ = value; }
  /// Hides the application's hint when the mouse leaves the navigator.
  bool HideHint() const { return hideHint_; }
  void SetHideHint(bool value) { hideHint_ = value; }
  bool GetBoolean(int index) const { return index == kSingleLine && singleLine_; }
  /// kSingleLine: one line of stretched buttons instead of rows of minimum-size ones.
  void SetBoolean(int index, bool value);
  bool SingleLine() const { return singleLine_; }
  bool ShowButtonHints() const { return showButtonHints_; }
  void SetShowButtonHints(bool value);
  int32_t GetMinBtnSize(int index) const;
  /// The smallest button width (kMinBtnWidth) or height; the layout takes a value below 1 as 1.
  void SetMinBtnSize(int index, int32_t value);
  int32_t MinBtnWidth() const { return minBtnWidth_; }
  int32_t MinBtnHeight() const { return minBtnHeight_; }
  TZYKUserButtonStyle ButtonStyle() const { return buttonStyle_; }
  void SetBtnStyle(TZYKUserButtonStyle value);
  /// The captions and hints of the visible buttons, in order.
  TStrings* ButtonCaptions() const { return captions_.Get(); }
  void SetBtnCaptions(TStrings* value);
  TStrings* ButtonHints() const { return hints_.Get(); }
  void SetBtnHints(TStrings* value);
  /// Copied into every button when assigned as a whole and when the navigator is loaded.
  TZYKButtonLayout* ButtonLayout() const { return layout_.Get(); }
  void SetBtnLayout(TZYKButtonLayout* value);
  zykdbbtn::TZYKSpecialButtons* CustomButtons() const { return customButtons_.Get(); }
  void SetCustomButtons(zykdbbtn::TZYKSpecialButtons* value);
  TZYKNavGlyphSet GlyphSet() const { return glyphSet_; }
  /// Reloads the glyphs of the 23 buttons from the chosen strip.
  void SetSet(TZYKNavGlyphSet value);
  /// Of the repeating buttons: Prior, Next, Insert, Delete and the four Find buttons.
  bool RepeatedClick() const { return repeatedClick_; }
  void SetRepeatedClick(bool value);
  uint16_t RepeatingInterval() const { return repeatingInterval_; }
  void SetRepeatingInterval(uint16_t value);

  /// The speed button of an action.
  TZYKSpeedButton* Button(TZYKNavigateBtn button) const { return navButtons_[button].Get(); }

  /// The search action.
  TNotifyEvent OnSearch;
  /// Before and after the action of a click.
  TZYKNavClick OnBeforeNavBtnAction;
  TZYKNavClick OnNavBtnClick;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override { return false; }
  void MouseExit() override;
  void Click() override;
  void Dispatch(TMessage& message) override;
  void ActiveChanged() override;
  void DataChanged() override;
  void EditingChanged() override;
  void Search() override;

 private:
  friend class zykdbbtn::TZYKSpecialButtons;
  friend class zykdbbtn::TZYKSpecialButton;

  void InitButtons();
  void ArrangeButtons();
  void ApplyHints();
  void ApplyCaptions();
  void ApplyLayout();
  /// The buttons whose enabled state `rule` sets.
  void Apply(TZYKNavRule rule);
  void DoClick(TObject* sender);

  Owned<TZYKButtonDataLink> link_;
  Weak<TZYKSpeedButton> navButtons_[kNavButtonCount];
  Owned<zykdbbtn::TZYKSpecialButtons> customButtons_;
  Owned<TStringList> captions_;
  Owned<TStringList> hints_;
  Owned<TZYKButtonLayout> layout_;
  TZYKBookmarkCont* bookmarks_ = nullptr;
  TZYKNavButtons buttons_;
  TZYKUserButtonStyle buttonStyle_ = ubsAutoDetect;
  TZYKNavGlyphSet glyphSet_ = ngBlack;
  int32_t minBtnWidth_ = 20;
  int32_t minBtnHeight_ = 18;
  uint16_t repeatingInterval_ = 100;
  bool confirmDelete_ = true;
  bool hideHint_ = false;
  bool singleLine_ = false;
  bool showButtonHints_ = true;
  bool repeatedClick_ = false;
};

}  // namespace zyk
