/*
 * Helpers that turn named program resources into bitmaps, image list items, forms and sounds, and
 * run periodic callbacks. Names pass straight to the resource lookups; forms and sounds are looked
 * up before anything is created. Timers and forms are handed to an owning component.
 */
#include <cstdio>
#include <span>
#include <string_view>

#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

#include "wiring.h"

namespace zyk::gallery {

TBitmap* Picture(const char* name) {
  auto* bitmap = New<TBitmap>();
  bitmap->LoadFromResourceName(0, name);
  return bitmap;
}

void AddPicture(TZYKImageList& list, const char* name, int count, bool masked) {
  TBitmap* bitmap = Picture(name);
  auto* item = Cast<TZYKImageListItem>(list.Items(list.Add(nullptr)));
  item->ConvertBmpToIML(bitmap, count, masked);
  // Picture leaves its bitmap to the caller, so it is released here after the conversion.
  bitmap->Free();
}

void Every(TForm& page, int ms, std::function<void()> tick) {
  auto* timer = New<TTimer>(&page);
  timer->SetInterval(ms);
  timer->OnTimer = [tick = std::move(tick)](TObject*) { tick(); };
}

TForm* LoadForm(TComponent* owner, const char* resource) {
  if (!FindResource(resource, RT_RCDATA)) return nullptr;
  const std::span<const uint8_t> text = LoadResource(resource, RT_RCDATA);
  auto* form = New<TForm>(owner);
  // The resource is a counted run of bytes, so its length goes along instead of relying on a
  // terminator.
  TextToComponent(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), form, resource);
  return form;
}

std::string WaveText(const TZYKWave& wave) {
  if (wave.Empty()) return "No sound";
  char text[64];
  std::snprintf(text, sizeof text, "%d Hz, %d bits, %s", wave.SampleRate(), wave.Bits(),
                wave.ChannelMode() == cmStereo ? "stereo" : "mono");
  return text;
}

void LoadSound(TZYKWave& wave, const char* name) {
  // A missing name leaves the wave as it was.
  if (!FindResource(name, RT_RCDATA)) return;
  Owned<TResourceStream> stream = MakeOwned<TResourceStream>(ResourceId(name), ResourceId(RT_RCDATA));
  wave.LoadFromStream(*stream);
}

}  // namespace zyk::gallery
