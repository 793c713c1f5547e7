// The button groups: a group box that owns one button per line of its Items, lays them out in columns (the
// first column top to bottom, then the next) and passes its appearance settings on to every button. The
// buttons are made by the group, never written to the form file, and hand their keys (and a radio group's
// buttons their mouse) on to the group. Data-aware descendants answer CanModify and GetFieldValue.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <zyk/controls/boxes/group_box.h>
#include <zyk/controls/buttons/button_control.h>
#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

/// How the buttons' help contexts follow the group's: 0, the group's, or the group's plus the button's number.
ZYK_ENUM(TZYKChildHelpContextID, ciDefault, ciSameAsParent, ciAutoNumbered)

/// The user changed the group's value through the button at ButtonIndex.
using TZYKChildBtnClick = Event<void(TObject* sender, int buttonIndex)>;

class TZYKCustomButtonGroup : public TZYKCustomGroupBox {
  ZYK_CLASS(TZYKCustomButtonGroup, TZYKCustomGroupBox)

 public:
  void Create(TComponent* owner) override;

  TStrings& Items() const { return *items_; }
  void SetItems(TStrings* value) { items_->Assign(value); }
  /// 1 to 12; other values are limited.
  int32_t Columns() const { return columns_; }
  void SetColumns(int32_t value);
  /// The height of every button; negative: the available height shared by the rows.
  int32_t ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int32_t value);
  /// The buttons' indent from the left of the content.
  int32_t ItemOffset() const { return itemOffset_; }
  void SetItemOffset(int32_t value);
  TZYKGlyphTextFocusStyle FocusStyle() const { return focusStyle_; }
  void SetFocusStyle(TZYKGlyphTextFocusStyle value);
  TColor FocusColor() const { return focusColor_; }
  void SetFocusColor(TColor value);
  bool UseFocusColor() const { return useFocusColor_; }
  void SetUseFocusColor(bool value);
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  /// The image list of the buttons' glyph strips.
  TZYKCustomImageList* GlyphImageList() const { return glyphs_->List(); }
  void SetGlyphImageList(TZYKCustomImageList* value) { glyphs_->SetList(value); }
  /// 0 GlyphImageIndex, 1 GlyphListIndex; negative values are ignored.
  int32_t GetGlyphIndex(int index) const { return glyphs_->Index(index); }
  void SetGlyphIndex(int index, int32_t value) { glyphs_->SetIndex(index, value); }
  bool GlyphFlat() const { return glyphFlat_; }
  void SetGlyphFlat(bool value);
  uint8_t GlyphSize() const { return glyphSize_; }
  void SetGlyphSize(uint8_t value);
  bool GlyphTransparent() const { return glyphTransparent_; }
  void SetGlyphTransparent(bool value);
  TColor GlyphTransparentColor() const { return glyphTransparentColor_; }
  void SetTransparentColor(TColor value);
  TZYKChildHelpContextID HelpContextBtn() const { return helpContextBtn_; }
  void SetID(TZYKChildHelpContextID value);
  /// No glyph list linked, or it has no such item.
  bool IMLGlyphEmpty() const { return glyphs_->Empty(); }

  /// The user may not change the group's value.
  bool ReadOnly = false;
  bool UseBitmap = false;
  TZYKChildBtnClick OnChange;

  /// The buttons, in item order.
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  TZYKButtonControl* Buttons(int index) const { return buttons_.at(static_cast<size_t>(index)); }

  /// Asked by the buttons right before every change the user makes.
  virtual bool CanModify() { return !ReadOnly; }
  /// The value shown while the group paints a copy of itself; the value field here.
  virtual int32_t GetFieldValue() { return value_; }

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void ReadState(TReader& reader) override;
  void GetChange(TObject* sender) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override {}
  void Dispatch(TMessage& message) override;

  /// Makes the number of buttons equal `value`.
  virtual void SetButtonCount(int value) = 0;
  /// Rebuilds the buttons from Items and the group's settings.
  virtual void UpdateButtons() = 0;
  /// Items changed.
  virtual void ItemsChanged(TObject* sender);
  /// What a button reports: the group's new value from `button`, then its events when the value changed.
  void ChildButtonClick(TObject* sender);
  /// The value a button's report gives, by the kind of group.
  virtual int32_t ValueFromButtons(int buttonIndex) = 0;
  /// The glyph list, or Font3D, changed: rebuilds and repaints the buttons.
  void GetIMLGlyphChange(TObject* sender);
  void LayoutButtons();
  /// Copies the group's settings into button `index`, with the button's repaints held meanwhile.
  void ConfigureButton(int index);
  /// Runs `step` with the button's repaints held, and lets them go however it ends.
  template <class F>
  static void WhileUpdating(TZYKButtonControl& button, F&& step) {
    struct Hold {
      TZYKButtonControl& button;
      ~Hold() { button.GroupUpdating = false; }
    } hold{button};
    button.GroupUpdating = true;
    step();
  }
  int32_t HelpContextOf(int index) const;
  int IndexOfButton(TObject* button) const;

  friend class TZYKGroupButtons;

  std::vector<TZYKButtonControl*> buttons_;
  /// ItemIndex of a radio group, Value of a check group.
  int32_t value_ = -1;
  bool readingState_ = false;
  bool updatingButtons_ = false;

 private:
  bool StoredGlyphList() const { return glyphs_->HasControl(); }

  Owned<TStringList> items_;
  Owned<TZYK3DCaption> font3D_;
  std::unique_ptr<TZYKImageListLink> glyphs_;
  int32_t columns_ = 1;
  int32_t itemHeight_ = -1;
  int32_t itemOffset_ = 4;
  TZYKGlyphTextFocusStyle focusStyle_ = fcText;
  TColor focusColor_ = MakeColor(0x808080);
  TColor glyphTransparentColor_ = MakeColor(0x008080);
  TZYKChildHelpContextID helpContextBtn_ = ciDefault;
  uint8_t glyphSize_ = 0;
  bool glyphFlat_ = false;
  bool glyphTransparent_ = false;
  bool useFocusColor_ = false;
};

/// The properties both groups publish, beside their own.
// clang-format off
inline constexpr std::string_view kZYKButtonGroupPublished[] = {
    "About", "Align", "Alignment", "Bevel", "Caption", "CaptionFont", "CaptionFont3D", "CaptionOffset",
    "CaptionParentFont", "Color", "Columns", "DragCursor", "DragMode", "Enabled", "FocusColor", "FocusStyle", "Font",
    "Font3D", "GlyphFlat", "GlyphImageIndex", "GlyphImageList", "GlyphListIndex", "GlyphSize", "GlyphTransparent",
    "GlyphTransparentColor", "HelpContextBtn", "ImageIndex", "ImageList", "ItemHeight", "ItemOffset", "Items",
    "ListIndex", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly", "ShowAccelChar", "ShowHint",
    "TabOrder", "TabStop", "Transparent", "UseBitmap", "UseFocusColor", "Visible", "OnChange", "OnClick", "OnDblClick",
    "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
    "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag"};
// clang-format on

/// What the buttons of a group hand on to it: its protected key, mouse and click handling.
class TZYKGroupButtons {
 public:
  static TZYKCustomButtonGroup* GroupOf(TComponent* button) { return Cast<TZYKCustomButtonGroup>(button->Owner()); }
  static void Join(TZYKCustomButtonGroup& group, TZYKButtonControl& button);
  static void Leave(TZYKButtonControl& button);
  static void KeyDown(TZYKCustomButtonGroup& g, uint16_t& key, TShiftState shift) { g.KeyDown(key, shift); }
  static void KeyUp(TZYKCustomButtonGroup& g, uint16_t& key, TShiftState shift) { g.KeyUp(key, shift); }
  /// The group sees the character first; a backspace or space that it may not act on is taken away.
  static void KeyPress(TZYKCustomButtonGroup& g, char32_t& key);
  static void MouseDown(TZYKCustomButtonGroup& g, TMouseButton b, TShiftState s, int x, int y) {
    g.MouseDown(b, s, x, y);
  }
  static void MouseMove(TZYKCustomButtonGroup& g, TShiftState s, int x, int y) { g.MouseMove(s, x, y); }
  static void MouseUp(TZYKCustomButtonGroup& g, TMouseButton b, TShiftState s, int x, int y) { g.MouseUp(b, s, x, y); }
  static TNotifyEvent Report(TZYKCustomButtonGroup& g) {
    return TNotifyEvent::Bind(&g, &TZYKCustomButtonGroup::ChildButtonClick);
  }
};

}  // namespace zyk
