#pragma once
// The test doubles of the services, shared by every test folder: a sound service that notes
// what played, a clock that stands still, a pause that takes no time and runs the tests'
// handlers at its event passes, a generator that hands out scripted numbers first, the
// four installed together, and a settings store in memory that notes its commits.
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "common/services.h"
#include "common/settings.h"

namespace lt::testing {

class RecordingSound final : public SoundService {
 public:
  std::vector<std::int32_t> played;
  std::function<void()> onPlay;  // runs after each effect is noted
  void Play(std::int32_t effect) override;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(double secondsSinceMidnight = 0) : now(secondsSinceMidnight) {}
  double now;
  double SecondsSinceMidnight() override { return now; }
};

struct PauseCall {
  enum Kind { Animation, Sleep, Events } kind;
  int ms;
};

// Sleeps nothing and notes every call. An animation pause (after its sleep) and DoEvents
// each make an event pass: the moment the events that "arrived" during the pause run.
class FakePause final : public Pause {
 public:
  std::vector<PauseCall> calls;
  // Event passes since the start or the last Reset().
  int passes = 0;
  // Runs at every event pass with the number of the pass, counted from 0; a pass inside the
  // hook itself does not run it again.
  std::function<void(int pass)> onEvents;
  // Runs once, at the event pass with the number atPass, counted from 1.
  int atPass = 0;
  std::function<void()> handler;

  void AnimationPause(int ms) override;
  void Sleep(int ms) override;
  void DoEvents() override;
  // Forgets the calls, the passes and the handlers.
  void Reset();
  // How many calls of this kind and length were made.
  int Count(PauseCall::Kind kind, int ms) const;
  int Slept(int ms) const { return Count(PauseCall::Sleep, ms); }
  int Animated(int ms) const { return Count(PauseCall::Animation, ms); }

 private:
  void Pass();
  bool inHook_ = false;
};

// Hands out the scripted numbers first, in order; then `afterScript` when it is set, or else
// the numbers of a seeded generator.
class FakeRandom final : public Random {
 public:
  std::vector<double> script;  // the numbers still to come
  std::optional<double> afterScript;
  std::mt19937_64 engine{2024};
  std::vector<double> seeds;  // every reseed, from a number or from the clock

  void Reseed(double seed) override;
  void ReseedFromClock() override;
  double Next() override;
  int Reseeds() const { return static_cast<int>(seeds.size()); }

  // The number for which Draw(k) gives `value` (1..k).
  static double For(int value, int k) { return (value - 0.5) / k; }
  // Scripts the draw Draw(k) == value.
  void Queue(int value, int k) { script.push_back(For(value, k)); }
};

// The four fakes, installed for the lifetime of the object.
struct FakeServices {
  explicit FakeServices(double secondsSinceMidnight = 43200.5) : clock(secondsSinceMidnight) {}
  FakePause pause;
  FixedClock clock;
  FakeRandom random;
  RecordingSound sound;
  ScopedServices scope{Services{&sound, &pause, &clock, &random}};
};

// Holds its values in memory and keeps every commit, as the list of keys and values it
// wrote, in order.
class MemorySettings final : public SettingsStore {
 public:
  std::map<std::pair<QString, QString>, QString> values;  // (section, key) -> value
  std::vector<Values> commits;

  QString Read(const QString& section, const QString& key,
               const QString& fallback = QString()) const override;
  bool WriteKeys(const QString& section, const Values& written) override;
};

}  // namespace lt::testing
