// The region form: a form whose window takes the shape of a border region and shows the region's border. The
// window, captionless in its shape, is dragged by any empty spot of its client area.
#pragma once

#include <zyk/foundation/regions/region_objects.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

class TZYKRegionForm : public TForm {
  ZYK_CLASS(TZYKRegionForm, TForm)

 public:
  void Create(TComponent* owner) override;

  TZYKBorderRegion& Region() const { return *region_; }
  void SetRegion(TZYKBorderRegion* value);
  /// The client size the window's region was last built for; (-1, -1) before the first.
  TPoint RegionSize() const { return applied_; }

 protected:
  void Destroy() override;
  void PaintWindow(win::HDC dc) override;
  void Dispatch(TMessage& message) override;

 private:
  /// Builds the region for the client rectangle and gives it to the window when the size or the region changed.
  void ApplyRegion();
  void RegionChanged(TObject*) { dirty_ = true; }

  Owned<TZYKBorderRegion> region_;
  TPoint applied_{-1, -1};
  bool dirty_ = true;
};

}  // namespace zyk
