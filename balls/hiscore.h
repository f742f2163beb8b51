#pragma once
// The five best scores of the ball games, with the players' initials, in the settings store:
// section "HiScores", keys "1N".."5N" (names) and "1S".."5S" (scores). The Baffling game
// seeds the table with defaults on its first load for a user.
#include <QString>
#include <cstdint>

namespace lt::balls {

namespace HiScoreTable {

inline constexpr const char* kSection = "HiScores";

// The default score of entry i (1..5): (6 - i)^2 * 150.
int DefaultScore(int entry);

// Seeds the table when "1S" is empty, then gives the list text: five lines "i.NAME  SCORE",
// joined by carriage return and line feed.
QString GetTheSavedGames();

// Inserts the entry above the first stored entry with a strictly lower score; every score is
// written back as plain decimal text.
void SaveScore(const QString& sName, std::int16_t iScore);

// The score of entry i as a 16-bit number. A key that is absent or holds no number reads as
// the entry's default score; a number beyond 16 bits is held at the nearest limit.
std::int16_t ReadScore(int entry);

}  // namespace HiScoreTable

}  // namespace lt::balls
