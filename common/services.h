#pragma once
// Small interfaces behind which the game logic reaches the outside world: the sound
// effects, the animation pause, the clock, the random generator and the settings store.
// The program installs the real ones at start; tests install fakes, so no test sleeps or
// makes a noise.
#include <cstdint>
#include <memory>

#include "common/settings.h"

namespace lt {

// Effect numbers played by PlaySoundEffect.
enum SoundEffect : std::int32_t {
  SoundApple = 0,     // apple.wav: a removed row or ball group
  SoundWin = 1,       // win.wav: a level reached, a board cleared
  SoundBomb = 2,      // bomb.wav: button clicks, piece locks, lost boards
  SoundGameOver = 3,  // gameover.wav
  SoundNewGame = 4,   // newgame.wav
};

class SoundService {
 public:
  virtual ~SoundService() = default;
  // Starts the effect asynchronously and returns at once; any number outside 0..4 plays
  // nothing. A new effect cuts off the one still playing.
  virtual void Play(std::int32_t effect) = 0;
};

class Pause {
 public:
  virtual ~Pause() = default;
  // One animation step: sleep ms milliseconds, then let every pending event run.
  virtual void AnimationPause(int ms) = 0;
  // Sleep only: nothing runs meanwhile.
  virtual void Sleep(int ms) = 0;
  // Let every pending event run, without sleeping.
  virtual void DoEvents() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since local midnight, with the fraction.
  virtual double SecondsSinceMidnight() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Reseeds from a number. Reseeding with the same number twice in a row does not
  // restart the sequence: the new state depends on the old one too.
  virtual void Reseed(double seed) = 0;
  // Reseeds from the clock of the installed services.
  virtual void ReseedFromClock() = 0;
  // A uniform number in [0, 1).
  virtual double Next() = 0;
  // int(k * u) + 1: 1..k.
  int Draw(int k) { return static_cast<int>(k * Next()) + 1; }
  // int(k * u): 0..k-1.
  int Draw0(int k) { return static_cast<int>(k * Next()); }
};

// The program-wide set of services. Members are never null once InstallDefaultServices
// (or a test's fakes) ran; the settings store is the user's file unless replaced.
struct Services {
  SoundService* sound = nullptr;
  Pause* pause = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  SettingsStore* settings = &UserSettings();
};
Services& Env();

// A new generator of the kind InstallDefaultServices installs, in its starting state.
std::unique_ptr<Random> MakeDefaultRandom();

// Installs the real pause, clock and random generator and a silent sound service.
// The program replaces the sound service with the audio back end once that is open.
void InstallDefaultServices();

// Plays an effect through Env().sound. The number is passed by reference and not changed.
void PlaySoundEffect(const std::int32_t& effect);

// Swaps in the given services for the lifetime of the object (tests).
class ScopedServices {
 public:
  explicit ScopedServices(const Services& replacement) : saved_(Env()) { Env() = replacement; }
  ~ScopedServices() { Env() = saved_; }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services saved_;
};

}  // namespace lt
