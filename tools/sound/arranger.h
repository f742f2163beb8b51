#pragma once
// The arranger: turns a piece's plan (key, metre, tempo, instruments and a list of sections
// with their chord progressions) into the notes of every part.
//
// Melodies are built from motifs: each theme is made of four-bar phrases, each phrase of a
// motif bar, its variant, a development bar and a cadence bar, on the chords of the
// section. Strong beats and long notes sit on chord tones, the last phrase closes on the
// tonic, and a theme that comes back is the same tune with a varied development bar. The
// accompaniment (bass, comping, pad, arpeggio, counter-lines, drums with fills and crashes,
// timpani) follows per-style patterns.
#include <map>
#include <string>
#include <vector>

#include "music_kit.h"

namespace music {

// An instrument: its General MIDI program (-1: not in the piece) and mixer settings.
struct Voice {
  std::string name;
  int program = -1;
  int volume = 100;  // channel volume; above 127 the velocities are raised instead
  int pan = 64;
  int reverb = 50;
  int chorus = 0;
  double articulation = 0.92;  // sounding part of each written length
};

// One section of the form.
//   roles: L lead plays the theme, l second lead plays it, O the other lead doubles it an
//   octave away, H harmony under the theme, G counter-line of guide tones, C comping, P pad,
//   A arpeggio, B bass, D drums, T timpani.
// A section named "end" is the closing chord, held.
struct Section {
  std::string name;
  std::string prog;   // chord symbols, one bar each unless ":bars" is given
  char theme = 0;     // theme letter, 0 for none; a letter always comes with one progression
  std::string roles;
  int energy = 2;     // 0 (no drums) .. 3
  const Scale* scale = nullptr;  // the melody's scale here, when not the piece's
};

struct Style {
  std::string bass;   // bass pattern
  std::string comp;   // comping pattern
  std::string arp;    // arpeggio pattern
  std::string drums;  // drum style
  double busy = 0.5;  // share of busy bars in the melodies, 0..1
  int compLow = 52, compHigh = 72;
  int padLow = 48, padHigh = 67;
  int arpLow = 60;
  int bassLow = 28;
  int harmLow = 55, harmHigh = 74;
};

struct Plan {
  std::string file;
  std::string title;
  int tonic = 0;  // pitch class of the key's tonic, 0 = C
  const Scale* scale = &kMajor;
  int sharps = 0;
  bool minor = false;
  int timeNum = 4, timeDenPow = 2;
  double barBeats = 4;  // quarter notes per bar
  bool compound = false;  // 6/8: the beat is a dotted quarter
  double bpm = 120;       // quarter notes per minute before fitting
  double seconds = 60;    // the length the piece is fitted to
  std::uint64_t seed = 1;
  int melodyLow = 62, melodyHigh = 84;
  Style style;
  Voice lead, lead2, harm, comp, pad, arp, bass, timpani;
  int drumVolume = 100;
  std::vector<Section> sections;
};

// Arranges the plan; the tempo is scaled so that the piece lasts plan.seconds.
Piece Arrange(const Plan& plan);

}  // namespace music
