// Synthesises the five sound effects as 16-bit mono WAV files at 44100 Hz:
//   apple.wav     a bright two-note pluck (a removed row or ball group)
//   win.wav       a rising bell arpeggio (a level reached, a board cleared)
//   bomb.wav      a short, soft wooden thump (every button click, a piece locking)
//   gameover.wav  a falling phrase
//   newgame.wav   a small brass fanfare
// Every note has a smooth attack and release, each effect is brought to the same loudness
// with its peak below full scale, and the output is the same on every run.
//
// Usage: make_effects <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "output_folder.h"

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A small deterministic noise source (xorshift), uniform in [-1, 1).
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0;
  }

 private:
  std::uint64_t state_;
};

// A raised-cosine ramp from 0 to 1 over `len` seconds.
double Ramp(double t, double len) {
  if (t <= 0) return 0;
  if (t >= len) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / len);
}

// Attack, then an exponential decay with time constant `tau`, and a smooth release to silence
// at `dur`.
double Envelope(double t, double attack, double tau, double dur, double release) {
  if (t < 0 || t >= dur) return 0;
  return Ramp(t, attack) * std::exp(-t / tau) * Ramp(dur - t, release);
}

void Add(Signal& out, const Signal& in, double start, double gain = 1.0) {
  const auto offset = static_cast<std::size_t>(std::lround(start * kRate));
  if (out.size() < offset + in.size()) out.resize(offset + in.size(), 0.0);
  for (std::size_t i = 0; i < in.size(); ++i) out[offset + i] += gain * in[i];
}

// A partial: frequency ratio to the fundamental, level and time constant of its decay.
struct Partial {
  double ratio;
  double level;
  double tau;
};

// A struck or plucked tone made of decaying partials; partials above 16 kHz are left out.
Signal Struck(double freq, double dur, const std::vector<Partial>& partials, double attack = 0.002,
              double release = 0.03, double vibratoDepth = 0.0) {
  Signal s(static_cast<std::size_t>(dur * kRate), 0.0);
  for (const Partial& p : partials) {
    const double f = freq * p.ratio;
    if (f > 16000.0) continue;
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double vib = 1.0 + vibratoDepth * Ramp(t, 0.25) * std::sin(kTwoPi * 5.5 * t);
      phase += kTwoPi * f * vib / kRate;
      s[i] += p.level * Envelope(t, attack, p.tau, dur, release) * std::sin(phase);
    }
  }
  return s;
}

// A one-pole low-pass filter.
void LowPass(Signal& s, double cutoff) {
  const double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
  double y = 0.0;
  for (double& x : s) {
    y += a * (x - y);
    x = y;
  }
}

// A soft echo that fades away: a few feedback taps.
void Echo(Signal& s, double delay, double feedback, int taps) {
  const auto d = static_cast<std::size_t>(delay * kRate);
  s.resize(s.size() + d * static_cast<std::size_t>(taps), 0.0);
  for (std::size_t i = d; i < s.size(); ++i) s[i] += feedback * s[i - d];
}

// The loudness measure: the RMS of the loudest 100 ms, after a gentle high-pass filter that
// discounts the low frequencies small speakers hardly play.
double Loudness(const Signal& s) {
  Signal h = s;
  const double a = std::exp(-kTwoPi * 200.0 / kRate);
  double prevX = 0.0, prevY = 0.0;
  for (double& x : h) {
    const double y = a * (prevY + x - prevX);
    prevX = x;
    prevY = y;
    x = y;
  }
  const std::size_t w = kRate / 10;
  double best = 0.0, sum = 0.0;
  for (std::size_t i = 0; i < h.size(); ++i) {
    sum += h[i] * h[i];
    if (i >= w) sum -= h[i - w] * h[i - w];
    best = std::max(best, sum);
  }
  return std::sqrt(best / static_cast<double>(std::min(w, h.size())));
}

// Brings the effect to the target loudness (in dBFS), keeps its peak at or below -1 dBFS,
// trims it to `dur` seconds and fades the last few milliseconds, so it starts and ends at
// silence.
void Finish(Signal& s, double dur, double loudnessDb) {
  s.resize(static_cast<std::size_t>(dur * kRate), 0.0);
  const double fade = 0.012;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    s[i] *= Ramp(t, 0.001) * Ramp(dur - t, fade);
  }
  double gain = std::pow(10.0, loudnessDb / 20.0) / Loudness(s);
  double peak = 0.0;
  for (double x : s) peak = std::max(peak, std::abs(x));
  gain = std::min(gain, std::pow(10.0, -1.0 / 20.0) / peak);
  for (double& x : s) x *= gain;
}

void Put16(std::ofstream& f, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool WriteWav(const std::string& path, const Signal& s) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
  f.write("RIFF", 4);
  Put16(f, 36 + dataBytes, 4);
  f.write("WAVEfmt ", 8);
  Put16(f, 16, 4);          // chunk size
  Put16(f, 1, 2);           // PCM
  Put16(f, 1, 2);           // mono
  Put16(f, kRate, 4);       // sample rate
  Put16(f, kRate * 2, 4);   // byte rate
  Put16(f, 2, 2);           // block align
  Put16(f, 16, 2);          // bits per sample
  f.write("data", 4);
  Put16(f, dataBytes, 4);
  for (double x : s) {
    const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
    Put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
  }
  return static_cast<bool>(f);
}

// --- the effects ---------------------------------------------------------------------------

// A bright pluck: harmonics that die away faster the higher they are.
Signal Pluck(double freq, double dur) {
  std::vector<Partial> p;
  for (int k = 1; k <= 8; ++k)
    p.push_back({static_cast<double>(k), 1.0 / (k * 0.9 + 0.1), 0.11 / (0.6 + 0.4 * k)});
  return Struck(freq, dur, p, 0.003, 0.03);
}

Signal Apple() {
  Signal s;
  Add(s, Pluck(Midi(84), 0.2), 0.0);        // C6
  Add(s, Pluck(Midi(91), 0.19), 0.06, 0.9);  // G6
  // A sparkle on top, an octave above the second note.
  Add(s, Struck(Midi(103), 0.14, {{1.0, 0.25, 0.04}}), 0.065);
  LowPass(s, 9000.0);
  return s;
}

// A bell: a sine with a few slightly stretched partials.
Signal Bell(double freq, double dur) {
  return Struck(freq, dur,
                {{1.0, 1.0, 0.45}, {2.0, 0.45, 0.25}, {3.01, 0.22, 0.12}, {4.16, 0.12, 0.07},
                 {5.43, 0.06, 0.05}},
                0.003, 0.08);
}

Signal Win() {
  Signal s;
  const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) Add(s, Bell(Midi(notes[i]), 0.75), 0.085 * i, 0.8);
  // The last note rings on with a third above it and a slight shimmer.
  Add(s, Struck(Midi(88), 0.62, {{1.0, 0.5, 0.35}, {2.0, 0.15, 0.2}}, 0.01, 0.15, 0.004), 0.34);
  Add(s, Struck(Midi(84), 0.66, {{1.0, 0.5, 0.4}}, 0.01, 0.15, 0.004), 0.34);
  Echo(s, 0.11, 0.22, 3);
  LowPass(s, 10000.0);
  return s;
}

Signal Bomb() {
  const double dur = 0.12;
  Signal s(static_cast<std::size_t>(dur * kRate), 0.0);
  Noise noise(0x5eed0b0bULL);
  double phase = 0.0, knockPhase1 = 0.0, knockPhase2 = 0.0, nz = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The body: a low tone sliding from 210 Hz down towards 85 Hz.
    const double f = 85.0 + 125.0 * std::exp(-t / 0.025);
    phase += kTwoPi * f / kRate;
    const double body = Envelope(t, 0.003, 0.04, dur, 0.03) * std::sin(phase);
    // The knock that small speakers carry: two short mid partials.
    knockPhase1 += kTwoPi * 430.0 / kRate;
    knockPhase2 += kTwoPi * 910.0 / kRate;
    const double knock = Envelope(t, 0.0015, 0.012, dur, 0.03) *
                         (0.45 * std::sin(knockPhase1) + 0.15 * std::sin(knockPhase2));
    // A faint, dark touch of noise for the contact.
    nz += 0.08 * (noise.Next() - nz);
    const double contact = Envelope(t, 0.001, 0.006, dur, 0.03) * nz * 0.6;
    s[i] = body + knock + contact;
  }
  LowPass(s, 3000.0);
  return s;
}

// A mellow lead: odd harmonics rolled off, with a little vibrato, sustained.
Signal Mellow(double freq, double dur, double vibrato = 0.0) {
  return Struck(freq, dur,
                {{1.0, 1.0, 3.0}, {2.0, 0.18, 2.0}, {3.0, 0.28, 1.2}, {5.0, 0.1, 0.6},
                 {7.0, 0.04, 0.4}},
                0.012, 0.06, vibrato);
}

Signal GameOver() {
  Signal s;
  // E5 C5 A4, then a long G#4 that sinks away: a falling minor phrase.
  const double notes[] = {76, 72, 69};
  for (int i = 0; i < 3; ++i) Add(s, Mellow(Midi(notes[i]), 0.3), 0.26 * i, 0.8);
  Signal last = Mellow(Midi(68), 0.74, 0.006);
  // The last note slides down a little as it fades.
  Signal bent(last.size(), 0.0);
  for (std::size_t i = 0; i < last.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double drop = 1.0 - 0.03 * Ramp(t - 0.3, 0.44);
    const double src = static_cast<double>(i) * (1.0 - 0.5 * (1.0 - drop));
    const auto j = static_cast<std::size_t>(src);
    const double frac = src - static_cast<double>(j);
    bent[i] = (j + 1 < last.size()) ? last[j] * (1 - frac) + last[j + 1] * frac : 0.0;
    bent[i] *= std::exp(-std::max(0.0, t - 0.2) / 0.35);
  }
  Add(s, bent, 0.78, 0.9);
  // A low A underneath the last two notes.
  Add(s, Mellow(Midi(45), 0.9), 0.52, 0.45);
  Echo(s, 0.16, 0.18, 2);
  LowPass(s, 6000.0);
  return s;
}

// A brass note: the brightness follows the swell of the attack.
Signal Brass(double freq, double dur) {
  Signal s(static_cast<std::size_t>(dur * kRate), 0.0);
  std::vector<double> phase(12, 0.0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = Ramp(t, 0.025) * (0.75 + 0.25 * std::exp(-t / 0.08)) * Ramp(dur - t, 0.06);
    const double bright = 0.35 + 0.65 * Ramp(t, 0.05);
    double v = 0.0;
    for (int k = 1; k <= 12; ++k) {
      const double f = freq * k;
      if (f > 12000.0) break;
      phase[k - 1] += kTwoPi * f * (1.0 + 0.003 * Ramp(t, 0.3) * std::sin(kTwoPi * 5.0 * t)) / kRate;
      v += std::pow(bright, k - 1) / k * std::sin(phase[k - 1]);
    }
    s[i] = env * v;
  }
  return s;
}

Signal NewGame() {
  Signal s;
  // A G4 triplet call, then C5 and a held C major chord.
  for (int i = 0; i < 3; ++i) Add(s, Brass(Midi(67), 0.1), 0.115 * i, 0.7);
  Add(s, Brass(Midi(72), 0.2), 0.345, 0.8);
  const double chord[] = {72, 76, 79, 84};
  for (double n : chord) Add(s, Brass(Midi(n), 0.62), 0.56, 0.42);
  Add(s, Struck(Midi(48), 0.64, {{1.0, 0.6, 0.5}, {2.0, 0.2, 0.3}}, 0.01, 0.1), 0.56);
  Echo(s, 0.09, 0.15, 2);
  LowPass(s, 8000.0);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = OutputFolder(argc, argv);
  if (dir.empty()) return 2;
  struct Effect {
    const char* file;
    Signal (*make)();
    double dur;
    double loudnessDb;  // the thump plays on every click, so it sits lower
  };
  const Effect effects[] = {
      {"apple.wav", Apple, 0.25, -15.0},      {"win.wav", Win, 1.0, -15.0},
      {"bomb.wav", Bomb, 0.12, -21.0},        {"gameover.wav", GameOver, 1.5, -15.0},
      {"newgame.wav", NewGame, 1.2, -15.0},
  };
  for (const Effect& e : effects) {
    Signal s = e.make();
    Finish(s, e.dur, e.loudnessDb);
    if (!WriteWav(dir + e.file, s)) {
      std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), e.file);
      return 1;
    }
  }
  return 0;
}
