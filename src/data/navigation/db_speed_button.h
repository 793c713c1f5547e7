// One navigator action as a free-standing speed button, enabled as the data set's state allows that action.
#pragma once

#include <zyk/controls/buttons/speed_button.h>
#include <zyk/data/navigation/nav_actions.h>

namespace zyk {

class TZYKBookmarkCont;

class TZYKDBSpeedButton : public TZYKCustomSpeedButton, public TZYKNavOwner {
  ZYK_CLASS(TZYKDBSpeedButton, TZYKCustomSpeedButton)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return link_->DataSource(); }
  /// Unlinks, with a message, a bookmark container whose data source differs from the new one.
  void SetDataSource(TDataSource* value);
  TZYKNavigateBtn Kind() const { return kind_; }
  void SetKind(TZYKNavigateBtn value);
  TZYKBookmarkCont* Bookmark() const { return bookmarks_; }
  /// Refuses, with a message, a container whose data source differs from the button's.
  void SetBookmark(TZYKBookmarkCont* value);
  bool ConfirmDelete() const { return confirmDelete_; }
  void SetConfirmDelete(bool value) { confirmDelete_ = value; }
  TZYKNavGlyphSet GlyphSet() const { return glyphSet_; }
  void SetGlyphSet(TZYKNavGlyphSet value);
  /// OnClick, then (with a data set) OnBeforeNavBtnAction and the action, then OnNavBtnClick.
  void Click() override;

  /// The search action.
  TNotifyEvent OnSearch;
  /// Before and after the action of a click.
  TZYKNavClick OnBeforeNavBtnAction;
  TZYKNavClick OnNavBtnClick;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void ActiveChanged() override;
  void DataChanged() override;
  void EditingChanged() override;
  void Search() override;

 private:
  void LoadGlyph();
  /// Applies the rule of the button's kind when `rule` is it.
  void Apply(TZYKNavRule rule);

  Owned<TZYKButtonDataLink> link_;
  TZYKBookmarkCont* bookmarks_ = nullptr;
  TZYKNavigateBtn kind_ = nbFirst;
  TZYKNavGlyphSet glyphSet_ = ngBlack;
  bool confirmDelete_ = true;
};

}  // namespace zyk
