// The dialog functions run with their records, as a program that puts its own form inside a dialog drives them:
// a child template, a hook that subclasses what it is given, identifiers, notices and the dialogs' own lists.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_template.h>
#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/dialogs/file_toolbar.h>
#include <zyk/platform/dialogs/font_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Calls the file, colour and font dialogs through their record functions and acts as the program
// that embeds them. Each test fills a record, hands AnswerModal the steps to take while the dialog
// is up, calls the function, and then checks the record, the buffers and the extended error. Hooks
// and window procedures are plain functions, so they share what they see with the tests through
// the run variables, which must be set or cleared before the dialog starts. Two further tests need
// no dialog: one reads a dialog template from bytes, the other sends list messages to a list.
void Look(const TestUi& ui, const std::string& name) {
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
}

// Leads from a window handle back to its control, which the simulated mouse needs as a target.
TControl* Control(win::HWND hwnd) { return TWinControl::FromHandle(hwnd); }

/// A child template as an embedding program builds it: one static placeholder, stc32, at (4, 8) sized 205 x 140
/// dialog units, in a dialog of 250 x 180.
std::vector<uint8_t> ChildTemplate(int16_t dialogWidth = 250, int16_t dialogHeight = 180) {
  // The bytes add up to 24 for the dialog's header and 28 for the item with its pad, 52 in all.
  std::vector<uint8_t> t;
  // The low byte goes first, as the template format wants it, whatever the byte order of the
  // machine.
  auto word = [&](uint16_t v) {
    t.push_back(static_cast<uint8_t>(v & 0xFF));
    t.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto dword = [&](uint32_t v) {
    word(static_cast<uint16_t>(v & 0xFFFF));
    word(static_cast<uint16_t>(v >> 16));
  };
  dword(0x44000000);  // WS_CHILD | WS_CLIPSIBLINGS
  dword(0);
  // The number of items that follow the header; it must agree with the single item written below.
  word(1);
  // Left, top, width and height, in dialog units.
  for (int16_t v : {int16_t{0}, int16_t{0}, dialogWidth, dialogHeight}) word(static_cast<uint16_t>(v));
  word(0), word(0), word(0);  // menu, class, title
  dword(0x40020000);          // WS_CHILD | WS_GROUP
  dword(0);
  for (int16_t v : {int16_t{4}, int16_t{8}, int16_t{205}, int16_t{140}}) word(static_cast<uint16_t>(v));
  word(win::stc32);
  // The word FFFF says that the class is given by number and not by name; the parser turns the
  // number back into "STATIC".
  word(0xFFFF), word(0x0082);  // static
  word(0), word(0), word(0);   // title, creation data, and the pad to a whole double word
  return t;
}

// The caller owns the block and must free it with GlobalFree, but not before the dialog that reads
// it has ended.
win::HANDLE TemplateBlock(const std::vector<uint8_t>& bytes) {
  const win::HANDLE block = win::GlobalAlloc(win::GMEM_FIXED, bytes.size());
  std::memcpy(win::GlobalLock(block), bytes.data(), bytes.size());
  win::GlobalUnlock(block);
  return block;
}

TEST(DialogTemplates, AWholeTemplateIsReadAndEveryShortenedOneRefused) {
  const std::vector<uint8_t> bytes = ChildTemplate();
  ASSERT_EQ(bytes.size(), 52u);
  TDialogTemplate t;
  ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), t));
  EXPECT_EQ(t.style, 0x44000000u);
  EXPECT_EQ(t.bounds, Rect(0, 0, 250, 180));
  ASSERT_EQ(t.items.size(), 1u);
  EXPECT_EQ(t.items[0].id, win::stc32);
  EXPECT_EQ(t.items[0].className, "STATIC");
  // The parser keeps dialog units and turns sizes into edges: 4 + 205 is 209 and 8 + 140 is 148.
  EXPECT_EQ(t.items[0].bounds, Rect(4, 8, 209, 148));
  // The last two words are the pad after the item; anything shorter lacks part of the item.
  for (size_t n = 0; n < 48; ++n) EXPECT_FALSE(ParseDialogTemplate(bytes.data(), n, t)) << n;
  // A null pointer is refused even with a plausible size.
  EXPECT_FALSE(ParseDialogTemplate(nullptr, 52, t));
}

// ---- The explorer-style file dialog with a child dialog and a program's form in it ----

struct FileRun {
  // The hook is given the child's handle; the dialog proper is that window's parent.
  win::HWND child = 0, dialog = 0;
  // The procedure the child had before the hook replaced it; ChildSubclass passes messages on to
  // it.
  win::WNDPROC childProc = nullptr;
  win::OPENFILENAME* record = nullptr;
  std::vector<win::UINT> notices;
  // How many more times CDN_FILEOK is to be refused.
  int vetoes = 0;
  // The record's filter index as it stood when the type change was told, to show that the record
  // is updated before the notice goes out.
  win::DWORD filterAtTypeChange = 0;
  bool placeholderAtDestroy = false;
  // Not owned here: the test holds the form.
  TForm* embedded = nullptr;
};
// Shared by the hook, the subclass procedure and the tests; the fixture's SetUp resets it.
FileRun fileRun;

/// The child's procedure once the hook has subclassed it: notices arrive here first, and a 1 answered to
/// CDN_FILEOK keeps the dialog open.
win::LRESULT ChildSubclass(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == win::WM_NOTIFY) {
    const auto* notice = reinterpret_cast<const win::OFNOTIFY*>(lParam);
    fileRun.notices.push_back(notice->hdr.code);
    EXPECT_EQ(notice->hdr.hwndFrom, fileRun.dialog);
    EXPECT_EQ(notice->lpOFN, fileRun.record);
    if (notice->hdr.code == win::CDN_TYPECHANGE) fileRun.filterAtTypeChange = notice->lpOFN->nFilterIndex;
    // Each refusal uses up one veto, so the dialog stays open exactly as often as the test asked
    // and then closes.
    if (notice->hdr.code == win::CDN_FILEOK && fileRun.vetoes > 0) {
      --fileRun.vetoes;
      return 1;
    }
  }
  if (msg == win::WM_DESTROY) {
    // A window gets WM_DESTROY before its children are destroyed, so the placeholder must still be
    // found here.
    fileRun.placeholderAtDestroy = win::GetDlgItem(hwnd, win::stc32) != 0;
    // The program takes its form back before the dialog's windows go.
    fileRun.embedded->SetParentWindow(0);
  }
  // Notices that weren't refused also go on to the old procedure.
  return win::CallWindowProc(fileRun.childProc, hwnd, msg, wParam, lParam);
}

win::UINT_PTR ExplorerHook(win::HWND hwnd, win::UINT msg, win::WPARAM, win::LPARAM lParam) {
  // Everything is set up in this one message; later messages reach the test through ChildSubclass.
  if (msg != win::WM_INITDIALOG) return 0;
  fileRun.child = hwnd;
  fileRun.dialog = win::GetParent(hwnd);
  EXPECT_EQ(reinterpret_cast<win::OPENFILENAME*>(lParam), fileRun.record);
  fileRun.childProc = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtr(hwnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&ChildSubclass)));
  // The program's form lies in the child, under the dialog's own controls, and both take part in the dialog's
  // tab order.
  fileRun.embedded->SetParentWindow(hwnd);
  // The height of 360 reaches below the dialog's own controls, where the test puts the form's
  // button.
  fileRun.embedded->SetBounds(0, 0, 300, 360);
  fileRun.embedded->SetVisible(true);
  // Tab looks for stops inside a window only if it has WS_EX_CONTROLPARENT. The form lies in the
  // child, so one of the two without it would hide the form's button. The other extended styles
  // are kept.
  for (win::HWND w : {hwnd, fileRun.embedded->Handle()})
    win::SetWindowLongPtr(w, win::GWL_EXSTYLE, win::GetWindowLongPtr(w, win::GWL_EXSTYLE) | win::WS_EX_CONTROLPARENT);
  // Changes only the order and visibility: the two flags against moving and sizing make the zeros
  // count for nothing.
  win::SetWindowPos(fileRun.embedded->Handle(), win::HWND_BOTTOM, 0, 0, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  return 0;
}

class FileRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    fileRun = {};
    // The process number and the test's name keep runs at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("zyk-records-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    for (const char* name : {"a.txt", "b.txt", "notes.log"}) std::ofstream(root / name) << "x";
    // The dialog reads the buffer as the name to start with, so it must be empty and not left
    // unset.
    std::memset(buffer, 0, sizeof buffer);
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = sizeof buffer;
    // Each pair is a label and its pattern, both ended by a null. The literal's own closing null
    // adds the second one that ends the list.
    ofn.lpstrFilter = "Text\0*.txt\0All files\0*.*\0";
    ofn.nFilterIndex = 1;
    // The record holds only a pointer, so the text must live in a member as long as the record is
    // used.
    initialDir = root.string();
    ofn.lpstrInitialDir = initialDir.c_str();
    fileRun.record = &ofn;
  }
  void TearDown() override { fs::remove_all(root); }
  // Works only after fileRun.dialog has been set, by the hook or by the test's own answer
  // function.
  win::HWND Item(int id) const { return win::GetDlgItem(fileRun.dialog, id); }
  // Replaces whatever the name box holds: the text is selected first, so typing overwrites it.
  void TypeName(const std::string& text) {
    auto* edit = Cast<TEdit>(Control(Item(win::edt1)));
    edit->SetFocus();
    edit->SelectAll();
    ui.Type(text);
  }
  TestUi ui;
  fs::path root;
  std::string initialDir;
  win::OPENFILENAME ofn;
  char buffer[600];
};

TEST_F(FileRecords, TheChildDialogHoldsTheFormAndTheStandardControlsLieAtItsPlaceholder) {
  Owned<TForm> embedded(New<TForm>(Application));
  auto* button = New<TButton>(embedded.Get());
  button->SetParent(embedded.Get());
  button->SetBounds(8, 322, 120, 25);  // below the dialog's own controls
  button->SetCaption("Program's button");
  fileRun.embedded = embedded.Get();
  // With OFN_ENABLETEMPLATEHANDLE, hInstance is the memory block of the template and not a module.
  const win::HANDLE block = TemplateBlock(ChildTemplate());
  ofn.hInstance = block;
  ofn.lpfnHook = &ExplorerHook;
  ofn.Flags = win::OFN_EXPLORER | win::OFN_ENABLEHOOK | win::OFN_ENABLETEMPLATEHANDLE | win::OFN_ALLOWMULTISELECT |
              win::OFN_HIDEREADONLY;
  // The first OK is refused by the child and the second one closes the dialog.
  fileRun.vetoes = 1;
  ui.AnswerModal([&](TCustomForm& form) {
    ASSERT_TRUE(fileRun.child);
    EXPECT_EQ(fileRun.dialog, form.Handle());
    for (int id :
         {win::IDOK, win::IDCANCEL, win::cmb2, win::edt1, win::cmb1, win::chx1, win::stc4, win::stc3, win::stc2})
      EXPECT_TRUE(Item(id)) << id;
    EXPECT_TRUE(win::GetDlgItem(fileRun.child, win::stc32));
    // The placeholder lies at (8, 16) pixels: the standard block moved there.
    win::RECT edit;
    win::GetWindowRect(Item(win::edt1), &edit);
    // A rectangle is mapped as its two corner points, from the screen, given as window 0, to the
    // dialog's client area.
    win::MapWindowPoints(0, fileRun.dialog, reinterpret_cast<win::POINT*>(&edit), 2);
    // 8 and 16 are the placeholder's corner; 100 and 196 are where the name box lies within the
    // standard block.
    EXPECT_EQ(edit.Left, 8 + 100);
    EXPECT_EQ(edit.Top, 16 + 196);
    // The child covers the dialog, the form lies in it, the dialog's controls over both.
    win::RECT client, child;
    win::GetClientRect(fileRun.dialog, &client);
    win::GetClientRect(fileRun.child, &child);
    EXPECT_EQ(child, client);
    EXPECT_EQ(win::GetParent(embedded->Handle()), fileRun.child);
    // The point is inside the name box. Finding the box there, and not the child that covers the
    // whole dialog, shows that the box lies on top.
    EXPECT_EQ(win::ChildWindowFromPoint(fileRun.dialog, win::POINT{edit.Left + 2, edit.Top + 2}), Item(win::edt1));
    // Tab goes on from the dialog's controls into the form's, and back.
    Cast<TWinControl>(Control(Item(win::edt1)))->SetFocus();
    int tabs = 0;
    // The limit of twelve makes a broken tab order fail the next check instead of looping for
    // ever.
    while (win::GetFocus() != button->Handle() && tabs < 12) {
      ui.Key(win::VK_TAB);
      ++tabs;
    }
    EXPECT_EQ(win::GetFocus(), button->Handle());
    // The button is the form's only tab stop, so one more Tab must leave the form but stay in the
    // dialog.
    ui.Key(win::VK_TAB);
    EXPECT_TRUE(win::IsChild(fileRun.dialog, win::GetFocus()));
    EXPECT_FALSE(win::IsChild(embedded->Handle(), win::GetFocus()));
    ui.Pump();
    Look(ui, "file_dialog_embedded");
    // The tool bar's second of four equal buttons goes up, by messages posted as a program posts them.
    const win::HWND toolbar = win::FindWindowEx(fileRun.dialog, 0, kToolbarClass, nullptr);
    ASSERT_TRUE(toolbar);
    auto* types = Cast<TDialogList>(Control(Item(win::cmb1)));
    ui.Click(types, TPoint{20, 2 + types->ItemHeight() + types->ItemHeight() / 2});  // the second type, "All files"
    // A folder's name and Return go into the folder and leave the dialog open.
    TypeName("sub");
    ui.Key(win::VK_RETURN);
    char folder[300] = {};
    win::SendMessage(fileRun.dialog, win::CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<win::LPARAM>(folder));
    EXPECT_EQ(std::string(folder), (root / "sub").string());
    win::RECT bar;
    win::GetClientRect(toolbar, &bar);
    // A quarter of the width skips the first button, and an eighth more reaches the middle of the
    // second.
    const win::LPARAM at = win::MAKELONG(static_cast<win::WORD>(bar.Right / 4 + bar.Right / 8), 11);
    win::PostMessage(toolbar, win::WM_MOUSEMOVE, 0, at);
    win::PostMessage(toolbar, win::WM_LBUTTONDOWN, win::MK_LBUTTON, at);
    win::PostMessage(toolbar, win::WM_LBUTTONUP, 0, at);
    // Posted messages only wait in the queue; the folder can't change until the queue is run.
    ui.Pump();
    win::SendMessage(fileRun.dialog, win::CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<win::LPARAM>(folder));
    EXPECT_EQ(std::string(folder), root.string());
    // Several names quoted: the path is the folder and the box's text.
    TypeName("\"a.txt\" \"b.txt\"");
    char path[300] = {};
    win::SendMessage(fileRun.dialog, win::CDM_GETFILEPATH, sizeof path, reinterpret_cast<win::LPARAM>(path));
    // The names aren't taken apart for this message: the box's text follows the folder and a slash
    // just as it was typed.
    EXPECT_EQ(std::string(path), root.string() + "/\"a.txt\" \"b.txt\"");
    ui.Click(Control(Item(win::IDOK)));
    EXPECT_TRUE(form.Visible());  // the child's procedure answered 1
    ui.Click(Control(Item(win::IDOK)));
  });
  ASSERT_TRUE(win::GetOpenFileName(&ofn));
  // Several files come back as the folder and then the names, each ended by a null, with one more
  // null after the last. The comparison gives a length because a plain string would stop at the
  // first null.
  const std::string expected = root.string() + '\0' + "a.txt" + '\0' + "b.txt" + '\0' + '\0';
  EXPECT_EQ(std::string(buffer, expected.size()), expected);
  // The first name begins right after the folder and its null.
  EXPECT_EQ(ofn.nFileOffset, root.string().size() + 1);
  EXPECT_EQ(ofn.nFilterIndex, 2u);
  EXPECT_EQ(fileRun.filterAtTypeChange, 2u);  // already the new one when told
  ASSERT_FALSE(fileRun.notices.empty());
  EXPECT_EQ(fileRun.notices.front(), win::CDN_INITDONE);
  // One for the refused OK and one for the accepted one; entering the folder "sub" sent none.
  EXPECT_EQ(std::count(fileRun.notices.begin(), fileRun.notices.end(), win::CDN_FILEOK), 2);
  // The starting folder, the way into "sub" and the way back up.
  EXPECT_EQ(std::count(fileRun.notices.begin(), fileRun.notices.end(), win::CDN_FOLDERCHANGE), 3);
  EXPECT_TRUE(fileRun.placeholderAtDestroy);
  // The form outlives the dialog, a window of its own again.
  ASSERT_TRUE(embedded->HandleAllocated());
  EXPECT_EQ(win::GetParent(embedded->Handle()), 0);
  // The dialog has ended, so nothing reads the template any more.
  win::GlobalFree(block);
}

TEST_F(FileRecords, OneNameComesBackInFullWithTheFlagsAndFailuresSayWhy) {
  ofn.Flags = win::OFN_EXPLORER;
  // The chosen name ends in "log", which is what sets OFN_EXTENSIONDIFFERENT below.
  ofn.lpstrDefExt = "txt";
  ui.AnswerModal([&](TCustomForm& form) {
    fileRun.dialog = form.Handle();
    // The read-only box is there because OFN_HIDEREADONLY isn't set; ticking it comes back as
    // OFN_READONLY.
    ui.Click(Control(Item(win::chx1)));
    TypeName("notes.log");
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(win::GetOpenFileName(&ofn));
  const std::string path = (root / "notes.log").string();
  EXPECT_EQ(std::string(buffer), path);
  EXPECT_EQ(std::string(buffer + ofn.nFileOffset), "notes.log");
  EXPECT_EQ(std::string(buffer + ofn.nFileExtension), "log");
  EXPECT_TRUE(ofn.Flags & win::OFN_READONLY);
  EXPECT_TRUE(ofn.Flags & win::OFN_EXTENSIONDIFFERENT);
  // A buffer too small for the name: the size it needs, in its first two bytes.
  ofn.nMaxFile = 8;
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_RETURN); });
  // The buffer's content is the starting name, so Return alone accepts it.
  std::strcpy(buffer, "a.txt");
  EXPECT_FALSE(win::GetOpenFileName(&ofn));
  EXPECT_EQ(win::CommDlgExtendedError(), win::FNERR_BUFFERTOOSMALL);
  const std::string full = (root / "a.txt").string();
  // The size is a 16-bit number, low byte first, and counts the closing null. The casts to uint8_t
  // keep a byte above 127 from turning negative.
  EXPECT_EQ(static_cast<size_t>(static_cast<uint8_t>(buffer[0]) | (static_cast<uint8_t>(buffer[1]) << 8)),
            full.size() + 1);
  // Records the dialog cannot run with.
  ofn.nMaxFile = sizeof buffer;
  // Ten bytes don't even hold a template's header.
  const std::vector<uint8_t> shortTemplate(10, 0);
  const win::HANDLE damaged = TemplateBlock(shortTemplate);
  // In turn: a record four bytes short, a hook flag with no hook function, a template block that
  // can't be read, and a template flag with no template to find.
  const struct {
    win::DWORD size, flags;
    win::HANDLE block;
    win::DWORD error;
  } cases[] = {{sizeof(win::OPENFILENAME) - 4, 0, 0, win::CDERR_STRUCTSIZE},
               {sizeof(win::OPENFILENAME), win::OFN_ENABLEHOOK, 0, win::CDERR_NOHOOK},
               {sizeof(win::OPENFILENAME), win::OFN_EXPLORER | win::OFN_ENABLETEMPLATEHANDLE, damaged,
                win::CDERR_LOADRESFAILURE},
               {sizeof(win::OPENFILENAME), win::OFN_ENABLETEMPLATE, 0, win::CDERR_FINDRESFAILURE}};
  // Each case changes a copy, so ofn stays good for the run after the loop. No answer is prepared,
  // since these records must fail before a dialog appears.
  for (const auto& c : cases) {
    win::OPENFILENAME bad = ofn;
    bad.lStructSize = c.size;
    bad.Flags = c.flags;
    bad.hInstance = c.block;
    EXPECT_FALSE(win::GetOpenFileName(&bad));
    EXPECT_EQ(win::CommDlgExtendedError(), c.error) << c.flags;
  }
  win::GlobalFree(damaged);
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  EXPECT_FALSE(win::GetSaveFileName(&ofn));
  EXPECT_EQ(win::CommDlgExtendedError(), 0u);  // cancelled, not failed
}

// The answers to give to sharing violations, first one first; the hook takes each away as it uses
// it.
std::vector<win::UINT_PTR> shareAnswers;
std::string sharedFile;
// Here the hook itself receives the notices, with no subclassed window procedure.
win::UINT_PTR ShareHook(win::HWND, win::UINT msg, win::WPARAM, win::LPARAM lParam) {
  if (msg != win::WM_NOTIFY) return 0;
  const auto* notice = reinterpret_cast<const win::OFNOTIFY*>(lParam);
  // Once the answers are used up the hook returns 0 and leaves the matter to the dialog.
  if (notice->hdr.code != win::CDN_SHAREVIOLATION || shareAnswers.empty()) return 0;
  sharedFile = notice->pszFile ? notice->pszFile : "";
  const win::UINT_PTR answer = shareAnswers.front();
  shareAnswers.erase(shareAnswers.begin());
  return answer;
}

TEST_F(FileRecords, AFileLockedForWritingElsewhereIsASharingViolation) {
  // Another open of the file holds a write lock on it, as another program editing it would.
  const std::string path = (root / "a.txt").string();
  const int fd = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  // The zeros matter: a length of 0 locks to the end of the file, and this kind of lock demands a
  // process number of 0.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // An open file description lock belongs to this one open of the file. It therefore stands
  // against the dialog's own attempt in the same process, where an ordinary F_SETLK lock would
  // not.
  ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);
  ofn.Flags = win::OFN_EXPLORER | win::OFN_ENABLEHOOK;
  ofn.lpfnHook = &ShareHook;
  // The first answer refuses the file without showing a warning; the second accepts it in spite of
  // the lock.
  shareAnswers = {win::OFN_SHARENOWARN, win::OFN_SHAREFALLTHROUGH};
  ui.AnswerModal([&](TCustomForm& form) {
    fileRun.dialog = form.Handle();
    TypeName("a.txt");
    ui.Key(win::VK_RETURN);
    EXPECT_TRUE(form.Visible());  // refused without a word
    ui.Key(win::VK_RETURN);
  });
  EXPECT_TRUE(win::GetOpenFileName(&ofn));
  // An empty list shows that the dialog asked both times and didn't remember the first answer.
  EXPECT_TRUE(shareAnswers.empty());
  EXPECT_EQ(sharedFile, path);
  ::close(fd);
}

std::vector<win::UINT> helpNotices;
int ownerHelps = 0;
win::UINT_PTR HelpHook(win::HWND, win::UINT msg, win::WPARAM, win::LPARAM lParam) {
  // Only the common header is read, so this holds for any notice.
  if (msg == win::WM_NOTIFY) helpNotices.push_back(reinterpret_cast<const win::NMHDR*>(lParam)->code);
  return 0;
}
win::LRESULT OwnerProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  // The message has no fixed number: registering the same string gives the same number in the
  // dialog and here.
  if (msg == win::RegisterWindowMessage(win::HELPMSGSTRING)) ++ownerHelps;
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST_F(FileRecords, HelpIsToldToTheChildAndToTheOwner) {
  win::WNDCLASSEX wc{};
  wc.lpfnWndProc = &OwnerProc;
  wc.lpszClassName = "zyk test dialog owner";
  win::RegisterClassEx(&wc);
  const win::HWND owner = win::CreateWindowEx(0, wc.lpszClassName, "", 0, 0, 0, 10, 10, 0, 0, 0, nullptr);
  helpNotices.clear();
  ownerHelps = 0;
  ofn.hwndOwner = owner;
  // OFN_SHOWHELP provides the Help button that is clicked below, while hwndOwner names the window
  // to be told.
  ofn.Flags = win::OFN_EXPLORER | win::OFN_ENABLEHOOK | win::OFN_SHOWHELP;
  ofn.lpfnHook = &HelpHook;
  ui.AnswerModal([&](TCustomForm& form) {
    ui.Click(Control(win::GetDlgItem(form.Handle(), win::pshHelp)));
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(win::GetOpenFileName(&ofn));
  EXPECT_EQ(std::count(helpNotices.begin(), helpNotices.end(), win::CDN_HELP), 1);
  // One click is told once on each path: as CDN_HELP to the hook and as the registered message to
  // the owner.
  EXPECT_EQ(ownerHelps, 1);
  win::DestroyWindow(owner);
}

TEST_F(FileRecords, NamesPickedInTheListStayInTheFolderWhateverTheyHold) {
  // A file whose name, read back from the name box, would be "b" and "..", the folder above.
  const std::string odd = "b\" \"..";
  std::ofstream(root / odd) << "x";
  Owned<TOpenDialog> dialog(New<TOpenDialog>(nullptr));
  dialog->SetInitialDir(root.string());
  dialog->SetOptions({ofAllowMultiSelect, ofHideReadOnly});
  ui.AnswerModal([&](TCustomForm&) {
    auto* list = Cast<TDialogList>(dialog->DlgItem(win::lst1));
    // The row is looked up by its text, so the test doesn't depend on how the list is sorted; -1
    // means it isn't there.
    auto row = [&](const std::string& name) {
      for (int i = 0; i < list->Count(); ++i)
        if (list->Items()[static_cast<size_t>(i)].text == name) return i;
      return -1;
    };
    ASSERT_GE(row(odd), 0);
    // The helper below counts rows from the top of the list, which holds only while the list isn't
    // scrolled.
    list->SetTopIndex(0);
    // The middle of row r, past the list's border of 2 pixels.
    auto at = [&](int r) { return TPoint{20, 2 + r * list->ItemHeight() + list->ItemHeight() / 2}; };
    ui.Click(list, at(row("a.txt")));
    // With Ctrl held, the second click adds to the selection instead of replacing it.
    ui.KeyDown(win::VK_LCONTROL);
    ui.Click(list, at(row(odd)));
    ui.KeyUp(win::VK_LCONTROL);
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(dialog->Execute());
  // Read back from the quoted text of the name box, the two picks would fall apart into "a.txt",
  // "b" and "..".
  ASSERT_EQ(dialog->Files().Count(), 2);
  EXPECT_EQ(dialog->Files()[0], (root / "a.txt").string());
  EXPECT_EQ(dialog->Files()[1], (root / odd).string());
}

// ---- The colour dialog ----

struct ColorRun {
  win::WNDPROC old = nullptr;
  // The number of the test's own registered message; the test must set it before the dialog
  // starts, because both the hook and the subclass procedure use it.
  win::UINT changed = 0;
  int handled = 0;
  std::string typed;
  win::CHOOSECOLOR* record = nullptr;
};
ColorRun colorRun;

win::LRESULT ColorSubclass(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == colorRun.changed) {
    // Later notices of the same change are dropped: one handling for a burst.
    win::MSG next;
    while (win::PeekMessage(&next, hwnd, colorRun.changed, colorRun.changed, win::PM_REMOVE)) {
    }
    ++colorRun.handled;
    // The boxes are read when the notice is handled, not when it was posted, so the text holds the
    // last state of a burst.
    colorRun.typed = win::GetDlgItemText(hwnd, win::COLOR_RED) + "," + win::GetDlgItemText(hwnd, win::COLOR_GREEN) +
                     "," + win::GetDlgItemText(hwnd, win::COLOR_BLUE);
    return 0;
  }
  return win::CallWindowProc(colorRun.old, hwnd, msg, wParam, lParam);
}

win::UINT_PTR ColorHook(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == win::WM_INITDIALOG) {
    EXPECT_EQ(reinterpret_cast<win::CHOOSECOLOR*>(lParam), colorRun.record);
    // Both controls stay hidden for the run, though the dialog itself has made them.
    win::ShowWindow(win::GetDlgItem(hwnd, win::COLOR_MIX), win::SW_HIDE);
    win::ShowWindow(win::GetDlgItem(hwnd, win::COLOR_SOLID), win::SW_HIDE);
    // Placed by the hook as it starts: the dialog stays there.
    win::SetWindowPos(hwnd, 0, 5, 7, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    colorRun.old = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtr(hwnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&ColorSubclass)));
  }
  const int id = static_cast<int>(wParam & 0xFFFF);
  // The range check relies on the identifiers of the red, green and blue boxes lying next to one
  // another.
  if (msg == win::WM_COMMAND && win::HIWORD(wParam) == win::EN_UPDATE && id >= win::COLOR_RED && id <= win::COLOR_BLUE)
    win::PostMessage(hwnd, colorRun.changed, 0, 0);
  return 0;
}

TEST(ColorRecords, TheBoxesTellOfEachChangeAndTheCustomColoursChangeInPlace) {
  TestUi ui;
  colorRun = {};
  colorRun.changed = win::RegisterWindowMessage("test colour changed");
  win::COLORREF custom[16];
  // All bits set marks an empty slot, which no colour can equal, since colours leave the top byte
  // 0.
  for (auto& c : custom) c = 0xFFFFFFFF;
  custom[3] = 0x00FF8000;
  win::CHOOSECOLOR cc;
  // Red, as the lowest byte is the red part; CC_RGBINIT makes the dialog start with it.
  cc.rgbResult = 0x000000FF;
  cc.lpCustColors = custom;
  cc.Flags = win::CC_RGBINIT | win::CC_FULLOPEN | win::CC_ENABLEHOOK;
  cc.lpfnHook = &ColorHook;
  colorRun.record = &cc;
  ui.AnswerModal([&](TCustomForm& form) {
    const win::HWND dialog = form.Handle();
    EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(dialog, win::COLOR_MIX)));
    EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(dialog, win::COLOR_SOLID)));
    EXPECT_EQ(win::GetDlgItemText(dialog, win::COLOR_RED), "255");
    win::RECT placed;
    win::GetWindowRect(dialog, &placed);
    EXPECT_EQ(placed.TopLeft(), (TPoint{5, 7}));
    // Runs off the notices that belong to the start of the dialog, so that the count afterwards
    // covers only the three changes below.
    ui.Pump();
    colorRun.handled = 0;
    // Three boxes changed before the queue is looked at: the program handles the change once.
    win::SetDlgItemText(dialog, win::COLOR_RED, "10");
    win::SetDlgItemText(dialog, win::COLOR_GREEN, "20");
    win::SetDlgItemText(dialog, win::COLOR_BLUE, "30");
    ui.Pump();
    // Three notices were posted; the first is handled and takes the other two out of the queue.
    EXPECT_EQ(colorRun.handled, 1);
    EXPECT_EQ(colorRun.typed, "10,20,30");
    Look(ui, "color_dialog_hooked");
    // Adds the typed colour to the first custom slot. The array belongs to the caller and is
    // changed in place.
    ui.Click(Control(win::GetDlgItem(dialog, win::COLOR_ADD)));
    ui.Click(Control(win::GetDlgItem(dialog, win::IDOK)));
  });
  ASSERT_TRUE(win::ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, 0x001E140Au);  // typed: red 10, green 20, blue 30
  EXPECT_EQ(custom[0], 0x001E140Au);
  EXPECT_EQ(custom[1], 0xFFFFFFFFu);  // an empty slot stays empty
  EXPECT_EQ(custom[3], 0x00FF8000u);
  // Cancelled: the colour stays, an added custom colour is kept all the same.
  cc.Flags = win::CC_FULLOPEN;
  ui.AnswerModal([&](TCustomForm& form) {
    win::SendMessage(form.Handle(), win::RegisterWindowMessage(win::SETRGBSTRING), 0, 0x00112233);
    ui.Click(Control(win::GetDlgItem(form.Handle(), win::COLOR_ADD)));
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(win::ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, 0x001E140Au);
  // A new run starts adding at the first slot again, although the run before had filled it.
  EXPECT_EQ(custom[0], 0x00112233u);
  // The custom colours are required: without the array the function fails before it shows a
  // dialog.
  cc.lpCustColors = nullptr;
  EXPECT_FALSE(win::ChooseColor(&cc));
  EXPECT_EQ(win::CommDlgExtendedError(), win::CDERR_INITIALIZATION);
}

// ---- The font dialog ----

struct FontRun {
  win::WNDPROC old = nullptr;
  std::vector<int> selEndOk;  // as the subclassed window procedure sees them
  // Counts the clicks on Apply; appliedFace is the face the dialog reported at the last one.
  int applied = 0;
  std::string appliedFace;
};
FontRun fontRun;

win::LRESULT FontSubclass(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == win::WM_COMMAND && win::HIWORD(wParam) == win::CBN_SELENDOK)
    fontRun.selEndOk.push_back(win::LOWORD(wParam));
  return win::CallWindowProc(fontRun.old, hwnd, msg, wParam, lParam);
}

// Puts the subclass procedure on at the start and later answers the Apply button.
win::UINT_PTR FontHook(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM) {
  if (msg == win::WM_INITDIALOG)
    fontRun.old = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtr(hwnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&FontSubclass)));
  if (msg == win::WM_COMMAND && win::LOWORD(wParam) == win::psh3 && win::HIWORD(wParam) == win::BN_CLICKED) {
    win::LOGFONT lf;
    // The dialog fills in the font as chosen at this moment, while it is still open.
    win::SendMessage(hwnd, win::WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<win::LPARAM>(&lf));
    ++fontRun.applied;
    fontRun.appliedFace = lf.lfFaceName;
    // The click is dealt with here, so the dialog need do nothing more about it.
    return 1;
  }
  return 0;
}

TEST(FontRecords, TheHookReadsAndChangesTheListsAndAppliesTheChoice) {
  TestUi ui;
  fontRun = {};
  win::LOGFONT lf{};
  std::strcpy(lf.lfFaceName, "Liberation Sans");
  // A negative height is that of the characters, in pixels, without the extra leading. At 96 dots
  // per inch 13 pixels are 9.75 points, which fits the 100 tenths of a point checked at the end.
  lf.lfHeight = -13;
  lf.lfCharSet = win::ANSI_CHARSET;
  win::CHOOSEFONT cf;
  cf.lpLogFont = &lf;
  cf.Flags = win::CF_SCREENFONTS | win::CF_INITTOLOGFONTSTRUCT | win::CF_ENABLEHOOK | win::CF_EFFECTS | win::CF_APPLY;
  cf.lpfnHook = &FontHook;
  ui.AnswerModal([&](TCustomForm& form) {
    const win::HWND dialog = form.Handle();
    // The five lists have consecutive identifiers, and each must have rows by the time the dialog
    // shows.
    for (int id = win::cmb1; id <= win::cmb5; ++id)
      EXPECT_GT(win::SendDlgItemMessage(dialog, id, win::CB_GETCOUNT, 0, 0), 0) << id;
    // The script list names the sets the face covers, each with its number.
    const win::HWND scripts = win::GetDlgItem(dialog, win::cmb5);
    // Starting at -1 searches from the first row; the exact search wants the whole text.
    const auto western = win::SendMessage(scripts, win::CB_FINDSTRINGEXACT, static_cast<win::WPARAM>(-1),
                                          reinterpret_cast<win::LPARAM>("Western"));
    ASSERT_NE(western, win::CB_ERR);
    EXPECT_EQ(win::SendMessage(scripts, win::CB_GETITEMDATA, static_cast<win::WPARAM>(western), 0), win::ANSI_CHARSET);
    EXPECT_EQ(win::SendMessage(scripts, win::CB_GETCURSEL, 0, 0), western);
    // Colours are the colour list's data; the hook may choose one.
    const win::HWND colors = win::GetDlgItem(dialog, win::cmb4);
    const auto blue = win::SendMessage(colors, win::CB_FINDSTRING, static_cast<win::WPARAM>(-1),
                                       reinterpret_cast<win::LPARAM>("Blu"));
    ASSERT_NE(blue, win::CB_ERR);
    // Chosen by message, with no click. The selection must still count as the colour, which
    // rgbColors shows at the end.
    win::SendMessage(colors, win::CB_SETCURSEL, static_cast<win::WPARAM>(blue), 0);
    EXPECT_EQ(win::SendMessage(colors, win::CB_GETITEMDATA, static_cast<win::WPARAM>(blue), 0),
              static_cast<win::LRESULT>(clBlue));
    // A face picked in its list is told to the window procedure the hook put on.
    auto* faces = Cast<TDialogList>(Control(win::GetDlgItem(dialog, win::cmb1)));
    const int serif = faces->IndexStartingWith("Liberation Serif");
    ASSERT_GE(serif, 0);
    faces->SetTopIndex(serif);
    // SetTopIndex may not bring the row quite to the top if it is near the end of the list, so the
    // row's place is worked out from the actual top index.
    ui.Click(faces, TPoint{20, 2 + (serif - faces->TopIndex()) * faces->ItemHeight() + faces->ItemHeight() / 2});
    // Only the clicked face list is noted; setting the colour list's selection by message sent no
    // CBN_SELENDOK.
    EXPECT_EQ(fontRun.selEndOk, (std::vector<int>{win::cmb1}));
    // The sample's text by its identifier.
    win::SetDlgItemText(dialog, win::stc5, "Sample text");
    EXPECT_EQ(win::GetDlgItemText(dialog, win::stc5), "Sample text");
    ui.Click(Control(win::GetDlgItem(dialog, win::psh3)));
    EXPECT_EQ(fontRun.applied, 1);
    EXPECT_EQ(fontRun.appliedFace, "Liberation Serif");
    ui.Pump();
    Look(ui, "font_dialog_hooked");
    ui.Click(Control(win::GetDlgItem(dialog, win::IDOK)));
  });
  ASSERT_TRUE(win::ChooseFont(&cf));
  EXPECT_STREQ(lf.lfFaceName, "Liberation Serif");
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(cf.iPointSize, 100);
  // Blue is the highest of the three colour bytes.
  EXPECT_EQ(cf.rgbColors, 0x00FF0000u);
  EXPECT_EQ(lf.lfCharSet, win::ANSI_CHARSET);
  EXPECT_TRUE(cf.nFontType & win::REGULAR_FONTTYPE);
}

// ---- The dialogs' lists as a program reads and changes them ----

TEST(DialogListMessages, ListBoxAndComboBoxMessagesReadAndChangeTheRows) {
  Owned<TDialogList> list(New<TDialogList>(nullptr));
  // The messages go straight to the control, so the list needs neither a parent nor a dialog.
  auto send = [&](win::UINT msg, win::WPARAM wParam = 0, win::LPARAM lParam = 0) {
    return list->Perform(msg, wParam, lParam);
  };
  auto text = [](const char* s) { return reinterpret_cast<win::LPARAM>(s); };
  // Combo box and list box messages work on the same rows. Rows aren't sorted: Cherry is 0 and
  // apple is 1, until Banana put in at 0 makes the order Banana, Cherry, apple.
  EXPECT_EQ(send(win::CB_ADDSTRING, 0, text("Cherry")), 0);
  EXPECT_EQ(send(win::LB_ADDSTRING, 0, text("apple")), 1);
  EXPECT_EQ(send(win::CB_INSERTSTRING, 0, text("Banana")), 0);
  EXPECT_EQ(send(win::CB_GETCOUNT), 3);
  EXPECT_EQ(send(win::CB_GETCURSEL), win::CB_ERR);
  EXPECT_EQ(send(win::CB_SETCURSEL, 1), 1);  // Cherry
  EXPECT_EQ(send(win::LB_GETCURSEL), 1);
  // The search starts after the row given and goes round; any case.
  EXPECT_EQ(send(win::CB_FINDSTRING, 1, text("b")), 0);
  EXPECT_EQ(send(win::CB_FINDSTRING, static_cast<win::WPARAM>(-1), text("APP")), 2);
  // "app" only begins a row, so the exact search fails where the search by beginning succeeds.
  EXPECT_EQ(send(win::CB_FINDSTRINGEXACT, static_cast<win::WPARAM>(-1), text("app")), win::CB_ERR);
  EXPECT_EQ(send(win::CB_SETITEMDATA, 2, 77), 0);
  EXPECT_EQ(send(win::CB_GETITEMDATA, 2), 77);
  // A row that doesn't exist gives the error value and not a data value of 0.
  EXPECT_EQ(send(win::CB_GETITEMDATA, 9), win::CB_ERR);
  char buffer[16];
  // The length leaves out the closing null, so the buffer needs one byte more than this.
  EXPECT_EQ(send(win::CB_GETLBTEXTLEN, 2), 5);
  EXPECT_EQ(send(win::CB_GETLBTEXT, 2, reinterpret_cast<win::LPARAM>(buffer)), 5);
  EXPECT_STREQ(buffer, "apple");
  // Removing a row above the selection keeps the same row selected.
  EXPECT_EQ(send(win::CB_DELETESTRING, 0), 2);
  EXPECT_EQ(send(win::CB_GETCURSEL), 0);
  // Clearing the selection answers CB_ERR although it worked; the next line confirms that nothing
  // is selected.
  EXPECT_EQ(send(win::CB_SETCURSEL, static_cast<win::WPARAM>(-1)), win::CB_ERR);
  EXPECT_EQ(send(win::LB_GETCURSEL), win::LB_ERR);
  // A list of one selection refuses the multiple-selection messages.
  EXPECT_EQ(send(win::LB_SETSEL, 1, 0), win::LB_ERR);
  list->SetMultiSelect(true);
  // A row of -1 means all rows: after the deletion these are Cherry and apple, hence the count of
  // 2.
  EXPECT_EQ(send(win::LB_SETSEL, 1, -1), 0);
  EXPECT_EQ(send(win::LB_GETSELCOUNT), 2);
  EXPECT_EQ(send(win::CB_RESETCONTENT), 0);
  EXPECT_EQ(send(win::CB_GETCOUNT), 0);
}

}  // namespace
}  // namespace zyk
