#include "balls/hiscore.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/services.h"

namespace lt::balls::HiScoreTable {

namespace {

QString Section() { return QString::fromLatin1(kSection); }
QString Key(int entry, char kind) { return QString::number(entry) + QLatin1Char(kind); }

}  // namespace

int DefaultScore(int entry) { return (6 - entry) * (6 - entry) * 150; }

QString GetTheSavedGames() {
  if (Env().settings->Read(Section(), Key(1, 'S')).isEmpty()) {
    for (int i = 1; i <= 5; ++i) {
      Env().settings->Write(Section(), Key(i, 'N'), QStringLiteral("QXV"));
      Env().settings->Write(Section(), Key(i, 'S'),
                           QStringLiteral("%1").arg(DefaultScore(i), 5, 10, QLatin1Char('0')));
    }
  }
  QStringList lines;
  for (int i = 1; i <= 5; ++i)
    lines << QString::number(i) + QLatin1Char('.') + Env().settings->Read(Section(), Key(i, 'N')) +
                 QStringLiteral("  ") + Env().settings->Read(Section(), Key(i, 'S'));
  return lines.join(QStringLiteral("\r\n"));
}

std::int16_t ReadScore(int entry) {
  bool ok = false;
  const double value = Env().settings->Read(Section(), Key(entry, 'S')).trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return static_cast<std::int16_t>(DefaultScore(entry));
  return static_cast<std::int16_t>(std::clamp(std::round(value), -32768.0, 32767.0));
}

void SaveScore(const QString& sName, std::int16_t iScore) {
  struct Entry {
    QString name;
    QString score;
  };
  std::vector<Entry> list;
  bool inserted = false;
  for (int i = 1; i <= 5; ++i) {
    const std::int16_t s = ReadScore(i);
    if (s < iScore && !inserted) {
      list.push_back({sName, QString::number(iScore)});
      inserted = true;
    }
    list.push_back({Env().settings->Read(Section(), Key(i, 'N')), QString::number(s)});
  }
  for (int j = 1; j <= 5; ++j) {
    Env().settings->Write(Section(), Key(j, 'N'), list[static_cast<std::size_t>(j - 1)].name);
    Env().settings->Write(Section(), Key(j, 'S'), list[static_cast<std::size_t>(j - 1)].score);
  }
}

}  // namespace lt::balls::HiScoreTable
