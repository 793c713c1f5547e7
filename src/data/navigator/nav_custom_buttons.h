// The navigator's own buttons after its actions: a collection whose every item owns one speed button, created on
// and parented to the navigator, and hands its caption, hint, glyph and enabled state to it.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/buttons/speed_button.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {
class TZYKDBNavigator;
}

namespace zyk::zykdbbtn {

/// Sender is the item, index its place in the collection.
using TZYKOnCustomBtnClick = Event<void(TObject* sender, int32_t index)>;

class TZYKSpecialButton : public TCollectionItem {
  ZYK_CLASS(TZYKSpecialButton, TCollectionItem)

 public:
  static constexpr int kCaption = 0, kHint = 1;

  /// Joins the collection, makes the button on the navigator, disabled, and has the navigator place it.
  void Create(TCollection* collection) override;
  /// From another item: caption, hint, glyph and enabled state; not the click handler.
  void Assign(TPersistent* source) override;

  const std::string& GetString(int index) const { return index == kCaption ? caption_ : hint_; }
  void SetString(int index, const std::string& value);
  const std::string& Caption() const { return caption_; }
  const std::string& Hint() const { return hint_; }
  TBitmap* Glyph() const { return glyph_.Get(); }
  void SetGlyph(TBitmap* value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// The button control; nullptr while it is not made yet or once it is gone.
  TZYKSpeedButton* Btn() const { return btn_.Get(); }

  TZYKOnCustomBtnClick OnClick;

 protected:
  void Destroy() override;

 private:
  void DoOnClick(TObject* sender);
  void GlyphChanged(TObject* sender);

  std::string caption_;
  std::string hint_;
  Owned<TBitmap> glyph_;
  Weak<TZYKSpeedButton> btn_;
  bool enabled_ = false;
};

class TZYKSpecialButtons : public TCollection {
  ZYK_CLASS(TZYKSpecialButtons, TCollection)

 public:
  void Create(TZYKDBNavigator* owner);
  TZYKSpecialButton* Items(int index) const { return static_cast<TZYKSpecialButton*>(TCollection::Items(index)); }
  void SetItems(int index, TZYKSpecialButton* value) { SetItem(index, value); }
  TZYKSpecialButton* Add() { return static_cast<TZYKSpecialButton*>(TCollection::Add()); }
  TZYKDBNavigator* Navigator() const { return owner_; }

 protected:
  void Destroy() override;
  TPersistent* GetOwner() const override;
  /// Every change of the collection rearranges the navigator.
  void Update(TCollectionItem* item) override;

 private:
  using TCollection::Create;
  TZYKDBNavigator* owner_ = nullptr;
};

}  // namespace zyk::zykdbbtn
