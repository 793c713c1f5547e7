// The status bar. In the old style it is a bevel panel that hosts labels side by side and shows a size grip and,
// when asked, one line of simple text. In panel mode it lays out and paints its own panels: text panels,
// owner-drawn panels and panels that hold a child panel control; it reports clicks on panels and repaints a
// single panel when only that one changed.
#pragma once

#include <string>
#include <vector>

#include <zyk/controls/base/panels.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/platform/rtl/objects/collection.h>

namespace zyk {

class TZYKStatusBar;

ZYK_ENUM(TZYKStatusPanelStyle, spText, spOwnerDraw, spPanel)
/// Paints panel `nr` (from 0) in `rect`, the area inside its bevel.
using TZYKOwnerDrawPanel = Event<void(TObject* sender, int nr, TRect rect, TCanvas* canvas)>;
/// A left click on panel `nr` (from 0).
using TZYKOnPanelClick = Event<void(TObject* sender, int nr)>;

/// The child control of a spPanel panel. It finds its panel again by BarPanelId when a form is read.
class TZYKStatusCustomPanel : public TZYKCustomPanel {
  ZYK_CLASS(TZYKStatusCustomPanel, TZYKCustomPanel)

 public:
  int32_t BarPanelId = 0;
  void DefineProperties(TFiler& filer) override;

 protected:
  void ReadState(TReader& reader) override;
};

class TZYKStatusPanel : public TCollectionItem {
  ZYK_CLASS(TZYKStatusPanel, TCollectionItem)

 public:
  void Create(TCollection* collection) override;
  void Assign(TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TZYKAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKAlignment value);
  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value);
  TZYKStatusPanelStyle Style() const { return style_; }
  void SetStyle(TZYKStatusPanelStyle value);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  /// The gap in pixels before the panel.
  int32_t Left() const { return left_; }
  void SetLeft(int32_t value);
  /// The panel's width in pixels.
  int32_t Size() const { return size_; }
  void SetSize(int32_t value);
  TFont& Font() const { return *font_; }
  void SetFont(TFont* value);
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value);
  /// Identifies the child control of a spPanel panel in form files.
  int32_t BarPanelId = 0;
  /// The child control of a spPanel panel; nullptr for other styles and while none is attached.
  TZYKStatusCustomPanel* PanelControl() const { return control_; }

 protected:
  void Destroy() override;

 private:
  friend class TZYKStatusBar;
  friend class TZYKStatusCustomPanel;
  TZYKStatusBar* Bar() const;
  /// Lets go of the child control and frees it.
  void FreeControl();

  TZYKAlignment alignment_ = agTopLeft;
  Owned<TZYKBevel> bevel_;
  TZYKStatusPanelStyle style_ = spText;
  std::string text_;
  int32_t left_ = 3;
  int32_t size_ = 50;
  Owned<TFont> font_;
  Owned<TZYK3DCaption> font3D_;
  TZYKStatusCustomPanel* control_ = nullptr;
};

class TZYKStatusPanels : public TOwnedCollection {
  ZYK_CLASS(TZYKStatusPanels, TOwnedCollection)

 public:
  void Create(TZYKStatusBar* bar);
  TZYKStatusPanel* Add() { return static_cast<TZYKStatusPanel*>(TCollection::Add()); }
  TZYKStatusPanel* Items(int index) const { return static_cast<TZYKStatusPanel*>(TCollection::Items(index)); }
  TZYKStatusBar* Bar() const { return bar_; }

 protected:
  void Destroy() override;
  void Update(TCollectionItem* item) override;

 private:
  TZYKStatusBar* bar_ = nullptr;
};

/// Where each panel lies in `area`: a gap of `Left` before each, `Size` wide, the last one stretched to the
/// area's right edge when `autoSizeLast` (and it would end short of it).
std::vector<TRect> ZYKStatusPanelRects(const TZYKStatusPanels& panels, const TRect& area, bool autoSizeLast);

class TZYKStatusBar : public TZYKCustomStatusBar {
  ZYK_CLASS(TZYKStatusBar, TZYKCustomStatusBar)

 public:
  static constexpr int kSimplePanel = 0, kSizeGrip = 1, kOldStyle = 2, kAutoSizeLastPanel = 3;

  void Create(TComponent* owner) override;

  /// Placement of SimpleText.
  TZYKAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKAlignment value);
  /// 0 SimplePanel, 1 SizeGrip, 2 OldStyle, 3 AutoSizeLastPanel.
  bool GetBool(int index) const;
  void SetBool(int index, bool value);
  bool SimplePanel() const { return simplePanel_; }
  bool SizeGrip() const { return sizeGrip_; }
  bool OldStyle() const { return oldStyle_; }
  bool AutoSizeLastPanel() const { return autoSizeLastPanel_; }
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& value);
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  TZYKStatusPanels& Panels() const { return *panels_; }
  void SetPanels(TZYKStatusPanels* value);
  /// The text indent of the labels on the bar.
  int32_t ControlGap() const { return controlGap_; }
  void SetControlGap(int32_t value);
  int GetControlGap() override { return controlGap_; }

  /// Repaints one panel (panel mode only, and not while SimplePanel shows).
  void UpdatePanel(int index);

  TZYKOwnerDrawPanel OnOwnerDrawPanel;
  TZYKOnPanelClick OnPanelClick;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void Resize() override;
  void Dispatch(TMessage& message) override;

 private:
  friend class TZYKStatusPanel;
  /// A new child control for a spPanel panel, or nullptr while the owner is being read.
  TZYKStatusCustomPanel* MakePanelControl(TZYKStatusPanel& panel);
  void PaintSizeGrip(const TRect& r);
  /// Paints the panel in `r`; `fill` fills a text panel's inner area first.
  void PaintPanel(int index, const TRect& r, bool transparent, bool fill);
  void DrawLine(const std::string& text, TZYK3DCaption* fx, TZYKAlignment alignment, const TRect& r);
  int PanelAt(int x, int y) const;

  TZYKAlignment alignment_ = agTopLeft;
  std::string simpleText_;
  bool autoSizeLastPanel_ = true;
  bool oldStyle_ = true;
  bool simplePanel_ = false;
  bool sizeGrip_ = true;
  Owned<TZYK3DCaption> font3D_;
  Owned<TZYKStatusPanels> panels_;
  int32_t controlGap_ = 3;
  /// The area the panels were laid out in by the last full paint.
  TRect panelArea_{};
};

}  // namespace zyk
