#include "common/audio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>

namespace lt::audio {

namespace {

// The one mixer channel the effects play on: starting an effect there halts the one before.
constexpr int kEffectChannel = 0;
// The music volume, out of MIX_MAX_VOLUME (128).
constexpr int kMusicVolume = 48;

// The General MIDI soundfont of the timgm6mb-soundfont package, with the system's default
// General MIDI soundfont as a stand-in.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/default-GM.sf2"};

bool g_open = false;
Mix_Music* g_music = nullptr;

class SdlEffectDevice final : public EffectDevice {
 public:
  bool Ready() override { return g_open; }
  Sample Load(const QString& path) override {
    return g_open ? Mix_LoadWAV(QFile::encodeName(path).constData()) : nullptr;
  }
  void Free(Sample sample) override { Mix_FreeChunk(static_cast<Mix_Chunk*>(sample)); }
  void Play(Sample sample) override {
    if (g_open) Mix_PlayChannel(kEffectChannel, static_cast<Mix_Chunk*>(sample), 0);
  }
  void Halt() override {
    if (g_open) Mix_HaltChannel(kEffectChannel);
  }
};

EffectPlayer& Player() {
  static EffectPlayer player(MixerEffectDevice(), SoundFolder());
  return player;
}

void StopMusic() {
  if (!g_music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(g_music);
  g_music = nullptr;
}

}  // namespace

EffectDevice& MixerEffectDevice() {
  static SdlEffectDevice device;
  return device;
}

QString EffectFileName(std::int32_t effect) {
  switch (effect) {
    case SoundApple: return QStringLiteral("apple.wav");
    case SoundWin: return QStringLiteral("win.wav");
    case SoundBomb: return QStringLiteral("bomb.wav");
    case SoundGameOver: return QStringLiteral("gameover.wav");
    case SoundNewGame: return QStringLiteral("newgame.wav");
    default: return {};
  }
}

bool IsSaneWavFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  if (size < 12 || size > kMaxEffectFileBytes) return false;
  const auto le32 = [](const QByteArray& b, int at) {
    return qint64(quint8(b[at])) | qint64(quint8(b[at + 1])) << 8 | qint64(quint8(b[at + 2])) << 16 |
           qint64(quint8(b[at + 3])) << 24;
  };
  const QByteArray head = file.read(12);
  if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
  if (le32(head, 4) > size - 8) return false;
  // The chunks, up to the data chunk: the format chunk must come first, as the decoder wants.
  bool format = false;
  qint64 at = 12;
  while (at + 8 <= size) {
    if (!file.seek(at)) return false;
    const QByteArray chunk = file.read(8);
    if (chunk.size() != 8) return false;
    const qint64 length = le32(chunk, 4);
    const qint64 body = at + 8;
    if (length > size - body) return false;
    if (chunk.startsWith("fmt ")) format = length >= 16;
    if (chunk.startsWith("data")) return format && length > 0;
    at = body + length + (length & 1);
  }
  return false;
}

EffectPlayer::EffectPlayer(EffectDevice& device, QString folder)
    : device_(device), folder_(std::move(folder)) {}

EffectPlayer::~EffectPlayer() { Clear(); }

void EffectPlayer::Drop(Cached& entry) {
  if (entry.sample) {
    // The channel may still be playing this sample: stop it before the memory goes.
    if (entry.sample == lastPlayed_) {
      device_.Halt();
      lastPlayed_ = nullptr;
    }
    device_.Free(entry.sample);
  }
  entry = Cached{};
}

void EffectPlayer::Play(std::int32_t effect) {
  const QString name = EffectFileName(effect);
  // Any other number names only the folder, which is not a file: nothing plays.
  if (name.isEmpty() || !device_.Ready()) return;
  Cached& entry = cache_[static_cast<std::size_t>(effect)];
  const QFileInfo file(folder_ + name);
  if (!file.exists() || !file.isFile()) {
    Drop(entry);
    return;
  }
  const qint64 size = file.size();
  const QDateTime modified = file.lastModified();
  if (!entry.present || entry.size != size || entry.modified != modified) {
    Drop(entry);
    entry.present = true;
    entry.size = size;
    entry.modified = modified;
    if (IsSaneWavFile(file.filePath())) entry.sample = device_.Load(file.filePath());
  }
  if (!entry.sample) return;  // unreadable or not a WAV file: silence
  device_.Play(entry.sample);
  lastPlayed_ = entry.sample;
}

void EffectPlayer::Clear() {
  device_.Halt();
  lastPlayed_ = nullptr;
  for (Cached& entry : cache_) Drop(entry);
}

bool Open() {
  if (g_open) return true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The music is made for FluidSynth with the General MIDI soundfont; SDL2_mixer's own
  // Timidity, which it tries first, would play it with whatever patches a system configures.
  SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  for (const char* font : kSoundFonts) {
    if (QFileInfo(QString::fromLatin1(font)).isFile()) {
      Mix_SetSoundFonts(font);
      break;
    }
  }
  Mix_Init(MIX_INIT_MID);  // MIDI may be missing: then the music is silent, the rest works
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The soundfont's voices are loud at the mixer's full music volume (a synthesiser gain of
  // 1.2): play the music at a synthesiser gain of about 0.45, under the effects.
  Mix_VolumeMusic(kMusicVolume);
  g_open = true;
  return true;
}

SoundService& Effects() { return Player(); }

bool PlayMusic(const QString& path) {
  if (!g_open) return false;
  Mix_Music* next = nullptr;
  if (QFileInfo(path).isFile()) next = Mix_LoadMUS(QFile::encodeName(path).constData());
  if (!next) {
    StopMusic();
    return false;
  }
  // Starting the new track halts the old one; only then is the old one freed.
  if (Mix_PlayMusic(next, 0) != 0) {
    Mix_FreeMusic(next);
    StopMusic();
    return false;
  }
  if (g_music) Mix_FreeMusic(g_music);
  g_music = next;
  return true;
}

void CloseAll() {
  if (!g_open) return;
  Player().Clear();
  StopMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

QString SoundFolder() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/sound/");
}

}  // namespace lt::audio
