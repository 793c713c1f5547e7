// The designer without a window of its own: a line-based command language, for tests and batch work.
//
//   new                         a new empty form
//   open FILE                   designs the form of the file; what was dropped is written as notes
//   place CLASS [PARENT] X Y    a component from the palette, on the form or on the container PARENT
//   select NAME...              the selection (the form's own name selects the form)
//   set NAME.PROP[.SUB] VALUE   a property through its property editor, as the inspector sets it
//   get NAME.PROP[.SUB]         writes the property editor's text of the value
//   verb NAME INDEX             runs a verb of the component's editor
//   delete NAME                 deletes the component
//   save FILE                   saves the form as text
//   close                       closes the form, changes and all
//
// Blank lines and lines that start with '#' are skipped. Values run to the end of the line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk::designer {

/// A command that is not known or not written as it should be.
ZYK_EXCEPTION(EScriptError, Exception);

class Session;

struct ScriptResult {
  std::vector<std::string> output;  ///< what get and the notes wrote, in order
  std::vector<std::string> errors;  ///< "line N: message", one for each line that failed
  bool Ok() const { return errors.empty(); }
};

/// Runs every line; a line that fails is reported and the next one runs.
ScriptResult RunScript(Session& session, std::istream& input);
/// Runs one command; raises what it fails with.
void RunCommand(Session& session, const std::string& line, std::vector<std::string>& output);

}  // namespace zyk::designer
