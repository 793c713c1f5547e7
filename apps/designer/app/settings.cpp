#include "app/settings.h"

#include <zyk/platform/system/settings/registry.h>

namespace zyk::designer {

namespace {

template <class T, class Read>
void ReadInto(TRegistry& reg, const char* name, T& value, Read read) {
  if (!reg.ValueExists(name)) return;
  try {
    value = read(name);
  } catch (const std::exception&) {
    // A value of another type keeps the default.
  }
}

}  // namespace

Settings Settings::Load() {
  Settings s;
  Owned<TRegistry> reg(New<TRegistry>());
  if (!reg->OpenKeyReadOnly(kSettingsKey)) return s;
  auto integer = [&](const std::string& n) { return reg->ReadInteger(n); };
  ReadInto(*reg, "Left", s.left, integer);
  ReadInto(*reg, "Top", s.top, integer);
  ReadInto(*reg, "Width", s.width, integer);
  ReadInto(*reg, "Height", s.height, integer);
  ReadInto(*reg, "PalettePage", s.palettePage, integer);
  ReadInto(*reg, "InspectorLeft", s.inspectorLeft, integer);
  ReadInto(*reg, "InspectorTop", s.inspectorTop, integer);
  ReadInto(*reg, "InspectorWidth", s.inspectorWidth, integer);
  ReadInto(*reg, "InspectorHeight", s.inspectorHeight, integer);
  ReadInto(*reg, "SaveAsText", s.saveAsText, [&](const std::string& n) { return reg->ReadBool(n); });
  ReadInto(*reg, "LastFile", s.lastFile, [&](const std::string& n) { return reg->ReadString(n); });
  return s;
}

void Settings::Save() const {
  Owned<TRegistry> reg(New<TRegistry>());
  if (!reg->OpenKey(kSettingsKey, true)) return;
  reg->WriteInteger("Left", left);
  reg->WriteInteger("Top", top);
  reg->WriteInteger("Width", width);
  reg->WriteInteger("Height", height);
  reg->WriteInteger("PalettePage", palettePage);
  reg->WriteInteger("InspectorLeft", inspectorLeft);
  reg->WriteInteger("InspectorTop", inspectorTop);
  reg->WriteInteger("InspectorWidth", inspectorWidth);
  reg->WriteInteger("InspectorHeight", inspectorHeight);
  reg->WriteBool("SaveAsText", saveAsText);
  reg->WriteString("LastFile", lastFile);
}

}  // namespace zyk::designer
