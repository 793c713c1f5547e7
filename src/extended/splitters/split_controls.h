// The split controls of more than two panes: three panes (the second bar divides the part SplitterPlace names),
// four in a cross of two full-length bars, and four with three bars (each part of the main bar divided again).
// The further bars always lie across the main one. Panes are numbered clockwise from the top-left one.
#pragma once

#include <zyk/extended/splitters/split_control.h>

namespace zyk {

class TZYK3PaneSplitCtrl : public TZYKCustomSplitControl {
  ZYK_CLASS(TZYK3PaneSplitCtrl, TZYKCustomSplitControl)

 public:
  void Create(TComponent* owner) override;
  void AdjustSplitters() override;
  void AdjustWindowBounds() override;

 protected:
  void GetChange(TObject* sender) override;
};

class TZYK4PaneSplitCtrl : public TZYKCustomSplitControl {
  ZYK_CLASS(TZYK4PaneSplitCtrl, TZYKCustomSplitControl)

 public:
  void Create(TComponent* owner) override;
  void AdjustSplitters() override;
  void AdjustWindowBounds() override;

 protected:
  void GetChange(TObject* sender) override;
};

class TZYK4Pane3SplitCtrl : public TZYKCustomSplitControl {
  ZYK_CLASS(TZYK4Pane3SplitCtrl, TZYKCustomSplitControl)

 public:
  void Create(TComponent* owner) override;
  /// SplitterPlace has no effect here; it is stored all the same.
  void AdjustSplitters() override;
  void AdjustWindowBounds() override;

 protected:
  void GetChange(TObject* sender) override;
};

}  // namespace zyk
