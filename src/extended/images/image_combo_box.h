// The image combo box: the library's combo box whose items show, beside their text, an image of a linked image
// list, in 3D or effect text, sized to image and wrapped text where asked.
#pragma once

#include <memory>

#include <zyk/controls/combo/custom_combo_box.h>
#include <zyk/extended/images/image_items.h>

namespace zyk {

class TZYKCustomImageComboBox : public TZYKCustomComboBox {
  ZYK_CLASS(TZYKCustomImageComboBox, TZYKCustomComboBox)

 public:
  void Create(TComponent* owner) override;

  TZYKCustomImageList* ImageList() const { return items_->List(); }
  /// Also when unchanged: the list is registered anew and the items shown again.
  void SetImageList(TZYKCustomImageList* value) { items_->Link().SetList(value); }
  int32_t ListIndex() const { return items_->ListIndex(); }
  /// A negative or unchanged value is ignored.
  void SetListIndex(int32_t value) { items_->Link().SetIndex(1, value); }
  char Delimiter() const { return items_->delimiter; }
  void SetDelimiter(char value);
  /// The delimiter as a form file holds it; only a character of one byte (below 128) can be one.
  char32_t DelimiterChar() const { return static_cast<unsigned char>(items_->delimiter); }
  void SetDelimiterChar(char32_t value) {
    if (value < 0x80) SetDelimiter(static_cast<char>(value));
  }
  /// The image of items without an image part; -1 for none.
  int32_t DefaultItem() const { return items_->defaultItem; }
  void SetDefaultItem(int32_t value);
  TZYKImageBoxOptions Options() const { return items_->options; }
  void SetOptions(TZYKImageBoxOptions value);
  TZYK3DCaption& Font3D() const { return items_->Font3D(); }
  void SetFont3D(TZYK3DCaption* value) { items_->Font3D().Assign(value); }
  TZYKGlyphTextLayout& Layout() const { return items_->Layout(); }
  void SetLayout(TZYKGlyphTextLayout* value) { items_->Layout().Assign(value); }
  bool Multiline() const { return items_->multiline; }
  void SetMultiline(bool value);
  /// One empty item per image of the list, rebuilt when the list changes; not stored.
  bool ImagesOnly() const { return items_->imagesOnly; }
  void SetImagesOnly(bool value);

  int GetImageIndex(int index) const { return items_->ImageIndex(Items(), index); }
  std::string GetStringValue(int index) const { return items_->StringValue(Items(), index); }
  /// Rewrites the item's image part and repaints at once; an index outside the items does nothing.
  void SetImageIndex(int index, int imageIndex);
  bool IMLEmpty() const { return items_->Empty(); }
  /// For bound descendants: the item that stands for the bound value, -1 for none; drawn in its place while a
  /// copy is painted. -1 here.
  virtual int GetFieldValue() { return -1; }
  /// The one change handler of the link, the 3D text and the layout.
  virtual void GetIMLChange(TObject* sender);

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  void Dispatch(TMessage& message) override;

 private:
  bool ItemsStored() const { return !items_->imagesOnly; }
  bool ImageListStored() const { return items_->Link().HasControl(); }
  bool Loading() const { return ComponentState().Contains(csLoading); }

  std::unique_ptr<TZYKImageItems> items_;
};

class TZYKImageComboBox : public TZYKCustomImageComboBox {
  ZYK_CLASS(TZYKImageComboBox, TZYKCustomImageComboBox)
  void Anchor() override;
};

}  // namespace zyk
