// Fruit, drawn in the 100 x 100 design box: round, shaded, each in its own colour.
#include <cmath>

#include "tools/art-content/kit.h"
#include "tools/art-content/subjects.h"

namespace art {
namespace {

// Takes a centre and half axes, so E(50, 54, 40, 40) spans x 10 to 90 and y 14 to 94.
QPainterPath E(double cx, double cy, double rx, double ry) { return Oval({cx, cy}, rx, ry); }

// An outline of 0 leaves the border out, which Watermelon uses for its red part.
void Body(QPainter& p, const QPainterPath& path, const QColor& col, double outline = 3.0) {
  Shaded(p, path, col, outline);
}

// The leaf is built along the x axis from the origin, then moved to base and turned by deg. Since
// y grows downward, a negative angle lifts the tip: -25 points it up to the right.
void Leaf(QPainter& p, QPointF base, double len, double deg, const QColor& col = Rgb(0x4cb848)) {
  p.save();
  p.translate(base);
  p.rotate(deg);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  // A quadratic curve reaches only half way to its control point, so the leaf is 0.21 len wide on
  // each side. For len 24 that is about 5 units.
  leaf.quadTo(len * 0.5, -len * 0.42, len, 0);
  leaf.quadTo(len * 0.5, len * 0.42, 0, 0);
  Body(p, leaf, col, 2.0);
  QPainterPath vein;
  // The vein stops short of both ends; for len 24 it runs from 2.4 to 20.4.
  vein.moveTo(len * 0.1, 0);
  vein.lineTo(len * 0.85, 0);
  Stroke(p, vein, Darker(col, 0.35), 1.4);
  p.restore();
}

// The curve starts at a and ends at b, and ctrl only pulls it sideways; it does not pass through
// ctrl.
void Stem(QPainter& p, QPointF a, QPointF ctrl, QPointF b, double w = 4.0) {
  QPainterPath s;
  s.moveTo(a);
  s.quadTo(ctrl, b);
  Stroke(p, s, Rgb(0x6a4228), w);
}

void Shiny(QPainter& p, double x, double y, double rx, double ry, double k = 0.8) {
  Shine(p, QPointF(x, y), rx, ry, k);
}

void Apple(QPainter& p, const QColor& c) {
  QPainterPath a;
  a.moveTo(50, 28);
  a.cubicTo(64, 16, 92, 22, 90, 52);
  a.cubicTo(88, 80, 68, 94, 58, 90);
  a.cubicTo(54, 88, 46, 88, 42, 90);
  a.cubicTo(32, 94, 12, 80, 10, 52);
  a.cubicTo(8, 22, 36, 16, 50, 28);
  Body(p, a, c);
  // The stem starts at y 30, just inside the body whose dip is at y 28, so no gap shows between
  // them.
  Stem(p, {50, 30}, {48, 18}, {54, 8});
  Leaf(p, {53, 18}, 24, -25);
  Shiny(p, 32, 42, 9, 12);
}

void Orange(QPainter& p) {
  QColor c = Rgb(0xff9a1e);
  Body(p, E(50, 54, 40, 40), c);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Alpha(Darker(c, 0.25), 0.35));
  for (int i = 0; i < 14; ++i) {
    // The pits use fixed arithmetic instead of random numbers, so each render is the same. The
    // radius stays within 8 to 33, inside the 40-unit body: i = 1 gives 8 + 11 = 19, i = 2 gives 8
    // + 22 = 30.
    double a = i * 2.4, r = 8 + (i * 37 % 26);
    p.drawEllipse(QPointF(50 + r * std::cos(a), 56 + r * std::sin(a)), 1.3, 1.3);
  }
  p.restore();
  Fill(p, E(50, 17, 4, 3), Rgb(0x5a8a2a));
  Leaf(p, {52, 16}, 22, -20);
  Shiny(p, 34, 38, 10, 12);
}

void Lemon(QPainter& p) {
  QColor c = Rgb(0xffe03a);
  p.save();
  // The lemon is drawn around its own centre so that it can be tilted as a whole. The restore must
  // come before Leaf, whose position is given in design box coordinates.
  p.translate(50, 52);
  p.rotate(-25);
  QPainterPath l;
  l.moveTo(-44, 0);
  l.cubicTo(-40, -6, -36, -34, 0, -34);
  l.cubicTo(36, -34, 40, -6, 44, 0);
  l.cubicTo(40, 6, 36, 34, 0, 34);
  l.cubicTo(-36, 34, -40, 6, -44, 0);
  Body(p, l, c);
  Shiny(p, -14, -16, 14, 7);
  p.restore();
  Leaf(p, {68, 26}, 20, -40);
}

void Cherries(QPainter& p) {
  QColor c = Rgb(0xe0203a);
  // Both stems meet at (60, 12). They go down first because the cherries must cover their lower
  // ends.
  Stem(p, {33, 62}, {38, 30}, {60, 12}, 3.5);
  Stem(p, {68, 68}, {66, 34}, {60, 12}, 3.5);
  Leaf(p, {60, 13}, 24, 10);
  Body(p, E(33, 68, 20, 20), c);
  // The two circles overlap, and the slightly darker colour helps to tell the front one from the
  // one behind.
  Body(p, E(67, 72, 20, 20), Darker(c, 0.08));
  Shiny(p, 26, 61, 6, 7);
  Shiny(p, 60, 65, 6, 7);
}

void Grapes(QPainter& p) {
  QColor c = Rgb(0x8a3ac8);
  // Array order is paint order. Neighbours in a row are about 20 apart but 23 wide, so later
  // grapes overlap earlier ones and the bottom grape ends up in front.
  const double pts[][2] = {{30, 36}, {50, 34}, {70, 36}, {40, 53}, {60, 53},
                           {24, 52}, {76, 52}, {50, 70}, {34, 68}, {66, 68}, {50, 86}};
  Stem(p, {50, 26}, {50, 16}, {56, 8});
  Leaf(p, {54, 16}, 24, -10, Rgb(0x58b848));
  for (auto& pt : pts) {
    Body(p, E(pt[0], pt[1], 11.5, 11.5), c, 2.2);
    Shiny(p, pt[0] - 4, pt[1] - 4, 3.5, 3.5, 0.8);
  }
}

void Strawberry(QPainter& p) {
  QColor c = Rgb(0xf02a40);
  QPainterPath s;
  s.moveTo(50, 94);
  s.cubicTo(30, 86, 8, 56, 14, 36);
  s.cubicTo(20, 20, 40, 24, 50, 26);
  s.cubicTo(60, 24, 80, 20, 86, 36);
  s.cubicTo(92, 56, 70, 86, 50, 94);
  Body(p, s, c);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(0xffe080));
  for (int row = 0; row < 4; ++row)
    for (int i = -2; i <= 2; ++i) {
      // Lower rows are narrower: the spacing shrinks from 14 to 8, and odd rows shift right by 5.
      double y = 40 + row * 13, x = 50 + i * (14 - row * 2) + (row % 2) * 5;
      // Drops seeds that would fall too near the tapering edge. In row 3 the limit is 13, so x =
      // 39, 47 and 55 are drawn, while 63 and 71 are skipped.
      if (std::abs(x - 50) < 34 - row * 7) p.drawEllipse(QPointF(x, y), 1.8, 2.6);
    }
  p.restore();
  // Six tips starting at -90 degrees put one straight up and one straight down. The cap is painted
  // after the seeds so that it lies on top of them.
  Body(p, StarPath({50, 24}, 22, 8, 6, -90), Rgb(0x3aa83a), 2.0);
  Stem(p, {50, 22}, {50, 14}, {53, 8});
  Shiny(p, 32, 42, 7, 9, 0.7);
}

void Watermelon(QPainter& p) {
  QPainterPath rind;
  rind.moveTo(8, 34);
  // Qt measures arc angles anticlockwise from three o'clock, so 180 plus a sweep of 180 runs from
  // the left through the bottom to the right. The rectangle is centred on (50, 34), which makes y
  // 34 the flat cut. The two inner half discs share this centre, with radii 34 and 30 inside 42.
  rind.arcTo(QRectF(8, -8, 84, 84), 180, 180);
  rind.closeSubpath();
  Body(p, rind, Rgb(0x2e9a3a));
  QPainterPath flesh;
  flesh.moveTo(16, 34);
  flesh.arcTo(QRectF(16, 0, 68, 68), 180, 180);
  flesh.closeSubpath();
  Fill(p, flesh, Rgb(0xf4f2d8));
  QPainterPath red;
  red.moveTo(20, 34);
  red.arcTo(QRectF(20, 4, 60, 60), 180, 180);
  red.closeSubpath();
  Body(p, red, Rgb(0xff3a4e), 0);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(0x2a1e1e));
  for (auto pt : {QPointF(36, 42), QPointF(50, 48), QPointF(64, 42), QPointF(43, 56), QPointF(57, 56)})
    p.drawEllipse(pt, 2.2, 3.4);
  p.restore();
  QPainterPath out;
  out.moveTo(8, 34);
  out.arcTo(QRectF(8, -8, 84, 84), 180, 180);
  out.closeSubpath();
  p.save();
  p.translate(0, 16);
  p.restore();
}

void Pear(QPainter& p) {
  QColor c = Rgb(0xb8d84a);
  QPainterPath s;
  // The outline mirrors itself around x = 50, so a control point changed on one side needs the
  // same change on the other.
  s.moveTo(50, 20);
  s.cubicTo(62, 20, 64, 36, 68, 46);
  s.cubicTo(90, 60, 84, 94, 50, 94);
  s.cubicTo(16, 94, 10, 60, 32, 46);
  s.cubicTo(36, 36, 38, 20, 50, 20);
  Body(p, s, c);
  Stem(p, {50, 22}, {50, 12}, {56, 6});
  Leaf(p, {54, 12}, 20, -15);
  Shiny(p, 36, 58, 7, 11, 0.7);
}

void Kiwi(QPainter& p) {
  Body(p, E(50, 52, 42, 42), Rgb(0x8a6a3a));
  // The gradient radius equals that of the flesh disc, so the last colour stop falls on its edge.
  // The skin of radius 42 remains visible as a ring 6 wide.
  QRadialGradient g(QPointF(50, 52), 36);
  g.setColorAt(0, Rgb(0xe8f0b0));
  g.setColorAt(0.3, Rgb(0x9cd84a));
  g.setColorAt(1, Rgb(0x5aa828));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(50, 52), 36, 36);
  p.setBrush(Rgb(0xf4f6dc));
  p.drawEllipse(QPointF(50, 52), 10, 10);
  p.setBrush(Rgb(0x1e1a14));
  for (int i = 0; i < 12; ++i) {
    // Twelve seeds sit 30 degrees apart on radius 17, outside the pale core of radius 10.
    double a = i * M_PI / 6;
    p.drawEllipse(QPointF(50 + 17 * std::cos(a), 52 + 17 * std::sin(a)), 2.0, 2.0);
  }
  p.restore();
}

void Banana(QPainter& p) {
  QColor c = Rgb(0xffd838);
  QPainterPath b;
  b.moveTo(20, 22);
  // The outer curve runs to the far end, a short one turns the corner, and the third returns along
  // the inside. The opening left at the top is 12 wide, the same as the dark tip drawn over it.
  b.cubicTo(14, 60, 40, 92, 88, 76);
  b.cubicTo(90, 72, 88, 70, 84, 70);
  b.cubicTo(50, 74, 34, 54, 32, 22);
  b.closeSubpath();
  Body(p, b, c);
  QPainterPath tip;
  tip.addEllipse(QPointF(26, 20), 6, 4);
  Fill(p, tip, Rgb(0x6a4a22));
  Fill(p, E(87, 73, 3.5, 3.5), Rgb(0x6a4a22));
  Shiny(p, 26, 50, 4, 12, 0.6);
}

void Peach(QPainter& p) {
  QColor c = Rgb(0xffa07a);
  QPainterPath s = E(50, 56, 39, 37);
  // Body derives its shading from a single colour. The peach blends three hues, so it paints its
  // own gradient and then adds the outline with Stroke.
  QRadialGradient g(QPointF(34, 42), 60);
  g.setColorAt(0, Rgb(0xffe0a8));
  g.setColorAt(0.45, Rgb(0xffa26c));
  g.setColorAt(1, Rgb(0xd8485a));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(s);
  p.restore();
  Stroke(p, s, Darker(c, 0.55), 3.0);
  QPainterPath crease;
  crease.moveTo(50, 22);
  crease.quadTo(62, 50, 54, 88);
  Stroke(p, crease, Alpha(Darker(c, 0.4), 0.7), 2.2);
  Leaf(p, {50, 20}, 24, -30);
}

void Plum(QPainter& p) {
  QColor c = Rgb(0x6a2a8a);
  Body(p, E(50, 54, 36, 40), c);
  QPainterPath crease;
  crease.moveTo(46, 16);
  crease.quadTo(34, 50, 44, 92);
  Stroke(p, crease, Alpha(Darker(c, 0.4), 0.8), 2.2);
  Stem(p, {48, 16}, {48, 10}, {54, 5}, 3.2);
  Shine(p, QPointF(64, 38), 9, 13, 0.45);
}

void Blueberries(QPainter& p) {
  QColor c = Rgb(0x3a5ad8);
  // The upper berry comes last so that it overlaps the two below it.
  for (auto pt : {QPointF(30, 62), QPointF(70, 62), QPointF(50, 36)}) {
    Body(p, E(pt.x(), pt.y(), 22, 22), c);
    Fill(p, StarPath(pt + QPointF(0, -8), 7, 3, 5, -90), Darker(c, 0.5));
    Shine(p, pt + QPointF(-9, -7), 5, 5, 0.55);
  }
}

void Pineapple(QPainter& p) {
  for (int i = -2; i <= 2; ++i) {
    QPainterPath leaf;
    double x = 50 + i * 7;
    leaf.moveTo(x - 5, 36);
    // The leaves fan out and get shorter towards the sides: the middle tip is at (50, 4), and for
    // i = -2 it is at (18, 12).
    leaf.quadTo(x + i * 6, 16, x + i * 9, 4 + std::abs(i) * 4);
    leaf.quadTo(x + 5, 20, x + 5, 36);
    leaf.closeSubpath();
    ShadedFill(p, leaf, Rgb(0x3aa848), {x, 10}, 20);
    Stroke(p, leaf, Rgb(0x1e6a2a), 1.6);
  }
  QPainterPath body = E(50, 64, 28, 32);
  Body(p, body, Rgb(0xf0b02a));
  p.save();
  // The hatch lines run well past the fruit, so the clip must be set before they are stroked. The
  // restore afterwards removes it again.
  p.setClipPath(body);
  QPainterPath hatch;
  for (int i = -6; i <= 6; ++i) {
    hatch.moveTo(50 + i * 11 - 40, 24);
    hatch.lineTo(50 + i * 11 + 40, 104);
    hatch.moveTo(50 + i * 11 + 40, 24);
    hatch.lineTo(50 + i * 11 - 40, 104);
  }
  Stroke(p, hatch, Alpha(Rgb(0x9a5a14), 0.75), 1.8);
  p.restore();
  Shine(p, QPointF(40, 52), 6, 10, 0.5);
}

void Coconut(QPainter& p) {
  Body(p, E(50, 54, 40, 40), Rgb(0x7a4a2a));
  QPainterPath inner = E(50, 54, 31, 31);
  Fill(p, inner, Rgb(0xfaf6ee));
  Stroke(p, inner, Rgb(0xe0d8c8), 2.0);
  Fill(p, E(50, 54, 20, 20), Rgb(0xe8f0f4));
  Shine(p, QPointF(40, 44), 8, 6, 0.7);
}

void LimeSlice(QPainter& p) {
  Body(p, E(50, 52, 42, 42), Rgb(0x4ab83a));
  Fill(p, E(50, 52, 36, 36), Rgb(0xeaf6c8));
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 8; ++i) {
    QPainterPath seg;
    // Each segment covers 37 of its 45 degrees, from 4 to 41, which leaves 8 degrees of the pale
    // disc between neighbours.
    double a0 = i * 45 + 4, a1 = i * 45 + 41;
    seg.moveTo(50, 52);
    // The angles are negated because Qt counts anticlockwise; the segments therefore follow each
    // other clockwise.
    seg.arcTo(QRectF(50 - 32, 52 - 32, 64, 64), -a0, -(a1 - a0));
    seg.closeSubpath();
    p.setBrush(i % 2 ? Rgb(0xa6e05a) : Rgb(0x96d84a));
    p.drawPath(seg);
  }
  p.restore();
  Fill(p, E(50, 52, 4, 4), Rgb(0xeaf6c8));
}

}  // namespace

void Fruit(QPainter& p, int fruit) {
  p.save();
  // The second modulo brings negative numbers back into range, so -1 selects the last index and
  // kFruitCount wraps to 0.
  switch (((fruit % kFruitCount) + kFruitCount) % kFruitCount) {
    case 0: Apple(p, Rgb(0xe82a34)); break;
    case 1: Orange(p); break;
    case 2: Lemon(p); break;
    case 3: Cherries(p); break;
    case 4: Grapes(p); break;
    case 5: Strawberry(p); break;
    case 6: Watermelon(p); break;
    case 7: Pear(p); break;
    case 8: Kiwi(p); break;
    case 9: Banana(p); break;
    case 10: Peach(p); break;
    case 11: Plum(p); break;
    case 12: Blueberries(p); break;
    case 13: Pineapple(p); break;
    case 14: Coconut(p); break;
    default: LimeSlice(p); break;
  }
  p.restore();
}

}  // namespace art
