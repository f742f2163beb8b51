// Planets and other space subjects in the 100 x 100 design box.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "tools/art-content/kit.h"
#include "tools/art-content/subjects.h"

namespace art {
namespace {

// Short form of Oval that takes plain numbers, for the many ellipses below.
QPainterPath E(double cx, double cy, double rx, double ry) { return Oval({cx, cy}, rx, ry); }

// Shaded with a line width that suits the 100 unit box; pass 0 for a shape without an outline.
void Body(QPainter& p, const QPainterPath& path, const QColor& col, double outline = 3.0) {
  Shaded(p, path, col, outline);
}

// Night side and a thin lit rim over a planet disc.
void Terminator(QPainter& p, QPointF c, double r, const QColor& a) {
  // The gradient starts up and left of the centre and reaches 1.9 r. The far edge of the disc, at
  // the lower right, lies about 1.64 r away, or 0.86 of the gradient, so the darkest stop is never
  // quite reached and the night side keeps some colour.
  QRadialGradient g(QPointF(c.x() - r * 0.45, c.y() - r * 0.45), r * 1.9);
  g.setColorAt(0.0, QColor(255, 255, 255, 70));
  g.setColorAt(0.35, QColor(0, 0, 0, 0));
  g.setColorAt(0.75, QColor(0, 0, 0, 120));
  g.setColorAt(1.0, QColor(0, 0, 0, 220));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Alpha(Lighter(a, 0.5), 0.55), r * 0.06));
  // Angles are in sixteenths of a degree, anticlockwise from the right: the arc runs from 60 to
  // 160 degrees, over the top towards the left. The box is pulled in by 0.03 r, half the pen
  // width, so the stroke stays within the disc.
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).adjusted(r * 0.03, r * 0.03, -r * 0.03, -r * 0.03), 60 * 16, 100 * 16);
  p.restore();
}

// Fills the whole square around the disc, corners included, so the caller must have clipped to the
// disc first.
void Bands(QPainter& p, QPointF c, double r, const QColor& a, const QColor& b, Rng& rng) {
  p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a);
  // Pick(3) gives 0 to 2, so there are five to seven bands.
  int n = 5 + rng.Pick(3);
  for (int i = 0; i < n; ++i) {
    // Puts each band in the middle of an equal strip. With r = 40, n = 5 and the centre at 50, the
    // strips are 16 high and the first band lies at y = 18.
    double y = c.y() - r + (i + 0.5) * 2 * r / n;
    double h = r * (0.12 + 0.16 * rng.Uni());
    QPainterPath band;
    band.moveTo(c.x() - r, y - h / 2);
    // The lower edge repeats this bend in the opposite direction of travel, with the same offsets,
    // so the band keeps its thickness while it waves.
    band.cubicTo(c.x() - r / 3, y - h / 2 - r * 0.08, c.x() + r / 3, y - h / 2 + r * 0.08, c.x() + r, y - h / 2);
    band.lineTo(c.x() + r, y + h / 2);
    band.cubicTo(c.x() + r / 3, y + h / 2 + r * 0.08, c.x() - r / 3, y + h / 2 - r * 0.08, c.x() - r, y + h / 2);
    band.closeSubpath();
    Fill(p, band, i % 2 ? b : Mix(a, b, 0.45));
  }
}

}  // namespace

// Paints in a fixed order: back half of the ring, surface clipped to the disc, shading, front half
// of the ring. The seed decides the random parts of the surface, and a style above 4 takes the
// default branch.
void Planet(QPainter& p, int style, const QColor& a, const QColor& b, double r, std::uint64_t seed) {
  Rng rng(seed);
  const QPointF c(50, 50);
  QPainterPath disc = E(c.x(), c.y(), r, r);
  // Draws one half of the ring, so the planet can be painted between two calls. It works in
  // coordinates centred on the planet and tilted by 18 degrees.
  auto ring = [&](bool front) {
    p.save();
    p.translate(c);
    p.rotate(-18);
    // Two ellipses in one path leave the inner one empty under the default odd-even rule, which
    // makes a flat ring from 1.28 r to 1.75 r.
    QPainterPath ringPath;
    ringPath.addEllipse(QPointF(0, 0), r * 1.75, r * 0.42);
    ringPath.addEllipse(QPointF(0, 0), r * 1.28, r * 0.26);
    QPainterPath half;
    // y = 0 is the long axis of the tilted ring: the front half keeps what lies below it, the back
    // half what lies above.
    half.addRect(QRectF(-r * 2, front ? 0 : -r, r * 4, r));
    QLinearGradient g(-r * 1.8, 0, r * 1.8, 0);
    g.setColorAt(0, Darker(b, 0.3));
    g.setColorAt(0.4, Lighter(b, 0.4));
    g.setColorAt(1, Darker(b, 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ringPath.intersected(half));
    p.restore();
  };
  if (style == 1) ring(false);
  p.save();
  // The fills, bands, craters and land below run past the edge of the planet; this clip is what
  // makes them round. It has to be lifted again before the front of the ring is drawn.
  p.setClipPath(disc);
  switch (style) {
    case 0:
    case 1:
      Bands(p, c, r, a, b, rng);
      if (style == 0) Fill(p, E(c.x() + r * 0.3, c.y() + r * 0.3, r * 0.22, r * 0.13), Darker(b, 0.25));
      break;
    case 2: {
      p.fillRect(disc.boundingRect(), a);
      for (int i = 0; i < 7; ++i) {
        // Crater radii run from 0.1 r to 0.28 r, or 4 to 11.2 units for r = 40.
        double cr = r * (0.1 + 0.18 * rng.Uni());
        QPointF cc(c.x() + rng.Range(-0.8, 0.8) * r, c.y() + rng.Range(-0.8, 0.8) * r);
        Fill(p, E(cc.x(), cc.y(), cr, cr), Darker(a, 0.28));
        // The lighter floor is smaller and pushed to the lower right, where it just reaches the
        // crater's edge. What stays dark is a crescent at the upper left, the wall turned away
        // from the light.
        Fill(p, E(cc.x() + cr * 0.15, cc.y() + cr * 0.15, cr * 0.8, cr * 0.8), Mix(a, b, 0.3));
      }
      break;
    }
    case 3: {
      p.fillRect(disc.boundingRect(), a);
      for (int i = 0; i < 4; ++i) {
        QPainterPath land;
        QPointF cc(c.x() + rng.Range(-0.7, 0.7) * r, c.y() + rng.Range(-0.7, 0.7) * r);
        for (int k = 0; k < 5; ++k)
          land.addEllipse(cc + QPointF(rng.Range(-0.25, 0.25) * r, rng.Range(-0.2, 0.2) * r),
                          r * rng.Range(0.12, 0.28), r * rng.Range(0.1, 0.22));
        // The five ellipses of a land mass overlap. The winding rule keeps the overlaps filled,
        // where odd-even would cut holes in them.
        land.setFillRule(Qt::WindingFill);
        Fill(p, land, b);
      }
      QPainterPath cloud;
      for (int i = 0; i < 3; ++i) {
        double y = c.y() + rng.Range(-0.6, 0.6) * r;
        cloud.moveTo(c.x() - r * rng.Range(0.2, 0.9), y);
        cloud.quadTo(c.x(), y - r * 0.1, c.x() + r * rng.Range(0.2, 0.9), y + r * 0.05);
      }
      Stroke(p, cloud, QColor(255, 255, 255, 170), r * 0.08);
      break;
    }
    case 4: {
      p.fillRect(disc.boundingRect(), Darker(a, 0.35));
      QPainterPath cracks;
      for (int i = 0; i < 6; ++i) {
        QPointF q(c.x() + rng.Range(-1, 1) * r, c.y() + rng.Range(-1, 1) * r);
        cracks.moveTo(q);
        for (int k = 0; k < 3; ++k) {
          q += QPointF(rng.Range(-0.45, 0.45) * r, rng.Range(-0.45, 0.45) * r);
          cracks.lineTo(q);
        }
      }
      // The same cracks are stroked twice, wide and faint first, then thin and bright, so they
      // seem to glow. The ground was darkened above to set them off.
      Stroke(p, cracks, Alpha(b, 0.45), r * 0.16);
      Stroke(p, cracks, Lighter(b, 0.3), r * 0.06);
      break;
    }
    default: {
      QLinearGradient g(c.x(), c.y() - r, c.x(), c.y() + r);
      g.setColorAt(0, a);
      g.setColorAt(1, b);
      p.fillRect(disc.boundingRect(), g);
      // The caps are centred close to the edge of the disc, so the clip leaves only their inner
      // parts: the upper one reaches down to 0.65 r above the centre.
      Fill(p, E(c.x(), c.y() - r * 0.95, r * 0.75, r * 0.3), QColor(250, 252, 255, 230));
      Fill(p, E(c.x(), c.y() + r * 0.97, r * 0.6, r * 0.22), QColor(250, 252, 255, 210));
      QPainterPath swirl;
      swirl.moveTo(c.x() - r, c.y() + r * 0.1);
      swirl.cubicTo(c.x() - r * 0.3, c.y() - r * 0.25, c.x() + r * 0.3, c.y() + r * 0.35, c.x() + r, c.y() - r * 0.05);
      Stroke(p, swirl, Alpha(Lighter(a, 0.5), 0.6), r * 0.09);
      break;
    }
  }
  p.restore();
  // Comes after the restore, since the shading covers the disc by itself, and before the front
  // ring, which must not be darkened.
  Terminator(p, c, r, a);
  if (style == 1) ring(true);
}

// The outer save and restore keep the moves, turns, pens and brushes of the cases from reaching
// the caller. Values from 15 up draw the galaxy.
void SpaceThing(QPainter& p, int thing) {
  p.save();
  const QColor ink(30, 26, 40);
  switch (thing) {
    case 0: Planet(p, 0, Rgb(0xe8b070), Rgb(0xb0603a), 40, 11); break;
    // The smaller radius makes room for the ring: 1.75 x 26 = 45.5, which fits in the 50 units
    // from the centre to the edge of the box.
    case 1: Planet(p, 1, Rgb(0xf0d890), Rgb(0xd8a860), 26, 12); break;
    case 2: Planet(p, 2, Rgb(0xb8b8c0), Rgb(0xe8e8f0), 40, 13); break;
    case 3: Planet(p, 3, Rgb(0x2a7ae0), Rgb(0x4ac05a), 40, 14); break;
    case 4: Planet(p, 4, Rgb(0x8a2a1a), Rgb(0xffb030), 40, 15); break;
    case 5: Planet(p, 5, Rgb(0x9ad8f0), Rgb(0x5a7ae0), 40, 16); break;
    case 6: {  // sun
      p.save();
      p.setPen(Qt::NoPen);
      QRadialGradient glow(QPointF(50, 50), 48);
      // Inside half the radius the glow has one even colour, and that part is hidden by the sun
      // anyway; the fade shows between and beyond the rays.
      glow.setColorAt(0.5, QColor(255, 190, 40, 160));
      glow.setColorAt(1, QColor(255, 120, 20, 0));
      p.setBrush(glow);
      p.drawEllipse(QPointF(50, 50), 48, 48);
      p.restore();
      Body(p, RoundStarPath({50, 50}, 44, 34, 12, -90), Rgb(0xffa020), 2.4);
      Body(p, E(50, 50, 28, 28), Rgb(0xffd83a), 2.4);
      Shine(p, QPointF(40, 40), 8, 6, 0.7);
      break;
    }
    case 7: {  // crescent moon with a star
      // A second ellipse, moved right and up, is cut away; the crescent that is left is thickest
      // at the lower left.
      QPainterPath moon = E(46, 52, 38, 38).subtracted(E(66, 42, 32, 32));
      Body(p, moon, Rgb(0xffe27a), 3.0);
      Body(p, StarPath({76, 70}, 12, 5, 5), Rgb(0xfff0b0), 2.0);
      break;
    }
    case 8: {  // rocket
      // The rocket is built upright around (0, 0) and turned as a whole by 35 degrees. Flame and
      // fins come first so that the body covers their inner edges.
      p.translate(50, 50);
      p.rotate(35);
      QPainterPath flame;
      flame.moveTo(-9, 28);
      flame.quadTo(0, 56, 9, 28);
      flame.closeSubpath();
      Body(p, flame, Rgb(0xff8a20), 0);
      QPainterPath fin;
      fin.moveTo(-12, 8); fin.lineTo(-24, 30); fin.lineTo(-10, 26); fin.closeSubpath();
      fin.moveTo(12, 8); fin.lineTo(24, 30); fin.lineTo(10, 26); fin.closeSubpath();
      Body(p, fin, Rgb(0xe83a3a), 2.4);
      QPainterPath body;
      body.moveTo(0, -44);
      body.cubicTo(18, -30, 16, 10, 12, 28);
      body.lineTo(-12, 28);
      body.cubicTo(-16, 10, -18, -30, 0, -44);
      Body(p, body, Rgb(0xe8ecf4), 2.6);
      // Starts at the same tip as the body, so the red cap sits over its upper end.
      QPainterPath nose;
      nose.moveTo(0, -44);
      nose.cubicTo(10, -37, 13, -30, 14, -24);
      nose.lineTo(-14, -24);
      nose.cubicTo(-13, -30, -10, -37, 0, -44);
      Body(p, nose, Rgb(0xe83a3a), 2.2);
      Body(p, E(0, -6, 8, 8), Rgb(0x3aa8e8), 2.4);
      Shine(p, QPointF(-3, -9), 3, 3, 0.9);
      break;
    }
    case 9: {  // saucer
      Body(p, E(50, 44, 18, 16), Rgb(0x8ae8f0), 2.4);
      Body(p, E(50, 58, 44, 14), Rgb(0xa8b0c0), 2.8);
      // Five lights, 15 apart, from x = 20 to x = 80.
      for (int i = -2; i <= 2; ++i) Fill(p, E(50 + i * 15, 60, 4, 3), Rgb(0xffd83a));
      QPainterPath beam;
      beam.moveTo(38, 70); beam.lineTo(62, 70); beam.lineTo(74, 96); beam.lineTo(26, 96); beam.closeSubpath();
      Fill(p, beam, QColor(255, 250, 160, 90));
      Shine(p, QPointF(44, 38), 5, 4, 0.8);
      break;
    }
    case 10: {  // comet
      QPainterPath tail;
      tail.moveTo(64, 30);
      tail.quadTo(30, 40, 4, 92);
      tail.quadTo(44, 62, 76, 50);
      tail.closeSubpath();
      // The gradient runs along the tail, from the head to full transparency near the tip. The
      // head is drawn later and hides the wide end.
      QLinearGradient g(70, 40, 10, 90);
      g.setColorAt(0, QColor(140, 220, 255, 230));
      g.setColorAt(1, QColor(140, 120, 255, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawPath(tail);
      Body(p, E(70, 38, 16, 16), Rgb(0xc8f0ff), 2.4);
      Sparkle(p, {24, 22}, 7);
      Sparkle(p, {86, 80}, 5);
      break;
    }
    case 11: Body(p, RoundStarPath({50, 53}, 46, 21, 5), Rgb(0xffcc1e), 3.0);
             Shine(p, QPointF(42, 42), 8, 6, 0.8); break;
    case 12: {  // alien
      // s is -1 for the left side and 1 for the right, which mirrors each offset about x = 50.
      for (int s : {-1, 1}) {
        QPainterPath ant;
        ant.moveTo(50 + s * 12, 24);
        ant.quadTo(50 + s * 18, 12, 50 + s * 26, 8);
        Stroke(p, ant, Rgb(0x3a8a2a), 3.0);
        Body(p, E(50 + s * 26, 8, 5, 5), Rgb(0xffd83a), 2.0);
      }
      QPainterPath head;
      head.moveTo(50, 18);
      head.cubicTo(86, 18, 90, 56, 50, 92);
      head.cubicTo(10, 56, 14, 18, 50, 18);
      Body(p, head, Rgb(0x7ad84a));
      for (int s : {-1, 1}) {
        // Each eye needs its own move and tilt, so the state is restored before the next one.
        p.save();
        p.translate(50 + s * 16, 52);
        p.rotate(s * 25);
        Fill(p, E(0, 0, 9, 13), ink);
        Fill(p, E(-3, -5, 3, 3), Qt::white);
        p.restore();
      }
      QPainterPath m;
      m.moveTo(43, 74);
      m.quadTo(50, 79, 57, 74);
      Stroke(p, m, ink, 2.4);
      break;
    }
    case 13: {  // satellite
      p.translate(50, 50);
      p.rotate(-30);
      for (int s : {-1, 1}) {
        // The panels span -46 to -14 and 14 to 46, ending where the core begins. The core is drawn
        // last and covers both joints.
        QRectF panel(s < 0 ? -46 : 14, -10, 32, 20);
        QPainterPath pp;
        pp.addRect(panel);
        Body(p, pp, Rgb(0x2a5ad8), 2.2);
        QPainterPath grid;
        // Lines at 8, 16 and 24 units split the 32 wide panel into four cells.
        for (int k = 1; k < 4; ++k) { grid.moveTo(panel.left() + k * 8, panel.top()); grid.lineTo(panel.left() + k * 8, panel.bottom()); }
        grid.moveTo(panel.left(), 0); grid.lineTo(panel.right(), 0);
        Stroke(p, grid, Rgb(0x9ac0ff), 1.2);
      }
      QPainterPath core;
      core.addRoundedRect(QRectF(-14, -16, 28, 32), 4, 4);
      Body(p, core, Rgb(0xf0c040), 2.4);
      QPainterPath dish;
      dish.moveTo(-10, -16);
      dish.quadTo(0, -34, 10, -16);
      Stroke(p, dish, Rgb(0xd8dce4), 3.0);
      break;
    }
    case 14: {  // helmet
      Body(p, E(50, 50, 40, 40), Rgb(0xf2f4f8));
      QPainterPath visor;
      visor.addRoundedRect(QRectF(24, 32, 52, 36), 16, 16);
      QLinearGradient g(24, 32, 76, 68);
      g.setColorAt(0, Rgb(0x6ac8ff));
      g.setColorAt(1, Rgb(0x2a3aa0));
      p.setPen(QPen(Rgb(0x8a94a8), 3));
      p.setBrush(g);
      p.drawPath(visor);
      Shine(p, QPointF(38, 42), 8, 5, 0.85);
      Fill(p, E(50, 84, 14, 4), Rgb(0xe83a3a));
      break;
    }
    default: {  // galaxy
      QRadialGradient core(QPointF(50, 50), 44);
      // The last stop is fully transparent and lies at radius 44, inside the drawn circle of 46,
      // so no hard edge shows.
      core.setColorAt(0, QColor(255, 250, 220));
      core.setColorAt(0.2, QColor(255, 180, 240, 220));
      core.setColorAt(0.6, QColor(120, 80, 220, 120));
      core.setColorAt(1, QColor(40, 20, 120, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(core);
      p.drawEllipse(QPointF(50, 50), 46, 46);
      for (int arm = 0; arm < 2; ++arm) {
        QPainterPath a;
        for (int i = 0; i <= 40; ++i) {
          // Each arm runs from radius 4 to 44 while turning 3.6 radians, about 206 degrees. The
          // second starts half a turn on, and the factor 0.8 on y flattens the disc.
          double t = i / 40.0, ang = arm * M_PI + t * 3.6, rr = 4 + t * 40;
          QPointF q(50 + rr * std::cos(ang), 50 + rr * std::sin(ang) * 0.8);
          if (i == 0) a.moveTo(q); else a.lineTo(q);
        }
        Stroke(p, a, QColor(255, 230, 255, 200), 5);
        Stroke(p, a, QColor(255, 255, 255, 230), 1.8);
      }
      Sparkle(p, {20, 20}, 5);
      Sparkle(p, {82, 78}, 4);
      break;
    }
  }
  p.restore();
}

}  // namespace art
