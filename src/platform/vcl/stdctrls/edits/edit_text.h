// The text of an edit control: lines of UTF-8, with positions counted in characters and a line break
// counting two (CR and LF), as the edit messages count them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zyk {

class EditText {
 public:
  /// A place in the text: a line and a byte offset in it, always on a character boundary.
  struct Pos {
    int line = 0;
    size_t byte = 0;
  };
  /// What a replacement did to the lines: `removed` lines from `first` on gave way to `inserted` ones.
  struct Splice {
    int first = 0;
    int removed = 0;
    int inserted = 0;
  };

  /// Multi-line text breaks at CR LF, LF and CR; single-line text keeps them as characters.
  void SetMultiLine(bool value);
  bool MultiLine() const { return multiLine_; }

  /// The lines joined by CR LF.
  std::string Text() const;
  void SetText(std::string_view text);
  bool Empty() const { return lines_.size() == 1 && lines_[0].empty(); }

  /// Characters in the whole text.
  int Length() const;
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const std::string& Line(int index) const { return lines_[static_cast<size_t>(index)]; }
  /// Characters in the line, without its break.
  int LineLength(int index) const { return lengths_[static_cast<size_t>(index)]; }
  /// The offset of the line's first character.
  int LineStart(int index) const;
  /// The line that holds the offset; an offset inside a line break belongs to the line before it.
  int LineOf(int offset) const;

  /// Offsets are clamped to 0..Length; one inside a line break means the end of its line.
  Pos PosOf(int offset) const;
  int OffsetOf(Pos pos) const;
  /// The characters from `start` to `end`, line breaks as CR LF.
  std::string Range(int start, int end) const;
  /// Replaces the characters from `start` to `end` with `text`.
  Splice Replace(int start, int end, std::string_view text);

  /// Word steps as Ctrl and an arrow key make them: to the start of the next or of this or the previous word.
  int NextWord(int offset) const;
  int PreviousWord(int offset) const;
  /// The word (or run of blanks or of other signs) round an offset, for a double click.
  void WordAt(int offset, int& start, int& end) const;

  /// The lines that text would give, as SetText splits them.
  static std::vector<std::string> SplitLines(std::string_view text, bool multiLine);

 private:
  void Recount(size_t from, size_t to);
  void InvalidateStarts() { startsValid_ = false; }
  const std::vector<int>& Starts() const;

  std::vector<std::string> lines_{std::string()};
  std::vector<int> lengths_{0};
  mutable std::vector<int> starts_{0};
  mutable bool startsValid_ = true;
  bool multiLine_ = false;
};

}  // namespace zyk
