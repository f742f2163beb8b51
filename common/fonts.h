#pragma once
// The windows name the fonts they were designed with; the stand-ins installed on the
// system are registered once as their substitutes.
#include <QFont>
#include <QString>

namespace lt {

// "Arial Black" -> Lato Black, "Arial" and "MS Sans Serif" -> Liberation Sans,
// "Courier New" -> Liberation Mono, with WenQuanYi Micro Hei for CJK text.
void RegisterFontSubstitutions();

// A font of the design, sized in points at the designed 96 dots per inch.
QFont DesignFont(const QString& family, double points, bool bold = false, bool italic = false);

}  // namespace lt
