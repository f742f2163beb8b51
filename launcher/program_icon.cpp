#include "launcher/program_icon.h"

#include <QDirIterator>

namespace lt {

QIcon ProgramIcon() {
  QIcon icon;
  QDirIterator it(QStringLiteral(":/icons/hicolor"), {QStringLiteral("lustran-tumbrix.png")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) icon.addFile(it.next());
  return icon;
}

}  // namespace lt
