/*
 * Publishes members inherited from the combo box base, so that they can be set at design time and
 * stored with a form; the class adds no behaviour of its own.
 */
#include <zyk/extended/combo/combo_box.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

void TZYKComboBox::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKComboBox)
void TZYKComboBox::Describe(ClassBuilder<TZYKComboBox>& c) {
  // The names refer to members that the base class already has, so a property added or renamed
  // there also needs a change in this list.
  c.Publish({"About",         "Color",      "Ctl3D",      "DragCursor",   "DragMode",      "DropDownCount",
             "DropDownWidth", "Enabled",    "Flat",       "FocusControl", "Font",          "ItemHeight",
             "Items",         "Interval",   "MaxLength",  "ParentColor",  "ParentFont",    "ParentShowHint",
             "PopupMenu",     "Search",     "ShowHint",   "Sorted",       "Style",         "TabOrder",
             "Text",          "Visible",    "OnChange",   "OnClick",      "OnDblClick",    "OnDragDrop",
             "OnDragOver",    "OnDrawItem", "OnDropDown", "OnEditClick",  "OnEndDrag",     "OnEnter",
             "OnExit",        "OnKeyDown",  "OnKeyPress", "OnKeyUp",      "OnMeasureItem", "OnMouseDown",
             "OnMouseMove",   "OnMouseUp",  "OnSelect",   "OnStartDrag"});
  // Under the plain styles the height is the font's, so it is always written.
  c.Redeclare("ItemHeight").NoDefault();
}

}  // namespace zyk
