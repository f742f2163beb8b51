#pragma once
// Stand-ins for the falling-block tests: the shared fakes with every unscripted draw giving
// 1, and a host that records what the engine draws.
#include <vector>

#include "blocks/blocks_game.h"
#include "tests/fakes/fakes.h"

namespace blockstest {

// The shared fakes; a draw past the script gives 0, so Draw(k) gives 1.
struct Services : lt::testing::FakeServices {
  Services() { random.afterScript = 0.0; }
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
