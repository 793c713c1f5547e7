// Drives the text of an edit control with arbitrary replacements, texts and positions, including stray line
// breaks and bytes that are not UTF-8: offsets, lines and the text must keep agreeing, and nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/vcl/stdctrls/edits/edit_text.h>

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckAgreement(const zyk::EditText& text) {
  int length = 0;
  for (int i = 0; i < text.LineCount(); ++i) {
    Check(text.LineStart(i) == length);
    Check(text.LineLength(i) == static_cast<int>(zyk::CharCount(text.Line(i))));
    length += text.LineLength(i) + 2;
  }
  Check(text.Length() == length - 2);
  Check(text.Range(0, text.Length()) == text.Text());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  zyk::EditText text;
  text.SetMultiLine(data[0] & 1);
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  while (rest.size() >= 4) {
    const auto op = static_cast<uint8_t>(rest[0]);
    const int a = static_cast<uint8_t>(rest[1]) - 8, b = static_cast<uint8_t>(rest[2]) - 8;
    const size_t n = std::min<size_t>(static_cast<uint8_t>(rest[3]) % 16, rest.size() - 4);
    const std::string_view piece = rest.substr(4, n);
    rest.remove_prefix(4 + n);
    switch (op % 4) {
      case 0:
        text.Replace(std::max(0, a), std::max(0, b), piece);
        break;
      case 1:
        text.SetText(piece);
        break;
      case 2: {
        // A position taken and given back lands on the same offset, or at the end of the line it was inside.
        const zyk::EditText::Pos p = text.PosOf(a);
        const int back = text.OffsetOf(p);
        Check(back <= std::max(0, std::min(a, text.Length())));
        Check(p.byte <= text.Line(p.line).size());
        break;
      }
      default: {
        int start = 0, end = 0;
        text.WordAt(a, start, end);
        Check(0 <= start && start <= end && end <= text.Length());
        Check(text.NextWord(a) >= std::min(std::max(a, 0), text.Length()));
        Check(text.PreviousWord(a) <= std::max(0, std::min(a, text.Length())));
        break;
      }
    }
    CheckAgreement(text);
  }
  return 0;
}
