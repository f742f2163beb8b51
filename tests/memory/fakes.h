#pragma once
// Stand-ins for the services of the memory game's tests: a pause that sleeps nothing and
// runs a hook at each event pass (the events that "arrived" during the pause), a fixed
// clock, a seeded or scripted random generator, and a sound service that notes what played.
#include <functional>
#include <random>
#include <vector>

#include "common/services.h"
#include "tests/common/fakes.h"

namespace memtest {

struct PauseCall {
  enum Kind { Animation, Sleep, Events } kind;
  int ms;
};

class FakePause final : public lt::Pause {
 public:
  std::vector<PauseCall> calls;
  // Runs at every event pass (AnimationPause after its sleep, DoEvents) with the number of
  // the pass, counted from 0 since the last Reset().
  std::function<void(int pass)> onEvents;

  void AnimationPause(int ms) override {
    calls.push_back({PauseCall::Animation, ms});
    RunEvents();
  }
  void Sleep(int ms) override { calls.push_back({PauseCall::Sleep, ms}); }
  void DoEvents() override {
    calls.push_back({PauseCall::Events, 0});
    RunEvents();
  }
  void Reset() {
    calls.clear();
    passes_ = 0;
    onEvents = nullptr;
  }
  int Count(PauseCall::Kind kind, int ms) const {
    int n = 0;
    for (const PauseCall& c : calls) n += c.kind == kind && c.ms == ms;
    return n;
  }

 private:
  void RunEvents() {
    const int pass = passes_++;
    if (onEvents) {
      // A hook may not run itself again from a nested pause.
      auto hook = onEvents;
      onEvents = nullptr;
      hook(pass);
      if (!onEvents) onEvents = hook;
    }
  }
  int passes_ = 0;
};

using FakeClock = lt::testing::FixedClock;

// A seeded generator; with a script it hands out the scripted numbers first.
class FakeRandom final : public lt::Random {
 public:
  std::vector<double> script;
  std::mt19937_64 engine{12345};
  void Reseed(double seed) override { engine.seed(engine() ^ static_cast<std::uint64_t>(seed * 1000)); }
  void ReseedFromClock() override { Reseed(lt::Env().clock->SecondsSinceMidnight()); }
  double Next() override {
    if (next_ < script.size()) return script[next_++];
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
  }

 private:
  std::size_t next_ = 0;
};

using RecordingSound = lt::testing::RecordingSound;

// The fakes together, installed for the lifetime of the object.
struct FakeServices {
  FakePause pause;
  FakeClock clock{43200.5};
  FakeRandom random;
  RecordingSound sound;
  lt::ScopedServices scope{lt::Services{&sound, &pause, &clock, &random}};
};

}  // namespace memtest
