/*
 * Widens a change of one field to the whole record by passing nullptr to the base.
 */
#include <zyk/data/info/db_info_link.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBInfoDataLink)
void TZYKDBInfoDataLink::Describe(ClassBuilder<TZYKDBInfoDataLink>&) {}

void TZYKDBInfoDataLink::RecordChanged(TField*) { Inherited::RecordChanged(nullptr); }

}  // namespace zyk
