/*
 * Divides by 15 and rounds halves away from zero: 22.5 twips give 2 pixels, -22.5 give -2.
 */
#include "common/twips.h"

#include <cmath>

namespace lt {

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

}  // namespace lt
