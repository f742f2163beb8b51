#pragma once
// What holds between two events whatever the input was: the windows shown, the ranges of
// every engine's state, and the agreement of each view with its engine.
#include <QString>

#include "tests/soak/program.h"

namespace soak {

// The first broken rule of the program's state, or an empty string. Runs between two
// events, when no animation is in the middle of its steps.
QString BrokenRule(Program& program);

}  // namespace soak
