// The base of the library's windowless buttons: a state machine over TZYKButtonState with hot tracking, press
// tracking, option groups, repeated clicks, a drop-down menu with an optional combo part, the accelerator of the
// caption, a replaceable hit test, and a glyph with a caption laid out by a button layout. Descendants paint the
// face for the state and then call DrawGlyphAndText.
#pragma once

#include <cstdint>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/base/pool_timer.h>
#include <zyk/controls/buttons/button_parts.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

extern template class TZYKButtonWithParts<TZYKBaseControl>;

class TZYKBaseGraphicButton : public TZYKButtonWithParts<TZYKBaseControl> {
  ZYK_CLASS(TZYKBaseGraphicButton, TZYKButtonWithParts<TZYKBaseControl>)

 public:
  void Create(TComponent* owner) override;

  TZYKButtonState State() const { return state_; }
  TZYKButtonState PrevState() const { return prevState_; }
  /// The only way the state machine moves, apart from the direct writes of pressing and enabling.
  void StateChange(TZYKButtonState newState);

  bool AllowAllUp() const { return allowAllUp_; }
  /// Stores and tells the group, whose buttons take the setting.
  void SetAllowAllUp(bool value);
  bool AllowMouseOver() const { return allowMouseOver_; }
  void SetAllowMouseOver(bool value) { allowMouseOver_ = value; }
  /// Hit testing through VerifyTransparency instead of the client rectangle.
  bool AllowTransparency() const { return allowTransparency_; }
  void SetAllowTransparency(bool value) { allowTransparency_ = value; }
  int32_t GroupIndex() const { return groupIndex_; }
  /// Stores and tells the group: a pressed button given the index of a group releases the group's pressed one.
  void SetGroupIndex(int32_t value);
  bool Pressed() const { return pressed_; }
  /// Without a group it stays false; a pressed button without AllowAllUp cannot be released.
  void SetPressed(bool value);
  bool MouseOver() const { return mouseOver_; }
  /// Turning on fires OnMouseEnter and makes an up button hot (with AllowMouseOver); off fires OnMouseExit.
  void SetMouseOver(bool value);
  bool MouseIsDown() const { return mouseIsDown_; }

  /// Copies the bitmap; drops a linked image list first (unless loading).
  void SetGlyph(TBitmap* value);
  void SetNumGlyphs(TZYKNumGlyphs value);

  bool RepeatedClick() const { return repeatedClick_; }
  void SetRepeatedClick(bool value) { repeatedClick_ = value; }
  /// Milliseconds; a multiple of the timer pool's 50, or the press raises the pool's error.
  uint16_t RepeatingInterval() const { return repeatingInterval_; }
  void SetRepeatingInterval(uint16_t value) { repeatingInterval_ = value; }

  void SetDropDownMenu(TPopupMenu* value);
  /// The menu opens only from the combo part at the right edge; switching it on or off widens or narrows the
  /// button by the combo part's width.
  bool DropDownCombo() const { return dropDownCombo_; }
  void SetDropDownCombo(bool value);
  /// Pixels, unless set.
  static constexpr int32_t kDefaultComboWidth = 12;
  int32_t DropdownComboWidth() const { return dropdownComboWidth_; }
  void SetDropdownComboWidth(int32_t value);
  void SetDropDownIndent(int32_t value);
  void SetDropDownRight(bool value);
  /// A menu is set and the combo part is on.
  bool ComboActive() const { return comboActive_; }
  /// Opens the menu below or beside the button and returns when it has closed.
  void DropDown();
  bool GetDroppedState() const { return state_ == bsDropDownOpen; }

  /// The caption's colour while hot, when EnterColorChange is set.
  TColor EnterColor() const { return enterColor_; }
  void SetEnterColor(TColor value);
  bool EnterColorChange() const { return enterColorChange_; }
  void SetEnterColorChange(bool value);
  bool HideHint() const { return hideHint_; }
  void SetHideHint(bool value) { hideHint_ = value; }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  TNotifyEvent OnDropDown;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  bool CheckOptimized() override;
  void GetIMLChange(TObject* sender) override;
  void MouseEnter() override;
  void MouseExit() override;
  void Click() override { OnClick(this); }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  /// Whether the glyph is the button's own and goes into the form file: no image list is linked.
  virtual bool IsCustom() const { return !ImageList(); }
  /// One repeated click: at the press and then at each tick while the button is held.
  virtual void DoRepeatedClick() { Click(); }
  /// Whether the face changes colour between up and hot (shape buttons).
  virtual bool ShapeButtonColorChange() { return false; }
  /// Whether a change between up and hot changes this button's look (flat and explorer styles, faces per state).
  virtual bool HotChangeRepaints() const { return false; }
  /// Whether the button repaints at once when the mouse enters or leaves it.
  virtual bool MouseOverRepaints() const { return false; }
  /// The hit test in client coordinates, bounds included.
  virtual bool VerifyTransparency(int x, int y) { return x >= 0 && x <= Width() && y >= 0 && y <= Height(); }
  /// The poll of the hot state: once the cursor has left an enabled button, it goes up.
  virtual void VerifyMouseOver(TObject* sender);

  /// Paints the glyph and the caption in `r`, in the hot colour where it applies.
  void DrawGlyphAndText(TCanvas& canvas, const TRect& r);
  /// The change handler of FontFx, also called for Font.
  void FontChange(TObject* sender);
  /// Immediately, or through the parent for a transparent button that cannot paint over a back bitmap.
  void RepaintState();
  /// Paints now, when there is something to paint on.
  void PaintNow();

 private:
  void ActivateTimer(int index, uint16_t interval, TNotifyEvent handler);
  void DeActivateTimer(int index) { timers_[index].Deactivate(); }
  void NotifyGroup();
  void RepeatTick(TObject* sender);
  void ButtonPressed(TMessage& message);
  void DialogChar(TMessage& message);
  void EnabledChanged();
  void UpdateComboActive() { comboActive_ = dropDown_.Menu() && dropDownCombo_; }
  bool InComboPart(int x) const { return comboActive_ && x >= ClientWidth() - dropdownComboWidth_; }
  bool Loading() const { return ComponentState().Contains(csLoading); }
  /// The rectangle test of the release, the post-click check and the poll: right edge excluded.
  bool OnButtonForRelease(int x, int y);
  /// The same for the cursor where it is now.
  bool CursorOnButton();
  bool HasExplorerGlyphs() const { return parts_.Glyph().NumGlyphs() > 2 || parts_.Glyph().Style() == gsExplorer; }

  TZYKPoolTimer timers_[2];  // 0 the hot-state poll, 1 the repeat
  bool allowAllUp_ = false;
  bool allowMouseOver_ = false;
  bool allowTransparency_ = true;
  bool repeatedClick_ = false;
  uint16_t repeatingInterval_ = kZYKDefaultRepeatingInterval;
  bool dropDownCombo_ = false;
  int32_t dropdownComboWidth_ = kDefaultComboWidth;
  bool hideHint_ = true;
  TColor enterColor_ = clCaptionText;
  bool enterColorChange_ = false;
  int32_t groupIndex_ = 0;
  bool mouseOver_ = false;
  bool multiLine_ = false;
  bool pressed_ = false;
  bool mouseIsDown_ = false;
  int restoringHot_ = 0;
  bool comboActive_ = false;
  bool transparent_ = false;
  TZYKButtonState state_ = bsUp;
  TZYKButtonState prevState_ = bsUp;
};

}  // namespace zyk
