#pragma once
// The audio back end: the sound effects and the MIDI music, both on one SDL2_mixer device.
//
// Everything here is silent rather than failing: with no audio device, no soundfont or a
// missing or broken file, nothing plays and nothing is reported.
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

#include "common/services.h"

namespace lt::audio {

// Opens the audio device once (the audio subsystem of SDL only, no signal handlers), with
// MIDI through the General MIDI soundfont. False when there is no device; then everything
// stays silent. Calling it again while the device is open does nothing.
bool Open();

// The effect service: effects 0..4 play "apple.wav", "win.wav", "bomb.wav", "gameover.wav"
// and "newgame.wav" from SoundFolder(), asynchronously on one channel, so a new effect cuts
// off the one still playing. Any other number plays nothing.
SoundService& Effects();

// Plays a standard MIDI file once, at once, in place of the track playing. False, with the
// old track stopped, when the file is missing or cannot be played or there is no device.
bool PlayMusic(const QString& path);

// Halts the effects and the music, frees them and closes the device (the program's exit).
void CloseAll();

// The folder of the sound files: the program's folder followed by "/sound/".
QString SoundFolder();

// The effect file of an effect number ("apple.wav" for 0 ...), empty for any other number.
QString EffectFileName(std::int32_t effect);

// The part of the effect service that decides what plays, apart from the device, so that it
// can be exercised without a sound card.
class EffectDevice {
 public:
  using Sample = void*;  // a decoded effect, owned by the device until Free
  virtual ~EffectDevice() = default;
  // Whether the device is open; when not, nothing is looked at or played.
  virtual bool Ready() = 0;
  // Decodes a WAV file; null when it cannot be read or decoded.
  virtual Sample Load(const QString& path) = 0;
  virtual void Free(Sample sample) = 0;
  // Starts the sample on the one effect channel, cutting off whatever plays there.
  virtual void Play(Sample sample) = 0;
  // Stops the effect channel.
  virtual void Halt() = 0;
};

// The program's effect device: one channel of the SDL2_mixer device that Open() opened.
EffectDevice& MixerEffectDevice();

// The largest effect file that is decoded: a few seconds of sound are some hundred kilobytes.
inline constexpr qint64 kMaxEffectFileBytes = 8 * 1024 * 1024;

// Whether the file is a WAV file worth handing to the decoder: a RIFF/WAVE header, a format
// chunk and a data chunk, no declared length beyond what the file holds, and at most
// kMaxEffectFileBytes in all. Anything else (a MIDI file under a WAV name, a header that claims
// gigabytes) would make the decoder render or allocate for seconds.
bool IsSaneWavFile(const QString& path);

// Plays effect numbers through an EffectDevice. Each file is decoded once and kept; a file
// whose size or modification time changed is decoded again, and one that vanished is
// dropped, both checked at every play. A file that fails IsSaneWavFile is not decoded; it, and
// a file that fails to decode, are not tried again until they change.
class EffectPlayer final : public SoundService {
 public:
  EffectPlayer(EffectDevice& device, QString folder);
  ~EffectPlayer() override;
  EffectPlayer(const EffectPlayer&) = delete;
  EffectPlayer& operator=(const EffectPlayer&) = delete;

  void Play(std::int32_t effect) override;
  // Halts the channel and frees every decoded effect.
  void Clear();

 private:
  struct Cached {
    bool present = false;  // a stamp was taken (the sample may still be null: undecodable)
    qint64 size = 0;
    QDateTime modified;
    EffectDevice::Sample sample = nullptr;
  };
  void Drop(Cached& entry);

  EffectDevice& device_;
  QString folder_;
  std::array<Cached, 5> cache_{};
  EffectDevice::Sample lastPlayed_ = nullptr;  // the sample last started on the channel
};

}  // namespace lt::audio
