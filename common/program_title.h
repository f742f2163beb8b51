#pragma once
// The program's title: its application name (and with it the class part of its windows'
// WM_CLASS), the folder and file name of its settings, and the title of its questions.
#include <QString>

namespace lt {

inline QString ProgramTitle() { return QStringLiteral("Lustran Tumbrix"); }

}  // namespace lt
