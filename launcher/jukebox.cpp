#include "launcher/jukebox.h"

#include "common/caption.h"

namespace lt {

namespace {

// The ticks at which tracks 102 .. 109 start, after the tick's increment.
constexpr int kSwitchTicks[] = {69, 269, 397, 598, 744, 904, 1019, 1182};
// The tick that starts the cycle again with track 101.
constexpr int kWrapTick = 1398;

}  // namespace

Jukebox::Jukebox(MusicOutput& out, QString soundFolder)
    : out_(out), folder_(std::move(soundFolder)) {}

void Jukebox::PlayTrack(int track) {
  out_.Play(folder_ + QString::number(100 + track) + QStringLiteral(".mid"));
  label10_ = QString::number(track);
}

void Jukebox::Start() {
  musicSeconds_ = 1;
  PlayTrack(1);
}

void Jukebox::Tick() {
  ++musicSeconds_;
  // Each test runs on the values the previous ones left.
  if (musicSeconds_ == kSwitchTicks[0] && CaptionNumber(label10_) == 1) PlayTrack(2);
  for (int track = 3; track <= 9; ++track)
    if (musicSeconds_ == kSwitchTicks[track - 2]) PlayTrack(track);
  if (musicSeconds_ == kWrapTick) {
    PlayTrack(1);
    musicSeconds_ = 1;
  }
}

}  // namespace lt
