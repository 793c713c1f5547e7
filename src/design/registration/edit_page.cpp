// The page of edits, lists and combo boxes.
#include <zyk/design/registration/register.h>

#include <zyk/design/registration/page_names.h>
#include <zyk/platform/ide/registration.h>

#include <zyk/edit/browse/browse_edits.h>
#include <zyk/edit/mask/mask_edit.h>
#include <zyk/edit/memo/custom_memo.h>
#include <zyk/edit/single/custom_edit.h>
#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/combo_box.h>
#include <zyk/extended/combo/device_combo_boxes.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/edits/spin_edit.h>
#include <zyk/extended/images/image_combo_box.h>
#include <zyk/extended/images/image_list_box.h>
#include <zyk/extended/lists/header_list_box.h>

namespace zyk {

// Runs third in Register and fills the page with 18 classes in one call. The order goes by kind
// rather than by header: plain edits and lists first, then the image, colour and font boxes, then
// the specialised edits. Several classes can come from one header, so there are fewer includes
// than entries, and removing an include because one class has gone can break others that stay in
// the list.
void RegisterEditPage() {
  // clang-format off
  RegisterComponents(CTRL_EDIT, {
      TZYKEdit::StaticClass(),
      TZYKMemo::StaticClass(),
      TZYKMaskEdit::StaticClass(),
      TZYKListBox::StaticClass(),
      TZYKComboBox::StaticClass(),
      TZYKImageComboBox::StaticClass(),
      TZYKImageListBox::StaticClass(),
      TZYKColorComboBox::StaticClass(),
      TZYKFontComboBox::StaticClass(),
      TZYKFontSizeComboBox::StaticClass(),
      TZYKCalendarEdit::StaticClass(),
      TZYKBrowseEdit::StaticClass(),
      TZYKColorEdit::StaticClass(),
      TZYKFileOpenEdit::StaticClass(),
      TZYKFileSaveEdit::StaticClass(),
      TZYKPrinterComboBox::StaticClass(),
      TZYKDriveComboBox::StaticClass(),
      TZYKSpinEdit::StaticClass(),
  });
  // clang-format on
}

}  // namespace zyk
