// A bookmark: a record of a data set, found again after other records come and go.
#pragma once

#include <cstdint>

namespace zyk {

/// A value: copying or dropping it needs no data set, so it may outlive the data set that gave it.
struct TBookmark {
  int64_t key = -1;  ///< the record's key in its data set; -1 for none
  bool IsNull() const { return key < 0; }
};

}  // namespace zyk
