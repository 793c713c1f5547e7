// What the component editors share: the verb captions in the order of their enumeration, the Boolean suffixes and
// the test for data-aware controls.
#include <gtest/gtest.h>

#include <string>

#include <zyk/controls/labels/custom_label.h>
#include <zyk/data/labels/db_labels.h>
#include <zyk/design/editors/verb_captions.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

/// A class whose name holds "TZYKDB" inside it.
class TMyTZYKDBThing : public TComponent {
  ZYK_LOCAL_CLASS(TMyTZYKDBThing, TComponent)
};

void TMyTZYKDBThing::Describe(ClassBuilder<TMyTZYKDBThing>&) {}

namespace {

class VerbCaptionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitializeUnit(VerbCaptionsUnit); }
};

TEST_F(VerbCaptionsTest, SeventyCaptionsInTheOrderOfTheEnumeration) {
  ASSERT_EQ(PE->Count(), 70);
  EXPECT_EQ(PE->Strings(0), "AutoSize");
  EXPECT_EQ(PE->Strings(4), "[DB] No Caption available");
  EXPECT_EQ(PE->Strings(46), "Horizontal Line");
  EXPECT_EQ(PE->Strings(51), "Set TrackMaxWidth + Height");
  EXPECT_EQ(PE->Strings(68), "Select Image");
  EXPECT_EQ(PE->Strings(69), " unavailable");  // with its leading blank
  EXPECT_EQ(PeCaption(TZYKPeCst::NoBitmap), "[DB] No Bitmap");
  EXPECT_EQ(PeCaption(TZYKPeCst::Transparent), "Transparent");
  // The enumeration is published: its names are the values without a prefix, one per caption.
  const TypeInfo* info = ZykTypeInfo(static_cast<TZYKPeCst*>(nullptr));
  ASSERT_EQ(info->names.size(), 70u);
  EXPECT_EQ(info->names[0], "AutoSize");
  EXPECT_EQ(info->names[69], "unavailable");
  EXPECT_EQ(info->ValueOf("SelectImage"), 68);
}

TEST_F(VerbCaptionsTest, BooleanCaptionsEndInTheStateWithOneBlankBefore) {
  EXPECT_EQ(BoolStr[false], " [False]");
  EXPECT_EQ(BoolStr[false].size(), 8u);
  EXPECT_EQ(BoolStr[true].size(), 7u);
  EXPECT_EQ(BoolCaption(PeCaption(TZYKPeCst::Transparent), true), "Transparent [True]");
  EXPECT_EQ(BoolCaption("AutoSize", false), "AutoSize [False]");
}

TEST_F(VerbCaptionsTest, DataAwareMeansTZYKDBAnywhereInTheClassName) {
  Owned<TComponent> dbLabel(New<TZYKDBLabel>(nullptr));
  Owned<TComponent> dbSimple(New<TZYKDBSimpleLabel>(nullptr));
  Owned<TComponent> label(New<TZYKLabel>(nullptr));
  Owned<TComponent> inside(New<TMyTZYKDBThing>(nullptr));
  EXPECT_TRUE(ZYKCPIsDBControl(dbLabel.Get()));
  EXPECT_TRUE(ZYKCPIsDBControl(dbSimple.Get()));
  EXPECT_FALSE(ZYKCPIsDBControl(label.Get()));
  EXPECT_TRUE(ZYKCPIsDBControl(inside.Get()));
}

TEST_F(VerbCaptionsTest, MoreCaptionsAreAppended) {
  AddPeCaptions({"First", "Second"});
  EXPECT_EQ(PE->Count(), 72);
  EXPECT_EQ(PE->Strings(71), "Second");
  PE->Delete(71);
  PE->Delete(70);
}

}  // namespace
}  // namespace zyk
