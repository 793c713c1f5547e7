// Form files that name the library's own components, so that their own blocks are read: pictures and glyphs,
// region masks, the multimedia and 3D button data, the status bar's panels, the list box's older sections, the
// global containers and string lists. Text or binary; a form may raise, never crash or leak, and a form read
// is written again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <zyk/controls/animation/ani_ctrl.h>
#include <zyk/controls/base/panels.h>
#include <zyk/controls/boxes/group_box.h>
#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/checks/radio_button.h>
#include <zyk/controls/buttons/docking/dock_button.h>
#include <zyk/controls/buttons/docking/dock_speed_button.h>
#include <zyk/controls/buttons/mm_button.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/controls/buttons/three_d_button.h>
#include <zyk/controls/groups/check_group.h>
#include <zyk/controls/groups/radio_group.h>
#include <zyk/controls/images/bitmap_image.h>
#include <zyk/controls/images/list_image.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/labels/dock_label.h>
#include <zyk/controls/labels/glyph_label.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/panels/form_display.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/controls/sound/wave_comp.h>
#include <zyk/controls/spin/spin_button.h>
#include <zyk/controls/timers/hi_timer.h>
#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/combo_box.h>
#include <zyk/extended/combo/device_combo_boxes.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/edges/draw_edge.h>
#include <zyk/extended/fills/fill.h>
#include <zyk/extended/fills/label_fill.h>
#include <zyk/extended/images/image_combo_box.h>
#include <zyk/extended/images/image_list_box.h>
#include <zyk/extended/labels/information_label.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/extended/wizard/assist.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/string_list.h>
#include <zyk/foundation/containers/wave_list.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/foundation/regions/region_mask.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/comctrls/header_control.h>
#include <zyk/platform/vcl/comctrls/page_control.h>
#include <zyk/platform/vcl/comctrls/tab_control.h>
#include <zyk/platform/vcl/comctrls/tabbed_notebook.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/forms/scroll_box.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/edits/memo.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/image.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>
#include <zyk/platform/vcl/stdctrls/panel.h>
#include <zyk/platform/vcl/stdctrls/scroll_bar.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

namespace {

using namespace zyk;

// The readers make components from the class names found in the data, so a name leads on to that
// component's own properties and blocks only when its class has been registered. The platform's
// classes go in beside the library's because a form can mix them, for example a TZYKSpeedButton on
// a TPanel in a TForm.
void RegisterLibrary() {
  InitializeUnit(ZYKClassUnit);
  // The classes are template arguments, so a class added to any of these lists also needs its
  // header among the includes above.
  RegisterClasses<TForm, TPanel, TLabel, TButton, TCheckBox, TRadioButton, TGroupBox, TEdit, TMemo, TListBox, TComboBox,
                  TScrollBar, TScrollBox, TImage, TShape, TBevel, TPaintBox, TTimer, TPageControl, TTabSheet,
                  TTabControl, TTabbedNotebook, THeaderControl>();
  RegisterClasses<TZYKSimplePanel, TZYKProgress, TZYKBackPanel, TZYKGroupBox, TZYKScrollBox, TZYKSpeedButton,
                  TZYKOfficeButton, TZYKExplorerButton, TZYKDockSpeedButton, TZYKDockOfficeButton, TZYKButton,
                  TZYKDockButton, TZYKCheckBox, TZYKRadioButton, TZYKHiTimer, TZYKWaveComp, TZYKLImage, TZYKNImage,
                  TZYKAniCtrl, TZYKSimpleLabel, TZYKLabel, TZYKDockLabel, TZYKGlyphLabel, TZYKFormDisplay, TZYKLEDLabel,
                  TZYKSpinButton, TZYKScrollBar, TZYKMMButton, TZYK3DEffectButton, TZYK3DCaptionButton, TZYKRadioGroup,
                  TZYKCheckGroup>();
  RegisterClasses<TZYKColorComboBox, TZYKComboBox, TZYKDrawEdge, TZYKDriveComboBox, TZYKFill, TZYKFontComboBox,
                  TZYKFontSizeComboBox, TZYKInformationLabel, TZYKLabelFill, TZYKPanelFill, TZYKPrinterComboBox,
                  TZYKStatusBar, TZYKImageComboBox, TZYKImageListBox, TZYKListBox, TZYKAssist>();
  RegisterClasses<TZYKImageList, TZYKBitmapList, TZYKWaveList, TZYKStringList, TZYKContainer, TZYKContainerCtrl,
                  TZYKRegionMask, TZYKFormShape>();
}

}  // namespace

// Only exceptions derived from Exception count as a refused form; anything else thrown leaves this
// function and ends the run. A refused form and a form written back both go on to the same Pump
// and return 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The initialiser of a static runs once, so the first input pays for the set-up and later ones
  // reuse it. The object is never deleted: it outlives every input, and the static pointer keeps
  // it reachable, so a leak checker does not count it against a form.
  static TestUi* ui = [] {
    auto* made = new TestUi;  // the headless display and the application, for the whole run
    RegisterLibrary();
    return made;
  }();
  const std::span<const uint8_t> bytes(data, size);
  try {
    // Declared inside the try block, so the component tree is gone before Pump runs, whether the
    // form was written back or an exception cut the work short. If a reader raises, root is still
    // empty, and whatever was half built is for the reader to free.
    Owned<TComponent> root;
    // Input not recognised as binary goes to the text parser, so every input reaches one of the
    // two readers.
    if (IsBinaryForm(bytes)) {
      // The stream ends with this block while root lives on to be written, so the components must
      // not depend on it after reading.
      Owned<TBytesStream> stream(New<TBytesStream>(bytes));
      // Null means there is no existing instance to fill: the root is made from the class the data
      // names, and belongs to root from here on.
      root = Owned<TComponent>(ReadComponentFromStream(*stream, nullptr));
    } else {
      // The length is passed along because the input has no terminating zero and may hold zero
      // bytes in its middle.
      root = Owned<TComponent>(TextToComponent(std::string_view(reinterpret_cast<const char*>(data), size), nullptr));
    }
    (void)ComponentToText(root.Get());
  } catch (const Exception&) {
  }
  // The display is shared by all inputs, so messages left by this form are handled now, after its
  // components are gone, rather than during the next input.
  ui->Pump();
  return 0;
}
