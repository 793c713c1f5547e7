#include <zyk/platform/rtl/streams/form_text.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

namespace {

constexpr int kStringLineBytes = 64;
constexpr int kBinaryLineBytes = 32;

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

// Length of the valid multi-byte UTF-8 sequence at s[i], or 0 when the byte starts none.
size_t Utf8Length(std::string_view s, size_t i) {
  const size_t n = NextCharPos(s, i) - i;
  return n > 1 && IsValidUtf8(s.substr(i, n)) ? n : 0;
}

std::string FloatText(long double value, int maxDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  char buffer[64];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, value);
    if (std::strtold(buffer, nullptr) == value) break;
  }
  std::string s = buffer;
  // A float always shows a point or an exponent, so that it reads back as one.
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

// Binary to text.

class TextWriter {
 public:
  TextWriter(TReader& reader, std::string& out) : r_(reader), out_(out) {}

  void Component(int depth) {
    if (depth > kMaxFormDepth) r_.Error("Components are nested too deeply");
    uint8_t flags = 0;
    int childPos = 0;
    Prefix(flags, childPos);
    const std::string className = r_.ReadStr();
    const std::string name = r_.ReadStr();
    Indent(depth);
    out_ += (flags & ffInherited) ? "inherited " : (flags & ffInline) ? "inline " : "object ";
    out_ += name.empty() ? className : name + ": " + className;
    if (flags & ffChildPos) out_ += " [" + std::to_string(childPos) + "]";
    out_ += '\n';
    while (!r_.EndOfList()) Property(depth + 1);
    r_.ReadListEnd();
    while (!r_.EndOfList()) Component(depth + 1);
    r_.ReadListEnd();
    Indent(depth);
    out_ += "end\n";
  }

 private:
  void Prefix(uint8_t& flags, int& childPos) {
    const auto next = static_cast<uint8_t>(r_.NextValue());
    if ((next & 0xF0) == 0xF0) {
      uint8_t b;
      r_.Read(&b, 1);
      flags = b & 0x0F;
      if (flags & ffChildPos) childPos = r_.ReadInteger();
    }
  }

  void Indent(int depth) { out_.append(static_cast<size_t>(depth) * 2, ' '); }

  void Property(int depth) {
    const std::string name = r_.ReadStr();
    for (char c : name)
      if (!IsIdentChar(c) && c != '.') r_.Error("Invalid property name");
    if (name.empty()) r_.Error("Invalid property name");
    Indent(depth);
    out_ += name + " = ";
    Value(depth, 0);
    out_ += '\n';
  }

  void Value(int depth, int nesting) {
    if (nesting > kMaxFormDepth) r_.Error("Values are nested too deeply");
    switch (r_.NextValue()) {
      case TValueType::vaList:
        r_.ReadValue();
        out_ += "(";
        while (!r_.EndOfList()) {
          out_ += '\n';
          Indent(depth + 1);
          Value(depth + 1, nesting + 1);
        }
        r_.ReadListEnd();
        out_ += ")";
        return;
      case TValueType::vaInt8:
      case TValueType::vaInt16:
      case TValueType::vaInt32:
      case TValueType::vaInt64:
        out_ += std::to_string(r_.ReadInt64());
        return;
      case TValueType::vaExtended:
        out_ += FloatText(r_.ReadFloat(), 21);
        return;
      case TValueType::vaDouble:
        out_ += FloatText(r_.ReadFloat(), 17) + "f";
        return;
      case TValueType::vaSingle:
        out_ += FloatText(r_.ReadFloat(), 9) + "s";
        return;
      case TValueType::vaDate:
        out_ += FloatText(r_.ReadFloat(), 17) + "d";
        return;
      case TValueType::vaCurrency:
        out_ += std::to_string(r_.ReadCurrency()) + "c";  // in ten-thousandths
        return;
      case TValueType::vaString:
      case TValueType::vaLString:
      case TValueType::vaUTF8String:
      case TValueType::vaWString:
        String(r_.ReadString(), depth);
        return;
      case TValueType::vaIdent:
      case TValueType::vaFalse:
      case TValueType::vaTrue:
      case TValueType::vaNil:
        out_ += r_.ReadIdent();
        return;
      case TValueType::vaSet: {
        r_.ReadValue();
        out_ += "[";
        bool first = true;
        for (int guard = 0;; ++guard) {
          const std::string item = r_.ReadStr();
          if (item.empty()) break;
          if (guard > 256) r_.Error("Invalid property value");
          if (!first) out_ += ", ";
          out_ += item;
          first = false;
        }
        out_ += "]";
        return;
      }
      case TValueType::vaBinary: {
        r_.ReadValue();
        int32_t count;
        r_.Read(&count, 4);
        if (count < 0 || count > r_.Stream().Remaining()) r_.Error("Stream read error");
        std::vector<uint8_t> bytes(static_cast<size_t>(count));
        r_.Read(bytes.data(), count);
        out_ += "{";
        static const char hex[] = "0123456789ABCDEF";
        for (size_t i = 0; i < bytes.size(); ++i) {
          if (i % kBinaryLineBytes == 0 && bytes.size() > kBinaryLineBytes) {
            out_ += '\n';
            Indent(depth + 1);
          }
          out_ += hex[bytes[i] >> 4];
          out_ += hex[bytes[i] & 15];
        }
        out_ += "}";
        return;
      }
      case TValueType::vaCollection: {
        r_.ReadValue();
        out_ += "<";
        while (!r_.EndOfList()) {
          out_ += '\n';
          Indent(depth + 1);
          out_ += "item";
          const TValueType next = r_.NextValue();
          if (next == TValueType::vaInt8 || next == TValueType::vaInt16 || next == TValueType::vaInt32)
            out_ += " [" + std::to_string(r_.ReadInteger()) + "]";
          out_ += '\n';
          r_.ReadListBegin();
          while (!r_.EndOfList()) Property(depth + 2);
          r_.ReadListEnd();
          Indent(depth + 1);
          out_ += "end";
        }
        r_.ReadListEnd();
        out_ += ">";
        return;
      }
      case TValueType::vaNull:
        r_.Error("Invalid property value");
    }
    r_.Error("Invalid property value");
  }

  // Quoted runs of printable text, #n for control characters and for bytes that are
  // no UTF-8 (an older file's code page), broken over lines joined by +.
  void String(const std::string& s, int depth) {
    if (s.empty()) {
      out_ += "''";
      return;
    }
    bool quoted = false;
    int lineBytes = 0;
    for (size_t i = 0; i < s.size();) {
      if (lineBytes >= kStringLineBytes) {
        if (quoted) out_ += '\'';
        quoted = false;
        out_ += " +\n";
        Indent(depth + 1);
        lineBytes = 0;
      }
      const auto c = static_cast<unsigned char>(s[i]);
      size_t take = 1;
      const bool printable = c >= 32 && c != 127 && (c < 0x80 || (take = Utf8Length(s, i)) > 0);
      if (printable) {
        if (!quoted) out_ += '\'';
        quoted = true;
        if (c == '\'') out_ += '\'';
        out_.append(s, i, take);
      } else {
        take = 1;
        if (quoted) out_ += '\'';
        quoted = false;
        out_ += '#' + std::to_string(c);
      }
      i += take;
      lineBytes += static_cast<int>(take);
    }
    if (quoted) out_ += '\'';
  }

  TReader& r_;
  std::string& out_;
};

// Text to binary.

enum class Tok { End, Symbol, Integer, Float, String, Char };

class Parser {
 public:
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
    if (flags) {
      const auto b = static_cast<uint8_t>(0xF0 | flags);
      w_.Write(&b, 1);
      if (flags & ffChildPos) w_.WriteInteger(childPos);
    }
    w_.WriteStr(className);
    w_.WriteStr(name);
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
    throw EParserError(message + " on line " + std::to_string(tokenLine_));
  }

  void Mark() {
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
    if (nesting > kMaxFormDepth) Fail("Values are nested too deeply");
    if (tok_ == Tok::Char) {
      switch (ch_) {
        case '-':
        case '+': {
          const bool negative = ch_ == '-';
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
        case '[': {
          Next();
          w_.Write("\x0B", 1);  // vaSet
          while (!(tok_ == Tok::Char && ch_ == ']')) {
            w_.WriteStr(Symbol());
            if (tok_ == Tok::Char && ch_ == ',') Next();
          }
          w_.WriteStr("");
          Next();
          return;
        }
        case '(': {
          Next();
          w_.WriteListBegin();
          while (!(tok_ == Tok::Char && ch_ == ')')) {
            if (tok_ == Tok::End) Fail("')' expected");
            Value(nesting + 1);
          }
          w_.WriteListEnd();
          Next();
          return;
        }
        case '{':
          Binary();
          return;
        case '<': {
          Next();
          w_.Write("\x0E", 1);  // vaCollection
          while (!(tok_ == Tok::Char && ch_ == '>')) {
            if (!IsWord("item")) Fail("'item' expected");
            Next();
            if (tok_ == Tok::Char && ch_ == '[') {
              Next();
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
          w_.WriteListEnd();
          Next();
          return;
        }
        default:
          Fail("Invalid property value");
      }
    }
    switch (tok_) {
      case Tok::Integer:
        w_.WriteInteger(integer_);
        Next();
        return;
      case Tok::Float:
        FloatValue(false);
        return;
      case Tok::String: {
        std::string s;
        for (;;) {
          s += string_;
          Next();
          if (!(tok_ == Tok::Char && ch_ == '+')) break;
          Next();
          if (tok_ != Tok::String) Fail("String expected");
        }
        w_.WriteString(s);
        return;
      }
      case Tok::Symbol:
        w_.WriteIdent(Symbol());
        return;
      default:
        Fail("Invalid property value");
    }
  }

  void FloatValue(bool negative) {
    const long double v = negative ? -float_ : float_;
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
    int high = -1;
    for (;;) {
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
    w_.Write(&count, 4);
    w_.Write(bytes.data(), count);
    Next();
  }

  // The scanner.
  void SkipBlanks() {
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
    tokenLine_ = line_;
    if (pos_ >= text_.size()) {
      tok_ = Tok::End;
      return;
    }
    const char c = text_[pos_];
    if (IsIdentStart(c)) {
      const size_t start = pos_;
      while (pos_ < text_.size() && (IsIdentChar(text_[pos_]) || text_[pos_] == '.')) ++pos_;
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
    ch_ = c;
    ++pos_;
  }

  void ScanNumber() {
    const size_t start = pos_;
    bool isFloat = false;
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
    floatSuffix_ = 0;
    if (pos_ < text_.size() && std::strchr("sfdc", text_[pos_]) &&
        !(pos_ + 1 < text_.size() && IsIdentChar(text_[pos_ + 1]))) {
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
    const long long v = std::strtoll(digits.c_str(), &end, 10);
    if (errno == ERANGE || end != digits.c_str() + digits.size()) Fail("Number too large");
    integer_ = v;
    tok_ = Tok::Integer;
  }

  void ScanString() {
    string_.clear();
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
          if (pos_ - start > 7) Fail("Invalid character code");
          code = code * 10 + (text_[pos_++] - '0');
        }
        if (pos_ == start || code > 0x10FFFF) Fail("Invalid character code");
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
  Tok tok_ = Tok::End;
  char ch_ = 0;
  std::string token_;
  std::string string_;
  int64_t integer_ = 0;
  long double float_ = 0;
  char floatSuffix_ = 0;
};

std::string ReadAllText(TStream& input) {
  std::string text(static_cast<size_t>(std::max<int64_t>(0, input.Remaining())), '\0');
  input.ReadBuffer(text.data(), static_cast<int64_t>(text.size()));
  return text;
}

}  // namespace

void ObjectBinaryToText(TStream& input, TStream& output) {
  Owned<TReader> reader(New<TReader>(input));
  reader->ReadSignature();
  std::string text;
  TextWriter(*reader, text).Component(0);
  output.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
}

void ObjectTextToBinary(TStream& input, TStream& output, FormLineMap* lines) {
  const std::string text = ReadAllText(input);
  Owned<TWriter> writer(New<TWriter>(output));
  writer->WriteSignature();
  Parser parser(text, *writer, lines);
  parser.Component(0);
  parser.AtEnd();
}

std::string ComponentToText(TComponent* root) {
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  WriteComponentToStream(*binary, root);
  binary->SetPosition(0);
  Owned<TMemoryStream> text(New<TMemoryStream>());
  ObjectBinaryToText(*binary, *text);
  return {reinterpret_cast<const char*>(text->Memory()), static_cast<size_t>(text->Size())};
}

TComponent* TextToComponent(std::string_view text, TComponent* root) {
  Owned<TBytesStream> input(
      New<TBytesStream>(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  FormLineMap lines;
  ObjectTextToBinary(*input, *binary, &lines);
  binary->SetPosition(0);
  Owned<TReader> reader(New<TReader>(*binary));
  try {
    return reader->ReadRootComponent(root);
  } catch (EReadError& e) {
    // Name the line of the text that the failing property came from.
    const int64_t at = reader->ErrorPosition();
    int line = 0;
    for (const auto& [offset, textLine] : lines)
      if (offset <= at) line = textLine;
    if (line > 0) e.SetMessage(e.Message() + " (line " + std::to_string(line) + ")");
    throw;
  }
}

bool IsBinaryForm(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), kFormSignature, 4) == 0;
}

TComponent* LoadComponentFile(const std::string& fileName, TComponent* root) {
  const std::vector<uint8_t> bytes = ReadFileBytes(fileName);
  if (IsBinaryForm(bytes)) {
    Owned<TBytesStream> input(New<TBytesStream>(std::span<const uint8_t>(bytes)));
    return ReadComponentFromStream(*input, root);
  }
  return TextToComponent(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), root);
}

void SaveComponentFile(const std::string& fileName, TComponent* root, bool asText) {
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  WriteComponentToStream(*binary, root);
  if (!asText) {
    WriteFileAtomically(fileName, binary->Bytes());
    return;
  }
  binary->SetPosition(0);
  Owned<TMemoryStream> text(New<TMemoryStream>());
  ObjectBinaryToText(*binary, *text);
  WriteFileAtomically(fileName, text->Bytes());
}

}  // namespace zyk
