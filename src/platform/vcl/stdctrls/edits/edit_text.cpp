#include <zyk/platform/vcl/stdctrls/edits/edit_text.h>

#include <algorithm>

#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

namespace {

constexpr int kBreak = 2;  // CR LF

enum class CharKind { Blank, Word, Other };

CharKind KindOf(char32_t c) {
  if (c == ' ' || c == '\t') return CharKind::Blank;
  if (c == '_' || win::IsCharAlphaNumeric(c)) return CharKind::Word;
  return CharKind::Other;
}

int Count(std::string_view text) {
  // Plain ASCII needs no decoding.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return static_cast<int>(text.size());
  return static_cast<int>(CharCount(text));
}

}  // namespace

std::vector<std::string> EditText::SplitLines(std::string_view text, bool multiLine) {
  std::vector<std::string> lines;
  if (!multiLine) {
    lines.emplace_back(text);
    return lines;
  }
  size_t begin = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(begin, i - begin));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  lines.emplace_back(text.substr(begin));
  return lines;
}

void EditText::SetMultiLine(bool value) {
  if (value == multiLine_) return;
  const std::string text = Text();
  multiLine_ = value;
  SetText(text);
}

std::string EditText::Text() const {
  size_t size = 0;
  for (const auto& line : lines_) size += line.size() + kBreak;
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

void EditText::SetText(std::string_view text) {
  lines_ = SplitLines(text, multiLine_);
  lengths_.assign(lines_.size(), 0);
  Recount(0, lines_.size());
  InvalidateStarts();
}

void EditText::Recount(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) lengths_[i] = Count(lines_[i]);
}

const std::vector<int>& EditText::Starts() const {
  if (!startsValid_) {
    starts_.resize(lines_.size());
    int at = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
      starts_[i] = at;
      at += lengths_[i] + kBreak;
    }
    startsValid_ = true;
  }
  return starts_;
}

int EditText::Length() const { return Starts().back() + lengths_.back(); }

int EditText::LineStart(int index) const {
  index = std::clamp(index, 0, LineCount() - 1);
  return Starts()[static_cast<size_t>(index)];
}

int EditText::LineOf(int offset) const {
  const auto& starts = Starts();
  const auto it = std::upper_bound(starts.begin(), starts.end(), offset);
  return std::max(0, static_cast<int>(it - starts.begin()) - 1);
}

EditText::Pos EditText::PosOf(int offset) const {
  offset = std::clamp(offset, 0, Length());
  const int line = LineOf(offset);
  const int inLine = std::min(offset - LineStart(line), LineLength(line));
  // A line with as many characters as bytes has one byte for each.
  if (static_cast<size_t>(LineLength(line)) == Line(line).size()) return {line, static_cast<size_t>(inLine)};
  return {line, CharIndexToByte(Line(line), static_cast<size_t>(inLine))};
}

int EditText::OffsetOf(Pos pos) const {
  pos.line = std::clamp(pos.line, 0, LineCount() - 1);
  const std::string& line = Line(pos.line);
  const size_t byte = std::min(pos.byte, line.size());
  if (static_cast<size_t>(LineLength(pos.line)) == line.size()) return LineStart(pos.line) + static_cast<int>(byte);
  return LineStart(pos.line) + static_cast<int>(ByteToCharIndex(line, byte));
}

std::string EditText::Range(int start, int end) const {
  if (start > end) std::swap(start, end);
  const Pos a = PosOf(start), b = PosOf(end);
  if (a.line == b.line) return Line(a.line).substr(a.byte, b.byte - a.byte);
  std::string text = Line(a.line).substr(a.byte);
  for (int i = a.line + 1; i < b.line; ++i) (text += "\r\n") += Line(i);
  (text += "\r\n") += Line(b.line).substr(0, b.byte);
  return text;
}

EditText::Splice EditText::Replace(int start, int end, std::string_view text) {
  if (start > end) std::swap(start, end);
  const Pos a = PosOf(start), b = PosOf(end);
  std::string joined = Line(a.line).substr(0, a.byte);
  joined += text;
  joined.append(Line(b.line), b.byte);
  std::vector<std::string> pieces = SplitLines(joined, multiLine_);
  const auto first = static_cast<size_t>(a.line);
  const size_t removed = static_cast<size_t>(b.line - a.line) + 1;
  Splice splice{a.line, static_cast<int>(removed), static_cast<int>(pieces.size())};
  // Lines are moved, never copied: a long text pays for the lines that changed.
  if (pieces.size() == removed) {
    for (size_t i = 0; i < removed; ++i) lines_[first + i] = std::move(pieces[i]);
  } else {
    lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(first),
                 lines_.begin() + static_cast<ptrdiff_t>(first + removed));
    lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(first), std::make_move_iterator(pieces.begin()),
                  std::make_move_iterator(pieces.end()));
    lengths_.erase(lengths_.begin() + static_cast<ptrdiff_t>(first),
                   lengths_.begin() + static_cast<ptrdiff_t>(first + removed));
    lengths_.insert(lengths_.begin() + static_cast<ptrdiff_t>(first), pieces.size(), 0);
  }
  Recount(first, first + static_cast<size_t>(splice.inserted));
  InvalidateStarts();
  return splice;
}

int EditText::NextWord(int offset) const {
  const Pos p = PosOf(offset);
  const std::string& line = Line(p.line);
  if (p.byte >= line.size()) return p.line + 1 < LineCount() ? LineStart(p.line + 1) : Length();
  size_t at = p.byte;
  const CharKind kind = KindOf(CharAt(line, at));
  if (kind != CharKind::Blank)
    while (at < line.size() && KindOf(CharAt(line, at)) == kind) at = NextCharPos(line, at);
  while (at < line.size() && KindOf(CharAt(line, at)) == CharKind::Blank) at = NextCharPos(line, at);
  return OffsetOf({p.line, at});
}

int EditText::PreviousWord(int offset) const {
  const Pos p = PosOf(offset);
  const std::string& line = Line(p.line);
  if (p.byte == 0) return p.line > 0 ? LineStart(p.line - 1) + LineLength(p.line - 1) : 0;
  size_t at = p.byte;
  while (at > 0 && KindOf(CharAt(line, PrevCharPos(line, at))) == CharKind::Blank) at = PrevCharPos(line, at);
  if (at > 0) {
    const CharKind kind = KindOf(CharAt(line, PrevCharPos(line, at)));
    while (at > 0 && KindOf(CharAt(line, PrevCharPos(line, at))) == kind) at = PrevCharPos(line, at);
  }
  return OffsetOf({p.line, at});
}

void EditText::WordAt(int offset, int& start, int& end) const {
  const Pos p = PosOf(offset);
  const std::string& line = Line(p.line);
  size_t from = p.byte, to = p.byte;
  // At the end of a line the word before the caret counts.
  const size_t probe = p.byte < line.size() ? p.byte : (p.byte > 0 ? PrevCharPos(line, p.byte) : 0);
  if (!line.empty()) {
    const CharKind kind = KindOf(CharAt(line, probe));
    from = probe;
    to = NextCharPos(line, probe);
    while (from > 0 && KindOf(CharAt(line, PrevCharPos(line, from))) == kind) from = PrevCharPos(line, from);
    while (to < line.size() && KindOf(CharAt(line, to)) == kind) to = NextCharPos(line, to);
  }
  start = OffsetOf({p.line, from});
  end = OffsetOf({p.line, to});
}

}  // namespace zyk
