#include "launcher/jukebox.h"

#include "common/audio.h"

namespace lt {

void AudioMusicOutput::Play(const QString& path) { audio::PlayMusic(path); }

Jukebox::Jukebox(MusicOutput& out, QString soundFolder) : out_(out), folder_(std::move(soundFolder)) {}

void Jukebox::Start() {
  musicSeconds_ = 1;
  label10_ = QStringLiteral("1");
  out_.Play(folder_ + QStringLiteral("101.mid"));
}

void Jukebox::Tick() { ++musicSeconds_; }

}  // namespace lt
