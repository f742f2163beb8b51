#pragma once
// The audio back end: the sound effects and the music, both on one SDL2_mixer device. A
// track plays as its rendered recording ("101.ogg") where the sound folder has one, or else
// is synthesised from its MIDI file ("101.mid") by FluidSynth with the General MIDI
// soundfont; one synthesiser serves the whole run.
//
// The sound libraries are loaded at run time, when the device is first opened, so that
// starting the program does not wait for them. Music work (opening the device, loading the
// soundfont, loading and starting a track) runs on a worker thread of its own; the caller's
// thread only hands requests over.
//
// Everything here is silent rather than failing: with no sound library, no audio device, no
// soundfont or a missing or broken file, nothing plays and nothing is reported.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/services.h"

namespace lt::audio {

// Opens the audio device once (the audio subsystem of SDL only, no signal handlers): 16-bit
// stereo at kMusicRate, 1024 frames a buffer. False when there is no sound library or no
// device; then everything stays silent. Calling it again while the device is open does
// nothing. Runs on the calling thread.
bool Open();

// The effect service: effects 0..4 play "apple.wav", "win.wav", "bomb.wav", "gameover.wav"
// and "newgame.wav" from SoundFolder(), asynchronously on one channel, so a new effect cuts
// off the one still playing. Any other number plays nothing.
SoundService& Effects();

// The program's music, on the back end's worker thread. Requests made before the worker
// starts wait for it.
//
// Starts the worker, which first opens the device (Open) and then takes the requests made
// so far. The program calls it once its first window is on the screen.
void OpenInBackground();
// Asks for the track of a MIDI file's number ("<folder>/101.mid": "101.ogg" beside it, or
// the MIDI file) to play at once in place of the track playing, and returns at once. A track
// that cannot be played stops the one playing. A request superseded by a newer one before it
// is done never plays.
void RequestMusic(const QString& midiPath);
// Starts the worker if it is not running and waits until it has nothing left to do, for at
// most `timeoutMs`. False when it was still busy then.
bool WaitForMusic(int timeoutMs = 10000);
// RequestMusic, then WaitForMusic: true when the track plays.
bool PlayMusic(const QString& midiPath);

// What the music plays now.
enum class MusicKind { None, Recording, Synthesiser };
MusicKind PlayingMusic();
inline bool MusicPlaying() { return PlayingMusic() != MusicKind::None; }
// How often the soundfont was loaded in this run: 0 until the first MIDI track, then 1.
int SoundFontLoads();

// The music's sample rate and the synthesiser's gain. The gain plays the soundfont's voices
// well under the effects; rendered tracks carry it already and play at full music volume.
inline constexpr int kMusicRate = 44100;
inline constexpr double kSynthGain = 0.45;

// Renders a MIDI file through a synthesiser of its own with the same settings and soundfont
// as the music: 16-bit stereo at kMusicRate, interleaved, until the last note has died away
// (at most two seconds after the file's end), without the silence at its end. Empty when the file, the soundfont or the
// library is missing. For the tool that makes the rendered tracks, and for measuring.
std::vector<std::int16_t> RenderMidi(const QString& midiPath);

// Halts the effects and the music, frees them and closes the device (the program's exit).
// Requests not yet done are dropped.
void CloseAll();

// The files a track request tries, in order: the rendered track "N.ogg" beside "N.mid" where
// that is a file, then the path as given.
QStringList MusicFilesFor(const QString& midiPath);

// A loaded track, ready to start; deleting it frees it.
class MusicTrack {
 public:
  virtual ~MusicTrack() = default;
};

// What the music loader drives: the program's is the mixer with the synthesiser; tests put
// a recording one in its place.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  // Whether the device is open; when not, nothing is loaded or started.
  virtual bool Ready() = 0;
  // Loads a rendered track or a MIDI file; null when it cannot be played.
  virtual std::unique_ptr<MusicTrack> Load(const QString& file) = 0;
  // Starts the track at once in place of the one playing, which is freed; null only stops.
  virtual void Start(std::unique_ptr<MusicTrack> track) = 0;
};

// Where the loader's jobs run: the program's worker thread, or a test's hand.
class JobRunner {
 public:
  virtual ~JobRunner() = default;
  virtual void Post(std::function<void()> job) = 0;
};

// Turns track requests into jobs. Each job loads its track (the first of MusicFilesFor that
// loads) and starts it, or stops the music when none loads, unless a newer request came
// meanwhile: a job whose request is superseded before it starts does nothing, and one
// superseded while it loads frees what it loaded.
class MusicLoader {
 public:
  MusicLoader(MusicDevice& device, JobRunner& runner);
  // Returns at once; safe from any thread.
  void Request(const QString& midiPath);
  // Supersedes every request made so far.
  void Cancel() { ++latest_; }

 private:
  void Run(std::uint64_t request, const QString& midiPath);

  MusicDevice& device_;
  JobRunner& runner_;
  std::atomic<std::uint64_t> latest_{0};
};

// One thread that runs posted jobs in order. Nothing runs before Start; the destructor lets
// the job that runs finish, drops the rest and joins the thread. `atEnd` runs on the thread
// as its last act (to free what libraries keep for the thread).
class WorkerThread final : public JobRunner {
 public:
  explicit WorkerThread(std::function<void()> atEnd = {}) : atEnd_(std::move(atEnd)) {}
  ~WorkerThread() override;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> job) override;
  // Starts the thread if it is not running; `first`, when given, runs before every job
  // posted so far.
  void Start(std::function<void()> first = {});
  // Waits until no job is queued or running, for at most `timeoutMs`; false on timeout or
  // when the thread is not started.
  bool WaitIdle(int timeoutMs);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;  // a job is running
  bool stopping_ = false;
  std::function<void()> atEnd_;
  std::thread thread_;
};

// The data folder the program was configured for (<datadir>/lustran-tumbrix/sound), the
// last place SoundFolder() looks. The program gives it before it plays any sound (main.cpp);
// a program that gives none, such as a test, never looks there, so what is installed on the
// machine does not change where it finds its sound.
void SetInstalledSoundFolder(const QString& folder);

// The folder of the sound files, with its trailing slash: the first place that is a folder
// of "sound" beside the program, "../share/lustran-tumbrix/sound" from the program's folder
// and the installed data folder (FindSoundFolder in common/sound_folder.h).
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
