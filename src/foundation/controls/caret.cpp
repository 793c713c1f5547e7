/*
 * Drives the system caret for one control: the setters store shape and rate, BuildCaret turns them
 * into a caret, and Enable and Disable show and hide it. The blink time read in Create is the
 * value that Disable, DestroyCaret and Destroy put back. Enable builds just once, guarded by
 * built_, so a later change of style or size needs another BuildCaret to become visible.
 */
#include <zyk/foundation/controls/caret.h>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCaret)
void TZYKCaret::Describe(ClassBuilder<TZYKCaret>& c) {
  c.Published("BlinkRate", &TZYKCaret::BlinkRate, &TZYKCaret::SetBlinkRate);
  c.Published("Style", &TZYKCaret::Style, &TZYKCaret::SetStyle).Default(csDefault);
  c.Indexed("Width", 0, &TZYKCaret::GetWord, &TZYKCaret::SetWord).Default(2);
  c.Indexed("Height", 1, &TZYKCaret::GetWord, &TZYKCaret::SetWord).Default(10);
  c.Published("ImageList", &TZYKCaret::ImageList, &TZYKCaret::SetImageList);
  c.Indexed("ImageIndex", 2, &TZYKCaret::GetWord, &TZYKCaret::SetWord);
  c.Indexed("ListIndex", 3, &TZYKCaret::GetWord, &TZYKCaret::SetWord);
  c.Published("CaretBmpMode", &TZYKCaret::CaretBmpMode, &TZYKCaret::SetCaretBmpMode).Default(cbBmpSize);
  c.Published("Bitmap", &TZYKCaret::Bitmap, &TZYKCaret::SetBitmap);
}

void TZYKCaret::Create(TWinControl* control) {
  TZYKObject::Create();
  control_ = control;
  savedBlinkTime_ = static_cast<uint16_t>(win::GetCaretBlinkTime());
  blinkRate_ = savedBlinkTime_;
  bitmap_ = Owned<TBitmap>(New<TBitmap>());
}

void TZYKCaret::Destroy() {
  // Goes before the bitmaps are released, since a bitmap caret still refers to the handle of one
  // of them.
  DestroyCaret();
  // Repeated here because DestroyCaret returns early when the control has no window.
  win::SetCaretBlinkTime(savedBlinkTime_);
  caretBitmap_.Reset();
  bitmap_.Reset();
  TZYKObject::Destroy();
}

void TZYKCaret::SetWord(int index, uint16_t value) {
  switch (index) {
    case 0:
      width_ = value;
      break;
    case 1:
      height_ = value;
      break;
    case 2:
      imageIndex_ = value;
      break;
    case 3:
      listIndex_ = value;
      break;
    case 4:
      defaultHeight_ = value;
      break;
    default:
      break;
  }
}

uint16_t TZYKCaret::GetWord(int index) const {
  switch (index) {
    case 0:
      return width_;
    case 1:
      return height_;
    case 2:
      return imageIndex_;
    case 3:
      return listIndex_;
    case 4:
      return defaultHeight_;
    default:
      return 0;
  }
}

int32_t TZYKCaret::GetPos(int index) const { return index == 0 || index == 1 ? positions_[index] : 0; }

void TZYKCaret::SetPos(int index, int32_t value) {
  if (index == 0 || index == 1) positions_[index] = value;
}

void TZYKCaret::SetBitmap(TBitmap* value) {
  if (!bitmap_) bitmap_ = Owned<TBitmap>(New<TBitmap>());
  bitmap_->Assign(value);
}

// The picture stays in caretBitmap_ because the system caret uses the handle without owning it, so
// the bitmap has to outlive the caret.
win::HBITMAP TZYKCaret::MakeCaretBitmap(uint16_t flags) {
  caretBitmap_ = Owned<TBitmap>(New<TBitmap>());
  caretBitmap_->SetSize(width_, height_);
  TRect drawn;
  ZYKBmpDraw(caretBitmap_->Canvas(), TRect{0, 0, width_, height_}, bitmap_.Get(), flags, clBlack, drawn);
  return caretBitmap_->Handle();
}

void TZYKCaret::BuildCaret() {
  const win::HWND window = control_->Handle();
  switch (style_) {
    case csDefault:
      // A null bitmap asks for a solid caret, here one pixel wide. defaultHeight_ is 0 until
      // SetWord with index 4 sets it.
      win::CreateCaret(window, 0, 1, defaultHeight_);
      break;
    case csUnder:
    case csOver:
      // Under and over get the same line, one pixel high; the difference lies in where the owner
      // places it.
      win::CreateCaret(window, 0, width_, 1);
      break;
    case csBlock:
    case csUnderBlock:
      win::CreateCaret(window, 0, width_, height_);
      break;
    case csBitmap: {
      // With cbBmpSize the picture is used as it is; the other two modes replace it with a drawing
      // of Width by Height.
      win::HBITMAP picture = bitmap_->Handle();
      if (caretBmpMode_ == cbTile) picture = MakeCaretBitmap(kBmpTile);
      if (caretBmpMode_ == cbStretch) picture = MakeCaretBitmap(kBmpStretch);
      // The system takes the size from the bitmap, so the zero width and height are ignored.
      win::CreateCaret(window, picture, 0, 0);
      break;
    }
  }
  win::SetCaretBlinkTime(blinkRate_);
}

void TZYKCaret::Enable() {
  // Set before the design-time return, so Shown() is true in the designer although this call shows
  // no caret.
  shown_ = true;
  if (control_->ComponentState().Contains(csDesigning)) return;
  if (!built_) {
    built_ = true;
    BuildCaret();
  }
  // Needed on later calls, when BuildCaret is skipped and Disable has put the system's rate back.
  win::SetCaretBlinkTime(blinkRate_);
  win::ShowCaret(control_->Handle());
}

void TZYKCaret::Disable() {
  shown_ = false;
  win::HideCaret(control_->Handle());
  win::SetCaretBlinkTime(savedBlinkTime_);
}

void TZYKCaret::DestroyCaret() {
  if (!control_ || !control_->HandleAllocated()) return;
  win::SetCaretBlinkTime(savedBlinkTime_);
  win::DestroyCaret();
}

void TZYKCaret::GetIMLChange() {
  TZYKCustomImageList* list = imageList_.Get();
  if (!list) return;
  if (!bitmap_) bitmap_ = Owned<TBitmap>(New<TBitmap>());
  list->GetBitmapItem(listIndex_, imageIndex_, bitmap_.Get());
}

// Bitmap, image list and indexes stay as they are, and so does a caret already built: the copied
// shape appears with the next BuildCaret.
void TZYKCaret::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKCaret*>(source);
  if (!other || other == this) return;
  blinkRate_ = other->blinkRate_;
  width_ = other->width_;
  height_ = other->height_;
  style_ = other->style_;
}

}  // namespace zyk
