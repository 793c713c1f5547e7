// The form fills paint their owner form's client background themselves, answering its erase-background message:
// TZYKBack tiles an image of an image list, TZYKFormFill paints a fill object (a gradient from a bitmap cached
// per client size), and both hand the area to OnPaint in owner-draw mode.
#pragma once

#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/foundation/windows/wnd_proc_component.h>
#include <zyk/platform/rtl/box.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKCustomFormFill : public TZYKWndProcComponent {
  ZYK_CLASS(TZYKCustomFormFill, TZYKWndProcComponent)

 public:
  void Create(TComponent* owner) override;

  bool DefaultFill() const { return defaultFill_; }
  void SetDefaultFill(bool value) { defaultFill_ = value; }
  TZYKCustomImageList* ImageList() const { return images_->List(); }
  void SetImageList(TZYKCustomImageList* value);
  /// 0 ImageIndex, 1 ListIndex; negative or unchanged values are ignored.
  int GetIndex(int index) const { return images_->Index(index); }
  void SetIndex(int index, int value);
  TZYKPaintMode PaintMode() const { return paintMode_; }
  void SetPaintMode(TZYKPaintMode value);
  /// Repaints the whole client area, erasing it.
  void Invalidate();
  /// Paints the background into the context; false leaves it to the form.
  virtual bool PaintClientArea(win::HDC dc);
  void GetChange(TObject* sender) override;

  TZYKPaintEvent OnPaint;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;
  void Notification(TComponent* component, TOperation operation) override;
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& message) override;
  virtual void GetIMLChange(TObject* sender);
  /// No list linked, or no such item in it.
  bool EmptyItem() const { return images_->Empty(); }
  bool HasImageList() const { return images_->HasControl(); }
  TRect ClientArea() const;

  bool changed_ = false;
  bool eraseOnResize_ = false;

 private:
  bool defaultFill_ = true;
  TZYKPaintMode paintMode_ = pcControl;
  Box<TZYKImageListLink> images_;
};

/// Tiles the linked image over the client area.
class TZYKBack : public TZYKCustomFormFill {
  ZYK_CLASS(TZYKBack, TZYKCustomFormFill)

 public:
  bool PaintClientArea(win::HDC dc) override;
};

/// Paints a fill object over the client area.
class TZYKFormFill : public TZYKCustomFormFill {
  ZYK_CLASS(TZYKFormFill, TZYKCustomFormFill)

 public:
  void Create(TComponent* owner) override;
  TZYKFillObject* FillObject() const { return fill_.Get(); }
  void SetFillObject(TZYKFillObject* value) { fill_->Assign(value); }
  bool PaintClientArea(win::HDC dc) override;
  void GetChange(TObject* sender) override;
  /// How often the gradient was drawn into the cache.
  int CacheBuilds() const { return cacheBuilds_; }

 protected:
  void Destroy() override;
  void Loaded() override;
  void GetIMLChange(TObject* sender) override;

 private:
  void UpdateEraseOnResize();

  Owned<TZYKFillObject> fill_;
  Owned<TBitmap> cache_;
  int cacheBuilds_ = 0;
};

}  // namespace zyk
