// What the page files cannot say: the pictures, sounds and texts the pages show and the handlers and timers that
// keep them alive. One function a page; the tools they share.
#pragma once

#include <functional>
#include <string>

#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/sound/wave_object.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk::gallery {

void WireStandard(TForm& page);
/// The dialogs with a form of the program inside them, on the dialogs page.
void WireEmbeddingDialogs(TForm& page);
void WireContainers(TForm& page);
void WireExtended(TForm& page);
void WireEdit(TForm& page);
void WireZykEdit(TForm& page);
void WireSystem(TForm& page);
void WireMultimedia(TForm& page);
/// The balloon hints and the system information of the system page's window of components.
void WireBalloons(TForm& page, TForm& tools);
/// The form add-ons of the system page.
void WireAddOns(TForm& page);
/// The file components of the system page, shown in its window of system components.
void WireFileTools(TForm& page, TForm& window);
void WireTimeAndLines(TForm& page);
void WireValues(TForm& page);
void WireCalendar(TForm& page);
/// The message box and the dialogs built in code, each run by a button.
void WireDialogs(TForm& page);
void WireSplitters(TForm& page);
void WireButtonBar(TForm& page);
void WireShapes(TForm& page);
/// The system page's process starter, tray icon and global hot key, shown in the system components' window.
void WireDesktopTools(TForm& page, TForm& window);
/// The data-aware controls, bound to the gallery's own database of people.
void WireDB(TForm& page);

/// The component of the page with that name and class, or nullptr.
template <class T>
T* Find(TForm& page, const char* name) {
  return Cast<T>(page.FindComponent(name));
}

/// The page's button `button` runs `run`, whose answer the page's "Result" line shows.
void OnPressShowAnswer(TForm& page, const char* button, std::function<std::string()> run);

/// A picture of the program's resources (empty when it is missing); the caller frees it.
TBitmap* Picture(const char* name);
/// The picture, cut into `count` images of equal width, as a new item of the list; `masked` leaves out the
/// picture's transparent colour.
void AddPicture(TZYKImageList& list, const char* name, int count, bool masked = false);
/// A timer of the page that calls `tick` every `ms` milliseconds while the page lives.
void Every(TForm& page, int ms, std::function<void()> tick);
/// Reads the program's sound resource (a RIFF/WAVE image) into the wave.
void LoadSound(TZYKWave& wave, const char* name);
/// "11025 Hz, 8 bits, mono" for a sound, "No sound" for none.
std::string WaveText(const TZYKWave& wave);
/// A form read from the program's text form file resource, owned by `owner`.
TForm* LoadForm(TComponent* owner, const char* resource);

}  // namespace zyk::gallery
