/*
 * Fills one box with font faces and another with the sizes of a chosen face, by enumerating fonts
 * on the screen and, where asked for or needed, on the printer. The type of a face travels as a
 * number in the item's object slot, where painting reads it to pick a mark. When the font box
 * changes, its hook runs first and a linked size box rebuilds its list around the size it had;
 * only then does the inherited change run. Rebuilds that keep the selection read it before the
 * list is cleared.
 */
#include <zyk/extended/combo/font_combo_box.h>

#include <cmath>

#include <zyk/extended/combo/module_pictures.h>
#include <zyk/extended/combo/owner_drawn_item.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {

namespace {

constexpr int kFontItemHeight = 15;
constexpr int kSizeItemHeight = 16;
constexpr int kMinItemHeight = 10;
/// The sample is at most this wide before it wraps.
constexpr int kSampleMaxWidth = 200;
constexpr int kMinFontSize = 1, kMaxFontSize = 999;
/// The flags of a mark: centred at its own size, its transparent colour left out.
constexpr uint16_t kSymbolFlags = kBmpCenter | kBmpTransparent;

/// The item height that follows a font: at least 10, else one more than the font's height.
int ItemHeightFor(TFont& font) {
  // A font 13 high gives 14; one 9 high gives 10.
  const int h = ZYKGetFontHeight(font);
  return h < kMinItemHeight ? kMinItemHeight : h + 1;
}

/// The first item equal to `text` without regard to case; -1 when none.
int FindItem(const TStrings& items, std::string_view text) {
  for (int i = 0; i < items.Count(); ++i)
    if (SameText(items[i], text)) return i;
  return -1;
}

// The object slot holds the font type as a plain number, not a pointer to an object: it must not
// be dereferenced or freed. In fast mode 0 means not known to be TrueType.
win::DWORD TypeOf(const TStrings& items, int index) {
  return static_cast<win::DWORD>(reinterpret_cast<uintptr_t>(items.Objects(index)));
}

/// Enumerates `face` (or every face for an empty one) on `dc` into `proc`, a callable (font, metrics, type) -> bool.
template <class F>
void Enumerate(win::HDC dc, const std::string& face, bool families, F& proc) {
  // A lambda without captures can serve as the system's plain function pointer, so the callable
  // travels as an address in the data parameter. The enumeration ends before the call returns, so
  // a local callable lives long enough. Returning false from it stops the enumeration.
  const win::FONTENUMPROC callback = [](const win::LOGFONT* font, const win::TEXTMETRIC* metrics, win::DWORD type,
                                        win::LPARAM data) -> int {
    return (*reinterpret_cast<F*>(data))(*font, *metrics, type) ? 1 : 0;
  };
  const char* name = face.empty() ? nullptr : face.c_str();
  const auto data = reinterpret_cast<win::LPARAM>(&proc);
  // The family call goes through the fonts of the named face, which the size lists need; the other
  // call with no name gives one font for each face, which the font list needs.
  if (families) {
    win::EnumFontFamilies(dc, name, callback, data);
  } else {
    win::EnumFonts(dc, name, callback, data);
  }
}

/// Runs `use` on a screen device context and lets go of it however `use` ends.
template <class F>
void OnScreen(F&& use) {
  const user::TakenDC dc(0);
  use(dc.Get());
}

}  // namespace

// ---- Sizes ----

bool ZYKIsScalableFontType(win::DWORD type) {
  // The device flag counts only when it stands alone: a type with both the device and raster flags
  // is treated as raster and measured.
  return (type & win::TRUETYPE_FONTTYPE) != 0 || type == 0 || type == win::DEVICE_FONTTYPE;
}

int ZYKRasterFontSize(const win::TEXTMETRIC& metrics, int pixelsPerInch) {
  if (pixelsPerInch <= 0) return 0;  // no resolution, no size
  // The internal leading is not part of the point size. A font 16 pixels high with 3 of leading at
  // 96 pixels per inch gives 13 * 72 / 96 = 9.75, rounded to 10.
  return static_cast<int>(std::lround((metrics.tmHeight - metrics.tmInternalLeading) * 72.0 / pixelsPerInch));
}

// The result tells the enumeration whether to go on. One scalable font settles the whole list, so
// it stops there; raster fonts add one size each, so it continues.
bool ZYKAddFontSizes(TStrings& sizes, win::DWORD type, const win::TEXTMETRIC& metrics, int pixelsPerInch) {
  if (ZYKIsScalableFontType(type)) {
    for (const int size : kZYKStandardFontSizes) sizes.Add(IntToStr(size));
    return false;
  }
  if ((type & win::RASTER_FONTTYPE) == 0) return true;
  const int size = ZYKRasterFontSize(metrics, pixelsPerInch);
  const std::string text = IntToStr(size);
  // A face is often enumerated several times at the same size, for instance once per character
  // set, so a size already listed is skipped.
  if (FindItem(sizes, text) >= 0) return true;
  // Keeps the list in numeric order: 12 going into 8, 10, 14 passes two entries and lands at index
  // 2.
  int at = 0;
  while (at < sizes.Count() && StrToIntDef(sizes[at], 0) <= size) ++at;
  sizes.Insert(at, text);
  return true;
}

bool ZYKNearestFontSize(win::DWORD type, const win::TEXTMETRIC& metrics, int pixelsPerInch, int wanted, int& nearest) {
  if (ZYKIsScalableFontType(type)) {
    nearest = wanted;
    return false;
  }
  const int size = ZYKRasterFontSize(metrics, pixelsPerInch);
  // A nearest of 0 means that no size has been seen yet, so the caller must start from 0. On a tie
  // the earlier size stays: with 11 wanted, 10 followed by 12 leaves 10.
  if (nearest == 0 || std::abs(size - wanted) < std::abs(nearest - wanted)) nearest = size;
  return true;
}

// ---- The font combo box ----

ZYK_CLASS_DEFINITION(TZYKFontComboBox)
void TZYKFontComboBox::Describe(ClassBuilder<TZYKFontComboBox>& c) {
  // These defaults only decide what is left out of a saved form. The starting values of the fields
  // must agree with them, or a value left out on saving would load as something else.
  c.Property("ExampleAlign", &TZYKFontComboBox::ExampleAlign, &TZYKFontComboBox::SetExampleAlign).Default(eaComboBox);
  c.Property("ExampleText", &TZYKFontComboBox::ExampleText, &TZYKFontComboBox::SetExampleText);
  c.Property("ExampleFontSize", &TZYKFontComboBox::ExampleFontSize, &TZYKFontComboBox::SetExampleFontSize).Default(12);
  c.Property("FastMode", &TZYKFontComboBox::FastMode, &TZYKFontComboBox::SetFastMode).Default(false);
  c.Property("Options", &TZYKFontComboBox::Options, &TZYKFontComboBox::SetOptions)
      .Default(TZYKFontCBOptions{foScreenFonts, foDisplaySymbol});
  c.Property("ShowExample", &TZYKFontComboBox::ShowExample, &TZYKFontComboBox::SetShowExample).Default(false);
  c.Publish({"About",          "Color",        "Ctl3D",        "DragMode",    "DragCursor",      "DropDownCount",
             "DropDownWidth",  "Enabled",      "ExampleAlign", "ExampleText", "ExampleFontSize", "FastMode",
             "Flat",           "FocusControl", "Font",         "Options",     "ParentColor",     "ParentFont",
             "ParentShowHint", "PopupMenu",    "ShowExample",  "ShowHint",    "TabOrder",        "TabStop",
             "Visible",        "OnSelect",     "OnChange",     "OnClick",     "OnDblClick",      "OnDragDrop",
             "OnDragOver",     "OnDropDown",   "OnEndDrag",    "OnEnter",     "OnExit",          "OnKeyDown",
             "OnKeyPress",     "OnKeyUp",      "OnStartDrag"});
  c.Redeclare("TabStop").Default(true);
}

void TZYKFontComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  symbols_ = MakeOwned<TBitmap>();
  LoadModulePicture(*symbols_, kFontSymbolsResource);
  SetSorted(true);
  SetStyle(csOwnerDrawFixed);
  SetItemHeight(kFontItemHeight);
  exampleHint_ = New<THintWindow>(this);
}

void TZYKFontComboBox::Destroy() {
  // The hint window is freed and its pointer cleared first, so that messages arriving during the
  // inherited teardown find no hint to use; the other methods test the pointer.
  if (exampleHint_) exampleHint_->Free();
  exampleHint_ = nullptr;
  symbols_.Reset();
  Inherited::Destroy();
}

void TZYKFontComboBox::Loaded() {
  Inherited::Loaded();
  // Fast mode takes the ready list of screen font names and skips the enumeration. DrawItem works
  // out the types later, as the items are painted.
  if (fastMode_) {
    if (Screen) Items().Assign(&Screen->Fonts());
  } else {
    CreateFontList();
  }
}

// Returns without an event when the name is already shown. An unknown name clears the selection
// but still runs Change, and with it the hook of a linked size box.
void TZYKFontComboBox::SetSelectedFont(const std::string& name) {
  if (Text() == name) return;
  SetItemIndex(FindItem(Items(), name));
  Change();
}

void TZYKFontComboBox::SetOptions(TZYKFontCBOptions value) {
  if (value == options_) return;
  options_ = value;
  // In fast mode the list does not depend on the options, so only the drawing has to be renewed.
  if (fastMode_) {
    Refresh();
    return;
  }
  if (ComponentState().Contains(csDesigning)) return;
  // Read before CreateFontList clears the items. If the new options drop this face, the selection
  // ends up empty.
  const std::string selected = SelectedFont();
  CreateFontList();
  SetSelectedFont(selected);
}

void TZYKFontComboBox::AddFace(const win::LOGFONT& font, win::DWORD type) {
  const std::string face = font.lfFaceName;
  // The first entry for a face wins. The screen is enumerated before the printer, so a face on
  // both keeps the type reported for the screen.
  if (FindItem(Items(), face) >= 0) return;
  if (options_.Contains(foTrueTypeOnly) && (type & win::TRUETYPE_FONTTYPE) == 0) return;
  Items().AddObject(face, reinterpret_cast<TObject*>(static_cast<uintptr_t>(type)));
}

void TZYKFontComboBox::CreateFontList() {
  // At design time and in fast mode the list is left as it is, not cleared.
  if (ComponentState().Contains(csDesigning) || fastMode_) return;
  auto add = [this](const win::LOGFONT& font, const win::TEXTMETRIC&, win::DWORD type) {
    AddFace(font, type);
    return true;
  };
  UpdateBatch batch(Items());
  Items().Clear();
  if (options_.Contains(foScreenFonts)) OnScreen([&](win::HDC dc) { Enumerate(dc, "", false, add); });
  if (options_.Contains(foPrinterFonts)) {
    // No printer, none selected, or a printer that fails: the list goes without its fonts.
    try {
      TPrinter* printer = Printer();
      if (printer->Printers().Count() > 0 && printer->PrinterIndex() >= 0) Enumerate(printer->Handle(), "", false, add);
    } catch (const Exception&) {
    }
  }
}

void TZYKFontComboBox::Init() {
  SetItemHeight(ItemHeightFor(Font()));
  // An owner-drawn list with a fixed item height is asked for that height when its window is made,
  // so a new height needs a new window. CreateWnd then puts the selection back.
  RecreateWnd();
}

void TZYKFontComboBox::CreateWnd() {
  const std::string selected = Text();
  Inherited::CreateWnd();
  SetSelectedFont(selected);
}

void TZYKFontComboBox::Change() {
  Weak<TZYKFontComboBox> self(this);
  // The hook runs before the inherited Change, so a linked size box already has the new face when
  // the change events arrive. Code behind the hook may free this box, hence the check.
  fontChangeHook_(this);
  if (self) Inherited::Change();
}

void TZYKFontComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      Init();
      return;
    case CM_FONTCHANGE: {
      // The name is held here through both the rebuild and the new window. CreateWnd only restores
      // the text it finds, and after CreateFontList has cleared the list that may be empty.
      const std::string selected = SelectedFont();
      Inherited::Dispatch(message);
      CreateFontList();
      Init();
      SetSelectedFont(selected);
      return;
    }
    case CN_COMMAND: {
      Weak<TZYKFontComboBox> self(this);
      // The notification code is taken out of the message before the inherited handling, which may
      // run handlers that free the box. Closing the list takes the sample window away.
      const bool closeUp = win::HIWORD(message.WParam) == win::CBN_CLOSEUP;
      Inherited::Dispatch(message);
      if (self && closeUp && exampleHint_) exampleHint_->ReleaseHandle();
      return;
    }
    default:
      Inherited::Dispatch(message);
  }
}

void TZYKFontComboBox::ShowSample(int index) {
  if (!exampleHint_ || index < 0 || index >= Items().Count()) return;
  exampleHint_->SetColor(MakeColor(0xFFFFFF));
  // Drops the window of the previous sample, so that each face is shown in a fresh one at its own
  // size.
  exampleHint_->ReleaseHandle();
  exampleHint_->Font().SetName(Items()[index]);
  exampleHint_->Font().SetSize(exampleFontSize_);
  TRect r = exampleHint_->CalcHintRect(kSampleMaxWidth, exampleText_, nullptr);
  // Both anchors lie to the right: level with the top of the box, or level with its bottom edge
  // and past whichever is wider, list or box. With a box 145 wide and 21 high and a list 200 wide,
  // the second is the client point (200, 21).
  const TPoint anchor = exampleAlign_ == eaComboBox ? ClientToScreen({Width(), 0})
                                                    : ClientToScreen({std::max(DropDownWidth(), Width()), Height()});
  // The calculated rectangle starts near the origin and is moved by the anchor: 0, 0, 120, 30 at
  // the screen point (500, 300) becomes 500, 300, 620, 330.
  r = Rect(r.Left + anchor.X, r.Top + anchor.Y, r.Right + anchor.X, r.Bottom + anchor.Y);
  exampleHint_->ActivateHint(r, exampleText_);
}

void TZYKFontComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TCanvas& canvas = Canvas();
  // The sample follows the highlight through painting: as the highlight moves in the open list,
  // the newly selected item is drawn and shows its face.
  if (state.Contains(odSelected) && DroppedDown() && showExample_) ShowSample(index);
  ZYKBeginComboItem(canvas, rect, state, Color(), Font().Color());
  if (index < 0 || index >= Items().Count()) return;
  const std::string face = Items()[index];
  if (fastMode_ && TypeOf(Items(), index) == 0) {
    // Told apart at the first paint; a face that is not TrueType is asked again at the next.
    canvas.Font().SetName(face);
    const win::DWORD type = ZYKIsTrueTypeFontCheck(canvas) ? win::TRUETYPE_FONTTYPE : 0;
    Items().SetObjects(index, reinterpret_cast<TObject*>(static_cast<uintptr_t>(type)));
  }
  // The picture holds two marks side by side, the left half for TrueType fonts and the right half
  // for device fonts.
  const int half = symbols_->Width() / 2;
  int x = 3;
  if (options_.Contains(foDisplaySymbol)) {
    // TrueType is tested first, so a type with both flags gets the TrueType mark. A raster type
    // has neither flag and gets none.
    const win::DWORD type = TypeOf(Items(), index);
    const TRect cell = Rect(rect.Left + 2, rect.Top, rect.Left + 2 + half + 4, rect.Bottom);
    TRect drawn;
    if (type & win::TRUETYPE_FONTTYPE) {
      ZYKBmpDrawExt(canvas, cell, &symbols_->Canvas(), Rect(0, 0, half, symbols_->Height()), kSymbolFlags,
                    symbols_->TransparentColor(), 0, nullptr, drawn);
    } else if (type & win::DEVICE_FONTTYPE) {
      ZYKBmpDrawExt(canvas, cell, &symbols_->Canvas(), Rect(half + 1, 0, 2 * half, symbols_->Height()), kSymbolFlags,
                    symbols_->TransparentColor(), 0, nullptr, drawn);
    }
    // The indent applies even without a mark, so the names line up. With a half of 12 the cell
    // runs from 2 to 18 and the text starts at 22.
    x = half + 10;
  }
  canvas.Brush().SetStyle(bsClear);
  // The fast mode test above may have left the canvas in the item's own face, so without
  // foDisplayFont the control's face is put back before drawing.
  if (options_.Contains(foDisplayFont)) {
    canvas.Font().SetName(face);
  } else if (canvas.Font().Name() != Font().Name()) {
    canvas.Font().SetName(Font().Name());
  }
  canvas.TextRect(rect, x, rect.Top + 1, face);
}

// ---- The font-size combo box ----

ZYK_CLASS_DEFINITION(TZYKFontSizeComboBox)
void TZYKFontSizeComboBox::Describe(ClassBuilder<TZYKFontSizeComboBox>& c) {
  c.Property("DefaultSize", &TZYKFontSizeComboBox::DefaultSize, &TZYKFontSizeComboBox::SetDefaultSize).Default(10);
  c.Property("EditorEnabled", &TZYKFontSizeComboBox::EditorEnabled, &TZYKFontSizeComboBox::SetEditorEnabled)
      .Default(true);
  c.Property("FontCombo", &TZYKFontSizeComboBox::FontCombo, &TZYKFontSizeComboBox::SetFontBox);
  c.Property("FontName", &TZYKFontSizeComboBox::FontName, &TZYKFontSizeComboBox::SetFont);
  c.Property("UseNearestSize", &TZYKFontSizeComboBox::UseNearestSize, &TZYKFontSizeComboBox::SetUseNearestSize)
      .Default(false);
  c.Publish({"About",         "Color",         "Ctl3D",         "DefaultSize", "DragMode",       "DragCursor",
             "DropDownCount", "DropDownWidth", "EditorEnabled", "Enabled",     "Flat",           "FocusControl",
             "Font",          "FontCombo",     "FontName",      "ParentColor", "ParentFont",     "ParentShowHint",
             "PopupMenu",     "ShowHint",      "TabOrder",      "TabStop",     "UseNearestSize", "Visible",
             "OnSelect",      "OnChange",      "OnClick",       "OnDblClick",  "OnDragDrop",     "OnDragOver",
             "OnDropDown",    "OnEditClick",   "OnEndDrag",     "OnEnter",     "OnExit",         "OnKeyDown",
             "OnKeyPress",    "OnKeyUp",       "OnStartDrag"});
  c.Redeclare("TabStop").Default(true);
}

void TZYKFontSizeComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Without this the control would take its component name as its text, which is not a size.
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
  // Sorting by text would put "10" before "8"; ZYKAddFontSizes keeps the numeric order itself.
  SetSorted(false);
  SetStyle(csDropDown);
  SetItemHeight(kSizeItemHeight);
}

void TZYKFontSizeComboBox::Destroy() {
  // The font combo box no longer calls a box that is gone.
  SetFontBox(nullptr);
  Inherited::Destroy();
}

void TZYKFontSizeComboBox::Loaded() {
  Inherited::Loaded();
  CreateFontSizeList();
}

void TZYKFontSizeComboBox::Notification(TComponent* component, TOperation operation) {
  // The font box is being destroyed, so the pointer is only dropped; its hook is not touched.
  if (operation == opRemove && component == fontCombo_) fontCombo_ = nullptr;
  Inherited::Notification(component, operation);
}

// Detaches from the old font box before attaching to the new one, and asks for free notifications
// so that the pointer cannot outlive the box. The current face is not read here; it arrives
// through GetChange at the next change.
void TZYKFontSizeComboBox::SetFontBox(TZYKFontComboBox* value) {
  if (value == fontCombo_) return;
  if (fontCombo_) {
    fontCombo_->SetFontChangeHook(TNotifyEvent());
    RemoveFreeNotification(fontCombo_);
  }
  fontCombo_ = value;
  if (value) {
    value->SetFontChangeHook(TNotifyEvent::Bind(this, &TZYKFontSizeComboBox::GetChange));
    FreeNotification(value);
  }
}

void TZYKFontSizeComboBox::GetChange(TObject*) {
  if (fontCombo_) SetFont(fontCombo_->SelectedFont());
}

void TZYKFontSizeComboBox::SetFont(const std::string& value) {
  if (value == fontName_) return;
  // The size is read before the list is rebuilt and then applied to the new face. If the text was
  // no number this is -1, which SetSelectedSize turns into the default size.
  const int selected = SelectedSize();
  fontName_ = value;
  CreateFontSizeList();
  SetSelectedSize(selected);
}

void TZYKFontSizeComboBox::SetEditorEnabled(bool value) {
  if (value == editorEnabled_) return;
  editorEnabled_ = value;
  SetStyle(value ? csDropDown : csDropDownList);
}

int TZYKFontSizeComboBox::SelectedSize() const {
  int32_t size = 0;
  // The -1 lies outside the valid sizes on purpose of the round trip: passed back to
  // SetSelectedSize, it selects the default.
  return TryStrToInt(Text(), size) ? size : -1;
}

// Without a face there are no sizes, so the text is emptied and Change does not run. Otherwise
// Change runs even if the size is the same as before.
void TZYKFontSizeComboBox::SetSelectedSize(int size) {
  if (fontName_.empty()) {
    SetTextProperty("");
    return;
  }
  try {
    const std::string text = IntToStr(ValidateFontSize(size));
    SetItemIndex(FindItem(Items(), text));
    // Set after the index, because a valid size need not be in the list: 13 may match no item,
    // which clears the selection, and the text must still show 13.
    SetTextProperty(text);
    Change();
  } catch (const Exception&) {
    SetItemIndex(-1);
  }
}

int TZYKFontSizeComboBox::ValidateFontSize(int size) {
  // Sizes from 1 to 999 pass; 0, -1 and 1000 are replaced by the default size before the nearest
  // size is looked up.
  if (size < kMinFontSize || size > kMaxFontSize) size = defaultSize_;
  if (useNearestSize_) size = FindNearestSize(size);
  return size;
}

int TZYKFontSizeComboBox::FindNearestSize(int size) {
  if (fontName_.empty() || ComponentState().Contains(csDesigning)) return size;
  // Stays 0 as long as no font has answered, which is also the sign to try the printer. With
  // raster sizes 8, 10, 12 and 14 and 13 wanted, the result is 12, since 14 is no closer.
  int nearest = 0;
  int pixelsPerInch = 0;
  auto step = [&](const win::LOGFONT&, const win::TEXTMETRIC& metrics, win::DWORD type) {
    return ZYKNearestFontSize(type, metrics, pixelsPerInch, size, nearest);
  };
  OnScreen([&](win::HDC dc) {
    // The resolution must be set before the enumeration, because the callable reads it by
    // reference for each font; the printer branch sets its own.
    pixelsPerInch = win::GetDeviceCaps(dc, win::LOGPIXELSY);
    Enumerate(dc, fontName_, true, step);
  });
  if (nearest == 0) {
    // A face the screen lacks may be the printer's; without a usable printer there is none.
    try {
      TPrinter* printer = Printer();
      pixelsPerInch = printer->PixelsPerInchY();
      Enumerate(printer->Handle(), fontName_, true, step);
    } catch (const EPrinter&) {
    }
  }
  return nearest;
}

void TZYKFontSizeComboBox::CreateFontSizeList() {
  if (ComponentState().Contains(csDesigning)) return;
  UpdateBatch batch(Items());
  Items().Clear();
  if (!fontName_.empty()) {
    int pixelsPerInch = 0;
    auto add = [&](const win::LOGFONT&, const win::TEXTMETRIC& metrics, win::DWORD type) {
      return ZYKAddFontSizes(Items(), type, metrics, pixelsPerInch);
    };
    OnScreen([&](win::HDC dc) {
      pixelsPerInch = win::GetDeviceCaps(dc, win::LOGPIXELSY);
      Enumerate(dc, fontName_, true, add);
    });
    // The printer is asked only when the screen gave no size at all, so sizes measured at two
    // resolutions never mix in one list.
    if (Items().Count() == 0) {
      // Not on the screen: perhaps on the printer. Without a usable printer the list stays empty; the box
      // must still load from a form on a machine that has none.
      try {
        TPrinter* printer = Printer();
        pixelsPerInch = printer->PixelsPerInchY();
        Enumerate(printer->Handle(), fontName_, true, add);
      } catch (const EPrinter&) {
      }
    }
  }
}

void TZYKFontSizeComboBox::Init() {
  SetItemHeight(ItemHeightFor(Font()));
  RecreateWnd();
}

bool TZYKFontSizeComboBox::IsValidChar(char32_t key) const {
  // With the editor off only control characters other than backspace pass, so nothing can be
  // typed. With it on, digits, signs and control characters pass.
  if (!editorEnabled_) return key < 0x20 && key != '\b';
  return key == '+' || key == '-' || (key >= '0' && key <= '9') || key < 0x20;
}

void TZYKFontSizeComboBox::KeyPress(char32_t& key) {
  // Without a face each key is refused, as there is no size to enter. A refused key is set to 0
  // and does not reach the inherited handler.
  if (!IsValidChar(key) || fontName_.empty()) {
    key = 0;
    win::MessageBeep(0);
  }
  if (key == 0) return;
  Weak<TZYKFontSizeComboBox> self(this);
  Inherited::KeyPress(key);
  // The key handler may have freed the box, and the dialog key sent below can close the form and
  // free it as well, so the pointer is checked after both.
  if (!self) return;
  if (key == '\r' || key == 27) {
    // Enter and Esc reach the form's default and cancel buttons; Enter goes no further.
    if (TCustomForm* form = GetParentForm(this))
      form->Perform(CM_DIALOGKEY, key == '\r' ? win::VK_RETURN : win::VK_ESCAPE, 0);
    if (self && key == '\r') key = 0;
  }
}

// Typed text is checked only on leaving the box, so that half-typed numbers are left alone. With a
// default size of 10, a typed 1500 becomes 10, and so does an empty text.
void TZYKFontSizeComboBox::DoExit() {
  Weak<TZYKFontSizeComboBox> self(this);
  Inherited::DoExit();
  if (!self || !editorEnabled_) return;
  if (fontName_.empty()) {
    SetTextProperty("");
  } else if (Text().empty()) {
    SetSelectedSize(-1);
  } else {
    SetSelectedSize(StrToInt(Text()));
  }
}

void TZYKFontSizeComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      Init();
      return;
    case CM_FONTCHANGE: {
      Inherited::Dispatch(message);
      Init();
      // Must come before the list is rebuilt, since clearing the items can take the selected text
      // with them.
      const int selected = SelectedSize();
      CreateFontSizeList();
      SetSelectedSize(selected);
      return;
    }
    default:
      Inherited::Dispatch(message);
  }
}

}  // namespace zyk
