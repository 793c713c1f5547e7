#include <zyk/edit/browse/browse_edits.h>

#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/forms/dialogs/calendar_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/resources/edit_resources.h>

namespace zyk {

namespace {

/// Bitmap resource of the file edits' glyphs: two cells of 14 by 13 pixels, open left and save right.
constexpr int kFileGlyphs = 16600;

/// Adds the one side button and makes room for it.
zyksbtn::TZYKSpecialButton* AddBrowseButton(TZYKCustomEdit& edit) {
  zyksbtn::TZYKSpecialButton* button = edit.CustomButtons()->Add();
  edit.SetCustomButtonWidth(18);
  return button;
}

void GiveGlyph(zyksbtn::TZYKSpecialButton* button, TZYKGlyphKind kind) {
  Owned<TBitmap> glyph(New<TBitmap>());
  ZYKGetGlyphKind(glyph.Get(), kind);
  button->SetGlyph(glyph.Get());
}

}  // namespace

// The common base.

ZYK_CLASS_DEFINITION(TZYKCustomBrowseEdit)
void TZYKCustomBrowseEdit::Describe(ClassBuilder<TZYKCustomBrowseEdit>& c) { c.Publish({"OnChange"}); }

void TZYKCustomBrowseEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  zyksbtn::TZYKSpecialButton* button = AddBrowseButton(*this);
  button->OnClick = zyksbtn::TZYKOnCustomBtnClick::Bind(this, &TZYKCustomBrowseEdit::DoOnBrowseClick);
}

void TZYKCustomBrowseEdit::DoOnBrowseClick(TObject*, int32_t) {}

void TZYKCustomBrowseEdit::SetButtonGlyph(TZYKGlyphKind kind) { GiveGlyph(CustomButtons()->Items(0), kind); }

// The calendar edit.

ZYK_CLASS_DEFINITION(TZYKCalendarEdit)
void TZYKCalendarEdit::Describe(ClassBuilder<TZYKCalendarEdit>& c) {
  using E = TZYKCalendarEdit;
  c.Published("AddActualDateButton", &E::AddActualDateButton, &E::SetAddActualDateButton).Default(false);
  c.Published("CloseDlgOnDblClick", &E::CloseDlgOnDblClick, &E::SetCloseDlgOnDblClick).Default(false);
  c.Publish({"ReadOnly", "CustomButtons", "CustomButtonWidth", "CustomButtonStyle"});
  c.Redeclare("CustomButtonWidth").Default(18);
}

void TZYKCalendarEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  zyksbtn::TZYKSpecialButton* button = AddBrowseButton(*this);
  GiveGlyph(button, gkCalender);
  if (TZYKSpeedButton* btn = button->Btn()) btn->OnClick = TNotifyEvent::Bind(this, &TZYKCalendarEdit::DoOnBrowseClick);
  closeDlgOnDblClick_ = false;
  addActualDateButton_ = false;
  // One that a form file makes becomes a date edit when it is loaded.
  if (!ComponentState().Contains(csLoading)) SetMaskType(meDate);
}

void TZYKCalendarEdit::Loaded() {
  Inherited::Loaded();
  // After loading the edit shows a whole date, today's, whatever limit the form gave its length.
  const int32_t limit = MaxLength();
  SetMaxLength(0);
  SetMaskType(meDate);
  SetMaxLength(limit);
}

void TZYKCalendarEdit::DoOnBrowseClick(TObject*) {
  Owned<TZYKCalendarDlg> dialog(New<TZYKCalendarDlg>(Application));
  dialog->SetDate(Text());
  dialog->SetActualDateButton(addActualDateButton_);
  dialog->SetCloseOnDblClick(closeDlgOnDblClick_);
  Weak<TZYKCalendarEdit> self(this);
  if (dialog->Execute() && self) SetText(dialog->Date());
}

// The folder edit.

ZYK_CLASS_DEFINITION(TZYKBrowseEdit)
void TZYKBrowseEdit::Describe(ClassBuilder<TZYKBrowseEdit>& c) {
  using E = TZYKBrowseEdit;
  c.Published("Options", &E::Options, &E::SetOptions).Default(TZYKBrowseDlgOptions{doReturnFileSysDirs, doShowPath});
  c.Published("StartFolder", &E::StartFolder, &E::SetStartFolder).Default(bfoDesktopExpanded);
  c.Published("StartWithLast", &E::StartWithLast, &E::SetStartWithLast).Default(false);
  c.Publish({"ReadOnly", "Text", "CustomButtons", "CustomButtonWidth", "CustomButtonStyle"});
  c.Redeclare("CustomButtonWidth").Default(18);
}

void TZYKBrowseEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetButtonGlyph(gkFolder);
  options_ = {doReturnFileSysDirs, doShowPath};
  startFolder_ = bfoDesktopExpanded;
  startWithLast_ = false;
}

void TZYKBrowseEdit::DoOnBrowseClick(TObject*, int32_t) {
  Owned<TZYKBrowseDlg> dialog(New<TZYKBrowseDlg>(nullptr));
  dialog->SetStartFolder(startFolder_);
  dialog->SetOptions(options_);
  if (startWithLast_ && !Chars().empty()) dialog->SetSelectedFolder(Text());
  Weak<TZYKBrowseEdit> self(this);
  if (dialog->Execute() && self) SetText(dialog->SelectedFolder());
}

// The file edits.

ZYK_CLASS_DEFINITION(TZYKFileEdit)
void TZYKFileEdit::Describe(ClassBuilder<TZYKFileEdit>& c) {
  using E = TZYKFileEdit;
  c.Property("Options", &E::Options, &E::SetOptions).Default(TOpenOptions{ofHideReadOnly});
  c.Property("Title", &E::Title, &E::SetTitle);
  c.Property("InitialDir", &E::InitialDir, &E::SetInitialDir);
  c.Property("Filter", &E::Filter, &E::SetFilter);
  c.Property("DefaultExt", &E::DefaultExt, &E::SetDefaultExt);
}

void TZYKFileEdit::TakeGlyph(bool saveHalf) {
  resources::Registeredit_resources();
  Owned<TBitmap> picture(New<TBitmap>());
  picture->LoadFromResourceID(0, kFileGlyphs);
  const int half = picture->Width() / 2;
  if (saveHalf) {
    const int h = picture->Height();
    picture->Canvas().CopyRect({0, 0, half, h}, picture->Canvas(), {half, 0, half + half, h});
  }
  picture->SetWidth(half);
  CustomButtons()->Items(0)->SetGlyph(picture.Get());
}

void TZYKFileEdit::DoOnBrowseClick(TObject*, int32_t) {
  Owned<TOpenDialog> dialog(MakeDialog());
  dialog->SetOptions(options_);
  dialog->SetTitle(title_);
  dialog->SetInitialDir(initialDir_);
  dialog->SetFilter(filter_);
  dialog->SetDefaultExt(defaultExt_);
  Weak<TZYKFileEdit> self(this);
  if (dialog->Execute() && self) SetText(dialog->FileName());
}

ZYK_CLASS_DEFINITION(TZYKFileOpenEdit)
void TZYKFileOpenEdit::Describe(ClassBuilder<TZYKFileOpenEdit>& c) {
  c.Publish({"Options", "Title", "InitialDir", "Filter", "DefaultExt", "ReadOnly", "Text", "CustomButtons",
             "CustomButtonWidth", "CustomButtonStyle"});
  c.Redeclare("CustomButtonWidth").Default(18);
}

void TZYKFileOpenEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  TakeGlyph(false);
}

TOpenDialog* TZYKFileOpenEdit::MakeDialog() { return New<TOpenDialog>(Application); }

ZYK_CLASS_DEFINITION(TZYKFileSaveEdit)
void TZYKFileSaveEdit::Describe(ClassBuilder<TZYKFileSaveEdit>& c) {
  c.Publish({"Options", "Title", "InitialDir", "Filter", "DefaultExt", "ReadOnly", "Text", "CustomButtons",
             "CustomButtonWidth", "CustomButtonStyle"});
  c.Redeclare("CustomButtonWidth").Default(18);
}

void TZYKFileSaveEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  TakeGlyph(true);
}

TOpenDialog* TZYKFileSaveEdit::MakeDialog() { return New<TSaveDialog>(Application); }

}  // namespace zyk
