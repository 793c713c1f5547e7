#include <zyk/extended/bars/status_bar.h>

#include <algorithm>

#include <zyk/controls/labels/base_label.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/controls/common_controls.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

/// The square the size grip takes, and what aligned children leave free for it.
constexpr int kGripSize = 13;
constexpr int kGripMargin = 12;

constexpr std::string_view kOldStyleWarning =
    "Switching to OldStyle is not recommended. It's only implemented for being compatible to our old ZYKStatusBar!";

bool Loading(const TComponent* c) { return c && c->ComponentState().Contains(csLoading); }

}  // namespace

std::vector<TRect> ZYKStatusPanelRects(const TZYKStatusPanels& panels, const TRect& area, bool autoSizeLast) {
  std::vector<TRect> rects;
  int x = area.Left;
  for (int i = 0; i < panels.Count(); ++i) {
    const TZYKStatusPanel* panel = panels.Items(i);
    x += panel->Left();
    int right = x + panel->Size();
    if (i == panels.Count() - 1 && autoSizeLast && right < area.Right) right = area.Right;
    rects.push_back(TRect{x, area.Top, right, area.Bottom});
    x += panel->Size();
  }
  return rects;
}

// The child panel control.

ZYK_CLASS_DEFINITION(TZYKStatusCustomPanel)
void TZYKStatusCustomPanel::Describe(ClassBuilder<TZYKStatusCustomPanel>& c) {
  c.Publish({"Color", "ParentColor"});
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKStatusCustomPanel::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "BarPanelId", [this](TReader& reader) { BarPanelId = reader.ReadInteger(); },
      [this](TWriter& writer) { writer.WriteInteger(BarPanelId); }, true);
}

void TZYKStatusCustomPanel::ReadState(TReader& reader) {
  Inherited::ReadState(reader);
  auto* bar = Cast<TZYKStatusBar>(Parent());
  if (!bar) return;
  // The first panel with this id takes the control. A panel that already holds another control streamed with
  // the form keeps it: two controls of one id never free each other.
  TZYKStatusPanels& panels = bar->Panels();
  for (int i = 0; i < panels.Count(); ++i) {
    TZYKStatusPanel* panel = panels.Items(i);
    if (panel->BarPanelId != BarPanelId || panel->control_ == this) continue;
    if (panel->control_ && Loading(panel->control_)) continue;
    panel->FreeControl();
    panel->control_ = this;
    FreeNotification(bar);
    return;
  }
}

// One panel.

ZYK_CLASS_DEFINITION(TZYKStatusPanel)
void TZYKStatusPanel::Describe(ClassBuilder<TZYKStatusPanel>& c) {
  c.Published("Alignment", &TZYKStatusPanel::Alignment, &TZYKStatusPanel::SetAlignment).Default(agTopLeft);
  c.Published("Bevel", &TZYKStatusPanel::Bevel, &TZYKStatusPanel::SetBevel);
  c.Published("Style", &TZYKStatusPanel::Style, &TZYKStatusPanel::SetStyle).Default(spText);
  c.Published("Text", &TZYKStatusPanel::Text, &TZYKStatusPanel::SetText);
  c.Published("Size", &TZYKStatusPanel::Size, &TZYKStatusPanel::SetSize).Default(50);
  c.Published("Left", &TZYKStatusPanel::Left, &TZYKStatusPanel::SetLeft).Default(3);
  c.Published("Font", &TZYKStatusPanel::Font, &TZYKStatusPanel::SetFont);
  c.Published("Font3D", &TZYKStatusPanel::Font3D, &TZYKStatusPanel::SetFont3D);
  // For the object inspector; the place in the list is the item's order in the form file.
  c.Published("Index", &TZYKStatusPanel::Index, &TZYKStatusPanel::SetIndex).NotStored();
  c.Published("DisplayName", &TZYKStatusPanel::DisplayName, &TZYKStatusPanel::SetDisplayName).NotStored();
}

void TZYKStatusPanel::Create(TCollection* collection) {
  Inherited::Create(collection);
  bevel_ = MakeOwned<TZYKBevel>();
  bevel_->SetMode(bmStandard);
  font_ = MakeOwned<TFont>();
  font3D_ = MakeOwned<TZYK3DCaption>();
}

void TZYKStatusPanel::Destroy() {
  FreeControl();
  font3D_.Reset();
  font_.Reset();
  bevel_.Reset();
  Inherited::Destroy();
}

TZYKStatusBar* TZYKStatusPanel::Bar() const {
  auto* panels = Cast<TZYKStatusPanels>(Collection());
  return panels ? panels->Bar() : nullptr;
}

void TZYKStatusPanel::FreeControl() {
  TZYKStatusCustomPanel* control = control_;
  control_ = nullptr;
  if (control) control->Free();
}

void TZYKStatusPanel::Assign(TPersistent* source) {
  if (auto* other = Cast<TZYKStatusPanel>(source)) {
    bevel_->Assign(other->bevel_.Get());
    size_ = other->size_;
    left_ = other->left_;
    style_ = other->style_;
    text_ = other->text_;
    alignment_ = other->alignment_;
    font_->Assign(other->font_.Get());
    font3D_->Assign(other->font3D_.Get());
  } else {
    Inherited::Assign(source);
  }
  Changed(true);
}

void TZYKStatusPanel::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "BarPanelId", [this](TReader& reader) { BarPanelId = reader.ReadInteger(); },
      [this](TWriter& writer) { writer.WriteInteger(BarPanelId); }, true);
}

void TZYKStatusPanel::SetAlignment(TZYKAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Changed(false);
}

void TZYKStatusPanel::SetBevel(TZYKBevel* value) {
  bevel_->Assign(value);
  Changed(false);
}

void TZYKStatusPanel::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  Changed(false);
}

void TZYKStatusPanel::SetFont(TFont* value) {
  font_->Assign(value);
  Changed(false);
}

void TZYKStatusPanel::SetFont3D(TZYK3DCaption* value) {
  font3D_->Assign(value);
  Changed(false);
}

void TZYKStatusPanel::SetLeft(int32_t value) {
  if (value == left_) return;
  left_ = value;
  Changed(true);  // the panels after it move
}

void TZYKStatusPanel::SetSize(int32_t value) {
  if (value == size_) return;
  size_ = value;
  Changed(true);
}

void TZYKStatusPanel::SetStyle(TZYKStatusPanelStyle value) {
  if (value == style_) return;
  if (style_ == spPanel) FreeControl();
  style_ = value;
  if (style_ == spPanel && !control_)
    if (TZYKStatusBar* bar = Bar()) control_ = bar->MakePanelControl(*this);
  Changed(false);
}

// The panel list.

ZYK_CLASS_DEFINITION(TZYKStatusPanels)
void TZYKStatusPanels::Describe(ClassBuilder<TZYKStatusPanels>&) {}

void TZYKStatusPanels::Create(TZYKStatusBar* bar) {
  Inherited::Create(bar, TZYKStatusPanel::StaticClass());
  bar_ = bar;
}

void TZYKStatusPanels::Destroy() {
  bar_ = nullptr;
  Inherited::Destroy();
}

void TZYKStatusPanels::Update(TCollectionItem* item) {
  if (!bar_ || bar_->ComponentState().Contains(csDestroying)) return;
  if (item)
    bar_->UpdatePanel(item->Index());
  else
    bar_->Repaint();
}

// The bar.

ZYK_CLASS_DEFINITION(TZYKStatusBar)
void TZYKStatusBar::Describe(ClassBuilder<TZYKStatusBar>& c) {
  c.Published("Alignment", &TZYKStatusBar::Alignment, &TZYKStatusBar::SetAlignment).Default(agTopLeft);
  c.Published("Font3D", &TZYKStatusBar::Font3D, &TZYKStatusBar::SetFont3D);
  c.Published("SimpleText", &TZYKStatusBar::SimpleText, &TZYKStatusBar::SetSimpleText);
  c.Indexed("SimplePanel", kSimplePanel, &TZYKStatusBar::GetBool, &TZYKStatusBar::SetBool).Default(false);
  c.Indexed("SizeGrip", kSizeGrip, &TZYKStatusBar::GetBool, &TZYKStatusBar::SetBool).Default(true);
  c.Indexed("OldStyle", kOldStyle, &TZYKStatusBar::GetBool, &TZYKStatusBar::SetBool).Default(true);
  c.Indexed("AutoSizeLastPanel", kAutoSizeLastPanel, &TZYKStatusBar::GetBool, &TZYKStatusBar::SetBool).Default(true);
  c.Published("ControlGap", &TZYKStatusBar::ControlGap, &TZYKStatusBar::SetControlGap).Default(3);
  c.Published("Panels", &TZYKStatusBar::Panels, &TZYKStatusBar::SetPanels);
  c.Publish({"About", "Bevel", "Align", "Color", "Cursor", "DragMode", "Font", "Height", "Hint", "Left", "ParentColor",
             "ParentFont", "PopupMenu", "ShowHint", "Top", "Visible", "Width"});
  c.Published("OnOwnerDrawPanel", &TZYKStatusBar::OnOwnerDrawPanel);
  c.Published("OnPanelClick", &TZYKStatusBar::OnPanelClick);
  c.Publish({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
             "OnMouseUp", "OnResize", "OnStartDrag"});
  c.Redeclare("Align").Default(alBottom);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKStatusBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks} -
                  TControlStyle{csAcceptsControls});
  panels_.Reset(New<TZYKStatusPanels>(this));
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = TNotifyEvent::Bind(this, &TZYKStatusBar::GetChange);
  sizeGrip_ = true;
  simplePanel_ = false;
  autoSizeLastPanel_ = true;
  oldStyle_ = true;
  alignment_ = agTopLeft;
  SetAlign(alBottom);
  controlGap_ = 3;
  SetHeight(19);
  static bool registered = false;
  if (!registered) {
    RegisterClass(TZYKStatusCustomPanel::StaticClass());
    registered = true;
  }
}

void TZYKStatusBar::Destroy() {
  if (font3D_) font3D_->OnChange = nullptr;
  font3D_.Reset();
  panels_.Reset();
  Inherited::Destroy();
}

bool TZYKStatusBar::GetBool(int index) const {
  switch (index) {
    case kSimplePanel:
      return simplePanel_;
    case kSizeGrip:
      return sizeGrip_;
    case kOldStyle:
      return oldStyle_;
    default:
      return autoSizeLastPanel_;
  }
}

void TZYKStatusBar::SetBool(int index, bool value) {
  bool* field = index == kSimplePanel ? &simplePanel_
                : index == kSizeGrip  ? &sizeGrip_
                : index == kOldStyle  ? &oldStyle_
                                      : &autoSizeLastPanel_;
  if (*field == value) return;
  if (index == kOldStyle && value && ComponentState().Contains(csDesigning)) ShowMessage(kOldStyleWarning);
  *field = value;
  // The window's grip style follows, so that a grip no longer drawn no longer sizes the form.
  if (index == kSizeGrip) RecreateWnd();
  GetChange(nullptr);
}

void TZYKStatusBar::SetAlignment(TZYKAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  GetChange(nullptr);
}

void TZYKStatusBar::SetSimpleText(const std::string& value) {
  if (value == simpleText_) return;
  simpleText_ = value;
  Invalidate();
}

void TZYKStatusBar::SetPanels(TZYKStatusPanels* value) {
  panels_->Assign(value);
  Invalidate();
}

void TZYKStatusBar::SetControlGap(int32_t value) {
  if (value == controlGap_) return;
  controlGap_ = value;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* label = Cast<TZYKBaseLabel>(Controls(i))) label->CorrectBounds();
  GetChange(nullptr);
}

TZYKStatusCustomPanel* TZYKStatusBar::MakePanelControl(TZYKStatusPanel& panel) {
  TComponent* owner = Owner();
  if (Loading(owner) || Loading(this)) return nullptr;  // the streamed control attaches itself by its id
  auto* control = New<TZYKStatusCustomPanel>(owner);
  control->SetVisible(false);  // until the next paint places it
  control->SetParent(this);
  // The child count is the id as a rule; after removals it could repeat, so it also passes every id in use.
  int32_t id = ControlCount() + 1;
  for (int i = 0; i < panels_->Count(); ++i) id = std::max(id, panels_->Items(i)->BarPanelId + 1);
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* other = Cast<TZYKStatusCustomPanel>(Controls(i))) id = std::max(id, other->BarPanelId + 1);
  control->BarPanelId = id;
  panel.BarPanelId = id;
  control->FreeNotification(this);
  return control;
}

void TZYKStatusBar::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove || !panels_) return;
  auto* control = Cast<TZYKStatusCustomPanel>(component);
  if (!control) return;
  for (int i = 0; i < panels_->Count(); ++i) {
    TZYKStatusPanel* panel = panels_->Items(i);
    if (panel->style_ == spPanel && panel->control_ == control) {
      panel->control_ = nullptr;
      panel->SetStyle(spText);
      return;
    }
  }
}

void TZYKStatusBar::AlignControls(TControl* control, TRect& rect) {
  if (sizeGrip_) rect.Right -= kGripMargin;
  Inherited::AlignControls(control, rect);
}

void TZYKStatusBar::CreateParams(TCreateParams& params) {
  InitCommonControl(win::ICC_BAR_CLASSES);
  Inherited::CreateParams(params);
  // The system's status bar answers what the control leaves: its grip sizes the form.
  CreateSubClass(params, win::STATUSCLASSNAME);
  if (sizeGrip_) {
    params.Style |= win::SBARS_SIZEGRIP;
    params.WindowClassStyle &= ~win::CS_HREDRAW;
  } else {
    params.Style |= win::CCS_TOP;
  }
}

void TZYKStatusBar::Resize() {
  Inherited::Resize();
  Realign();
}

void TZYKStatusBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_SIZE:
      if (!Loading(this)) Resize();
      Repaint();
      return;
    case win::WM_LBUTTONDOWN:
      // Taken here and not passed on: a left press makes no click and no OnMouseDown.
      SetControlState(ControlState() - TControlState{csClicked, csLButtonDown});
      if (!oldStyle_) {
        const int nr = PanelAt(static_cast<int16_t>(win::LOWORD(message.LParam)),
                               static_cast<int16_t>(win::HIWORD(message.LParam)));
        if (nr >= 0) OnPanelClick(this, nr);
      }
      return;
    default:
      Inherited::Dispatch(message);
  }
}

int TZYKStatusBar::PanelAt(int x, int y) const {
  const std::vector<TRect> rects = ZYKStatusPanelRects(*panels_, panelArea_, autoSizeLastPanel_);
  for (size_t i = 0; i < rects.size(); ++i)
    if (win::PtInRect(&rects[i], win::POINT{x, y})) return static_cast<int>(i);
  return -1;
}

void TZYKStatusBar::DrawLine(const std::string& text, TZYK3DCaption* fx, TZYKAlignment alignment, const TRect& r) {
  const uint32_t flags = ZYKAlignFlags(alignment) | win::DT_EXPANDTABS | win::DT_SINGLELINE | win::DT_NOPREFIX;
  const TZYKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dtClip};
  ZYKDrawTextExt(Canvas(), text, fx, r, flags, styles, nullptr);
}

void TZYKStatusBar::PaintPanel(int index, const TRect& r, bool transparent, bool fill) {
  TZYKStatusPanel& panel = *panels_->Items(index);
  const TRect inner = panel.Bevel().PaintBevel(Canvas(), r, transparent);
  Canvas().SetFont(&panel.Font());
  switch (panel.Style()) {
    case spText:
      if (fill) {
        Canvas().Brush().SetStyle(bsSolid);
        Canvas().Brush().SetColor(Color());
        Canvas().FillRect(inner);
      }
      DrawLine(panel.Text(), &panel.Font3D(), panel.Alignment(), inner);
      break;
    case spOwnerDraw:
      OnOwnerDrawPanel(this, index, inner, &Canvas());
      break;
    case spPanel:
      // A panel copied or read without its control shows only its bevel.
      if (TZYKStatusCustomPanel* control = panel.PanelControl()) {
        control->SetBounds(inner.Left, inner.Top, inner.Width(), inner.Height());
        control->SetVisible(true);
      }
      break;
  }
}

void TZYKStatusBar::Paint() {
  FillControl();
  Bevel().PaintBevel(Canvas(), ClientRect(), CheckOptimized());
  try {
    TRect r = ClientRect();
    if (oldStyle_) {
      if (sizeGrip_) {
        PaintSizeGrip(r);
        r.Right -= kGripSize;
      }
      r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    panelArea_ = r;
    if (simplePanel_) {
      Canvas().SetFont(&Font());
      DrawLine(simpleText_, font3D_.Get(), alignment_, r);
      return;
    }
    if (oldStyle_) return;
    const std::vector<TRect> rects = ZYKStatusPanelRects(*panels_, r, autoSizeLastPanel_);
    for (size_t i = 0; i < rects.size(); ++i) PaintPanel(static_cast<int>(i), rects[i], CheckOptimized(), false);
    auto* form = Cast<TCustomForm>(Owner());
    if (sizeGrip_ && form && !(form->HandleAllocated() && win::IsZoomed(form->Handle()))) PaintSizeGrip(ClientRect());
  } catch (...) {
    // A failure while painting the bar leaves what was painted so far.
  }
}

void TZYKStatusBar::UpdatePanel(int index) {
  if (oldStyle_ || simplePanel_ || index < 0 || index >= panels_->Count()) return;
  if (!HandleAllocated() || !Visible()) return;
  if (index == panels_->Count() - 1) {
    Repaint();
    return;
  }
  // The panels before it keep their places: only this one is painted.
  int x = panelArea_.Left;
  for (int i = 0; i < index; ++i) x += panels_->Items(i)->Left() + panels_->Items(i)->Size();
  TZYKStatusPanel& panel = *panels_->Items(index);
  x += panel.Left();
  try {
    PaintPanel(index, TRect{x, panelArea_.Top, x + panel.Size(), panelArea_.Bottom}, false, true);
  } catch (...) {
  }
}

void TZYKStatusBar::PaintSizeGrip(const TRect& r) {
  TCanvas& c = Canvas();
  const int rt = r.Right, b = r.Bottom;
  auto line = [&c](int x0, int y0, int x1, int y1) {
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
  };
  c.Pen().SetStyle(psSolid);
  c.Pen().SetColor(Color());
  c.Pen().SetWidth(1);
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(Color());
  c.Rectangle(rt - 13, b - 13, rt, b);
  c.Pen().SetColor(clBtnShadow);
  c.Pen().SetWidth(2);
  for (int k = 0; k < 3; ++k) line(rt - 2, b - 12 + 4 * k, rt - 12 + 4 * k, b - 2);
  c.Pen().SetColor(clWhite);
  c.Pen().SetWidth(1);
  for (int k = 0; k < 3; ++k) line(rt - 2, b - 13 + 4 * k, rt - 14 + 4 * k, b - 1);
  c.Pen().SetColor(Color());
  for (int k = 0; k < 3; ++k) line(rt - 1, b - 11 + 4 * k, rt - 11 + 4 * k, b - 1);
  if (Bevel().BevelExtent() > 0) {
    c.Pen().SetColor(clBtnFace);
    c.MoveTo(rt - 1, b - 13);
    c.LineTo(rt - 1, b - 1);
    c.LineTo(rt - 14, b - 1);
    c.SetPixels(rt - 1, b - 1, clBtnFace);
  }
}

}  // namespace zyk
