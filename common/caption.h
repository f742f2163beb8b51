#pragma once
// Counters shown in captions: the engine holds the number, the caption is its view, and a
// caption read back gives the number it begins with.
#include <QString>

namespace lt {

// A counter read back from a caption: the number its text begins with (an optional sign and
// digits, leading blanks skipped), 0 when it begins with none.
double CaptionNumber(const QString& caption);
// A counter written into a caption: its shortest decimal text.
QString CaptionText(double value);

}  // namespace lt
