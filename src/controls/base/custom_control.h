// The base of the library's own windowed controls: transparency over a back bitmap that the parent chain offers,
// a flat border that keeps its 3D look only while focused or under the mouse, notices after a focus change,
// wheel notches, mouse entry and exit, the link to an image list, and a dashed outline at design time for a
// control that has nothing to show. Nothing is published here: descendants publish what they want.
#pragma once

#include <string>

#include <zyk/controls/base/control_messages.h>
#include <zyk/controls/base/image_list_holder.h>
#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

extern template class TZYKImageListHolder<TCustomControl>;

class TZYKCustomControl : public TZYKImageListHolder<TCustomControl> {
  ZYK_CLASS(TZYKCustomControl, TZYKImageListHolder<TCustomControl>)

 public:
  void Create(TComponent* owner) override;

  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  /// The background comes from the back bitmap that the parent chain offers, where one is offered.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool MouseAbove() const { return mouseAbove_; }
  bool InFocus() const { return inFocus_; }
  /// GetChange repaints only while this is set.
  bool RepaintOnChange = true;

  /// Fills the client rectangle `r` with what lies behind it: the back bitmap when one serves, else Color.
  void RepBack(const TRect& r);
  /// A black dashed rectangle over the whole control.
  void DrawDashedFrame();
  /// Invalidates the control's bounds in its parent's window.
  void InvalidateFrame();
  TRect GetScreenRect(const TRect& r) const;
  void SetMouseAbove() { mouseAbove_ = true; }

  // The back-bitmap protocol: sources answer them (the panels), the base offers nothing.
  virtual bool BackBitmapCheck() { return false; }
  virtual TBitmap* BackBitmap() { return nullptr; }
  /// Copies what lies behind an area of this control's client area onto `canvas` at `dest`; `p` is
  /// (Left + x, Top + y) for the area's origin (x, y). Answers whether it did.
  virtual bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint p, uint16_t flags) { return false; }
  /// Maps a point of this control's client area into the bitmap in use.
  virtual TPoint BackMapPoint(TPoint p) { return p; }
  virtual win::HPALETTE BackBitmapPalette() { return 0; }

  TZYKMouseWheelEvent OnMouseWheel;
  TNotifyEvent OnAfterEnter;
  TNotifyEvent OnAfterExit;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

 protected:
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void DoEnter() override;
  void DoExit() override;
  void Dispatch(TMessage& message) override;

  /// Transparent and a back bitmap serves: every paint-related handler asks it.
  virtual bool CheckOptimized() { return transparent_ && BackBitmapCheck(); }
  virtual void DoMouseWheel(int x, int y, int delta);
  virtual void FillControl();
  /// The change handler of owned value objects: repaints while RepaintOnChange.
  virtual void GetChange(TObject* sender);
  /// Whether the control has nothing to show (the dashed outline at design time).
  virtual bool GetEmpty() { return true; }
  /// The image list changed as a whole.
  void GetIMLChange(TObject* sender) override { GetChange(sender); }
  virtual void MouseEnter();
  virtual void MouseExit();
  /// The idle look of a flat border; only when flat, unfocused and not under the mouse.
  virtual void RestoreBorderBack();
  /// The hot look: the full border.
  virtual void RestoreBorderFront();

  /// Sends the message, both parameters 0, to every child control.
  void NotifyChildren(win::UINT msg);

  std::string about_;

 private:
  // Steps of Dispatch, each for the messages of one subject that it takes whole.
  void RepaintMessage(TMessage& message);
  void FocusMessage(TMessage& message);
  void PointerMessage(TMessage& message);

  bool mouseAbove_ = false;
  bool inFocus_ = false;
  bool flat_ = false;
  bool transparent_ = false;
};

/// The index in the parent form's Components of the component whose class is named exactly "TZYKFormShape"; -1
/// when the parent is no form or holds none.
int ZYKCheckForFormShape(const TControl* control);

class TZYKFormShape;
/// The form shape of the control's parent form when that form has a window; nullptr otherwise.
TZYKFormShape* ZYKParentFormShape(const TControl& control);

}  // namespace zyk
