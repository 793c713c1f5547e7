// The errors of data sets and fields, and the texts the data-aware controls share.
#pragma once

#include <string>
#include <string_view>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {

/// Raised for what a data set or a field refuses: a closed or read-only data set, a value that does not fit its
/// field, a database that cannot be opened or a statement that fails.
ZYK_EXCEPTION(EDatabaseError, Exception);

/// Raises EDatabaseError with the message, prefixed with "Name: " when the component has a name.
[[noreturn]] void DatabaseError(const std::string& message, std::string_view componentName = {});

/// The text of a true and of a false Boolean field, and the question before a record is deleted.
extern const char* const STextTrue;
extern const char* const STextFalse;
extern const char* const SDeleteRecordQuestion;

/// The part of a list of field names, separated by ";", that starts at `pos` (0-based); `pos` moves past the
/// separator. Blanks around a name are dropped.
std::string ExtractFieldName(std::string_view names, std::size_t& pos);

}  // namespace zyk
