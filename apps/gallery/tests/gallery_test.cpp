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
#include <zyk/edit/single/custom_edit.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/forms/mru/mru_list.h>
#include <zyk/forms/system/one_instance.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/library/init.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/shell/shell.h>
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

}  // namespace
}  // namespace zyk::gallery

namespace zyk::gallery {
namespace {

// The system page's window of components: its File menu and its button hold the page's recent files.
TEST_F(Gallery, TheSystemComponentsWindowShowsTheRecentFiles) {
  TForm* page = nullptr;
  for (int i = 0; i < form->PageCount(); ++i)
    if (form->PageName(i) == "system") page = form->Page(i);
  ASSERT_NE(page, nullptr);
  for (int i = 0; i < form->PageCount(); ++i)
    if (form->Page(i) == page) form->ShowPage(i);
  ui.Pump();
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

// The window's file search runs through its worker into the window's list and says what it found.
TEST_F(Gallery, TheSystemComponentsWindowSearchesFiles) {
  TForm* page = nullptr;
  for (int i = 0; i < form->PageCount(); ++i)
    if (form->PageName(i) == "system") {
      page = form->Page(i);
      form->ShowPage(i);
    }
  ASSERT_NE(page, nullptr);
  ui.Pump();
  ui.Click(Cast<TControl>(page->FindComponent("SysToolsOpen")));
  ui.Pump();
  auto* tools = Cast<TForm>(page->FindComponent("SystemTools"));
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
