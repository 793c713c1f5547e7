/*
 * Binds two combo boxes and a list box to an integer field: the first stores the colour number,
 * the other two the index of the chosen item. Data changes select the item for the field's value,
 * and UpdateData writes the selection back. A pick by the user arrives as CN_COMMAND in Dispatch,
 * which opens the record for editing and restores the pick before the inherited class handles it.
 * The combo boxes mark the link in Change, the list box in Dispatch itself.
 */
#include <zyk/data/editing/db_combo_boxes.h>

#include <zyk/data/binding/leave_control.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/vcl/stdctrls/notifications.h>

namespace zyk {

namespace {

template <class T>
void DescribeList(ClassBuilder<T>& c) {
  c.Published("DataField", &T::DataField, &T::SetDataField);
  c.Published("DataSource", &T::DataSource, &T::SetDataSource);
  c.Published("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
}

}  // namespace

int ZYKFieldItemIndex(TField* field, int itemCount) {
  // Null and out-of-range values both mean no item. With 5 items, 4 gives 4, while 5 and -1 give
  // -1.
  if (!field || field->IsNull()) return -1;
  const int32_t value = field->AsInteger();
  return value >= 0 && value < itemCount ? value : -1;
}

// The colour combo box.

ZYK_CLASS_DEFINITION(TZYKDBColorComboBox)
void TZYKDBColorComboBox::Describe(ClassBuilder<TZYKDBColorComboBox>& c) { DescribeList(c); }

void TZYKDBColorComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBColorComboBox::DataChange);
  binding_.Link().OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBColorComboBox::UpdateData);
}

void TZYKDBColorComboBox::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

TColor TZYKDBColorComboBox::GetColorValue() {
  TField* field = binding_.Field();
  // A missing or null field gives clNone, so that null is not taken for the number 0, which is
  // black.
  return field && !field->IsNull() ? static_cast<TColor>(field->AsInteger()) : clNone;
}

void TZYKDBColorComboBox::DataChange(TObject*) {
  // While the list is open a data change leaves the selection alone, so it does not move under the
  // user's hand.
  if (!DroppedDown()) SetSelectedColor(GetColorValue());
}

void TZYKDBColorComboBox::UpdateData(TObject*) {
  binding_.Field()->SetAsInteger(static_cast<int32_t>(SelectedColor()));
}

void TZYKDBColorComboBox::Change() {
  Inherited::Change();
  binding_.Modified();
}

void TZYKDBColorComboBox::Dispatch(TMessage& message) {
  // The inherited Create and Destroy run without a binding, and messages that come then go
  // straight to the base class.
  if (!binding_.Bound()) {
    Inherited::Dispatch(message);
    return;
  }
  // Either call may consume the message, and then neither the switch nor the inherited class sees
  // it.
  if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this)) return;
  switch (message.Msg) {
    case CN_COMMAND: {
      TFieldDataLink& link = binding_.Link();
      // Without a field that may change, the box's notifications go nowhere.
      if (!link.Field() || !link.CanModify()) return;
      // Other notifications, such as the list opening, pass on without starting an edit.
      if (NotificationCode(message) == win::CBN_SELCHANGE) {
        const int chosen = ItemIndex();
        link.Edit();  // may show the record's colour again
        SetItemIndex(chosen);
      }
      break;
    }
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TZYKDBColorComboBox::DoExit() {
  // The record update is the whole of leaving: OnExit does not fire.
  if (binding_.Bound()) ZYKUpdateOnExit(binding_.Link(), *this, [this] { SelectAll(); });
}

// The image combo box.

ZYK_CLASS_DEFINITION(TZYKDBImageComboBox)
void TZYKDBImageComboBox::Describe(ClassBuilder<TZYKDBImageComboBox>& c) { DescribeList(c); }

void TZYKDBImageComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBImageComboBox::DataChange);
  binding_.Link().OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBImageComboBox::UpdateData);
}

void TZYKDBImageComboBox::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

int TZYKDBImageComboBox::GetFieldValue() { return ZYKFieldItemIndex(binding_.Field(), Items().Count()); }

void TZYKDBImageComboBox::DataChange(TObject*) { SetItemIndex(GetFieldValue()); }

// No selection is written as -1, which ZYKFieldItemIndex reads back as no item.
void TZYKDBImageComboBox::UpdateData(TObject*) { binding_.Field()->SetAsInteger(ItemIndex()); }

void TZYKDBImageComboBox::Change() {
  // Marked before the inherited Change, so code run from there finds the link already modified;
  // the colour box does it the other way round.
  binding_.Modified();
  Inherited::Change();
}

void TZYKDBImageComboBox::Dispatch(TMessage& message) {
  if (!binding_.Bound()) {
    Inherited::Dispatch(message);
    return;
  }
  if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this)) return;
  switch (message.Msg) {
    case CN_COMMAND:
      if (NotificationCode(message) == win::CBN_SELCHANGE) {
        // Edit may fire DataChange, which selects the record's old item, so the pick is held here
        // and put back afterwards. If the record holds 2 and the user picks 4, the index can go
        // from 4 to 2 and back to 4.
        const int chosen = ItemIndex();
        binding_.Edit();
        SetItemIndex(chosen);
      }
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TZYKDBImageComboBox::DoExit() {
  // Like the colour box, this leaves out the inherited DoExit, so OnExit does not fire.
  if (binding_.Bound()) ZYKUpdateOnExit(binding_.Link(), *this, [this] { SelectAll(); });
}

// The image list box.

ZYK_CLASS_DEFINITION(TZYKDBImageListBox)
void TZYKDBImageListBox::Describe(ClassBuilder<TZYKDBImageListBox>& c) { DescribeList(c); }

void TZYKDBImageListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBImageListBox::DataChange);
  binding_.Link().OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBImageListBox::UpdateData);
}

void TZYKDBImageListBox::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

int TZYKDBImageListBox::GetFieldValue() { return ZYKFieldItemIndex(binding_.Field(), Items().Count()); }

void TZYKDBImageListBox::DataChange(TObject*) { SetItemIndex(GetFieldValue()); }

void TZYKDBImageListBox::UpdateData(TObject*) { binding_.Field()->SetAsInteger(ItemIndex()); }

void TZYKDBImageListBox::Dispatch(TMessage& message) {
  if (!binding_.Bound()) {
    Inherited::Dispatch(message);
    return;
  }
  if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this)) return;
  switch (message.Msg) {
    case CN_COMMAND:
      if (NotificationCode(message) == win::LBN_SELCHANGE) {
        const int chosen = ItemIndex();
        TFieldDataLink& link = binding_.Link();
        // The result of Edit decides here: this class has no Change override to mark the link, so
        // Modified is called at once on success, and a refused edit puts the field's item back.
        if (link.Edit()) {
          SetItemIndex(chosen);
          link.Modified();
        } else {
          SetItemIndex(GetFieldValue());  // a field that may not change keeps its item
        }
      }
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TZYKDBImageListBox::DoExit() {
  if (binding_.Bound()) ZYKUpdateOnExit(binding_.Link(), *this, [] {});
}

}  // namespace zyk
