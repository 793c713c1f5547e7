#include <zyk/platform/dialogs/detail/dialog_layout.h>

#include <zyk/resources/dialog_layouts.h>

#include <zyk/platform/dialogs/color_grid.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_static.h>
#include <zyk/platform/dialogs/file_toolbar.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {

namespace {

void RegisterLayouts() {
  static const bool done = [] {
    resources::Registerdialog_layouts();
    RegisterClasses<TButton, TCheckBox, TColorGrid, TDialogList, TDialogStatic, TEdit, TFileToolbar, TGroupBox, TLabel,
                    TPaintBox>();
    return true;
  }();
  (void)done;
}

}  // namespace

void ReadDialogLayout(TForm& form, const char* resource) {
  RegisterLayouts();
  const std::span<const uint8_t> text = LoadResource(resource, RT_RCDATA);
  TextToComponent(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), &form);
}

}  // namespace zyk
