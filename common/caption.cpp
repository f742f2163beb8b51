/*
 * Scans a number off the front of a caption and formats one back into text.
 */
#include "common/caption.h"

#include <cmath>

namespace lt {

double CaptionNumber(const QString& caption) {
  int i = 0;
  const int n = static_cast<int>(caption.size());
  while (i < n && (caption[i] == QLatin1Char(' ') || caption[i] == QLatin1Char('\t'))) ++i;
  const int start = i;
  if (i < n && (caption[i] == QLatin1Char('-') || caption[i] == QLatin1Char('+'))) ++i;
  while (i < n && caption[i].isDigit()) ++i;
  if (i < n && caption[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && caption[i].isDigit()) ++i;
  }
  // A lone sign or an empty span does not convert and counts as 0.
  bool ok = false;
  const double value = caption.mid(start, i - start).toDouble(&ok);
  return ok ? value : 0.0;
}

QString CaptionText(double value) {
  // The bound keeps the cast inside the range of long long and infinity out of it.
  if (std::floor(value) == value && std::fabs(value) < 1e15)
    return QString::number(static_cast<long long>(value));
  return QString::number(value, 'g', 15);
}

}  // namespace lt
