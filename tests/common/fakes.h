#pragma once
// Stand-ins shared by the tests: a sound service that notes what played and a clock that
// stands still.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/services.h"

namespace lt::testing {

class RecordingSound final : public SoundService {
 public:
  std::vector<std::int32_t> played;
  std::function<void()> onPlay;  // runs after each effect is noted
  void Play(std::int32_t effect) override {
    played.push_back(effect);
    if (onPlay) onPlay();
  }
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(double secondsSinceMidnight = 0) : now(secondsSinceMidnight) {}
  double now;
  double SecondsSinceMidnight() override { return now; }
};

}  // namespace lt::testing
