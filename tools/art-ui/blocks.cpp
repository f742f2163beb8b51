#include "tools/art-ui/paint.h"
#include "tools/art-ui/scenes.h"

namespace art {
void DrawBlocks(Output&) {}
}  // namespace art
