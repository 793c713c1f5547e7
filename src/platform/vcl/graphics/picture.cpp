#include <zyk/platform/vcl/graphics/picture.h>

#include <zyk/platform/rtl/filer.h>
#include <zyk/platform/rtl/stream.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/icon.h>

namespace zyk {

namespace {

/// A new, empty graphic of the named class; null for a class this layer does not know.
Owned<TGraphic> MakeGraphic(std::string_view className) {
  if (SameText(className, "TBitmap")) return Owned<TGraphic>(New<TBitmap>());
  if (SameText(className, "TIcon")) return Owned<TGraphic>(New<TIcon>());
  return {};
}

std::string ExtensionOf(const std::string& fileName) {
  const size_t dot = fileName.find_last_of('.');
  const size_t slash = fileName.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return fileName.substr(dot + 1);
}

}  // namespace

void TPicture::Describe(ClassBuilder<TPicture>&) {}

void TPicture::Destroy() {
  graphic_.Reset();
  Inherited::Destroy();
}

void TPicture::Changed() { OnChange(this); }

void TPicture::Take(Owned<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

void TPicture::SetGraphic(TGraphic* graphic) {
  if (!graphic) {
    Take({});
    return;
  }
  Owned<TGraphic> copy = MakeGraphic(graphic->ClassName());
  if (!copy) throw EInvalidGraphic("Unknown picture class " + graphic->ClassName());
  copy->Assign(graphic);
  Take(std::move(copy));
}

TBitmap& TPicture::Bitmap() {
  if (!graphic_ || !graphic_->Is(TBitmap::StaticClass())) Take(Owned<TGraphic>(New<TBitmap>()));
  return *static_cast<TBitmap*>(graphic_.Get());
}

void TPicture::SetBitmap(TBitmap* bitmap) { SetGraphic(bitmap); }

TIcon& TPicture::Icon() {
  if (!graphic_ || !graphic_->Is(TIcon::StaticClass())) Take(Owned<TGraphic>(New<TIcon>()));
  return *static_cast<TIcon*>(graphic_.Get());
}

void TPicture::SetIcon(TIcon* icon) { SetGraphic(icon); }

int TPicture::Width() const { return graphic_ ? graphic_->Width() : 0; }
int TPicture::Height() const { return graphic_ ? graphic_->Height() : 0; }

void TPicture::Assign(TPersistent* source) {
  if (!source) {
    SetGraphic(nullptr);
  } else if (auto* p = Cast<TPicture>(source)) {
    SetGraphic(p->Graphic());
  } else if (auto* g = Cast<TGraphic>(source)) {
    SetGraphic(g);
  } else {
    Inherited::Assign(source);
  }
}

void TPicture::LoadFromFile(const std::string& fileName) {
  const std::string ext = ExtensionOf(fileName);
  Owned<TGraphic> graphic;
  if (SameText(ext, "bmp")) {
    graphic = MakeGraphic("TBitmap");
  } else if (SameText(ext, "ico") || SameText(ext, "cur")) {
    graphic = MakeGraphic("TIcon");
  } else {
    throw EInvalidGraphic("Unknown picture file extension (." + ext + ")");
  }
  graphic->LoadFromFile(fileName);  // raises before the picture changes
  Take(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& fileName) {
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data",
      [this](TStream& s) {
        uint8_t length = 0;
        s.ReadBuffer(&length, 1);
        std::string name(length, '\0');
        if (length) s.ReadBuffer(name.data(), length);
        Owned<TGraphic> graphic = MakeGraphic(name);
        if (!graphic) throw EInvalidGraphic("Unknown picture class " + name);
        graphic->LoadFromStream(s);
        Take(std::move(graphic));
      },
      [this](TStream& s) {
        const std::string name = graphic_->ClassName();
        const auto length = static_cast<uint8_t>(name.size());
        s.WriteBuffer(&length, 1);
        s.WriteBuffer(name.data(), length);
        graphic_->SaveToStream(s);
      },
      graphic_ && !graphic_->Empty());
}

}  // namespace zyk
