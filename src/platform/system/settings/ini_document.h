// The text of an INI file as lines, edited in place: comments, blank lines,
// unknown lines and the order of everything survive every change.
//
// Names of sections and keys match without regard to case (of accented
// letters too); the first of two equal names wins. Lines before the first section belong to none.
//
// Safe encoding. A name or value that would read back as something else is
// written as "\:" followed by the text with '%', control characters and the
// characters that matter at that place written as %XX (two hexadecimal
// digits). That covers line breaks (which would start another line), "]" in a
// section name, "=" or a leading "[" or ";" in a key name, blanks at either
// end (which readers trim) and a text that itself starts with "\:". Every other
// text is written as it stands, byte for byte.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <zyk/platform/rtl/function_ref.h>

namespace zyk {

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string_view text);

  /// The whole file; lines that were not changed keep their exact bytes.
  std::string Text() const;
  bool Empty() const { return lines_.empty(); }

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  /// Changes the value in place, or adds the key after the section's last key,
  /// or adds the section at the end.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  /// Adds an empty section unless it exists.
  void AddSection(std::string_view section);
  /// False when there was no such key.
  bool DeleteKey(std::string_view section, std::string_view key);
  /// Removes the section with every line in it. False when there was none.
  bool EraseSection(std::string_view section);
  /// In one pass over the section: removes the keys that `drop` accepts and those about to be written, then
  /// adds `values` (key and value) after the section's last remaining key. Other keys and lines stay.
  void ReplaceValues(std::string_view section, FunctionRef<bool(std::string_view key)> drop,
                     std::span<const std::pair<std::string, std::string>> values);

  bool SectionExists(std::string_view section) const { return FindSection(section) >= 0; }
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;
  std::vector<std::pair<std::string, std::string>> SectionValues(std::string_view section) const;

  /// Whether two names of sections or keys are the same name.
  static bool SameName(std::string_view a, std::string_view b);

  static std::string EncodeSection(std::string_view name);
  static std::string EncodeKey(std::string_view name);
  static std::string EncodeValue(std::string_view value);
  /// Undoes the encoding; a text without the "\:" mark is returned as it is.
  static std::string Decode(std::string_view text);

 private:
  enum class Kind : uint8_t { Other, Section, Entry };
  struct Line {
    std::string raw;  // with its line break
    Kind kind = Kind::Other;
    std::string name;      // decoded
    std::string value;     // decoded
    size_t keyLength = 0;  // the raw key text before "=", trimmed
  };

  static Line ParseLine(std::string raw, bool inSection);
  int FindSection(std::string_view section) const;
  int SectionEnd(int header) const;
  int FindKey(int header, std::string_view key) const;
  std::string Terminated(std::string text) const { return text + lineBreak_; }
  void EnsureFinalBreak();

  void Changed() { indexed_ = false; }
  void BuildIndex() const;

  std::vector<Line> lines_;
  std::string lineBreak_ = "\n";
  // The first header of each ASCII section name, upper-cased. Built with the
  // document, so that a document shared between threads is only read; built
  // again on the first lookup after a change.
  mutable std::unordered_map<std::string, int> sectionIndex_;
  mutable bool indexed_ = true;  // an empty document has an empty index
};

}  // namespace zyk
