// What the navigator and the navigator speed button share: the actions, their glyph strips, the routine that
// carries one out on a data set, the rules that enable a button as the data set's state changes, and the data
// link through which both hear of those changes.
#pragma once

#include <zyk/platform/db/links/data_link.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

/// The ordinal is the button's index in the navigator, its Tag and its cell in the glyph strips.
ZYK_ENUM(TZYKNavigateBtn, nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh,
         nbSetBookmark, nbGotoBookmark, nbDeleteBookmark, nbSearch, nbSetFilter, nbRemoveFilter, nbClear, nbOpen,
         nbClose, nbFindFirst, nbFindPrior, nbFindNext, nbFindLast)
using TZYKNavButtons = Set<TZYKNavigateBtn>;
ZYK_ENUM(TZYKNavGlyphSet, ngBlack, ngColored)
using TZYKNavClick = Event<void(TObject* sender, TZYKNavigateBtn button)>;

constexpr int kNavButtonCount = 23;
/// The black strip; the coloured one follows it.
constexpr int kNavGlyphsResource = 16548;

/// The bookmark actions' target: the bookmark container linked to a navigator or a speed button.
class TZYKNavBookmarks {
 public:
  virtual void AddBookmark() = 0;
  virtual void GotoBookmark() = 0;
  virtual void DeleteBookmark() = 0;

 protected:
  ~TZYKNavBookmarks() = default;
};

/// A navigator or a speed button as its data link and the search action see it.
class TZYKNavOwner {
 public:
  /// The data set opened or closed, or the data source, the container or the owner's state changed.
  virtual void ActiveChanged() = 0;
  /// The records changed or the current one moved.
  virtual void DataChanged() = 0;
  /// Editing started or ended.
  virtual void EditingChanged() = 0;
  /// The search action: the owner's OnSearch, when assigned.
  virtual void Search() = 0;

 protected:
  ~TZYKNavOwner() = default;
};

/// Carries out `button` on `dataSet`. The bookmark actions do nothing without `bookmarks`; the delete asks first
/// when `confirmDelete` is set, and a declined question leaves the record. What the data set raises passes on.
void ZYKNavBtnAction(TZYKNavOwner& sender, TDataSet& dataSet, TZYKNavigateBtn button, TZYKNavBookmarks* bookmarks,
                     bool confirmDelete);

/// Which of the owner's routines sets a button's enabled state.
enum class TZYKNavRule : uint8_t { Active, Data, Editing };
TZYKNavRule ZYKNavRuleOf(TZYKNavigateBtn button);

/// What the enabling rules ask of the owner and its data set.
struct TZYKNavTerms {
  bool own = true;      ///< the owner's own enabled state
  bool active = false;  ///< the link's data source is enabled and its data set open
  bool bof = true;
  bool eof = true;
  bool filtered = false;
  bool canModify = false;
  bool editing = false;
  bool bookmarks = false;  ///< a bookmark container is linked
};
/// The terms as `link` and its data set stand.
TZYKNavTerms ZYKNavTermsOf(const TDataLink& link, bool own, bool bookmarks);
/// Whether `button` is enabled while the owner is enabled and active (the link's ActiveChanged settles the rest).
bool ZYKNavButtonEnabled(TZYKNavigateBtn button, const TZYKNavTerms& terms);

/// Copies the button's cell of the glyph strip into `glyph` and answers the number of images it holds. The strips
/// are decoded once and shared.
int ZYKLoadNavGlyph(TBitmap& glyph, TZYKNavGlyphSet set, TZYKNavigateBtn button);
/// How often a glyph strip was decoded so far in this program: once for each set in use.
int ZYKNavStripDecodes();

/// The link of a navigator or a speed button: hands the data link's three notifications to its owner.
class TZYKButtonDataLink : public TDataLink {
  ZYK_CLASS(TZYKButtonDataLink, TDataLink)

 public:
  void Create(TZYKNavOwner* owner) {
    TDataLink::Create();
    owner_ = owner;
  }

 protected:
  void Destroy() override;
  void ActiveChanged() override;
  void DataSetChanged() override;
  void EditingChanged() override;

 private:
  TZYKNavOwner* owner_ = nullptr;
};

}  // namespace zyk
