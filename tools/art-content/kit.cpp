/*
 * Shared drawing tools: repeatable random numbers, colour blending, path builders and shaded
 * painting on a QPainter. Render runs a drawing callback on an enlarged canvas and scales the
 * result down. The path builders only return geometry, which Fill, Stroke, ShadedFill and Shaded
 * then paint. The painting functions leave the painter's state as they found it, so their calls
 * can be combined freely; IntoBox is different, as its transform stays in force.
 */
#include "tools/art-content/kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {

// The state moves on by a fixed step and the output is a scrambled copy of it, so the same
// starting state gives the same sequence. Changing a constant changes all drawings that depend on
// it.
std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53. The result
// is at least 0 and below 1.
double Rng::Uni() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uni(); }
// Gives 0 to n - 1. For n of 0 or less it returns 0 without drawing a number, so the sequence does
// not advance.
int Rng::Pick(int n) { return n <= 0 ? 0 : int(Uni() * n); }

// Depends on nothing but its arguments, so a drawing can be repeated from its name and numbers. a
// and b are offset before they are mixed in: 3 enters as 1003 for a and as 7003 for b.
std::uint64_t Seed(std::string_view name, int a, int b) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : name) h = (h ^ std::uint8_t(c)) * 1099511628211ull;
  h = (h ^ std::uint64_t(a + 1000)) * 1099511628211ull;
  h = (h ^ std::uint64_t(b + 7000)) * 1099511628211ull;
  return h;
}

// Reads 0xRRGGBB and gives an opaque colour: 0xff9a1e becomes 255, 154, 30.
QColor Rgb(unsigned hex) { return QColor((hex >> 16) & 255, (hex >> 8) & 255, hex & 255); }
QColor Hsv(double h, double s, double v, double a) {
  // Wraps the hue into 0 to 360, also for negative input: -30 becomes 330 and 360 becomes 0.
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0);
  return QColor::fromHsvF(float(h / 360.0), float(std::clamp(s, 0.0, 1.0)),
                          float(std::clamp(v, 0.0, 1.0)), float(std::clamp(a, 0.0, 1.0)));
}
QColor Mix(const QColor& a, const QColor& b, double t) {
  // t = 0 gives a and t = 1 gives b; values beyond that are clamped. Alpha is blended too.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
// The white takes over the alpha of c, so only the colour changes and not the opacity. Darker does
// the same with black: t = 0.25 keeps 75 % of each channel.
QColor Lighter(const QColor& c, double t) { return Mix(c, QColor(255, 255, 255, c.alpha()), t); }
QColor Darker(const QColor& c, double t) { return Mix(c, QColor(0, 0, 0, c.alpha()), t); }
QColor Alpha(const QColor& c, double alpha) {
  QColor r = c;
  r.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
  return r;
}

QImage Render(int w, int h, const std::function<void(QPainter&)>& fn, int ss) {
  // Draws at ss times the size and averages down for smoother edges; 50 x 50 with ss = 4 is drawn
  // at 200 x 200.
  QImage big(w * ss, h * ss, QImage::Format_ARGB32_Premultiplied);
  // Whatever fn leaves unpainted comes out black.
  big.fill(Qt::black);
  {
    // The inner scope ends the painter before the image is read for scaling.
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Lets fn work in units of the final w x h image, whatever ss is.
    p.scale(ss, ss);
    fn(p);
  }
  return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

void IntoBox(QPainter& p, const QRectF& r) {
  // The move has to come before the scale, or the offset would be scaled as well. For a 50 x 50
  // box at (10, 20), design point (100, 100) lands on (60, 70). The caller saves and restores the
  // painter.
  p.translate(r.topLeft());
  p.scale(r.width() / 100.0, r.height() / 100.0);
}

QPainterPath Circle(QPointF c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

QPainterPath StarPath(QPointF c, double ro, double ri, int points, double rotDeg) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner points alternate at equal angles; five points give ten corners 36 degrees
    // apart. The first tip lies at rotDeg, and -90 makes it point up.
    double a = (rotDeg + 180.0 * i / points) * M_PI / 180.0;
    double r = (i % 2) ? ri : ro;
    QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) path.moveTo(pt); else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

QPainterPath RoundStarPath(QPointF c, double ro, double ri, int points, double rotDeg) {
  // Quadratic curves through the inner points give soft, cartoon-like tips.
  QPainterPath path;
  auto at = [&](double deg, double r) {
    double a = deg * M_PI / 180.0;
    return QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
  };
  double step = 360.0 / points;
  // Starts at an inner point, half a step after rotDeg. With five points the inner point is at +36
  // and the first tip at +72 degrees; the last lobe ends where the path began.
  path.moveTo(at(rotDeg + step / 2, ri));
  for (int i = 0; i < points; ++i) {
    double tip = rotDeg + step * (i + 1);
    // Each tip is cut off at two points beside it and bridged by a curve, which rounds it.
    QPointF t1 = at(tip - step * 0.12, ro * 0.98), t2 = at(tip + step * 0.12, ro * 0.98);
    path.quadTo(at(tip - step * 0.25, (ro + ri) * 0.52), t1);
    path.quadTo(at(tip, ro * 1.06), t2);
    path.quadTo(at(tip + step * 0.25, (ro + ri) * 0.52), at(tip + step / 2, ri));
  }
  path.closeSubpath();
  return path;
}

QPolygonF PolygonPoints(QPointF c, double rx, double ry, int sides, double rotDeg) {
  QPolygonF poly;
  for (int i = 0; i < sides; ++i) {
    double a = (rotDeg + 360.0 * i / sides) * M_PI / 180.0;
    // The first corner is not repeated at the end, so PolygonPath closes the outline itself.
    poly << QPointF(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
  }
  return poly;
}

QPainterPath PolygonPath(QPointF c, double r, int sides, double rotDeg) {
  QPainterPath path;
  path.addPolygon(PolygonPoints(c, r, r, sides, rotDeg));
  path.closeSubpath();
  return path;
}

QPainterPath HeartPath(QPointF c, double s) {
  // s is the half width; the heart spans about 2s x 1.9s.
  QPainterPath path;
  double x = c.x(), y = c.y();
  path.moveTo(x, y + s * 0.95);
  // The left half runs from the bottom tip up to the notch, and the next two curves mirror it back
  // down. Changes must be made on both sides to keep the heart even.
  path.cubicTo(x - s * 0.35, y + s * 0.6, x - s * 1.05, y + s * 0.15, x - s * 1.0, y - s * 0.35);
  path.cubicTo(x - s * 0.95, y - s * 0.95, x - s * 0.15, y - s * 1.05, x, y - s * 0.45);
  path.cubicTo(x + s * 0.15, y - s * 1.05, x + s * 0.95, y - s * 0.95, x + s * 1.0, y - s * 0.35);
  path.cubicTo(x + s * 1.05, y + s * 0.15, x + s * 0.35, y + s * 0.6, x, y + s * 0.95);
  path.closeSubpath();
  return path;
}

void ShadedFill(QPainter& p, const QPainterPath& path, const QColor& col, QPointF lightAt,
                double radius) {
  // The gradient reaches 1.6 times the given radius. For radius 20 that is 32, with the plain
  // colour at 0.35 * 32 = 11.2 from the light.
  QRadialGradient g(lightAt, radius * 1.6, lightAt);
  g.setColorAt(0.0, Lighter(col, 0.45));
  g.setColorAt(0.35, col);
  g.setColorAt(0.85, Darker(col, 0.35));
  g.setColorAt(1.0, Darker(col, 0.55));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  p.restore();
}

void Shine(QPainter& p, QPointF c, double rx, double ry, double strength) {
  QRadialGradient g(c, std::max(rx, ry));
  g.setColorAt(0.0, QColor(255, 255, 255, int(255 * strength)));
  g.setColorAt(0.6, QColor(255, 255, 255, int(110 * strength)));
  g.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.translate(c);
  p.scale(rx / std::max(rx, ry), ry / std::max(rx, ry));
  p.drawEllipse(QPointF(0, 0), std::max(rx, ry), std::max(rx, ry));
  p.restore();
}

void Ball(QPainter& p, QPointF c, double r, const QColor& col, double gloss) {
  // The light sits up and to the left of the centre, so the darkest tones fall at the lower right.
  QPointF light(c.x() - r * 0.38, c.y() - r * 0.42);
  QRadialGradient g(light, r * 1.55, light);
  g.setColorAt(0.0, Lighter(col, 0.5));
  g.setColorAt(0.3, col);
  g.setColorAt(0.75, Darker(col, 0.3));
  g.setColorAt(1.0, Darker(col, 0.62));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  // Reflected light along the lower rim.
  QRadialGradient rim(QPointF(c.x() + r * 0.2, c.y() + r * 0.55), r * 0.6);
  // The rim is painted over the same disc and fades to transparent; a gloss of 0 makes it vanish.
  rim.setColorAt(0, Alpha(Lighter(col, 0.35), 0.55 * gloss));
  rim.setColorAt(1, Alpha(col, 0));
  p.setBrush(rim);
  p.drawEllipse(c, r, r);
  p.restore();
  if (gloss > 0) Shine(p, QPointF(c.x() - r * 0.34, c.y() - r * 0.42), r * 0.42, r * 0.28, 0.9 * gloss);
}

// Uses only translucent white and black, so it shades whatever is already there. Draw the coloured
// surface first.
void SphereShade(QPainter& p, QPointF c, double r, double gloss) {
  QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.6);
  g.setColorAt(0, QColor(255, 255, 255, 70));
  g.setColorAt(0.4, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(0, 0, 0, 175));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.restore();
  Shine(p, c + QPointF(-r * 0.36, -r * 0.42), r * 0.36, r * 0.24, gloss);
}

void Sparkle(QPainter& p, QPointF c, double r, const QColor& col) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawPath(StarPath(c, r, r * 0.22, 4, -90));
  p.restore();
}

void Gem(QPainter& p, const QPolygonF& outline, QPointF centre, const QColor& col, double table) {
  const int n = outline.size();
  QPolygonF inner;
  // table is the size of the flat top relative to the outline: 0.6 places its corners 60 % of the
  // way out from the centre.
  for (const QPointF& pt : outline) inner << centre + (pt - centre) * table + QPointF(-0.04, -0.06) * 0;
  const QPointF light(-0.55, -0.83);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    // The modulo joins the last corner to the first, so the outline need not repeat its starting
    // point.
    QPointF a = outline[i], b = outline[(i + 1) % n];
    QPointF mid = (a + b) / 2 - centre;
    double len = std::hypot(mid.x(), mid.y());
    // Compares the facet's direction with the light: near 1 faces it, near -1 faces away. A facet
    // straight above the centre gets 0.83 and is lightened by about 0.46; one straight below is
    // darkened by about 0.42. The length check avoids dividing by zero.
    double d = len > 0 ? (mid.x() * light.x() + mid.y() * light.y()) / len : 0;
    QColor f = d > 0 ? Lighter(col, 0.55 * d) : Darker(col, -0.5 * d);
    QPolygonF quad;
    quad << a << b << inner[(i + 1) % n] << inner[i];
    p.setBrush(f);
    p.drawPolygon(quad);
  }
  QRectF br = inner.boundingRect();
  QLinearGradient tg(br.topLeft(), br.bottomRight());
  tg.setColorAt(0, Lighter(col, 0.45));
  tg.setColorAt(0.55, col);
  tg.setColorAt(1, Lighter(col, 0.15));
  p.setBrush(tg);
  p.drawPolygon(inner);
  // Facet edges.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Alpha(Lighter(col, 0.7), 0.45), 0.35));
  for (int i = 0; i < n; ++i) p.drawLine(outline[i], inner[i]);
  p.drawPolygon(inner);
  p.setPen(QPen(Darker(col, 0.55), 0.6));
  p.drawPolygon(outline);
  p.restore();
}

QPainterPath Oval(QPointF c, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(c, rx, ry);
  return path;
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& col) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawPath(path);
  p.restore();
}

void Shaded(QPainter& p, const QPainterPath& path, const QColor& col, double outline) {
  QRectF b = path.boundingRect();
  // Places the light by the bounding box. For an 80 x 80 circle with its corner at (10, 14), it
  // lies at (37.2, 38) with radius 48.
  ShadedFill(p, path, col, QPointF(b.left() + b.width() * 0.34, b.top() + b.height() * 0.3),
             std::max(b.width(), b.height()) * 0.6);
  // Drawn after the fill, since the pen is centred on the path and its inner half covers the
  // fill's edge.
  if (outline > 0) Stroke(p, path, Darker(col, 0.6), outline);
}

void Stroke(QPainter& p, const QPainterPath& path, const QColor& col, double width) {
  p.save();
  // Without this, drawPath would also fill the shape with the current brush.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

void Backdrop(QPainter& p, const QRectF& r, const QColor& tint) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, Darker(tint, 0.72));
  g.setColorAt(1, Darker(tint, 0.9));
  p.fillRect(r, g);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Alpha(Darker(tint, 0.6), 0.45), 0.4));
  // The frame is inset by 0.25 and its pen reaches 0.2 to each side, so it stays inside r.
  p.drawRect(r.adjusted(0.25, 0.25, -0.25, -0.25));
  p.restore();
}

}  // namespace art
