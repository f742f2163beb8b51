/*
 * Tries the candidate folders in order and returns the first that exists, as a cleaned path.
 */
#include "common/sound_folder.h"

#include <QDir>
#include <QFileInfo>

namespace lt {

QString FindSoundFolder(const QString& programFolder, const QString& installedFolder) {
  const QString candidates[] = {
      programFolder + QStringLiteral("/sound"),
      programFolder + QStringLiteral("/../share/lustran-tumbrix/sound"),
      installedFolder,
  };
  for (const QString& folder : candidates) {
    // cleanPath folds ".." ("/opt/bin/../share" becomes "/opt/share") and drops a trailing slash,
    // hence the one added.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QDir::cleanPath(folder) + u'/';
  }
  return QDir::cleanPath(candidates[0]) + u'/';
}

}  // namespace lt
