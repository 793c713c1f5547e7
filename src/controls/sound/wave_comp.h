// A sound placed on a form: one RIFF/WAVE image kept in the form file (its wave's "Data" block) and played at
// run time. Everything is handed on to the wave object.
#pragma once

#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/sound/wave_object.h>

namespace zyk {

class TZYKWaveComp : public TZYKComponent {
  ZYK_CLASS(TZYKWaveComp, TZYKComponent)

 public:
  void Create(TComponent* owner) override;

  TZYKWave& Wave() const { return *wave_; }
  /// Copies the sound; nullptr empties it.
  void SetWave(TZYKWave* value) { wave_->Assign(value); }

  /// Raises EInvalidWave for a file that holds no RIFF/WAVE image; the sound stays as it was.
  virtual void LoadFromFile(const std::string& fileName);
  /// Writes the raw RIFF/WAVE image.
  virtual void SaveToFile(const std::string& fileName);
  /// Plays asynchronously; false when empty, without an output device, or refused.
  bool Play() { return wave_->Play(); }
  /// sdSync returns when the sound has ended; sdLoop repeats until Stop or another sound.
  bool PlaySound(TZYKSndPlayMode mode) { return wave_->PlaySound(mode); }
  /// Stops any sound this process plays from memory.
  void Stop() { wave_->Stop(); }

 protected:
  void Destroy() override;

 private:
  Owned<TZYKWave> wave_;
};

}  // namespace zyk
