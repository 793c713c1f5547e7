/*
 * Keeps a picture as a GDI bitmap and moves it between files, resources, property streams, other
 * bitmaps and canvases. The colour bitmaps made here are 32-bit DIB sections whatever the pixel
 * format says; the format picks the depth used on saving. A new picture is built apart, then
 * ReplaceHandle swaps it in and Changed reports it. The canvas holds the bitmap selected in a
 * memory context, and GDI allows a bitmap in one context at a time, so FreeContext must run before
 * another context selects the handle or the handle goes away.
 */
#include <zyk/platform/vcl/graphics/bitmap.h>

#include <cstring>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/graphics/bmp_file.h>
#include <zyk/platform/vcl/graphics/xpm_file.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TBitmap)
void TBitmap::Describe(ClassBuilder<TBitmap>&) {}
ZYK_CLASS_DEFINITION(TBitmapCanvas)
void TBitmapCanvas::Describe(ClassBuilder<TBitmapCanvas>&) {}

// The canvas.

void TBitmapCanvas::Create(TBitmap* bitmap) {
  Inherited::Create();
  bitmap_ = bitmap;
}

// Starts from a clean state, so a second call replaces the context. With an empty bitmap nothing
// is selected, and the context keeps the placeholder bitmap that GDI gives a new memory context.
void TBitmapCanvas::CreateHandle() {
  FreeContext();
  memoryDc_.emplace();
  if (bitmap_->handle_) selected_.emplace(*memoryDc_, bitmap_->handle_.Get());
  SetHandle(*memoryDc_);
}

// The order matters: the canvas lets go of the context, then the bitmap is deselected, then the
// context is deleted. Without a context it returns at once, so callers needn't check first.
void TBitmapCanvas::FreeContext() {
  if (!memoryDc_) return;
  SetHandle(0);
  selected_.reset();
  memoryDc_.reset();
}

void TBitmapCanvas::Destroy() {
  FreeContext();
  Inherited::Destroy();
}

// The bitmap.

void TBitmap::Create() {
  Inherited::Create();
  canvas_ = Owned<TCanvas>(New<TBitmapCanvas>(this));
  // Drawing on the canvas is reported as a change of the bitmap. Capturing `this` works because
  // the bitmap owns the canvas and drops it first in Destroy.
  canvas_->OnChange = [this](TObject*) { Changed(); };
}

void TBitmap::Destroy() {
  // The canvas goes first: its context may still have the bitmap selected, and GDI doesn't delete
  // a selected bitmap.
  canvas_.Reset();
  handle_.Reset();
  palette_.Reset();
  Inherited::Destroy();
}

void TBitmap::Changed() { Inherited::Changed(); }

void TBitmap::FreeContext() {
  // The canvas is absent once Destroy has reset it, hence the test.
  if (canvas_) static_cast<TBitmapCanvas*>(canvas_.Get())->FreeContext();
}

TCanvas& TBitmap::Canvas() { return *canvas_; }

// Returns 0 both for a size without area and when GDI fails, so callers tell the two apart by the
// size. The caller owns the result.
win::HBITMAP TBitmap::MakeBitmap(int width, int height, bool monochrome) const {
  if (width <= 0 || height <= 0) return 0;
  if (monochrome) return win::CreateBitmap(width, height, 1, 1, nullptr);
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: ScanLine(0) is the top row
  info.bmiHeader.biBitCount = 32;
  // The address isn't kept; code that needs the pixels asks GetObject for it later.
  void* bits = nullptr;
  return win::CreateDIBSection(0, &info, win::DIB_RGB_COLORS, &bits, 0, 0);
}

void TBitmap::ReplaceHandle(win::HBITMAP handle, int width, int height, bool monochrome) {
  FreeContext();
  handle_.Reset(handle);
  // Without a handle the sizes are still remembered. Setting width 5 on a 0 x 0 bitmap stores 5 x
  // 0 with no handle; setting height 3 then makes a 5 x 3 picture.
  width_ = handle ? width : std::max(0, width);
  height_ = handle ? height : std::max(0, height);
  monochrome_ = monochrome;
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == width_ && height == height_) return;
  win::HBITMAP fresh = MakeBitmap(width, height, monochrome_);
  // A missing handle is an error only if the size has area; 5 x 0 rightly has none. The old
  // picture is still in place when this raises.
  if (width > 0 && height > 0 && !fresh) throw EOutOfResources("Out of system resources");
  if (fresh) {
    // New pixels take the brush colour; the old ones keep their place at the top left.
    gdi::MemoryDC dc;
    // Declared after the context so that it is destroyed before it, which deselects the bitmap
    // first. The block ends before ReplaceHandle, leaving `fresh` free for the canvas to select.
    gdi::SelectedObject target(dc, fresh);
    {
      gdi::OwnedObject brush(win::CreateSolidBrush(ColorToRGB(canvas_->Brush().Color())));
      const win::RECT all{0, 0, width, height};
      win::FillRect(dc, &all, brush.Get());
    }
    if (handle_) {
      FreeContext();
      gdi::MemoryDC src;
      gdi::SelectedObject source(src, handle_.Get());
      // Copies just the overlap: going from 10 x 4 to 6 x 8 copies 6 x 4, and rows 4 to 7 keep the
      // brush colour.
      win::BitBlt(dc, 0, 0, std::min(width, width_), std::min(height, height_), src, 0, 0, win::SRCCOPY);
    }
  }
  ReplaceHandle(fresh, width, height, monochrome_);
  Changed();
}

void TBitmap::SetHandle(win::HBITMAP value) {
  if (value == handle_.Get()) return;
  win::BITMAP info{};
  // Raises before anything is replaced, so on failure the old picture stays and the handle isn't
  // taken over. For 0 the zeroed `info` gives a 0 x 0 colour bitmap.
  if (value && !win::GetObject(value, sizeof info, &info)) throw EInvalidGraphic("Bitmap image is not valid");
  ReplaceHandle(value, info.bmWidth, info.bmHeight, value && info.bmBitsPixel == 1);
  Changed();
}

win::HBITMAP TBitmap::ReleaseHandle() {
  // Deselects the bitmap, so that the new owner can select it into a context or delete it.
  FreeContext();
  const win::HBITMAP h = handle_.Release();
  width_ = height_ = 0;
  Changed();
  return h;
}

std::vector<uint32_t> TBitmap::ReadPixels() const {
  std::vector<uint32_t> pixels(static_cast<size_t>(width_) * height_);
  if (!handle_) return pixels;
  gdi::MemoryDC dc;
  // Read through a colour copy, so that one-bit pixels come out black and white.
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  gdi::OwnedObject copy(win::CreateDIBSection(0, &info, win::DIB_RGB_COLORS, &bits, 0, 0));
  gdi::SelectedObject target(dc, copy.Get());
  {
    gdi::MemoryDC src;
    const_cast<TBitmap*>(this)->FreeContext();
    gdi::SelectedObject source(src, handle_.Get());
    // When a one-bit source is copied to a colour target, GDI paints 0 bits in the target's text
    // colour and 1 bits in its background colour.
    win::SetTextColor(dc, 0x000000);
    win::SetBkColor(dc, 0xFFFFFF);
    win::BitBlt(dc, 0, 0, width_, height_, src, 0, 0, win::SRCCOPY);
  }
  win::BITMAP desc{};
  win::GetObject(copy.Get(), sizeof desc, &desc);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(desc.bmBits) +
                                                        static_cast<size_t>(desc.bmWidthBytes) * y);
    // The source row advances by its own stride, while the result is packed with no gaps. The mask
    // clears the unused top byte.
    for (int x = 0; x < width_; ++x) pixels[static_cast<size_t>(y) * width_ + x] = row[x] & 0xFFFFFF;
  }
  return pixels;
}

uint32_t* TBitmap::ScanLine(int y) {
  if (!handle_ || monochrome_ || y < 0 || y >= height_) return nullptr;
  win::BITMAP desc{};
  win::GetObject(handle_.Get(), sizeof desc, &desc);
  // Bitmaps made by MakeBitmap in colour have their pixels in memory; a device-dependent one taken
  // over by SetHandle doesn't, and gives nullptr. The pointer returned lasts until the handle is
  // replaced, as by SetSize.
  if (!desc.bmBits) return nullptr;
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(desc.bmBits) + static_cast<size_t>(desc.bmWidthBytes) * y);
}

void TBitmap::SetMonochrome(bool value) {
  if (value == monochrome_) return;
  // With no pixels to convert, the flag alone is kept, and a later SetSize makes the bitmap in
  // that form.
  if (!handle_) {
    monochrome_ = value;
    Changed();
    return;
  }
  win::HBITMAP fresh = MakeBitmap(width_, height_, value);
  {
    gdi::MemoryDC dst;
    gdi::MemoryDC src;
    const win::COLORREF key = ColorToRGB(canvas_->Brush().Color());
    FreeContext();
    gdi::SelectedObject target(dst, fresh);
    gdi::SelectedObject source(src, handle_.Get());
    // Colour to one bit: the source's background colour turns 1 (white). Back: 1 takes the background colour.
    win::SetBkColor(src, key);
    // These two colours count only on the way back to colour, where they turn 0 into black and 1
    // into white.
    win::SetBkColor(dst, 0xFFFFFF);
    win::SetTextColor(dst, 0x000000);
    win::BitBlt(dst, 0, 0, width_, height_, src, 0, 0, win::SRCCOPY);
  }
  // Runs after the block above has deselected both bitmaps, since the old one is given up here.
  ReplaceHandle(fresh, width_, height_, value);
  pixelFormat_ = value ? pf1bit : pfDevice;
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == pixelFormat_) return;
  if (value == pf1bit) {
    SetMonochrome(true);
  } else if (monochrome_) {
    SetMonochrome(false);
  }
  // Set after the conversion, because SetMonochrome writes its own format: going from pf1bit to
  // pf8bit passes through pfDevice. Between colour formats no pixel is touched.
  pixelFormat_ = value;
  Changed();
}

void TBitmap::SetPalette(win::HPALETTE value) {
  palette_.Reset();
  if (value) {
    win::PALETTEENTRY entries[256];
    const win::UINT count = win::GetPaletteEntries(value, 0, 256, entries);
    // LOGPALETTE ends in an array declared with one entry, so the structure needs extra bytes
    // behind it for the rest.
    std::vector<uint8_t> buffer(sizeof(win::LOGPALETTE) + sizeof(win::PALETTEENTRY) * 256);
    auto* lp = reinterpret_cast<win::LOGPALETTE*>(buffer.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<win::WORD>(count);
    std::memcpy(lp->palPalEntry, entries, sizeof(win::PALETTEENTRY) * count);
    palette_.Reset(win::CreatePalette(lp));
  }
  Changed();
}

TColor TBitmap::TransparentColor() const {
  // tmFixed with clDefault counts as no fixed colour and falls through to the pixel. That is the
  // state after SetTransparentMode(tmFixed) when no colour was set.
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  if (Empty()) return clDefault;
  // The bottom-left pixel, read through a fresh context.
  gdi::MemoryDC dc;
  const_cast<TBitmap*>(this)->FreeContext();
  gdi::SelectedObject bitmap(dc, handle_.Get());
  const win::COLORREF c = win::GetPixel(dc, 0, height_ - 1);
  return static_cast<TColor>(static_cast<int32_t>(c & 0xFFFFFF));
}

void TBitmap::SetTransparentColor(TColor value) {
  transparentColor_ = value;
  // The mode follows the colour: clDefault returns to the automatic choice, any other value fixes
  // it.
  transparentMode_ = value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == transparentMode_) return;
  transparentMode_ = value;
  if (value == tmAuto) transparentColor_ = clDefault;
  Changed();
}

void TBitmap::Mask(TColor color) {
  if (Empty()) return;
  // Through the monochrome conversion: the colour that turns white is the brush colour.
  const TColor savedBrush = canvas_->Brush().Color();
  const TBrushStyle savedStyle = canvas_->Brush().Style();
  // SetMonochrome(true) does nothing on a bitmap that is already one-bit, so such a bitmap goes to
  // colour first and is then split by `color`.
  if (monochrome_) SetMonochrome(false);
  canvas_->Brush().SetColor(color);
  SetMonochrome(true);
  canvas_->Brush().SetColor(savedBrush);
  canvas_->Brush().SetStyle(savedStyle);
}

void TBitmap::Dormant() { FreeContext(); }

void TBitmap::LoadFromStream(TStream& stream) {
  TakeImage(bmp::Read(stream));  // raises before anything changes
}

void TBitmap::LoadFromResourceName(win::HINSTANCE, std::string_view name) {
  LoadResource(zyk::LoadResource(name, RT_BITMAP));
}

void TBitmap::LoadFromResourceID(win::HINSTANCE, int id) {
  LoadResource(zyk::LoadResource(ResourceId(static_cast<uint16_t>(id)), RT_BITMAP));
}

void TBitmap::LoadResource(std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (xpm::IsXpm(text)) {
    TakeImage(xpm::Read(text));
    return;
  }
  // Declared outside the block below because `bytes` may come to point into it, and must stay
  // valid until the load ends.
  std::vector<uint8_t> file;
  if (!text.starts_with("BM")) {
    // A picture as resources keep it: the info header first. The file header before it says where the pixels
    // start: after the info header, the colour masks and the colour table.
    if (bytes.size() < 40) throw EInvalidGraphic("Bitmap image is not valid");
    const auto u32 = [&](size_t at) {
      return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
             uint32_t{bytes[at + 3]} << 24;
    };
    const uint32_t headerSize = u32(0), compression = u32(16), used = u32(32);
    const unsigned bitCount = bytes[14] | unsigned{bytes[15]} << 8;
    // A count of zero means the full table for the depth, so 8 bits give 256 colours; above 8 bits
    // there is no table unless a count is given. The test also bounds the shift.
    uint64_t colours = used ? used : (bitCount <= 8 ? uint64_t{1} << bitCount : 0);
    // An 8-bit picture with a 40-byte header and a full table starts at 14 + 40 + 1024 = 1078.
    // With bit fields (compression 3) a 40-byte header is followed by 12 bytes of masks. The
    // 64-bit sum can't wrap on a huge stored count, so the check below catches it.
    const uint64_t offset = 14 + uint64_t{headerSize} + (compression == 3 && headerSize == 40 ? 12 : 0) + 4 * colours;
    const uint64_t size = 14 + bytes.size();
    if (offset > size || size > UINT32_MAX) throw EInvalidGraphic("Bitmap image is not valid");
    file = {'B', 'M'};
    // Size, a reserved zero and the pixel offset, low byte first: with the two letters they make
    // the 14-byte header. 1078 is written as 36 04 00 00 in hex.
    for (const uint64_t v : {size, uint64_t{0}, offset})
      for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
    file.insert(file.end(), bytes.begin(), bytes.end());
    bytes = file;
  }
  Owned<TBytesStream> stream(New<TBytesStream>(bytes));
  LoadFromStream(*stream);
}

void TBitmap::TakeImage(bmp::Image&& image) {
  // Decided before the table is moved out below. Black must be entry 0 and white entry 1; a
  // one-bit picture in other colours stays a colour bitmap, though its format is pf1bit.
  const bool mono = image.bitCount == 1 && image.colorTable.size() >= 2 && image.colorTable[0] == 0 &&
                    image.colorTable[1] == 0xFFFFFF;
  win::HBITMAP fresh = MakeBitmap(image.width, image.height, false);
  // Nothing of the old picture has changed yet, so it survives this failure.
  if (!fresh) throw EInvalidGraphic("Bitmap image is not valid");
  win::BITMAP desc{};
  win::GetObject(fresh, sizeof desc, &desc);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(static_cast<uint8_t*>(desc.bmBits) + static_cast<size_t>(desc.bmWidthBytes) * y,
                image.pixels.data() + static_cast<size_t>(y) * image.width, static_cast<size_t>(image.width) * 4);
  ReplaceHandle(fresh, image.width, image.height, false);
  colorTable_ = std::move(image.colorTable);
  static constexpr struct {
    int bits;
    TPixelFormat format;
  } kFormats[] = {{1, pf1bit}, {4, pf4bit}, {8, pf8bit}, {16, pf15bit}, {24, pf24bit}, {32, pf32bit}};
  pixelFormat_ = pfDevice;
  for (const auto& f : kFormats)
    if (f.bits == image.bitCount) pixelFormat_ = f.format;
  if (mono) {
    // A one-bit picture of black and white loads as a monochrome bitmap.
    const TColor savedBrush = canvas_->Brush().Color();
    // SetMonochrome turns the brush colour white and the rest black, so a white brush keeps the
    // picture as it was.
    canvas_->Brush().SetColor(clWhite);
    SetMonochrome(true);
    canvas_->Brush().SetColor(savedBrush);
  }
  Changed();
}

void TBitmap::SaveToStream(TStream& stream) {
  bmp::Image image;
  image.width = width_;
  image.height = height_;
  image.pixels = ReadPixels();
  image.colorTable = colorTable_;
  // Indexed by TPixelFormat, so the order must match the enum: pfDevice and pfCustom save as 24
  // bits, pf15bit and pf16bit both as 16.
  static constexpr int kBits[] = {24, 1, 4, 8, 16, 16, 24, 32, 24};
  int bits = monochrome_ ? 1 : kBits[pixelFormat_];
  if (monochrome_) image.colorTable = {0x000000, 0xFFFFFF};
  if (Empty()) {
    // An empty bitmap is stored as nothing at all.
    return;
  }
  bmp::Write(stream, image, bits);
}

void TBitmap::ReadData(TStream& stream) {
  int32_t size = 0;
  stream.ReadBuffer(&size, 4);
  // Checked before the allocation, so a damaged length can't ask for more memory than the stream
  // has data.
  if (size < 0 || size > stream.Remaining()) throw EReadError("Stream read error");
  if (size == 0) {
    Assign(nullptr);
    return;
  }
  // The image is read whole into its own stream, which leaves the outer one just past the stored
  // bytes wherever the decoder stops.
  Owned<TMemoryStream> image(New<TMemoryStream>());
  image->SetSize(size);
  stream.ReadBuffer(image->Memory(), size);
  image->SetPosition(0);
  LoadFromStream(*image);
}

void TBitmap::WriteData(TStream& stream) {
  Owned<TMemoryStream> image(New<TMemoryStream>());
  SaveToStream(*image);
  // An empty bitmap saves no bytes, so just a zero length is written, which ReadData turns back
  // into an empty bitmap.
  const auto size = static_cast<int32_t>(image->Size());
  stream.WriteBuffer(&size, 4);
  stream.WriteBuffer(image->Memory(), size);
}

void TBitmap::Assign(TPersistent* source) {
  if (!source) {
    // Emptying keeps the one-bit flag, and the pixel format and transparency settings too.
    ReplaceHandle(0, 0, 0, monochrome_);
    colorTable_.clear();
    Changed();
    return;
  }
  if (auto* other = Cast<TBitmap>(source)) {
    if (other == this) return;
    // The copy is made by MakeBitmap, so a colour copy has pixels for ScanLine even if the source
    // was device-dependent.
    win::HBITMAP fresh = other->Empty() ? 0 : MakeBitmap(other->width_, other->height_, other->monochrome_);
    if (fresh) {
      gdi::MemoryDC dst;
      gdi::MemoryDC src;
      other->FreeContext();
      gdi::SelectedObject target(dst, fresh);
      gdi::SelectedObject source(src, other->handle_.Get());
      win::BitBlt(dst, 0, 0, other->width_, other->height_, src, 0, 0, win::SRCCOPY);
    }
    ReplaceHandle(fresh, other->width_, other->height_, other->monochrome_);
    pixelFormat_ = other->pixelFormat_;
    colorTable_ = other->colorTable_;
    transparentColor_ = other->transparentColor_;
    transparentMode_ = other->transparentMode_;
    SetTransparent(other->Transparent());
    if (other->palette_) SetPalette(other->palette_.Get());
    Changed();
    return;
  }
  Inherited::Assign(source);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  win::HDC dst = canvas.Handle();
  win::HDC src = Canvas().Handle();
  const int w = rect.Width(), h = rect.Height();
  if (!Transparent()) {
    win::SetStretchBltMode(dst, win::COLORONCOLOR);
    win::StretchBlt(dst, rect.Left, rect.Top, w, h, src, 0, 0, width_, height_,
                    static_cast<win::DWORD>(canvas.CopyMode()));
    return;
  }
  // Transparent: AND a mask of everything but the key colour, then OR the picture with the key made black.
  Owned<TBitmap> mask(New<TBitmap>());
  mask->Assign(this);
  mask->Mask(TransparentColor());
  Owned<TBitmap> image(New<TBitmap>());
  image->Assign(this);
  win::HDC idc = image->Canvas().Handle();
  win::SetTextColor(idc, 0x000000);
  win::SetBkColor(idc, 0xFFFFFF);
  win::BitBlt(idc, 0, 0, width_, height_, mask->Canvas().Handle(), 0, 0, 0x00220326);  // DSna: key pixels black
  // The mask is one-bit, so the target's colours decide how it expands. They belong to the
  // caller's canvas and are put back at the end.
  const win::COLORREF oldText = win::SetTextColor(dst, 0x000000);
  const win::COLORREF oldBk = win::SetBkColor(dst, 0xFFFFFF);
  // The mask is white at the key colour and black elsewhere. At a key pixel the target D becomes D
  // AND white = D, then D OR black = D; at a picture pixel P it becomes black, then black OR P =
  // P.
  win::StretchBlt(dst, rect.Left, rect.Top, w, h, mask->Canvas().Handle(), 0, 0, width_, height_, win::SRCAND);
  win::StretchBlt(dst, rect.Left, rect.Top, w, h, idc, 0, 0, width_, height_, win::SRCPAINT);
  win::SetTextColor(dst, oldText);
  win::SetBkColor(dst, oldBk);
}

}  // namespace zyk
