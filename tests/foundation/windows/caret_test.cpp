/*
 * Drives a caret component and reads the result back from the test desktop's own caret record.
 * Setters store the size, style and picture mode, and BuildCaret turns them into a system caret,
 * so a new size or pattern is looked at after that call. Enable and Disable bracket the blink
 * rate, which is a setting of the whole system and not of one caret.
 */
#include <zyk/foundation/controls/caret.h>

#include <gtest/gtest.h>

#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {
namespace {

const user::Caret& SystemCaret() { return user::TheDesktop().caret; }

struct CaretFixture : ::testing::Test {
  // Members are destroyed in reverse order: the caret goes before the form it was created with,
  // and both go before the desktop.
  TestUi ui;
  Owned<TForm> form{New<TForm>(nullptr)};
  Owned<TZYKCaret> caret{New<TZYKCaret>(form.Get())};
};

TEST_F(CaretFixture, DefaultsAndTheShapeOfEachStyle) {
  EXPECT_EQ(caret->Width(), 2);
  EXPECT_EQ(caret->Height(), 10);
  EXPECT_EQ(caret->Style(), csDefault);
  EXPECT_EQ(caret->BlinkRate(), win::GetCaretBlinkTime());

  struct Case {
    TZYKCaretStyles style;
    uint16_t defaultHeight;
    int width, height;
  };
  // Word 0 is the width, word 1 the height and word 4 the height for csDefault, which ignores the
  // width: 8 and 16 give 1 by 16. csUnder keeps the 8 but is 1 high.
  caret->SetWord(0, 8);
  for (const Case& c : {Case{csDefault, 16, 1, 16}, Case{csUnder, 0, 8, 1}, Case{csOver, 0, 8, 1},
                        Case{csBlock, 0, 8, 10}, Case{csUnderBlock, 0, 8, 10}}) {
    caret->SetStyle(c.style);
    caret->SetWord(4, c.defaultHeight);
    caret->BuildCaret();
    EXPECT_EQ(SystemCaret().hwnd, form->Handle());
    EXPECT_EQ(SystemCaret().width, c.width) << c.style;
    EXPECT_EQ(SystemCaret().height, c.height) << c.style;
  }
  caret->SetWord(0, 30);  // stored only
  EXPECT_EQ(SystemCaret().width, 8);
  caret->SetPos(2, 5);
  EXPECT_EQ(caret->GetPos(2), 0);
  caret->SetPos(1, 5);
  EXPECT_EQ(caret->GetPos(1), 5);
}

TEST_F(CaretFixture, BitmapsTiledOrStretchedLeaveThePictureAlone) {
  Owned<TBitmap> picture(New<TBitmap>());
  picture->SetSize(2, 2);
  picture->Canvas().SetPixels(0, 0, clRed);
  picture->Canvas().SetPixels(1, 0, clBlue);
  picture->Canvas().SetPixels(0, 1, clLime);
  picture->Canvas().SetPixels(1, 1, clWhite);
  caret->SetBitmap(picture.Get());
  caret->SetStyle(csBitmap);
  caret->SetWord(0, 4);
  caret->SetWord(1, 20);
  caret->SetCaretBmpMode(cbTile);
  caret->BuildCaret();
  ASSERT_EQ(SystemCaret().width, 4);
  ASSERT_EQ(SystemCaret().height, 20);
  const auto& tiled = SystemCaret().pattern;
  ASSERT_EQ(tiled.size(), 80u);
  // The pattern runs row by row, 4 pixels to a row, so 19 * 4 + 3 = 79 is its last index. Tiling
  // repeats the 2 by 2 picture by remainder: 3 % 2 and 19 % 2 pick its pixel (1, 1).
  EXPECT_EQ(tiled[2], 0xFF0000u);           // (2, 0): red again
  EXPECT_EQ(tiled[19 * 4 + 3], 0xFFFFFFu);  // (3, 19): white
  caret->SetCaretBmpMode(cbStretch);
  caret->BuildCaret();
  EXPECT_EQ(SystemCaret().pattern[1], 0xFF0000u);  // the left half of the top rows stays red
  EXPECT_EQ(caret->Bitmap()->Width(), 2);
  EXPECT_EQ(caret->Bitmap()->Canvas().Pixels(1, 0), clBlue);
  caret->SetCaretBmpMode(cbBmpSize);
  caret->BuildCaret();
  EXPECT_EQ(SystemCaret().width, 2);
}

TEST_F(CaretFixture, BlinkTimeWhileShownAndDesignTime) {
  const win::UINT found = win::GetCaretBlinkTime();
  caret->SetBlinkRate(100);
  caret->Enable();
  EXPECT_EQ(win::GetCaretBlinkTime(), 100u);
  EXPECT_EQ(SystemCaret().hidden, 0);
  caret->Disable();
  EXPECT_EQ(win::GetCaretBlinkTime(), found);
  // Drop the caret made above, or the zero handle at the end could not show that Enable creates
  // nothing at design time.
  caret->DestroyCaret();
  EXPECT_EQ(SystemCaret().hwnd, win::HWND{0});

  Owned<TForm> designed(New<TForm>(nullptr));
  designed->SetDesigning(true);
  Owned<TZYKCaret> idle(New<TZYKCaret>(designed.Get()));
  idle->Enable();
  EXPECT_EQ(SystemCaret().hwnd, win::HWND{0});
}

TEST_F(CaretFixture, AssignAndTheImageListReference) {
  Owned<TZYKCaret> other(New<TZYKCaret>(form.Get()));
  other->SetBlinkRate(250);
  other->SetWord(0, 7);
  other->SetStyle(csBlock);
  other->SetCaretBmpMode(cbTile);
  caret->Assign(other.Get());
  caret->Assign(form.Get());  // ignored
  EXPECT_EQ(caret->BlinkRate(), 250);
  EXPECT_EQ(caret->Width(), 7);
  EXPECT_EQ(caret->Style(), csBlock);
  // The picture mode is not carried over: the source has cbTile, yet the target keeps its own.
  EXPECT_EQ(caret->CaretBmpMode(), cbBmpSize);

  Owned<TZYKBitmapList> list(New<TZYKBitmapList>(nullptr));
  TBitmap* image = list->Items(list->Add(nullptr))->Bitmap();
  image->SetSize(3, 5);
  caret->SetImageList(list.Get());
  // Fetches the image from the list. The caret then holds its own picture, which stays 5 high
  // after the list is gone.
  caret->GetIMLChange();
  EXPECT_EQ(caret->Bitmap()->Height(), 5);
  image->SetSize(3, 9);  // the caret is not told
  EXPECT_EQ(caret->Bitmap()->Height(), 5);
  list.Reset();
  EXPECT_EQ(caret->ImageList(), nullptr);
  caret->GetIMLChange();  // nothing without a list
  EXPECT_EQ(caret->Bitmap()->Height(), 5);
}

}  // namespace
}  // namespace zyk
