/*
 * Fills the % directives of a format text from a list of typed arguments. Each call builds one
 * Formatter, whose Run copies the literal text and hands each directive to Convert, which parses
 * it, lets Text turn the argument into characters and Pad add the blanks. The read position, the
 * next argument and the output are shared state that is not reset, so a Formatter serves a single
 * Run. A bad directive or argument ends the call with EConvertError, and the partial output is
 * lost.
 */
#include <zyk/platform/rtl/sysutils/format.h>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

TVarRec::TVarRec(char32_t value) : kind_(Kind::String), string_(Utf8Of(value)) {}

// Narrow signed values are cut to 32 bits, which undoes the sign extension of the 64-bit store: an
// int of -1 gives 4294967295, an int64_t of -1 gives 18446744073709551615.
uint64_t TVarRec::Unsigned() const {
  return wide_ || unsigned_ ? static_cast<uint64_t>(integer_) : static_cast<uint32_t>(integer_);
}

namespace {

// One directive while it is being read.
struct Directive {
  bool leftAlign = false;
  int width = -1;
  // -1 means not given, so each type can pick its own default: "%f" shows two decimals, "%.0f"
  // none.
  int precision = -1;
  char type = 0;
};

class Formatter {
 public:
  Formatter(std::string_view format, std::span<const TVarRec> args) : format_(format), args_(args) {}

  std::string Run() {
    while (pos_ < format_.size()) {
      const size_t percent = format_.find('%', pos_);
      out_.append(format_.substr(pos_, percent == std::string_view::npos ? std::string_view::npos : percent - pos_));
      if (percent == std::string_view::npos) break;
      pos_ = percent + 1;
      start_ = percent;
      Convert();
    }
    return out_;
  }

 private:
  // The message is built by a second Formatter, so this one's state stays as it is. The resource
  // text must itself be a valid format, or raising the error would lead back here.
  [[noreturn]] void Invalid() const { throw EConvertError(zyk::Format(std::string(SInvalidFormat), {Current()})); }
  std::string Current() const { return std::string(format_.substr(start_, pos_ - start_)); }

  const TVarRec& Next() {
    if (next_ >= args_.size()) throw EConvertError(zyk::Format(std::string(SArgumentMissing), {Current()}));
    return args_[next_++];
  }

  // The zero past the end matches no digit or sign, so the parser needs no bounds check until it
  // takes the type letter.
  char Peek() const { return pos_ < format_.size() ? format_[pos_] : '\0'; }

  // A number or '*' (taken from the arguments); -1 when there is none.
  int ReadNumber() {
    if (Peek() == '*') {
      ++pos_;
      const TVarRec& arg = Next();
      if (arg.GetKind() != TVarRec::Kind::Integer) Invalid();
      return static_cast<int>(std::clamp<int64_t>(arg.Integer(), -1, 1 << 20));
    }
    int value = -1;
    while (Peek() >= '0' && Peek() <= '9') {
      value = std::max(value, 0) * 10 + (Peek() - '0');
      // Checked at each digit, so value is at most 1048576 before the multiplication and cannot
      // overflow an int.
      if (value > (1 << 20)) Invalid();
      ++pos_;
    }
    return value;
  }

  void Convert() {
    if (Peek() == '%') {
      ++pos_;
      out_ += '%';
      return;
    }
    Directive d;
    // The first number may be an index or a width, and only a following ':' tells. In "%1:5d"
    // argument 1 (counted from 0) is shown in width 5, and the next directive goes on with
    // argument 2.
    int number = ReadNumber();
    if (Peek() == ':') {  // an argument index
      ++pos_;
      next_ = static_cast<size_t>(std::max(number, 0));
      number = ReadNumber();
    }
    if (number < 0 && Peek() == '-') {
      d.leftAlign = true;
      ++pos_;
      number = ReadNumber();
    }
    d.width = number;
    if (Peek() == '.') {
      ++pos_;
      d.precision = std::max(ReadNumber(), 0);
    }
    if (pos_ >= format_.size()) Invalid();
    d.type = static_cast<char>(format_[pos_++] | 0x20);  // the type letter in either case
    Pad(d, Text(d));
  }

  std::string Text(const Directive& d) {
    const TVarRec& arg = Next();
    using Kind = TVarRec::Kind;
    switch (d.type) {
      case 'd': {
        if (arg.GetKind() != Kind::Integer) Invalid();
        const bool negative = !arg.IsUnsigned() && arg.Integer() < 0;
        // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude has no
        // signed form. The sign is added after the zeros: -12 with "%.5d" gives "-00012".
        const uint64_t magnitude = arg.IsUnsigned() ? arg.Unsigned()
                                   : negative       ? 0 - static_cast<uint64_t>(arg.Integer())
                                                    : arg.Unsigned();
        return (negative ? "-" : "") + MinDigits(std::to_string(magnitude), d.precision);
      }
      case 'u':
        if (arg.GetKind() != Kind::Integer) Invalid();
        return MinDigits(std::to_string(arg.Unsigned()), d.precision);
      case 'x':
        if (arg.GetKind() != Kind::Integer) Invalid();
        return IntToHex(static_cast<int64_t>(arg.Unsigned()), std::max(d.precision, 0));
      case 'p':
        if (arg.GetKind() != Kind::Pointer) Invalid();
        return IntToHex(static_cast<int64_t>(reinterpret_cast<uintptr_t>(arg.Pointer())), 8);
      case 's':
        if (arg.GetKind() != Kind::String) Invalid();
        // The precision becomes a byte offset first, as cutting at the raw number could split a
        // UTF-8 sequence.
        if (d.precision >= 0)
          return arg.String().substr(0, CharIndexToByte(arg.String(), static_cast<size_t>(d.precision)));
        return arg.String();
      case 'e':
        return FloatToStrF(Float(arg), ffExponent, d.precision < 0 ? 15 : d.precision, 3);
      case 'f':
        return FloatToStrF(Float(arg), ffFixed, 18, d.precision < 0 ? 2 : d.precision);
      case 'g':
        return FloatToStrF(Float(arg), ffGeneral, d.precision < 0 ? 15 : d.precision, 0);
      case 'n':
        return FloatToStrF(Float(arg), ffNumber, 18, d.precision < 0 ? 2 : d.precision);
      case 'm':
        return FloatToStrF(Float(arg), ffCurrency, 18, d.precision < 0 ? CurrencyDecimals : d.precision);
      default:
        Invalid();
    }
  }

  long double Float(const TVarRec& arg) const {
    // Integers are not converted: "%f" accepts 1.0, but an argument of 1 raises.
    if (arg.GetKind() != TVarRec::Kind::Float) Invalid();
    return arg.Float();
  }

  static std::string MinDigits(std::string digits, int precision) {
    if (precision > static_cast<int>(digits.size()))
      digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    return digits;
  }

  void Pad(const Directive& d, const std::string& text) {
    const int length = static_cast<int>(CharCount(text));
    // A width below the text's length adds nothing and cuts nothing.
    const size_t fill = d.width > length ? static_cast<size_t>(d.width - length) : 0;
    if (!d.leftAlign) out_.append(fill, ' ');
    out_ += text;
    if (d.leftAlign) out_.append(fill, ' ');
  }

  std::string_view format_;
  std::span<const TVarRec> args_;
  size_t pos_ = 0;
  size_t start_ = 0;
  size_t next_ = 0;
  std::string out_;
};

}  // namespace

std::string Format(std::string_view format, std::span<const TVarRec> args) { return Formatter(format, args).Run(); }

std::string Format(std::string_view format, std::initializer_list<TVarRec> args) {
  return Format(format, std::span<const TVarRec>(args.begin(), args.size()));
}

}  // namespace zyk
