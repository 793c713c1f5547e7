// The application's log file.
#include <optional>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/text/blank.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/params.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

const std::string kSeparator(80, '*');

// Pads on the left to at least five digits: 42 becomes "00042", while 123456 is already longer and
// stays whole.
std::string Numbered(int32_t number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return digits;
}

// The message of the exception being handled; nullopt outside a handler.
std::optional<std::pair<std::string, const void*>> CurrentException() {
  const std::exception_ptr current = std::current_exception();
  if (!current) return std::nullopt;
  try {
    // Rethrowing and catching again is how the handler reaches the message, because an
    // exception_ptr gives no direct access to its object.
    std::rethrow_exception(current);
  } catch (const std::exception& error) {
    // The message is copied into the result. The address is only a value to print and must not be
    // dereferenced once the exception has gone.
    return std::pair<std::string, const void*>{error.what(), &error};
  } catch (...) {
    return std::pair<std::string, const void*>{"Unknown exception", nullptr};
  }
}

}  // namespace

void TZYKApplication::SetLogName(const std::string& value) {
  // SetLogPrefix passes logName_ itself by reference, so the work is done on a copy and the member
  // is assigned once, at the end.
  std::string name = value;
  if (detail::IsBlank(name))
    name = ChangeFileExt(ParamStr(0), ".LOG");
  else if (detail::IsBlank(ExtractFileExt(name)))
    name += ".LOG";
  // With any prefix but ppFixed the directory given in the name is dropped and only its file name
  // is joined to the prefix path.
  logName_ = logPrefix_ == ppFixed ? name : ZYKCreatePathPrefix(logPrefix_, true) + ExtractFileName(name);
}

void TZYKApplication::SetLogPrefix(TZYKPathPrefix value) {
  if (value == logPrefix_) return;
  logPrefix_ = value;
  // Builds the name again from the stored one. On a change to ppFixed the stored path is therefore
  // kept as it stands.
  SetLogName(logName_);
}

std::string TZYKApplication::LogBackupName() const {
  // Takes the lowest free number: with app.l0 and app.l1 present the answer is app.l2, and a gap
  // left by a deleted backup is filled first. Nothing is created here, so the name is only free at
  // the moment of the check.
  for (uint64_t number = 0;; ++number) {
    const std::string name = ChangeFileExt(logName_, ".l" + std::to_string(number));
    if (!FileExists(name)) return name;
  }
}

void TZYKApplication::WriteLogHeader(TextFile& file) {
  // Read once, so that the date and the time on the line belong to the same instant.
  const TDateTime now = Now();
  Writeln(file);
  Writeln(file, "LogFile started: " + DateToStr(now) + " " + TimeToStr(now));
  Writeln(file, "Application    : " + (Application ? Application->Title() : std::string()));
  Writeln(file, "Path/ExeName   : " + ParamStr(0));
  if (!detail::IsBlank(Version)) Writeln(file, "Version        : " + Version);
  // Handlers get the open file here, so what they write lands between the fixed lines and the
  // separator.
  OnHeaderWrite(this, file);
  Writeln(file, kSeparator);
  Writeln(file);
  Writeln(file, "Entries:");
}

void TZYKApplication::LogWrite(const std::string& message) {
  bool startAnew = false;
  // A limit of 100 or less switches the check off. The size is tested before writing: with a limit
  // of 1000, a log of 1000 bytes still takes the entry, and one of 1001 triggers the action.
  if (LogMaxsize > 100 && FileSize(ExpandFileName(logName_)) > LogMaxsize) {
    bool cancel = false;
    OnMaxLogSize(this, logName_, cancel);
    // Cancelling drops the entry as well as the size action.
    if (cancel) return;
    if (LogMaxAction == laClearLog) {
      startAnew = true;
    } else if (LogMaxAction == laBackupLog) {
      // Only a log that is safely kept under its backup name is started anew; when the
      // rename fails the old file stays and the entry is appended to it.
      startAnew = RenameFile(logName_, LogBackupName());
      if (Application) Application->ProcessMessages();
    }
  }
  TextFile file;
  AssignFile(file, logName_);
  try {
    // aoLogAlwaysClear empties the file only until the first successful write sets logStarted_;
    // later entries are appended.
    if (!FileExists(logName_) || (Options.Contains(aoLogAlwaysClear) && !logStarted_) || startAnew)
      Rewrite(file);
    else
      Append(file);
  } catch (const EInOutError&) {
    return;  // a log that cannot be opened drops the entry silently
  }
  try {
    // A log started anew gets its header even without aoLogHeader.
    if (startAnew || (!logStarted_ && Options.Contains(aoLogHeader))) WriteLogHeader(file);
    // The three "#" texts are commands and must match exactly. They take no entry number and no
    // time or date.
    if (message == "#CR") {
      Writeln(file);
    } else if (message == "#Header") {
      WriteLogHeader(file);
    } else if (message == "#Line") {
      Writeln(file, kSeparator);
    } else {
      // Returns to 0 at the top of the range instead of overflowing. Entries are counted even
      // while aoLogNr is off.
      logEntries_ = logEntries_ == INT32_MAX ? 0 : logEntries_ + 1;
      std::string line = message;
      const TDateTime now = Now();
      // With all three options on, entry 7 reads "00007: text [time] [date]".
      if (Options.Contains(aoLogNr)) line = Numbered(logEntries_) + ": " + line;
      if (Options.Contains(aoLogTime)) line += " [" + TimeToStr(now) + "]";
      if (Options.Contains(aoLogDate)) line += " [" + DateToStr(now) + "]";
      Writeln(file, line);
    }
  } catch (...) {
    // A second failure while closing is swallowed, so that the caller receives the original
    // exception.
    try {
      CloseFile(file);
    } catch (...) {
    }
    throw;
  }
  CloseFile(file);
  // Set only after the file has closed without error; until then the next call still counts as the
  // first.
  logStarted_ = true;
}

void TZYKApplication::LogException(TObject* sender) {
  const auto current = CurrentException();
  if (!current) return;
  std::string text = Format("%s, Address: %p", {current->first, current->second});
  if (sender) {
    auto* component = Cast<TComponent>(sender);
    if (component && !component->Name().empty())
      text = sender->ClassName() + " (Name: " + component->Name() + "): " + text;
    else
      text = sender->ClassName() + ": " + text;
  }
  LogWrite(text);
}

// OnException comes first and can suppress both the log entry and the message box. LogException
// reads the exception being handled, not `error`, so this must be called from inside a catch block
// for an entry to be written.
void TZYKApplication::HandleException(TObject* sender, const std::exception& error) {
  bool cancel = false;
  OnException(sender, error, cancel);
  if (cancel) return;
  if (Options.Contains(aoLogException)) LogException(sender);
  if (Application) Application->ShowException(error);
}

}  // namespace zyk
