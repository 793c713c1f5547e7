/*
 * Draws and measures the rows of an owner-drawn combo box, leaving the parsing of items and the
 * choice of images to the TZYKImageItems object that the host base class creates. The inherited
 * Create must run first, since styling, drawing and measuring all read that object. Draw requests
 * arrive in Dispatch, pass through ZYKPaintImageItemRequest for background and focus rectangle,
 * and end in DrawItem. Heights come from MeasureItem, which matters once lboCalcHeight has chosen
 * the variable style.
 */
#include <zyk/extended/images/image_combo_box.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

namespace {

constexpr int kTextIndent = 2;
constexpr int kButtonRoom = 14;  // what the text leaves on the right, and adds to a measured image

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomImageComboBox)
void TZYKCustomImageComboBox::Describe(ClassBuilder<TZYKCustomImageComboBox>& c) {
  c.Published("Options", &TZYKCustomImageComboBox::Options, &TZYKCustomImageComboBox::SetOptions)
      .Default(kZYKImageBoxDefaultOptions);
  c.Published("Delimiter", &TZYKCustomImageComboBox::DelimiterChar, &TZYKCustomImageComboBox::SetDelimiterChar)
      .Default(U'|');
  c.Published("Font3D", &TZYKCustomImageComboBox::Font3D, &TZYKCustomImageComboBox::SetFont3D);
  c.Published("ImageList", &TZYKCustomImageComboBox::ImageList, &TZYKCustomImageComboBox::SetImageList)
      .StoredIf(&TZYKCustomImageComboBox::ImageListStored);
  c.Published("ListIndex", &TZYKCustomImageComboBox::ListIndex, &TZYKCustomImageComboBox::SetListIndex).Default(0);
  c.Published("Layout", &TZYKCustomImageComboBox::Layout, &TZYKCustomImageComboBox::SetLayout);
  c.Published("DefaultItem", &TZYKCustomImageComboBox::DefaultItem, &TZYKCustomImageComboBox::SetDefaultItem)
      .Default(-1);
  c.Published("ImagesOnly", &TZYKCustomImageComboBox::ImagesOnly, &TZYKCustomImageComboBox::SetImagesOnly)
      .Default(false);
  // Image-only items stay out of the form file, because Loaded builds them again from the linked
  // list.
  c.Redeclare("Items").StoredIf(&TZYKCustomImageComboBox::ItemsStored);
  c.Published("ItemIndex", &TZYKCustomImageComboBox::ItemIndex, &TZYKCustomImageComboBox::SetItemIndex).Default(-1);
  c.Published("Multiline", &TZYKCustomImageComboBox::Multiline, &TZYKCustomImageComboBox::SetMultiline).Default(false);
  c.Publish({"About",       "DropDownWidth", "Flat",       "FocusControl", "OnSelect",      "Align",
             "Color",       "Ctl3D",         "DragCursor", "DragMode",     "DropDownCount", "Enabled",
             "Font",        "ItemHeight",    "MaxLength",  "ParentColor",  "ParentFont",    "ParentShowHint",
             "PopupMenu",   "ShowHint",      "Sorted",     "TabOrder",     "TabStop",       "Visible",
             "OnClick",     "OnDblClick",    "OnDragDrop", "OnDragOver",   "OnDrawItem",    "OnEndDrag",
             "OnEnter",     "OnExit",        "OnKeyDown",  "OnKeyPress",   "OnKeyUp",       "OnMeasureItem",
             "OnMouseDown", "OnMouseMove",   "OnMouseUp",  "OnStartDrag"});
  c.Redeclare("TabStop").Default(true);
}

void TZYKImageComboBox::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKImageComboBox)
void TZYKImageComboBox::Describe(ClassBuilder<TZYKImageComboBox>& c) { c.Publish("ItemIndex"); }

void TZYKCustomImageComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Must follow the inherited Create, which makes items_; the options read here do not exist
  // before it.
  ApplyOwnerDrawStyle();
}

void TZYKCustomImageComboBox::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // NotifyItems tests items_ for null, so a notification may also come before Create has made it
  // or after Destroy has released it.
  NotifyItems(component, operation);
}

// Settings.

void TZYKCustomImageComboBox::ApplyOwnerDrawStyle() {
  SetStyle(items_->options.Contains(lboCalcHeight) ? csOwnerDrawVariable : csOwnerDrawFixed);
}

void TZYKCustomImageComboBox::SetMultiline(bool value) {
  items_->multiline = value;
  if (!ComponentState().Contains(csDesigning)) Invalidate();
}

// Drawing.

void TZYKCustomImageComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // A paint copy shows the bound value instead of the row asked for: GetFieldValue replaces the
  // index, and -1, which the host returns unless a descendant overrides it, draws nothing.
  if (ControlState().Contains(csPaintCopy)) {
    index = GetFieldValue();
    if (index < 0) return;
  }
  // A row of 0, 0, 100, 16 leaves 2, 0, 86, 15 for image and text.
  const TRect text = Rect(rect.Left + kTextIndent, rect.Top, rect.Right - kButtonRoom, rect.Bottom - 1);
  items_->Draw(Canvas(), Items(), index, text, Enabled());
}

void TZYKCustomImageComboBox::MeasureItem(int index, int& height) {
  // The selected item keeps the height it was given.
  if (index < 0 || index == ItemIndex()) return;
  // The room counts twice: at a width of 120, image and text share 106 pixels, and an image 16
  // high asks for a row of 30.
  height = items_->Measure(Font(), Items(), index, ItemHeight(), Width() - kButtonRoom, kButtonRoom);
}

void TZYKCustomImageComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM: {
      const auto& request = *reinterpret_cast<win::DRAWITEMSTRUCT*>(message.LParam);
      // Windows sends 0xFFFFFFFF when there is no item. Through the signed type it becomes -1, for
      // which the background is painted but DrawItem is not called.
      const int index = static_cast<int>(static_cast<int32_t>(request.itemID));
      TCanvas& canvas = Canvas();
      ZYKPaintImageItemRequest(
          canvas, Font(), Brush(), request, index, 0,
          [&](const TRect& rect, bool selected) {
            // The colours are set before FillRect, which uses the brush, and before DrawItem,
            // which runs after this callback. A selected request without an item keeps the
            // control's own colours.
            if (selected && index >= 0) {
              canvas.Brush().SetColor(clHighlight);
              canvas.Font().SetColor(clHighlightText);
            }
            canvas.FillRect(rect);
          },
          [this](int i, const TRect& rect, TOwnerDrawState state) { DrawItem(i, rect, state); });
      message.Result = 1;
      return;
    }
    case win::WM_NCHITTEST:
      // While designed, the window's own hit test answers, so that the drop-down button works in the designer.
      if (ComponentState().Contains(csDesigning)) {
        DefaultHandler(message);
        return;
      }
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
