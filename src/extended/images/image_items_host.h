// The properties and upkeep that the image combo box and the image list box share, over either base control: the
// image items with their link, 3D text and layout, read and changed through the control.
#pragma once

#include <memory>
#include <string>

#include <zyk/extended/images/image_items.h>

namespace zyk {

template <class Base>
class TZYKImageItemsHost : public Base {
 public:
  void Create(TComponent* owner) override {
    Base::Create(owner);
    items_ = std::make_unique<TZYKImageItems>(*this, [this](TObject* sender) { GetIMLChange(sender); });
  }

  TZYKCustomImageList* ImageList() const { return items_->List(); }
  /// Also when unchanged: the list is registered anew and the items shown again.
  void SetImageList(TZYKCustomImageList* value) { items_->Link().SetList(value); }
  int32_t ListIndex() const { return items_->ListIndex(); }
  /// A negative or unchanged value is ignored.
  void SetListIndex(int32_t value) { items_->Link().SetIndex(1, value); }
  char Delimiter() const { return items_->delimiter; }
  void SetDelimiter(char value) {
    if (value == items_->delimiter) return;
    items_->delimiter = value;
    this->Invalidate();
  }
  /// The delimiter as a form file holds it; only a character of one byte (below 128) can be one.
  char32_t DelimiterChar() const { return static_cast<unsigned char>(items_->delimiter); }
  void SetDelimiterChar(char32_t value) {
    if (value < 0x80) SetDelimiter(static_cast<char>(value));
  }
  /// The image of items without an image part; -1 for none.
  int32_t DefaultItem() const { return items_->defaultItem; }
  void SetDefaultItem(int32_t value) {
    if (value == items_->defaultItem) return;
    items_->defaultItem = value;
    this->Invalidate();
  }
  TZYKImageBoxOptions Options() const { return items_->options; }
  /// With lboCalcHeight the items are measured one by one; the window is made again unless loading.
  void SetOptions(TZYKImageBoxOptions value) {
    if (value == items_->options) return;
    items_->options = value;
    ApplyOwnerDrawStyle();
    if (!Loading()) this->RecreateWnd();
  }
  TZYK3DCaption& Font3D() const { return items_->Font3D(); }
  void SetFont3D(TZYK3DCaption* value) { items_->Font3D().Assign(value); }
  TZYKGlyphTextLayout& Layout() const { return items_->Layout(); }
  void SetLayout(TZYKGlyphTextLayout* value) { items_->Layout().Assign(value); }
  bool Multiline() const { return items_->multiline; }
  /// One empty item per image of the list, rebuilt when the list changes; not stored.
  bool ImagesOnly() const { return items_->imagesOnly; }
  void SetImagesOnly(bool value) { items_->SetImagesOnly(value, this->Items(), Loading()); }

  int GetImageIndex(int index) const { return items_->ImageIndex(this->Items(), index); }
  std::string GetStringValue(int index) const { return items_->StringValue(this->Items(), index); }
  /// Rewrites the item's image part and repaints at once; an index outside the items does nothing.
  void SetImageIndex(int index, int imageIndex) {
    if (!items_->SetImageIndex(this->Items(), index, imageIndex)) return;
    if (this->HandleAllocated()) this->Repaint();
  }
  bool IMLEmpty() const { return items_->Empty(); }
  /// For bound descendants: the item that stands for the bound value, -1 for none. -1 here.
  virtual int GetFieldValue() { return -1; }
  /// The one change handler of the link, the 3D text and the layout.
  virtual void GetIMLChange(TObject* sender) { items_->ShowChange(sender, *this, this->Items()); }

 protected:
  TZYKImageItemsHost() = default;
  ~TZYKImageItemsHost() override = default;

  void Destroy() override {
    items_.reset();
    Base::Destroy();
  }
  void DefineProperties(TFiler& filer) override {
    Base::DefineProperties(filer);
    items_->Link().DefineProperties(filer);
  }
  void Loaded() override {
    Base::Loaded();
    items_->RebuildImagesOnly(this->Items());
  }
  /// Passes a component's going to the link; the control declares Notification itself and calls this.
  void NotifyItems(TComponent* component, TOperation operation) {
    if (items_) items_->Link().Notification(component, operation);
  }
  /// Sets the base control's owner-draw style for the options: variable with lboCalcHeight, fixed without.
  virtual void ApplyOwnerDrawStyle() = 0;

  bool ItemsStored() const { return !items_->imagesOnly; }
  bool ImageListStored() const { return items_->Link().HasControl(); }
  bool Loading() const { return this->ComponentState().Contains(csLoading); }

  std::unique_ptr<TZYKImageItems> items_;
};

}  // namespace zyk
