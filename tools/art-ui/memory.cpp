#include "tools/art-ui/paint.h"
#include "tools/art-ui/scenes.h"

namespace art {
void DrawMemory(Output&) {}
}  // namespace art
