/*
 * Reads and sets section widths by index, checking the index first on both paths.
 */
#include <zyk/extended/lists/zyk_header_control.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

void TZYKHeaderControl::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKHeaderControl)
void TZYKHeaderControl::Describe(ClassBuilder<TZYKHeaderControl>&) {}

int TZYKHeaderControl::GetSectionWidth(int index) const {
  if (index < 0 || index >= Sections().Count()) return 0;
  return Sections()[index]->Width();
}

void TZYKHeaderControl::SetSectionWidth(int index, int value) {
  if (index < 0 || index >= Sections().Count()) return;
  THeaderSection* section = Sections()[index];
  // This test also stops a resize handler that sets the same width again from calling itself
  // without end.
  if (section->Width() == value) return;
  section->SetWidth(value);
  SectionResize(section);
}

}  // namespace zyk
