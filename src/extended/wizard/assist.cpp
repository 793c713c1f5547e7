/*
 * Runs a paged wizard control: a list of page pointers, one active page, and five buttons whose
 * state follows that page. Clicks arrive in ButtonClick. Paging goes from there through
 * FindNextPage to ChangePage, which raises the page events, swaps visibility, sets activePage_ and
 * then calls UpdateButtons. The list and each page's assist_ pointer must agree, so InsertPage,
 * RemovePage and the wizard's Destroy change both. Event handlers may free the wizard or a page,
 * which is why weak references are tested after the events that are followed by more work. Layout
 * is computed by a free function from plain numbers, and Paint reuses the page rectangle that the
 * last alignment stored.
 */
#include <zyk/extended/wizard/assist.h>

#include <algorithm>
#include <cstdint>

#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

constexpr int kPageInset = 2;         // between the wizard's edge and the page area
constexpr int kRowTopOffset = 1 + 2;  // from the page area's bottom to the button row, beyond the margin
constexpr int kRowRight = 6;          // between the last button and the wizard's right edge
constexpr int kLineInset = 4;         // the etched line is this much shorter than the page area at each end
// Spans -20 to 0 across with no height, so a button placed here covers nothing of the wizard.
const TRect kHiddenButton = Rect(-20, 0, 0, 0);

// Places and sizes are held to the window coordinates, however far the metrics go.
constexpr int64_t kMaxCoordinate = 32767;
// Callers add and subtract in 64 bits and narrow only here, so extreme metrics cannot overflow an
// int: 40000 becomes 32767 and -40000 becomes -32768.
int Held(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kMaxCoordinate - 1, kMaxCoordinate)); }
// A width or height has zero as its lower limit, so a negative BtnWidth gives an empty button and
// not an inverted one.
int HeldExtent(int v) { return static_cast<int>(std::clamp<int64_t>(v, 0, kMaxCoordinate)); }

}  // namespace

std::string ZYKAssistDefaultCaption(TZYKInternalButtonStrings index) {
  switch (index) {
    case asHelp:
      return IDS_HELP;
    case asPrev:
      return IDS_BACK;
    case asNext:
      return IDS_NEXT;
    case asCancel:
      return IDS_CANCEL;
    case asFinish:
      return IDS_FINISH;
    case asClose:
      return IDS_CLOSE;
    // asCustom lands here too: the custom button has no caption until CustomStrings supplies one.
    default:
      return {};
  }
}

TZYKAssistLayout ZYKAssistLayout(const TRect& r, int btnWidth, int btnHeight, int btnGap, int btnMargin,
                                 const std::array<bool, 5>& visible) {
  TZYKAssistLayout out;
  // One margin above the button, the button itself and one margin below. With the default metrics
  // and an area of 400 by 300 this is 300 - (24 + 25) = 251, so the pages get (2, 2, 398, 251).
  const int64_t pagesBottom = int64_t{r.Bottom} - (2 * int64_t{btnMargin} + btnHeight);
  out.pages = Rect(Held(int64_t{r.Left} + kPageInset), Held(int64_t{r.Top} + kPageInset),
                   Held(int64_t{r.Right} - kPageInset), Held(pagesBottom));
  // The row reaches from below the line to one margin above the bottom, plus 2: a button is BtnHeight - 1 high.
  const int top = Held(int64_t{out.pages.Bottom} + kRowTopOffset + btnMargin);
  // In the same 400 by 300 area the row runs from 251 + 3 + 12 = 266 to 300 - 12 + 2 = 290, a
  // height of 24 for a BtnHeight of 25.
  const int bottom = Held(int64_t{r.Bottom} - btnMargin + 2);
  int64_t x = int64_t{r.Right} - kRowRight;
  // Right to left: Cancel, then Next and Back touching, then Help, then the custom button, the groups a gap apart.
  for (TZYKInternalButtons b : {btnCancel, btnNext, btnPrev, btnhelp, btnCustom}) {
    // A hidden button uses up neither width nor gap, so the buttons to its left close up towards
    // the right edge.
    if (!visible[b]) {
      out.buttons[b] = kHiddenButton;
      continue;
    }
    out.buttons[b] = Rect(Held(x - btnWidth), top, Held(x), bottom);
    // In the 400 wide area Cancel takes 319 to 394, Next 236 to 311, Back 161 to 236 and Help 78
    // to 153. Next is the one button before the custom one that adds no gap, which makes Back
    // start where it ends.
    x = out.buttons[b].Left;
    if (b == btnCancel || b == btnPrev || b == btnhelp) x -= btnGap;
  }
  return out;
}

// The page.

ZYK_CLASS_DEFINITION(TZYKAssistPage)
void TZYKAssistPage::Describe(ClassBuilder<TZYKAssistPage>& c) {
  // The defaults given here and for Align must equal what Create sets. PageIndex is not stored
  // because the order of the pages in the form file already carries it.
  c.Published("Included", &TZYKAssistPage::Included, &TZYKAssistPage::SetIncluded).Default(true);
  c.Published("PageIndex", &TZYKAssistPage::PageIndex, &TZYKAssistPage::SetPageIndex).NotStored();
  c.Published("OnCompleted", &TZYKAssistPage::OnCompleted);
  c.Published("OnBeforeShowPage", &TZYKAssistPage::OnBeforeShowPage);
  c.Published("OnAfterShowPage", &TZYKAssistPage::OnAfterShowPage);
  c.Publish({"About",   "Align",       "Color",       "DragCursor",     "DragMode",   "Enabled",
             "Font",    "ParentColor", "ParentFont",  "ParentShowHint", "PopupMenu",  "ShowHint",
             "OnClick", "OnDblClick",  "OnDragDrop",  "OnDragOver",     "OnEndDrag",  "OnEnter",
             "OnExit",  "OnMouseDown", "OnMouseMove", "OnMouseUp",      "OnStartDrag"});
  c.Redeclare("Align").Default(alClient);
}

void TZYKAssistPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls, csDoubleClicks});
  SetAlign(alClient);
  included_ = true;
  // A page stays hidden until ChangePage shows it; otherwise pages newly added while loading would
  // cover one another.
  SetVisible(false);
}

void TZYKAssistPage::Destroy() {
  // Leaves the list while the page is still whole, because RemovePage may switch to a neighbour
  // and raise this page's events. If the wizard was destroyed first, assist_ is already null and
  // nothing happens.
  SetAssistControl(nullptr);
  Inherited::Destroy();
}

void TZYKAssistPage::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= win::WS_CLIPCHILDREN | win::WS_CLIPSIBLINGS;
}

void TZYKAssistPage::Paint() {
  // At run time the erased background is the page; while designed a dashed outline shows where it is.
  if (!ComponentState().Contains(csDesigning)) return;
  TCanvas& canvas = Canvas();
  canvas.Pen().SetStyle(psDash);
  canvas.Pen().SetColor(clBlack);
  canvas.Brush().SetStyle(bsClear);
  canvas.Rectangle(Rect(0, 0, Width(), Height()));
}

void TZYKAssistPage::ReadState(TReader& reader) {
  Inherited::ReadState(reader);
  // A page read inside a wizard joins its list in the order of the file.
  if (auto* assist = Cast<TZYKAssist>(reader.Parent())) SetAssistControl(assist);
}

void TZYKAssistPage::SetAssistControl(TZYKAssist* value) {
  if (value == assist_) return;
  if (value) {
    value->InsertPage(this);  // takes the page out of the wizard it was in
  } else {
    // assist_ cannot be null here: a null value with a null assist_ has returned above.
    assist_->RemovePage(this);
  }
}

void TZYKAssistPage::SetIncluded(bool value) {
  if (value == included_) return;
  included_ = value;
  // Including or excluding a page can turn Next into Finish or back, and can enable or disable
  // Back. While the wizard loads this is left out; at run time InitPages refreshes the buttons at
  // the end of loading.
  if (assist_ && !assist_->Loading()) assist_->UpdateButtons();
}

int TZYKAssistPage::PageIndex() const { return assist_ ? assist_->IndexOf(this) : -1; }

void TZYKAssistPage::SetPageIndex(int value) {
  if (assist_) assist_->MovePage(PageIndex(), value);
}

bool TZYKAssistPage::CheckCompleted() {
  // Starts as consent, so the page counts as completed unless a handler sets cancel. UpdateButtons
  // asks as well as Next, so a handler runs on button refreshes too and not just on a click.
  bool cancel = false;
  OnCompleted(this, cancel);
  return !cancel;
}

// The wizard.

ZYK_CLASS_DEFINITION(TZYKAssist)
void TZYKAssist::Describe(ClassBuilder<TZYKAssist>& c) {
  c.Published("About", &TZYKAssist::about_).NotStored();
  // The defaults in this list match the member initialisers in the class; change the two together.
  c.Published("ActivePage", &TZYKAssist::ActivePage, &TZYKAssist::SetActivePage);
  c.Indexed("BtnGap", 0, &TZYKAssist::GetMetric, &TZYKAssist::SetMetric).Default(8);
  c.Indexed("BtnHeight", 1, &TZYKAssist::GetMetric, &TZYKAssist::SetMetric).Default(25);
  c.Indexed("BtnMargin", 2, &TZYKAssist::GetMetric, &TZYKAssist::SetMetric).Default(12);
  c.Indexed("BtnWidth", 3, &TZYKAssist::GetMetric, &TZYKAssist::SetMetric).Default(75);
  c.Published("CustomStrings", &TZYKAssist::CustomStrings, &TZYKAssist::SetCustomStrings);
  c.Published("Buttons", &TZYKAssist::Buttons, &TZYKAssist::SetButtons).Default(TZYKAssistButtons{abCancel});
  c.Indexed("ShowLine", 1, &TZYKAssist::GetBool, &TZYKAssist::SetBool).Default(true);
  c.Published("OnCancelClick", &TZYKAssist::OnCancelClick);
  c.Published("OnChange", &TZYKAssist::OnChange);
  c.Published("OnCustomClick", &TZYKAssist::OnCustomClick);
  c.Published("OnCompleted", &TZYKAssist::OnCompleted);
  c.Published("OnChanging", &TZYKAssist::OnChanging);
  c.Publish({"Align",       "Color",       "DragCursor",     "DragMode",   "Enabled",    "Font",
             "ParentColor", "ParentFont",  "ParentShowHint", "PopupMenu",  "ShowHint",   "TabOrder",
             "TabStop",     "Visible",     "OnDragDrop",     "OnDragOver", "OnEndDrag",  "OnEnter",
             "OnExit",      "OnMouseDown", "OnMouseMove",    "OnMouseUp",  "OnStartDrag"});
  c.Redeclare("Align").Default(alClient);
}

void TZYKAssist::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Controls belong on the pages, so the wizard itself does not accept them in the designer.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
  SetAlign(alClient);
  customStrings_.Reset(New<TStringList>());
  // The static initialiser runs once per process, however many wizards are made. Registration lets
  // a form file name the page class.
  static const bool registered = [] {
    RegisterClass(TZYKAssistPage::StaticClass());
    return true;
  }();
  (void)registered;
  struct Made {
    TZYKInternalButtons which;
    TZYKInternalButtonStrings caption;
    bool visible;
  };
  // Back is made before Next, and UpdateButtons relies on that: once Next exists, Back does too.
  for (const Made& m : {Made{btnCustom, asCustom, false}, Made{btnhelp, asHelp, false}, Made{btnPrev, asPrev, true},
                        Made{btnNext, asNext, true}, Made{btnCancel, asCancel, true}}) {
    auto* button = New<TZYKButton>(this);
    button->SetParent(this);
    button->SetTabOrder(static_cast<int>(m.which));
    button->OnClick = TNotifyEvent::Bind(this, &TZYKAssist::ButtonClick);
    // The tag holds the index of the caption the button carries now, from which AssignBtnCaptions
    // can rebuild the text at any time.
    button->SetTag(m.caption);
    button->SetVisible(m.visible);
    buttonsOf_[m.which] = button;
  }
  buttonsOf_[btnNext]->SetDefault(true);
  buttonsOf_[btnCancel]->SetCancel(true);
  buttonsOf_[btnCancel]->SetModalResult(mrCancel);
  // The designer shows the captions at once; at run time loading gives them (code that makes a wizard calls
  // AssignBtnCaptions).
  if (Designing()) AssignBtnCaptions();
}

void TZYKAssist::Destroy() {
  // The pages may still be children, freed after this: they leave no trace in a list that is gone.
  for (TZYKAssistPage* page : pages_) page->assist_ = nullptr;
  pages_.clear();
  activePage_ = nullptr;
  customStrings_.Reset();
  Inherited::Destroy();
}

void TZYKAssist::Loaded() {
  Inherited::Loaded();
  AssignBtnProperties();
  AssignBtnCaptions();
  // At run time the wizard opens on its first included page, even if the form file named another
  // ActivePage, unless OnChanging refuses the switch. In the designer the stored page stays.
  if (!Designing()) InitPages();
}

void TZYKAssist::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // The pages in wizard order, so that they are read back into the list as they stand.
  const std::vector<TZYKAssistPage*> pages = pages_;
  for (TZYKAssistPage* page : pages) proc(page);
}

void TZYKAssist::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= win::WS_CLIPCHILDREN | win::WS_CLIPSIBLINGS;
}

// Settings.

int TZYKAssist::GetMetric(int index) const {
  switch (index) {
    case 0:
      return btnGap_;
    case 1:
      return btnHeight_;
    case 2:
      return btnMargin_;
    case 3:
      return btnWidth_;
    default:
      return 0;
  }
}

void TZYKAssist::SetMetric(int index, int value) {
  int* field = index == 0   ? &btnGap_
               : index == 1 ? &btnHeight_
               : index == 2 ? &btnMargin_
               : index == 3 ? &btnWidth_
                            : nullptr;
  // An unknown index is ignored, and an unchanged value costs no new layout.
  if (!field || *field == value) return;
  *field = value;
  // While loading, the metrics are just stored; Loaded applies them to the buttons in one go.
  if (!Loading()) AssignBtnProperties();
  Invalidate();
  Realign();
}

void TZYKAssist::SetBool(int index, bool value) {
  // The line is only painted, so a repaint is enough and no realignment is needed.
  if (index == 1) {
    if (value == showLine_) return;
    showLine_ = value;
    Invalidate();
    return;
  }
  if (index != 0 || value == completed_) return;
  // Must be stored before UpdateButtons runs below, since that reads completed_ to decide whether
  // Back and Next are enabled.
  completed_ = value;
  TZYKButton* next = buttonsOf_[btnNext];
  TZYKButton* cancel = buttonsOf_[btnCancel];
  if (value) {
    buttonsOf_[btnPrev]->SetEnabled(false);
    if (buttons_.Contains(abCancel)) {
      next->SetEnabled(false);
      SetBtnCaption(next, asFinish);
      // The cancel button closes the finished wizard: Enter presses it, and a modal form ends with OK.
      cancel->SetCancel(false);
      SetBtnCaption(cancel, asClose);
      cancel->SetDefault(true);
      cancel->SetModalResult(mrOk);
    } else {
      // Without a Cancel button, Next is left to act as Close. Pressing it again makes Next() ask
      // OnCompleted once more: consent changes nothing, while a refusal sets the wizard back to
      // unfinished.
      SetBtnCaption(next, asClose);
    }
    return;
  }
  UpdateButtons();
  cancel->SetCancel(true);
  SetBtnCaption(cancel, asCancel);
  cancel->SetDefault(false);
  cancel->SetModalResult(mrCancel);
}

void TZYKAssist::SetButtons(TZYKAssistButtons value) {
  if (value == buttons_) return;
  buttons_ = value;
  // Visibility is set before Realign because AlignControls reads it from the buttons. Back and
  // Next have no flag in the set and are not touched here.
  buttonsOf_[btnCustom]->SetVisible(value.Contains(abCustom));
  buttonsOf_[btnhelp]->SetVisible(value.Contains(abHelp));
  buttonsOf_[btnCancel]->SetVisible(value.Contains(abCancel));
  if (!Loading()) Realign();
}

void TZYKAssist::SetCustomStrings(TStrings* value) {
  customStrings_->Assign(value);
  // Captions are rebuilt here; lines edited directly through CustomStrings() show up only when the
  // captions are next assigned.
  AssignBtnCaptions();
}

std::string TZYKAssist::GetBtnCaption(int index) const {
  if (index >= 0 && index < customStrings_->Count() && !customStrings_->Strings(index).empty())
    return customStrings_->Strings(index);
  if (index < 0 || index > asClose) return {};
  return ZYKAssistDefaultCaption(static_cast<TZYKInternalButtonStrings>(index));
}

void TZYKAssist::SetBtnCaption(TZYKButton* button, TZYKInternalButtonStrings index) {
  button->SetTag(index);
  button->SetCaption(TCaption(GetBtnCaption(index)));
}

void TZYKAssist::AssignBtnCaptions() {
  for (TZYKButton* button : buttonsOf_) button->SetCaption(TCaption(GetBtnCaption(static_cast<int>(button->Tag()))));
}

void TZYKAssist::AssignBtnProperties() {
  for (TZYKButton* button : buttonsOf_)
    button->SetBounds(Held(button->Left()), Held(button->Top()), HeldExtent(btnWidth_), HeldExtent(btnHeight_));
  // Tags go back before the captions are assigned, because each caption is looked up by tag. The
  // custom button is left out, as its tag does not change after Create.
  buttonsOf_[btnhelp]->SetTag(asHelp);
  buttonsOf_[btnPrev]->SetTag(asPrev);
  buttonsOf_[btnNext]->SetTag(asNext);
  buttonsOf_[btnCancel]->SetTag(asCancel);
  for (TZYKButton* button : buttonsOf_) {
    // Enter goes to Next and Esc to Cancel, and Cancel alone carries a modal result, as in a
    // wizard that is not finished.
    button->SetDefault(button == buttonsOf_[btnNext]);
    button->SetCancel(button == buttonsOf_[btnCancel]);
    button->SetModalResult(button == buttonsOf_[btnCancel] ? mrCancel : mrNone);
  }
  AssignBtnCaptions();
}

// The list of pages.

int TZYKAssist::IndexOf(const TZYKAssistPage* page) const {
  const auto at = std::find(pages_.begin(), pages_.end(), page);
  return at == pages_.end() ? -1 : static_cast<int>(at - pages_.begin());
}

TZYKAssistPage* TZYKAssist::GetPage(int index) const {
  if (index < 0 || index >= GetCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return pages_[static_cast<size_t>(index)];
}

void TZYKAssist::InsertPage(TZYKAssistPage* page) {
  if (!page) return;
  // A page belongs to one wizard: the one it was in lets it go first.
  if (page->assist_ && page->assist_ != this) page->assist_->RemovePage(page);
  // Inserting a page that is already listed keeps its place and adds no second entry. The page
  // must be in the list before SetActivePage, since ChangePage ignores pages it cannot find.
  if (IndexOf(page) < 0) pages_.push_back(page);
  page->assist_ = this;
  page->SetParent(this);
  if (!Loading()) SetActivePage(page);
}

void TZYKAssist::RemovePage(TZYKAssistPage* page) {
  const int index = IndexOf(page);
  if (index < 0) return;
  if (ComponentState().Contains(csDestroying)) {
    // The wizard goes with its form: no other page is shown, told or focused on the way.
    if (activePage_ == page) activePage_ = nullptr;
    std::erase(pages_, page);
    page->assist_ = nullptr;
    return;
  }
  // Among A, B and C, removing B picks C, removing C picks B, and a sole page gives nullptr.
  // Whether the neighbour is included in the paging plays no part.
  TZYKAssistPage* neighbour = index + 1 < GetCount() ? pages_[static_cast<size_t>(index) + 1]
                              : index > 0            ? pages_[static_cast<size_t>(index) - 1]
                                                     : nullptr;
  // The switch raises events whose handlers may free the wizard, so members are touched again only
  // after this reference is tested.
  Weak<TZYKAssist> self(this);
  SetActivePage(neighbour);
  if (!self) return;
  // A veto cannot keep a page that is going.
  if (activePage_ == page) ChangePage(neighbour, false);
  if (!self) return;
  // Erases by value because a handler may have reordered the list, which would make the index
  // found above stale.
  std::erase(pages_, page);
  page->assist_ = nullptr;
  if (pages_.empty()) activePage_ = nullptr;
}

void TZYKAssist::MovePage(int curIndex, int newIndex) {
  if (curIndex < 0 || curIndex >= GetCount() || newIndex < 0 || newIndex >= GetCount())
    throw EListError("List index out of bounds (" +
                     std::to_string(curIndex < 0 || curIndex >= GetCount() ? curIndex : newIndex) + ")");
  // newIndex is the place the page has afterwards: moving 0 to 2 in A, B, C, D first leaves B, C,
  // D and then gives B, C, A, D. The last valid index equals the shortened list's size, so
  // inserting there appends.
  TZYKAssistPage* page = pages_[static_cast<size_t>(curIndex)];
  pages_.erase(pages_.begin() + curIndex);
  pages_.insert(pages_.begin() + newIndex, page);
}

TZYKAssistPage* TZYKAssist::FindNextPage(TZYKAssistPage* current, bool forward, bool includedOnly) const {
  // A null or unlisted page has no neighbours and gives nullptr, so paging without an active page
  // does nothing.
  const int at = IndexOf(current);
  if (!current || at < 0) return nullptr;
  const int step = forward ? 1 : -1;
  // With B excluded from A, B, C, going forward from A gives C when includedOnly is set and B when
  // it is not.
  for (int i = at + step; i >= 0 && i < GetCount(); i += step) {
    TZYKAssistPage* page = pages_[static_cast<size_t>(i)];
    if (!includedOnly || page->Included()) return page;
  }
  return nullptr;
}

void TZYKAssist::FirstPage() {
  // Returns straight after the switch, so the loop does not go on over a list that a handler may
  // have changed.
  for (TZYKAssistPage* page : pages_)
    if (page->Included()) return SetActivePage(page);
}

void TZYKAssist::LastPage() {
  for (auto page = pages_.rbegin(); page != pages_.rend(); ++page)
    if ((*page)->Included()) return SetActivePage(*page);
}

void TZYKAssist::NextPage() {
  if (TZYKAssistPage* page = FindNextPage(activePage_, true, true)) SetActivePage(page);
}

void TZYKAssist::PrevPage() {
  if (TZYKAssistPage* page = FindNextPage(activePage_, false, true)) SetActivePage(page);
}

void TZYKAssist::InitPages() {
  Weak<TZYKAssist> self(this);
  FirstPage();
  // Needed even after FirstPage, since ChangePage returns early, without refreshing the buttons,
  // when the page is already active or the change is vetoed.
  if (self) UpdateButtons();
}

// Changing the page.

void TZYKAssist::SetActivePage(TZYKAssistPage* page) { ChangePage(page, true); }

void TZYKAssist::ChangePage(TZYKAssistPage* page, bool vetoable) {
  if (!page) {
    // No page: the old one is told while it is still the active one, and stays as it shows.
    Weak<TZYKAssist> self(this);
    if (TZYKAssistPage* old = activePage_) old->OnAfterShowPage(old);
    if (self) activePage_ = nullptr;
    return;
  }
  // Selecting the active page again raises no events, and a page of another wizard is ignored.
  if (page == activePage_ || IndexOf(page) < 0) return;
  Weak<TZYKAssist> self(this);
  Weak<TZYKAssistPage> next(page);
  // The veto comes before anything visible changes, so a refusal leaves nothing to undo.
  // RemovePage passes false on its second attempt to get past it.
  if (vetoable && OnChanging) {
    bool cancel = false;
    OnChanging(this, page, cancel);
    if (cancel || !self || !next) return;
  }
  page->DisableAlign();
  // The new page is shown and brought to the front before the old one is hidden, so the page area
  // is not bare in between and the focus has somewhere to go.
  page->SetVisible(true);
  page->BringToFront();
  if (!page->ComponentState().Contains(csDesigning) && page->CanFocus()) SelectFirst(*page);
  if (TZYKAssistPage* old = activePage_; old && next) {
    // The old page may be freed by its own handler, so it is hidden only if it still exists.
    Weak<TZYKAssistPage> leaving(old);
    old->OnAfterShowPage(old);
    if (leaving) old->SetVisible(false);
  }
  if (!self || !next) return;
  // Until the assignment below, ActivePage still returns the old page, here as well as in
  // OnChanging and OnAfterShowPage. In OnChange it returns the new one.
  page->OnBeforeShowPage(page);
  if (!self || !next) return;
  activePage_ = page;
  UpdateButtons();
  page->EnableAlign();
  OnChange(this);
}

void TZYKAssist::UpdateButtons() {
  TZYKButton* next = buttonsOf_[btnNext];
  if (!next) return;  // still being made
  // Back needs an included page before the active one and a wizard that is neither disabled nor
  // completed.
  buttonsOf_[btnPrev]->SetEnabled(Enabled() && !completed_ && FindNextPage(activePage_, false, true));
  // The order of the tests matters: the page's OnCompleted handler is not called while the wizard
  // is disabled or has no active page.
  next->SetEnabled(Enabled() && activePage_ && activePage_->CheckCompleted() &&
                   (!completed_ || !buttons_.Contains(abCancel)));
  SetBtnCaption(next, FindNextPage(activePage_, true, true) ? asNext : asFinish);
}

// The buttons.

void TZYKAssist::ButtonClick(TObject* sender) {
  // All five buttons share this handler and are told apart by pointer, so changing a tag or
  // caption does not affect what a click does.
  if (sender == buttonsOf_[btnhelp]) {
    Help();
  } else if (sender == buttonsOf_[btnPrev]) {
    PrevPage();
  } else if (sender == buttonsOf_[btnCancel]) {
    // Only raises the event; ending a modal form is left to the button's modal result.
    OnCancelClick(this);
  } else if (sender == buttonsOf_[btnCustom]) {
    OnCustomClick(this);
  } else if (sender == buttonsOf_[btnNext]) {
    Next();
  }
}

void TZYKAssist::Help() {
  int context = 0;
  // Takes the first non-zero context going outwards from the active page. If the page and the
  // wizard have 0 and the form has 120, the result is 120; without an active page it is 0.
  for (const TControl* c = activePage_; c && context == 0; c = c->Parent()) context = c->HelpContext();
  if (Application) Application->HelpContext(context);
}

void TZYKAssist::Next() {
  if (!activePage_) return;
  // Asks the page again at the click, because its answer may have changed since the button was
  // last refreshed.
  if (!completed_ && !activePage_->CheckCompleted()) return;
  // A completed wizard skips paging, even if included pages follow, and goes straight to
  // OnCompleted.
  if (!completed_ && FindNextPage(activePage_, true, true)) {
    NextPage();
    return;
  }
  Weak<TZYKAssist> self(this);
  bool cancel = false;
  OnCompleted(this, cancel);
  // The handler may have freed the wizard, for example along with its form. A refusal on an
  // unfinished wizard changes nothing, because SetBool returns when the value is the same.
  if (self) SetCompleted(!cancel);
}

// Layout and painting.

void TZYKAssist::AlignControls(TControl* control, TRect& rect) {
  std::array<bool, 5> visible{};
  // Alignment can be asked for before Create has made the buttons, so empty slots count as hidden.
  for (size_t i = 0; i < visible.size(); ++i) visible[i] = buttonsOf_[i] && buttonsOf_[i]->Visible();
  const TZYKAssistLayout layout = ZYKAssistLayout(rect, btnWidth_, btnHeight_, btnGap_, btnMargin_, visible);
  pageRect_ = layout.pages;
  TRect pages = layout.pages;
  // The inherited alignment sees only the page area, which keeps pages aligned to the client off
  // the button row. It works on a copy because it takes a rectangle it may change.
  Inherited::AlignControls(control, pages);
  for (size_t i = 0; i < visible.size(); ++i)
    if (buttonsOf_[i]) buttonsOf_[i]->SetBoundsRect(layout.buttons[i]);
}

void TZYKAssist::Paint() {
  if (!showLine_) return;
  const TRect& p = pageRect_;
  // For pages of (2, 2, 398, 251) the line runs from 6 to 394 at height 252, above a button row
  // that starts at 266. BF_TOP draws the top edge alone, so the rectangle does not become a box.
  win::RECT line = Rect(Held(int64_t{p.Left} + kLineInset), Held(int64_t{p.Bottom} + 1),
                        Held(int64_t{p.Right} - kLineInset), Held(int64_t{p.Bottom} + 3));
  win::DrawEdge(Canvas().Handle(), &line, win::EDGE_ETCHED, win::BF_TOP);
}

void TZYKAssist::Dispatch(TMessage& message) {
  if (message.Msg == CM_ENABLEDCHANGED) {
    Inherited::Dispatch(message);
    // Back and Next go through UpdateButtons because they also depend on the pages; the other
    // three simply follow the wizard's Enabled.
    UpdateButtons();
    for (TZYKInternalButtons b : {btnCancel, btnhelp, btnCustom})
      if (buttonsOf_[b]) buttonsOf_[b]->SetEnabled(Enabled());
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
