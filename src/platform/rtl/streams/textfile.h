// A text file written (or read) line by line, that can be handed to an event
// by reference: a log that a user's handler writes to. Lines end in CR LF.
// Failures raise EInOutError naming the file.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zyk {

class TextFile {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  const std::string& Name() const { return name_; }
  bool IsOpen() const { return file_ != nullptr; }

 private:
  friend void AssignFile(TextFile&, std::string_view);
  friend void Rewrite(TextFile&);
  friend void Append(TextFile&);
  friend void Reset(TextFile&);
  friend void Write(TextFile&, std::string_view);
  friend bool Readln(TextFile&, std::string&);
  friend bool Eof(TextFile&);
  friend void Flush(TextFile&);
  friend void CloseFile(TextFile&);
  void Open(const char* mode, bool forWriting);
  std::FILE* Need(bool forWriting) const;

  std::string name_;
  std::FILE* file_ = nullptr;
  bool writing_ = false;
};

/// Names the file; closes one that is open.
void AssignFile(TextFile& file, std::string_view name);
/// Creates the file, or empties it.
void Rewrite(TextFile& file);
/// Opens an existing file to add to its end.
void Append(TextFile& file);
/// Opens the file for reading.
void Reset(TextFile& file);
void Write(TextFile& file, std::string_view text);
/// Writes the text and CR LF.
void Writeln(TextFile& file, std::string_view text = {});
/// Reads a line of any length (ended by CR LF, LF or CR, which are not kept);
/// false at the end of the file.
bool Readln(TextFile& file, std::string& line);
bool Eof(TextFile& file);
void Flush(TextFile& file);
/// Closes the file; raises when buffered text could not be written.
void CloseFile(TextFile& file);

}  // namespace zyk
