// The settings of a control's scroll bars in one published value: track fill, bevel, arrow-button length, steps,
// transparency, 3D look, thumb dragging and back style. The owner copies them into each of its bars.
#pragma once

#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/fill_object.h>

namespace zyk {

class TZYKScrollBarObject : public TZYKObject {
  ZYK_CLASS(TZYKScrollBarObject, TZYKObject)

 public:
  static constexpr int kTransparent = 0, kCtl3D = 1, kParentCtl3D = 2;
  static constexpr int kButtonWidth = 0, kSmallChange = 1, kLargeChange = 2;

  void Create() override;

  TZYKFillObject& Back() const { return *back_; }
  void SetBack(TZYKFillObject* value) { back_->Assign(value); }
  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value) { bevel_->Assign(value); }
  /// Index kTransparent, kCtl3D or kParentCtl3D; a change is announced.
  bool GetBoolean(int index) const;
  void SetBoolean(int index, bool value);
  /// Index kButtonWidth, kSmallChange or kLargeChange; a change is announced.
  int32_t GetInteger(int index) const;
  void SetInteger(int index, int32_t value);

  /// Copies the settings into the bar; Cursor stays the bar's own.
  void AssignToScrollBar(TZYKScrollBar* scrollBar) const;
  /// From another settings object: everything but Cursor, one change. Any other source raises EConvertError.
  void Assign(TPersistent* source) override;

  // Written without an announcement.
  bool AllowMousePos = true;
  TCursor Cursor = crDefault;
  TZYKBackStyle BackStyle = bsDefault;

 protected:
  void Destroy() override;

 private:
  Owned<TZYKFillObject> back_;
  Owned<TZYKBevel> bevel_;
  bool transparent_ = false;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  int32_t buttonWidth_ = 16;
  int32_t largeChange_ = 10;
  int32_t smallChange_ = 1;
};

}  // namespace zyk
