#pragma once
// The drawing of each group of windows, with the banks of button faces that belong to them.
#include <functional>
#include <string>

#include "tools/art-ui/output.h"
#include "tools/art-ui/paint.h"

namespace art {

void DrawLauncher(Output& out);  // start, HELP, STApic, HELPPIC
void DrawBlocks(Output& out);    // Form1, integrate, animal, BCVP, blocks; Form2, intePIC, bcvppic
void DrawBalls(Output& out);     // paopao, PAOpao2; paopic
void DrawMemory(Output& out);    // fjfjkj; fjfjkjpic
void DrawCursors(Output& out);   // every cursor picture

// Writes both faces of a button, <prefix><released> and <prefix><pressed>, drawn by draw;
// returns the released face.
QImage Faces(Output& out, const std::string& bank, int released, int pressed,
             const std::function<QImage(Face)>& draw, const char* prefix = "Picture");
// A picture drawn over a copy of base.
QImage Drawn(const QImage& base, const std::function<void(QPainter&)>& draw);

// Twips of the window layouts to whole pixels, rounded to nearest as the windows do.
int Px(double twips);

}  // namespace art
