/*
 * Plays effects on the caller's thread from a small cache of decoded files, and music through jobs
 * queued for a worker thread. Each music request gets a number, and its job gives up once a higher
 * number has been handed out, so quick changes of track do not pile up. The shared objects are
 * made on first use, and with them their settings are fixed. The device itself sits behind the
 * backend calls.
 */
#include "common/audio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <chrono>

#include "common/audio_backend.h"
#include "common/sound_folder.h"

namespace lt::audio {

namespace {

// The configured data folder, given by the program before any sound.
QString& InstalledFolder() {
  static QString folder;
  return folder;
}

EffectPlayer& Player() {
  // The folder is looked up once, when the player is first used, and kept. SetInstalledSoundFolder
  // must be called before that to have an effect here.
  static EffectPlayer player(backend::Effects(), SoundFolder());
  return player;
}

// The program's music: its worker thread and the loader that feeds it. The worker is made
// first, so it is joined before the loader goes.
WorkerThread& Worker() {
  static WorkerThread worker(backend::ThreadEnds);
  return worker;
}
MusicLoader& Loader() {
  static MusicLoader loader(backend::Music(), Worker());
  return loader;
}

}  // namespace

EffectDevice& MixerEffectDevice() { return backend::Effects(); }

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
    // The quint8 casts keep bytes of 0x80 and above from turning negative, and 64 bits hold any
    // four-byte length. Bytes 24 08 00 00 give 36 + 8 * 256 = 2084.
    return qint64(quint8(b[at])) | qint64(quint8(b[at + 1])) << 8 | qint64(quint8(b[at + 2])) << 16 |
           qint64(quint8(b[at + 3])) << 24;
  };
  const QByteArray head = file.read(12);
  if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
  // The RIFF length leaves out the first 8 bytes, so a 44-byte file may declare at most 36. Less
  // is accepted.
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
    // Comparing with what is left of the file keeps the next position from running far past its
    // end. Each round moves on by at least the 8-byte chunk header, so the loop ends.
    if (length > size - body) return false;
    if (chunk.startsWith("fmt ")) format = length >= 16;
    if (chunk.startsWith("data")) return format && length > 0;
    // Chunks are padded to an even length: with a body at 44 and a length of 25, the next chunk
    // starts at 70.
    at = body + length + (length & 1);
  }
  return false;
}

EffectPlayer::EffectPlayer(EffectDevice& device, QString folder)
    : device_(device), folder_(std::move(folder)) {}

EffectPlayer::~EffectPlayer() { Clear(); }

// Clears the stamp along with the sample, so the next play of this effect looks at the file
// afresh.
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
  // The index is in range because only the five known effects have a name. A sixth would need a
  // larger cache_ too.
  Cached& entry = cache_[static_cast<std::size_t>(effect)];
  const QFileInfo file(folder_ + name);
  if (!file.isFile()) {  // also when nothing is there
    Drop(entry);
    return;
  }
  const qint64 size = file.size();
  const QDateTime modified = file.lastModified();
  if (!entry.present || entry.size != size || entry.modified != modified) {
    Drop(entry);
    // The stamp is stored before decoding is tried, so a failure is remembered as well:
    // entry.sample stays null and later plays stop at the check below.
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
  // Halting once up front and forgetting lastPlayed_ lets the loop free every sample without
  // halting again.
  device_.Halt();
  lastPlayed_ = nullptr;
  for (Cached& entry : cache_) Drop(entry);
}

QStringList MusicFilesFor(const QString& midiPath) {
  QStringList files;
  // "101.MID" gives "101.ogg", if that file exists, and then "101.MID". The given path is listed
  // even when it is missing; loading decides.
  if (midiPath.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive)) {
    const QString recording = midiPath.chopped(4) + QStringLiteral(".ogg");
    if (QFileInfo(recording).isFile()) files << recording;
  }
  files << midiPath;
  return files;
}

MusicLoader::MusicLoader(MusicDevice& device, JobRunner& runner) : device_(device), runner_(runner) {}

void MusicLoader::Request(const QString& midiPath) {
  // The atomic increment gives each request its own number, even when two threads ask at once.
  const std::uint64_t request = ++latest_;
  runner_.Post([this, request, midiPath] { Run(request, midiPath); });
}

void MusicLoader::Run(std::uint64_t request, const QString& midiPath) {
  const auto current = [&] { return latest_ == request; };
  if (!current() || !device_.Ready()) return;
  std::unique_ptr<MusicTrack> track;
  for (const QString& file : MusicFilesFor(midiPath)) {
    track = device_.Load(file);
    // Also ends the search when a newer request came in, to save loading the second file.
    if (track || !current()) break;
  }
  // Superseded while loading: what was loaded is freed here, and the newer request plays.
  if (!current()) return;
  // The track is null when no file could be loaded, and that stops the music.
  device_.Start(std::move(track));
}

WorkerThread::~WorkerThread() {
  {
    // The flag is set under the lock so that Loop cannot miss it between testing its condition and
    // going to sleep.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void WorkerThread::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerThread::Start(std::function<void()> first) {
  {
    const std::lock_guard lock(mutex_);
    if (first) jobs_.push_front(std::move(first));
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
}

bool WorkerThread::WaitIdle(int timeoutMs) {
  std::unique_lock lock(mutex_);
  // Without a thread the queue would never empty, so this returns at once instead of using up the
  // timeout.
  if (!thread_.joinable()) return false;
  return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                        [this] { return jobs_.empty() && !running_; });
}

void WorkerThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) break;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the same lock that took the job off the queue, so WaitIdle never sees an empty
    // queue while a job is still about to run.
    running_ = true;
    // Released while the job runs, so that Post does not block behind a long load.
    lock.unlock();
    job();
    job = nullptr;  // what the job holds goes before the worker counts as idle
    lock.lock();
    running_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  lock.unlock();
  if (atEnd_) atEnd_();
}

bool Open() { return backend::OpenDevice(); }

SoundService& Effects() { return Player(); }

void OpenInBackground() {
  Worker().Start([] { backend::OpenDevice(); });
}

void RequestMusic(const QString& midiPath) { Loader().Request(midiPath); }

bool WaitForMusic(int timeoutMs) {
  // Only starts the thread and does not open the device. If nothing has opened it, the waiting
  // requests run and do nothing.
  Worker().Start();
  return Worker().WaitIdle(timeoutMs);
}

bool PlayMusic(const QString& midiPath) {
  RequestMusic(midiPath);
  return WaitForMusic() && MusicPlaying();
}

MusicKind PlayingMusic() { return backend::Playing(); }

int SoundFontLoads() { return backend::SoundFontLoads(); }

std::vector<std::int16_t> RenderMidi(const QString& midiPath) { return backend::RenderMidi(midiPath); }

void CloseAll() {
  // Done even when the device is closed, so that jobs still queued find their numbers outdated.
  Loader().Cancel();
  if (!backend::DeviceOpen()) return;
  // The samples must be freed while the device is still open.
  Player().Clear();
  backend::CloseDevice();
}

void SetInstalledSoundFolder(const QString& folder) { InstalledFolder() = folder; }

QString SoundFolder() { return FindSoundFolder(QCoreApplication::applicationDirPath(), InstalledFolder()); }

}  // namespace lt::audio
