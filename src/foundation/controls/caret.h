// The caret of the library's self-drawn edit controls: the shape and blink
// rate of the system caret of one windowed control, which the owner builds,
// shows and places. While shown, the system-wide blink time is the caret's
// BlinkRate; hiding or destroying the caret puts back the time found when the
// caret was made.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/containers/custom_image_list.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TWinControl;

ZYK_ENUM(TZYKCaretStyles, csDefault, csBlock, csUnder, csOver, csBitmap, csUnderBlock)
ZYK_ENUM(TZYKCaretBitmap, cbBmpSize, cbTile, cbStretch)

class TZYKCaret : public TZYKObject {
  ZYK_CLASS(TZYKCaret, TZYKObject)

 public:
  /// Bound to the control whose window gets the caret; BlinkRate starts as the system's blink time.
  void Create(TWinControl* control);

  /// Index 0 Width, 1 Height, 2 ImageIndex, 3 ListIndex, 4 the height of the csDefault caret.
  /// Stored only: a built caret keeps its shape until the next BuildCaret.
  void SetWord(int index, uint16_t value);
  uint16_t GetWord(int index) const;
  /// Two values kept for the owner (indexes 0 and 1); 0 for any other index.
  int32_t GetPos(int index) const;
  void SetPos(int index, int32_t value);

  /// Creates the system caret of the control's window, hidden, and sets the blink time.
  void BuildCaret();
  /// Outside design time: builds the first time, sets the blink time and shows the caret.
  void Enable();
  /// Hides the caret and puts the blink time back.
  void Disable();
  /// Whether the owner has the caret shown: set by Enable, cleared by Disable.
  bool Shown() const { return shown_; }
  /// Puts the blink time back and destroys the system caret, when the control has a window.
  void DestroyCaret();
  /// Fetches image (ListIndex, ImageIndex) of the image list into Bitmap; nothing without a list.
  void GetIMLChange();
  /// From another caret: BlinkRate, Width, Height and Style; anything else is ignored.
  void Assign(TPersistent* source) override;

  uint16_t BlinkRate() const { return blinkRate_; }
  void SetBlinkRate(uint16_t value) { blinkRate_ = value; }
  TZYKCaretStyles Style() const { return style_; }
  void SetStyle(TZYKCaretStyles value) { style_ = value; }
  uint16_t Width() const { return width_; }
  uint16_t Height() const { return height_; }
  uint16_t ImageIndex() const { return imageIndex_; }
  uint16_t ListIndex() const { return listIndex_; }
  TZYKCaretBitmap CaretBmpMode() const { return caretBmpMode_; }
  void SetCaretBmpMode(TZYKCaretBitmap value) { caretBmpMode_ = value; }
  /// Not owned; turns nullptr when the list is freed. List changes do not refresh Bitmap.
  TZYKCustomImageList* ImageList() const { return imageList_.Get(); }
  void SetImageList(TZYKCustomImageList* value) { imageList_ = value; }
  TBitmap* Bitmap() const { return bitmap_.Get(); }
  /// Copies the picture.
  void SetBitmap(TBitmap* value);

 protected:
  void Destroy() override;

 private:
  /// The Width x Height picture of Bitmap tiled or stretched (`flags`), which the system caret shows.
  win::HBITMAP MakeCaretBitmap(uint16_t flags);

  int32_t positions_[2] = {0, 0};
  Owned<TBitmap> caretBitmap_;
  Owned<TBitmap> bitmap_;
  Weak<TZYKCustomImageList> imageList_;
  uint16_t defaultHeight_ = 0;
  uint16_t savedBlinkTime_ = 0;
  uint16_t width_ = 2;
  uint16_t height_ = 10;
  uint16_t imageIndex_ = 0;
  uint16_t listIndex_ = 0;
  uint16_t blinkRate_ = 0;
  TZYKCaretStyles style_ = csDefault;
  TWinControl* control_ = nullptr;
  bool built_ = false;
  bool shown_ = false;
  TZYKCaretBitmap caretBmpMode_ = cbBmpSize;
};

}  // namespace zyk
