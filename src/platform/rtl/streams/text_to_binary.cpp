/*
 * Turns the text form of a component tree into its binary form in one pass. ObjectTextToBinary
 * loads the text and writes the signature, then a recursive descent parser emits each element
 * through TWriter as soon as it is recognized, so a syntax error leaves partial output behind. The
 * parser holds one token: each parsing method starts with the first token of its construct current
 * and ends with the one after it current. If a line map is given, it records where components and
 * properties begin.
 */
#include <zyk/platform/rtl/streams/form_text.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <zyk/platform/rtl/streams/detail/form_text_words.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

namespace {

enum class Tok { End, Symbol, Integer, Float, String, Char };

class Parser {
 public:
  // Scans the first token at once, as the parsing methods expect one to be current. The text is
  // only viewed, so it must outlive the parser.
  Parser(std::string_view text, TWriter& w, FormLineMap* lines) : text_(text), w_(w), lines_(lines) { Next(); }

  void Component(int depth) {
    if (depth > kMaxFormDepth) Fail("Components are nested too deeply");
    Mark();
    uint8_t flags = 0;
    if (IsWord("inherited")) {
      flags |= ffInherited;
    } else if (IsWord("inline")) {
      flags |= ffInline;
    } else if (!IsWord("object")) {
      Fail("'object' expected");
    }
    Next();
    std::string name = Symbol();
    std::string className;
    // With a colon the first word was the name; without one it was the class. "object Button1:
    // TButton" gives class TButton and name Button1, while "object TButton" gives an empty name.
    if (tok_ == Tok::Char && ch_ == ':') {
      Next();
      className = Symbol();
    } else {
      className = std::move(name);
      name.clear();
    }
    int childPos = 0;
    if (tok_ == Tok::Char && ch_ == '[') {
      Next();
      childPos = static_cast<int>(Integer());
      Expect(']');
      flags |= ffChildPos;
    }
    // The prefix byte, with 0xF in its high half and the flags in the low half, is written only
    // when a flag is set; the child position follows it directly.
    if (flags) {
      const auto b = static_cast<uint8_t>(0xF0 | flags);
      w_.Write(&b, 1);
      if (flags & ffChildPos) w_.WriteInteger(childPos);
    }
    // The binary form puts the class before the name, the reverse of the text.
    w_.WriteStr(className);
    w_.WriteStr(name);
    // Properties must come before child components: once the first child starts, a property name
    // makes Component fail. Each of the two sequences gets its own list end, even when empty.
    while (!IsWord("end") && !IsWord("object") && !IsWord("inherited") && !IsWord("inline")) {
      if (tok_ == Tok::End) Fail("'end' expected");
      Property();
    }
    w_.WriteListEnd();
    while (!IsWord("end")) {
      if (tok_ == Tok::End) Fail("'end' expected");
      Component(depth + 1);
    }
    w_.WriteListEnd();
    Next();
  }

  void AtEnd() {
    if (tok_ != Tok::End) Fail("End of file expected");
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    // Reports the line where the current token starts. For bad hex data that is the line of the
    // opening brace, since Binary reads on without renewing tokenLine_.
    throw EParserError(message + " on line " + std::to_string(tokenLine_));
  }

  void Mark() {
    // Called before an element's first write and while its first token is current, so that the
    // recorded line is the one where the element starts.
    if (lines_) lines_->emplace_back(w_.Stream().Position(), tokenLine_);
  }

  bool IsWord(const char* word) const { return tok_ == Tok::Symbol && SameIdent(token_, word); }

  void Expect(char c) {
    if (tok_ != Tok::Char || ch_ != c) Fail(std::string("'") + c + "' expected");
    Next();
  }

  std::string Symbol() {
    if (tok_ != Tok::Symbol) Fail("Identifier expected");
    std::string s = token_;
    Next();
    return s;
  }

  int64_t Integer() {
    bool negative = false;
    if (tok_ == Tok::Char && ch_ == '-') {
      negative = true;
      Next();
    }
    if (tok_ != Tok::Integer) Fail("Integer expected");
    const int64_t v = negative ? -integer_ : integer_;
    Next();
    return v;
  }

  void Property() {
    Mark();
    std::string name = Symbol();
    if (name.size() > 255) Fail("Property name too long");
    w_.WriteStr(name);
    Expect('=');
    Value(0);
  }

  void Value(int nesting) {
    // Bounds the recursion through nested parentheses, as each list passes a level one higher to
    // its values.
    if (nesting > kMaxFormDepth) Fail("Values are nested too deeply");
    if (tok_ == Tok::Char) return Bracketed(nesting);
    switch (tok_) {
      case Tok::Integer:
        w_.WriteInteger(integer_);
        Next();
        return;
      case Tok::Float:
        FloatValue(false);
        return;
      case Tok::String:
        return StringValue();
      case Tok::Symbol:
        // A word may contain dots, so Form1.Button2 arrives here as a single symbol.
        w_.WriteIdent(Symbol());
        return;
      default:
        Fail("Invalid property value");
    }
  }

  // A value that a sign or a bracket opens.
  void Bracketed(int nesting) {
    switch (ch_) {
      case '-':
      case '+':
        return SignedNumber();
      case '[':
        return SetValue();
      case '(':
        return List(nesting);
      case '{':
        return Binary();
      case '<':
        return Collection();
      default:
        Fail("Invalid property value");
    }
  }

  void SignedNumber() {
    const bool negative = ch_ == '-';
    // The sign is a token of its own, so blanks may stand between it and the number.
    Next();
    if (tok_ == Tok::Integer) {
      w_.WriteInteger(negative ? -integer_ : integer_);
      Next();
      return;
    }
    if (tok_ == Tok::Float) {
      FloatValue(negative);
      return;
    }
    Fail("Number expected");
  }

  void SetValue() {
    Next();
    w_.Write("\x0B", 1);  // vaSet
    // Commas are optional, so [a b] reads like [a, b]. At the end of the text Symbol fails, which
    // keeps the loop from running on.
    while (!(tok_ == Tok::Char && ch_ == ']')) {
      w_.WriteStr(Symbol());
      if (tok_ == Tok::Char && ch_ == ',') Next();
    }
    // The empty string ends the set, so [] is just the type byte and this terminator.
    w_.WriteStr("");
    Next();
  }

  void List(int nesting) {
    Next();
    w_.WriteListBegin();
    // Values follow one another without separators, as in (1 2 'x'); a comma fails as an invalid
    // value.
    while (!(tok_ == Tok::Char && ch_ == ')')) {
      if (tok_ == Tok::End) Fail("')' expected");
      Value(nesting + 1);
    }
    w_.WriteListEnd();
    Next();
  }

  void Collection() {
    Next();
    w_.Write("\x0E", 1);  // vaCollection
    while (!(tok_ == Tok::Char && ch_ == '>')) {
      if (!IsWord("item")) Fail("'item' expected");
      Next();
      if (tok_ == Tok::Char && ch_ == '[') {
        Next();
        // The optional index, as in item [3], is written before the item's own list begins.
        w_.WriteInteger(Integer());
        Expect(']');
      }
      w_.WriteListBegin();
      while (!IsWord("end")) {
        if (tok_ == Tok::End) Fail("'end' expected");
        Property();
      }
      Next();
      w_.WriteListEnd();
    }
    // Closes the collection itself; each item has already closed its property list.
    w_.WriteListEnd();
    Next();
  }

  // Quoted pieces joined by +.
  void StringValue() {
    std::string s;
    for (;;) {
      s += string_;
      Next();
      // Only a plus continues the string, so ('a' 'b') holds two values while ('a' + 'b') holds
      // one. The plus also lets a long string span several lines.
      if (!(tok_ == Tok::Char && ch_ == '+')) break;
      Next();
      if (tok_ != Tok::String) Fail("String expected");
    }
    w_.WriteString(s);
  }

  void FloatValue(bool negative) {
    const long double v = negative ? -float_ : float_;
    // float_ and floatSuffix_ describe the current token, so Next may run only after the value is
    // written.
    switch (floatSuffix_) {
      case 's':
        w_.WriteSingle(static_cast<float>(v));
        break;
      case 'f':
        w_.WriteDouble(static_cast<double>(v));
        break;
      case 'd':
        w_.WriteDate(static_cast<double>(v));
        break;
      case 'c':
        // Ten-thousandths in 64 bits: anything beyond does not fit the stored value.
        if (!(v > -9.2e18L && v < 9.2e18L)) Fail("Number too large");
        // The text already holds the scaled number: 12500c is stored as 12500, meaning 1.25. A
        // fraction left over is cut off.
        w_.WriteCurrency(static_cast<int64_t>(v));
        break;
      default:
        w_.WriteFloat(v);
    }
    Next();
  }

  void Binary() {
    // The scanner stopped on '{': read hex digits up to '}' by hand.
    std::vector<uint8_t> bytes;
    // -1 means no half byte is pending. Blanks may split a pair, so "4 1" still gives 0x41; an odd
    // number of digits fails at the closing brace.
    int high = -1;
    for (;;) {
      // Works because a single-character token leaves pos_ right behind it, with nothing scanned
      // ahead.
      if (pos_ >= text_.size()) Fail("'}' expected");
      const char c = text_[pos_++];
      if (c == '}') break;
      if (c == '\n') ++line_;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
      int v = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                     : -1;
      if (v < 0) Fail("Invalid binary value");
      if (high < 0) {
        high = v;
      } else {
        bytes.push_back(static_cast<uint8_t>(high << 4 | v));
        high = -1;
      }
    }
    if (high >= 0) Fail("Invalid binary value");
    w_.Write("\x0A", 1);  // vaBinary
    const auto count = static_cast<int32_t>(bytes.size());
    // The length goes out as four raw bytes in the machine's own byte order, ahead of the data.
    w_.Write(&count, 4);
    w_.Write(bytes.data(), count);
    Next();
  }

  // The scanner.
  void SkipBlanks() {
    // A comment is skipped up to its newline but not past it, so that the newline branch counts
    // the line.
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  void Next() {
    SkipBlanks();
    // Taken after the blanks, so it is the line of the token and not of the one before.
    tokenLine_ = line_;
    if (pos_ >= text_.size()) {
      tok_ = Tok::End;
      return;
    }
    const char c = text_[pos_];
    if (detail::IsIdentStart(c)) {
      const size_t start = pos_;
      while (pos_ < text_.size() && (detail::IsIdentChar(text_[pos_]) || text_[pos_] == '.')) ++pos_;
      token_.assign(text_.substr(start, pos_ - start));
      tok_ = Tok::Symbol;
      return;
    }
    if (c == '\'' || c == '#') {
      ScanString();
      return;
    }
    if (c == '$') {
      ++pos_;
      const size_t start = pos_;
      uint64_t v = 0;
      while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) {
        // Sixteen digits fill 64 bits, and the cast below keeps the bit pattern: $FF is 255 and
        // $FFFFFFFFFFFFFFFF is -1.
        if (pos_ - start >= 16) Fail("Number too large");
        const char d = text_[pos_++];
        v = v * 16 +
            static_cast<uint64_t>(std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : (d | 0x20) - 'a' + 10);
      }
      if (pos_ == start) Fail("Invalid number");
      integer_ = static_cast<int64_t>(v);
      tok_ = Tok::Integer;
      return;
    }
    if (c >= '0' && c <= '9') {
      ScanNumber();
      return;
    }
    // The words a float may be written as.
    tok_ = Tok::Char;
    // Any other character becomes a token by itself; whether it fits is for the parsing methods to
    // decide.
    ch_ = c;
    ++pos_;
  }

  void ScanNumber() {
    const size_t start = pos_;
    bool isFloat = false;
    // Collects loosely and leaves the check to strtold: 1.2.3 is taken whole, the conversion stops
    // after 1.2, and the number is refused. A sign belongs to the number only directly after an e.
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c >= '0' && c <= '9') {
        ++pos_;
      } else if (c == '.' || c == 'e' || c == 'E') {
        isFloat = true;
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+') && (c == 'e' || c == 'E')) ++pos_;
      } else {
        break;
      }
    }
    const std::string digits(text_.substr(start, pos_ - start));
    // Cleared for each number, or a float without a suffix would be written in the type of an
    // earlier one.
    floatSuffix_ = 0;
    if (pos_ < text_.size() && std::strchr("sfdc", text_[pos_]) &&
        !(pos_ + 1 < text_.size() && detail::IsIdentChar(text_[pos_ + 1]))) {
      // A suffix makes even whole digits a float, so 5s is a single. A letter followed by more
      // identifier characters is left for the next token.
      floatSuffix_ = text_[pos_++];
      isFloat = true;
    }
    if (isFloat) {
      char* end = nullptr;
      float_ = std::strtold(digits.c_str(), &end);
      if (end != digits.c_str() + digits.size()) Fail("Invalid number");
      tok_ = Tok::Float;
      return;
    }
    errno = 0;
    char* end = nullptr;
    // Base 10 is fixed, so 010 is ten and not octal.
    const long long v = std::strtoll(digits.c_str(), &end, 10);
    if (errno == ERANGE || end != digits.c_str() + digits.size()) Fail("Number too large");
    integer_ = v;
    tok_ = Tok::Integer;
  }

  void ScanString() {
    string_.clear();
    // Quoted parts and character codes that touch form one token: 'a'#13#10'b' is four bytes. A
    // doubled quote inside quotes stands for one, so 'It''s' gives It's.
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\'') {
        ++pos_;
        for (;;) {
          if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("Unterminated string");
          if (text_[pos_] == '\'') {
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
              string_ += '\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          string_ += text_[pos_++];
        }
      } else if (c == '#') {
        ++pos_;
        const size_t start = pos_;
        long code = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
          // Admits at most eight digits, leading zeros included, which keeps the sum far from
          // overflowing before the range check.
          if (pos_ - start > 7) Fail("Invalid character code");
          code = code * 10 + (text_[pos_++] - '0');
        }
        if (pos_ == start || code > 0x10FFFF) Fail("Invalid character code");
        // #233 adds the single byte 0xE9, while #8364 adds the three UTF-8 bytes E2 82 AC.
        if (code < 256) {
          string_ += static_cast<char>(code);  // a byte, as the binary form held it
        } else {
          AppendUtf8(string_, static_cast<char32_t>(code));
        }
      } else {
        break;
      }
    }
    tok_ = Tok::String;
  }

  std::string_view text_;
  TWriter& w_;
  FormLineMap* lines_;
  size_t pos_ = 0;
  int line_ = 1;
  int tokenLine_ = 1;
  // Tells which of the value fields below is current; the others keep what earlier tokens left in
  // them.
  Tok tok_ = Tok::End;
  char ch_ = 0;
  std::string token_;
  std::string string_;
  int64_t integer_ = 0;
  long double float_ = 0;
  char floatSuffix_ = 0;
};

std::string ReadAllText(TStream& input) {
  // Takes the text from the input's present position, not from its start; a position past the end
  // gives an empty text.
  std::string text(static_cast<size_t>(std::max<int64_t>(0, input.Remaining())), '\0');
  input.ReadBuffer(text.data(), static_cast<int64_t>(text.size()));
  return text;
}

}  // namespace

void ObjectTextToBinary(TStream& input, TStream& output, FormLineMap* lines) {
  const std::string text = ReadAllText(input);
  Owned<TWriter> writer(New<TWriter>(output));
  writer->WriteSignature();
  Parser parser(text, *writer, lines);
  parser.Component(0);
  // Exactly one root component is allowed. Text after it fails only here, when the component has
  // already been written.
  parser.AtEnd();
}

}  // namespace zyk
