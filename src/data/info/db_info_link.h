// The link of the data set information labels: a field link that names no field and follows the whole record.
#pragma once

#include <zyk/platform/db/links/data_link.h>

namespace zyk {

/// Fires OnDataChange for a change of any field too: the facts the labels show (Modified among them) belong to
/// the record, not to one field.
class TZYKDBInfoDataLink : public TFieldDataLink {
  ZYK_CLASS(TZYKDBInfoDataLink, TFieldDataLink)

 protected:
  void RecordChanged(TField* field) override;
};

}  // namespace zyk
