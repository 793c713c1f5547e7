// Every component of the extended controls through the common life (support/component_life.h). A new component
// joins with one line in kComponents.
#include "support/component_life.h"

#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/combo_box.h>
#include <zyk/extended/combo/device_combo_boxes.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/edges/draw_edge.h>

namespace zyk {
namespace {

const ClassInfo* const kComponents[] = {
    TZYKColorComboBox::StaticClass(),
    TZYKComboBox::StaticClass(),
    TZYKDriveComboBox::StaticClass(),
    TZYKDrawEdge::StaticClass(),
    TZYKFontComboBox::StaticClass(),
    TZYKFontSizeComboBox::StaticClass(),
    TZYKPrinterComboBox::StaticClass(),
};

INSTANTIATE_TEST_SUITE_P(Extended, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
