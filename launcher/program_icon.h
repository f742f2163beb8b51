#pragma once
// The program's icon, embedded in the executable at every size of the desktop's icon theme
// (the same pictures that install under share/icons/hicolor). main() makes it the icon of
// every window, so window managers and task switchers show it.
#include <QIcon>

namespace lt {

QIcon ProgramIcon();

}  // namespace lt
