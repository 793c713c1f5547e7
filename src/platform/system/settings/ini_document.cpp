/*
 * Splits INI text into lines that carry both their raw bytes and their decoded name and value, and
 * edits that list in place. Lookups find a section header first and then search the lines up to
 * the next header. Added lines are encoded and run through ParseLine, so they hold what a later
 * reading of the text would give. Edits that add or remove lines call Changed, after which the
 * next lookup of an ASCII section name rebuilds the index. Text joins the raw bytes again.
 */
#include <zyk/platform/system/settings/ini_document.h>

#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/text_compare.h>

#include <iterator>
#include <unordered_set>

namespace zyk {

namespace {

constexpr std::string_view kMark = "\\:";
constexpr std::string_view kBlanks = " \t";

// A text of nothing but blanks gives an empty view; without that test substr would be called with
// npos and throw.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Takes an unsigned char so that UTF-8 bytes from 0x80 up do not count as control characters. Tab
// does count.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// `special` are the characters that matter anywhere in this kind of text;
// `leading` those that matter only as its first character.
std::string Encode(std::string_view text, std::string_view special, std::string_view leading) {
  // Decides first whether the text can stand as it is. A text that begins with the mark cannot,
  // because Decode would strip it.
  bool plain = !text.starts_with(kMark) && TrimBlanks(text).size() == text.size();
  if (plain && !text.empty() && leading.find(text.front()) != std::string_view::npos) plain = false;
  for (size_t i = 0; plain && i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsControl(c) || special.find(static_cast<char>(c)) != std::string_view::npos) plain = false;
  }
  if (plain) return std::string(text);

  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out(kMark);
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool edgeBlank = (c == ' ' || c == '\t') && (i == 0 || i + 1 == text.size());
    // '%' is escaped just in marked text, where Decode gives it a meaning; a plain "50%" is
    // returned before this point.
    if (IsControl(c) || c == '%' || edgeBlank || special.find(static_cast<char>(c)) != std::string_view::npos ||
        (i == 0 && leading.find(static_cast<char>(c)) != std::string_view::npos)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool IniDocument::SameName(std::string_view a, std::string_view b) {
  // ASCII alike as far as both go; the full comparison only from the first other character.
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // From the first byte outside ASCII on, case can't be settled byte by byte, so AnsiSameText
    // compares both names whole.
    if (x >= 0x80 || y >= 0x80) return AnsiSameText(a, b);
    if (AsciiUpperChar(static_cast<char>(x)) != AsciiUpperChar(static_cast<char>(y))) return false;
  }
  if (a.size() == b.size()) return true;
  // The sizes differ here, so the rest has at least one character. If that is ASCII, the names
  // differ.
  const std::string_view rest = a.size() > b.size() ? a.substr(common) : b.substr(common);
  return static_cast<unsigned char>(rest.front()) >= 0x80 && AnsiSameText(a, b);
}

// ParseLine ends a section name at the first "]", so "a]b" is written as "\:a%5Db".
std::string IniDocument::EncodeSection(std::string_view name) { return Encode(name, "[]", ";"); }
// "=" matters anywhere because a line is split at its first one; "[" and ";" matter at the start,
// where they would make a header or a comment.
std::string IniDocument::EncodeKey(std::string_view name) { return Encode(name, "=", "[;"); }
// A value runs from the first "=" to the end of the line, so "b=c" needs no encoding.
std::string IniDocument::EncodeValue(std::string_view value) { return Encode(value, "", ""); }

std::string IniDocument::Decode(std::string_view text) {
  if (!text.starts_with(kMark)) return std::string(text);
  std::string out;
  for (size_t i = kMark.size(); i < text.size(); ++i) {
    // A '%' without two hexadecimal digits after it stays as text: "\:100%" reads as "100%". In
    // "%5D" the digits give 5 * 16 + 13 = 93, which is "]".
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

IniDocument::IniDocument(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    // The byte order mark becomes a line of its own, so that a header right after it still starts
    // with "[" and Text still returns the mark.
    lines_.push_back({std::string(text.substr(0, 3)), Kind::Other, {}, {}, 0});
    text.remove_prefix(3);
  }
  bool inSection = false;
  bool firstBreak = true;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Each piece includes its line break; a last line without one is kept as it is.
    const size_t length = end == std::string_view::npos ? text.size() : end + 1;
    std::string raw(text.substr(0, length));
    text.remove_prefix(length);
    // The first line break found sets the style for lines added later.
    if (firstBreak && raw.ends_with('\n')) {
      lineBreak_ = raw.ends_with("\r\n") ? "\r\n" : "\n";
      firstBreak = false;
    }
    Line line = ParseLine(std::move(raw), inSection);
    // Stays true from the first header on; entries before it are kept as unknown lines.
    if (line.kind == Kind::Section) inSection = true;
    lines_.push_back(std::move(line));
  }
  // Must run once the lines are complete: indexed_ starts out true, so lookups would otherwise
  // trust an empty index.
  BuildIndex();
}

namespace {

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

// Const because lookups call it; it changes just the mutable index. Names with other than ASCII
// characters are left out and found by FindSection's scan.
void IniDocument::BuildIndex() const {
  sectionIndex_.clear();
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Kind::Section && IsAscii(lines_[i].name))
      sectionIndex_.emplace(AsciiUpper(lines_[i].name), static_cast<int>(i));
  indexed_ = true;
}

IniDocument::Line IniDocument::ParseLine(std::string raw, bool inSection) {
  Line line;
  std::string_view content = raw;
  if (content.ends_with('\n')) content.remove_suffix(1);
  // Carriage returns at the end are the line's ending however many there are (an unterminated last line
  // that ended in one gets a line break added after it when an entry follows).
  while (content.ends_with('\r')) content.remove_suffix(1);
  content = TrimBlanks(content);
  // Names with raw control characters are stray bytes, not names: a name that holds one is only ever
  // written encoded, so such a line must not stand for it (it stays as an unknown line).
  auto raw_control = [](std::string_view name) {
    for (char c : name)
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return true;
    return false;
  };
  if (content.starts_with('[')) {
    // Without a closing bracket the name runs to the end of the line: "[abc" is section "abc".
    // Text after the bracket is ignored but stays in the raw line.
    const size_t close = content.find(']');
    const std::string_view name =
        TrimBlanks(content.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    if (!raw_control(name)) {
      line.kind = Kind::Section;
      line.name = Decode(name);
    }
  } else if (inSection && !content.starts_with(';')) {
    // Split at the first "=", so "a=b=c" is key "a" with value "b=c".
    const size_t equals = content.find('=');
    if (equals != std::string_view::npos && !raw_control(content.substr(0, equals))) {
      line.kind = Kind::Entry;
      const std::string_view key = TrimBlanks(content.substr(0, equals));
      line.name = Decode(key);
      line.value = Decode(TrimBlanks(content.substr(equals + 1)));
      line.keyLength = key.size();
    }
  }
  // Moved last because content and the names cut from it are views into raw.
  line.raw = std::move(raw);
  return line;
}

std::string IniDocument::Text() const {
  std::string text;
  for (const Line& line : lines_) text += line.raw;
  return text;
}

// Returns the line of the header or -1. The number holds until lines are added or removed.
int IniDocument::FindSection(std::string_view section) const {
  if (IsAscii(section)) {
    if (!indexed_) BuildIndex();
    const auto it = sectionIndex_.find(AsciiUpper(section));
    return it == sectionIndex_.end() ? -1 : it->second;
  }
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section)) return static_cast<int>(i);
  return -1;
}

// One past the section's last line, trailing comments and blank lines included; for the last
// section this is the number of lines.
int IniDocument::SectionEnd(int header) const {
  size_t i = static_cast<size_t>(header) + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
  return static_cast<int>(i);
}

// The header must be a line found by FindSection, not -1.
int IniDocument::FindKey(int header, std::string_view key) const {
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    const Line& line = lines_[static_cast<size_t>(i)];
    if (line.kind == Kind::Entry && SameName(line.name, key)) return i;
  }
  return -1;
}

// A key with nothing after "=" gives an empty string, a missing key or section gives nullopt.
std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
  const int header = FindSection(section);
  if (header < 0) return std::nullopt;
  const int at = FindKey(header, key);
  if (at < 0) return std::nullopt;
  return lines_[static_cast<size_t>(at)].value;
}

// Without the break, an appended header would be glued to the last line in Text.
void IniDocument::EnsureFinalBreak() {
  if (!lines_.empty() && !lines_.back().raw.ends_with('\n')) lines_.back().raw += lineBreak_;
}

void IniDocument::AddSection(std::string_view section) {
  if (FindSection(section) >= 0) return;
  EnsureFinalBreak();
  lines_.push_back(ParseLine(Terminated("[" + EncodeSection(section) + "]"), true));
  Changed();
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  int header = FindSection(section);
  if (header < 0) {
    AddSection(section);
    // AddSection puts the new header last, so its position is known without another search.
    header = static_cast<int>(lines_.size()) - 1;
  }
  if (const int at = FindKey(header, key); at >= 0) {
    Line& line = lines_[static_cast<size_t>(at)];
    // Keep the key as the file spells it, and the line's own break.
    std::string_view content = line.raw;
    const std::string_view ending = content.ends_with("\r\n") ? "\r\n" : content.ends_with('\n') ? "\n" : "";
    // "  Color = red" set to "blue" becomes "Color=blue": the key's spelling stays, the blanks
    // around it go. An Entry line has a "=", so find succeeds.
    const std::string spelled(TrimBlanks(content.substr(0, content.find('='))));
    line.raw = spelled + "=" + EncodeValue(value) + std::string(ending);
    line.value = std::string(value);
    // No line has moved, so the section index still holds and Changed is not needed.
    return;
  }
  int after = header;
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i)
    if (lines_[static_cast<size_t>(i)].kind == Kind::Entry) after = i;
  Line& previous = lines_[static_cast<size_t>(after)];
  // Must come before the insert, which can invalidate the reference.
  if (!previous.raw.ends_with('\n')) previous.raw += lineBreak_;
  lines_.insert(lines_.begin() + after + 1, ParseLine(Terminated(EncodeKey(key) + "=" + EncodeValue(value)), true));
  Changed();
}

void IniDocument::ReplaceValues(std::string_view section, FunctionRef<bool(std::string_view key)> drop,
                                std::span<const std::pair<std::string, std::string>> values) {
  int header = FindSection(section);
  if (header < 0) {
    if (values.empty()) return;
    AddSection(section);
    header = static_cast<int>(lines_.size()) - 1;
  }
  std::unordered_set<std::string> written;
  // Upper-cased once, so that each old line needs one lookup instead of a comparison with every
  // new key.
  for (const auto& entry : values) written.insert(AsciiUpper(entry.first));
  // Taken after AddSection, whose push_back may invalidate iterators.
  const auto first = lines_.begin() + header + 1;
  const auto end = lines_.begin() + SectionEnd(header);
  std::vector<Line> kept;
  kept.reserve(static_cast<size_t>(end - first) + values.size());
  size_t insertAt = 0;  // after the last key that stays
  for (auto it = first; it != end; ++it) {
    if (it->kind == Kind::Entry && (drop(it->name) || written.contains(AsciiUpper(it->name)))) continue;
    kept.push_back(std::move(*it));
    if (kept.back().kind == Kind::Entry) insertAt = kept.size();
  }
  // The last remaining entry has been moved into kept, so its line break has to be added there and
  // not in lines_.
  Line& previous = insertAt == 0 ? lines_[static_cast<size_t>(header)] : kept[insertAt - 1];
  if (!values.empty() && !previous.raw.ends_with('\n')) previous.raw += lineBreak_;
  std::vector<Line> added;
  added.reserve(values.size());
  for (const auto& [key, value] : values)
    added.push_back(ParseLine(Terminated(EncodeKey(key) + "=" + EncodeValue(value)), true));
  kept.insert(kept.begin() + static_cast<ptrdiff_t>(insertAt), std::make_move_iterator(added.begin()),
              std::make_move_iterator(added.end()));
  const auto at = lines_.erase(first, end);
  // erase returns the place where the section's lines were, and the rebuilt ones go back there.
  lines_.insert(at, std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  EnsureFinalBreak();
  Changed();
}

bool IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  const int header = FindSection(section);
  // Removes the first match; if the key appears twice, the second one then becomes visible.
  const int at = header < 0 ? -1 : FindKey(header, key);
  if (at < 0) return false;
  lines_.erase(lines_.begin() + at);
  Changed();
  return true;
}

bool IniDocument::EraseSection(std::string_view section) {
  const int header = FindSection(section);
  if (header < 0) return false;
  // Runs to the next header, so comments in between go too. A later section of the same name
  // stays.
  lines_.erase(lines_.begin() + header, lines_.begin() + SectionEnd(header));
  Changed();
  return true;
}

// Decoded names in file order, with repeated sections listed again.
std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> names;
  for (const Line& line : lines_)
    if (line.kind == Kind::Section) names.push_back(line.name);
  return names;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  for (const auto& [name, value] : SectionValues(section)) names.push_back(name);
  return names;
}

std::vector<std::pair<std::string, std::string>> IniDocument::SectionValues(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> values;
  const int header = FindSection(section);
  // A missing section gives the same empty list as one without keys.
  if (header < 0) return values;
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    const Line& line = lines_[static_cast<size_t>(i)];
    if (line.kind == Kind::Entry) values.emplace_back(line.name, line.value);
  }
  return values;
}

}  // namespace zyk
