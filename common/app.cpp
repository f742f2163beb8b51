/*
 * Holds the program's one set of window pointers, all null until filled in.
 */
#include "common/app.h"

namespace lt {

WindowSet& Windows() {
  static WindowSet windows;
  return windows;
}

}  // namespace lt
