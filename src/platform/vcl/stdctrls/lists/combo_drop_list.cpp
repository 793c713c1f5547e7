// The list of a combo box: dropped under the field as a pop-up that tracks the mouse, or shown under it always.
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/notifications.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TComboDropList)
void TComboDropList::Describe(ClassBuilder<TComboDropList>&) {}

void TComboDropList::Create(TCustomComboBox* combo) {
  // It has no owner component; the box holds it through list_ and frees it in its own Destroy.
  Inherited::Create(nullptr);
  combo_ = combo;
  SetVisible(false);
  SetBorderStyle(bsNone);
  // BeginTracking and EndTracking manage the capture, which must last across button releases for
  // as long as the list is down.
  SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse});
}

void TComboDropList::BeginTracking(bool pressed) {
  pressed_ = pressed;
  win::SetCapture(Handle());
}

void TComboDropList::EndTracking() {
  pressed_ = false;
  // Another window may have taken the mouse by now, and its capture must not be released. The
  // handle test also lets Destroy call this when the list has no window.
  if (HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
}

bool TComboDropList::Simple() const { return combo_->Style() == csSimple; }

void TComboDropList::SetFocus() { combo_->SetFocus(); }

void TComboDropList::Notify(win::WORD code) {
  // For a dropped list the box reports changes itself, from SelectByUser and HideList; passing
  // them on as well would tell the parent twice.
  if (!Simple()) return;
  if (code == win::LBN_SELCHANGE) {
    // Comes before the notification, so that a handler reading the text finds the new line.
    combo_->ShowSelectedText();
    combo_->Notify(win::CBN_SELCHANGE);
  } else if (code == win::LBN_DBLCLK) {
    combo_->Notify(win::CBN_DBLCLK);
  }
}

void TComboDropList::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (Simple()) {
    params.Style &= ~win::WS_TABSTOP;
    params.ExStyle |= win::WS_EX_CLIENTEDGE;
    params.WndParent = combo_->Handle();
    return;
  }
  // As a pop-up instead of a child, the list can reach beyond the box and its form.
  params.Style = (params.Style & ~(win::WS_CHILD | win::WS_TABSTOP)) | win::WS_POPUP | win::WS_BORDER;
  params.ExStyle =
      (params.ExStyle & ~win::WS_EX_CLIENTEDGE) | win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST | win::WS_EX_NOACTIVATE;
  // The box is itself a child window, so the pop-up is tied to the top-level window above it.
  params.WndParent = combo_->HandleAllocated() ? win::GetAncestor(combo_->Handle(), win::GA_ROOT) : 0;
  params.WinClassName = "ComboLBox";
}

void TComboDropList::Dispatch(TMessage& message) {
  if (Simple()) {
    Inherited::Dispatch(message);
    return;
  }
  const TPoint pos{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  // With the mouse captured, presses outside arrive too, in the list's own coordinates and
  // possibly negative, so both sides are tested.
  const bool inside = pos.X >= 0 && pos.Y >= 0 && pos.X < Width() && pos.Y < Height();
  switch (message.Msg) {
    case win::WM_MOUSEMOVE:
      // The line under the pointer is the one that would be picked.
      if (inside) {
        const int index = ItemAtPos(pos, true);
        if (index >= 0 && index != ItemIndex()) SetItemIndex(index);
      }
      return;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDOWN:
      if (!inside) {
        // A press anywhere else closes the list and is spent doing so.
        combo_->HideList(false);
        return;
      }
      pressed_ = true;
      return;
    case win::WM_LBUTTONUP:
      // A release over a line picks it even if the press began on the box's button. A release
      // elsewhere only clears pressed_ and leaves the list open, so a plain click on the button
      // keeps it down.
      if (inside && (pressed_ || ItemAtPos(pos, true) >= 0)) {
        const int index = ItemAtPos(pos, true);
        if (index >= 0) {
          SetItemIndex(index);
          combo_->HideList(true);
          return;
        }
      }
      pressed_ = false;
      return;
    case win::WM_CAPTURECHANGED:
      // LParam is the window that gains the capture. Losing it to another window cancels the drop;
      // when HideList itself lets go, DroppedDown is already false.
      if (combo_->DroppedDown() && static_cast<win::HWND>(message.LParam) != Handle()) combo_->HideList(false);
      return;
    case win::WM_MOUSEACTIVATE:
      // A click in the list must not take activation away from the form.
      message.Result = win::MA_NOACTIVATE;
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TComboDropList::RequestDraw(win::DRAWITEMSTRUCT& draw) {
  if (!combo_->HandleAllocated()) return;
  // The request is relabelled as the box's, so the parent sees a combo box with the box's id and
  // window, and the answer comes back to the box.
  draw.CtlType = win::ODT_COMBOBOX;
  draw.hwndItem = combo_->Handle();
  draw.CtlID = ControlId(combo_->Handle());
  RequestDrawItem(combo_->Handle(), draw);
}

int TComboDropList::RequestMeasure(int index, int height) {
  // There is no window to ask through yet, so the height passed in stands.
  if (!combo_->HandleAllocated()) return height;
  win::MEASUREITEMSTRUCT measure;
  measure.CtlType = win::ODT_COMBOBOX;
  measure.CtlID = ControlId(combo_->Handle());
  measure.itemID = static_cast<win::UINT>(index);
  measure.itemWidth = static_cast<win::UINT>(combo_->Width());
  measure.itemHeight = static_cast<win::UINT>(height);
  if (index >= 0 && index < Items().Count()) measure.itemData = reinterpret_cast<win::UINT_PTR>(Items().Objects(index));
  RequestMeasureItem(combo_->Handle(), measure);
  return static_cast<int>(measure.itemHeight);
}

void TComboDropList::ItemsChanged() {
  // The field follows changes to the lines, except while the box is writing the text itself, which
  // this would overwrite.
  if (!combo_->settingText_) combo_->ShowSelectedText();
}

}  // namespace zyk
