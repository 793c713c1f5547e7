// What the designer has open: one designed form, the file it came from, and what was left out when it was read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/event.h>

#include "form/form_designer.h"

namespace zyk::designer {

class Session {
 public:
  Session() = default;
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Closes what is open (without asking) and designs a new empty form.
  void New();
  /// Closes what is open and designs the form of the file; returns the messages of what was dropped. A file that
  /// is missing or whose text is damaged raises and leaves what was open as it was; the old form goes before the
  /// new one is made (a component may allow one instance of itself), so a binary file damaged past reading
  /// raises with no form open.
  std::vector<std::string> Open(const std::string& fileName);
  /// Saves to the file (the one it came from when empty) as text or binary; the file is then the form's.
  void Save(const std::string& fileName = {}, bool asText = true);
  /// Closes the form without asking.
  void Close();

  bool HasForm() const { return static_cast<bool>(designer_); }
  /// Raises EInvalidOperation when no form is open.
  FormDesigner& Designer() const;
  FormDesigner* DesignerOrNull() const { return designer_.get(); }
  const std::string& FileName() const { return fileName_; }
  /// "Form1 - name.txt", with " *" while it has changes that are not saved.
  std::string Caption() const;

  /// A form was opened, made or closed, or its modified mark changed.
  Event<void()> OnChanged;

 private:
  void Adopt(std::unique_ptr<FormDesigner> designer, std::string fileName);

  std::unique_ptr<FormDesigner> designer_;
  std::string fileName_;
};

}  // namespace zyk::designer
