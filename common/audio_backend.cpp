#include "common/audio_backend.h"

#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <mutex>

namespace lt::audio::backend {

namespace {

// The functions taken from the libraries, each under its own name.
#define LT_SDL_FUNCTIONS(X)                                                                     \
  X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(Mix_Init) X(Mix_Quit)              \
  X(Mix_OpenAudioDevice) X(Mix_CloseAudio) X(Mix_LoadWAV) X(Mix_FreeChunk) X(Mix_PlayChannel)   \
  X(Mix_HaltChannel) X(Mix_LoadMUS) X(Mix_FreeMusic) X(Mix_PlayMusic) X(Mix_HaltMusic)          \
  X(Mix_VolumeMusic) X(Mix_HookMusic) X(Mix_PlayingMusic) X(SDL_TLSCleanup)
#define LT_FLUID_FUNCTIONS(X)                                                                   \
  X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setnum)                       \
  X(fluid_settings_setint) X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload)       \
  X(fluid_synth_write_s16) X(fluid_synth_system_reset) X(fluid_synth_get_active_voice_count)    \
  X(new_fluid_player) X(delete_fluid_player) X(fluid_player_add_mem) X(fluid_player_play)       \
  X(fluid_player_get_status) X(fluid_set_log_function)
#define LT_MEMBER(name) decltype(&::name) name = nullptr;
#define LT_RESOLVE(name) ok = Resolve(library, #name, table.name) && ok;

struct SdlLibrary {
  LT_SDL_FUNCTIONS(LT_MEMBER)
};
struct FluidLibrary {
  LT_FLUID_FUNCTIONS(LT_MEMBER)
  // From the OpenMP runtime FluidSynth brings along, when it does.
  void (*omp_set_num_threads)(int) = nullptr;
};

template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// A library of the system by its run-time name, loaded once and kept for the run; null when
// it is not installed.
void* Library(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

std::atomic<bool> g_sdlLoaded{false};

const SdlLibrary* Sdl() {
  static const SdlLibrary* const loaded = []() -> const SdlLibrary* {
    static SdlLibrary table;
    bool ok = Library("libSDL2-2.0.so.0") != nullptr;
    void* const library = ok ? Library("libSDL2_mixer-2.0.so.0") : nullptr;
    if (!library) return nullptr;
    LT_SDL_FUNCTIONS(LT_RESOLVE)
    g_sdlLoaded = ok;
    return ok ? &table : nullptr;
  }();
  return loaded;
}

const FluidLibrary* Fluid() {
  static const FluidLibrary* const loaded = []() -> const FluidLibrary* {
    static FluidLibrary table;
    void* const library = Library("libfluidsynth.so.3");
    if (!library) return nullptr;
    bool ok = true;
    LT_FLUID_FUNCTIONS(LT_RESOLVE)
    if (!ok) return nullptr;
    Resolve(library, "omp_set_num_threads", table.omp_set_num_threads);
    // Nothing is reported: a broken file is silence.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      table.fluid_set_log_function(level, nullptr, nullptr);
    return &table;
  }();
  return loaded;
}

#undef LT_RESOLVE
#undef LT_MEMBER

// The one mixer channel the effects play on: starting an effect there halts the one before.
constexpr int kEffectChannel = 0;
// The frames of one device buffer: the effects' latency.
constexpr int kBufferFrames = 1024;
// A sample below this (-54 dBFS) is silence to a rendering.
constexpr int kSilent = 64;
// The largest MIDI file that is loaded; the tracks are some tens of kilobytes.
constexpr qint64 kMaxMidiBytes = 4 * 1024 * 1024;

// The General MIDI soundfont of the timgm6mb-soundfont package, with the system's default
// General MIDI soundfont as a stand-in.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/default-GM.sf2"};

// Guards the device, the track playing and the synthesiser: taken by the music's worker, by
// the program's exit and by tests. Recursive, as freeing a recording takes it too.
std::recursive_mutex g_device;
std::atomic<bool> g_open{false};

// A synthesiser with the music's settings and the soundfont loaded; null when there is no
// soundfont or it does not load.
struct Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
};
Synth MakeSynth(const FluidLibrary& fl) {
  const char* font = nullptr;
  for (const char* candidate : kSoundFonts)
    if (QFileInfo(QString::fromLatin1(candidate)).isFile()) {
      font = candidate;
      break;
    }
  if (!font) return {};
  Synth s;
  s.settings = fl.new_fluid_settings();
  if (!s.settings) return {};
  fl.fluid_settings_setnum(s.settings, "synth.sample-rate", kMusicRate);
  fl.fluid_settings_setnum(s.settings, "synth.gain", kSynthGain);
  fl.fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
  s.synth = fl.new_fluid_synth(s.settings);
  // The soundfont's samples load in an OpenMP loop, which would otherwise start a team of
  // spinning workers, one per core, for this thread.
  if (fl.omp_set_num_threads) fl.omp_set_num_threads(1);
  if (!s.synth || fl.fluid_synth_sfload(s.synth, font, 1) < 0) {
    if (s.synth) fl.delete_fluid_synth(s.synth);
    fl.delete_fluid_settings(s.settings);
    return {};
  }
  return s;
}

// A MIDI file's bytes: empty when it is no file, too large, or not a standard MIDI file.
QByteArray ReadMidi(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || file.size() > kMaxMidiBytes || !file.open(QIODevice::ReadOnly))
    return {};
  QByteArray data = file.readAll();
  if (!data.startsWith("MThd")) return {};
  return data;
}

// The program's synthesiser, made at the first MIDI track; null when it cannot be made (then
// it is not tried again).
Synth g_synth;
int g_soundFontLoads = 0;
fluid_synth_t* ProgramSynth() {
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (const FluidLibrary* fl = Fluid()) {
      g_synth = MakeSynth(*fl);
      if (g_synth.synth) ++g_soundFontLoads;
    }
  }
  return g_synth.synth;
}

class RecordingTrack final : public MusicTrack {
 public:
  explicit RecordingTrack(Mix_Music* music) : music_(music) {}
  ~RecordingTrack() override {
    const std::lock_guard lock(g_device);
    Sdl()->Mix_FreeMusic(music_);
  }
  Mix_Music* Music() const { return music_; }

 private:
  Mix_Music* music_;
};

class MidiTrack final : public MusicTrack {
 public:
  explicit MidiTrack(QByteArray data) : data_(std::move(data)) {}
  const QByteArray& Data() const { return data_; }

 private:
  QByteArray data_;
};

// The mixer's music hook while a MIDI track plays: the synthesiser renders straight into
// the device's buffer (16-bit stereo), and its player follows the samples rendered.
void SDLCALL RenderSynth(void* synth, Uint8* stream, int bytes) {
  Fluid()->fluid_synth_write_s16(static_cast<fluid_synth_t*>(synth), bytes / 4, stream, 0, 2,
                                 stream, 1, 2);
}

class MixerMusic final : public MusicDevice {
 public:
  bool Ready() override { return g_open; }

  std::unique_ptr<MusicTrack> Load(const QString& file) override {
    const std::lock_guard lock(g_device);
    if (!g_open || !QFileInfo(file).isFile()) return nullptr;
    if (file.endsWith(QLatin1String(".ogg"), Qt::CaseInsensitive)) {
      Mix_Music* music = Sdl()->Mix_LoadMUS(QFile::encodeName(file).constData());
      if (!music) return nullptr;
      return std::make_unique<RecordingTrack>(music);
    }
    QByteArray data = ReadMidi(file);
    if (data.isEmpty() || !ProgramSynth()) return nullptr;
    return std::make_unique<MidiTrack>(std::move(data));
  }

  void Start(std::unique_ptr<MusicTrack> track) override {
    const std::lock_guard lock(g_device);
    Stop();
    if (!track || !g_open) return;
    const SdlLibrary& sdl = *Sdl();
    if (auto* recording = dynamic_cast<RecordingTrack*>(track.get())) {
      if (sdl.Mix_PlayMusic(recording->Music(), 0) != 0) return;
      kind_ = MusicKind::Recording;
    } else if (auto* midi = dynamic_cast<MidiTrack*>(track.get())) {
      const FluidLibrary& fl = *Fluid();
      player_ = fl.new_fluid_player(g_synth.synth);
      if (!player_) return;
      if (fl.fluid_player_add_mem(player_, midi->Data().constData(), std::size_t(midi->Data().size())) != FLUID_OK ||
          fl.fluid_player_play(player_) != FLUID_OK) {
        fl.delete_fluid_player(player_);
        player_ = nullptr;
        return;
      }
      sdl.Mix_HookMusic(RenderSynth, g_synth.synth);
      kind_ = MusicKind::Synthesiser;
    }
    current_ = std::move(track);
  }

  // Halts the track playing and frees it; the synthesiser stops every voice.
  void Stop() {
    const std::lock_guard lock(g_device);
    if (kind_ == MusicKind::Recording) Sdl()->Mix_HaltMusic();
    if (kind_ == MusicKind::Synthesiser) {
      // Once the hook is off, SDL's audio thread no longer renders: the player can go.
      Sdl()->Mix_HookMusic(nullptr, nullptr);
      const FluidLibrary& fl = *Fluid();
      fl.delete_fluid_player(player_);
      player_ = nullptr;
      fl.fluid_synth_system_reset(g_synth.synth);
    }
    kind_ = MusicKind::None;
    current_.reset();
  }

  MusicKind Playing() {
    const std::lock_guard lock(g_device);
    switch (kind_) {
      case MusicKind::Recording:
        return Sdl()->Mix_PlayingMusic() ? kind_ : MusicKind::None;
      case MusicKind::Synthesiser:
        return Fluid()->fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING ? kind_ : MusicKind::None;
      case MusicKind::None:
        break;
    }
    return MusicKind::None;
  }

 private:
  MusicKind kind_ = MusicKind::None;
  std::unique_ptr<MusicTrack> current_;
  fluid_player_t* player_ = nullptr;
};

MixerMusic& TheMusic() {
  static MixerMusic music;
  return music;
}

class MixerEffects final : public EffectDevice {
 public:
  bool Ready() override { return g_open; }
  Sample Load(const QString& path) override {
    return g_open ? Sdl()->Mix_LoadWAV(QFile::encodeName(path).constData()) : nullptr;
  }
  void Free(Sample sample) override {
    if (Sdl()) Sdl()->Mix_FreeChunk(static_cast<Mix_Chunk*>(sample));
  }
  void Play(Sample sample) override {
    if (g_open) Sdl()->Mix_PlayChannel(kEffectChannel, static_cast<Mix_Chunk*>(sample), 0);
  }
  void Halt() override {
    if (g_open) Sdl()->Mix_HaltChannel(kEffectChannel);
  }
};

}  // namespace

bool OpenDevice() {
  const std::lock_guard lock(g_device);
  if (g_open) return true;
  const SdlLibrary* sdl = Sdl();
  if (!sdl) return false;
  sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  sdl->Mix_Init(MIX_INIT_OGG);  // without the decoder the recordings fail and MIDI plays
  // Exactly this format, which SDL converts for the hardware: the synthesiser writes it.
  if (sdl->Mix_OpenAudioDevice(kMusicRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    sdl->Mix_Quit();
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The recordings carry the synthesiser's gain already.
  sdl->Mix_VolumeMusic(MIX_MAX_VOLUME);
  g_open = true;
  return true;
}

bool DeviceOpen() { return g_open; }

void CloseDevice() {
  const std::lock_guard lock(g_device);
  if (!g_open) return;
  TheMusic().Stop();
  const SdlLibrary& sdl = *Sdl();
  sdl.Mix_CloseAudio();
  sdl.Mix_Quit();
  sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

EffectDevice& Effects() {
  static MixerEffects effects;
  return effects;
}

MusicDevice& Music() { return TheMusic(); }

MusicKind Playing() { return TheMusic().Playing(); }

void ThreadEnds() {
  if (g_sdlLoaded) Sdl()->SDL_TLSCleanup();
}

int SoundFontLoads() {
  const std::lock_guard lock(g_device);
  return g_soundFontLoads;
}

std::vector<std::int16_t> RenderMidi(const QString& midiPath) {
  const FluidLibrary* fl = Fluid();
  const QByteArray data = ReadMidi(midiPath);
  if (!fl || data.isEmpty()) return {};
  const Synth s = MakeSynth(*fl);
  if (!s.synth) return {};
  std::vector<std::int16_t> out;
  fluid_player_t* player = fl->new_fluid_player(s.synth);
  if (player && fl->fluid_player_add_mem(player, data.constData(), std::size_t(data.size())) == FLUID_OK &&
      fl->fluid_player_play(player) == FLUID_OK) {
    constexpr int kFrames = 1024;
    constexpr std::size_t kTail = 2 * kMusicRate;          // frames after the file's end
    constexpr std::size_t kLongest = 30 * 60 * kMusicRate;  // a file that never ends
    std::int16_t block[2 * kFrames];
    std::size_t tail = 0;
    while (out.size() / 2 < kLongest && tail < kTail) {
      const bool playing = fl->fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
      fl->fluid_synth_write_s16(s.synth, kFrames, block, 0, 2, block, 1, 2);
      if (!playing) {
        // After the end: on until the voices are gone and the reverb has faded.
        const auto [low, high] = std::minmax_element(std::begin(block), std::end(block));
        if (fl->fluid_synth_get_active_voice_count(s.synth) == 0 && std::max(-int(*low), int(*high)) < kSilent)
          break;
        tail += kFrames;
      }
      out.insert(out.end(), std::begin(block), std::end(block));
    }
  }
  // Silence at the end (a file may end seconds after its last note) is left out.
  while (out.size() >= 2 && std::abs(out[out.size() - 1]) < kSilent && std::abs(out[out.size() - 2]) < kSilent)
    out.resize(out.size() - 2);
  if (player) fl->delete_fluid_player(player);
  fl->delete_fluid_synth(s.synth);
  fl->delete_fluid_settings(s.settings);
  return out;
}

}  // namespace lt::audio::backend
