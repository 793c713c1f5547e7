/*
 * Runs the designer's command language against a Session. RunScript() reads the lines, skips
 * blanks and comments, and hands the rest to RunCommand(), which splits a line into words and
 * calls the session or its form designer. Properties are reached through EditorOf(), which walks a
 * dotted path from editor to editor. Failures travel as exceptions: the helpers and RunCommand()
 * raise them, and RunScript() turns each into an error line and goes on with the session as the
 * failed command left it.
 */
#include "script/script.h"

#include <istream>
#include <sstream>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/property_editor.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/vcl/controls/win_control.h>

#include "app/session.h"
#include "files/form_files.h"

namespace zyk::designer {

namespace {

/// The words of a line; the last of `limit` words takes the rest of the line as it stands.
std::vector<std::string> Words(const std::string& line, size_t limit) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < line.size()) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    // A limit of 0 never matches here, so the whole line is split. With limit 3, "set Edit1.Text a
    // b" gives "set", "Edit1.Text" and "a  b": inner and trailing blanks of the last word are
    // kept.
    if (words.size() + 1 == limit) {
      words.push_back(line.substr(at));
      break;
    }
    const size_t end = line.find_first_of(" \t", at);
    words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    // May be npos after the last word, which ends the loop because it is not below line.size().
    at = end;
  }
  return words;
}

int Number(const std::string& word) {
  size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole word must be used up: "12px" stops after 2 of 4 characters and is refused. A value
  // too large for int makes stoi throw and ends here too, with the same message.
  if (used == 0 || used != word.size()) throw EConvertError("\"" + word + "\" is not a number");
  return value;
}

TComponent* Named(FormDesigner& designer, const std::string& name) {
  TComponent* c = designer.GetComponent(name);
  if (!c) throw EComponentError("The form has no component named " + name);
  return c;
}

/// The property editor of a dotted path of one component, through the editors' sub-properties.
Owned<TPropertyEditor> EditorOf(FormDesigner& designer, const std::string& path) {
  const size_t dot = path.find('.');
  if (dot == std::string::npos) throw EPropertyError("\"" + path + "\" names no property: write NAME.PROPERTY");
  TComponent* component = Named(designer, path.substr(0, dot));
  Owned<TComponentList> list(New<TComponentList>());
  list->Add(component);
  std::string_view rest = std::string_view(path).substr(dot + 1);
  Owned<TPropertyEditor> found;
  // Makes a callback that keeps the first editor whose name matches, ignoring case, and lets the
  // others go. It writes into `found`, so that must be empty before each search.
  auto take = [&](std::string_view name) {
    return [&found, name](Owned<TPropertyEditor> editor) {
      if (!found && SameText(editor->GetName(), name)) found = std::move(editor);
    };
  };
  size_t next = rest.find('.');
  std::string_view part = rest.substr(0, next);
  GetComponentProperties(*list, &designer, take(part));
  // Goes one level down per round. For "Edit1.Font.Size" the first search finds Font; then rest
  // becomes "Size", next becomes npos, and the search among Font's sub-properties is the last one.
  while (found && next != std::string_view::npos) {
    rest.remove_prefix(next + 1);
    next = rest.find('.');
    part = rest.substr(0, next);
    // Moving the editor out empties `found` for the next search and keeps the parent alive while
    // its sub-properties are listed.
    Owned<TPropertyEditor> parent = std::move(found);
    parent->GetProperties(take(part));
  }
  // `part` is the name that was looked for last, so the message tells which step of the path
  // failed.
  if (!found) throw EPropertyError(component->Name() + " has no property " + std::string(part));
  return found;
}

}  // namespace

void RunCommand(Session& session, const std::string& line, std::vector<std::string>& output) {
  // Splitting in two gives commands with one argument the whole rest of the line, so a file name
  // may contain blanks.
  const std::vector<std::string> head = Words(line, 2);
  if (head.empty()) return;
  const std::string command = head[0];
  if (command == "new") {
    session.New();
  } else if (command == "open") {
    if (head.size() < 2) throw EScriptError("open takes a file name");
    for (const std::string& note : session.Open(head[1])) output.push_back("dropped: " + note);
  } else if (command == "place") {
    // "place TButton 10 20" gives four words and "place TButton Panel1 10 20" five. The
    // coordinates are therefore counted from the end, and parent stays null when none is named.
    // Surplus words stay in the fifth, where Number() refuses them.
    const std::vector<std::string> w = Words(line, 5);
    if (w.size() != 4 && w.size() != 5) throw EScriptError("place takes CLASS [PARENT] X Y");
    const ClassInfo* cls = FindClass(w[1]);
    if (!cls) throw EClassNotFound("Class " + w[1] + " not found");
    FormDesigner& designer = session.Designer();
    TWinControl* parent = nullptr;
    if (w.size() == 5) {
      parent = Cast<TWinControl>(Named(designer, w[2]));
      if (!parent) throw EComponentError(w[2] + " cannot hold controls");
    }
    designer.Place(cls, parent, {Number(w[w.size() - 2]), Number(w[w.size() - 1])});
  } else if (command == "select") {
    FormDesigner& designer = session.Designer();
    Owned<TComponentList> list(New<TComponentList>());
    // The counter skips the command word itself. All names are looked up before SetSelections(),
    // so an unknown one raises and leaves the selection as it was; "select" alone passes an empty
    // list.
    for (size_t i = 1; const std::string& name : Words(line, 0))
      if (i++ > 1) list->Add(Named(designer, name));
    designer.SetSelections(*list);
  } else if (command == "set") {
    const std::vector<std::string> w = Words(line, 3);
    if (w.size() < 2) throw EScriptError("set takes NAME.PROPERTY VALUE");
    // A missing value sets the empty string, so "set Edit1.Text" clears the text.
    EditorOf(session.Designer(), w[1])->SetValue(w.size() > 2 ? w[2] : "");
  } else if (command == "get") {
    if (head.size() < 2) throw EScriptError("get takes NAME.PROPERTY");
    output.push_back(EditorOf(session.Designer(), head[1])->GetValue());
  } else if (command == "verb") {
    const std::vector<std::string> w = Words(line, 0);
    if (w.size() != 3) throw EScriptError("verb takes NAME INDEX");
    FormDesigner& designer = session.Designer();
    designer.RunVerb(Named(designer, w[1]), Number(w[2]));
  } else if (command == "delete") {
    if (head.size() < 2) throw EScriptError("delete takes a name");
    FormDesigner& designer = session.Designer();
    TComponent* c = Named(designer, head[1]);
    if (c == designer.Form()) throw EComponentError("The form itself cannot be deleted");
    // DeleteSelection() works on the selection, so the component is made the selection first;
    // whatever was selected before is no longer.
    designer.SelectComponent(c);
    designer.DeleteSelection();
  } else if (command == "save") {
    if (head.size() < 2) throw EScriptError("save takes a file name");
    session.Save(head[1]);
  } else if (command == "close") {
    session.Close();
  } else {
    throw EScriptError("Unknown command " + command);
  }
}

ScriptResult RunScript(Session& session, std::istream& input) {
  ScriptResult result;
  std::string line;
  for (int number = 1; std::getline(input, line); ++number) {
    // getline leaves the '\r' of a CRLF line ending, which would otherwise become part of the last
    // word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    // Skipped lines still count, because the loop header advances the number; errors thus name the
    // line as it stands in the file.
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      RunCommand(session, line.substr(first), result.output);
    } catch (const std::exception& e) {
      result.errors.push_back("line " + std::to_string(number) + ": " + e.what());
    }
  }
  return result;
}

}  // namespace zyk::designer
