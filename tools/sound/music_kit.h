#pragma once
// The small toolkit of the music composer: a seeded random generator, scales and chord
// symbols, the note lists of the instrument parts, and a writer of Standard MIDI Files
// (format 1).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace music {

// splitmix64: the same numbers on every machine, unlike the standard distributions.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  int Int(int lo, int hi) { return lo + static_cast<int>(Uniform() * (hi - lo + 1)); }
  bool Chance(double p) { return Uniform() < p; }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))];
  }

 private:
  std::uint64_t state_;
};

// Scales as semitones above the tonic.
using Scale = std::vector<int>;
inline const Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
inline const Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
inline const Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
inline const Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};

inline int Mod12(int v) { return ((v % 12) + 12) % 12; }

// A chord of the progression: its root in semitones above the key's tonic and its tones in
// semitones above the root, at a time in beats (quarter notes).
struct Chord {
  double start = 0;
  double len = 0;
  int root = 0;
  std::vector<int> tones;
  // Pitch classes relative to the tonic.
  std::vector<int> Classes() const {
    std::vector<int> pcs;
    for (int t : tones) pcs.push_back(Mod12(root + t));
    return pcs;
  }
  bool Has(int pcFromTonic) const {
    for (int t : tones)
      if (Mod12(root + t) == Mod12(pcFromTonic)) return true;
    return false;
  }
};

// A chord symbol in Roman numerals relative to the major scale of the tonic, with an optional
// length in bars: "I", "vi", "bVII", "V7", "ii7", "IVmaj7", "iidim", "Vsus4", "I6", "iv:0.5".
// Upper case is a major triad, lower case a minor one.
struct ChordSymbol {
  int root = 0;
  std::vector<int> tones;
  double bars = 1.0;
};

inline ChordSymbol ParseChord(const std::string& token) {
  ChordSymbol c;
  std::string s = token;
  if (const auto colon = s.find(':'); colon != std::string::npos) {
    c.bars = std::stod(s.substr(colon + 1));
    s = s.substr(0, colon);
  }
  std::size_t i = 0;
  int shift = 0;
  if (i < s.size() && (s[i] == 'b' || s[i] == '#')) shift = s[i++] == 'b' ? -1 : 1;
  const std::size_t numeralStart = i;
  while (i < s.size() && (s[i] == 'I' || s[i] == 'V' || s[i] == 'i' || s[i] == 'v')) ++i;
  std::string numeral = s.substr(numeralStart, i - numeralStart);
  const bool major = !numeral.empty() && std::isupper(static_cast<unsigned char>(numeral[0]));
  for (char& ch : numeral) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const std::vector<std::pair<std::string, int>> degrees = {
      {"I", 0}, {"II", 2}, {"III", 4}, {"IV", 5}, {"V", 7}, {"VI", 9}, {"VII", 11}};
  bool found = false;
  for (const auto& [name, semis] : degrees)
    if (name == numeral) {
      c.root = Mod12(semis + shift);
      found = true;
    }
  if (!found) throw std::runtime_error("bad chord symbol " + token);
  const std::string suffix = s.substr(i);
  c.tones = major ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 3, 7};
  if (suffix.empty()) {
  } else if (suffix == "7") {
    c.tones.push_back(10);
  } else if (suffix == "maj7") {
    c.tones.push_back(11);
  } else if (suffix == "dim") {
    c.tones = {0, 3, 6};
  } else if (suffix == "sus4") {
    c.tones = {0, 5, 7};
  } else if (suffix == "sus2") {
    c.tones = {0, 2, 7};
  } else if (suffix == "6") {
    c.tones.push_back(9);
  } else if (suffix == "add9") {
    c.tones.push_back(2);
  } else {
    throw std::runtime_error("bad chord suffix " + token);
  }
  return c;
}

// A note of a part, in beats.
struct Note {
  double start;
  double len;
  int pitch;
  int vel;
};

// One instrument of a piece on its own MIDI channel.
struct Part {
  std::string name;
  int channel = 0;  // 0-based; 9 is the General MIDI drum channel
  int program = 0;  // General MIDI program, 0-based
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
  double velocityScale = 1.0;  // carries a volume above the controller's 127
  std::vector<Note> notes;

  void Add(double start, double len, int pitch, int vel) {
    if (len <= 0.01) return;
    const int v = static_cast<int>(std::lround(vel * velocityScale));
    notes.push_back({start, len, std::clamp(pitch, 0, 127), std::clamp(v, 1, 127)});
  }
  // Sets the channel volume; the General MIDI volume and velocity curves are alike (level in
  // decibels = 40 log10(value / 127)), so what exceeds 127 is moved into the velocities.
  void SetVolume(double v) {
    volume = static_cast<int>(std::lround(std::min(v, 127.0)));
    velocityScale = v > 127.0 ? v / 127.0 : 1.0;
  }
};

struct TempoPoint {
  double beat;
  double bpm;
};

// Seconds from the start to `beat` under a tempo map sorted by beat (the first point at 0).
inline double SecondsAt(const std::vector<TempoPoint>& tempo, double beat) {
  double seconds = 0;
  for (std::size_t i = 0; i < tempo.size(); ++i) {
    const double from = tempo[i].beat;
    if (from >= beat) break;
    const double to = (i + 1 < tempo.size()) ? std::min(beat, tempo[i + 1].beat) : beat;
    seconds += (to - from) * 60.0 / tempo[i].bpm;
  }
  return seconds;
}

// A piece ready to be written.
struct Piece {
  std::string title;
  int timeNum = 4;
  int timeDenPow = 2;  // 2 = quarter notes, 3 = eighth notes
  int sharps = 0;      // key signature: sharps (negative: flats)
  bool minor = false;
  std::vector<TempoPoint> tempo;
  std::vector<Part> parts;
  double endBeat = 0;  // where every track ends
};

class MidiWriter {
 public:
  static constexpr int kTicks = 480;  // per quarter note

  static void Write(const Piece& piece, const std::string& path) {
    std::string out = "MThd";
    Be(out, 6, 4);
    Be(out, 1, 2);  // format 1
    Be(out, static_cast<std::uint32_t>(piece.parts.size() + 1), 2);
    Be(out, kTicks, 2);
    out += Track(Conductor(piece));
    for (const Part& part : piece.parts) out += Track(Events(part, piece.endBeat));
    std::ofstream f(path, std::ios::binary);
    if (!f.write(out.data(), static_cast<std::streamsize>(out.size())))
      throw std::runtime_error("cannot write " + path);
  }

 private:
  struct Event {
    std::int64_t tick;
    int order;  // at one tick: set-up first, then note-offs, then note-ons
    std::string bytes;
  };

  static std::int64_t Tick(double beat) { return std::llround(beat * kTicks); }

  static void Be(std::string& s, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  }
  static void VarLen(std::string& s, std::uint64_t v) {
    std::string rev(1, static_cast<char>(v & 0x7f));
    while ((v >>= 7) != 0) rev += static_cast<char>(0x80 | (v & 0x7f));
    s.append(rev.rbegin(), rev.rend());
  }
  static std::string Meta(int type, const std::string& data) {
    std::string s;
    s += static_cast<char>(0xff);
    s += static_cast<char>(type);
    VarLen(s, data.size());
    return s + data;
  }
  static std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
  }

  static std::vector<Event> Conductor(const Piece& p) {
    std::vector<Event> ev;
    ev.push_back({0, 0, Meta(0x03, p.title)});
    ev.push_back({0, 0, Meta(0x58, Bytes({p.timeNum, p.timeDenPow, p.timeDenPow == 3 ? 36 : 24, 8}))});
    ev.push_back({0, 0, Meta(0x59, Bytes({p.sharps & 0xff, p.minor ? 1 : 0}))});
    for (const TempoPoint& t : p.tempo) {
      const auto us = static_cast<std::uint32_t>(std::lround(60000000.0 / t.bpm));
      std::string d;
      Be(d, us, 3);
      ev.push_back({Tick(t.beat), 0, Meta(0x51, d)});
    }
    ev.push_back({Tick(p.endBeat), 9, Meta(0x2f, "")});
    return ev;
  }

  static std::vector<Event> Events(const Part& part, double endBeat) {
    std::vector<Event> ev;
    const int ch = part.channel;
    ev.push_back({0, 0, Meta(0x03, part.name)});
    if (ch != 9) ev.push_back({0, 0, Bytes({0xc0 | ch, part.program})});
    ev.push_back({0, 0, Bytes({0xb0 | ch, 7, part.volume})});
    ev.push_back({0, 0, Bytes({0xb0 | ch, 10, part.pan})});
    ev.push_back({0, 0, Bytes({0xb0 | ch, 91, part.reverb})});
    ev.push_back({0, 0, Bytes({0xb0 | ch, 93, part.chorus})});
    // Notes of one pitch never overlap: a note ends before the next one of its pitch starts.
    std::vector<Note> notes = part.notes;
    std::sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
      return a.pitch != b.pitch ? a.pitch < b.pitch : a.start < b.start;
    });
    for (std::size_t i = 0; i < notes.size(); ++i) {
      std::int64_t on = Tick(notes[i].start);
      std::int64_t off = Tick(notes[i].start + notes[i].len);
      if (i + 1 < notes.size() && notes[i + 1].pitch == notes[i].pitch)
        off = std::min(off, Tick(notes[i + 1].start) - 1);
      off = std::min(off, Tick(endBeat));
      if (off <= on) continue;
      ev.push_back({on, 2, Bytes({0x90 | ch, notes[i].pitch, notes[i].vel})});
      ev.push_back({off, 1, Bytes({0x80 | ch, notes[i].pitch, 0})});
    }
    ev.push_back({Tick(endBeat), 9, Meta(0x2f, "")});
    return ev;
  }

  static std::string Track(std::vector<Event> ev) {
    std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string data;
    std::int64_t now = 0;
    for (const Event& e : ev) {
      VarLen(data, static_cast<std::uint64_t>(e.tick - now));
      now = e.tick;
      data += e.bytes;
    }
    std::string s = "MTrk";
    Be(s, static_cast<std::uint32_t>(data.size()), 4);
    return s + data;
  }
};

}  // namespace music
