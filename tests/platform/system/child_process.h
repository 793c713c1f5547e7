// Runs test code in a real child process, for what one process alone cannot show.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace zyk::testing {

/// Forks, runs `body` in the child and answers its exit code (or 128 + signal).
int RunInChild(const std::function<int()>& body);
/// Forks and answers the child's process id; the child exits with `body`'s result.
pid_t StartChild(const std::function<int()>& body);
/// Waits for the child; answers its exit code or 128 + the signal that ended it.
int WaitForChild(pid_t child);
/// The whole file, or "" when it is missing.
std::string FileText(const std::string& fileName);
void WriteText(const std::string& fileName, const std::string& text);
/// A fresh folder below the test's own home.
std::string FreshFolder(const std::string& name);

}  // namespace zyk::testing
