// The gallery as a newcomer meets it: every published component of the library stands on one of its pages, and
// no control on a page is cut off by its parent or covers a sibling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/data/info/db_information_label.h>
#include <zyk/edit/single/custom_edit.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/forms/hints/shape_hint.h>
#include <zyk/forms/mru/mru_list.h>
#include <zyk/forms/system/one_instance.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/library/init.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/resources/gallery_test_resources.h>

#include "gallery_form.h"
#include "support/life_lists.h"

namespace zyk::gallery {
namespace {

void Collect(TComponent& component, std::set<std::string>& classes) {
  for (int i = 0; i < component.ComponentCount(); ++i) {
    TComponent* child = component.Components(i);
    classes.insert(std::string(child->ClassName()));
    Collect(*child, classes);
  }
}

class Gallery : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetLauncher([](const LaunchRequest&) { return LaunchResult{}; });
    // Another run may be going: the gallery's one-instance rule must not end this one.
    ZYKInstanceExit = [] {};
    InitializeUnit(ZYKClassUnit);
    InitializeUnit(ZYKContainerUnit);
    resources::Registergallery_test_resources();
  }
  static void TearDownTestSuite() { FinalizeUnits(); }
  void SetUp() override {
    InitLibrary();  // the test driver made the application already: this registers the library's classes
    form = New<TGalleryForm>(Application);
    ui.Show(form);
  }
  void TearDown() override {
    if (form) form->Free();
  }

  /// Shows the page of this name and gives it; nullptr when there is none.
  TForm* OpenPage(const std::string& name) {
    TForm* page = nullptr;
    for (int i = 0; i < form->PageCount(); ++i)
      if (form->PageName(i) == name) {
        page = form->Page(i);
        form->ShowPage(i);
      }
    ui.Pump();
    return page;
  }

  /// Opens the system components window from the system page; nullptr when it is missing.
  TForm* OpenSystemTools(TForm* page) {
    auto* open = page ? Cast<TControl>(page->FindComponent("SysToolsOpen")) : nullptr;
    if (!open) return nullptr;
    ui.Click(open);
    ui.Pump();
    return Cast<TForm>(page->FindComponent("SystemTools"));
  }

  TestUi ui;
  TGalleryForm* form = nullptr;
};

TEST_F(Gallery, EveryPublishedComponentStandsOnAPage) {
  std::vector<std::string> published = LifeList(ZYK_CONTROLS_LIFE);
  const std::vector<std::string> extended = LifeList(ZYK_EXTENDED_LIFE);
  const std::vector<std::string> forms = LifeList(ZYK_FORMS_LIFE);
  const std::vector<std::string> edits = LifeList(ZYK_EDIT_LIFE);
  const std::vector<std::string> data = LifeList(ZYK_DATA_LIFE);
  ASSERT_GT(published.size(), 20u);
  ASSERT_GT(extended.size(), 10u);
  published.insert(published.end(), extended.begin(), extended.end());
  published.insert(published.end(), forms.begin(), forms.end());
  published.insert(published.end(), edits.begin(), edits.end());
  published.insert(published.end(), data.begin(), data.end());
  // The containers and system components of the layer below the controls that the palette shows.
  for (const char* name : {"TZYKContainerCtrl", "TZYKBitmapList", "TZYKImageList", "TZYKStringList", "TZYKWaveList",
                           "TZYKTimerPool", "TZYKIniCtrl", "TZYKFormShape"})
    published.emplace_back(name);

  std::set<std::string> shown;
  for (int i = 0; i < form->PageCount(); ++i) Collect(*form->Page(i), shown);
  for (const std::string& name : published) EXPECT_TRUE(shown.count(name)) << name << " stands on no page";
}

/// Visible controls of `parent` that leave its client area or overlap a sibling; a scroll box's content may
/// reach past it, and a control aligned to a side fills what is left.
void CheckPlaces(TWinControl& parent, const std::string& page, std::vector<std::string>& faults) {
  std::vector<TControl*> placed;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    if (!control->Visible() || control->Width() <= 0 || control->Height() <= 0) continue;
    if (auto* inner = Cast<TWinControl>(control)) CheckPlaces(*inner, page, faults);
    if (control->Align() != alNone) continue;
    const std::string name = page + ": " + std::string(control->Name());
    const TRect client = parent.ClientRect();
    const TRect r = control->BoundsRect();
    if (!Cast<TZYKScrollBox>(&parent) &&
        (r.Left < client.Left || r.Top < client.Top || r.Right > client.Right || r.Bottom > client.Bottom))
      faults.push_back(name + " is cut off by " + std::string(parent.Name()));
    for (TControl* other : placed) {
      const TRect o = other->BoundsRect();
      if (r.Left < o.Right && o.Left < r.Right && r.Top < o.Bottom && o.Top < r.Bottom)
        faults.push_back(name + " overlaps " + std::string(other->Name()));
    }
    placed.push_back(control);
  }
}

TEST_F(Gallery, NoControlIsCutOffOrCoversASibling) {
  std::vector<std::string> faults;
  for (int i = 0; i < form->PageCount(); ++i) {
    form->ShowPage(i);
    ui.Pump();
    CheckPlaces(*form->Page(i), form->PageName(i), faults);
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The system page's window of components: its File menu and its button hold the page's recent files.
TEST_F(Gallery, TheSystemComponentsWindowShowsTheRecentFiles) {
  TForm* page = OpenPage("system");
  ASSERT_NE(page, nullptr);
  auto* open = Cast<TControl>(page->FindComponent("SysToolsOpen"));
  ASSERT_NE(open, nullptr);
  ui.Click(open);
  ui.Pump();
  auto* tools = Cast<TForm>(page->FindComponent("SystemTools"));
  ASSERT_NE(tools, nullptr) << "the window opens";
  EXPECT_TRUE(tools->Visible());
  auto* add = Cast<TControl>(tools->FindComponent("RecentAdd"));
  ASSERT_NE(add, nullptr);
  ui.Click(add);
  ui.Pump();
  auto* recent = Cast<TZYKMRUList>(page->FindComponent("Recent"));
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->Items().Count(), 1);
  ASSERT_NE(recent->PopupMenu(), nullptr);
  EXPECT_EQ(recent->PopupMenu()->Items()->Count(), 3) << "the file, a line and the clear entry";
}

// The dialogs page runs each dialog that takes a form of the program with that form inside it, answered by keys.
TEST_F(Gallery, TheDialogsPageRunsTheDialogsWithTheProgramsFormInside) {
  TForm* page = OpenPage("dialogs");
  ASSERT_NE(page, nullptr);
  auto* result = Cast<TControl>(page->FindComponent("Result"));
  ASSERT_NE(result, nullptr);
  const struct {
    const char* button;
    const char* form;
    int key;
    const char* answer;
  } runs[] = {{"RunFormPageSetup", "FormPageSetupForm", win::VK_RETURN, "Page setup: True"},
              {"RunFormPrinterSetup", "FormPrinterSetupForm", win::VK_ESCAPE, "Printer setup: False"},
              {"RunFormPrint", "FormPrintForm", win::VK_ESCAPE, "Print: False"},
              {"RunFormFolder", "FormFolderForm", win::VK_RETURN, "Folder: True"},
              {"RunFormChangeIcon", "FormChangeIconForm", win::VK_RETURN, "Change icon: True"},
              {"RunFormInsertObject", "FormInsertObjectForm", win::VK_ESCAPE, "Insert object: False"}};
  for (const auto& run : runs) {
    auto* host = Cast<TForm>(page->FindComponent(run.form));
    ASSERT_NE(host, nullptr) << run.form;
    if (std::string(run.button) == "RunFormPrinterSetup")
      ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_RETURN); });  // no printer: the dialog says so first
    ui.AnswerModal([&](TCustomForm& dialog) {
      EXPECT_EQ(host->ParentWindow(), dialog.Handle()) << run.form;
      EXPECT_TRUE(host->Visible());
      ui.Key(run.key);
    });
    ui.Click(Cast<TControl>(page->FindComponent(run.button)));
    ui.Pump();
    EXPECT_EQ(std::string(result->Caption()).rfind(run.answer, 0), 0u) << std::string(result->Caption());
    EXPECT_EQ(host->ParentWindow(), win::HWND(0));
  }
}

// The data page's filter box: a condition typed and set shows only the records that meet it, and the information
// labels count them; All shows every record again; a text that cannot be read changes nothing and says why.
TEST_F(Gallery, TheDataPagesFilterIsSetAndClearedAndABadTextLosesNoRecord) {
  TForm* page = OpenPage("db");
  ASSERT_NE(page, nullptr);
  auto* people = Cast<TDataSet>(page->FindComponent("People"));
  auto* text = Cast<TZYKEdit>(page->FindComponent("FilterText"));
  auto* set = Cast<TControl>(page->FindComponent("FilterSet"));
  auto* clear = Cast<TControl>(page->FindComponent("FilterClear"));
  auto* state = Cast<TZYKLabel>(page->FindComponent("FilterState"));
  auto* record = Cast<TZYKDBInformationLabel>(page->FindComponent("DBInfoRecord"));
  ASSERT_TRUE(people && text && set && clear && state && record);
  ASSERT_TRUE(people->Active());
  const int all = people->RecordCount();
  ASSERT_EQ(all, 60);

  auto filterBy = [&](const char* condition) {
    text->SetText(condition);
    ui.Click(set);
    ui.Pump();
  };
  filterBy("city = oslo");  // every fourth person from the second lives in Oslo
  EXPECT_EQ(people->RecordCount(), 15);
  EXPECT_EQ(record->LabelText(), "Record: 1/15");
  EXPECT_EQ(people->FieldByName("city")->AsString(), "Oslo");

  for (const char* bad : {"", "amount", "= 3", "nosuch = 1", "a b = 1", "city ="}) {
    filterBy(bad);
    if (std::string(bad) == "city =") {
      EXPECT_EQ(people->RecordCount(), 0) << "an empty value is a value: no city is empty";
      continue;
    }
    EXPECT_EQ(people->RecordCount(), 15) << "\"" << bad << "\" changes nothing";
    EXPECT_EQ(std::string(state->Caption()).rfind("Not understood: ", 0), 0u) << bad;
  }
  filterBy("amount >= 4110");  // person n has n * 137: from the 30th on
  EXPECT_EQ(people->RecordCount(), 31);
  people->Close();
  people->Open();
  EXPECT_EQ(people->RecordCount(), all) << "opening switches the filter off";
  EXPECT_EQ(std::string(state->Caption()), "All records");
  filterBy("amount >= 4110");

  ui.Click(clear);
  ui.Pump();
  EXPECT_EQ(people->RecordCount(), all);
  EXPECT_EQ(record->LabelText(), "Record: 1/60");
  EXPECT_EQ(std::string(state->Caption()), "All records");
}

// The dialogs page runs the file, colour and font dialogs with the gallery's paper inside them; the live colour
// and font reach the paper's sample while the dialog is open.
TEST_F(Gallery, TheDialogsPageRunsTheDialogsThatHoldItsPaper) {
  TForm* page = OpenPage("dialogs");
  ASSERT_NE(page, nullptr);
  auto* paper = Cast<TForm>(page->FindComponent("FormDialogs"));
  ASSERT_NE(paper, nullptr);
  auto* sample = Cast<TControl>(paper->FindComponent("InkSample"));
  auto* result = Cast<TControl>(page->FindComponent("Result"));
  ASSERT_TRUE(sample && result);
  const auto item = [](TCustomForm& host, int id) {
    return TWinControl::FromHandle(win::GetDlgItem(host.Handle(), id));
  };
  const auto look = [&](const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  };

  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(paper->ParentWindow(), host.Handle());
    win::SetDlgItemText(host.Handle(), 0x2C2, "200");
    win::SetDlgItemText(host.Handle(), 0x2C3, "0");
    win::SetDlgItemText(host.Handle(), 0x2C4, "0");
    ui.Pump();
    EXPECT_EQ(ColorToRGB(sample->Font().Color()), 200u);
    look("gallery-form-color");
    ui.Key(win::VK_ESCAPE);
  });
  ui.Click(Cast<TControl>(page->FindComponent("RunFormColor")));
  ui.Pump();
  EXPECT_EQ(result->Caption(), "Ink colour: False, 0000C8");

  std::string face;
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(paper->ParentWindow(), host.Handle());
    auto* faces = Cast<TDialogList>(item(host, 0x470));
    ASSERT_TRUE(faces && faces->Count() > 1);
    faces->SetItemIndex(faces->ItemIndex() == 0 ? 1 : 0);
    face = faces->Items()[static_cast<size_t>(faces->ItemIndex())].text;
    faces->OnSelect(faces);
    ui.Pump();
    EXPECT_EQ(sample->Font().Name(), face);
    look("gallery-form-font");
    ui.Click(item(host, win::IDOK));
  });
  ui.Click(Cast<TControl>(page->FindComponent("RunFormFont")));
  ui.Pump();
  EXPECT_EQ(result->Caption().substr(0, 16 + face.size()), "Ink font: True, " + face);

  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(win::GetParent(paper->ParentWindow()), host.Handle());  // inside the child template
    look("gallery-form-open");
    ui.Click(item(host, 0x480));
    ui.Type("/etc/hostname");
    ui.Key(win::VK_RETURN);
  });
  ui.Click(Cast<TControl>(page->FindComponent("RunFormOpen")));
  ui.Pump();
  EXPECT_EQ(result->Caption(), "Open with paper: True, /etc/hostname");
  EXPECT_FALSE(paper->Visible());
}

// The same window's balloons follow the mouse and walk on the clock; its system text is this machine's.
TEST_F(Gallery, TheSystemComponentsWindowShowsBalloonsAndThisSystem) {
  TForm* page = OpenPage("system");
  TForm* tools = OpenSystemTools(page);
  ASSERT_NE(tools, nullptr);
  auto* text = Cast<TZYKLabel>(tools->FindComponent("SysInfoText"));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(std::string(text->Caption()).find("Windows NT"), std::string::npos) << std::string(text->Caption());
  auto* follower = Cast<TZYKMessageHint>(page->FindComponent("BalloonFollower"));
  auto* area = Cast<TControl>(tools->FindComponent("BalloonArea"));
  ASSERT_TRUE(follower && area);
  ui.MoveTo(area, TPoint{150, 100});
  ui.Pump();
  EXPECT_TRUE(follower->State()) << "a balloon follows the mouse";
  const TZYKHintStyle before = follower->Style();
  ui.Advance(3000);
  EXPECT_NE(follower->Style(), before) << "left alone, it walks on in the next shape";
  tools->Hide();
  ui.Advance(1000);
  EXPECT_FALSE(follower->State()) << "it goes with its window";
}

// The same window's programs, tray icon and hot key: a missing program is reported, the icon goes into the tray
// and its click is told, the hot key counts its presses; and its controls keep their places.
TEST_F(Gallery, TheSystemComponentsWindowStartsProgramsAndHoldsTheTrayIconAndTheHotKey) {
  TForm* page = OpenPage("system");
  TForm* tools = OpenSystemTools(page);
  ASSERT_NE(tools, nullptr);
  const auto caption = [tools](const char* name) {
    auto* label = Cast<TZYKLabel>(tools->FindComponent(name));
    return label ? std::string(label->Caption()) : std::string("(missing)");
  };
  SetLauncher([](const LaunchRequest&) { return LaunchResult{2, 0}; });  // the desktop finds no such file
  ui.Click(Cast<TControl>(tools->FindComponent("StarterMissing")));
  ui.Pump();
  SetLauncher([](const LaunchRequest&) { return LaunchResult{}; });
  EXPECT_EQ(caption("StarterState"), "Could not start /opt/zyk-gallery/no-such-program: error 2.");

  ui.Click(Cast<TControl>(tools->FindComponent("TrayShown")));
  ui.Pump();
  auto& desktop = ui.Driver().Display();
  ASSERT_EQ(desktop.TrayIcons().size(), 1u);
  EXPECT_EQ(desktop.TrayIcons().begin()->second.tip, "ZYK gallery");
  desktop.TrayMouse(desktop.TrayIcons().begin()->first, user::DisplayEvent::ButtonUp, 1);
  ui.Pump();
  EXPECT_EQ(caption("TrayState"), "The icon was clicked.");

  EXPECT_TRUE(desktop.PressHotKey(win::MOD_CONTROL | win::MOD_SHIFT, win::VK_F12));
  ui.Pump();
  EXPECT_EQ(caption("HotKeyState"), "Pressed 1 time.");

  std::vector<std::string> faults;
  CheckPlaces(*tools, "system components window", faults);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  ui.Click(Cast<TControl>(tools->FindComponent("TrayShown")));
  ui.Pump();
  EXPECT_TRUE(desktop.TrayIcons().empty());
}

// The window's file search runs through its worker into the window's list and says what it found.
TEST_F(Gallery, TheSystemComponentsWindowSearchesFiles) {
  TForm* page = OpenPage("system");
  TForm* tools = OpenSystemTools(page);
  ASSERT_NE(tools, nullptr);
  auto* dirs = Cast<TZYKEdit>(tools->FindComponent("FindDir"));
  auto* masks = Cast<TZYKEdit>(tools->FindComponent("FindMasks"));
  auto* text = Cast<TZYKEdit>(tools->FindComponent("FindText"));
  auto* list = Cast<TZYKListBox>(tools->FindComponent("FindList"));
  ASSERT_TRUE(dirs && masks && text && list);
  const std::string folder = std::string(std::getenv("HOME")) + "/search";
  for (const char* name : {"/a.txt", "/b.txt", "/c.ini"}) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + name) << "needle";
  }
  dirs->SetText(TCaption(folder));
  masks->SetText(TCaption("*.txt"));
  text->SetText(TCaption("needle"));
  ui.Click(Cast<TControl>(tools->FindComponent("FindGo")));
  for (int i = 0; i < 100 && list->GetItems().Count() < 2; ++i) CheckSynchronize(1000);
  ui.Pump();
  EXPECT_EQ(list->GetItems().Count(), 2);
  EXPECT_EQ(std::string(Cast<TZYKLabel>(tools->FindComponent("FindState"))->Caption()), "Found 2 files.");
}

}  // namespace
}  // namespace zyk::gallery
