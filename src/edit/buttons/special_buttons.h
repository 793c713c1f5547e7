// The buttons that a single-line edit shows at its right edge: a collection whose every item owns one real speed
// button, created on and parented to the control that owns the collection, and forwards its own properties to it.
// The edit places and sizes the buttons whenever it paints; the items keep only their content and state.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/buttons/speed_button.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {
class TWinControl;
}

namespace zyk::zyksbtn {

/// Sender is the item, index its place in the collection.
using TZYKOnCustomBtnClick = Event<void(TObject* sender, int32_t index)>;

class TZYKSpecialButton : public TCollectionItem {
  ZYK_CLASS(TZYKSpecialButton, TCollectionItem)

 public:
  static constexpr int kCaption = 0, kHint = 1;

  void Create(TCollection* collection) override;
  /// From another item: caption, hint, glyph, enabled state, cursor and layout; not the click handler.
  void Assign(TPersistent* source) override;

  const std::string& GetString(int index) const { return index == kCaption ? caption_ : hint_; }
  void SetString(int index, const std::string& value);
  const std::string& Caption() const { return caption_; }
  const std::string& Hint() const { return hint_; }
  TBitmap* Glyph() const { return glyph_.Get(); }
  void SetGlyph(TBitmap* value);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  TZYKButtonLayout* Layout() const { return layout_.Get(); }
  void SetLayout(TZYKButtonLayout* value) { layout_->Assign(value); }
  /// The button control; nullptr once it is gone.
  TZYKSpeedButton* Btn() const { return btn_.Get(); }
  /// Into the button's own Assign, which a speed button refuses.
  void SetBtn(TZYKSpeedButton* value);

  TZYKOnCustomBtnClick OnClick;

 protected:
  void Destroy() override;

 private:
  void DoOnClick(TObject* sender);
  void GetChange(TObject* sender);

  std::string hint_;
  std::string caption_;
  Owned<TBitmap> glyph_;
  TCursor cursor_ = crArrow;
  Weak<TZYKSpeedButton> btn_;
  bool enabled_ = true;
  Owned<TZYKButtonLayout> layout_;
};

class TZYKSpecialButtons : public TCollection {
  ZYK_CLASS(TZYKSpecialButtons, TCollection)

 public:
  void Create(TWinControl* owner);
  TZYKSpecialButton* Items(int index) const { return static_cast<TZYKSpecialButton*>(TCollection::Items(index)); }
  void SetItems(int index, TZYKSpecialButton* value) { SetItem(index, value); }
  TZYKSpecialButton* Add() { return static_cast<TZYKSpecialButton*>(TCollection::Add()); }
  TWinControl* Owner() const { return owner_; }

 protected:
  void Destroy() override;
  TPersistent* GetOwner() const override;
  /// Changes do not reach the edit: it lays the buttons out again the next time it paints.
  void Update(TCollectionItem*) override {}

 private:
  using TCollection::Create;
  TWinControl* owner_ = nullptr;
};

}  // namespace zyk::zyksbtn
