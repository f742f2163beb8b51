#pragma once
// The audio back end: sound effects and MIDI music on one SDL2_mixer device.
#include <QString>

#include "common/services.h"

namespace lt::audio {

bool Open();
SoundService& Effects();
bool PlayMusic(const QString& path);
void CloseAll();
QString SoundFolder();

}  // namespace lt::audio
