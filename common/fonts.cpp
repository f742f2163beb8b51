/*
 * Maps the design's font names to substitute families and builds fonts whose pixel size is fixed
 * at 96 dots per inch.
 */
#include "common/fonts.h"

#include <QApplication>
#include <cmath>

namespace lt {

void RegisterFontSubstitutions() {
  const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
  QFont::insertSubstitutions(QStringLiteral("Arial Black"), {QStringLiteral("Lato Black"), QStringLiteral("Lato"), cjk});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), cjk});
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), cjk});
  QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), cjk});
  // The tooltip font is set only when a QApplication already exists; otherwise just the
  // substitutions are registered.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QFont tip = DesignFont(QStringLiteral("Arial"), 9);
    tip.setFamilies({QStringLiteral("Liberation Sans"), cjk});
    QApplication::setFont(tip, "QTipLabel");
  }
}

QFont DesignFont(const QString& family, double points, bool bold, bool italic) {
  QFont font(family);
  // 12 points give 12 * 96 / 72 = 16 pixels, whatever the screen's own resolution.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  // This family gets the black weight even when bold is false.
  if (family == QLatin1String("Arial Black")) font.setWeight(QFont::Black);
  else if (bold) font.setWeight(QFont::Bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace lt
