/*
 * Connects components that stand on the page with the controls of a separate tools window: a file
 * search, the program's version record, facts about the program's own file and two mouse helpers.
 * The two forms play different parts throughout, so a lookup on the wrong one finds nothing. Each
 * part returns early when something it needs is missing and leaves the others to be wired. The
 * search takes its values from the edit fields when it is started and reports back through its
 * events.
 */
#include <string>

#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/edit/single/custom_edit.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/forms/files/file_ctrl.h>
#include <zyk/forms/mouse/mouse_ctrl.h>
#include <zyk/forms/search/file_grep.h>
#include <zyk/forms/version/version_info.h>

#include <zyk/platform/system/files/files.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// A search of the page's folders, masks and text into the window's list, with its progress and a cancel.
void WireFileSearch(TForm& page, TForm& window) {
  auto* search = Find<TZYKFileGrep>(page, "FileSearch");
  auto* dirs = Find<TZYKEdit>(window, "FindDir");
  auto* masks = Find<TZYKEdit>(window, "FindMasks");
  auto* text = Find<TZYKEdit>(window, "FindText");
  auto* state = Find<TZYKLabel>(window, "FindState");
  auto* list = Find<TZYKListBox>(window, "FindList");
  // The handlers below use these pointers without a test, so nothing is wired unless all six are
  // there.
  if (!search || !dirs || !masks || !text || !state || !list) return;
  // The fields start with the folders, masks and text the component already holds; from then on
  // the fields lead, and each search takes its values from them.
  dirs->SetText(TCaption(search->Dirs()));
  masks->SetText(TCaption(search->FileMasks()));
  text->SetText(TCaption(search->Content()));
  search->SetOutStringList(list);
  search->OnDirChange = [state](TObject*, const std::string& dir) { state->SetCaption(TCaption("In " + dir)); };
  // Both endings share this text: three results give "Found 3 files." or "Cancelled after 3
  // files."
  auto done = [search, state](const char* how) {
    state->SetCaption(TCaption(std::string(how) + std::to_string(search->Results().Count()) + " files."));
  };
  search->OnFinished = [done](TObject*) { done("Found "); };
  search->OnCancel = [done](TObject*) { done("Cancelled after "); };
  if (auto* go = Find<TZYKButton>(window, "FindGo"))
    go->OnClick = [=](TObject*) {
      // A press during a search does nothing, so the list is not cleared and the settings are not
      // changed under the running search.
      if (search->Searching()) return;
      // The list is emptied and the fields are copied over before Grep, so the new results start
      // in an empty list and follow the current input.
      list->GetItems().Clear();
      search->SetDirs(std::string(dirs->GetText()));
      search->SetFileMasks(std::string(masks->GetText()));
      search->SetContent(std::string(text->GetText()));
      search->Grep();
    };
  if (auto* stop = Find<TZYKButton>(window, "FindStop")) stop->OnClick = [search](TObject*) { search->Cancel(); };
}

/// The program's own version record.
void WireVersion(TForm& page, TForm& window) {
  auto* info = Find<TZYKVersionInfo>(page, "ProgramVersion");
  auto* shown = Find<TZYKLabel>(window, "VersionShown");
  // An empty product name counts as no version record, and the label then keeps the text it has.
  if (!info || !shown || info->ProductName().empty()) return;
  shown->SetCaption(TCaption(info->ProductName() + " " + info->FileVersion() + ", by " + info->CompanyName() +
                             "; built for " + (info->FileTyp() == ftAPP ? "an application" : "a library")));
}

/// What the file control reads of the gallery's own program file.
void WireFileInfo(TForm& page, TForm& window) {
  auto* file = Find<TZYKFileCtrl>(page, "FileInfo");
  auto* shown = Find<TZYKLabel>(window, "FileShown");
  if (!file || !shown) return;
  char self[4096];
  const win::DWORD length = win::GetModuleFileName(0, self, sizeof self);
  // The call returns 0 when it fails and the buffer's size when the path was cut short. Neither
  // gives a usable name, so the label stays as it is.
  if (length == 0 || length >= sizeof self) return;
  // The name comes first, since everything shown below is read from the file it names.
  file->SetFileName(std::string(self, length));
  shown->SetCaption(TCaption(file->GetFileNameOnly() + ": " + file->FileType() + ", " +
                             std::to_string(file->FileSize() / 1024) + " KB, " + file->GetShortAttrib() + ", written " +
                             file->FileWriteStamp()));
}

/// The fencer keeps the mouse in the result list; the positioner puts it on the Search button.
void WireCursor(TForm& page, TForm& window) {
  auto* fence = Find<TZYKMouseFencer>(page, "CursorFence");
  auto* place = Find<TZYKMousePositioner>(page, "CursorPlace");
  if (!fence || !place) return;
  // Both targets are the search's own controls in the window, while the fencer and the positioner
  // belong to the page.
  fence->SetControl(Find<TZYKListBox>(window, "FindList"));
  place->SetControl(Find<TZYKButton>(window, "FindGo"));
  if (auto* on = Find<TZYKButton>(window, "FenceOn")) on->OnClick = [fence](TObject*) { fence->Execute(); };
  if (auto* off = Find<TZYKButton>(window, "FenceOff")) off->OnClick = [fence](TObject*) { fence->Stop(); };
  if (auto* to = Find<TZYKButton>(window, "PlaceOnSearch")) to->OnClick = [place](TObject*) { place->Execute(); };
}

}  // namespace

void WireFileTools(TForm& page, TForm& window) {
  WireFileSearch(page, window);
  WireVersion(page, window);
  WireFileInfo(page, window);
  WireCursor(page, window);
}

}  // namespace zyk::gallery
