/*
 * Turns a typed comparison such as "score >= 50" into a RecordCondition and tests records against
 * it. ReadRecordCondition splits the text once at its operator, and RecordMeets then uses the
 * result for each record. Nothing is shared between the two but the condition itself, which owns
 * copies of its strings.
 */
#include "db_filter_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace zyk::gallery {

namespace {

struct OpText {
  std::string_view text;
  CompareOp op;
};
// Two-character operators first, so that "<=" is not read as "<".
constexpr std::array<OpText, 6> kOps{{{"<=", CompareOp::LessOrEqual},
                                      {">=", CompareOp::GreaterOrEqual},
                                      {"<>", CompareOp::NotEqual},
                                      {"=", CompareOp::Equal},
                                      {"<", CompareOp::Less},
                                      {">", CompareOp::Greater}}};

// The result is a view into the caller's text and must not outlive it. The cast matters because
// isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The whole text has to be a number: "12kg" and "12 " both give nothing, as from_chars must stop
// exactly at the end. It ignores the locale, so the decimal sign is always a point.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool IsName(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Builds all six comparisons from == and <, so a type needs no other operators: "<=" is computed
// as not (right < left).
template <class T>
bool Compare(const T& left, CompareOp op, const T& right) {
  switch (op) {
    case CompareOp::Equal:
      return left == right;
    case CompareOp::NotEqual:
      return !(left == right);
    case CompareOp::Less:
      return left < right;
    case CompareOp::Greater:
      return right < left;
    case CompareOp::LessOrEqual:
      return !(right < left);
    case CompareOp::GreaterOrEqual:
      return !(left < right);
  }
  return false;
}

}  // namespace

std::optional<RecordCondition> ReadRecordCondition(std::string_view text, const TDataSet* data, std::string& problem) {
  size_t at = std::string_view::npos;
  const OpText* found = nullptr;
  // The leftmost operator wins, and the longer one at the same place. In "score<=5", "<=" is found
  // at 5; "=" at 6 comes later, and "<" at 5 is shorter. found is read only when where equals at,
  // by which time it has been set.
  for (const OpText& op : kOps) {
    const size_t where = text.find(op.text);
    if (where != std::string_view::npos && (where < at || (where == at && op.text.size() > found->text.size()))) {
      at = where;
      found = &op;
    }
  }
  if (!found) {
    problem = "no comparison (= <> < > <= >=)";
    return std::nullopt;
  }
  RecordCondition condition;
  condition.field = std::string(Trimmed(text.substr(0, at)));
  condition.op = found->op;
  std::string_view value = Trimmed(text.substr(at + found->text.size()));
  // Quotes come off after trimming, so ' Ada ' keeps its inner spaces. The size test stops a
  // single quote from counting as both ends. Quotes do not force a text comparison: '5' is still
  // read as a number.
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') value = value.substr(1, value.size() - 2);
  condition.value = std::string(value);
  if (!IsName(condition.field)) {
    problem = "no field name before the comparison";
    return std::nullopt;
  }
  // A closed data set is not asked for its fields; a wrong name then passes, and RecordMeets
  // accepts the records that lack it.
  if (data && data->Active() && !data->FindField(condition.field)) {
    problem = "no field \"" + condition.field + "\"";
    return std::nullopt;
  }
  return condition;
}

bool RecordMeets(const RecordCondition& condition, TDataSet& data) {
  TField* field = data.FindField(condition.field);
  if (!field) return true;
  const std::string text = field->AsString();
  const std::optional<double> left = Number(text), right = Number(condition.value);
  // As numbers 9 is less than 10; as text "9" would come after "10". One side that is not a number
  // is enough to compare both as text.
  if (left && right) return Compare(*left, condition.op, *right);
  return Compare(Lower(text), condition.op, Lower(condition.value));
}

}  // namespace zyk::gallery
