// The bases of the library's windowless controls: the image-list link, mouse entry and exit, the report of
// bounds changes and the design-time outline (TZYKBaseControl); transparency over the parent's back bitmap
// (TZYKBaseGraphicControl); and an owned bevel (TZYKGraphicControl).
#pragma once

#include <string>

#include <zyk/controls/base/control_messages.h>
#include <zyk/controls/base/image_list_holder.h>
#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

/// An event that the handler can veto by setting `cancel`.
using TZYKStandardEvent = Event<void(TObject* sender, bool& cancel)>;
/// Files dropped on a form: how many, where, and their names.
using TZYKFMDragDropEvent = Event<void(TObject* sender, int fcount, int x, int y, TStrings* fileList)>;
ZYK_ENUM(TZYKBoundsChangeState, bcSize, bcPos)
using TZYKBoundsChangeStates = Set<TZYKBoundsChangeState>;
using TZYKOnBoundsChangeEvent = Event<void(TObject* sender, TZYKBoundsChangeStates state)>;

extern template class TZYKImageListHolder<TGraphicControl>;

class TZYKBaseControl : public TZYKImageListHolder<TGraphicControl> {
  ZYK_CLASS(TZYKBaseControl, TZYKImageListHolder<TGraphicControl>)

 public:
  void SetBounds(int left, int top, int width, int height) override;

  /// Stores ImageIndex with no check and no notice (frame animations step with it).
  void SetImageIndex(int32_t value) { SetImageIndexSilently(value); }

  /// Maps a point given in the parent into the coordinates of the parent's parent, where the back bitmap is;
  /// on a form the point stays.
  TPoint BackMapPoint(int x, int y) const;
  TRect GetScreenRect(const TRect& r) const;

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;
  TZYKOnBoundsChangeEvent OnBoundsChange;

 protected:
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  /// Only passes the news on: the image list goes when freed.
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;

  virtual void BoundsChange(TZYKBoundsChangeStates state) { OnBoundsChange(this, state); }
  virtual bool CheckOptimized() { return false; }
  /// Repaints unless loading.
  virtual void GetChange(TObject* sender);
  virtual bool GetEmpty() { return true; }
  void GetIMLChange(TObject* sender) override { GetChange(sender); }
  virtual void MouseEnter() { OnMouseEnter(this); }
  virtual void MouseExit() { OnMouseExit(this); }
  /// The control's Color over the client rectangle.
  void FillControl();
  void DrawDashedFrame();

  std::string about_;
};

class TZYKBaseGraphicControl : public TZYKBaseControl {
  ZYK_CLASS(TZYKBaseGraphicControl, TZYKBaseControl)

 public:
  void Create(TComponent* owner) override;

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  /// Opaque without a notice: for descendants' constructors.
  void DisableTransMode();
  /// Repaints: a transparent control (or one being designed) through its parent, an opaque one at once, and
  /// that only while it shows and its parent has a window.
  void InvalidateControl();
  /// Whether drawing on the canvas now reaches the screen: the control shows (or is designed) on a parent that has
  /// a window.
  bool DrawsAtOnce() const;

  /// The guard of descendants that paint in several steps: a paint request that finds it set returns at once.
  bool PaintLock = false;

 protected:
  void Paint() override;
  bool CheckOptimized() override;
  void GetChange(TObject* sender) override { InvalidateControl(); }
  void Dispatch(TMessage& message) override;

 private:
  bool transparent_ = true;
};

class TZYKGraphicControl : public TZYKBaseGraphicControl {
  ZYK_CLASS(TZYKGraphicControl, TZYKBaseGraphicControl)

 public:
  void Create(TComponent* owner) override;

  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value);
  /// The bevel's width, and twice it.
  int32_t BevelExt() const { return bevel_->BevelExtent(); }
  int32_t DblBevelExt() const { return 2 * BevelExt(); }
  /// The area inside the bevel.
  TRect BeveledRect() const { return bevel_->ClientRect(ClientRect()); }

 protected:
  void Destroy() override;
  void Paint() override;

 private:
  Owned<TZYKBevel> bevel_;
};

}  // namespace zyk
