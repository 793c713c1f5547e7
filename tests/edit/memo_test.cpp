// The memo: rows and word wrap, the view and its scroll bars, paragraphs, keys, the mouse and line messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zyk/edit/memo/custom_memo.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

constexpr int kVkShift = 0xA0, kVkReturn = 0x0D, kVkTab = 0x09, kVkUp = 0x26, kVkDown = 0x28, kVkNext = 0x22,
              kVkLeft = 0x25;

class TOpenMemo : public TZYKMemo {
  ZYK_LOCAL_CLASS(TOpenMemo, TZYKMemo)

 public:
  using TZYKCustomMemo::CalcMousePos;
};
inline void TOpenMemo::Describe(ClassBuilder<TOpenMemo>&) {}

class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeUnit(ZYKClassUnit);
    ZYKApplication->SetEditMode({emInsert});
    form = New<TForm>(Application);
    form->SetBounds(50, 50, 420, 320);
    memo = New<TOpenMemo>(form);
    memo->SetParent(form);
    memo->SetBounds(10, 10, 300, 200);
    memo->SetParentFont(false);
    memo->Font().SetName("DejaVu Sans Mono");  // every character as wide as "x"
    ui.Show(form);
    ui.Pump();
  }
  void TearDown() override {
    if (ZYKApplication) ZYKApplication->SetEditMode({emInsert});
  }
  /// Narrows the text rectangle so that exactly `n` characters "x" fit into a row.
  void WidthInChars(int n) {
    const int32_t cw = memo->CharWidth(U'x');
    const int32_t want = n * cw + 1;
    memo->SetBounds(memo->Left(), memo->Top(), memo->Width() + want - memo->TextRect().Width(), memo->Height());
    memo->Repaint();
    ui.Pump();
    ASSERT_EQ(memo->TextRect().Width(), want);
  }
  void Text(const std::string& s) {
    memo->SetText(TCaption(s));
    ui.Pump();
  }
  void Focus() {
    memo->SetFocus();
    ui.Pump();
  }
  void Key(int vk) {
    ui.Key(vk);
    ui.Pump();
  }
  /// The client point in the middle of the `row`-th drawn row (0-based), `chars` characters "x" from its left.
  TPoint RowPoint(int row, double chars) const {
    const int32_t h = memo->TextRect().Height() > 0 ? rowHeight : 0;
    return {memo->TextRect().Left + static_cast<int32_t>(chars * memo->CharWidth(U'x')),
            memo->TextRect().Top + row * h + h / 2};
  }
  std::vector<int32_t> Starts() const {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < memo->RowStartCount(); ++i) v.push_back(memo->RowStart(i));
    return v;
  }

  TestUi ui;
  TForm* form = nullptr;
  TOpenMemo* memo = nullptr;
  int32_t rowHeight = 0;
};

TEST_F(MemoTest, AMemoMadeInCodeMeasuresItsCharactersAndTabsBeforeAnyFontChange) {
  EXPECT_GT(memo->CharWidth(U'x'), 0);
  EXPECT_GE(memo->CharWidth(U'\t'), memo->CharWidth(U'x'));
  EXPECT_EQ(memo->CharWidth(U'\r'), 0);
  // A tab advances to the next tab stop; at T - 1 it adds one pixel.
  const int32_t t = memo->CharWidth(U'\t');
  EXPECT_EQ(memo->RowWidth("\t"), t);
  EXPECT_EQ(memo->RowWidth("\t\t"), 2 * t);
  memo->SetTabChars(3);
  ui.Pump();
  EXPECT_EQ(memo->CharWidth(U'\t'), t);  // the tab width stays the system's
}

TEST_F(MemoTest, RowsFollowTheRowRule) {
  WidthInChars(5);
  struct Case {
    const char* text;
    bool wrap;
    int32_t rows;
  } cases[] = {
      {"", true, 0},
      {"abc\r\n", true, 1},
      {"abcde", true, 0},           // five fit
      {"abcdef", true, 1},          // a word longer than the row wraps inside it
      {"ab cdefg", true, 1},        // after the space, which stays at the end of its row
      {"ab\r\ncd\r\nef", true, 2},  // paragraphs
      {"ab\ncd\nef", true, 2},      // a lone LF breaks a line
      {"a\rb", true, 0},            // a lone CR is a character of its own
      {"abcdefghijklmnop", false, 0},
      {"abcdefghijklmnop", true, 3},
  };
  for (const Case& c : cases) {
    memo->SetWordWrap(c.wrap);
    Text(c.text);
    EXPECT_EQ(memo->RowCount(), c.rows) << c.text << " wrap " << c.wrap;
    EXPECT_EQ(memo->Lines()->GetRows(), c.rows) << c.text;
  }
  // Centred rows wrap also without WordWrap.
  memo->SetWordWrap(false);
  memo->SetAlignment(taCenter);
  Text("abcdefghijklmnop");
  EXPECT_EQ(memo->RowCount(), 3);
}

TEST_F(MemoTest, TypingKeepsTheRowCountOfTheWholeText) {
  WidthInChars(5);
  Text("ab\r\ncd");
  Focus();
  memo->SetCursorPos(3);
  ui.Type("xyzuvw");
  ui.Pump();
  EXPECT_EQ(memo->Text(), "abxyzuvw\r\ncd");
  EXPECT_EQ(memo->RowCount(), memo->CountRows(memo->Text()));
  EXPECT_EQ(memo->RowCount(), 2);
  memo->SetSelStart(2);
  memo->SetSelLength(8);
  memo->ClearSelection();
  EXPECT_EQ(memo->Text(), "acd");
  EXPECT_EQ(memo->RowCount(), 0);
  // Edits at paragraph starts, over breaks and across paragraphs keep the count equal to a full count.
  Text("one\r\ntwo\nthree");
  const struct {
    int32_t at, length;
    const char* s;
  } edits[] = {{6, 0, "abcdefgh"}, {4, 2, ""}, {1, 0, "x\r\n"}, {3, 6, "yy y"}, {2, 0, "\n\n"}, {1, 100, "z"}};
  for (const auto& e : edits) {
    memo->SetSelStart(e.at);
    memo->SetSelLength(e.length);
    memo->SetSelText(e.s);
    EXPECT_EQ(memo->RowCount(), memo->CountRows(memo->Text())) << memo->Text();
  }
}

TEST_F(MemoTest, TheRowTableBoundsTheDrawnRowsAndTheEndOfTheText) {
  WidthInChars(5);
  Text("abcde\r\nfg");
  // "abcde" CR LF: the next row starts after the pair; the last row holds positions up to Length + 2.
  EXPECT_EQ(Starts(), (std::vector<int32_t>{1, 8, 12, 14}));
  // Up and down through one wrapped paragraph, behind a short one.
  Text("ab\r\n" + std::string(300, 'x'));
  memo->ScrollRowsDown(4);
  EXPECT_EQ(memo->TopChar(), 20);
  memo->ScrollRowsUp(1);
  EXPECT_EQ(memo->TopChar(), 15);
  memo->ScrollRowsUp(3);
  EXPECT_EQ(memo->TopChar(), 1);
  EXPECT_EQ(memo->TopRow(), 1);
  Text("");
  EXPECT_EQ(memo->RowStart(0), 1);
  EXPECT_EQ(memo->RowStart(1), 3);
  EXPECT_EQ(memo->TopChar(), 1);
}

TEST_F(MemoTest, AnEditDrawsWhatAWholeRepaintDraws) {
  // A change redraws only the rows that it changes; every other row must show what a repaint shows.
  WidthInChars(12);
  Text("alpha beta gamma delta\r\nepsilon zeta eta theta iota\r\nkappa lambda mu");
  auto picture = [&] {
    std::vector<TColor> pixels;
    for (int y = 0; y < memo->ClientHeight(); ++y)
      for (int x = 0; x < memo->ClientWidth(); ++x) pixels.push_back(ui.Pixel(memo, {x, y}));
    return pixels;
  };
  auto key = [&](win::WPARAM vk, char typed) {
    memo->Perform(win::WM_KEYDOWN, vk, 0);
    if (typed) memo->Perform(win::WM_CHAR, static_cast<win::WPARAM>(typed), 0);
    memo->Perform(win::WM_KEYUP, vk, 0);
    ui.Pump();
  };
  const struct {
    int cursor;
    win::WPARAM vk;
    char typed;
    const char* what;
  } edits[] = {
      {3, 'X', 'x', "a letter inside the first row"}, {8, 0x08, 0, "Backspace at a row's start pulls a word up"},
      {8, 0x2E, 0, "Delete inside a word"},           {30, 'W', 'w', "a letter that pushes a word down"},
      {14, ' ', ' ', "a space that splits a word"},   {20, kVkReturn, '\r', "Enter moves every later row"},
  };
  for (const auto& e : edits) {
    memo->SetCursorPos(e.cursor);
    ui.Pump();
    key(e.vk, e.typed);
    const std::vector<TColor> edited = picture();
    memo->Repaint();
    ui.Pump();
    EXPECT_TRUE(edited == picture()) << e.what;
  }
}

TEST_F(MemoTest, TheViewScrollsByRowsAndTheBarReachesTheLastRow) {
  WidthInChars(5);
  memo->SetScrollBars(zykmemoc::skVertical);
  ui.Pump();
  std::string text;
  for (int i = 0; i < 40; ++i) text += (i ? "\r\n" : "") + std::to_string(i);
  Text(text);
  memo->Repaint();
  ui.Pump();
  const int32_t fit = memo->RowsThatFit();
  ASSERT_GT(fit, 2);
  ASSERT_LT(fit, 40);
  EXPECT_EQ(memo->RowCount(), 39);
  // The bar's end is the top row that shows row 40 at the bottom.
  EXPECT_EQ(memo->VertBar()->Max(), 40 - fit + 1);
  memo->ScrollRowsDown(-3);
  EXPECT_EQ(memo->TopChar(), 1);
  memo->ScrollRowsDown(3);
  EXPECT_EQ(memo->TopRow(), 4);
  EXPECT_EQ(memo->GetLine(3), "3");
  EXPECT_EQ(memo->Copy(memo->TopChar(), 1), "3");
  memo->ScrollRowsUp(2);
  EXPECT_EQ(memo->TopRow(), 2);
  EXPECT_EQ(memo->Copy(memo->TopChar(), 1), "1");
  // Far down: the top never passes the start of the last row.
  for (int i = 0; i < 20; ++i) memo->ScrollRowsDown(500);
  EXPECT_LE(memo->TopChar(), memo->GetLength());
  EXPECT_EQ(memo->Copy(memo->TopChar(), 2), "39");
  // The bar's arrows scroll one row, its thumb moves the view only when released.
  memo->ScrollRowsUp(1000);
  int pos = 0;
  memo->VertBar()->OnScroll(memo->VertBar(), scLineUp, pos);
  EXPECT_EQ(memo->TopRow(), 2);
  pos = 7;
  memo->VertBar()->OnScroll(memo->VertBar(), scTrack, pos);
  EXPECT_EQ(memo->TopRow(), 2);
  memo->VertBar()->OnScroll(memo->VertBar(), scPosition, pos);
  EXPECT_EQ(memo->TopRow(), 7);
  EXPECT_EQ(memo->Copy(memo->TopChar(), 1), "6");
}

TEST_F(MemoTest, ScrollBarsComeAndGoWithTheirKind) {
  EXPECT_EQ(memo->HorzBar(), nullptr);
  EXPECT_EQ(memo->VertBar(), nullptr);
  memo->SetScrollBars(zykmemoc::skBoth);
  ui.Pump();
  ASSERT_NE(memo->HorzBar(), nullptr);
  ASSERT_NE(memo->VertBar(), nullptr);
  EXPECT_FALSE(memo->HorzBar()->Enabled());  // word wrap: nothing to scroll sideways
  memo->SetWordWrap(false);
  EXPECT_TRUE(memo->HorzBar()->Enabled());
  memo->SetWordWrap(true);
  memo->Repaint();
  ui.Pump();
  EXPECT_LE(memo->PaintRect().Right, memo->VertBar()->Left());
  EXPECT_LE(memo->PaintRect().Bottom, memo->HorzBar()->Top());
  memo->SetScrollBars(zykmemoc::skAuto);
  Text("short");
  memo->Repaint();
  ui.Pump();
  EXPECT_FALSE(memo->VertBar()->Visible());
  EXPECT_FALSE(memo->HorzBar()->Visible());
  std::string many;
  for (int i = 0; i < 60; ++i) many += "row\r\n";
  Text(many);
  EXPECT_TRUE(memo->VertBar()->Visible());
  memo->SetScrollBars(zykmemoc::skNone);
  EXPECT_EQ(memo->VertBar(), nullptr);
}

TEST_F(MemoTest, WithoutWordWrapTheTextShiftsSidewaysToFollowTheCaret) {
  WidthInChars(5);
  memo->SetWordWrap(false);
  Text("abcdefghijklmnopqrstuvwxyz");
  Focus();
  memo->SetCursorPos(20);
  ui.Pump();
  EXPECT_GT(memo->HorzOffset(), 0);
  memo->SetCursorPos(1);
  ui.Pump();
  EXPECT_EQ(memo->HorzOffset(), 0);
}

TEST_F(MemoTest, AMarginNarrowsTheTextAndReportsEachRow) {
  WidthInChars(5);
  const TRect before = memo->TextRect();
  std::vector<std::pair<int32_t, int32_t>> rows;
  memo->OnMarginRowPaint = [&](TObject*, TCanvas*, TRect, int32_t first, int32_t length) {
    rows.emplace_back(first, length);
  };
  memo->Margin().SetWidth(20);
  Text("abcdefg\r\nhi");
  memo->Repaint();
  ui.Pump();
  EXPECT_EQ(memo->TextRect().Left, before.Left + 20);
  rows.clear();
  memo->Repaint();
  ui.Pump();
  ASSERT_FALSE(rows.empty());
  const int32_t perRow = (memo->TextRect().Width() - 1) / memo->CharWidth(U'x');
  EXPECT_EQ(rows.front(), std::make_pair(1, std::min(7, perRow)));
  EXPECT_EQ(rows.back().second, 2);
}

// Paragraphs, in insert and in overwrite mode alike.
class MemoParagraphTest : public MemoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MemoParagraphTest, ParagraphOperationsEditInPlace) {
  if (GetParam()) ZYKApplication->SetEditMode({});  // overwrite
  struct Case {
    const char* before;
    void (*op)(TZYKCustomMemo&);
    const char* after;
  } cases[] = {
      {"ab\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Add("x"); }, "ab\r\ncd\r\nx"},
      {"ab", [](TZYKCustomMemo& m) { m.Lines()->Insert(0, "x"); }, "x\r\nab"},
      {"ab", [](TZYKCustomMemo& m) { m.Lines()->Insert(1, "x"); }, "ab\r\nx"},
      {"ab\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Insert(1, "x"); }, "ab\r\nx\r\ncd"},
      {"ab\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Delete(0); }, "cd"},
      {"ab\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Delete(1); }, "ab"},
      {"ab\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Delete(2); }, "ab\r\ncd"},  // no such paragraph
      {"ab\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Exchange(0, 1); }, "cd\r\nab"},
      {"ab\r\n\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Exchange(0, 1); }, "\r\nab\r\ncd"},
      {"ab\r\n\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->SetLine(1, "x"); }, "ab\r\nx\r\ncd"},
      {"ab\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Move(0, 1); }, "cd\r\nab"},
      {"ab\r\ncd", [](TZYKCustomMemo& m) { m.Lines()->Move(1, 0); }, "cd\r\nab"},
      {"ab\r\ncd\r\nef", [](TZYKCustomMemo& m) { m.Lines()->Move(2, 0); }, "ef\r\nab\r\ncd"},
      {"ab\ncd", [](TZYKCustomMemo& m) { m.Lines()->Exchange(0, 1); }, "cd\nab"},
      {"", [](TZYKCustomMemo& m) { m.Lines()->Add("x"); }, "\r\nx"},
  };
  for (const Case& c : cases) {
    Text(c.before);
    c.op(*memo);
    EXPECT_EQ(memo->Text(), c.after) << c.before;
  }
  Text("ab\r\ncd");
  EXPECT_EQ(memo->GetLine(0), "ab");
  EXPECT_EQ(memo->GetLine(1), "cd");
  EXPECT_EQ(memo->GetLine(2), "");
  memo->SetReadOnly(true);
  memo->DeleteLine(0);
  memo->MoveLine(0, 1);
  EXPECT_EQ(memo->Text(), "ab\r\ncd");
}

INSTANTIATE_TEST_SUITE_P(Modes, MemoParagraphTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Overwrite" : "Insert"; });

TEST_F(MemoTest, FilesRoundTripByteForByte) {
  const std::string bytes = std::string("one\r\ntwo\nthree\rfour\xff\xfe end") + std::string(1, '\0') + "x";
  const std::string path = ::testing::TempDir() + "memo_round_trip.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  memo->LoadFromFile(path);
  EXPECT_EQ(memo->CursorPos(), 1);
  memo->SaveToFile(path + ".out");
  std::ifstream in(path + ".out", std::ios::binary);
  const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(back, bytes);
  std::remove(path.c_str());
  std::remove((path + ".out").c_str());
  EXPECT_ANY_THROW(memo->LoadFromFile(path + ".missing"));
}

TEST_F(MemoTest, UpAndDownMoveByRowsAndKeepTheColumn) {
  WidthInChars(5);
  Text("abcdefghij\r\nxy");  // rows "abcde", "fghij", "xy"
  Focus();
  memo->SetCursorPos(1);
  Key(kVkUp);  // the first row: nothing at all
  EXPECT_EQ(memo->CursorPos(), 1);
  memo->SetCursorPos(3);
  Key(kVkDown);
  EXPECT_EQ(memo->CursorPos(), 8);
  Key(kVkDown);  // the last row: at most the text length
  EXPECT_EQ(memo->CursorPos(), 14);
  Key(kVkUp);
  EXPECT_EQ(memo->CursorPos(), 7);
  ui.KeyDown(kVkShift);
  Key(kVkDown);
  ui.KeyUp(kVkShift);
  ui.Pump();
  EXPECT_EQ(memo->SelStart(), 7);
  EXPECT_EQ(memo->SelLength(), 7);
}

TEST_F(MemoTest, EnterBreaksAtTheCursorOrOverTheSelection) {
  Text("abc");
  Focus();
  memo->SetCursorPos(3);  // before the last character
  Key(kVkReturn);
  EXPECT_EQ(memo->Text(), "ab\r\nc");
  EXPECT_EQ(memo->CursorPos(), 5);
  Text("abc");
  memo->SetCursorPos(4);
  ui.KeyDown(kVkShift);
  Key(kVkLeft);
  ui.KeyUp(kVkShift);
  ui.Pump();
  ASSERT_EQ(memo->SelLength(), 1);
  Key(kVkReturn);
  EXPECT_EQ(memo->Text(), "ab\r\n");
}

TEST_F(MemoTest, TabIsTypedOnlyWhenWanted) {
  Text("ab");
  Focus();
  memo->SetCursorPos(2);
  Key(kVkTab);
  EXPECT_EQ(memo->Text(), "ab");
  memo->SetWantTabs(true);
  memo->SetCursorPos(2);
  Key(kVkTab);
  EXPECT_EQ(memo->Text(), "a\tb");
  EXPECT_NE(memo->Perform(win::WM_GETDLGCODE, 0, 0) & win::DLGC_WANTTAB, 0);
}

TEST_F(MemoTest, PageDownMovesTheViewAndTheCursorByTheDrawnRows) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += (i ? "\r\n" : "") + std::string("r") + std::to_string(i);
  Text(text);
  Focus();
  const int32_t drawn = memo->RowStartCount() - 1;
  Key(kVkNext);
  EXPECT_EQ(memo->TopRow(), drawn);
  EXPECT_EQ(memo->Copy(memo->CursorPos(), 3), "r" + std::to_string(drawn - 1));
}

TEST_F(MemoTest, AClickMapsToThePositionBeforeTheCharacterUnderIt) {
  WidthInChars(5);
  Text("abcdefghij\r\nxy");
  rowHeight = memo->RowHeight("Q") - (memo->Lined() ? 1 : 0);
  auto at = [&](TPoint p) { return memo->CalcMousePos((static_cast<uint32_t>(p.Y) << 16) | (p.X & 0xFFFF)); };
  EXPECT_EQ(at(RowPoint(0, 2.3)), 3);
  EXPECT_EQ(at(RowPoint(0, 2.9)), 3);  // the right half of a character still puts the cursor before it
  EXPECT_EQ(at(RowPoint(1, 0.5)), 6);  // a wrapped row
  EXPECT_EQ(at(RowPoint(2, 1.5)), 14);
  EXPECT_EQ(at(RowPoint(5, 0.5)), 15);  // below the text: after its last character
  // A real click goes the same way.
  ui.Click(memo, RowPoint(1, 3.5));
  ui.Pump();
  EXPECT_EQ(memo->CursorPos(), 9);
}

TEST_F(MemoTest, LineMessagesAnswerFromTheRows) {
  WidthInChars(5);
  Text("abcdefghij\r\nxy");
  EXPECT_EQ(memo->Perform(win::EM_GETLINECOUNT, 0, 0), 2);
  memo->SetCursorPos(2);
  char buffer[16] = {};
  buffer[0] = 4;
  EXPECT_EQ(memo->Perform(win::EM_GETLINE, 0, reinterpret_cast<win::LPARAM>(buffer)), 4);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  EXPECT_EQ(memo->Perform(win::EM_LINEFROMCHAR, 7, 0), 2);
  std::string many;
  for (int i = 0; i < 40; ++i) many += "r\r\n";
  Text(many);
  memo->Perform(win::EM_LINESCROLL, 0, 5);
  EXPECT_EQ(memo->TopRow(), 6);
  memo->Perform(win::EM_LINESCROLL, 0, -2);
  EXPECT_EQ(memo->TopRow(), 4);
  EXPECT_EQ(memo->Perform(win::EM_GETFIRSTVISIBLELINE, 0, 0), 4);
}

TEST_F(MemoTest, BadTextNeverCrashesAndKeepsItsBytes) {
  std::string big(1 << 20, 'w');
  for (size_t i = 7; i < big.size(); i += 97) big[i] = ' ';
  big += "\r\n\n\r\xc3(\xff";
  Text(big);
  Focus();
  for (int k : {kVkDown, kVkNext, kVkNext, kVkUp, kVkReturn}) Key(k);
  memo->SetCursorPos(memo->GetLength() + 1);
  ui.Pump();
  Key(kVkUp);
  EXPECT_EQ(memo->Text().size(), big.size() + 2);
  memo->SetWordWrap(false);
  memo->SetBounds(memo->Left(), memo->Top(), 2, 2);
  memo->Repaint();
  ui.Pump();
  Key(kVkDown);
  EXPECT_EQ(memo->RowCount(), 0);
}

}  // namespace
}  // namespace zyk
