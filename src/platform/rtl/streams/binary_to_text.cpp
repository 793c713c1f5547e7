#include <zyk/platform/rtl/streams/form_text.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <zyk/platform/rtl/streams/detail/form_text_words.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

namespace {

constexpr int kStringLineBytes = 64;
constexpr int kBinaryLineBytes = 32;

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
      if (!detail::IsIdentChar(c) && c != '.') r_.Error("Invalid property name");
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
        return List(depth, nesting);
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
      case TValueType::vaSet:
        return SetValue();
      case TValueType::vaBinary:
        return Binary(depth);
      case TValueType::vaCollection:
        return Collection(depth);
      case TValueType::vaNull:
        r_.Error("Invalid property value");
    }
    r_.Error("Invalid property value");
  }

  void List(int depth, int nesting) {
    r_.ReadValue();
    out_ += "(";
    while (!r_.EndOfList()) {
      out_ += '\n';
      Indent(depth + 1);
      Value(depth + 1, nesting + 1);
    }
    r_.ReadListEnd();
    out_ += ")";
  }

  void SetValue() {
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
  }

  // Hex digits in braces, broken into lines when long.
  void Binary(int depth) {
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
  }

  void Collection(int depth) {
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

}  // namespace

void ObjectBinaryToText(TStream& input, TStream& output) {
  Owned<TReader> reader(New<TReader>(input));
  reader->ReadSignature();
  std::string text;
  TextWriter(*reader, text).Component(0);
  output.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
}

}  // namespace zyk
