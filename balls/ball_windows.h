#pragma once
// The two ball-clearing game windows, for the launcher.
#include <memory>

#include "common/navigator.h"
#include "common/window.h"

namespace lt {

namespace balls {
struct ThemeState;
}

// The Baffling game (paopao), which writes the program-wide theme number `theme`.
std::unique_ptr<Window> MakePaopaoWindow(Navigator& navigator, balls::ThemeState& theme);
// The Large Drop game (PAOpao2).
std::unique_ptr<Window> MakePaopao2Window(Navigator& navigator);

}  // namespace lt
