/*
 * Drives a panel of data set buttons: the built-in ones are made once by InitButtons and
 * afterwards only shown, hidden, restyled, placed and enabled, and the custom collection's buttons
 * are placed after them. Changes to the visible set, the minimum size or the line mode end in
 * ArrangeButtons, which also resizes the panel itself. Enabled states follow the data link:
 * ActiveChanged handles the closed or disabled case itself and otherwise applies three groups of
 * rules, two of which DataChanged and EditingChanged can refresh alone. A click goes from the
 * button's Tag through DoClick to ZYKNavBtnAction, with an event before and after it.
 */
#include <zyk/data/navigator/db_navigator.h>

#include <algorithm>

#include <zyk/data/bookmarks/bookmark_container.h>
#include <zyk/platform/db/datasets/dataset.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

// The buttons that repeat while held, when RepeatedClick is on.
constexpr TZYKNavButtons kRepeating{nbPrior,     nbNext,      nbInsert,   nbDelete,
                                    nbFindFirst, nbFindPrior, nbFindNext, nbFindLast};

// The initial visible set. It takes each enum value from nbFirst to nbRefresh, both included, so
// it depends on the order of the enum.
TZYKNavButtons FirstTen() {
  TZYKNavButtons set;
  for (int i = nbFirst; i <= nbRefresh; ++i) set.Include(static_cast<TZYKNavigateBtn>(i));
  return set;
}

// Layout sums are kept in 64 bits. Clamping before the cast keeps a large sum from wrapping:
// 3,000,000,000 becomes 2,147,483,647, not a negative coordinate.
int Held(int64_t v) { return user::HeldCoordinate(static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX))); }
// An extent is also held at 0 from below, so -5 becomes 0.
int HeldSize(int64_t v) { return user::HeldExtent(static_cast<int>(std::clamp<int64_t>(v, 0, INT32_MAX))); }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKDBNavigator)
void TZYKDBNavigator::Describe(ClassBuilder<TZYKDBNavigator>& c) {
  using T = TZYKDBNavigator;
  c.Publish({"About",          "Align",      "Bevel",        "Color",    "DragMode",   "Enabled",     "Flat",
             "ParentShowHint", "PopupMenu",  "ShowHint",     "TabOrder", "TabStop",    "Transparent", "Visible",
             "OnClick",        "OnDblClick", "OnEnter",      "OnExit",   "OnKeyDown",  "OnKeyUp",     "OnMouseDown",
             "OnMouseMove",    "OnMouseUp",  "OnMouseWheel", "OnResize", "OnStartDrag"});
  // The defaults declared from here on for the navigator's own properties equal the initial values
  // of its fields, such as 20 and 18 for the minimum size. Change both together.
  c.Redeclare("Color").Default(clBtnFace);
  c.Published("DataSource", &T::DataSource, &T::SetDataSource);
  c.Published("Buttons", &T::Buttons, &T::SetButtons).NoDefault();
  c.Published("Bookmark", &T::Bookmark, &T::SetBookmark);
  c.Published("ConfirmDelete", &T::ConfirmDelete, &T::SetConfirmDelete).Default(true);
  c.Published("HideHint", &T::HideHint, &T::SetHideHint).Default(false);
  // kSingleLine and kMinBtnWidth are both 0. They do not clash, because each index is only read by
  // its own pair of accessors.
  c.Indexed("SingleLine", kSingleLine, &T::GetBoolean, &T::SetBoolean).Default(false);
  c.Published("ShowButtonHints", &T::ShowButtonHints, &T::SetShowButtonHints).Default(true);
  c.Indexed("MinBtnWidth", kMinBtnWidth, &T::GetMinBtnSize, &T::SetMinBtnSize).Default(20);
  c.Indexed("MinBtnHeight", kMinBtnHeight, &T::GetMinBtnSize, &T::SetMinBtnSize).Default(18);
  c.Published("ButtonStyle", &T::ButtonStyle, &T::SetBtnStyle).Default(ubsAutoDetect);
  c.Published("ButtonCaptions", &T::ButtonCaptions, &T::SetBtnCaptions);
  c.Published("ButtonHints", &T::ButtonHints, &T::SetBtnHints);
  c.Published("ButtonLayout", &T::ButtonLayout, &T::SetBtnLayout);
  c.Published("CustomButtons", &T::CustomButtons, &T::SetCustomButtons);
  c.Published("GlyphSet", &T::GlyphSet, &T::SetSet).Default(ngBlack);
  c.Published("RepeatedClick", &T::RepeatedClick, &T::SetRepeatedClick).Default(false);
  c.Published("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval).Default(100);
  c.Published("OnSearch", &T::OnSearch);
  c.Published("OnBeforeNavBtnAction", &T::OnBeforeNavBtnAction);
  c.Published("OnNavBtnClick", &T::OnNavBtnClick);
}

void TZYKDBNavigator::Create(TComponent* owner) {
  Inherited::Create(owner);
  // As in the VCL, a control without csAcceptsControls does not take controls dropped on it in the
  // designer, and one without csSetCaption does not copy its name into its caption.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption, csReplicatable});
  repeatingInterval_ = 100;
  link_ = MakeOwned<TZYKButtonDataLink>(static_cast<TZYKNavOwner*>(this));
  buttons_ = FirstTen();
  // The collection, both string lists and the layout must exist before InitButtons, whose Apply
  // calls use them without a null check.
  customButtons_.Reset(New<zykdbbtn::TZYKSpecialButtons>(this));
  captions_ = MakeOwned<TStringList>();
  hints_ = MakeOwned<TStringList>();
  layout_.Reset(New<TZYKButtonLayout>());
  InitButtons();
}

// The navigator's parts go before the base does. Releasing the collection frees the custom speed
// buttons while their parent still stands; the built-in buttons are held weakly and belong to the
// navigator as their owner component.
void TZYKDBNavigator::Destroy() {
  layout_.Reset();
  captions_.Reset();
  hints_.Reset();
  customButtons_.Reset();
  bookmarks_ = nullptr;
  if (link_) {
    // A state change raised by this detaching can still reach ActiveChanged, which uses the link
    // and the built-in buttons but none of the parts released above.
    link_->SetDataSource(nullptr);
    link_.Reset();
  }
  Inherited::Destroy();
}

void TZYKDBNavigator::InitButtons() {
  int64_t x = 0;
  for (int i = 0; i < kNavButtonCount; ++i) {
    const auto kind = static_cast<TZYKNavigateBtn>(i);
    auto* button = New<TZYKSpeedButton>(this);
    navButtons_[i] = button;
    button->SetParent(this);
    // The tag is the action's enum value; DoClick has nothing else to tell the buttons apart.
    button->SetTag(i);
    // Disabled until ActiveChanged has looked at the data link.
    button->SetEnabled(false);
    button->SetBounds(Held(x), 0, HeldSize(minBtnWidth_), HeldSize(minBtnHeight_));
    // Hidden buttons take a place here too, so these positions are provisional until
    // ArrangeButtons runs.
    x += minBtnWidth_;
    Owned<TBitmap> cell = MakeOwned<TBitmap>();
    const int images = ZYKLoadNavGlyph(*cell, glyphSet_, kind);
    button->SetNumGlyphs(static_cast<TZYKNumGlyphs>(images));
    button->SetGlyph(cell.Get());
    button->SetVisible(buttons_.Contains(kind));
    if (kRepeating.Contains(kind)) {
      button->SetRepeatedClick(repeatedClick_);
      button->SetRepeatingInterval(repeatingInterval_);
    }
    button->OnClick = TNotifyEvent::Bind(this, &TZYKDBNavigator::DoClick);
    button->SetStyle(buttonStyle_);
  }
  ApplyHints();
  ApplyCaptions();
  ApplyLayout();
}

void TZYKDBNavigator::Loaded() {
  // The inherited call ends the loading state and has to come first, since ArrangeButtons returns
  // at once while csLoading is set.
  Inherited::Loaded();
  // Properties are read one after another, so strings that arrived before Buttons were dealt out
  // over a different visible set. They are dealt out again now that the set is final.
  ApplyHints();
  ApplyCaptions();
  ApplyLayout();
  ArrangeButtons();
  ActiveChanged();
}

// Setters.

void TZYKDBNavigator::SetButtons(TZYKNavButtons value) {
  if (value == buttons_) return;
  buttons_ = value;
  for (int i = 0; i < kNavButtonCount; ++i)
    if (TZYKSpeedButton* button = navButtons_[i].Get())
      button->SetVisible(buttons_.Contains(static_cast<TZYKNavigateBtn>(i)));
  // Visibility alone would leave gaps or overlaps; this closes them and fits the panel to the new
  // number of buttons.
  ArrangeButtons();
  Invalidate();
}

void TZYKDBNavigator::SetBtnHints(TStrings* value) {
  // The strings are copied. Lines edited in place through ButtonHints() reach the buttons only
  // when ApplyHints next runs.
  hints_->Assign(value);
  ApplyHints();
}

void TZYKDBNavigator::SetBtnCaptions(TStrings* value) {
  captions_->Assign(value);
  ApplyCaptions();
}

void TZYKDBNavigator::SetBtnLayout(TZYKButtonLayout* value) {
  layout_->Assign(value);
  ApplyLayout();
}

void TZYKDBNavigator::SetShowButtonHints(bool value) {
  if (value == showButtonHints_) return;
  showButtonHints_ = value;
  ApplyHints();
}

void TZYKDBNavigator::SetBtnStyle(TZYKUserButtonStyle value) {
  if (value == buttonStyle_) return;
  buttonStyle_ = value;
  for (const auto& button : navButtons_)
    if (button) button->SetStyle(value);
  // Custom buttons made later take the current style in their own Create.
  for (int i = 0; i < customButtons_->Count(); ++i)
    if (TZYKSpeedButton* button = customButtons_->Items(i)->Btn()) button->SetStyle(value);
}

void TZYKDBNavigator::SetRepeatedClick(bool value) {
  if (value == repeatedClick_) return;
  repeatedClick_ = value;
  for (int i = 0; i < kNavButtonCount; ++i)
    if (kRepeating.Contains(static_cast<TZYKNavigateBtn>(i)) && navButtons_[i]) navButtons_[i]->SetRepeatedClick(value);
}

void TZYKDBNavigator::SetRepeatingInterval(uint16_t value) {
  if (value == repeatingInterval_) return;
  repeatingInterval_ = value;
  for (int i = 0; i < kNavButtonCount; ++i)
    if (kRepeating.Contains(static_cast<TZYKNavigateBtn>(i)) && navButtons_[i])
      navButtons_[i]->SetRepeatingInterval(value);
}

void TZYKDBNavigator::SetBoolean(int index, bool value) {
  if (index != kSingleLine || value == singleLine_) return;
  singleLine_ = value;
  ArrangeButtons();
}

int32_t TZYKDBNavigator::GetMinBtnSize(int index) const {
  if (index == kMinBtnWidth) return minBtnWidth_;
  if (index == kMinBtnHeight) return minBtnHeight_;
  return 0;
}

void TZYKDBNavigator::SetMinBtnSize(int index, int32_t value) {
  // An unknown index yields a null pointer and is ignored. The value is stored as given;
  // ArrangeButtons raises anything below 1 to 1 when it uses it.
  int32_t* size = index == kMinBtnWidth ? &minBtnWidth_ : index == kMinBtnHeight ? &minBtnHeight_ : nullptr;
  if (!size || *size == value) return;
  *size = value;
  // Goes through the general change path, so the base handles the change before the buttons are
  // arranged.
  GetChange(nullptr);
}

void TZYKDBNavigator::SetSet(TZYKNavGlyphSet value) {
  if (value == glyphSet_) return;
  glyphSet_ = value;
  for (int i = 0; i < kNavButtonCount; ++i) {
    TZYKSpeedButton* button = navButtons_[i].Get();
    if (!button) continue;
    Owned<TBitmap> cell = MakeOwned<TBitmap>();
    // The loader fills the bitmap and returns its image count; the two belong together, so both
    // are set anew for each button.
    const int images = ZYKLoadNavGlyph(*cell, glyphSet_, static_cast<TZYKNavigateBtn>(i));
    button->SetGlyph(cell.Get());
    button->SetNumGlyphs(static_cast<TZYKNumGlyphs>(images));
  }
}

// Assigning a collection replaces its items. Each new item makes its own speed button and copies
// the source item's state, but not its OnClick.
void TZYKDBNavigator::SetCustomButtons(zykdbbtn::TZYKSpecialButtons* value) { customButtons_->Assign(value); }

// The data source and the bookmark container.

void TZYKDBNavigator::SetDataSource(TDataSource* value) {
  // The link takes the new source first, so the SetBookmark call and ActiveChanged below already
  // work with it.
  if (value != link_->DataSource()) link_->SetDataSource(value);
  // A null source also counts as different from a container that has one, whereas SetBookmark
  // accepts a container while either side has no source.
  if (bookmarks_ && bookmarks_->DataSource() != value) {
    ShowMessage(
        "The DataSource of the Bookmark Container and the Navigator must be identical. Connection will be removed.");
    SetBookmark(nullptr);
  }
  if (!ComponentState().Contains(csLoading)) ActiveChanged();
  // Asks for a notice when the source is freed, which matters when it has another owner, such as a
  // data module.
  if (value) value->FreeNotification(this);
}

void TZYKDBNavigator::SetBookmark(TZYKBookmarkCont* value) {
  if (value && value->DataSource() && DataSource() && value->DataSource() != DataSource()) {
    // A refusal also drops the container held until now. The buttons are updated before the
    // message, so they are right while the dialog is open.
    bookmarks_ = nullptr;
    ActiveChanged();
    ShowMessage("Navigator and Bookmark container must have the same DataSource!!");
    return;
  }
  bookmarks_ = value;
  if (value) value->FreeNotification(this);
  ActiveChanged();
}

void TZYKDBNavigator::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  // link_ is null before Create has made it and after Destroy has released it, and removals can be
  // announced at either time.
  if (link_ && component == link_->DataSource()) SetDataSource(nullptr);
  // bookmarks_ is a plain pointer and would dangle if it were not cleared here.
  if (component == bookmarks_) {
    bookmarks_ = nullptr;
    ActiveChanged();
  }
}

// Hints, captions and the layout.

void TZYKDBNavigator::ApplyHints() {
  // Counts visible buttons, not actions. If only the actions with values 2 and 5 are shown, string
  // 0 goes to 2 and string 1 to 5.
  int line = -1;
  for (int i = 0; i < kNavButtonCount; ++i) {
    TZYKSpeedButton* button = navButtons_[i].Get();
    if (!button) continue;
    // Set before the visibility test, so that a button shown later already has the right flag.
    button->SetShowHint(showButtonHints_);
    if (!buttons_.Contains(static_cast<TZYKNavigateBtn>(i))) continue;
    // A button past the end of the list keeps the hint it has.
    if (++line < hints_->Count()) button->SetHint(hints_->Strings(line));
  }
  for (int i = 0; i < customButtons_->Count(); ++i)
    if (TZYKSpeedButton* button = customButtons_->Items(i)->Btn()) button->SetShowHint(showButtonHints_);
}

void TZYKDBNavigator::ApplyCaptions() {
  // Lines are matched to visible buttons as in ApplyHints, and an empty list leaves the captions
  // as they are.
  int line = -1;
  for (int i = 0; i < kNavButtonCount; ++i) {
    TZYKSpeedButton* button = navButtons_[i].Get();
    if (!button || !buttons_.Contains(static_cast<TZYKNavigateBtn>(i))) continue;
    if (++line < captions_->Count()) button->SetCaption(TCaption(captions_->Strings(line)));
  }
}

void TZYKDBNavigator::ApplyLayout() {
  for (const auto& button : navButtons_)
    if (button) button->SetButtonLayout(layout_.Get());
  for (int i = 0; i < customButtons_->Count(); ++i)
    if (TZYKSpeedButton* button = customButtons_->Items(i)->Btn()) button->SetButtonLayout(layout_.Get());
}

// The layout of the buttons.

void TZYKDBNavigator::ArrangeButtons() {
  const TComponentState state = ComponentState();
  if (state.Contains(csLoading) || state.Contains(csReading) || state.Contains(csDestroying)) return;
  // A resize can arrive before Create has made these parts or after Destroy has released them.
  if (!customButtons_ || !layout_) return;
  const bool windows = Bevel().Mode() == bmWindows;
  // A Windows bevel is the window's own border, outside the client area: it adds to the bounds, not to the room.
  const int64_t bw = windows ? 0 : Bevel().BevelExtent();
  // What the window adds around its client area; it is added back below, because SetBounds takes
  // outer sizes.
  const int64_t frameWidth = int64_t{Width()} - ClientWidth(), frameHeight = int64_t{Height()} - ClientHeight();
  const TRect client = ClientRect();
  const int64_t left = client.Left + bw, top = client.Top + bw, right = client.Right - bw, bottom = client.Bottom - bw;
  int64_t count = 0;
  for (int i = 0; i < kNavButtonCount; ++i) count += buttons_.Contains(static_cast<TZYKNavigateBtn>(i)) ? 1 : 0;
  for (int i = 0; i < customButtons_->Count(); ++i) count += customButtons_->Items(i)->Btn() ? 1 : 0;
  // At least 1, which avoids a division by zero and leaves room for one button when none is shown.
  const int64_t n = std::max<int64_t>(count, 1);
  const int64_t minWidth = std::max(minBtnWidth_, 1), minHeight = std::max(minBtnHeight_, 1);

  int64_t width = minWidth, height = minHeight, x = left, y = top, rowEnd = right;
  if (singleLine_) {
    // Ten buttons with a minimum of 20 in a room of 250 become 25 wide. In a room of 150 they
    // would get 15, so they stay at 20 and the panel grows to hold 200.
    width = std::max((right - left) / n, minWidth);
    height = std::max(bottom - top, minHeight);
    // The resize can send WM_SIZE and so enter this method again. The inner pass normally finds a
    // room of exactly width * n, computes the same size and ends there.
    SetBounds(Left(), Top(), HeldSize(width * n + 2 * bw + frameWidth), HeldSize(height + 2 * bw + frameHeight));
    // The client area is read again because the call above may have changed it.
    const TRect now = ClientRect();
    x = now.Left + bw;
    y = now.Top + bw;
    rowEnd = now.Right;
  } else {
    // A room of 105 with a minimum width of 20 takes 5 per row, so 12 buttons need 12 / 5 = 2 full
    // rows and a third for the rest. A room narrower than one button still takes one per row.
    int64_t perRow = std::max<int64_t>((right - left) / minWidth, 1);
    int64_t rows = 1;
    if (perRow < n) rows = n / perRow + (n % perRow != 0 ? 1 : 0);
    // With fewer buttons than fit in a row, the panel shrinks to the buttons.
    perRow = std::min(perRow, n);
    SetBounds(Left(), Top(), HeldSize(perRow * minWidth + 2 * bw + frameWidth),
              HeldSize(rows * minHeight + 2 * bw + 1 + frameHeight));
  }
  const int64_t rowStart = x;
  auto place = [&](TControl& button) {
    button.SetBounds(Held(x), Held(y), HeldSize(width), HeldSize(height));
    x += width;
    // Looks ahead: if the next button would cross the row's end, it starts the next row.
    if (x + width > rowEnd) {
      x = rowStart;
      y += height;
    }
  };
  for (int i = 0; i < kNavButtonCount; ++i) {
    TZYKSpeedButton* button = navButtons_[i].Get();
    if (!button) continue;
    // A hidden button gets an empty rectangle, which also keeps it out of sight in the designer,
    // where the VCL shows controls that are not Visible.
    if (buttons_.Contains(static_cast<TZYKNavigateBtn>(i)))
      place(*button);
    else
      button->SetBounds(0, 0, 0, 0);
  }
  // An item whose button is not made yet is placed once it is.
  for (int i = 0; i < customButtons_->Count(); ++i)
    if (TZYKSpeedButton* button = customButtons_->Items(i)->Btn()) place(*button);
}

void TZYKDBNavigator::GetChange(TObject* sender) {
  Inherited::GetChange(sender);
  ArrangeButtons();
}

void TZYKDBNavigator::MouseExit() {
  Inherited::MouseExit();
  if (hideHint_) Application->HideHint();
}

// Calls TControl directly, passing over whatever the classes in between do on a click.
void TZYKDBNavigator::Click() { TControl::Click(); }

void TZYKDBNavigator::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
      Inherited::Dispatch(message);
      // Runs after the inherited handling and is left to Loaded while properties are still being
      // read.
      if (!ComponentState().Contains(csLoading)) ActiveChanged();
      return;
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      ArrangeButtons();
      return;
    case win::WM_GETDLGCODE:
      // Tells the dialog manager to send arrow keys to this control instead of moving the focus
      // with them. The base is not asked, so this is the whole answer.
      message.Result = win::DLGC_WANTARROWS;
      return;
    default:
      Inherited::Dispatch(message);
  }
}

// The enabling rules and the click.

void TZYKDBNavigator::Apply(TZYKNavRule rule) {
  // The terms are read once, so all buttons of the group are judged by the same state; buttons
  // under other rules are left alone.
  const TZYKNavTerms terms = ZYKNavTermsOf(*link_, Enabled(), bookmarks_ != nullptr);
  for (int i = 0; i < kNavButtonCount; ++i) {
    const auto kind = static_cast<TZYKNavigateBtn>(i);
    if (ZYKNavRuleOf(kind) == rule && navButtons_[i]) navButtons_[i]->SetEnabled(ZYKNavButtonEnabled(kind, terms));
  }
}

void TZYKDBNavigator::ActiveChanged() {
  if (!link_) return;
  // Without an active data set, or with the navigator disabled, the rules are not consulted: every
  // button goes off except nbOpen, which stays on if there is a data source.
  if (!(Enabled() && link_->Active())) {
    const bool open = link_->DataSource() != nullptr;
    for (int i = 0; i < kNavButtonCount; ++i)
      if (navButtons_[i]) navButtons_[i]->SetEnabled(i == nbOpen && open);
    return;
  }
  Apply(TZYKNavRule::Active);
  DataChanged();
  EditingChanged();
}

void TZYKDBNavigator::DataChanged() {
  if (link_) Apply(TZYKNavRule::Data);
}

void TZYKDBNavigator::EditingChanged() {
  if (link_) Apply(TZYKNavRule::Editing);
}

void TZYKDBNavigator::Search() {
  if (OnSearch) OnSearch(this);
}

void TZYKDBNavigator::DoClick(TObject* sender) {
  auto* button = Cast<TControl>(sender);
  // Only tags from 0 to kNavButtonCount - 1 name an action; anything else would index past the
  // enum.
  if (!button || button->Tag() < 0 || button->Tag() >= kNavButtonCount) return;
  const auto action = static_cast<TZYKNavigateBtn>(button->Tag());
  // An event handler or the action itself may free the navigator, so self is tested before members
  // are used again.
  Weak<TZYKDBNavigator> self(this);
  const bool running = !ComponentState().Contains(csDesigning);
  // Without a data set neither the first event nor the action happens, but OnNavBtnClick below is
  // still raised. In the designer the action runs without either event.
  if (link_->DataSet()) {
    if (running && OnBeforeNavBtnAction) OnBeforeNavBtnAction(this, action);
    if (!self) return;
    // The handler may have taken the data set away.
    if (TDataSet* data = link_->DataSet()) ZYKNavBtnAction(*this, *data, action, bookmarks_, confirmDelete_);
  }
  if (self && running && OnNavBtnClick) OnNavBtnClick(this, action);
}

}  // namespace zyk
