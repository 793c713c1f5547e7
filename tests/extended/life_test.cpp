// Every component of the extended controls through the common life (support/component_life.h). A new component
// joins with one line in kComponents.
#include "support/component_life.h"

#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/edges/draw_edge.h>
#include <zyk/extended/fills/fill.h>
#include <zyk/extended/fills/label_fill.h>
#include <zyk/extended/labels/information_label.h>
#include <zyk/extended/panels/panel_fill.h>

namespace zyk {
namespace {

const ClassInfo* const kComponents[] = {
    TZYKDrawEdge::StaticClass(),         TZYKFill::StaticClass(),      TZYKLabelFill::StaticClass(),
    TZYKInformationLabel::StaticClass(), TZYKPanelFill::StaticClass(), TZYKStatusBar::StaticClass(),
};

INSTANTIATE_TEST_SUITE_P(Extended, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
