// Every data-aware component through the common life (support/component_life.h). A new component joins with one
// line in kComponents.
#include "support/component_life.h"

#include <zyk/data/zykdbbtn.h>
#include <zyk/data/zykdbcal.h>
#include <zyk/data/zykdbcta.h>
#include <zyk/data/zykdbctr.h>
#include <zyk/data/zykdbedit.h>

namespace zyk {
namespace {

const ClassInfo* const kComponents[] = {
    // clang-format off
    TZYKBookmarkCont::StaticClass(),
    TZYKDBCheckBox::StaticClass(),
    TZYKDBCalendar::StaticClass(),
    TZYKDBCheckGroup::StaticClass(),
    TZYKDBColorComboBox::StaticClass(),
    TZYKDBEdit::StaticClass(),
    TZYKDBFilter::StaticClass(),
    TZYKDBGlyphInfoLabel::StaticClass(),
    TZYKDBGraphicLabel::StaticClass(),
    TZYKDBImageComboBox::StaticClass(),
    TZYKDBImageListBox::StaticClass(),
    TZYKDBInformationLabel::StaticClass(),
    TZYKDBLabel::StaticClass(),
    TZYKDBLabelFill::StaticClass(),
    TZYKDBLEDLabel::StaticClass(),
    TZYKDBNImage::StaticClass(),
    TZYKDBProgress::StaticClass(),
    TZYKDBProgressFill::StaticClass(),
    TZYKDBRadioGroup::StaticClass(),
    TZYKDBSpeedButton::StaticClass(),
    TZYKDBNavigator::StaticClass(),
    TZYKDBRestoreGrid::StaticClass(),
    TZYKDBShapeControl::StaticClass(),
    TZYKDBShapeLabel::StaticClass(),
    TZYKDBSimpleLabel::StaticClass(),
    TZYKDBSpinEdit::StaticClass(),
    TZYKDBTrackBar::StaticClass(),
    // clang-format on
};

// The data link decides a navigator speed button's enabled state; a loaded one takes it again.
const bool kSpeedButtonEnabled = ResetAfterTrial("TZYKDBSpeedButton.Enabled");

INSTANTIATE_TEST_SUITE_P(Data, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
