/*
 * Keeps one enhanced metafile handle and an optional size laid over it. Loading and assigning both
 * end in SetHandle, which frees the old picture, forgets the size that was set and reports the
 * change. Streams hold the older Windows metafile records, so loading and saving convert between
 * the two forms.
 */
#include <zyk/platform/vcl/graphics/metafile.h>

#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TMetafile)
void TMetafile::Describe(ClassBuilder<TMetafile>&) {}

void TMetafile::Destroy() {
  if (handle_) win::DeleteEnhMetaFile(handle_);
  handle_ = 0;
  Inherited::Destroy();
}

// Zero stands for "not set", so SetWidth(0) brings back the picture's own width.
int TMetafile::Width() const { return width_ ? width_ : gdi::EnhMetaFilePictureSize(handle_).cx; }
int TMetafile::Height() const { return height_ ? height_ : gdi::EnhMetaFilePictureSize(handle_).cy; }

void TMetafile::SetWidth(int value) {
  width_ = value;
  Changed();
}

void TMetafile::SetHeight(int value) {
  height_ = value;
  Changed();
}

void TMetafile::SetHandle(win::HENHMETAFILE value) {
  // Without this test, setting the handle already held would delete the very picture being kept.
  if (handle_ == value) return;
  if (handle_) win::DeleteEnhMetaFile(handle_);
  handle_ = value;
  width_ = height_ = 0;
  Changed();
}

void TMetafile::Assign(TPersistent* source) {
  if (!source) {
    SetHandle(0);
    return;
  }
  if (auto* other = Cast<TMetafile>(source)) {
    if (other == this) return;
    SetHandle(other->handle_ ? win::CopyEnhMetaFile(other->handle_, nullptr) : 0);
    // SetHandle zeroes the sizes when the handle changes, so they are copied after it.
    width_ = other->width_;
    height_ = other->height_;
    return;
  }
  Inherited::Assign(source);
}

void TMetafile::LoadFromStream(TStream& stream) {
  const int64_t size = stream.Remaining();
  // All the rest of the stream is taken as one picture, so nothing else may follow it. The upper
  // limit keeps the size within a UINT.
  if (size <= 0 || size > 0x7FFFFFFF) throw EInvalidGraphic("Metafile is not valid");
  std::vector<win::BYTE> bytes(static_cast<size_t>(size));
  stream.ReadBuffer(bytes.data(), size);
  const win::HENHMETAFILE loaded =
      win::SetWinMetaFileBits(static_cast<win::UINT>(bytes.size()), bytes.data(), 0, nullptr);
  if (!loaded) throw EInvalidGraphic("Metafile is not valid");
  SetHandle(loaded);
}

void TMetafile::SaveToStream(TStream& stream) {
  if (!handle_) return;
  // Without a buffer the call returns the byte count; the second call fills the buffer.
  std::vector<win::BYTE> bytes(win::GetWinMetaFileBits(handle_, 0, nullptr, win::MM_ANISOTROPIC, 0));
  win::GetWinMetaFileBits(handle_, static_cast<win::UINT>(bytes.size()), bytes.data(), win::MM_ANISOTROPIC, 0);
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TMetafile::Draw(TCanvas& canvas, const TRect& rect) {
  if (handle_) win::PlayEnhMetaFile(canvas.Handle(), handle_, &rect);
}

}  // namespace zyk
