#pragma once
// The part of the audio back end that talks to SDL2_mixer and FluidSynth. Both are loaded at
// run time, at the first open of the device (or the first rendering), so the program starts
// without them. Only the music's worker thread and the program's exit use the device and
// the music; only the GUI thread plays effects.
#include "common/audio.h"

namespace lt::audio::backend {

// Loads the libraries and opens the device; see audio::Open.
bool OpenDevice();
// Whether the device is open; cheap, from any thread.
bool DeviceOpen();
// Stops and frees the music and closes the device. The effects must be freed first.
void CloseDevice();

// The one effect channel of the device.
EffectDevice& Effects();

// Recordings play as SDL2_mixer music; MIDI files through the one synthesiser of the run,
// which is made, with its soundfont, at the first MIDI track and renders into the mixer's
// music hook on SDL's audio thread.
MusicDevice& Music();
MusicKind Playing();
int SoundFontLoads();

std::vector<std::int16_t> RenderMidi(const QString& midiPath);

// Frees what SDL keeps for the calling thread (its last error message), which it does by
// itself only for threads it made. The music's worker calls it as it ends.
void ThreadEnds();

}  // namespace lt::audio::backend
