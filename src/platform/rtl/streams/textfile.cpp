/*
 * Wraps a C stdio handle as a text file opened either for writing or for reading. Rewrite, Append
 * and Reset go through Open, which replaces the handle and records the direction. Write, Readln,
 * Eof and Flush fetch the handle through Need, which throws when the file is closed or open the
 * other way.
 */
#include <zyk/platform/rtl/streams/textfile.h>

#include <cerrno>
#include <cstring>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {

namespace {

[[noreturn]] void Fail(const std::string& name, const char* what, int error) {
  throw EInOutError(std::string(what) + " " + name + (error ? std::string(": ") + std::strerror(error) : ""));
}

}  // namespace

TextFile::~TextFile() {
  if (file_) std::fclose(file_);
}

void TextFile::Open(const char* mode, bool forWriting) {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  // Binary modes keep the C library from translating line ends, so the CR LF from Writeln reaches
  // the file as given.
  file_ = std::fopen(name_.c_str(), mode);
  if (!file_) Fail(name_, forWriting ? "Cannot create file" : "Cannot open file", errno);
  writing_ = forWriting;
}

std::FILE* TextFile::Need(bool forWriting) const {
  if (!file_) Fail(name_, "File not open:", 0);
  if (writing_ != forWriting) Fail(name_, forWriting ? "File not open for output:" : "File not open for input:", 0);
  return file_;
}

void AssignFile(TextFile& file, std::string_view name) {
  if (file.file_) {
    std::fclose(file.file_);
    file.file_ = nullptr;
  }
  file.name_ = std::string(name);
}

void Rewrite(TextFile& file) { file.Open("wb", true); }

void Append(TextFile& file) {
  // "ab" would create a missing file; appending asks for one that exists.
  std::FILE* probe = std::fopen(file.name_.c_str(), "rb");
  // A failed probe throws before Open runs, so a handle that is already open stays open.
  if (!probe) Fail(file.name_, "Cannot open file", errno);
  std::fclose(probe);
  file.Open("ab", true);
}

void Reset(TextFile& file) { file.Open("rb", false); }

void Write(TextFile& file, std::string_view text) {
  std::FILE* f = file.Need(true);
  if (text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), f) != text.size()) Fail(file.name_, "Cannot write to file", errno);
}

void Writeln(TextFile& file, std::string_view text) {
  Write(file, text);
  Write(file, "\r\n");
}

bool Readln(TextFile& file, std::string& line) {
  std::FILE* f = file.Need(false);
  line.clear();
  int c = std::getc(f);
  if (c == EOF) return false;
  while (c != EOF && c != '\n' && c != '\r') {
    line += static_cast<char>(c);
    c = std::getc(f);
  }
  if (c == '\r') {
    // A CR may stand alone or begin CR LF, so one more byte is read. "a\rb" gives "a", and the 'b'
    // goes back for the next call.
    const int next = std::getc(f);
    if (next != '\n' && next != EOF) std::ungetc(next, f);
  }
  return true;
}

bool Eof(TextFile& file) {
  std::FILE* f = file.Need(false);
  const int c = std::getc(f);
  if (c == EOF) return true;
  // The end only shows by reading, so the byte is pushed back for the next Readln.
  std::ungetc(c, f);
  return false;
}

void Flush(TextFile& file) {
  if (std::fflush(file.Need(true)) != 0) Fail(file.name_, "Cannot write to file", errno);
}

void CloseFile(TextFile& file) {
  if (!file.file_) return;
  std::FILE* f = file.file_;
  // Cleared before fclose, whose handle is unusable even after a failure; otherwise the destructor
  // would close it a second time.
  file.file_ = nullptr;
  if (std::fclose(f) != 0) Fail(file.name_, "Cannot write to file", errno);
}

}  // namespace zyk
