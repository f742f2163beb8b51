#pragma once
// The double of the jukebox's output: it notes the tracks it was asked to play.
#include <QStringList>

#include "launcher/jukebox.h"

namespace lt::testing {

class RecordingMusic final : public MusicOutput {
 public:
  QStringList played;
  void Play(const QString& path) override { played << path; }
};

}  // namespace lt::testing
