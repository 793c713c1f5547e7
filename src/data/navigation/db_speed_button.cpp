/*
 * Carries out one navigator action on a click and keeps the button enabled or disabled as the data
 * set allows. The data link reports changes through the TZYKNavOwner methods; these hand a rule to
 * Apply, which acts only when the rule is that of the button's kind. The link lives from Create to
 * Destroy, and the bookmark container is only referred to, not owned.
 */
#include <zyk/data/navigation/db_speed_button.h>

#include <zyk/data/bookmarks/bookmark_container.h>
#include <zyk/platform/db/datasets/dataset.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBSpeedButton)
void TZYKDBSpeedButton::Describe(ClassBuilder<TZYKDBSpeedButton>& c) {
  using T = TZYKDBSpeedButton;
  c.Publish({"Style"});
  // A new button is disabled until its data link says otherwise.
  c.Redeclare("Enabled").Default(false);
  c.Published("DataSource", &T::DataSource, &T::SetDataSource);
  c.Published("Kind", &T::Kind, &T::SetKind).NoDefault();
  c.Published("Bookmark", &T::Bookmark, &T::SetBookmark);
  c.Published("ConfirmDelete", &T::ConfirmDelete, &T::SetConfirmDelete).Default(true);
  c.Published("GlyphSet", &T::GlyphSet, &T::SetGlyphSet).Default(ngBlack);
  c.Published("OnSearch", &T::OnSearch);
  c.Published("OnBeforeNavBtnAction", &T::OnBeforeNavBtnAction);
  c.Published("OnNavBtnClick", &T::OnNavBtnClick);
}

void TZYKDBSpeedButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csReplicatable});
  // DataSource, SetDataSource and Click use the link without a test, so it must exist before a
  // property is set.
  link_ = MakeOwned<TZYKButtonDataLink>(static_cast<TZYKNavOwner*>(this));
  SetEnabled(false);
  LoadGlyph();
}

void TZYKDBSpeedButton::Destroy() {
  bookmarks_ = nullptr;
  if (link_) {
    // Detached while the link still exists, as a notification sent on the way may read it through
    // ActiveChanged.
    link_->SetDataSource(nullptr);
    // From here on Notification and ActiveChanged find a null link and leave it alone.
    link_.Reset();
  }
  Inherited::Destroy();
}

void TZYKDBSpeedButton::Loaded() {
  Inherited::Loaded();
  // Settles the enabled state, which SetDataSource leaves alone during loading.
  ActiveChanged();
}

void TZYKDBSpeedButton::SetKind(TZYKNavigateBtn value) {
  if (value == kind_) return;
  kind_ = value;
  LoadGlyph();
  GetChange(nullptr);
}

void TZYKDBSpeedButton::SetGlyphSet(TZYKNavGlyphSet value) {
  if (value == glyphSet_) return;
  glyphSet_ = value;
  LoadGlyph();
  GetChange(nullptr);
}

void TZYKDBSpeedButton::LoadGlyph() {
  Owned<TBitmap> cell = MakeOwned<TBitmap>();
  const int images = ZYKLoadNavGlyph(*cell, glyphSet_, kind_);
  SetGlyph(cell.Get());
  SetNumGlyphs(static_cast<TZYKNumGlyphs>(images));
}

void TZYKDBSpeedButton::SetDataSource(TDataSource* value) {
  if (value != link_->DataSource()) link_->SetDataSource(value);
  // Setting no source also unlinks a container that still has one.
  if (bookmarks_ && bookmarks_->DataSource() != value) {
    ShowMessage(
        "The DataSource of the Bookmark Container and the Button must be identical. Connection will be removed.");
    SetBookmark(nullptr);
  }
  if (!ComponentState().Contains(csLoading)) ActiveChanged();
  if (value) value->FreeNotification(this);
}

void TZYKDBSpeedButton::SetBookmark(TZYKBookmarkCont* value) {
  // Sources are compared only when both sides have one, so either may be linked first. A refusal
  // also drops the container that was linked before.
  if (value && value->DataSource() && DataSource() && value->DataSource() != DataSource()) {
    bookmarks_ = nullptr;
    ShowMessage("Button and Bookmark container must have the same DataSource!!");
    ActiveChanged();
    return;
  }
  bookmarks_ = value;
  if (value) value->FreeNotification(this);
  ActiveChanged();
}

void TZYKDBSpeedButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (link_ && component == link_->DataSource()) SetDataSource(nullptr);
  if (component == bookmarks_) {
    bookmarks_ = nullptr;
    ActiveChanged();
  }
}

void TZYKDBSpeedButton::Click() {
  // A click handler may free the button. The weak reference is therefore tested after each step
  // that can run foreign code, before a member is read again.
  Weak<TZYKDBSpeedButton> self(this);
  Inherited::Click();
  if (!self) return;
  const bool running = !ComponentState().Contains(csDesigning);
  // Without a data set the action is skipped, the search included, but OnNavBtnClick still
  // follows.
  if (link_->DataSet()) {
    if (running && OnBeforeNavBtnAction) OnBeforeNavBtnAction(this, kind_);
    if (!self) return;
    // The handler may have taken the data set away.
    if (TDataSet* data = link_->DataSet()) ZYKNavBtnAction(*this, *data, kind_, bookmarks_, confirmDelete_);
  }
  if (self && running && OnNavBtnClick) OnNavBtnClick(this, kind_);
}

void TZYKDBSpeedButton::Apply(TZYKNavRule rule) {
  if (ZYKNavRuleOf(kind_) != rule) return;
  // The own state is passed as true because Enabled is the result here; passing it in would keep a
  // disabled button disabled for good.
  SetEnabled(ZYKNavButtonEnabled(kind_, ZYKNavTermsOf(*link_, true, bookmarks_ != nullptr)));
}

void TZYKDBSpeedButton::ActiveChanged() {
  if (!link_) return;
  if (!link_->Active()) {
    // While the link is inactive, only the open action makes sense. Once it is active,
    // ZYKNavButtonEnabled answers false for nbOpen.
    SetEnabled(kind_ == nbOpen);
    return;
  }
  // A kind has exactly one rule, so just one of these three calls sets the state.
  Apply(TZYKNavRule::Active);
  Apply(TZYKNavRule::Data);
  Apply(TZYKNavRule::Editing);
}

void TZYKDBSpeedButton::DataChanged() { Apply(TZYKNavRule::Data); }

void TZYKDBSpeedButton::EditingChanged() { Apply(TZYKNavRule::Editing); }

void TZYKDBSpeedButton::Search() {
  if (OnSearch) OnSearch(this);
}

}  // namespace zyk
