// Saving and restoring the button bar: the values it keeps in a settings store (and those of others it leaves),
// the section file, a damaged file, the events that stand in for a store, and the blocks of its form file.
#include "button_bar_support.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/files/folders.h>

namespace zyk {
namespace {

// Takes a button bar through saving and restoring: out to a settings section, a section file or
// form text, then into a second bar whose contents are compared with the first. The fixture adds
// an ini control that works on the "Common" section, which it empties before each test. Stored()
// shows that section as raw lines, so a test can check what was written and in which order.
// Restored() plays the part of a newly loaded bar. The later tests also free bars and forms and
// look at what that leaves in the store.
class ButtonBarStore : public ButtonBarTest {
 protected:
  // The base SetUp must run first, because it creates the form that the ini control is given as
  // owner. Erasing "Common" comes last, once target and file name are set, so that it empties the
  // section the tests read.
  void SetUp() override {
    ButtonBarTest::SetUp();
    RegisterClasses<TZYKIniCtrl>();
    ini = New<TZYKIniCtrl>(form);
    ini->SetTarget(itIniFile);
    ini->SetIniFile("bars");
    ini->EraseSection("Common");
  }
  /// The section's values, "name=value" in the order stored.
  std::vector<std::string> Stored(const std::string& section = "Common") {
    Owned<TStringList> lines = MakeOwned<TStringList>();
    ini->ReadSectionValues(section, *lines);
    std::vector<std::string> out;
    for (int i = 0; i < lines->Count(); ++i) out.push_back(lines->Strings(i));
    return out;
  }
  /// A new bar on the form that restores from the same store, as a loaded one does.
  TZYKButtonBar* Restored() {
    // Link, use and save options are set before the load. The options are taken from the first bar
    // because a test may widen them, and both bars must work with the same set of values.
    auto* other = New<TZYKButtonBar>(form);
    other->SetIniLink(ini);
    other->SetIniUse(ioUseLink);
    other->SetIniSaveOptions(bar->IniSaveOptions());
    other->IniLoadSections(*ini);
    return other;
  }
  std::string FilePath(const std::string& name) { return InConfigFolder(name); }
  // Owned by the form, so it goes with the form in TearDown; tests don't free it.
  TZYKIniCtrl* ini = nullptr;
};

TEST_F(ButtonBarStore, SavesItsOwnValuesAndLeavesTheOthersOfTheSection) {
  // Three lines the bar didn't write. The second shares the bar's prefix and still has to survive;
  // the third fits the bar's own naming for a section index that is no longer in use, so it has to
  // go.
  ini->WriteString("Common", "SplitterPos", "120");
  ini->WriteString("Common", "ButtonBarNotMine", "stays");
  ini->WriteString("Common", "ButtonBarSecName7", "gone");  // of a section that is no more
  bar->AddNamedSection("Mail");
  bar->AddNamedSection("Tools");
  for (const char* name : {"Inbox", "Sent", "Drafts"}) bar->AddNamedItemToSection(0, name);
  bar->AddNamedItemToSection(1, "Hammer")->SetImageIndex(4);
  bar->IniStoreSections(*ini);
  // The comparison covers order too: the two surviving lines come first because they were there
  // first. Items of section 0 carry only their own index, while later sections put the section
  // number in front. So ButtonBarItemName1 is "Sent", the second item of section 0, and
  // ButtonBarItemName1_0 is "Hammer", the first item of section 1.
  EXPECT_EQ(Stored(), (std::vector<std::string>{
                          "SplitterPos=120", "ButtonBarNotMine=stays", "ButtonBarSecCount=2", "ButtonBarSecName0=Mail",
                          "ButtonBarSecListIndex0=0", "ButtonBarIconSmall0=0", "ButtonBarItemCount0=3",
                          "ButtonBarItemName0=Inbox", "ButtonBarItemImageIndex0=0", "ButtonBarItemName1=Sent",
                          "ButtonBarItemImageIndex1=0", "ButtonBarItemName2=Drafts", "ButtonBarItemImageIndex2=0",
                          "ButtonBarSecName1=Tools", "ButtonBarSecListIndex1=0", "ButtonBarIconSmall1=0",
                          "ButtonBarItemCount1=1", "ButtonBarItemName1_0=Hammer", "ButtonBarItemImageIndex1_0=4"}));
}

TEST_F(ButtonBarStore, TwentySectionsOfFiftyItemsComeBackFromTheStoreAndFromTheSectionFile) {
  // Adds scroll position, hints, the open section and the enabled state to the values that the
  // preceding test sees written without any option being set.
  bar->SetIniSaveOptions({ssSectionName, ssSectionListIndex, ssIconState, ssItemNames, ssItemImageIndex,
                          ssSectionScrollPos, ssSectionHint, ssSectionOpen, ssItemHint, ssItemEnabled});
  Fill(20, 50);
  for (int s = 0; s < 20; ++s) {
    Section(s).SetHint("hint " + std::to_string(s));
    Section(s).SetUseSmallImages(s % 2 == 1);
    Section(s).ScrollPos = s * 3;
    Section(s).SetListIndex(s % 4);
    // Steps of 7 touch items 0, 7, ... 49, which is 8 of the 50 in each section. The rest keep
    // their defaults, so the comparison also notices a value that spills over to a neighbour.
    for (int i = 0; i < 50; i += 7) {
      Item(s, i).SetImageIndex(i + s);
      Item(s, i).SetHint("h" + std::to_string(i));
      Item(s, i).SetEnabled(false);
      Item(s, i).SetTag(i);
    }
  }
  bar->SetActiveSection(13);
  // The flag picks what each medium is held to: scroll positions for the store, tags for the
  // section file. An ASSERT that fails in here leaves only the lambda, and the test goes on with
  // its next step.
  auto same = [&](TZYKButtonBar& other, bool file) {
    ASSERT_EQ(other.Sections().Count(), 20);
    for (int s = 0; s < 20; ++s) {
      TZYKButtonBarSection& o = *other.Sections()[s];
      EXPECT_EQ(o.Caption(), Section(s).Caption());
      EXPECT_EQ(o.Hint(), Section(s).Hint());
      EXPECT_EQ(o.UseSmallImages(), Section(s).UseSmallImages());
      EXPECT_EQ(o.ListIndex(), Section(s).ListIndex());
      if (!file) {
        EXPECT_EQ(o.ScrollPos, s * 3);  // survives the icon state that resets it
      }
      ASSERT_EQ(o.Items().Count(), 50);
      for (int i = 0; i < 50; ++i) {
        const TZYKButtonBarItem& a = *o.Items()[i];
        const TZYKButtonBarItem& b = Item(s, i);
        ASSERT_EQ(a.Caption(), b.Caption());
        EXPECT_EQ(a.ImageIndex(), b.ImageIndex());
        EXPECT_EQ(a.Hint(), b.Hint());
        EXPECT_EQ(a.Enabled(), b.Enabled());
        if (file) {
          EXPECT_EQ(a.Tag(), b.Tag());
        }
      }
    }
  };
  bar->IniStoreSections(*ini);
  // The second bar lives on the same form and reads through the same ini control, so the section
  // must have been written before this call.
  TZYKButtonBar* fromStore = Restored();
  same(*fromStore, false);
  EXPECT_EQ(fromStore->ActiveSection(), 13);
  const std::string file = FilePath("bar.sections");
  bar->StoreSectionsToFile(file);
  auto* fromFile = New<TZYKButtonBar>(form);
  fromFile->LoadSectionsFromFile(file);
  same(*fromFile, true);
}

TEST_F(ButtonBarStore, ADamagedSectionFileLeavesTheBarAndTheFileAndRaises) {
  Fill(2, 2);
  const std::string file = FilePath("damaged.sections");
  {
    std::ofstream out(file, std::ios::binary);
    out << "TPF0\x16TZYKButtonBarStoreComp\x00\x08Sections\x0e\x01";  // cut off inside the collection
  }
  // Taken after the block above has closed the stream, so the size counts everything that was
  // written.
  const auto size = std::filesystem::file_size(file);
  // With SaveAndRestore on and the event naming this very file, the bar has a place of its own to
  // save to. The size check after the failed load shows that the load didn't write there.
  bar->SetSaveAndRestore(true);
  // The name is captured by value because the bar lives until TearDown, when the test's locals are
  // gone, and the handler can still be called then.
  bar->OnGetSectionStoreFilename = [file](TObject*, std::string& name) { name = file; };
  EXPECT_THROW(bar->LoadSectionsFromFile(file), Exception);
  // The failed load must not have emptied or partly replaced the sections; both count and captions
  // are still those made by Fill.
  EXPECT_EQ(bar->Sections().Count(), 2);
  EXPECT_EQ(Captions(1), "I1.0,I1.1");
  EXPECT_EQ(std::filesystem::file_size(file), size);
  // A file that does not exist is no error.
  bar->LoadSectionsFromFile(FilePath("missing.sections"));
  EXPECT_EQ(bar->Sections().Count(), 2);
}

TEST_F(ButtonBarStore, WithoutAStoreTheEventsRunAndNothingIsWritten) {
  std::vector<std::string> heard;
  auto* other = New<TZYKButtonBar>(form);
  other->AddNamedSection("kept");
  // Both handlers hold references to the local list. That works because this bar is freed inside
  // the test, while the list still exists.
  other->OnIniReadData = [&](TObject*, TZYKIniCtrl* from, const std::string& section) {
    heard.push_back("read " + section + (from ? " ini" : " none"));
  };
  other->OnIniWriteData = [&](TObject*, TZYKIniCtrl* to, const std::string& section) {
    heard.push_back("write " + section + (to ? " ini" : " none"));
  };
  other->SetIniUse(ioUseLink);  // without a link: as with no store
  std::string text = ComponentToText(other);
  other->Free();
  // Adding a section, setting the use, streaming to text and freeing raise one write event between
  // them and no read. The section name is passed along even though the control is null.
  EXPECT_EQ(heard, (std::vector<std::string>{"write Common none"}));
  EXPECT_TRUE(Stored().empty());
  // SaveAndRestore without a file name: neither file nor store.
  auto* filed = New<TZYKButtonBar>(form);
  filed->SetSaveAndRestore(true);
  // Here the link is a working one, so a section that is still empty after Free shows that
  // SaveAndRestore kept the bar away from the store.
  filed->SetIniLink(ini);
  filed->SetIniUse(ioUseLink);
  filed->Free();
  EXPECT_TRUE(Stored().empty());
  (void)text;
}

TEST_F(ButtonBarStore, AnEmptyStoreKeepsTheDesignedSectionsAndALoadedBarRestoresAndSaves) {
  // The form brings its own ini control, with the same target and file name as the fixture's, so
  // it works on the section that SetUp has emptied. Ini stands before Bar, which refers to it by
  // name.
  const std::string layout =
      "object Saved: TForm\n"
      "  object Ini: TZYKIniCtrl\n    Target = itIniFile\n    IniFile = 'bars'\n  end\n"
      "  object Bar: TZYKButtonBar\n    Width = 100\n    Height = 200\n    IniLink = Ini\n    IniUse = ioUseLink\n"
      "    Sections = <\n      item\n        Caption = 'Designed'\n        Items = <>\n      end>\n  end\nend\n";
  auto load = [&] {
    auto* saved = New<TForm>(Application);
    TextToComponent(layout, saved);
    return saved;
  };
  TForm* first = load();
  auto* loaded = Cast<TZYKButtonBar>(first->FindComponent("Bar"));
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->Sections().Count(), 1);
  EXPECT_EQ(loaded->Sections()[0]->Caption(), "Designed");
  // This section exists only in the running bar. Freeing the form must save it, as the layout text
  // never changes.
  loaded->AddNamedSection("Added");
  first->Free();
  TForm* second = load();
  loaded = Cast<TZYKButtonBar>(second->FindComponent("Bar"));
  // Two, not three: the stored sections replace the designed one instead of being added to it.
  // "Added" can only have come from the store.
  ASSERT_EQ(loaded->Sections().Count(), 2);
  EXPECT_EQ(loaded->Sections()[1]->Caption(), "Added");
  // Both forms belong to Application, and TearDown frees only the fixture's form, so the test has
  // to free them.
  second->Free();
}

TEST_F(ButtonBarStore, AGlobalImageListTravelsInTheFormFileByName) {
  // The global container is there only once its unit is initialized, and something earlier may
  // already have done that, hence the check.
  if (!UnitInitialized(ZYKContainerUnit)) InitializeUnit(ZYKContainerUnit);
  ASSERT_NE(ZYKContainer, nullptr);
  TZYKCustomImageList* global = ZYKContainer->ImageList();
  ASSERT_NE(global, nullptr);
  bar->SetLargeImageList(global);
  bar->SetIniKey("");
  Fill(1, 1);
  const std::string text = ComponentToText(bar);
  // Image indices, list indices and places are written also where they are 0.
  EXPECT_NE(text.find("ImageIndex = 0"), std::string::npos) << text;
  EXPECT_NE(text.find("Index = 0\n"), std::string::npos) << text;
  // The global list is written as a name under InternalLL, and the ordinary LargeImageList
  // reference must then be missing.
  EXPECT_NE(text.find("InternalLL = 'ZYKIML30'"), std::string::npos) << text;
  EXPECT_EQ(text.find("LargeImageList"), std::string::npos) << text;
  EXPECT_EQ(text.find("IniKey"), std::string::npos) << text;
  auto* copy = New<TZYKButtonBar>(form);
  TextToComponent(text, copy);
  // Compares pointers: reading the name leads back to the one shared list and doesn't create
  // another.
  EXPECT_EQ(copy->LargeImageList(), global);
  EXPECT_EQ(copy->IniKey(), "ButtonBar");
}

}  // namespace
}  // namespace zyk
