#pragma once
// Drawing kit shared by all content pictures: a fixed-seed random source, colour helpers,
// supersampled rendering and the common shaded shapes (balls, gems, stars, hearts).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <string_view>

namespace art {

// SplitMix64: the same numbers on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uni();                        // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)
  int Pick(int n);                     // 0..n-1

 private:
  std::uint64_t state_;
};

std::uint64_t Seed(std::string_view name, int a = 0, int b = 0);

QColor Rgb(unsigned hex);
QColor Hsv(double hueDegrees, double s, double v, double alpha = 1.0);
QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighter(const QColor& c, double t);  // towards white
QColor Darker(const QColor& c, double t);   // towards black
QColor Alpha(const QColor& c, double alpha);

// Draws with fn in a w x h logical space at ss times the size, then scales down with area
// averaging: clean anti-aliased edges at small sizes.
QImage Render(int w, int h, const std::function<void(QPainter&)>& fn, int ss = 4);

// Maps the 100 x 100 design box onto r (the subject drawers work in that box).
void IntoBox(QPainter& p, const QRectF& r);

// Shapes.
QPainterPath Circle(QPointF c, double r);
QPainterPath StarPath(QPointF c, double ro, double ri, int points, double rotDeg = -90);
QPainterPath PolygonPath(QPointF c, double r, int sides, double rotDeg = -90);
QPolygonF PolygonPoints(QPointF c, double rx, double ry, int sides, double rotDeg = -90);
QPainterPath HeartPath(QPointF c, double size);
QPainterPath RoundStarPath(QPointF c, double ro, double ri, int points, double rotDeg = -90);

// Shaded sphere: body gradient lit from the upper left, a rim and a specular spot.
void Ball(QPainter& p, QPointF c, double r, const QColor& col, double gloss = 1.0);
// Fills path with a shaded body as if it were a rounded object of the given radius.
void ShadedFill(QPainter& p, const QPainterPath& path, const QColor& col, QPointF lightAt,
                double radius);
// Round shading and a highlight laid over a disc drawn flat (a patterned ball).
void SphereShade(QPainter& p, QPointF c, double r, double gloss = 0.9);
// A soft specular highlight (white ellipse) at c.
void Shine(QPainter& p, QPointF c, double rx, double ry, double strength = 0.85);
// A four-pointed sparkle.
void Sparkle(QPainter& p, QPointF c, double r, const QColor& col = Qt::white);
// A faceted gem from its outline (convex or nearly so) with a table of the given scale.
void Gem(QPainter& p, const QPolygonF& outline, QPointF centre, const QColor& col,
         double table = 0.52);
// An ellipse path, a flat fill, and a shaded fill lit from the upper left of the path's
// bounds with an outline in a darker tone (no outline when outline is 0).
QPainterPath Oval(QPointF c, double rx, double ry);
void Fill(QPainter& p, const QPainterPath& path, const QColor& col);
void Shaded(QPainter& p, const QPainterPath& path, const QColor& col, double outline);
// Outline stroke helper.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& col, double width);
// A dark tile backdrop: vertical gradient in a dark tint, with a faint inner rim.
void Backdrop(QPainter& p, const QRectF& r, const QColor& tint);

}  // namespace art
