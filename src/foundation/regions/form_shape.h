// The form shape: a component dropped on a form that gives the form a shaped window, paints its background and a
// border along the shape, lets the user drag the form by any empty spot, and offers the form's background to
// the library's transparent controls.
#pragma once

#include <span>

#include <memory>

#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/foundation/regions/region_objects.h>
#include <zyk/foundation/windows/wnd_proc_component.h>

namespace zyk {

class TZYKFormShape : public TZYKWndProcComponent {
  ZYK_CLASS(TZYKFormShape, TZYKWndProcComponent)

 public:
  void Create(TComponent* owner) override;
  void Loaded() override;
  void DefineProperties(TFiler& filer) override;
  void GetChange(TObject* sender) override;

  TZYKBorderRegion& Region() const { return *region_; }
  void SetRegion(TZYKBorderRegion* value) { region_->Assign(value); }
  TZYKFillObject& FillObject() const { return *fill_; }
  void SetFillObject(TZYKFillObject* value) { fill_->Assign(value); }
  /// 0 ShowFormCaption (the caption band stays above the shape), 1 FormDragable (empty client area drags the
  /// form), 2 UseRgnBitmap (a bitmap shape shows the mask's BorderBmp).
  bool GetBoolean(int index) const { return flags_[index]; }
  void SetBoolean(int index, bool value);
  bool ShowFormCaption() const { return flags_[0]; }
  bool FormDragable() const { return flags_[1]; }
  bool UseRgnBitmap() const { return flags_[2]; }
  /// The list whose ListIndex, ImageIndex item a listed-bitmap fill shows.
  TZYKCustomImageList* ImageList() const { return images_->List(); }
  void SetImageList(TZYKCustomImageList* value) { images_->SetList(value); }
  /// 0 ListIndex, 1 ImageIndex; stored only, they neither repaint nor rebuild.
  int32_t GetInteger(int index) const { return images_->Index(1 - index); }
  void SetInteger(int index, int32_t value);

  /// Builds the window region for the form's size and shape and gives it to the form's window.
  void ReRegion();
  /// Paints the background (fill or the mask's picture) and the border; `dc` 0 is the form's own canvas.
  void PaintBorder(win::HDC dc);
  /// The region's user region from `region` (which stays the caller's), then ReRegion.
  void SetRegionShape(win::HRGN region);
  void SetPolygonShape(std::span<const TPoint> points);

  // The form's background for transparent controls.
  TBitmap* BackBitmap();
  bool BackBitmapCheck() const;
  TPoint BackMapPoint(TPoint p) const { return p; }
  /// Copies the part of the back bitmap of `dest`'s size at `source` onto the canvas at `dest`.
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, uint32_t flags = 0);

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void WndProc(TMessage& message) override;

 private:
  bool HasControl() const { return images_->HasControl(); }
  bool Designing() const { return ComponentState().Contains(csDesigning); }
  bool BitmapShape() const { return flags_[2] && region_->Shape() == rsBitmap; }

  Owned<TZYKBorderRegion> region_;
  Owned<TZYKFillObject> fill_;
  Owned<TBitmap> back_;
  std::unique_ptr<TZYKImageListLink> images_;
  win::HRGN windowRegion_ = 0;
  bool flags_[3] = {true, true, true};
  bool rightButton_ = false;
};

}  // namespace zyk
