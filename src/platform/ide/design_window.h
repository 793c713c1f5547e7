// A window that stays open beside the form designer and follows what happens on the designed form.
#pragma once

#include <string>

#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

class TComponentList;
class TPersistent;

/// The members of an edit state; delete is member 5.
ZYK_ENUM(TEditStateItem, esCanUndo, esCanRedo, esCanCut, esCanCopy, esCanPaste, esCanDelete, esCanZOrder,
         esCanAlignGrid, esCanEditOle, esCanTabOrder, esCanCreationOrder, esCanPrint, esCanSelectAll)
using TEditState = Set<TEditStateItem>;
/// The actions a design window may be asked to do; delete is 5, select all 6.
ZYK_ENUM(TEditAction, eaUndo, eaRedo, eaCut, eaCopy, eaPaste, eaDelete, eaSelectAll, eaPrint, eaBringToFront,
         eaSendToBack, eaAlignToGrid)

/// Every open design window hears the designer's notifications. A window may free itself inside one.
class TDesignWindow : public TForm {
  ZYK_CLASS(TDesignWindow, TForm)

 public:
  /// The designer this window serves (not one of its own: a design window is not designed).
  TFormDesigner* Designer() const override { return designer_; }
  void SetDesigner(TFormDesigner* value) { designer_ = value; }
  /// Takes the list over and makes it the designer's selection; `SelectionChanged` sees this very list.
  void SetSelection(Owned<TComponentList> list);

  // The notifications, from the designer.
  virtual void Activated() {}
  /// Before the component is gone; also when code took it out of its owner.
  virtual void ComponentDeleted(TPersistent* component) {}
  virtual void FormClosed(TCustomForm* form) {}
  /// After an insertion once the component has its name, and after a rename.
  virtual void FormModified() {}
  virtual void SelectionChanged(const TComponentList& selection) {}
  virtual std::string UniqueName(const std::string& base) { return {}; }
  virtual TEditState GetEditState() { return {}; }
  virtual void EditAction(TEditAction action) {}

 protected:
  void Create(TComponent* owner) override;
  /// The window joins the open ones once made, however its descendant made it (CreateNew too).
  void AfterConstruction() override;
  void Destroy() override;

 private:
  TFormDesigner* designer_ = nullptr;
  Owned<TComponentList> selection_;
};

/// The open design windows, for the designer to notify. A window joins when made and leaves when freed.
void ForEachDesignWindow(FunctionRef<void(TDesignWindow& window)> visit);

}  // namespace zyk
