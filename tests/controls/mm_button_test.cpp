// The button-face button: the face of each state and the faces that stand in for missing ones, a face sized to
// the button or the button to the face, the hit test on the face's visible pixels however the face is placed,
// and the face blocks of the form file, old and new.
#include <gtest/gtest.h>

#include <cstring>

#include <zyk/controls/buttons/mm_button.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>

#include "support/library_application.h"

namespace zyk {

/// A button of an older version: it also writes the raw blocks that only the reading side still knows.
class TOldMMButton : public TZYKMMButton {
  ZYK_LOCAL_CLASS(TOldMMButton, TZYKMMButton)
 public:
  TZYKButtonFaceIndices oldIndices{};
  int32_t oldTransCol = 0;
  void DefineProperties(TFiler& filer) override {
    Inherited::DefineProperties(filer);
    filer.DefineProperty(
        "ButtonFaceIndices", nullptr,
        [this](TWriter& writer) {
          for (int i = 0; i < 7; ++i) {
            writer.Write(&oldIndices[static_cast<size_t>(i)].ListIndex, 4);
            writer.Write(&oldIndices[static_cast<size_t>(i)].ImageIndex, 4);
          }
        },
        true);
    filer.DefineProperty(
        "ButtonFaceTransCol", nullptr, [this](TWriter& writer) { writer.Write(&oldTransCol, 4); }, true);
  }
};

void TOldMMButton::Describe(ClassBuilder<TOldMMButton>&) {}

namespace {

constexpr TColor kFormColor = clLime;

class MMButton : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKMMButton, TOldMMButton, TZYKImageList>();
    form = New<TForm>(Application);
    form->SetName("Form");
    form->SetBounds(30, 30, 300, 200);
    form->SetColor(kFormColor);
    faces = New<TZYKImageList>(form);
    faces->SetName("Faces");
    // List items, one picture each: 0 a red disc on white; 1: a blue disc on white; 2: 40 x 30 yellow; 3: 10 x 10,
    // black top-left quarter.
    AddFace(20, 20, [](int x, int y) { return (x - 10) * (x - 10) + (y - 10) * (y - 10) < 64 ? clRed : clWhite; });
    AddFace(20, 20, [](int x, int y) { return (x - 10) * (x - 10) + (y - 10) * (y - 10) < 64 ? clBlue : clWhite; });
    AddFace(40, 30, [](int, int) { return clYellow; });
    AddFace(10, 10, [](int x, int y) { return x < 5 && y < 5 ? clBlack : clWhite; });
    button = New<TZYKMMButton>(form);
    button->SetName("Face");
    button->SetParent(form);
    button->SetBounds(10, 10, 20, 20);
    button->OnClick = ui.Record("click");
    ui.Show(form);
  }
  void TearDown() override { form->Free(); }
  template <class F>
  void AddFace(int w, int h, F color) {
    Owned<TBitmap> image = MakeOwned<TBitmap>();
    image->SetSize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image->Canvas().SetPixels(x, y, color(x, y));
    faces->Add(nullptr);
    TZYKImageListItem* item = faces->Items(faces->Count() - 1);
    item->SetWidth(w);
    item->SetHeight(h);
    item->Add(image.Get(), nullptr);
  }
  void Use(std::initializer_list<std::pair<TZYKButtonState, int>> entries) {
    TZYKButtonFaceIndices indices;
    for (auto& e : indices) e = ZYKFaceIndex(99, 0);  // no such item: no face of its own
    for (auto [state, item] : entries) indices[state] = ZYKFaceIndex(item, 0);
    button->SetButtonFaceIndices(indices);
    button->SetButtonFaceImageList(faces);
    ui.Pump();
  }
  TColor At(int x, int y) { return ui.Pixel(button, TPoint{x, y}); }
  int Clicks() { return static_cast<int>(std::count(ui.Journal().begin(), ui.Journal().end(), "click")); }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKImageList* faces = nullptr;
  TZYKMMButton* button = nullptr;
};

TEST_F(MMButton, WithoutAFaceListOnlyTheBackgroundShows) {
  EXPECT_TRUE(button->AllowTransparency());
  EXPECT_FALSE(button->AllowMouseOver());
  button->SetColor(clAqua);
  button->SetCaption("Hi");
  ui.Pump();
  for (const TPoint p : {TPoint{1, 1}, TPoint{10, 10}, TPoint{5, 12}, TPoint{15, 8}}) EXPECT_EQ(At(p.X, p.Y), clAqua);
  button->SetDesigning(true);
  button->Invalidate();
  ui.Pump();
  EXPECT_EQ(At(0, 10), clBlack);  // the dashed outline
  button->SetDesigning(false);
}

TEST_F(MMButton, EachStateShowsItsFaceOrTheUpOrDownFaceInItsPlace) {
  Use({{bsUp, 0}, {bsDown, 1}});
  EXPECT_EQ(At(10, 10), clRed);
  EXPECT_EQ(At(0, 0), kFormColor);  // opaque: drawn without the white, on the button's colour (the form's)
  ui.MoveTo(button);
  ui.Press();
  EXPECT_EQ(At(10, 10), clBlue);
  ui.Release();
  EXPECT_EQ(At(10, 10), clRed);
  // The hot state shows the up face, the option-set state the down face.
  button->SetAllowMouseOver(true);
  button->SetGroupIndex(1);
  button->SetAllowAllUp(true);
  button->StateChange(bsMouseOver);
  ui.Pump();
  EXPECT_EQ(At(10, 10), clRed);
  button->SetPressed(true);
  ui.Pump();
  EXPECT_EQ(button->State(), bsOptionSet);
  EXPECT_EQ(At(10, 10), clBlue);

  // A missing up face paints nothing in the up state; the down face still shows when pressed.
  button->SetPressed(false);
  button->SetGroupIndex(0);
  button->SetAllowMouseOver(false);
  Use({{bsDown, 1}});
  form->Invalidate();
  ui.Pump();
  EXPECT_EQ(button->State(), bsUp);
  EXPECT_EQ(At(10, 10), kFormColor);
  button->StateChange(bsDown);
  EXPECT_EQ(button->State(), bsDown);
  EXPECT_FALSE(button->IsFaceEmpty(bsDown));
  ui.Pump();
  EXPECT_EQ(At(10, 10), clBlue);
  button->StateChange(bsUp);
}

TEST_F(MMButton, TheHitTestFollowsTheVisibleFace) {
  Use({{bsUp, 0}, {bsDown, 1}});
  button->SetTransCol();
  EXPECT_EQ(button->TransCol(), clWhite);
  ui.Click(button, TPoint{1, 1});  // a white corner
  EXPECT_EQ(Clicks(), 0);
  ui.Click(button, TPoint{10, 10});
  EXPECT_EQ(Clicks(), 1);
  // While hot, a state without its own face, the button is never hit.
  button->SetAllowMouseOver(true);
  ui.MoveTo(button, TPoint{10, 10});
  ASSERT_EQ(button->State(), bsMouseOver);
  ui.Press();
  ui.Release();
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(MMButton, ScaledAndTiledFacesAreHitWhereTheirPixelsShow) {
  // Face 3 is black in its top-left quarter only.
  button->SetBounds(10, 10, 40, 40);
  Use({{bsUp, 3}, {bsDown, 3}});
  button->SetTransCol();
  struct Case {
    TZYKBitmapStyle style;
    TPoint hit, miss;
  };
  for (const Case c : {Case{sbNone, {3, 3}, {7, 7}}, Case{sbStretch, {15, 15}, {25, 5}},
                       Case{sbTile, {12, 2}, {17, 17}}, Case{sbTile, {33, 33}, {37, 31}},
                       Case{sbKeepAspRatio, {18, 3}, {21, 21}}, Case{sbCenter, {17, 17}, {23, 23}}}) {
    button->SetButtonFaceStyle(c.style);
    ui.Pump();
    ASSERT_EQ(At(c.hit.X, c.hit.Y), clBlack) << c.style;
    ASSERT_NE(At(c.miss.X, c.miss.Y), clBlack) << c.style;
    ui.Journal().clear();
    ui.Click(button, c.hit);
    EXPECT_EQ(Clicks(), 1) << "style " << c.style << " at " << c.hit.X << "," << c.hit.Y;
    ui.Click(button, c.miss);
    EXPECT_EQ(Clicks(), 1) << "style " << c.style << " at " << c.miss.X << "," << c.miss.Y;
    if (const char* dir = std::getenv("ZYK_PICTURES"))
      ui.SavePicture(std::string(dir) + "/mm_button_" + std::to_string(c.style) + ".png");
  }
  // Pressed on the face and released outside the button: no click.
  button->SetButtonFaceStyle(sbStretch);
  ui.Pump();
  ui.Journal().clear();
  ui.MoveTo(button, TPoint{5, 5});
  ui.Press();
  ui.MoveTo(button, TPoint{-20, 5});
  ui.Release();
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(MMButton, AutosizeTakesTheFaceSizeOrTwentyPixels) {
  Use({{bsUp, 2}});
  button->SetButtonFaceStyle(sbAutosize);
  ui.Pump();
  EXPECT_EQ(button->Width(), 40);
  EXPECT_EQ(button->Height(), 30);
  auto* empty = New<TZYKImageList>(form);
  empty->Add(nullptr);
  button->SetButtonFaceImageList(empty);
  ui.Pump();
  EXPECT_EQ(button->Width(), 20);
  EXPECT_EQ(button->Height(), 20);
}

TEST_F(MMButton, ThePressedCaptionMovesByCaptionDown) {
  button->SetBounds(10, 10, 60, 30);
  Use({{bsUp, 2}, {bsDown, 2}});
  button->SetButtonFaceStyle(sbStretch);
  button->SetCaption("I");
  button->Font().SetColor(clBlack);
  auto firstDark = [&] {
    for (int x = 0; x < 60; ++x)
      for (int y = 0; y < 30; ++y)
        if (At(x, y) == clBlack) return TPoint{x, y};
    return TPoint{-1, -1};
  };
  ui.Pump();
  const TPoint up = firstDark();
  ASSERT_GE(up.X, 0);
  button->SetCaptionDown(2);
  button->StateChange(bsDown);
  ui.Pump();
  EXPECT_EQ(firstDark(), (TPoint{up.X + 2, up.Y + 2}));
}

TEST_F(MMButton, TheFormFileKeepsSevenFacesAndTheTransparentColour) {
  TZYKButtonFaceIndices indices;
  for (int i = 0; i < 8; ++i) indices[static_cast<size_t>(i)] = ZYKFaceIndex(i, 10 + i);
  button->SetButtonFaceImageList(faces);
  button->SetTransCol();  // from the up face, the disc on white
  button->SetButtonFaceIndices(indices);
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("ButtonFaceIndicesNew = {"), std::string::npos) << text;
  EXPECT_NE(text.find("ButtonFaceTransColNew = {"), std::string::npos) << text;
  // The block holds seven list indexes, then seven image indexes, little-endian.
  Owned<TMemoryStream> binary = MakeOwned<TMemoryStream>();
  WriteComponentToStream(*binary, form);
  const auto* bytes = static_cast<const uint8_t*>(binary->Memory());
  const std::string all(reinterpret_cast<const char*>(bytes), static_cast<size_t>(binary->Size()));
  const size_t at = all.find("ButtonFaceIndicesNew");
  ASSERT_NE(at, std::string::npos);
  const size_t data = at + std::string("ButtonFaceIndicesNew").size() + 1;  // then the binary tag
  int32_t count;
  std::memcpy(&count, all.data() + data, 4);
  EXPECT_EQ(count, 56);
  std::vector<int32_t> stored(14);
  std::memcpy(stored.data(), all.data() + data + 4, 56);
  EXPECT_EQ(stored, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16}));

  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* loaded = Cast<TZYKMMButton>(copy->FindComponent("Face"));
  ASSERT_NE(loaded, nullptr);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(loaded->ButtonFaceIndex(static_cast<TZYKButtonState>(i)), ZYKFaceIndex(i, 10 + i)) << i;
  EXPECT_EQ(loaded->ButtonFaceIndex(bsDisabledDown), ZYKFaceIndex(0, 0));  // not kept
  EXPECT_EQ(loaded->TransCol(), clWhite);
  EXPECT_EQ(loaded->ButtonFaceImageList(), Cast<TZYKImageList>(copy->FindComponent("Faces")));
  copy->Free();
}

TEST_F(MMButton, AFormOfAnOlderVersionLoadsItsFacesAndColour) {
  auto* old = New<TOldMMButton>(form);
  old->SetName("Old");
  old->SetParent(form);
  for (int i = 0; i < 7; ++i) old->oldIndices[static_cast<size_t>(i)] = ZYKFaceIndex(100 + i, 200 + i);
  old->oldTransCol = 0x123456;
  Owned<TMemoryStream> binary = MakeOwned<TMemoryStream>();
  WriteComponentToStream(*binary, form);
  binary->SetPosition(0);
  auto* copy = New<TForm>(Application);
  ReadComponentFromStream(*binary, copy);
  auto* loaded = Cast<TOldMMButton>(copy->FindComponent("Old"));
  ASSERT_NE(loaded, nullptr);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(loaded->ButtonFaceIndex(static_cast<TZYKButtonState>(i)), ZYKFaceIndex(100 + i, 200 + i)) << i;
  EXPECT_EQ(loaded->TransCol(), static_cast<TColor>(0x123456));
  copy->Free();
}

}  // namespace
}  // namespace zyk
