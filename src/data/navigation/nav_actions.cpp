/*
 * Carries out navigator actions, decides which buttons are enabled and cuts their glyphs from
 * shared strips. A change in the data set reaches TZYKButtonDataLink, which passes it to its
 * owner; the owner selects buttons by ZYKNavRuleOf, gathers the terms with ZYKNavTermsOf and asks
 * ZYKNavButtonEnabled. The switches and the strip cells all rest on the order or names of
 * TZYKNavigateBtn, so a new action has to be considered in each of them.
 */
#include <zyk/data/navigation/nav_actions.h>

#include <zyk/platform/db/datasets/dataset.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/resources/data_resources.h>

namespace zyk {

void ZYKNavBtnAction(TZYKNavOwner& sender, TDataSet& dataSet, TZYKNavigateBtn button, TZYKNavBookmarks* bookmarks,
                     bool confirmDelete) {
  switch (button) {
    case nbFirst:
      dataSet.First();
      break;
    case nbPrior:
      dataSet.Prior();
      break;
    case nbNext:
      dataSet.Next();
      break;
    case nbLast:
      dataSet.Last();
      break;
    case nbInsert:
      dataSet.Insert();
      break;
    case nbDelete:
      if (confirmDelete) {
        // The question runs a modal loop, in which the data set may be freed.
        Weak<TDataSet> alive(&dataSet);
        // Tested after the dialog has closed; Delete on a data set freed meanwhile would use a
        // dead object.
        if (MessageDlg(SDeleteRecordQuestion, mtConfirmation, {mbOK, mbCancel}, 0) == mrCancel || !alive) return;
      }
      dataSet.Delete();
      break;
    case nbEdit:
      dataSet.Edit();
      break;
    case nbPost:
      dataSet.Post();
      break;
    case nbCancel:
      dataSet.Cancel();
      break;
    case nbRefresh:
      dataSet.Refresh();
      break;
    case nbSetBookmark:
      if (bookmarks) bookmarks->AddBookmark();
      break;
    case nbGotoBookmark:
      if (bookmarks) bookmarks->GotoBookmark();
      break;
    case nbDeleteBookmark:
      if (bookmarks) bookmarks->DeleteBookmark();
      break;
    case nbSearch:
      sender.Search();
      break;
    case nbSetFilter:
      // Only switches filtering on; which records remain is up to the data set's own filter.
      dataSet.SetFiltered(true);
      break;
    case nbRemoveFilter:
      dataSet.SetFiltered(false);
      break;
    case nbClear:
      dataSet.ClearFields();
      break;
    case nbOpen:
      dataSet.SetActive(true);
      break;
    case nbClose:
      dataSet.SetActive(false);
      break;
    case nbFindFirst:
      dataSet.FindFirst();
      break;
    case nbFindPrior:
      dataSet.FindPrior();
      break;
    case nbFindNext:
      dataSet.FindNext();
      break;
    case nbFindLast:
      dataSet.FindLast();
      break;
  }
}

// Names the notification after which a button is judged again. It has to fit the terms read in
// ZYKNavButtonEnabled: nbNext depends on eof, which changes as the record moves, and under the
// Active rule it would keep an outdated state.
TZYKNavRule ZYKNavRuleOf(TZYKNavigateBtn button) {
  switch (button) {
    case nbFirst:
    case nbPrior:
    case nbNext:
    case nbLast:
    case nbDelete:
    case nbRemoveFilter:
      return TZYKNavRule::Data;
    case nbInsert:
    case nbRefresh:
    case nbEdit:
    case nbPost:
    case nbCancel:
    case nbClear:
      return TZYKNavRule::Editing;
    default:
      return TZYKNavRule::Active;
  }
}

TZYKNavTerms ZYKNavTermsOf(const TDataLink& link, bool own, bool bookmarks) {
  TZYKNavTerms terms;
  terms.own = own;
  terms.active = link.Active();
  terms.bookmarks = bookmarks;
  // Without a data set the initial terms stay: bof and eof true, filtered and canModify false.
  if (TDataSet* data = link.DataSet()) {
    terms.bof = data->Bof();
    terms.eof = data->Eof();
    terms.filtered = data->Filtered();
    terms.canModify = data->CanModify();
  }
  terms.editing = link.Editing();
  return terms;
}

bool ZYKNavButtonEnabled(TZYKNavigateBtn button, const TZYKNavTerms& t) {
  const bool on = t.own && t.active;
  const bool modifiable = on && t.canModify;
  switch (button) {
    case nbFirst:
    case nbPrior:
      return on && !t.bof;
    case nbNext:
    case nbLast:
      return on && !t.eof;
    case nbDelete:
      // Both flags together mean that there are no records. At the first of several records only
      // bof is true, and deleting stays possible.
      return modifiable && !(t.bof && t.eof);
    case nbRemoveFilter:
      // Follows the filter flag alone; `on` and the right to modify play no part.
      return t.filtered;
    case nbInsert:
    case nbRefresh:
      return modifiable;
    case nbEdit:
      return modifiable && !t.editing;
    case nbPost:
    case nbCancel:
    case nbClear:
      return modifiable && t.editing;
    case nbSetBookmark:
    case nbGotoBookmark:
    case nbDeleteBookmark:
      return t.bookmarks;
    case nbOpen:
      // An open data set needs no opening. For an inactive link the speed button enables this kind
      // itself, without asking here.
      return false;
    default:
      return true;
  }
}

namespace {

int stripDecodes = 0;

// Decoded on first use and kept for every navigator and speed button of the program.
TBitmap& NavStrip(TZYKNavGlyphSet set) {
  // One slot for each glyph set, indexed by its ordinal; a third set would need a larger array.
  static Owned<TBitmap> strips[2];
  Owned<TBitmap>& strip = strips[set];
  if (!strip) {
    ++stripDecodes;
    resources::Registerdata_resources();  // registering again is harmless
    Owned<TBitmap> loaded = MakeOwned<TBitmap>();
    // ngBlack loads resource 16548 and ngColored 16549.
    loaded->LoadFromResourceID(0, kNavGlyphsResource + set);
    // Kept only after loading has succeeded, so if it raises, the slot stays empty and the next
    // call tries again.
    strip = std::move(loaded);
  }
  return *strip;
}

}  // namespace

int ZYKNavStripDecodes() { return stripDecodes; }

int ZYKLoadNavGlyph(TBitmap& glyph, TZYKNavGlyphSet set, TZYKNavigateBtn button) {
  TBitmap& strip = NavStrip(set);
  // The strip holds 23 cells of equal width. If it were 460 pixels wide, a cell would be 20, and
  // nbNext with ordinal 2 would be copied from x 40 up to 60.
  const int width = strip.Width() / kNavButtonCount;
  const int height = strip.Height();
  Owned<TBitmap> cell = MakeOwned<TBitmap>();
  cell->SetSize(width, height);
  cell->Canvas().CopyRect({0, 0, width, height}, strip.Canvas(), {button * width, 0, (button + 1) * width, height});
  glyph.Assign(cell.Get());
  // One image for the black set and two for the coloured one, side by side within the cell; the
  // speed button passes this number to SetNumGlyphs.
  return set + 1;
}

ZYK_CLASS_DEFINITION(TZYKButtonDataLink)
// Publishes nothing.
void TZYKButtonDataLink::Describe(ClassBuilder<TZYKButtonDataLink>&) {}

void TZYKButtonDataLink::Destroy() {
  // Cleared before the inherited teardown, so a notification sent from there finds no owner to
  // call.
  owner_ = nullptr;
  TDataLink::Destroy();
}

void TZYKButtonDataLink::ActiveChanged() {
  if (owner_) owner_->ActiveChanged();
}

void TZYKButtonDataLink::DataSetChanged() {
  // Serves both changed records and a moved current record, on which the bof and eof conditions
  // depend.
  if (owner_) owner_->DataChanged();
}

void TZYKButtonDataLink::EditingChanged() {
  if (owner_) owner_->EditingChanged();
}

}  // namespace zyk
