// The record filter that the data page's user types: "field op value", with op one of = <> < > <= >=. It is read
// once into a condition that the data set's record filter asks for each record; no query is built from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <zyk/platform/db/datasets/dataset.h>

namespace zyk::gallery {

enum class CompareOp { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

struct RecordCondition {
  std::string field;
  CompareOp op = CompareOp::Equal;
  std::string value;
};

/// The condition the text says, or nothing with `problem` saying what is wrong. A field the data set lacks is
/// refused when a data set is given.
std::optional<RecordCondition> ReadRecordCondition(std::string_view text, const TDataSet* data, std::string& problem);
/// Whether the active record of the data set meets the condition: as numbers when both sides are numbers,
/// otherwise as text without regard to case. A record without the field is let through.
bool RecordMeets(const RecordCondition& condition, TDataSet& data);

}  // namespace zyk::gallery
