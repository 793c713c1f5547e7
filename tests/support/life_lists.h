// The classes that a room's list of the common life names: each `TZYK...::StaticClass()` of its source file. Tests
// that must cover every published component read the lists, so that a component joins them by its one line there.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zyk {

inline std::vector<std::string> LifeList(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  const std::string source = text.str();
  const std::regex entry(R"((TZYK\w+)::StaticClass\(\))");
  std::vector<std::string> names;
  for (auto at = std::sregex_iterator(source.begin(), source.end(), entry); at != std::sregex_iterator(); ++at)
    names.push_back((*at)[1]);
  return names;
}

}  // namespace zyk
