/*
 * Keeps an edit's text and one field in step through the link in binding_. Field values come in
 * through DataChange and go back through UpdateData. Typed changes pass BeforeChangeText, which
 * asks for editing, and then ChangedText, which marks the link, while EditingChange locks or
 * unlocks the text. hasFocus_ chooses between edit text and display text, so DoEnter and DoExit
 * set it before they reset the binding.
 */
#include <zyk/data/editing/db_edit.h>

#include <utility>

#include <zyk/data/binding/leave_control.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBEdit)
void TZYKDBEdit::Describe(ClassBuilder<TZYKDBEdit>& c) {
  c.Publish({"AutoSize", "CustomButtons", "CustomButtonWidth", "CustomButtonStyle", "ReadOnly"});
  c.Published("DataField", &TZYKDBEdit::DataField, &TZYKDBEdit::SetDataField);
  c.Published("DataSource", &TZYKDBEdit::DataSource, &TZYKDBEdit::SetDataSource);
  c.Published("OnDataChange", &TZYKDBEdit::OnDataChange);
  // Starts on and is stored in every form; the link's editing state decides it at run time.
  c.Redeclare("ReadOnly").NoDefault();
}

void TZYKDBEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, true);
  TFieldDataLink& link = binding_.Link();
  link.OnDataChange = TNotifyEvent::Bind(this, &TZYKDBEdit::DataChange);
  link.OnEditingChange = TNotifyEvent::Bind(this, &TZYKDBEdit::EditingChange);
  link.OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBEdit::UpdateData);
  SetReadOnly(true);
}

void TZYKDBEdit::Destroy() {
  // The link's handlers are bound to this object, so the binding goes while the edit is still
  // whole.
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBEdit::Loaded() {
  Inherited::Loaded();
  // Runs again after loading so that, in the designer, an edit without a field shows its Name.
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBEdit::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBEdit::Dispatch(TMessage& message) {
  if (binding_.Bound() && (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this))) return;
  Inherited::Dispatch(message);
}

void TZYKDBEdit::DataChange(TObject* sender) {
  TField* field = binding_.Field();
  TFieldDataLink& link = binding_.Link();
  if (field) {
    // The engine's SetText ends in ChangedText, which marks the link; the link drops that mark after this.
    if (hasFocus_ && link.CanModify()) {
      // Edit text is the form the field can read back: a formatted number may display as 1,234.50
      // but be edited as 1234.5.
      SetText(field->Text());
    } else {
      SetText(field->DisplayText());
      if (link.Editing()) SetModified(true);
    }
  } else {
    SetText(binding_.Designing() ? Name() : std::string());
  }
  if (OnDataChange) OnDataChange(sender);
}

void TZYKDBEdit::EditingChange(TObject*) { SetReadOnly(!binding_.Link().Editing()); }

// Needs a field. Text the field cannot convert raises an exception, which DoExit catches in order
// to keep what was typed.
void TZYKDBEdit::UpdateData(TObject*) { binding_.Field()->SetText(Text()); }

void TZYKDBEdit::BeforeChangeText() { binding_.Edit(); }

void TZYKDBEdit::ChangedText(int32_t at) {
  Inherited::ChangedText(at);
  binding_.Modified();
}

void TZYKDBEdit::GetCommandKey(uint16_t& key, TShiftState shift) {
  if (binding_.Bound()) {
    // Backspace is 8, below the range tested last, so it needs its own branch. Escape is zeroed
    // once handled, so the base does not act on it as well.
    if (key == win::VK_BACK) {
      binding_.Edit();
    } else if (key == win::VK_ESCAPE) {
      binding_.Reset();
      SelectAll();
      key = 0;
    } else if (key >= 32 && key <= 255) {
      binding_.Edit();
    }
  }
  Inherited::GetCommandKey(key, shift);
}

void TZYKDBEdit::DoEnter() {
  hasFocus_ = true;
  // The flag serves one entry only. After a failed write a reset would load the field's text over
  // the rejected input the user has come back to correct.
  if (std::exchange(keepText_, false)) {
    SelectAll();
  } else {
    binding_.Reset();  // a focused edit on a field that may change shows the field's edit text
  }
  Inherited::DoEnter();
}

void TZYKDBEdit::DoExit() {
  // Cleared before the write, so that a data change from here on shows the display text.
  hasFocus_ = false;
  if (binding_.Bound()) {
    try {
      ZYKUpdateOnExit(binding_.Link(), *this, [this] { SelectAll(); });
    } catch (...) {
      // The write failed and the focus is to stay, so the edit counts as focused again. The
      // rethrow skips both the reset and the base's exit step.
      keepText_ = true;
      hasFocus_ = true;
      throw;
    }
    binding_.Reset();  // the display text again
  }
  Inherited::DoExit();
}

void TZYKDBEdit::DrawText(int32_t pos) {
  TField* field = binding_.Field();
  if (!ControlState().Contains(csPaintCopy) || !field || binding_.Designing() || !BackBuffer()) {
    Inherited::DrawText(pos);
    return;
  }
  TCanvas& canvas = BackBuffer()->Canvas();
  canvas.Font().Assign(&Font());
  const TRect r = textRect_;
  RepaintBack(r);
  // The clip rectangle set next would otherwise stay on the shared back buffer; the guard puts the
  // canvas state back on return.
  gdi::SavedDC saved(canvas.Handle());
  win::IntersectClipRect(canvas.Handle(), r.Left, r.Top, r.Right, r.Bottom);
  canvas.Brush().SetStyle(bsClear);
  canvas.TextOut(r.Left, r.Top, field->DisplayText());
}

}  // namespace zyk
