/*
 * Gives the page's picture buttons their images, loads a sound and runs a fast timer. The buttons
 * share one handler that plays or stops the sound as its flags say and notes which one was
 * pressed. Pictures go into the image list before a button refers to them by index. The timer part
 * comes last because the function ends there when the page has no timer.
 */
#include <string>

#include <zyk/controls/buttons/mm_button.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/three_d_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/sound/wave_comp.h>
#include <zyk/controls/timers/hi_timer.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// The cells of a 3D button from the six-cell strip: up, down, disabled, then their masks.
void GiveCells(TZYKCustom3DButton& button, TBitmap& strip) {
  // The width is divided in whole pixels: a strip of 192 gives cells of 32, while one of 200 gives
  // cells of 33 and leaves its last two columns out.
  const int w = strip.Width() / 6, h = strip.Height();
  Owned<TBitmap> cells[6];
  for (int i = 0; i < 6; ++i) {
    cells[i] = MakeOwned<TBitmap>();
    cells[i]->SetSize(w, h);
    // Cell i takes the columns from i * w up to, but not including, (i + 1) * w; with w at 32,
    // cell 2 takes 64 to 95.
    cells[i]->Canvas().CopyRect(TRect{0, 0, w, h}, strip.Canvas(), TRect{i * w, 0, (i + 1) * w, h});
  }
  // The cells are owned by this function and end with it, right after the button has been given
  // them. The order of the arguments is the order in the strip.
  button.Set3DPics(cells[0].Get(), cells[1].Get(), cells[2].Get(), cells[3].Get(), cells[4].Get(), cells[5].Get());
}

/// A face button showing images first..first+3 of the list's first item: up, hot, down, disabled.
void GiveFaces(TZYKMMButton& button, TZYKImageList& faces, int first) {
  TZYKButtonFaceIndices indices;
  // An item past the end: the state has no face of its own, and the up or down face stands in.
  for (auto& entry : indices) entry = ZYKFaceIndex(faces.Count(), 0);
  // These four replace the entries filled above. With first at 4, up, hot, down and disabled take
  // images 4, 5, 6 and 7 of item 0.
  indices[bsUp] = ZYKFaceIndex(0, first);
  indices[bsMouseOver] = ZYKFaceIndex(0, first + 1);
  indices[bsDown] = ZYKFaceIndex(0, first + 2);
  indices[bsDisabledUp] = ZYKFaceIndex(0, first + 3);
  button.SetButtonFaceIndices(indices);
  button.SetButtonFaceImageList(&faces);
  button.SetTransCol();
}

}  // namespace

void WireMultimedia(TForm& page) {
  auto* faces = Find<TZYKImageList>(page, "Faces");
  if (faces) AddPicture(*faces, "FACES", 8);
  auto* play = Find<TZYKMMButton>(page, "PlayFace");
  auto* stop = Find<TZYKMMButton>(page, "StopFace");
  // The eight images are shared out: 0 to 3 go to the play button and 4 to 7 to the stop button.
  if (faces && play) GiveFaces(*play, *faces, 0);
  if (faces && stop) GiveFaces(*stop, *faces, 4);
  TBitmap* strip = Picture("CELLS");
  for (const char* name : {"CellEffect", "CellCaption", "CellDisabled"})
    if (auto* button = Find<TZYKCustom3DButton>(page, name)) GiveCells(*button, *strip);
  // One strip serves all three buttons, so it is freed only after the loop.
  strip->Free();

  auto* wave = Find<TZYKWaveComp>(page, "Wave");
  if (wave) LoadSound(wave->Wave(), "CHIME");
  // The text is read after the sound has been loaded, so it describes the chime.
  if (auto* info = Find<TZYKLabel>(page, "WaveInfo"); info && wave) info->SetCaption(TCaption(WaveText(wave->Wave())));
  Weak<TZYKWaveComp> sound(wave);
  // The sound is held weakly: without it a press still writes its note. The cell buttons pass
  // false twice and so do nothing but write that note.
  auto pressed = [&page, sound](const char* what, bool playIt, bool stopIt) {
    if (sound && playIt) sound->Play();
    if (sound && stopIt) sound->Stop();
    if (auto* note = Find<TZYKLabel>(page, "PressedNote")) note->SetCaption(TCaption(std::string("Pressed: ") + what));
  };
  if (auto* button = Find<TZYKButton>(page, "PlayWave"))
    button->OnClick = [pressed](TObject*) { pressed("Play the sound", true, false); };
  if (play) play->OnClick = [pressed](TObject*) { pressed("the round face (plays the sound)", true, false); };
  if (stop) stop->OnClick = [pressed](TObject*) { pressed("the square face (stops the sound)", false, true); };
  if (auto* button = Find<TZYKCustom3DButton>(page, "CellEffect"))
    button->OnClick = [pressed](TObject*) { pressed("the cell button", false, false); };
  if (auto* button = Find<TZYKCustom3DButton>(page, "CellCaption"))
    button->OnClick = [pressed](TObject*) { pressed("the caption cell button", false, false); };

  auto* timer = Find<TZYKHiTimer>(page, "HiTimer");
  if (!timer) return;
  timer->SetInterval(40);
  timer->SetOnTimer([&page, ticks = 0](TObject*) mutable {
    ++ticks;
    // The count lives in the handler and keeps growing, while the bar wraps: tick 100 shows 100,
    // and tick 101 shows 0.
    if (auto* bar = Find<TZYKProgress>(page, "TimerBar")) bar->SetUserValue(ticks % 101);
    if (auto* led = Find<TZYKLEDLabel>(page, "TimerLed")) led->SetCaption(TCaption(std::to_string(ticks)));
  });
  // The timer is switched on last, once its interval and its handler are set.
  timer->SetEnabled(true);
}

}  // namespace zyk::gallery
