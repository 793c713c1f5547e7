// Preferences: a dialog of two pages read from its form file, compiled into the program. Its choices are kept
// in preferences.ini in the user's configuration folder and shown again at the next start; OK keeps them,
// Cancel leaves the file as it was. The second page lists the files of the folder given on the command line (or
// of the current one).
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/groups/radio_group.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/controls/spin/spin_button.h>
#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/library/init.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/resources/preferences_resources.h>

using namespace zyk;

namespace {

const std::string kSection = "Preferences";

class TPreferencesForm : public TForm {
  ZYK_LOCAL_CLASS(TPreferencesForm, TForm)

 public:
  std::string folder = ".";

  TZYKColorComboBox* ColorPicker = nullptr;
  TZYKFontComboBox* FontPicker = nullptr;
  TZYKCheckBox* ToolbarCheck = nullptr;
  TZYKCheckBox* HintsCheck = nullptr;
  TZYKRadioGroup* StartGroup = nullptr;
  TZYKScrollBar* CacheBar = nullptr;
  TZYKProgress* CacheMeter = nullptr;
  TZYKLEDLabel* CacheLed = nullptr;
  TZYKListBox* FolderList = nullptr;
  TZYKStatusBar* StatusBar = nullptr;
  TZYKIniCtrl* Settings = nullptr;

  void FormCreate(TObject*) {
    ColorPicker->SetSelectedColor(Settings->ReadColor(kSection, "Colour", clNavy));
    FontPicker->SetSelectedFont(Settings->ReadString(kSection, "Font", Font().Name()));
    ToolbarCheck->SetChecked(Settings->ReadBool(kSection, "Toolbar", ToolbarCheck->Checked()));
    HintsCheck->SetChecked(Settings->ReadBool(kSection, "Hints", HintsCheck->Checked()));
    StartGroup->SetItemIndex(Settings->ReadInteger(kSection, "Start", StartGroup->ItemIndex()));
    ShowCache(Settings->ReadInteger(kSection, "Cache", 25));
  }

  /// Lists the folder: one line for each entry, its name, its kind and its size, folders first.
  void ListFolder() {
    struct Entry {
      std::string name;
      bool isFolder;
      uintmax_t size;
    };
    std::vector<Entry> entries;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
      std::error_code ignored;
      const bool isFolder = item.is_directory(ignored);
      entries.push_back({item.path().filename().string(), isFolder, isFolder ? 0 : item.file_size(ignored)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.isFolder != b.isFolder ? a.isFolder : a.name < b.name; });
    TStrings& lines = FolderList->GetItems();
    lines.Clear();
    for (const Entry& e : entries)
      lines.Add(e.name + ";" + (e.isFolder ? "folder" : "file") + ";" +
                (e.isFolder ? std::string() : std::to_string(e.size)));
    StatusBar->SetSimpleText(error ? "Cannot read " + folder + ": " + error.message()
                                   : std::to_string(entries.size()) + " entries in " + folder);
  }

  /// The scroll bar, the spin button and the meters show one value.
  void ShowCache(int value) {
    value = std::clamp(value, 0, 100);
    CacheBar->SetPosition(value);
    CacheMeter->SetPosition(static_cast<uint8_t>(value));
    CacheLed->SetValue(value);
  }
  void CacheScrolled(TObject*, TScrollCode, int& position) { ShowCache(position); }
  void CacheUp(TObject*) { ShowCache(CacheBar->Position() + 5); }
  void CacheDown(TObject*) { ShowCache(CacheBar->Position() - 5); }

  void OkClick(TObject*) {
    Settings->WriteColor(kSection, "Colour", ColorPicker->SelectedColor());
    Settings->WriteString(kSection, "Font", FontPicker->SelectedFont());
    Settings->WriteBool(kSection, "Toolbar", ToolbarCheck->Checked());
    Settings->WriteBool(kSection, "Hints", HintsCheck->Checked());
    Settings->WriteInteger(kSection, "Start", StartGroup->ItemIndex());
    Settings->WriteInteger(kSection, "Cache", CacheBar->Position());
    Close();
  }
  void CancelClick(TObject*) { Close(); }
};

void TPreferencesForm::Describe(ClassBuilder<TPreferencesForm>& c) {
  c.Field("ColorPicker", &TPreferencesForm::ColorPicker);
  c.Field("FontPicker", &TPreferencesForm::FontPicker);
  c.Field("ToolbarCheck", &TPreferencesForm::ToolbarCheck);
  c.Field("HintsCheck", &TPreferencesForm::HintsCheck);
  c.Field("StartGroup", &TPreferencesForm::StartGroup);
  c.Field("CacheBar", &TPreferencesForm::CacheBar);
  c.Field("CacheMeter", &TPreferencesForm::CacheMeter);
  c.Field("CacheLed", &TPreferencesForm::CacheLed);
  c.Field("FolderList", &TPreferencesForm::FolderList);
  c.Field("StatusBar", &TPreferencesForm::StatusBar);
  c.Field("Settings", &TPreferencesForm::Settings);
  c.Method("FormCreate", &TPreferencesForm::FormCreate);
  c.Method("CacheScrolled", &TPreferencesForm::CacheScrolled);
  c.Method("CacheUp", &TPreferencesForm::CacheUp);
  c.Method("CacheDown", &TPreferencesForm::CacheDown);
  c.Method("OkClick", &TPreferencesForm::OkClick);
  c.Method("CancelClick", &TPreferencesForm::CancelClick);
}

}  // namespace

int main(int argc, char** argv) {
  desktop::UseDefaultDisplay();
  InitLibrary();
  Application->Initialize();
  RegisterClasses<TPreferencesForm>();
  // The form file is compiled in (CMakeLists.txt); the form reads it as it is made, and then fires OnCreate.
  resources::Registerpreferences_resources();
  const auto layout = LoadResource("PREFERENCES", RT_RCDATA);
  RegisterFormLayout("TPreferencesForm", std::string(layout.begin(), layout.end()));
  auto* form = Application->CreateForm<TPreferencesForm>();
  if (argc > 1) form->folder = argv[1];
  form->ListFolder();
  Application->Run();
  DoneLibrary();
}
