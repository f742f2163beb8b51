#pragma once
// Where the effects and the music are: the first of three places that is a folder.
//   1. "sound" beside the executable: the build tree, and a copy of the program that was
//      unpacked anywhere with its sound folder beside it;
//   2. "../share/lustran-tumbrix/sound" from the executable's folder: an installed program,
//      wherever its prefix was moved (staged installs, relocated trees);
//   3. the data folder chosen when the program was configured, which the program gives.
// When none of them exists the answer is the first, so that every file is missing and
// every sound silent, as with no folder at all.
#include <QString>

namespace lt {

// The sound folder for a program in programFolder, with its trailing slash. installedFolder
// is the configured data folder; an empty one is skipped.
QString FindSoundFolder(const QString& programFolder, const QString& installedFolder);

}  // namespace lt
