// The library's windowed push button: the standard button's keyboard, focus, Default, Cancel and ModalResult,
// drawn by itself as an owner-drawn button with a face in one of three styles, a glyph (its own, an image-list
// item or a standard kind) and a caption with font effects; repeated clicks while held, a drop-down menu, and
// mouse entry and exit events.
#pragma once

#include <cstdint>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/base/image_list_holder.h>
#include <zyk/controls/base/pool_timer.h>
#include <zyk/controls/buttons/button_parts.h>
#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/platform/vcl/menus/menus.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

extern template class TZYKImageListHolder<TButton>;

extern template class TZYKButtonWithParts<TZYKImageListHolder<TButton>>;

class TZYKCustomButton : public TZYKButtonWithParts<TZYKImageListHolder<TButton>> {
  ZYK_CLASS(TZYKCustomButton, TZYKButtonWithParts<TZYKImageListHolder<TButton>>)

 public:
  void Create(TComponent* owner) override;
  /// Reports a change of place or size through BoundsChange (not while loading).
  void SetBounds(int left, int top, int width, int height) override;

  /// Copies the bitmap; drops a linked image list first (unless loading).
  void SetGlyph(TBitmap* value);
  void SetNumGlyphs(TZYKNumGlyphs value);
  TZYKGlyphKind GlyphKind() const { return glyphKind_; }
  /// A standard kind replaces the glyph; gkCustom takes the image list's item again, or empties the glyph.
  void SetGlyphKind(TZYKGlyphKind value);

  /// Links the list and shows its item as the glyph.
  void SetImageList(TZYKCustomImageList* value);

  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool value);
  TZYKNormalButtonStyle Style() const { return style_; }
  void SetStyle(TZYKNormalButtonStyle value);
  bool HideHint() const { return hideHint_; }
  void SetHideHint(bool value) { hideHint_ = value; }
  bool RepeatedClick() const { return repeatedClick_; }
  void SetRepeatedClick(bool value) { repeatedClick_ = value; }
  /// Milliseconds; a multiple of the timer pool's 50, or the press raises the pool's error.
  uint16_t RepeatingInterval() const { return repeatingInterval_; }
  void SetRepeatingInterval(uint16_t value) { repeatingInterval_ = value; }

  void SetDropDownMenu(TPopupMenu* value);
  void SetDropDownIndent(int32_t value) { dropDown_.SetIndent(value); }
  void SetDropDownRight(bool value) { dropDown_.SetRight(value); }
  bool DroppingDown() const { return droppingDown_; }
  /// Shows the button pressed and opens the menu below or beside it; returns when the menu has closed.
  void DropDown();

  /// The state of the last drawing: bsUp, bsDisabledUp or bsDown.
  TZYKButtonState State() const { return state_; }
  /// Whether the button shows itself as the one Enter presses.
  bool IsDefaultLook() const { return isDefaultLook_; }
  bool MouseInControl() const { return mouseInControl_; }

  /// With a drop-down menu: OnClick, then the menu (no modal result). Otherwise the standard click.
  void Click() override;

  TNotifyEvent OnDropDown;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

 protected:
  void Destroy() override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void SetButtonStyle(bool isDefault) override;
  void Dispatch(TMessage& message) override;

  /// After the button's place or size changed.
  virtual void BoundsChange(TZYKBoundsChangeStates state) {}
  /// One repeated click.
  virtual void DoRepeatedClick() { Click(); }
  /// The change handler of the glyph, the layout and the font effects; CM_FONTCHANGED calls it with Font.
  void GetChange(TObject* sender);
  /// The image list's item as the glyph, while the glyph kind is gkCustom.
  void UpdateGlyph(TObject* sender);
  void GetIMLChange(TObject* sender) override { UpdateGlyph(sender); }
  bool IsCustom() const { return !ImageList() || glyphKind_ != gkCustom; }

 private:
  void DrawItem(const win::DRAWITEMSTRUCT& item);
  void RepeatTick(TObject* sender);
  void LeftButtonDown(TMessage& message);
  bool Loading() const { return ComponentState().Contains(csLoading); }

  std::string about_;
  Owned<TCanvas> canvas_;
  bool droppingDown_ = false;
  TZYKGlyphKind glyphKind_ = gkCustom;
  bool isDefaultLook_ = false;
  bool mouseInControl_ = false;
  bool multiLine_ = false;
  bool repeatedClick_ = false;
  uint16_t repeatingInterval_ = kZYKDefaultRepeatingInterval;
  TZYKButtonState state_ = bsUp;
  TZYKNormalButtonStyle style_ = nbsAutoDetect;
  TZYKPoolTimer repeatTimer_;
  bool hideHint_ = true;
};

class TZYKButton : public TZYKCustomButton {
  ZYK_CLASS(TZYKButton, TZYKCustomButton)
  void Anchor() override;
};

}  // namespace zyk
