#pragma once
// The services of a soak run: a pause that never sleeps but lets pending events run (and
// lets the driver slip events in, as if the player acted during the animation), a clock that
// moves on with every pause, a generator that depends on nothing but the run's seed, and a
// sound service that counts the effects.
#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

#include "common/services.h"
#include "tests/fakes/fakes.h"

namespace soak {

// SplitMix64: small, fast and the same on every platform, so a seed replays anywhere.
class Mix64 {
 public:
  explicit Mix64(std::uint64_t seed = 0) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1 (n > 0).
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // True with probability p.
  bool Chance(double p) { return Unit() < p; }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  std::uint64_t State() const { return state_; }
  void Fold(std::uint64_t bits) { state_ = Mix64(state_ ^ bits).Next(); }

 private:
  std::uint64_t state_;
};

// The games' generator. Reseeding folds the seed into the state, so a reseed from a clock
// that stands still does not restart the sequence.
class SoakRandom final : public lt::Random {
 public:
  explicit SoakRandom(std::uint64_t seed) : mix_(seed ^ 0xA5A5A5A5DEADBEEFull) {}
  void Reseed(double seed) override {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    mix_.Fold(bits);
  }
  void ReseedFromClock() override { Reseed(lt::Env().clock->SecondsSinceMidnight()); }
  double Next() override { return mix_.Unit(); }
  // Everything drawn and every reseed so far, folded into one number.
  std::uint64_t State() const { return mix_.State(); }

 private:
  Mix64 mix_;
};

// Counts the effects by number; a number outside 0..4 counts as stray.
class CountingSound final : public lt::SoundService {
 public:
  std::array<long, 5> played{};
  long stray = 0;
  // Runs after each effect, with its number (the driver books it to the window shown).
  std::function<void(std::int32_t)> onPlay;
  void Play(std::int32_t effect) override {
    if (effect >= 0 && effect < 5) ++played[static_cast<std::size_t>(effect)];
    else ++stray;
    if (onPlay) onPlay(effect);
  }
};

// No sleep ever. An animation pause and an event pass first let the driver add the events
// that "arrived" meanwhile, then run every pending event as the real pause does. A sleep
// lets nothing run. Every pause moves the clock on by its length.
class SoakPause final : public lt::Pause {
 public:
  explicit SoakPause(lt::testing::FixedClock& clock) : clock_(clock) {}
  std::function<void()> arrivals;
  long passes = 0;

  void AnimationPause(int ms) override {
    Advance(ms);
    Pass();
  }
  void Sleep(int ms) override { Advance(ms); }
  void DoEvents() override { Pass(); }

 private:
  void Advance(int ms) {
    clock_.now += ms / 1000.0;
    if (clock_.now >= 86400) clock_.now -= 86400;
  }
  void Pass() {
    ++passes;
    if (arrivals) arrivals();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  lt::testing::FixedClock& clock_;
};

}  // namespace soak
