// The designer's settings, kept under "SOFTWARE\Zykware\ZYK-Tools\4.X\Designer" in the registry store: read at
// start, written when they change, so that a restart applies them.
#pragma once

#include <string>

namespace zyk::designer {

constexpr char kSettingsKey[] = "SOFTWARE\\Zykware\\ZYK-Tools\\4.X\\Designer";

struct Settings {
  int left = 40;
  int top = 40;
  int width = 760;
  int height = 120;
  bool saveAsText = true;  ///< forms are saved as text, else binary
  int palettePage = 0;
  int inspectorLeft = 540;
  int inspectorTop = 200;
  int inspectorWidth = 260;
  int inspectorHeight = 480;
  std::string lastFile;  ///< the form opened last, reopened at start when it is still there

  /// The stored settings; the defaults for what is missing or unreadable.
  static Settings Load();
  void Save() const;
};

}  // namespace zyk::designer
