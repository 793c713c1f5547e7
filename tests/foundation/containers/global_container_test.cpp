/*
 * Covers the program-wide container and the control that carries its lists in a form file. The
 * fixture initializes the unit before each test and finalizes units after it, and ZYKContainer is
 * used only in between. At run time the control works on the global lists directly; at design time
 * it has a container of its own and copies edits across. The last test covers how references to
 * global lists are written and read.
 */
#include <zyk/foundation/containers/global_container.h>

#include <gtest/gtest.h>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/forms/form.h>
#include "stream_fixture.h"

namespace zyk {
namespace {

class GlobalContainer : public ::testing::Test {
 protected:
  void SetUp() override { InitializeUnit(ZYKContainerUnit); }
  void TearDown() override { FinalizeUnits(); }

  static void AddLines(TZYKStringList& list, const std::string& text) {
    // Each call adds a new item with one line and does not extend an earlier one.
    list.Items(list.Add(nullptr))->Items()->Add(text);
  }
};

TEST_F(GlobalContainer, EmptyListsStoreNoBlockAndOneBlockReplacesOneList) {
  Owned<TZYKContainerCtrl> ctrl(New<TZYKContainerCtrl>(nullptr));
  // At run time the control hands out the global container itself, so storing or reading the
  // control works on the shared lists.
  EXPECT_EQ(ctrl->Container(), ZYKContainer);
  Owned<TMemoryStream> empty(New<TMemoryStream>());
  WriteComponentToStream(*empty, ctrl.Get());
  const Bytes emptyForm = BytesOf(*empty);
  // Looks for the name of the block in the raw form bytes. The - 1 leaves out the literal's
  // closing zero; with it the search could miss a name that is there, and the test would pass
  // wrongly.
  EXPECT_EQ(std::search(emptyForm.begin(), emptyForm.end(), std::begin("StringList"), std::end("StringList") - 1),
            emptyForm.end());

  AddLines(*ZYKContainer->StringList(), "saved");
  Owned<TMemoryStream> form(New<TMemoryStream>());
  WriteComponentToStream(*form, ctrl.Get());

  // Another form's lists: the stored string list replaces the global one, the rest stay.
  ZYKContainer->StringList()->Clear();
  AddLines(*ZYKContainer->StringList(), "other");
  // The wave list was empty when the form was written, so no block for it was stored and reading
  // leaves this item alone.
  ZYKContainer->WaveList()->Add(nullptr);
  form->SetPosition(0);
  Owned<TZYKContainerCtrl> read(New<TZYKContainerCtrl>(nullptr));
  ReadComponentFromStream(*form, read.Get());
  ASSERT_EQ(ZYKContainer->StringList()->Count(), 1);
  EXPECT_EQ(ZYKContainer->StringList()->Items(0)->Items()->Text(), "saved\r\n");
  EXPECT_EQ(ZYKContainer->WaveList()->Count(), 1);
}

TEST_F(GlobalContainer, ChangesOfAListReachTheContainersLinks) {
  Owned<TZYKChangeLink> link(New<TZYKChangeLink>());
  int calls = 0;
  link->OnChange = [&](TObject* sender) {
    // The link hears of the container, not of the bitmap list that changed, so a listener cannot
    // tell from the sender which list it was.
    EXPECT_EQ(sender, ZYKContainer);
    ++calls;
  };
  ZYKContainer->RegisterChanges(link.Get());
  ZYKContainer->BitmapList()->Add(nullptr);
  EXPECT_EQ(calls, 1);
}

TEST_F(GlobalContainer, DesignTimeCopiesIntoTheGlobalListsAndRemovalClearsThem) {
  Owned<TForm> form(New<TForm>(nullptr));
  // Set before the control is made, because the control then gets a container of its own, as the
  // assertion below confirms.
  form->SetDesigning(true);
  // A plain pointer, since the form owns the control. It is freed by hand further down to test its
  // removal.
  auto* ctrl = New<TZYKContainerCtrl>(form.Get());
  ASSERT_NE(ctrl->Container(), ZYKContainer);
  Owned<TZYKStringList> edited(New<TZYKStringList>(nullptr));
  AddLines(*edited, "designed");
  ctrl->Container()->SetStringList(edited.Get());  // as a list editor hands back its work
  ASSERT_EQ(ZYKContainer->StringList()->Count(), 1);
  EXPECT_EQ(ZYKContainer->StringList()->Items(0)->Items()->Text(), "designed\r\n");

  // A second one is refused, and its removal leaves the global lists alone.
  EXPECT_THROW(New<TZYKContainerCtrl>(form.Get()), ZYKEOneInstError);
  EXPECT_EQ(ZYKContainer->StringList()->Count(), 1);
  // Removing the accepted control empties the global list, which the refused one did not.
  ctrl->Free();
  EXPECT_EQ(ZYKContainer->StringList()->Count(), 0);
}

TEST_F(GlobalContainer, GlobalIdents) {
  EXPECT_TRUE(ZYKIsGlobalIdent(ZYKContainer->BitmapList()));
  EXPECT_TRUE(ZYKIsGlobalIdent(ZYKContainer->ImageList()));
  EXPECT_FALSE(ZYKIsGlobalIdent(nullptr));
  Owned<TZYKBitmapList> own(New<TZYKBitmapList>(nullptr));
  EXPECT_FALSE(ZYKIsGlobalIdent(own.Get()));

  // Written and read back through a property of a form file.
  Owned<TMemoryStream> s(New<TMemoryStream>());
  {
    Owned<TWriter> writer(New<TWriter>(*s));
    ZYKWriteGlobalIdent(*writer, ZYKContainer->ImageList());
    ZYKWriteGlobalIdent(*writer, ZYKContainer->BitmapList());
    // Names neither of the two lists. Reading it gives null and does not raise.
    writer->WriteString("ZYKWVL30");
  }
  s->SetPosition(0);
  Owned<TReader> reader(New<TReader>(*s));
  EXPECT_EQ(ZYKReadGlobalIdent(*reader), ZYKContainer->ImageList());
  EXPECT_EQ(ZYKReadGlobalIdent(*reader), ZYKContainer->BitmapList());
  EXPECT_EQ(ZYKReadGlobalIdent(*reader), nullptr);
}

}  // namespace
}  // namespace zyk
