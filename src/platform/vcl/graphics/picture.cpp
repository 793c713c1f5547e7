/*
 * Owns one graphic and passes its change events on as its own. A new graphic is built and filled
 * apart, then handed to Adopt, so a load or copy that throws leaves the old picture in place.
 * Files pick the class by extension, while the streamed "Data" block carries the class name
 * itself.
 */
#include <zyk/platform/vcl/graphics/picture.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TPicture)
void TPicture::Describe(ClassBuilder<TPicture>&) {}

namespace {
std::string Extension(const std::string& fileName) {
  const auto dot = fileName.find_last_of('.');
  const auto slash = fileName.find_last_of('/');
  // A dot before the last slash belongs to a directory: "a.b/readme" gives an empty extension,
  // "dir/photo.bmp" gives "BMP".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return AsciiUpper(fileName.substr(dot + 1));
}
}  // namespace

void TPicture::Destroy() {
  graphic_.Reset();
  Inherited::Destroy();
}

void TPicture::Adopt(TGraphic* graphic) {
  // Takes ownership and lets go of the graphic held before, so references from Bitmap() or Icon()
  // to that one are dead from here on. Callers call Changed themselves.
  graphic_.Reset(graphic);
  if (graphic) graphic->OnChange = [this](TObject*) { Changed(); };
}

void TPicture::SetGraphic(TGraphic* value) {
  if (!value) {
    Adopt(nullptr);
    Changed();
    return;
  }
  if (value == graphic_.Get()) return;
  // The class is known only at run time, so the object is allocated through its ClassInfo and its
  // Create is then run by hand.
  TObject* copy = value->ClassType()->Allocate();
  detail::RunCreate(
      copy, [](TObject* o, void*) { o->Create(); }, nullptr);
  auto* graphic = static_cast<TGraphic*>(copy);
  try {
    // The copy is not hooked up yet, so filling it does not fire the picture's OnChange.
    graphic->Assign(value);
  } catch (...) {
    graphic->Free();
    throw;
  }
  Adopt(graphic);
  Changed();
}

TBitmap& TPicture::Bitmap() {
  // The cast also fails when there is no graphic, so an empty picture gains an empty bitmap here
  // and reports a change.
  if (!Cast<TBitmap>(graphic_.Get())) {
    Adopt(New<TBitmap>());
    Changed();
  }
  return *static_cast<TBitmap*>(graphic_.Get());
}

TIcon& TPicture::Icon() {
  if (!Cast<TIcon>(graphic_.Get())) {
    Adopt(New<TIcon>());
    Changed();
  }
  return *static_cast<TIcon*>(graphic_.Get());
}

void TPicture::LoadFromFile(const std::string& fileName) {
  const std::string ext = Extension(fileName);
  TGraphic* graphic = nullptr;
  if (ext == "BMP") {
    graphic = New<TBitmap>();
  } else if (ext == "ICO" || ext == "CUR") {
    graphic = New<TIcon>();
  } else {
    throw EInvalidGraphic("Unknown picture file extension (." + ext + ")");
  }
  try {
    graphic->LoadFromFile(fileName);
  } catch (...) {
    graphic->Free();
    throw;
  }
  Adopt(graphic);
  Changed();
}

void TPicture::SaveToFile(const std::string& fileName) {
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::Assign(TPersistent* source) {
  if (!source) {
    SetGraphic(nullptr);
  } else if (auto* p = Cast<TPicture>(source)) {
    // An empty source picture passes nullptr on and so empties this one.
    if (p != this) SetGraphic(p->Graphic());
  } else if (auto* g = Cast<TGraphic>(source)) {
    SetGraphic(g);
  } else {
    Inherited::Assign(source);
  }
}

void TPicture::AssignTo(TPersistent* dest) {
  if (auto* g = Cast<TGraphic>(dest); g && graphic_) {
    g->Assign(graphic_.Get());
    return;
  }
  Inherited::AssignTo(dest);
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data",
      [this](TStream& s) {
        // The name's length is one byte, then come the characters without a terminator: "TIcon" is
        // 05 and five letters.
        uint8_t length = 0;
        s.ReadBuffer(&length, 1);
        std::string className(length, '\0');
        s.ReadBuffer(className.data(), length);
        // Two names are accepted, so the stream cannot have an object of another class created.
        const ClassInfo* cls = SameIdent(className, "TBitmap") ? TBitmap::StaticClass()
                               : SameIdent(className, "TIcon") ? TIcon::StaticClass()
                                                               : nullptr;
        if (!cls) throw EReadError("Unknown picture class " + className);
        TObject* object = cls->Allocate();
        detail::RunCreate(
            object, [](TObject* o, void*) { o->Create(); }, nullptr);
        auto* graphic = static_cast<TGraphic*>(object);
        try {
          if (auto* b = Cast<TBitmap>(graphic)) {
            // A bitmap's data is its size, then the file image.
            int32_t size = 0;
            // The size is read to move past it; the bitmap then loads from the stream itself.
            s.ReadBuffer(&size, 4);
            b->LoadFromStream(s);
          } else {
            graphic->LoadFromStream(s);
          }
        } catch (...) {
          graphic->Free();
          throw;
        }
        Adopt(graphic);
        Changed();
      },
      [this](TStream& s) {
        // graphic_ must not be null here; the condition passed last is false for an empty picture.
        const std::string className = graphic_->ClassName();
        const auto length = static_cast<uint8_t>(className.size());
        s.WriteBuffer(&length, 1);
        s.WriteBuffer(className.data(), length);
        // Buffered in memory because a bitmap's size has to be written before its bytes.
        Owned<TMemoryStream> image(New<TMemoryStream>());
        graphic_->SaveToStream(*image);
        if (Cast<TBitmap>(graphic_.Get())) {
          const auto size = static_cast<int32_t>(image->Size());
          s.WriteBuffer(&size, 4);
        }
        s.WriteBuffer(image->Memory(), image->Size());
      },
      graphic_ && !graphic_->Empty());
}

std::string TPicture::GraphicFilter() {
  // Descriptions and patterns alternate, split by '|'. Keep the patterns in step with the
  // extensions LoadFromFile accepts.
  return "All (*.bmp;*.ico;*.cur)|*.bmp;*.ico;*.cur|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Cursors (*.cur)|*.cur";
}

}  // namespace zyk
