/*
 * Draws and measures the rows of an owner-drawn list box and, when transparent, lets a background
 * bitmap of its parent or form show behind them. Draw requests go from Dispatch to DrawRequest,
 * which supplies the background and leaves the row to DrawItem and the shared image items.
 * BackBitmapAvailable is asked again wherever the background matters, since it depends on the
 * parent and the form as well as on transparent_. With a bitmap present, erasing is suppressed,
 * and scrolling, moving and background changes trigger repaints, because the picture stays fixed
 * to the parent while rows and window move.
 */
#include <zyk/extended/images/image_list_box.h>

#include <zyk/controls/base/control_messages.h>
#include <zyk/controls/base/control_style.h>
#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

namespace {

constexpr int kTextIndent = 2;
// Twice kTextIndent, matching what DrawItem leaves free on the left and right.
constexpr int kMeasureInset = 4;  // what the measured text leaves of the control's width
constexpr int kImageExtra = 2;    // added to the image's height and width when measuring

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomImageListBox)
void TZYKCustomImageListBox::Describe(ClassBuilder<TZYKCustomImageListBox>& c) {
  c.Property("About", &TZYKCustomImageListBox::about_);
  c.Published("Delimiter", &TZYKCustomImageListBox::DelimiterChar, &TZYKCustomImageListBox::SetDelimiterChar)
      .Default(U'|');
  c.Published("Options", &TZYKCustomImageListBox::Options, &TZYKCustomImageListBox::SetOptions)
      .Default(kZYKImageBoxDefaultOptions);
  c.Published("Font3D", &TZYKCustomImageListBox::Font3D, &TZYKCustomImageListBox::SetFont3D);
  c.Published("ImageList", &TZYKCustomImageListBox::ImageList, &TZYKCustomImageListBox::SetImageList)
      .StoredIf(&TZYKCustomImageListBox::ImageListStored);
  c.Published("ListIndex", &TZYKCustomImageListBox::ListIndex, &TZYKCustomImageListBox::SetListIndex).Default(0);
  c.Published("Layout", &TZYKCustomImageListBox::Layout, &TZYKCustomImageListBox::SetLayout);
  c.Published("DefaultItem", &TZYKCustomImageListBox::DefaultItem, &TZYKCustomImageListBox::SetDefaultItem).Default(-1);
  c.Published("Transparent", &TZYKCustomImageListBox::Transparent, &TZYKCustomImageListBox::SetTransparent)
      .Default(false);
  c.Published("ImagesOnly", &TZYKCustomImageListBox::ImagesOnly, &TZYKCustomImageListBox::SetImagesOnly).Default(false);
  c.Redeclare("Items").StoredIf(&TZYKCustomImageListBox::ItemsStored);
  c.Published("Multiline", &TZYKCustomImageListBox::Multiline, &TZYKCustomImageListBox::SetMultiline).Default(false);
  c.Publish({"About",       "Align",       "BorderStyle", "Color",          "Columns",        "Ctl3D",
             "DragCursor",  "DragMode",    "Enabled",     "ExtendedSelect", "Font",           "IntegralHeight",
             "ItemHeight",  "MultiSelect", "ParentColor", "ParentFont",     "ParentShowHint", "PopupMenu",
             "ShowHint",    "Sorted",      "TabOrder",    "TabStop",        "TabWidth",       "Visible",
             "OnClick",     "OnDblClick",  "OnDragDrop",  "OnDragOver",     "OnDrawItem",     "OnEndDrag",
             "OnEnter",     "OnExit",      "OnKeyDown",   "OnKeyPress",     "OnKeyUp",        "OnMeasureItem",
             "OnMouseDown", "OnMouseMove", "OnMouseUp",   "OnStartDrag"});
  c.Redeclare("TabStop").Default(true);
  c.Redeclare("Color").Default(clWindow);
  c.Redeclare("ParentColor").Default(false);
}

void TZYKImageListBox::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKImageListBox)
void TZYKImageListBox::Describe(ClassBuilder<TZYKImageListBox>& c) {
  c.Published("ItemIndex", &TZYKImageListBox::ItemIndex, &TZYKImageListBox::SetItemIndex).Default(-1);
}

void TZYKCustomImageListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  ApplyOwnerDrawStyle();
}

void TZYKCustomImageListBox::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  NotifyItems(component, operation);
}

// Settings.

void TZYKCustomImageListBox::ApplyOwnerDrawStyle() {
  SetStyle(items_->options.Contains(lboCalcHeight) ? lbOwnerDrawVariable : lbOwnerDrawFixed);
}

void TZYKCustomImageListBox::SetMultiline(bool value) {
  items_->multiline = value;
  Invalidate();
}

void TZYKCustomImageListBox::SetTransparent(bool value) {
  if (value == transparent_) return;
  // Stored before the window is made again, because CreateParams reads it through
  // BackBitmapAvailable to choose the class style.
  transparent_ = value;
  SetControlStyle(ZYKOpaqueStyle(ControlStyle(), !value));
  RecreateWnd();
}

// Drawing.

void TZYKCustomImageListBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // A new window has no scroll in progress; a flag left set would keep the focus rectangle hidden.
  scrolling_ = false;
  // Without these class styles Windows does not invalidate the whole client area on every change
  // of size.
  if (BackBitmapAvailable()) params.WindowClassStyle &= ~(win::CS_HREDRAW | win::CS_VREDRAW);
}

void TZYKCustomImageListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  const TRect text = Rect(rect.Left + kTextIndent, rect.Top, rect.Right - kTextIndent, rect.Bottom - 1);
  items_->Draw(Canvas(), Items(), index, text, Enabled());
}

void TZYKCustomImageListBox::MeasureItem(int index, int& height) {
  if (index < 0) return;
  // At a width of 120 image and text share 116 pixels, and an image 16 high asks for a row of 18.
  // A negative index leaves the caller's height as it was.
  height = items_->Measure(Font(), Items(), index, ItemHeight(), Width() - kMeasureInset, kImageExtra);
}

bool TZYKCustomImageListBox::BackBitmapAvailable() {
  if (!transparent_) return false;
  // A parent without a window or without a bitmap does not settle the matter; the form's shape is
  // asked next.
  if (auto* parent = Cast<TZYKCustomControl>(Parent()))
    if (parent->HandleAllocated() && parent->BackBitmapCheck()) return true;
  TZYKFormShape* shape = ZYKParentFormShape(*this);
  return shape && shape->BackBitmapCheck();
}

void TZYKCustomImageListBox::PaintBack(const TRect& r) {
  const int border = BorderStyle() == bsSingle ? (Ctl3D() ? 2 : 1) : 0;
  // Moves r from client coordinates to the parent's: with Left 10, a 3D border of 2 and r.Left 0,
  // X is 12. BackMapPoint then turns the point into one in the bitmap.
  const TPoint at{Left() + border + r.Left, Top() + border + r.Top};
  TBitmap* back = nullptr;
  TPoint mapped = at;
  // Parent before form shape, the same order of preference as in BackBitmapAvailable. If neither
  // has a bitmap, nothing is painted.
  if (auto* parent = Cast<TZYKCustomControl>(Parent()); parent && parent->BackBitmap()) {
    back = parent->BackBitmap();
    mapped = parent->BackMapPoint(at);
  } else if (TZYKFormShape* shape = ZYKParentFormShape(*this)) {
    back = shape->BackBitmap();
    mapped = shape->BackMapPoint(at);
  }
  // Source and target have the same size, so the piece is copied unscaled. Canvas() must already
  // be lent the request's context, as it is when DrawRequest's background callback runs.
  if (back) Canvas().CopyRect(r, back->Canvas(), Bounds(mapped.X, mapped.Y, r.Width(), r.Height()));
}

void TZYKCustomImageListBox::DrawRequest(const win::DRAWITEMSTRUCT& request) {
  const int count = Items().Count();
  // With 5 items, itemID 4 gives 4, while 5 or the 0xFFFFFFFF of a request without an item gives
  // -1. The unsigned comparison catches both.
  const int index =
      count == 0 || request.itemID >= static_cast<win::UINT>(count) ? -1 : static_cast<int>(request.itemID);
  TCanvas& canvas = Canvas();
  const bool back = BackBitmapAvailable();
  auto background = [&](const TRect& rect, bool selected) {
    // A selected row is covered by the highlight, so its bitmap piece is skipped, except for the
    // last row, whose piece also covers the space below it.
    if (back && (!selected || index < 0 || index == count - 1)) {
      // The last item (or the empty list) takes the back bitmap down to the bottom of the client area.
      TRect area = rect;
      // If the last row ends at 48 in a client area 100 high, the bitmap is painted down to 100.
      // The maximum keeps a row that reaches past the client area whole.
      if (index < 0 || index == count - 1) area.Bottom = std::max(area.Bottom, ClientHeight());
      PaintBack(area);
    }
    if (selected) {
      canvas.Brush().SetColor(clHighlight);
      canvas.Font().SetColor(clHighlightText);
    }
    // The highlight goes over the bitmap but only within the row, not in the space below; without
    // a bitmap, unselected rows are filled with the control's brush.
    if (selected || !back) canvas.FillRect(rect);
  };
  // While the bar is dragged or stepped over a back bitmap the focus rectangle waits.
  ZYKPaintImageItemRequest(canvas, Font(), Brush(), request, index, scrolling_ ? -1 : ItemHeight(), background,
                           [this](int i, const TRect& rect, TOwnerDrawState state) { DrawItem(i, rect, state); });
}

void TZYKCustomImageListBox::Paint() {
  // An empty list has no row to carry the bitmap, so a request is made up to send through
  // DrawRequest.
  if (Items().Count() == 0 && BackBitmapAvailable()) {
    win::DRAWITEMSTRUCT request;
    request.CtlType = win::ODT_LISTBOX;
    // Becomes -1 in DrawRequest because the count is 0, so only the background is painted.
    request.itemID = 0xFFFF;
    request.itemAction = win::ODA_DRAWENTIRE;
    // No state bits: neither highlight nor focus rectangle.
    request.itemState = 0;
    request.hwndItem = Handle();
    request.hDC = Canvas().Handle();
    // One row high is enough, since the background callback extends it to the bottom of the client
    // area.
    request.rcItem = Rect(0, 0, ClientWidth(), ItemHeight());
    DrawRequest(request);
    return;
  }
  Inherited::Paint();
}

void TZYKCustomImageListBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      DrawRequest(*reinterpret_cast<win::DRAWITEMSTRUCT*>(message.LParam));
      message.Result = 1;
      return;
    case win::WM_ERASEBKGND:
      // Reports the background as erased, so that no plain colour flashes up before DrawRequest
      // paints the bitmap.
      if (BackBitmapAvailable()) {
        message.Result = 1;
        return;
      }
      break;
    case win::WM_VSCROLL:
      if (BackBitmapAvailable()) {
        // While the bar is dragged or stepped the rows move under a fixed background: no focus rectangle.
        scrolling_ = win::LOWORD(static_cast<win::DWORD>(message.WParam)) != win::SB_ENDSCROLL;
        // The flag is set before this call because rows can be drawn while the inherited handler
        // scrolls.
        Inherited::Dispatch(message);
        // The end of scrolling repaints everything, which realigns the bitmap in rows that were
        // shifted and brings back the focus rectangle.
        if (!scrolling_) Invalidate();
        return;
      }
      break;
    case win::WM_MOVE:
      Inherited::Dispatch(message);
      // The bitmap piece depends on Left and Top, so after a move even rows that did not change
      // need painting.
      if (BackBitmapAvailable()) Repaint();
      return;
    case CM_ZYKBACKCHANGED:
      if (BackBitmapAvailable()) {
        // If the bitmap has gone, the rows still show its old pixels; invalidating has them filled
        // with the brush instead.
        Repaint();
      } else if (transparent_) {
        Invalidate();
      }
      return;
    case win::WM_NCHITTEST:
      // While designed, the window's own hit test answers, so that the scroll bar works in the designer.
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
