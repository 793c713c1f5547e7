/*
 * Pins the numeric values of the drawing enums, flag sets and lookup tables, so that reordering an
 * enum or changing a table shows up as a failure.
 */
#include <zyk/foundation/graphics/drawing_types.h>

#include <gtest/gtest.h>

namespace zyk {
namespace {

TEST(DrawingTypes, FocusStyleGivesTheOptionOfItsRectangle) {
  struct Case {
    TZYKGlyphTextFocusStyle style;
    uint16_t bits;
  };
  // Each of the three text and glyph styles maps to one bit, while fcControl and fcNone both give
  // an empty set.
  const Case cases[] = {{fcControl, 0}, {fcText, 0x0040}, {fcGlyph, 0x0080}, {fcGlyphText, 0x0100}, {fcNone, 0}};
  for (const Case& c : cases) EXPECT_EQ(ZYKDrawTextStylesBits(ZYKConvertFocusStyle(c.style)), c.bits) << c.style;
}

TEST(DrawingTypes, AlignmentFlagsCombineRowAndColumn) {
  EXPECT_EQ(ZYKAlignFlags(agCenter), 5);
  EXPECT_EQ(ZYKAlignFlags(agBottomRight), 10);
  for (int a = agTopLeft; a <= agBottomRight; ++a) {
    const int row = a / 3, column = a % 3;
    // Index 5 is row 1, column 2, which gives 4 | 2 = 6. The values equal DrawText's DT_ alignment
    // flags.
    EXPECT_EQ(TZYKALIGNFLAGS[a], (row == 0 ? 0 : row == 1 ? 4 : 8) | column) << a;
  }
}

TEST(DrawingTypes, SetsStoreTheirMembersAsBitsInOrder) {
  EXPECT_EQ(ZYKFrameSidesBits(kZYKAllFrameSides), 0x0F);
  EXPECT_EQ(ZYKFrameSidesBits({fsRight}), 0x04);
  EXPECT_EQ(ZYKDrawTextStylesBits({dtCalculate, dtDisabled}), 0x0201);
  EXPECT_EQ(sizeof(TZYKAngle), 2u);
}

TEST(DrawingTypes, ValuesStreamByTheirNamesInOrder) {
  // The null pointer carries nothing but the enum type whose information is wanted.
  EXPECT_EQ(ZykTypeInfo(static_cast<TZYKBevelStyle*>(nullptr))->NameOf(6), "bvShadow");
  EXPECT_EQ(ZykTypeInfo(static_cast<TZYKBorderStyle*>(nullptr))->ValueOf("lsDoubleLowered"), 14);
  EXPECT_EQ(ZykTypeInfo(static_cast<TZYKButtonState*>(nullptr))->NameOf(bsDisabledDown), "bsDisabledDown");
  EXPECT_EQ(ZykTypeInfo(static_cast<TZYKGradientStyle*>(nullptr))->names.size(), 8u);
}

}  // namespace
}  // namespace zyk
