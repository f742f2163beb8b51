// The ball games' own pictures: the PYGOpic spheres, the empty-cell textures of the first
// ball game, and the tall Large Drop pictures (ball families, reward wallpapers, the loss
// picture).
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

#include "tools/art-content/art.h"
#include "tools/art-content/kit.h"
#include "tools/art-content/subjects.h"

namespace art {
namespace {

// The size of a Large Drop picture. Much of the drawing below uses plain numbers that follow from
// it, such as the centre x 34.5 = 69 / 2, so changing these two constants alone would not rescale
// the pictures.
constexpr double kW = 69, kH = 96;

QPainterPath E(QPointF c, double rx, double ry) { return Oval(c, rx, ry); }

// Unlike the helper of the same name for the animals, this one has no default outline width. Both
// sit in unnamed namespaces, so they do not clash.
void Body(QPainter& p, const QPainterPath& path, const QColor& col, double outline) {
  Shaded(p, path, col, outline);
}

// Golden-angle hues: neighbours in a family are far apart on the colour wheel.
QColor FamilyColour(int i, double s = 0.78, double v = 0.95) {
  // The hue moves on by 137.508 degrees per index: 0 gives 8, 1 gives 145.5, 2 gives 283 and 3
  // wraps round to 60.5.
  double hue = std::fmod(i * 137.508 + 8, 360.0);
  // Integer division makes groups of seven: indexes 0 to 6 keep s and v, 7 to 13 lose 0.12 of
  // saturation, 14 to 20 lose 0.12 of brightness, and then it starts again.
  double sv = (i / 7) % 3;
  return Hsv(hue, s - 0.12 * (sv == 1), v - 0.12 * (sv == 2));
}

// A dark cell backdrop with a soft glow of the object's colour.
void CellBack(QPainter& p, const QColor& col, double w = kW, double h = kH) {
  // Only the hue of col goes into this gradient; saturation and brightness are fixed, so the cell
  // stays dark behind a bright ball. hueF() is a fraction of a turn, hence the factor 360.
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, Hsv(col.hueF() * 360, 0.45, 0.16));
  g.setColorAt(1, Hsv(col.hueF() * 360, 0.5, 0.07));
  p.fillRect(QRectF(0, 0, w, h), g);
  // For the 69-wide cell the glow's radius is about 43: it fades out before the top and bottom
  // edges but is cut at the sides.
  QRadialGradient glow(QPointF(w / 2, h / 2), w * 0.62);
  glow.setColorAt(0, Alpha(col, 0.28));
  glow.setColorAt(1, Alpha(col, 0));
  p.fillRect(QRectF(0, 0, w, h), glow);
  p.save();
  p.setPen(QPen(Alpha(Lighter(col, 0.2), 0.22), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5);
  p.restore();
}

// Draws fn at every offset that makes its marks wrap around the edges of a w x h tile.
void Wrapped(QPainter& p, double w, double h, const std::function<void()>& fn) {
  // Nine copies are drawn, shifted by one tile each way, so a mark that crosses the right edge
  // comes back in at the left. fn runs nine times and must draw the same thing each time, so
  // callers take their random numbers before the call and not inside fn.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      p.save();
      p.translate(dx * w, dy * h);
      fn();
      p.restore();
    }
}

// Flat patterns on a disc, for the spheres.
void DiscPattern(QPainter& p, int pattern, QPointF c, double r, const QColor& a, const QColor& b, int seed) {
  // The clip lets patterns be drawn larger than the disc. Pattern 0 and unknown numbers draw
  // nothing, a is used only by the bullseye, and seed only by the glitter.
  p.save();
  p.setClipPath(E(c, r, r));
  p.setPen(Qt::NoPen);
  switch (pattern) {
    case 1:  // band
      p.fillRect(QRectF(c.x() - r, c.y() - r * 0.45, 2 * r, r * 0.9), b);
      break;
    case 2:  // dots
      p.setBrush(b);
      for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
          if ((x + y) % 2 == 0) p.drawEllipse(c + QPointF(x * r * 0.48, y * r * 0.48), r * 0.15, r * 0.15);
      break;
    case 3: {  // swirl
      QPainterPath s;
      s.moveTo(c + QPointF(-r, r * 0.2));
      s.cubicTo(c + QPointF(-r * 0.3, -r * 0.9), c + QPointF(r * 0.3, r * 0.9), c + QPointF(r, -r * 0.2));
      s.lineTo(c + QPointF(r, r));
      s.lineTo(c + QPointF(-r, r));
      s.closeSubpath();
      p.setBrush(b);
      p.drawPath(s);
      break;
    }
    case 4: p.setBrush(b); p.drawPath(StarPath(c + QPointF(0, r * 0.05), r * 0.7, r * 0.3, 5)); break;
    case 5:  // bullseye
      // The largest disc goes first, or it would cover the smaller ones. From outside in the
      // colours are b, a, b.
      for (int k = 3; k >= 1; --k) {
        p.setBrush(k % 2 ? b : a);
        p.drawEllipse(c, r * k / 3.4, r * k / 3.4);
      }
      break;
    case 6:  // checks
      // Six squares of r / 2.5 span 2.4 r, enough to cover the disc, and the clip cuts off the
      // rest.
      for (int y = -3; y < 3; ++y)
        for (int x = -3; x < 3; ++x)
          if ((x + y) & 1) p.fillRect(QRectF(c.x() + x * r / 2.5, c.y() + y * r / 2.5, r / 2.5, r / 2.5), b);
      break;
    case 7: p.fillRect(QRectF(c.x() - r, c.y(), 2 * r, r), b); break;  // two-tone
    case 8: p.setBrush(b); p.drawPath(HeartPath(c + QPointF(0, r * 0.05), r * 0.58)); break;
    case 9: {  // spiral
      QPainterPath s;
      for (int i = 0; i <= 60; ++i) {
        // The line makes 2.4 turns in 60 straight steps, 14.4 degrees each, while the radius grows
        // from 0 to 0.95 r.
        double t = i / 60.0, ang = t * 2.4 * 2 * M_PI, rr = r * 0.95 * t;
        QPointF q = c + QPointF(rr * std::cos(ang), rr * std::sin(ang));
        if (i == 0) s.moveTo(q); else s.lineTo(q);
      }
      Stroke(p, s, b, r * 0.2);
      break;
    }
    case 10:  // quarters
      p.setBrush(b);
      for (int k = 0; k < 2; ++k) {
        QPainterPath w;
        w.moveTo(c);
        // arcTo counts its angles anticlockwise from three o'clock, so 45 to 135 degrees is the
        // upper wedge and 225 to 315 the lower one. Left and right keep the ball's own colour.
        w.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45 + k * 180, 90);
        w.closeSubpath();
        p.drawPath(w);
      }
      break;
    case 11: {  // glitter
      // Seeded with the ball's index, so each glitter ball gets a scatter of its own.
      Rng rng(Seed("glitter", seed));
      for (int i = 0; i < 14; ++i) {
        p.setBrush(Alpha(b, rng.Range(0.5, 1)));
        p.drawEllipse(c + QPointF(rng.Range(-r, r), rng.Range(-r, r)), r * 0.08, r * 0.08);
      }
      Sparkle(p, c + QPointF(r * 0.3, r * 0.2), r * 0.35, b);
      break;
    }
    case 12:  // ring
      Stroke(p, E(c, r * 0.6, r * 0.6), b, r * 0.22);
      break;
    case 13: {  // stripes
      // k takes -3, -1, 1 and 3, which leaves gaps as wide as the stripes.
      for (int k = -3; k <= 3; k += 2) p.fillRect(QRectF(c.x() - r, c.y() + k * r * 0.25, 2 * r, r * 0.25), b);
      break;
    }
    default: break;
  }
  p.restore();
}

// ---------------------------------------------------------------- Large Drop ball families
void Balloon(QPainter& p, int i) {
  // Eight hues times seven patterns: no two balloons share both.
  const int row = i / 8;
  // For i = 19, row is 2: hue 3 * 45 + 4 + 10 = 149, saturation 0.82 as the row is even,
  // brightness 0.85, and pattern 2, the dots. The extra 5 degrees per row keep equal columns of
  // different rows apart.
  QColor c = Hsv((i % 8) * 45 + 4 + row * 5, row % 2 ? 0.7 : 0.82, row % 3 == 2 ? 0.85 : 0.96);
  CellBack(p, c);
  QPainterPath str;
  str.moveTo(34.5, 72);
  str.cubicTo(28, 80, 41, 86, 33, 95);
  Stroke(p, str, QColor(235, 235, 240, 200), 1.0);
  QPainterPath knot;
  knot.moveTo(34.5, 67);
  knot.lineTo(30.5, 73);
  knot.lineTo(38.5, 73);
  knot.closeSubpath();
  Fill(p, knot, Darker(c, 0.3));
  QPainterPath body;
  body.moveTo(34.5, 68);
  body.cubicTo(14, 60, 8, 40, 10, 30);
  body.cubicTo(12, 12, 24, 6, 34.5, 6);
  body.cubicTo(45, 6, 57, 12, 59, 30);
  body.cubicTo(61, 40, 55, 60, 34.5, 68);
  // The body is filled without its outline here. The pattern follows, clipped to the body, and
  // then the outline, so that the pattern cannot paint over it.
  ShadedFill(p, body, c, QPointF(24, 20), 34);
  int pattern = row % 7;
  QColor b = Lighter(c, 0.75);
  p.save();
  p.setClipPath(body);
  p.setPen(Qt::NoPen);
  switch (pattern) {
    case 1: for (int k = 0; k < 4; ++k) p.fillRect(QRectF(0, 14 + k * 14, kW, 5), Alpha(b, 0.7)); break;
    case 2:
      p.setBrush(Alpha(b, 0.8));
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) p.drawEllipse(QPointF(16 + x * 12 + (y % 2) * 6, 16 + y * 12), 2.6, 2.6);
      break;
    case 3: p.setBrush(Alpha(b, 0.85)); p.drawPath(StarPath({34.5, 36}, 14, 6, 5)); break;
    case 4: p.setBrush(Alpha(b, 0.85)); p.drawPath(HeartPath({34.5, 37}, 11)); break;
    case 5: {
      QPainterPath z;
      z.moveTo(0, 40);
      // The points alternate between y = 32 and 40 and run from x = 4.5 to 67.5; the clip to the
      // balloon trims the ends.
      for (int k = 0; k < 8; ++k) z.lineTo(k * 9 + 4.5, k % 2 ? 40 : 32);
      Stroke(p, z, Alpha(b, 0.8), 3.2);
      break;
    }
    case 6: {
      QPainterPath smile;
      smile.moveTo(24, 40);
      smile.quadTo(34.5, 50, 45, 40);
      Stroke(p, smile, Darker(c, 0.6), 2.4);
      p.setBrush(Darker(c, 0.6));
      p.drawEllipse(QPointF(27, 29), 2.6, 3.4);
      p.drawEllipse(QPointF(42, 29), 2.6, 3.4);
      break;
    }
    default: break;
  }
  p.restore();
  Stroke(p, body, Darker(c, 0.5), 1.1);
  Shine(p, QPointF(24, 20), 7, 10, 0.85);
}

void TallGem(QPainter& p, int i) {
  const unsigned cols[11] = {0xe8203a, 0x2a6af0, 0x20c060, 0xffcc20, 0xa040e8, 0xff7a1a,
                             0x20d0d8, 0xff5ab0, 0xe8f0ff, 0x9ae030, 0x6a3a9a};
  // Eleven colours and four cuts have no common factor, so the pair of colour and cut first
  // repeats after 44 gems.
  QColor c = Rgb(cols[i % 11]);
  CellBack(p, c);
  QPointF ctr(34.5, 48);
  QPolygonF o;
  switch (i % 4) {
    case 0:  // long hexagon
      o << QPointF(34.5, 8) << QPointF(58, 26) << QPointF(58, 70) << QPointF(34.5, 88) << QPointF(11, 70) << QPointF(11, 26);
      break;
    case 1: o = PolygonPoints(ctr, 25, 38, 8, -90); break;
    case 2:  // emerald cut
      o << QPointF(22, 12) << QPointF(47, 12) << QPointF(58, 23) << QPointF(58, 73) << QPointF(47, 84)
        << QPointF(22, 84) << QPointF(11, 73) << QPointF(11, 23);
      break;
    default: o = PolygonPoints(ctr, 22, 40, 4, -90); break;  // kite
  }
  Gem(p, o, ctr, c, 0.5);
  Sparkle(p, {24, 24}, 7);
  Sparkle(p, {48, 66}, 4);
}

void Potion(QPainter& p, int i) {
  QColor c = FamilyColour(i * 5 + 2);
  CellBack(p, c);
  int shape = i % 4;
  QPainterPath glass;
  switch (shape) {
    case 0: glass.addEllipse(QPointF(34.5, 62), 25, 25); glass.addRect(QRectF(27, 20, 15, 22)); break;
    case 1: {  // conical flask
      glass.moveTo(27, 20); glass.lineTo(42, 20); glass.lineTo(42, 40); glass.lineTo(60, 84);
      glass.quadTo(61, 88, 56, 88); glass.lineTo(13, 88); glass.quadTo(8, 88, 9, 84); glass.lineTo(27, 40);
      glass.closeSubpath();
      break;
    }
    case 2: glass.addRoundedRect(QRectF(14, 36, 41, 52), 10, 10); glass.addRect(QRectF(26, 18, 17, 22)); break;
    default: glass.addPath(HeartPath({34.5, 62}, 25)); glass.addRect(QRectF(28, 20, 13, 26)); break;
  }
  // The bottle is made of a belly and a neck that overlap. The winding rule and simplified() merge
  // them into one shape; otherwise the overlap would be a hole and the outline would run through
  // the join.
  glass.setFillRule(Qt::WindingFill);
  glass = glass.simplified();
  Fill(p, glass, QColor(210, 230, 255, 50));
  p.save();
  p.setClipPath(glass);
  QLinearGradient liq(0, 48, 0, 92);
  liq.setColorAt(0, Lighter(c, 0.25));
  liq.setColorAt(1, Darker(c, 0.35));
  // The liquid is a plain block with a wavy top at about y = 52 that reaches beyond the glass on
  // both sides. The clip gives it the shape of the bottle, whichever of the four it is.
  QPainterPath wave;
  wave.moveTo(0, 52);
  wave.quadTo(17, 47, 34.5, 52);
  wave.quadTo(52, 57, 69, 52);
  wave.lineTo(69, 96);
  wave.lineTo(0, 96);
  wave.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(liq);
  p.drawPath(wave);
  Rng rng(Seed("potion", i));
  for (int k = 0; k < 6; ++k) {
    double br = rng.Range(1.2, 3.2);
    p.setBrush(QColor(255, 255, 255, 120));
    // The centres stay at y = 58 or lower, so the bubbles keep below the liquid's surface.
    p.drawEllipse(QPointF(rng.Range(18, 51), rng.Range(58, 84)), br, br);
  }
  p.restore();
  // Stroked after the clip is lifted, or the outer half of the line would be cut away.
  Stroke(p, glass, QColor(230, 240, 255, 220), 1.6);
  QPainterPath cork;
  // The cork is 4 units wider than the neck of the round, conical and square bottles: shape 2 has
  // a 17-unit neck and a 21-unit cork.
  cork.addRoundedRect(QRectF(shape == 2 ? 24 : 25, 10, shape == 2 ? 21 : 19, 11), 3, 3);
  Body(p, cork, QColor(184, 132, 84), 1.0);
  QPainterPath gl;
  gl.moveTo(shape == 1 ? 26 : 18, shape == 1 ? 50 : 56);
  gl.quadTo(shape == 1 ? 20 : 16, 66, shape == 1 ? 18 : 22, 78);
  Stroke(p, gl, QColor(255, 255, 255, 170), 2.4);
  // From the twelfth potion on a sparkle is added, which sets these apart from the earlier ones of
  // the same shape.
  if (i >= 11) Sparkle(p, {52, 30}, 5, Lighter(c, 0.6));
}

void IceCream(QPainter& p, int i) {
  const unsigned flav[18] = {0xffa0c0, 0x9af0c8, 0x8a5234, 0xfff0c8, 0x9ab0ff, 0xfff06a,
                             0xffa040, 0xc08af0, 0xff5a5a, 0x6ad0f0, 0xc8f06a, 0xf0c89a,
                             0xff7ad8, 0x4ac08a, 0xd8d8e0, 0xffd040, 0x5a6af0, 0xe84a8a};
  QColor c = Rgb(flav[i % 18]);
  CellBack(p, c);
  QPainterPath cone;
  cone.moveTo(16, 50);
  cone.lineTo(53, 50);
  cone.lineTo(34.5, 92);
  cone.closeSubpath();
  Body(p, cone, QColor(222, 168, 96), 1.2);
  p.save();
  p.setClipPath(cone);
  QPainterPath hatch;
  // Thirteen lines in each direction, 7 units apart, run well past the cone; the clip keeps the
  // waffle pattern inside it.
  for (int k = -6; k <= 6; ++k) {
    hatch.moveTo(34.5 + k * 7 - 30, 40); hatch.lineTo(34.5 + k * 7 + 30, 100);
    hatch.moveTo(34.5 + k * 7 + 30, 40); hatch.lineTo(34.5 + k * 7 - 30, 100);
  }
  Stroke(p, hatch, QColor(160, 104, 50, 200), 1.2);
  p.restore();
  // Every third ice cream has a single scoop. The second flavour lies seven places further on in a
  // list of 18, so it never equals the first.
  bool two = i % 3 != 0;
  QColor c2 = Rgb(flav[(i + 7) % 18]);
  if (two) Body(p, RoundStarPath({34.5, 30}, 19, 16.5, 9, -90), c2, 1.2);
  // A single scoop sits 8 units higher, and the drips, the shine and the sprinkles all follow top.
  // The upper scoop is already painted by now, so the lower one overlaps it.
  double top = two ? 46 : 38;
  QPainterPath drip;
  drip.moveTo(13, top);
  drip.lineTo(13, top + 6);
  // Four drips of 10.75 units lead from x = 13 to 56, where the next line goes back up. The odd
  // ones hang lower. The scoop painted afterwards hides their upper part.
  for (int k = 0; k < 4; ++k) {
    double x = 13 + k * 10.75;
    drip.cubicTo(x + 2, top + 15 + (k % 2) * 5, x + 8.5, top + 15 + (k % 2) * 5, x + 10.75, top + 6);
  }
  drip.lineTo(56, top);
  drip.closeSubpath();
  Fill(p, drip, Darker(c, 0.08));
  Stroke(p, drip, Darker(c, 0.5), 1.0);
  Body(p, E(QPointF(34.5, top), 22, 17), c, 1.2);
  Shine(p, QPointF(26, top - 7), 6, 4, 0.7);
  // Even numbers get a cherry and odd ones sprinkles, independently of the number of scoops: 6 is
  // one scoop with a cherry, 4 is two scoops with a cherry.
  if (i % 2 == 0) {  // cherry
    // The cherry's centre lies close to the top edge of the upper scoop, 30 - 19 = 11, or of the
    // single one, 38 - 17 = 21.
    double y = (two ? 12 : 19);
    Ball(p, QPointF(34.5, y), 6, QColor(220, 24, 40), 1);
    QPainterPath st;
    st.moveTo(35, y - 5);
    st.quadTo(38, y - 10, 43, y - 11);
    Stroke(p, st, QColor(90, 60, 30), 1.4);
  } else {  // sprinkles
    Rng rng(Seed("sprinkles", i));
    const QColor spr[] = {Qt::white, QColor(255, 220, 60), QColor(90, 200, 255), QColor(255, 90, 140), QColor(120, 230, 120)};
    for (int k = 0; k < 10; ++k) {
      QPointF q(rng.Range(20, 49), top + rng.Range(-12, 4));
      double a = rng.Range(0, M_PI);
      QPainterPath s;
      s.moveTo(q);
      s.lineTo(q + QPointF(std::cos(a) * 3, std::sin(a) * 3));
      Stroke(p, s, spr[k % 5], 1.4);
    }
  }
}

void Ornament(QPainter& p, int i) {
  // Seven hues; the pattern moves on with each round of hues, so hue and pattern never repeat.
  const int h = i % 7, row = i / 7;
  // For i = 16, h and row are both 2: hue 102.86 + 12 + 14 = 128.86. The pattern below is (2 * 3 +
  // 2) % 7 = 1, the zigzags, and since 16 / 5 = 3 is odd they are cream.
  QColor c = Hsv(h * 51.43 + 12 + row * 7, row % 2 ? 0.68 : 0.8, 0.9);
  CellBack(p, c);
  QPainterPath hook;
  hook.moveTo(34.5, 0);
  hook.lineTo(34.5, 16);
  Stroke(p, hook, QColor(220, 200, 140), 1.2);
  QPainterPath cap;
  cap.addRoundedRect(QRectF(27, 20, 15, 9), 2, 2);
  Body(p, cap, QColor(220, 186, 90), 0.8);
  Stroke(p, E({34.5, 17.5}, 3.5, 3.5), QColor(220, 186, 90), 1.3);
  QPointF ctr(34.5, 58);
  double r = 29;
  // Three layers make the ball: its body, the flat pattern clipped to it, and at the end
  // SphereShade on top, which lets the pattern look curved.
  Ball(p, ctr, r, c, 0);
  QColor b = (i / 5) % 2 ? QColor(255, 240, 200) : Lighter(c, 0.7);
  // Within a row of seven all patterns occur once; from one row to the next the same column moves
  // on by three patterns.
  int pattern = (row * 3 + h) % 7;
  p.save();
  p.setClipPath(E(ctr, r, r));
  p.setPen(Qt::NoPen);
  switch (pattern) {
    case 0: p.fillRect(QRectF(0, 52, kW, 12), Alpha(b, 0.85)); break;
    case 1: {
      QPainterPath z;
      z.moveTo(0, 58);
      for (int k = 0; k < 9; ++k) z.lineTo(k * 8 + 4, k % 2 ? 58 : 48);
      Stroke(p, z, b, 3);
      QPainterPath z2;
      z2.moveTo(0, 72);
      for (int k = 0; k < 9; ++k) z2.lineTo(k * 8 + 4, k % 2 ? 72 : 64);
      Stroke(p, z2, b, 2);
      break;
    }
    case 2:
      p.setBrush(b);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) p.drawEllipse(QPointF(12 + x * 11 + (y % 2) * 5.5, 36 + y * 11), 2.4, 2.4);
      break;
    case 3: {  // snowflake
      QPainterPath s;
      // Six arms of length 15, 60 degrees apart. Each has two side branches of length 5 that start
      // at 9 units from the centre and spread 0.8 radians to either side.
      for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3;
        QPointF tip = ctr + QPointF(std::cos(a) * 15, std::sin(a) * 15);
        s.moveTo(ctr); s.lineTo(tip);
        QPointF mid = ctr + QPointF(std::cos(a) * 9, std::sin(a) * 9);
        s.moveTo(mid); s.lineTo(mid + QPointF(std::cos(a + 0.8) * 5, std::sin(a + 0.8) * 5));
        s.moveTo(mid); s.lineTo(mid + QPointF(std::cos(a - 0.8) * 5, std::sin(a - 0.8) * 5));
      }
      Stroke(p, s, b, 2.2);
      break;
    }
    case 4:
      p.setBrush(b);
      p.drawPath(StarPath(ctr, 14, 6, 5));
      break;
    case 5:
      for (int k = 0; k < 3; ++k) p.fillRect(QRectF(0, 40 + k * 14, kW, 5), Alpha(b, 0.85));
      break;
    default:
      p.setBrush(b);
      p.drawPath(HeartPath(ctr, 12));
      break;
  }
  p.restore();
  SphereShade(p, ctr, r, 0.9);
}

void UprightRocket(QPainter& p, int i) {
  QColor c = FamilyColour(i * 2 + 3, 0.75, 0.92);
  CellBack(p, c);
  Rng rng(Seed("rocketstars", i));
  // The pen stays off for the flame too, which would otherwise get an outline.
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 14; ++k) {
    p.setBrush(QColor(255, 255, 255, 80 + rng.Pick(150)));
    p.drawEllipse(QPointF(rng.Range(2, 67), rng.Range(2, 94)), 0.6, 0.6);
  }
  QPainterPath flame;
  flame.moveTo(25, 76);
  // The control point at y = 104 is below the cell, but the curve goes only half way to it: the
  // flame's tip is at y = 90.
  flame.quadTo(34.5, 104, 44, 76);
  flame.closeSubpath();
  QLinearGradient fg(0, 76, 0, 96);
  fg.setColorAt(0, QColor(255, 240, 140));
  fg.setColorAt(1, QColor(255, 90, 20, 0));
  p.setBrush(fg);
  p.drawPath(flame);
  // Body and fins take family colours six steps apart, so they differ in hue.
  QColor fin = FamilyColour(i * 2 + 9, 0.8, 0.85);
  QPainterPath fins;
  fins.moveTo(20, 56); fins.lineTo(8, 82); fins.lineTo(22, 76); fins.closeSubpath();
  fins.moveTo(49, 56); fins.lineTo(61, 82); fins.lineTo(47, 76); fins.closeSubpath();
  // The fins come before the hull, which covers their inner edges.
  Body(p, fins, fin, 1.2);
  QPainterPath body;
  body.moveTo(34.5, 6);
  body.cubicTo(54, 22, 52, 60, 47, 78);
  body.lineTo(22, 78);
  body.cubicTo(17, 60, 15, 22, 34.5, 6);
  Body(p, body, i % 3 == 0 ? QColor(236, 240, 246) : c, 1.4);
  // Every third rocket is white with a coloured nose and a band. The clip gives these plain
  // rectangles the curve of the hull, and since they also cover the inner half of its outline,
  // that is stroked again.
  if (i % 3 == 0) {
    p.save();
    p.setClipPath(body);
    p.fillRect(QRectF(0, 6, kW, 18), c);
    p.fillRect(QRectF(0, 64, kW, 6), c);
    p.restore();
    Stroke(p, body, Darker(c, 0.5), 1.4);
  }
  Body(p, E({34.5, 38}, 8, 8), QColor(60, 170, 240), 2.0);
  Stroke(p, E({34.5, 38}, 8, 8), QColor(220, 224, 232), 2.0);
  Shine(p, QPointF(31.5, 35), 3, 2.4, 0.9);
  Shine(p, QPointF(26, 30), 3, 12, 0.45);
}

void Monster(QPainter& p, int i) {
  QColor c = FamilyColour(i, 0.7, 0.92);
  CellBack(p, c);
  // The index is read like a number with mixed digits: shape changes fastest, then the number of
  // eyes, then what sits on the head. i = 16 gives shape 1, three eyes and antennae; all 36
  // combinations come up before one repeats. A top of 3 leaves the head bare.
  int shape = i % 3, eyes = (i / 3) % 3 + 1, top = (i / 9) % 4;
  QPainterPath body;
  switch (shape) {
    case 0: body.addEllipse(QPointF(34.5, 56), 27, 30); break;
    case 1: body.addRoundedRect(QRectF(9, 26, 51, 60), 18, 18); break;
    default:
      body.moveTo(34.5, 22);
      body.cubicTo(62, 22, 64, 70, 58, 86);
      body.lineTo(11, 86);
      body.cubicTo(5, 70, 7, 22, 34.5, 22);
      break;
  }
  // Horns, antennae or ears behind the body.
  QColor extra = FamilyColour(i + 20, 0.55, 0.95);
  switch (top) {
    case 0:
      for (int s : {-1, 1}) {
        QPainterPath h;
        h.moveTo(34.5 + s * 10, 30); h.quadTo(34.5 + s * 22, 20, 34.5 + s * 18, 8); h.quadTo(34.5 + s * 26, 22, 34.5 + s * 20, 36);
        h.closeSubpath();
        Body(p, h, QColor(250, 236, 200), 1.0);
      }
      break;
    case 1:
      for (int s : {-1, 1}) {
        QPainterPath a;
        a.moveTo(34.5 + s * 8, 30); a.quadTo(34.5 + s * 12, 16, 34.5 + s * 18, 10);
        Stroke(p, a, Darker(c, 0.3), 2.2);
        Ball(p, QPointF(34.5 + s * 18, 10), 4.5, extra, 1);
      }
      break;
    case 2:
      for (int s : {-1, 1}) Body(p, E(QPointF(34.5 + s * 20, 30), 9, 9), Darker(c, 0.15), 1.2);
      break;
    default: break;
  }
  // Feet, like the horns, antennae and ears above, are painted before the body so that it hides
  // where they join.
  for (int s : {-1, 1}) Body(p, E(QPointF(34.5 + s * 13, 88), 9, 5), Darker(c, 0.25), 1.0);
  Body(p, body, c, 1.6);
  // Spots go to 1, 5, 9 and so on. They are clipped, so spots near the edge cannot stick out of
  // the narrower shapes.
  if (i % 4 == 1) {  // spots
    p.save();
    p.setClipPath(body);
    Fill(p, E({18, 70}, 5, 4), Alpha(extra, 0.7));
    Fill(p, E({50, 74}, 4, 3.5), Alpha(extra, 0.7));
    Fill(p, E({46, 36}, 3, 2.6), Alpha(extra, 0.7));
    p.restore();
  }
  Fill(p, E({34.5, 72}, 14, 8), Alpha(Lighter(c, 0.45), 0.6));
  double ey = shape == 1 ? 46 : 48;
  // Shared by the three layouts below. The pupil sits a little right and down of the centre, so
  // several eyes on one monster look the same way.
  auto eye = [&](QPointF at, double r) {
    Fill(p, E(at, r, r), Qt::white);
    Stroke(p, E(at, r, r), Darker(c, 0.6), 1.0);
    Fill(p, E(at + QPointF(r * 0.15, r * 0.2), r * 0.5, r * 0.5), QColor(24, 20, 30));
    Fill(p, E(at + QPointF(-r * 0.05, -r * 0.1), r * 0.17, r * 0.17), Qt::white);
  };
  if (eyes == 1) eye({34.5, ey}, 11);
  else if (eyes == 2) { eye({24, ey}, 8); eye({45, ey}, 8); }
  else { eye({21, ey + 2}, 6.5); eye({34.5, ey - 6}, 7); eye({48, ey + 2}, 6.5); }
  QPainterPath mouth;
  mouth.moveTo(22, 64);
  mouth.quadTo(34.5, 80, 47, 64);
  mouth.closeSubpath();
  Fill(p, mouth, QColor(60, 20, 30));
  // Odd monsters show two teeth and even ones a tongue, both painted on the mouth and so after it.
  if (i % 2) {
    QPainterPath teeth;
    teeth.moveTo(25, 65.5); teeth.lineTo(28, 70); teeth.lineTo(31, 66.5);
    teeth.moveTo(38, 66.5); teeth.lineTo(41, 70); teeth.lineTo(44, 65.5);
    Fill(p, teeth, Qt::white);
  } else {
    Fill(p, E({34.5, 72}, 6, 3), QColor(255, 110, 130));
  }
  Shine(p, QPointF(22, 32), 6, 4, 0.6);
}

// ---------------------------------------------------------------- rewards and the loss
enum Motif { StarsConfetti, Fireworks, Hearts, Trophies, Balloons, SpaceParty, kMotifs };

// All random values are taken before Wrapped, so the nine copies of a piece are alike and a piece
// cut by one edge goes on at the opposite one. rng is the caller's and moves on; cols must hold at
// least ncols colours.
void Confetti(QPainter& p, Rng& rng, int count, const QColor* cols, int ncols) {
  for (int k = 0; k < count; ++k) {
    QPointF q(rng.Range(0, kW), rng.Range(0, kH));
    QColor c = cols[rng.Pick(ncols)];
    double a = rng.Range(0, 180);
    int kind = rng.Pick(3);
    Wrapped(p, kW, kH, [&] {
      p.save();
      p.translate(q);
      p.rotate(a);
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      if (kind == 0) p.drawRect(QRectF(-2.2, -1.1, 4.4, 2.2));
      else if (kind == 1) p.drawEllipse(QPointF(0, 0), 1.4, 1.4);
      else p.drawPath(StarPath({0, 0}, 2.6, 1.1, 5));
      p.restore();
    });
  }
}

// The cup is built around its own origin, then moved and scaled. It reaches from y = -18 to 20: at
// y = 50 with s = 1.3 that is 26.6 to 76. Handles and stem go first because the cup overlaps both.
void Trophy(QPainter& p, QPointF at, double s, const QColor& gold) {
  p.save();
  p.translate(at);
  p.scale(s, s);
  QPainterPath cup;
  cup.moveTo(-14, -18);
  cup.lineTo(14, -18);
  cup.cubicTo(14, 0, 8, 6, 0, 7);
  cup.cubicTo(-8, 6, -14, 0, -14, -18);
  QPainterPath handles;
  handles.addEllipse(QPointF(-15, -10), 6, 6);
  handles.addEllipse(QPointF(15, -10), 6, 6);
  Stroke(p, handles, Darker(gold, 0.1), 2.6);
  QPainterPath stem;
  stem.addRect(QRectF(-3, 6, 6, 8));
  stem.addRoundedRect(QRectF(-11, 14, 22, 6), 1.5, 1.5);
  Body(p, stem, Darker(gold, 0.1), 0.8);
  Body(p, cup, gold, 0.8);
  Fill(p, StarPath({0, -8}, 6, 2.6, 5), Lighter(gold, 0.6));
  Shine(p, QPointF(-7, -12), 2.5, 4, 0.8);
  p.restore();
}

// The rays start at a quarter of r and end at 0.85 r, which leaves a gap before the spark at r.
void Firework(QPainter& p, QPointF at, double r, const QColor& c, int rays) {
  for (int k = 0; k < rays; ++k) {
    double a = k * 2 * M_PI / rays;
    QPointF d(std::cos(a), std::sin(a));
    QPainterPath ray;
    ray.moveTo(at + d * r * 0.25);
    ray.lineTo(at + d * r * 0.85);
    Stroke(p, ray, Alpha(c, 0.75), 1.2);
    Fill(p, E(at + d * r, 1.5, 1.5), Lighter(c, 0.5));
  }
  Fill(p, E(at, 2.4, 2.4), Lighter(c, 0.7));
}

// Ground colour and soft glows are common to all motifs; the motif is painted over them. seedBase
// differs for each caller, so the same index in two picture sets gives different random marks. The
// number of values drawn from rng matters: one more early on shifts everything that follows.
void Reward(QPainter& p, int motif, int i, int seedBase) {
  Rng rng(Seed("reward", seedBase, i));
  const QColor party[] = {Rgb(0xff4a5a), Rgb(0xffd23a), Rgb(0x4ad8ff), Rgb(0x7aff6a), Rgb(0xff8af0), Rgb(0xffffff), Rgb(0xff9a2a)};
  // Festive background hues only: purples, blues, teals, magentas, reds and greens.
  const double festive[9] = {272, 222, 184, 318, 352, 246, 150, 292, 200};
  // The second term is 0 for even i and 7 for odd i. With i = 3 and seedBase 1 the entry is (3 +
  // 2) % 9 = 5, so the hue is 246 + 7 = 253.
  double hue = festive[(i + seedBase * 2) % 9] + std::fmod(i * 7.0, 14.0);
  QColor bg;
  switch (motif) {
    // The remainder squeezes the hue into a range that suits the motif: 230 up to 280 for the
    // night skies, and 330 up to 370, pink to red, for the hearts.
    case Fireworks: case SpaceParty: bg = Hsv(230 + std::fmod(hue, 50), 0.7, 0.16); break;
    case Hearts: bg = Hsv(330 + std::fmod(hue, 40), 0.55, 0.55); break;
    case Trophies: bg = Hsv(hue, 0.6, 0.42); break;
    default: bg = Hsv(hue, 0.55, 0.45); break;
  }
  p.fillRect(QRectF(0, 0, kW, kH), bg);
  // Soft wrapped glows give the wallpaper depth without seams.
  for (int k = 0; k < 3; ++k) {
    QPointF q(rng.Range(0, kW), rng.Range(0, kH));
    double r = rng.Range(18, 32);
    QColor g = Lighter(bg, 0.25);
    Wrapped(p, kW, kH, [&] {
      QRadialGradient rg(q, r);
      rg.setColorAt(0, Alpha(g, 0.5));
      rg.setColorAt(1, Alpha(g, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(rg);
      p.drawEllipse(q, r, r);
    });
  }
  switch (motif) {
    case StarsConfetti: {
      // Entry 5 is white; yellow takes its place, so the big star has a colour of its own.
      QColor c = party[i % 7 == 5 ? 1 : i % 7];
      QRadialGradient glow(QPointF(34.5, 48), 30);
      glow.setColorAt(0, Alpha(Lighter(c, 0.5), 0.7));
      glow.setColorAt(1, Alpha(c, 0));
      p.fillRect(QRectF(0, 0, kW, kH), glow);
      Body(p, RoundStarPath({34.5, 50}, 24, 11, 5), c, 1.4);
      Shine(p, QPointF(28, 42), 5, 3.5, 0.8);
      Confetti(p, rng, 26, party, 7);
      break;
    }
    case Fireworks: {
      // The stars have their own generator, so changing their number leaves the confetti drawn
      // from rng as it is.
      Rng srng(Seed("night", i, seedBase));
      p.setPen(Qt::NoPen);
      for (int k = 0; k < 20; ++k) {
        p.setBrush(QColor(255, 255, 255, 60 + srng.Pick(120)));
        p.drawEllipse(QPointF(srng.Range(0, kW), srng.Range(0, kH)), 0.5, 0.5);
      }
      // Offsets of 0, 2 and 4 in a list of seven give the three bursts three different colours.
      Firework(p, {34.5, 30}, 20, party[i % 7], 14);
      Firework(p, {16, 74}, 12, party[(i + 2) % 7], 10);
      Firework(p, {56, 70}, 10, party[(i + 4) % 7], 9);
      Confetti(p, rng, 8, party, 7);
      break;
    }
    case Hearts: {
      Body(p, HeartPath({34.5, 50}, 20), party[i % 2 ? 0 : 4], 1.2);
      Shine(p, QPointF(26, 40), 5, 4, 0.7);
      for (int k = 0; k < 9; ++k) {
        QPointF q(rng.Range(0, kW), rng.Range(0, kH));
        double s = rng.Range(3, 6);
        // About half the small hearts are white and the rest take light party colours. Position,
        // size and colour are fixed before Wrapped repeats the heart.
        QColor c = rng.Uni() < 0.5 ? QColor(255, 255, 255, 200) : Lighter(party[(i + k) % 7], 0.3);
        Wrapped(p, kW, kH, [&] { Fill(p, HeartPath(q, s), c); });
      }
      break;
    }
    case Trophies: {
      p.save();
      p.setPen(Qt::NoPen);
      for (int k = 0; k < 12; ++k) {
        QPainterPath ray;
        // Twelve rays of 15 degrees with gaps of the same width. Their length of 90 is more than
        // the 59 units from the centre to a corner, so they run off the cell on all sides.
        double a0 = k * M_PI / 6, a1 = a0 + M_PI / 12;
        ray.moveTo(34.5, 48);
        ray.lineTo(34.5 + 90 * std::cos(a0), 48 + 90 * std::sin(a0));
        ray.lineTo(34.5 + 90 * std::cos(a1), 48 + 90 * std::sin(a1));
        ray.closeSubpath();
        p.setBrush(Alpha(Lighter(bg, 0.4), 0.35));
        p.drawPath(ray);
      }
      p.restore();
      const QColor golds[] = {Rgb(0xf2c230), Rgb(0xd8dce4), Rgb(0xd88a48)};
      Trophy(p, {34.5, 50}, 1.3, golds[i % 3]);
      Confetti(p, rng, 14, party, 7);
      break;
    }
    case Balloons: {
      for (int k = 0; k < 3; ++k) {
        // The balloons stand at x = 18, 34.5 and 51. The middle one is higher, y = 26 against 38,
        // and the three strings meet at (34.5, 84).
        QPointF at(18 + k * 16.5, 34 + (k == 1 ? -8 : 4));
        QColor c = party[(i + k * 2) % 7];
        QPainterPath s;
        s.moveTo(at + QPointF(0, 14));
        s.quadTo(at.x() + 4, 70, 34.5, 84);
        Stroke(p, s, QColor(255, 255, 255, 180), 0.8);
        Body(p, E(at, 10, 13), c, 1.0);
        Shine(p, at + QPointF(-3.5, -5), 2.4, 3.4, 0.8);
      }
      QPainterPath streamer;
      streamer.moveTo(0, 88);
      // Eight arcs of 9 units make 72, a little more than the cell's width of 69, so the streamer
      // has no end in view. The control points alternate above and below y = 88.
      for (int k = 0; k < 8; ++k) streamer.quadTo(k * 9 + 4.5, k % 2 ? 82 : 94, k * 9 + 9, 88);
      Stroke(p, streamer, party[(i + 1) % 7], 2.0);
      Confetti(p, rng, 16, party, 7);
      break;
    }
    default: {  // space party
      // Stars and sparkles use srng and the confetti uses rng, as with the fireworks. The planet
      // or other subject sits in a box centred on (34.5, 48) and covers the stars behind it.
      Rng srng(Seed("spacebg", i, seedBase));
      p.setPen(Qt::NoPen);
      for (int k = 0; k < 26; ++k) {
        QPointF q(srng.Range(0, kW), srng.Range(0, kH));
        QColor c(255, 255, 255, 80 + srng.Pick(170));
        Wrapped(p, kW, kH, [&] { p.setBrush(c); p.drawEllipse(q, 0.7, 0.7); });
      }
      p.save();
      IntoBox(p, QRectF(9.5, 23, 50, 50));
      SpaceThing(p, i % 16);
      p.restore();
      for (int k = 0; k < 3; ++k) Sparkle(p, QPointF(srng.Range(6, 63), srng.Range(6, 90)), 3.5, party[(i + k) % 7]);
      Confetti(p, rng, 12, party, 7);
      break;
    }
  }
}

void Lost(QPainter& p) {
  p.fillRect(QRectF(0, 0, kW, kH), QColor(30, 34, 44));
  // A fixed seed and no index: the loss picture has no variants.
  Rng rng(Seed("rain"));
  for (int k = 0; k < 22; ++k) {
    QPointF q(rng.Range(0, kW), rng.Range(0, kH));
    Wrapped(p, kW, kH, [&] {
      QPainterPath d;
      d.moveTo(q);
      d.lineTo(q + QPointF(-2, 7));
      Stroke(p, d, QColor(120, 140, 170, 140), 1.0);
    });
  }
  QPainterPath cloud;
  cloud.addEllipse(QPointF(24, 46), 13, 11);
  cloud.addEllipse(QPointF(38, 40), 15, 14);
  cloud.addEllipse(QPointF(49, 49), 11, 9);
  cloud.addRoundedRect(QRectF(13, 46, 45, 12), 6, 6);
  // The parts of the cloud overlap, so it needs the winding rule and the merge to get one outline
  // without holes.
  cloud.setFillRule(Qt::WindingFill);
  cloud = cloud.simplified();
  Body(p, cloud, QColor(110, 118, 134), 1.2);
  QPainterPath face;
  face.addEllipse(QPointF(29, 46), 1.8, 2.2);
  face.addEllipse(QPointF(43, 46), 1.8, 2.2);
  Fill(p, face, QColor(40, 44, 56));
  QPainterPath frown;
  frown.moveTo(30, 54);
  // The control point lies above both ends, y = 49 against 54, which bends the mouth downwards at
  // the corners.
  frown.quadTo(36, 49, 42, 54);
  Stroke(p, frown, QColor(40, 44, 56), 1.4);
  for (auto q : {QPointF(24, 66), QPointF(36, 72), QPointF(48, 65)}) {
    QPainterPath drop;
    drop.moveTo(q + QPointF(0, -4));
    drop.quadTo(q + QPointF(3, 1), q + QPointF(0, 2.5));
    drop.quadTo(q + QPointF(-3, 1), q + QPointF(0, -4));
    Fill(p, drop, QColor(110, 150, 210, 200));
  }
}

// ---------------------------------------------------------------- empty cells
void Empty(QPainter& p, int k) {
  // Patterns repeat after 19 cells, but the hue has moved on by then: k = 0 has 200 and k = 19 has
  // 127. Ground and line differ only from 0.13 to 0.2 in brightness, so the empty cells stay
  // behind the balls.
  const double hue = std::fmod(k * 53.0 + 200, 360.0);
  QColor base = Hsv(hue, 0.35, 0.13), line = Hsv(hue, 0.35, 0.2);
  p.fillRect(QRectF(0, 0, 23, 23), base);
  p.setPen(Qt::NoPen);
  switch (k % 19) {
    case 0: {  // inset cell
      p.fillRect(QRectF(0, 0, 23, 1), Darker(base, 0.4));
      p.fillRect(QRectF(0, 0, 1, 23), Darker(base, 0.4));
      p.fillRect(QRectF(0, 22, 23, 1), Lighter(base, 0.06));
      p.fillRect(QRectF(22, 0, 1, 23), Lighter(base, 0.06));
      break;
    }
    case 1: p.setBrush(line); for (int y = 0; y < 3; ++y) for (int x = 0; x < 3; ++x) p.drawEllipse(QPointF(4 + x * 7.5, 4 + y * 7.5), 0.9, 0.9); break;
    case 2: Stroke(p, [] { QPainterPath g; g.addRect(QRectF(0.5, 0.5, 22, 22)); return g; }(), line, 1.0); break;
    // The spacing of 7.67 is a third of 23, so the slanted lines go on in the neighbouring cell.
    case 3: { QPainterPath d; for (int i = -3; i <= 3; ++i) { d.moveTo(i * 7.67, 23); d.lineTo(i * 7.67 + 23, 0); } Stroke(p, d, line, 0.8); break; }
    case 4: { QPainterPath c; c.moveTo(11.5, 8); c.lineTo(11.5, 15); c.moveTo(8, 11.5); c.lineTo(15, 11.5); Stroke(p, c, line, 1.0); break; }
    case 5: { QPolygonF d; d << QPointF(11.5, 2) << QPointF(21, 11.5) << QPointF(11.5, 21) << QPointF(2, 11.5); p.setBrush(Lighter(base, 0.04)); p.setPen(QPen(line, 0.8)); p.drawPolygon(d); break; }
    case 6: Stroke(p, E({11.5, 11.5}, 7.5, 7.5), line, 0.9); break;
    case 7: Stroke(p, PolygonPath({11.5, 11.5}, 9.5, 6, 0), line, 0.8); break;
    case 8: p.fillRect(QRectF(0, 0, 11.5, 11.5), line); p.fillRect(QRectF(11.5, 11.5, 11.5, 11.5), line); break;
    // The joint is in the middle of the upper row and at the edge of the lower one, which shifts
    // the bricks by half a length.
    case 9: { QPainterPath b; b.moveTo(0, 11.5); b.lineTo(23, 11.5); b.moveTo(11.5, 0); b.lineTo(11.5, 11.5); b.moveTo(0.5, 11.5); b.lineTo(0.5, 23); Stroke(p, b, line, 0.9); break; }
    // The waves leave the cell at the height at which they enter it, so neighbouring cells join
    // up.
    case 10: { QPainterPath w; for (int i = 0; i < 4; ++i) { w.moveTo(0, 3 + i * 6); w.cubicTo(8, 1 + i * 6, 15, 5 + i * 6, 23, 3 + i * 6); } Stroke(p, w, line, 0.7); break; }
    case 11: for (int y = 0; y < 6; ++y) for (int x = 0; x < 6; ++x) if ((x + y) % 2) p.fillRect(QRectF(x * 23 / 6.0, y * 23 / 6.0, 23 / 6.0, 23 / 12.0), line); break;
    case 12: Fill(p, StarPath({11.5, 11.5}, 4.5, 1.8, 5), line); break;
    case 13: { QPainterPath w; for (int i = 0; i < 3; ++i) { w.moveTo(0, 5 + i * 7); w.quadTo(5.75, 2 + i * 7, 11.5, 5 + i * 7); w.quadTo(17.25, 8 + i * 7, 23, 5 + i * 7); } Stroke(p, w, line, 0.8); break; }
    case 14: { QRadialGradient g(QPointF(11.5, 11.5), 16); g.setColorAt(0, Lighter(base, 0.08)); g.setColorAt(1, Darker(base, 0.5)); p.fillRect(QRectF(0, 0, 23, 23), g); break; }
    case 15: { QPen pen(line, 0.9, Qt::DotLine); p.setPen(pen); p.setBrush(Qt::NoBrush); p.drawRect(QRectF(2, 2, 19, 19)); break; }
    case 16: for (int i = 0; i < 23; i += 4) p.fillRect(QRectF(0, i, 23, 1.6), line); break;
    // Odd rows shift by 5.75, half a scale. Starting x at -1 fills the left edge.
    case 17: { QPainterPath s; for (int y = 0; y < 3; ++y) for (int x = -1; x < 3; ++x) s.addEllipse(QPointF(x * 11.5 + (y % 2) * 5.75 + 5.75, y * 11.5), 5.75, 5.75); Stroke(p, s, line, 0.8); break; }
    default: { QPainterPath g; for (int i = 1; i < 4; ++i) { g.moveTo(i * 5.75, 0); g.lineTo(i * 5.75, 23); g.moveTo(0, i * 5.75); g.lineTo(23, i * 5.75); } Stroke(p, g, line, 0.5); break; }
  }
}

}  // namespace

QImage PygoBall(int index) {
  return Render(23, 23, [&](QPainter& p) {
    const QPointF c(11.5, 11.5);
    p.fillRect(QRectF(0, 0, 23, 23), QColor(4, 4, 6));
    int pattern = index / 11, hueStep = index % 11;
    // Eleven steps of 32.7 degrees go almost once round the circle, and a new pattern starts 11
    // degrees further on. Index 25 is pattern 2, step 3: hue 98.1 + 22 = 120.1.
    QColor a = Hsv(hueStep * 32.7 + pattern * 11, 0.82 - 0.1 * (pattern % 2), 0.95);
    // The second colour takes turns by pattern: white, the opposite hue, a light tint of the ball.
    // Pattern 0 has no marks, and b is set to the ball's own colour there.
    QColor b = pattern % 3 == 0 ? QColor(255, 255, 255) : pattern % 3 == 1 ? Hsv(hueStep * 32.7 + 180, 0.7, 0.95) : Lighter(a, 0.7);
    if (pattern == 0) b = a;
    Ball(p, c, 10.6, a, 0);
    DiscPattern(p, pattern, c, 10.6, a, b, index);
    // The shading goes over the pattern, which would look flat otherwise.
    SphereShade(p, c, 10.6, 0.9);
  });
}

QImage EmptyCell(int index) {
  // Cells count from 1, and 0 gets the same picture as 1. The clamp also keeps k from going
  // negative.
  return Render(23, 23, [&](QPainter& p) { Empty(p, std::max(index, 1) - 1); });
}

// Bank and control names must match exactly, capitals included. In a known bank, a control that is
// not listed falls through to the last branch; for an unknown bank nothing is painted. The last
// argument of Reward is different in each call and keeps the wallpapers of the sets apart.
QImage DropPicture(const std::string& bank, const std::string& control, int index) {
  return Render(69, 96, [&](QPainter& p) {
    if (bank == "pp2pic") {
      if (control == "Picture1") Balloon(p, index);
      else if (control == "Picture2") Reward(p, StarsConfetti, index, 1);
      else Lost(p);
    } else if (bank == "PAOPAO2PICA") {
      if (control == "Picture1") TallGem(p, index);
      else if (control == "Picture2") Reward(p, Fireworks, index, 2);
      else if (control == "Picture3") Potion(p, index);
      else if (control == "Picture4") Reward(p, Hearts, index, 3);
      else if (control == "Picture5") IceCream(p, index);
      else if (control == "Picture6") Reward(p, Trophies, index, 4);
      else if (control == "Picture7") Ornament(p, index);
      else Reward(p, Balloons, index, 5);
    } else if (bank == "paopao3PIC") {
      if (control == "Picture1") UprightRocket(p, index);
      else Reward(p, SpaceParty, index, 6);
    } else if (bank == "PAOPAO2picb") {
      if (control == "Picture1") Monster(p, index);
      else Reward(p, index % kMotifs, index / kMotifs + index * 3, 7);
    }
  }, 3);
}

QImage BallWindowPicture(const std::string& window, const std::string& name, int w, int h) {
  // Takes the last character as a digit. The name must not be empty, and apart from the rings the
  // digit must be 1 or more, since 1 is subtracted before it is used as an index.
  const int n = name.back() - '0';
  return Render(w, h, [&](QPainter& p) {
    if (window == "PAOpao2") {  // three glossy drops: red, green, blue
      const QColor cols[] = {Rgb(0xe8303a), Rgb(0x3cc43c), Rgb(0x3a6df0)};
      QColor c = cols[(n - 1) % 3];
      CellBack(p, c, w, h);
      Ball(p, QPointF(w / 2.0, h / 2.0 + 4), 28, c, 1.0);
      return;
    }
    p.fillRect(QRectF(0, 0, w, h), QColor(4, 4, 6));
    // rfind with position 0 looks at the start only, so this is a test for the prefix.
    bool ring = name.rfind("ring", 0) == 0;
    // Rings: gold, silver, bronze. Previews: red, green, blue.
    const QColor rings[] = {Rgb(0xf2c230), Rgb(0xd8dce4), Rgb(0xd88a48)};
    const QColor previews[] = {Rgb(0xe8303a), Rgb(0x3cc43c), Rgb(0x3a6df0)};
    // Rings count from 0 and previews from 1: a ring ending in 1 is silver, a preview ending in 1
    // is red.
    int k = ring ? n % 10 : n - 1;
    // Centre and radius are those of a 23 x 23 cell and do not follow w and h, which only size the
    // picture and its dark ground.
    Ball(p, QPointF(11.5, 11.5), 10.6, ring ? rings[k % 3] : previews[k % 3], 1.0);
  });
}

}  // namespace art
