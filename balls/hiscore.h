#pragma once
// The five best scores of the ball games, with the players' initials, in the settings store:
// section "HiScores", keys "1N".."5N" (names) and "1S".."5S" (scores). The Baffling game
// seeds the table with defaults on its first load for a user.
#include <QString>
#include <cstdint>

#include "common/settings.h"

namespace lt::balls {

class HiScoreTable {
 public:
  static constexpr const char* kSection = "HiScores";
  static constexpr const char* kDefaultName = "QXV";

  explicit HiScoreTable(SettingsStore& store) : store_(store) {}

  // The default score of entry i (1..5): (6 - i)^2 * 150.
  static int DefaultScore(int entry);

  // Seeds the table when "1S" reads empty, then gives the list text: five lines
  // "i.NAME  SCORE", joined by carriage return and line feed. The ten keys of a seeding
  // go to the store in one commit, so an interrupted seeding leaves no part of a table.
  // A key that is absent all the same (a table from before, cut short) shows its default:
  // "QXV", or the entry's score in five digits.
  QString GetTheSavedGames();

  // Inserts the entry above the first stored entry with a strictly lower score; every score
  // is written back as plain decimal text, all ten keys in one commit. A name the store
  // cannot hold as text (a line break, blanks at an end) leaves the table as it was.
  void SaveScore(const QString& sName, std::int16_t iScore);

  // The score of entry i as a 16-bit number. A key that is absent or holds no number reads
  // as the entry's default score; a number beyond 16 bits is held at the nearest limit.
  std::int16_t ReadScore(int entry) const;

 private:
  QString ReadName(int entry) const;

  SettingsStore& store_;
};

}  // namespace lt::balls
