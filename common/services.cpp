/*
 * Holds the one shared set of services and the default implementations installed into it. Callers
 * reach the clock, pauses, random numbers and sound through Env(), so installation must come
 * before their use.
 */
#include "common/services.h"

#include <QCoreApplication>
#include <QThread>
#include <QTime>
#include <cmath>
#include <cstring>
#include <random>

namespace lt {

namespace {

class SilentSound final : public SoundService {
 public:
  void Play(std::int32_t) override {}
};

class RealPause final : public Pause {
 public:
  void AnimationPause(int ms) override {
    Sleep(ms);
    DoEvents();
  }
  void Sleep(int ms) override {
    // A negative value would turn into a huge unsigned sleep, so it is skipped like zero.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
  }
  // Handlers run inside this call, so the caller's state may have changed when it returns.
  void DoEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

class RealClock final : public Clock {
 public:
  double SecondsSinceMidnight() override {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  }
};

// A 64-bit generator. Reseeding folds the seed into the current state, so a reseed with the
// clock value of the same instant moves the sequence on instead of restarting it.
class DefaultRandom final : public Random {
 public:
  // The fixed seed makes every new generator start with the same sequence until it is reseeded.
  DefaultRandom() { Reseed(1.0); }
  void Reseed(double seed) override {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    state_ = Mix(state_ ^ Mix(bits + 0x9E3779B97F4A7C15ull));
  }
  void ReseedFromClock() override { Reseed(Env().clock->SecondsSinceMidnight()); }
  double Next() override {
    state_ += 0x9E3779B97F4A7C15ull;
    // The top 53 bits fill a double exactly; the largest result is 1 - 2^-53, so 1 is never
    // reached.
    return static_cast<double>(Mix(state_) >> 11) * 0x1.0p-53;
  }

 private:
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

}  // namespace

Services& Env() {
  static Services services;
  return services;
}

std::unique_ptr<Random> MakeDefaultRandom() { return std::make_unique<DefaultRandom>(); }

void InstallDefaultServices() {
  static SilentSound sound;
  static RealPause pause;
  static RealClock clock;
  static DefaultRandom random;
  Services& env = Env();
  // A sound service set earlier is kept, while the other three are replaced on every call.
  if (!env.sound) env.sound = &sound;
  env.pause = &pause;
  env.clock = &clock;
  env.random = &random;
}

void PlaySoundEffect(const std::int32_t& effect) {
  if (Env().sound) Env().sound->Play(effect);
}

}  // namespace lt
