#pragma once
// The jukebox's output in the program: the tracks play through the audio back end, which
// loads and starts them on its worker thread, so a switch never holds up the window. The
// jukebox itself knows only MusicOutput; whoever includes this links lt_audio.
#include "common/audio.h"
#include "launcher/jukebox.h"

namespace lt {

class AudioMusicOutput final : public MusicOutput {
 public:
  void Play(const QString& path) override { audio::RequestMusic(path); }
};

}  // namespace lt
