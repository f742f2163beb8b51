#pragma once
// Answers "is the sequence that paused still the current one". A sequence takes a stamp
// when it starts; whatever ends it (an unload, a new game) advances the epoch, and the
// sequence stops at its next check. Stamps are plain numbers, so they can be copied into
// lambdas and kept across pauses at no cost.
#include <cstdint>

namespace lt {

class Epoch {
 public:
  using Stamp = std::uint64_t;

  // The stamp of the current epoch.
  Stamp Now() const { return value_; }
  // Ends the current epoch: every stamp taken before is no longer current.
  void Advance() { ++value_; }
  // True while nothing has advanced the epoch since `stamp` was taken.
  bool Current(Stamp stamp) const { return stamp == value_; }

 private:
  Stamp value_ = 0;
};

}  // namespace lt
