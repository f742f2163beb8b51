#pragma once
// Stand-ins for the falling-block tests: a scripted random generator, a pause whose event
// passes run a hook, a sound service that notes what played, and a host that records what
// the engine draws.
#include <deque>
#include <functional>
#include <vector>

#include "blocks/blocks_game.h"
#include "common/services.h"
#include "tests/common/fakes.h"

namespace blockstest {

// Hands out the scripted numbers, then 0 (every draw gives 1).
class ScriptedRandom final : public lt::Random {
 public:
  std::deque<double> script;
  int reseeds = 0;
  void Reseed(double) override { ++reseeds; }
  void ReseedFromClock() override { ++reseeds; }
  double Next() override {
    if (script.empty()) return 0.0;
    const double u = script.front();
    script.pop_front();
    return u;
  }
  // The number for which Draw(k) gives `value` (1..k).
  static double For(int value, int k) { return (value - 0.5) / k; }
  void Queue(int value, int k) { script.push_back(For(value, k)); }
};

// DoEvents runs `onEvents` with the number of the pass; a hook is not run again from inside
// itself.
class HookPause final : public lt::Pause {
 public:
  std::function<void(int pass)> onEvents;
  int passes = 0;
  void AnimationPause(int) override { DoEvents(); }
  void Sleep(int) override {}
  void DoEvents() override {
    const int pass = passes++;
    if (!onEvents || inHook_) return;
    inHook_ = true;
    onEvents(pass);
    inHook_ = false;
  }

 private:
  bool inHook_ = false;
};

using FixedClock = lt::testing::FixedClock;
using RecordingSound = lt::testing::RecordingSound;

struct Services {
  ScriptedRandom random;
  HookPause pause;
  FixedClock clock{1000.25};
  RecordingSound sound;
  lt::ScopedServices scope{lt::Services{&sound, &pause, &clock, &random}};
};

struct Drawn {
  lt::Picture tile;  // null for a black box
  double x, y, w, h;
};

class RecordingHost final : public lt::blocks::BlocksHost {
 public:
  std::vector<Drawn> drawn;
  int timerChanges = 0;
  void DrawTile(const lt::Picture& tile, double x, double y) override {
    drawn.push_back({tile, x, y, 345, 345});
  }
  void FillBlack(double x, double y, double w, double h) override {
    drawn.push_back({nullptr, x, y, w, h});
  }
  void TimerChanged() override { ++timerChanges; }
  int timerRestarts = 0;
  void TimerRestarted() override { ++timerRestarts; }
  int BoxCount() const {
    int n = 0;
    for (const Drawn& d : drawn) n += d.tile == nullptr;
    return n;
  }
};

}  // namespace blockstest
