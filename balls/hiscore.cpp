/*
 * Keeps a five-entry score table as text in the settings store. Nothing is cached: each call reads
 * the store again, and missing or unreadable scores fall back to defaults. Both writers collect
 * all ten keys first and hand them over in a single WriteKeys call.
 */
#include "balls/hiscore.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lt::balls {

namespace {

QString Section() { return QString::fromLatin1(HiScoreTable::kSection); }
QString Key(int entry, char kind) { return QString::number(entry) + QLatin1Char(kind); }
// Padded with zeros to five digits: entry 1 gives 25 * 150 = 3750, shown as "03750", and entry 5
// gives "00150".
QString DefaultScoreText(int entry) {
  return QStringLiteral("%1").arg(HiScoreTable::DefaultScore(entry), 5, 10, QLatin1Char('0'));
}

}  // namespace

int HiScoreTable::DefaultScore(int entry) { return (6 - entry) * (6 - entry) * 150; }

QString HiScoreTable::ReadName(int entry) const {
  return store_.Read(Section(), Key(entry, 'N'), QString::fromLatin1(kDefaultName));
}

QString HiScoreTable::GetTheSavedGames() {
  // Only the first score decides: if it is empty, all five names and scores are overwritten.
  if (store_.Read(Section(), Key(1, 'S')).isEmpty()) {
    SettingsStore::Values seed;
    for (int i = 1; i <= 5; ++i) {
      seed.emplace_back(Key(i, 'N'), QString::fromLatin1(kDefaultName));
      seed.emplace_back(Key(i, 'S'), DefaultScoreText(i));
    }
    store_.WriteKeys(Section(), seed);
  }
  QStringList lines;
  for (int i = 1; i <= 5; ++i)
    lines << QString::number(i) + QLatin1Char('.') + ReadName(i) + QStringLiteral("  ") +
                 store_.Read(Section(), Key(i, 'S'), DefaultScoreText(i));
  return lines.join(QStringLiteral("\r\n"));
}

std::int16_t HiScoreTable::ReadScore(int entry) const {
  bool ok = false;
  const double value = store_.Read(Section(), Key(entry, 'S')).trimmed().toDouble(&ok);
  // The text "inf" or "nan" converts without an error, hence the separate test for a finite value.
  if (!ok || !std::isfinite(value)) return static_cast<std::int16_t>(DefaultScore(entry));
  // Clamped before the cast, which is undefined for a double outside the 16-bit range; 40000
  // becomes 32767.
  return static_cast<std::int16_t>(std::clamp(std::round(value), -32768.0, 32767.0));
}

void HiScoreTable::SaveScore(const QString& sName, std::int16_t iScore) {
  std::vector<std::pair<QString, QString>> entries;  // name and score text, in table order
  bool inserted = false;
  for (int i = 1; i <= 5; ++i) {
    const std::int16_t s = ReadScore(i);
    // A tie goes below the older entry: with the default scores, a new 1350 lands in fourth place,
    // above 600, and 150 drops out.
    if (s < iScore && !inserted) {
      entries.emplace_back(sName, QString::number(iScore));
      inserted = true;
    }
    entries.emplace_back(ReadName(i), QString::number(s));
  }
  // The first five are written; a sixth leaves the table.
  SettingsStore::Values values;
  for (int j = 1; j <= 5; ++j) {
    const auto& [name, score] = entries[static_cast<std::size_t>(j - 1)];
    values.emplace_back(Key(j, 'N'), name);
    values.emplace_back(Key(j, 'S'), score);
  }
  store_.WriteKeys(Section(), values);
}

}  // namespace lt::balls
