#pragma once
// The windows of the program: created once at start and kept for the whole run. A game
// window returns to the launcher through Windows().start.
#include "common/window.h"

namespace lt {

struct WindowSet {
  Window* start = nullptr;
  Window* HELP = nullptr;
  Window* BCVP = nullptr;       // the Lustran game
  Window* animal = nullptr;     // the Animal game
  Window* integrate = nullptr;  // the Integrate game
  Window* Form1 = nullptr;      // the Gem game
  Window* fjfjkj = nullptr;     // the memory card game
  Window* PAOpao2 = nullptr;    // the Large Drop game
  Window* paopao = nullptr;     // the Baffling game
};

WindowSet& Windows();

// Shows the launcher again (every game window's way back).
inline void ShowLauncher() {
  if (Windows().start) Windows().start->Show();
}

}  // namespace lt
