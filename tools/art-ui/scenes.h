#pragma once
// The drawing of each group of windows, with the banks of button faces that belong to them.
#include "tools/art-ui/output.h"

namespace art {

void DrawLauncher(Output& out);  // start, HELP, STApic, HELPPIC
void DrawBlocks(Output& out);    // Form1, integrate, animal, BCVP, blocks; Form2, intePIC, bcvppic
void DrawBalls(Output& out);     // paopao, PAOpao2; paopic
void DrawMemory(Output& out);    // fjfjkj; fjfjkjpic
void DrawCursors(Output& out);   // every cursor picture

// Twips of the window layouts to whole pixels, rounded to nearest as the windows do.
int Px(double twips);

}  // namespace art
