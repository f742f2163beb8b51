#pragma once
// The two ball-clearing game windows, for the launcher.
#include <memory>

#include "common/window.h"

namespace lt {

// The Baffling game (paopao).
std::unique_ptr<Window> MakePaopaoWindow();
// The Large Drop game (PAOpao2).
std::unique_ptr<Window> MakePaopao2Window();

}  // namespace lt
