// The nineteen tile-set banks: 18 tile sets of 7 tiles each, one family of pictures per
// bank. Every set has its own palette or motif, and the seven kinds of a set differ in hue
// and mostly in shape too. The ball game takes tiles as balls, so the objects are round-ish
// and sit on dark backdrops.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <map>
#include <string>

#include "tools/art-content/art.h"
#include "tools/art-content/kit.h"
#include "tools/art-content/subjects.h"

namespace art {
namespace {

// Centre of the 23 x 23 space in which the tiles are drawn. TilePicture scales that space to the
// real size, so the numbers below are tile units and not pixels.
constexpr QPointF kC(11.5, 11.5);

// Seven-colour palettes, one colour per piece kind; all with well separated hues.
const unsigned kPalettes[][7] = {
    {0xe8303a, 0xff8c1a, 0xffd21f, 0x3cc43c, 0x1fc0d0, 0x3a6df0, 0xa048e8},  // 0 bright
    {0xff8fa3, 0xffb877, 0xffe98a, 0x9fe6a0, 0x8fdcf0, 0x9ab4ff, 0xd3a6ff},  // 1 pastel
    {0xc0142e, 0xe0620a, 0xe8b400, 0x10904a, 0x0a94a8, 0x2040c0, 0x7020b0},  // 2 jewel
    {0xff2a6a, 0xff7a00, 0xe8ff1a, 0x30ff70, 0x00eeff, 0x4a7aff, 0xd040ff},  // 3 neon
    {0xff5aa0, 0xff9a4a, 0xffe05a, 0x7ae06a, 0x4ad8c8, 0x6a9aff, 0xc07aff},  // 4 candy
    {0xc8402a, 0xe08a2a, 0xe8c84a, 0x6aa83a, 0x2a8a7a, 0x4a6ab8, 0x9a4a9a},  // 5 earth
    {0xf04a6a, 0xf59a3a, 0xf0e070, 0x6ae0a8, 0x6ad0f0, 0x8a8af5, 0xe07ae0},  // 6 sherbet
    {0xd8b040, 0xc8ccd4, 0xd07838, 0xe04a5a, 0x3a70d8, 0x30a870, 0x9a5ad0},  // 7 metals and enamels
    {0xff3a3a, 0xffffff, 0x3a3aff, 0xffd800, 0x22cc55, 0xff66cc, 0x333340},  // 8 contrast
};
// Kinds count from 1, hence the -1; both indexes wrap at the top, but a kind below 1 would fall
// outside the row. Pal(5, 7) reads the last colour of the earth row.
QColor Pal(int palette, int kind) { return Rgb(kPalettes[palette % 9][(kind - 1) % 7]); }

// A set hue for backdrops: eighteen hues around the wheel, in a scattered order.
double SetHue(int set) { return std::fmod((set - 1) * 137.5 + 200, 360.0); }

// Short form of Oval for the shapes below.
QPainterPath E(QPointF c, double rx, double ry) { return Oval(c, rx, ry); }

// Shaded with a line width that suits the 23 unit tile; 0 leaves the outline out.
void Body(QPainter& p, const QPainterPath& path, const QColor& col, double outline = 0.7) {
  Shaded(p, path, col, outline);
}

// Fills the whole tile, so it has to be the first thing drawn. Only the hue depends on the set;
// the drawers choose how strong it is through sat.
void DarkBack(QPainter& p, int set, double sat = 0.55) {
  Backdrop(p, QRectF(0, 0, 23, 23), Hsv(SetHue(set), sat, 0.9));
}

// A soft glow of the set's hue behind a round object.
void Halo(QPainter& p, const QColor& col, double r = 11.5) {
  // Fades to nothing at r, so the glow has no visible edge. The default of 11.5 just touches the
  // sides of the tile.
  QRadialGradient g(kC, r);
  g.setColorAt(0, Alpha(col, 0.45));
  g.setColorAt(1, Alpha(col, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(kC, r, r);
  p.restore();
}

// ---------------------------------------------------------------- bjgspic: gems
QPolygonF GemCut(int cut, double r) {
  // Returns the outline of one of nine cuts around the centre, with r as the rough half size. The
  // number wraps, so callers may pass a running value.
  QPolygonF poly;
  auto heart = [&]() {
    QPolygonF h;
    const double pts[][2] = {{0, 0.95}, {-0.62, 0.32}, {-0.95, -0.18}, {-0.82, -0.68}, {-0.4, -0.88},
                             {0, -0.55}, {0.4, -0.88}, {0.82, -0.68}, {0.95, -0.18}, {0.62, 0.32}};
    // The points are given for a heart of size 1 and scaled here; y is squeezed a little and the
    // whole moved down by 0.6 to look centred.
    for (auto& q : pts) h << kC + QPointF(q[0] * r, q[1] * r * 0.95 + 0.6);
    return h;
  };
  switch (cut % 9) {
    // Starting at -67.5 degrees puts two corners evenly on both sides of the top, so the octagon
    // has a flat upper edge.
    case 0: return PolygonPoints(kC, r, r, 8, -67.5);                  // round brilliant
    // Starting at -45 degrees sets the square upright; -90 would stand it on a corner.
    case 1: return PolygonPoints(kC, r * 0.92, r * 0.92, 4, -45);      // princess square
    case 2: {                                                           // emerald cut
      // A rectangle with its corners cut off by k. For r = 9.6 it is about 15 wide and 18.2 high,
      // with cuts of 2.9.
      double w = r * 0.78, h = r * 0.95, k = r * 0.3;
      poly << kC + QPointF(-w + k, -h) << kC + QPointF(w - k, -h) << kC + QPointF(w, -h + k)
           << kC + QPointF(w, h - k) << kC + QPointF(w - k, h) << kC + QPointF(-w + k, h)
           << kC + QPointF(-w, h - k) << kC + QPointF(-w, -h + k);
      return poly;
    }
    case 3: return PolygonPoints(kC, r * 0.98, r * 0.8, 12, -90);     // oval
    case 4: return heart();
    case 5: {                                                           // pear
      // Point 0 is the tip, pushed out to 1.05 r. The other nine form a rounder body that is moved
      // down by 1.5, with a radius growing from the top to 0.82 r at the bottom.
      for (int i = 0; i < 10; ++i) {
        double a = (-90 + 36 * i) * M_PI / 180;
        double rr = i == 0 ? r * 1.05 : r * (0.72 + 0.1 * std::sin(a));
        poly << kC + QPointF(rr * std::cos(a) * 0.95, rr * std::sin(a) + (i == 0 ? 0 : 1.5));
      }
      return poly;
    }
    case 6: return PolygonPoints(kC, r, r, 6, -90);                    // hexagon
    case 7: {                                                           // trillion
      QPolygonF t = PolygonPoints(kC + QPointF(0, 1.2), r * 1.08, r * 1.08, 3, -90);
      QPolygonF s;
      // Each side keeps only its stretch from 12 to 88 percent, so three sharp corners become six
      // blunt ones.
      for (int i = 0; i < 3; ++i) {
        QPointF a = t[i], b = t[(i + 1) % 3];
        s << a + (b - a) * 0.12 << a + (b - a) * 0.88;
      }
      return s;
    }
    default: {                                                          // marquise
      for (int i = 0; i < 12; ++i) {
        double a = (30 * i) * M_PI / 180;
        // The cubed cosine is 1 along the long axis and drops fast beside it: the radius goes from
        // 1.02 r at the two ends to 0.62 r at the waist, which gives narrow tips.
        double rr = r * (0.62 + 0.4 * std::pow(std::abs(std::cos(a)), 3));
        poly << kC + QPointF(rr * std::cos(a) * 1.05, rr * std::sin(a) * 0.9);
      }
      // The calls take effect on a point in reverse order: first to the origin, then the turn,
      // then back to the centre. The long axis ends up pointing to the upper right.
      QTransform t;
      t.translate(kC.x(), kC.y());
      t.rotate(-45);
      t.translate(-kC.x(), -kC.y());
      return t.map(poly);
    }
  }
}

// Up to set 9 a set has one cut and only the colour tells the kinds apart. From set 10 the cut
// changes with the kind as well.
void Gems(QPainter& p, int set, int kind) {
  DarkBack(p, set, 0.4);
  // Steps of 4 modulo 9 give seven different cuts for the seven kinds. In set 10, kind 1 gets 13 %
  // 9 = 4, the heart, and kind 2 gets 17 % 9 = 8, the marquise.
  int cut = set <= 9 ? set - 1 : (set - 1 + kind * 4) % 9;
  int palette = set <= 9 ? (set % 2 ? 2 : 0) : (set % 2 ? 3 : 6);
  QColor col = Pal(palette, kind);
  Halo(p, col, 11.5);
  QPolygonF outline = GemCut(cut, 9.6);
  // The heart has its facets meet slightly lower, and the square and emerald cuts get a larger
  // table.
  Gem(p, outline, kC + (cut == 4 ? QPointF(0, 0.4) : QPointF(0, 0)), col, cut == 1 || cut == 2 ? 0.58 : 0.5);
  Sparkle(p, kC + QPointF(-4.2, -4.6), 2.4);
}

// ---------------------------------------------------------------- dmnkPIC: fruit
void Fruits(QPainter& p, int set, int kind) {
  // Holds each fruit number from 0 to 15 once, so seven places in a row never show the same fruit
  // twice. It has to stay in step with the number of fruits.
  static const int order[16] = {0, 1, 2, 7, 4, 12, 10, 3, 13, 15, 11, 5, 9, 8, 6, 14};
  DarkBack(p, set, 0.45);
  QColor plate = Hsv(SetHue(set), 0.45, 0.42);
  // The gradient is centred up and to the left, which makes the plate look lit from there like the
  // fruit on it.
  QRadialGradient g(kC + QPointF(-2, -3), 13);
  g.setColorAt(0, Lighter(plate, 0.15));
  g.setColorAt(1, Darker(plate, 0.35));
  p.save();
  p.setPen(QPen(Lighter(plate, 0.3), 0.6));
  p.setBrush(g);
  p.drawEllipse(kC, 10.8, 10.8);
  p.restore();
  p.save();
  // From here to the restore the painter works in the 100 unit box that Fruit expects, mapped onto
  // a square of 19.4 units on the plate.
  IntoBox(p, QRectF(1.8, 1.6, 19.4, 19.4));
  // Each set starts five places after the one before, so neighbours share two fruits. Set 4 starts
  // at place 15 and wraps to 0 for its second kind. Set 17 is back at place 0 like set 1 and
  // differs by the colour of its plate.
  Fruit(p, order[((set - 1) * 5 + kind - 1) % 16]);
  p.restore();
}

// ---------------------------------------------------------------- DMZIPIC: sweets
void Sweet(QPainter& p, int type, const QColor& c, int set) {
  const QColor cream(255, 248, 240);
  switch (type % 8) {
    case 0: {  // wrapped candy
      // s mirrors the twisted wrapper ends left and right. They are drawn before the candy so that
      // it covers their points.
      for (int s : {-1, 1}) {
        QPainterPath w;
        w.moveTo(kC + QPointF(s * 5, 0));
        w.lineTo(kC + QPointF(s * 11, -5.5));
        w.quadTo(kC + QPointF(s * 9.5, 0), kC + QPointF(s * 11, 5.5));
        w.closeSubpath();
        Body(p, w, Lighter(c, 0.25), 0.5);
      }
      QPainterPath b = E(kC, 6.8, 5.8);
      Body(p, b, c, 0.6);
      p.save();
      // The slanted stripes are longer than the candy is high and reach past its sides; the clip
      // trims them to its shape.
      p.setClipPath(b);
      QPainterPath st;
      for (int i = -3; i <= 3; ++i) { st.moveTo(kC.x() + i * 3 - 4, kC.y() - 7); st.lineTo(kC.x() + i * 3 + 4, kC.y() + 7); }
      Stroke(p, st, Alpha(cream, 0.55), 0.9);
      p.restore();
      Shine(p, kC + QPointF(-2.5, -2.6), 2.6, 1.6);
      break;
    }
    case 1: {  // lollipop
      QPainterPath stick;
      stick.moveTo(kC + QPointF(2, 3));
      stick.lineTo(kC + QPointF(7.5, 10.5));
      Stroke(p, stick, QColor(245, 240, 230), 1.6);
      QPointF cc = kC + QPointF(-1.2, -1.6);
      Body(p, E(cc, 8.4, 8.4), c, 0.6);
      QPainterPath sw;
      for (int i = 0; i <= 60; ++i) {
        // Three full turns while the radius grows evenly from 0 to 7.6, which ends inside the 8.4
        // wide candy.
        double t = i / 60.0, a = t * 3 * 2 * M_PI, rr = t * 7.6;
        QPointF q = cc + QPointF(rr * std::cos(a), rr * std::sin(a));
        if (i == 0) sw.moveTo(q); else sw.lineTo(q);
      }
      Stroke(p, sw, Alpha(cream, 0.8), 1.0);
      Shine(p, cc + QPointF(-3, -3.2), 2.8, 2.0);
      break;
    }
    case 2: {  // doughnut
      QPainterPath ring = E(kC, 10, 9).subtracted(E(kC, 3.2, 2.8));
      Body(p, ring, QColor(214, 160, 96), 0.6);
      // The icing is smaller than the dough outside and has a larger hole, 4.2 against 3.2, so a
      // rim of dough shows at both edges. Nine soft lobes make it look poured.
      QPainterPath icing = RoundStarPath(kC, 8.8, 7.4, 9, -90).subtracted(E(kC, 4.2, 3.8));
      Body(p, icing, c, 0);
      // The colour is not part of the seed, so in a set with one sweet for all kinds the sprinkles
      // lie in the same places on every tile.
      Rng rng(Seed("sprinkle", set, type));
      const QColor spr[] = {Qt::white, QColor(255, 220, 60), QColor(90, 200, 255), QColor(255, 90, 140)};
      for (int i = 0; i < 9; ++i) {
        double a = rng.Range(0, 2 * M_PI), rr = rng.Range(5, 7.5);
        QPointF q = kC + QPointF(rr * std::cos(a), rr * std::sin(a) * 0.9);
        QPainterPath s;
        s.moveTo(q);
        // 1.6 radians is close to a right angle, so each sprinkle lies along the ring and does not
        // point at the hole.
        s.lineTo(q + QPointF(std::cos(a + 1.6) * 1.2, std::sin(a + 1.6) * 1.2));
        // A sprinkle that has exactly the colour of the icing would vanish, so it becomes white.
        Stroke(p, s, spr[i % 4] == c ? Qt::white : spr[i % 4], 0.8);
      }
      Shine(p, kC + QPointF(-4.5, -4.5), 2.4, 1.4, 0.7);
      break;
    }
    case 3: {  // gumdrop
      QPainterPath d;
      d.moveTo(kC + QPointF(-9.5, 7.5));
      d.cubicTo(kC + QPointF(-10, -10), kC + QPointF(10, -10), kC + QPointF(9.5, 7.5));
      d.quadTo(kC + QPointF(0, 10), kC + QPointF(-9.5, 7.5));
      Body(p, d, c, 0.6);
      Rng rng(Seed("sugar", set, type));
      p.save();
      // The sugar grains are scattered over a rectangle larger than the drop, and the clip drops
      // those that fall outside.
      p.setClipPath(d);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 150));
      for (int i = 0; i < 22; ++i) p.drawEllipse(kC + QPointF(rng.Range(-9, 9), rng.Range(-7, 8)), 0.45, 0.45);
      p.restore();
      Shine(p, kC + QPointF(-3.5, -3), 2.8, 2.0);
      break;
    }
    case 4: {  // macaron
      // Painted from the bottom up: lower shell, filling, upper shell. Each piece overlaps the one
      // before, so the order makes the stack.
      Body(p, E(kC + QPointF(0, 3.8), 9.8, 4.6), c, 0.6);
      QPainterPath fill;
      fill.addRoundedRect(QRectF(2.4, 9.6, 18.2, 3.4), 1.7, 1.7);
      Body(p, fill, cream, 0.4);
      Body(p, E(kC + QPointF(0, -2.6), 9.8, 5.2), c, 0.6);
      Shine(p, kC + QPointF(-3, -4.6), 3.4, 1.6);
      break;
    }
    case 5: {  // peppermint disc
      Body(p, E(kC, 10, 10), cream, 0.6);
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      // Six wedges of 30 degrees, one every 60, colour half of the disc and leave cream between
      // them.
      for (int i = 0; i < 6; ++i) {
        QPainterPath w;
        w.moveTo(kC);
        w.arcTo(QRectF(kC.x() - 9, kC.y() - 9, 18, 18), i * 60, 30);
        w.closeSubpath();
        p.drawPath(w);
      }
      p.restore();
      Ball(p, kC, 10, Alpha(c, 0), 0.9);
      Stroke(p, E(kC, 10, 10), Darker(c, 0.5), 0.6);
      break;
    }
    case 6: {  // jelly bean
      QPainterPath b;
      b.moveTo(kC + QPointF(-9, 1));
      // The two upper curves meet in a dip at y = -3.5, which gives the bean its notch. The two
      // highlights sit on the humps to either side.
      b.cubicTo(kC + QPointF(-10, -8), kC + QPointF(-1, -8), kC + QPointF(1, -3.5));
      b.cubicTo(kC + QPointF(3, -8), kC + QPointF(11, -6), kC + QPointF(9.5, 2));
      b.cubicTo(kC + QPointF(8, 10), kC + QPointF(-8, 10), kC + QPointF(-9, 1));
      Body(p, b, c, 0.6);
      Shine(p, kC + QPointF(-4.5, -2.5), 2.8, 1.6);
      Shine(p, kC + QPointF(4.5, -2.5), 1.8, 1.2, 0.6);
      break;
    }
    default: {  // chocolate bonbon with a drizzle
      Body(p, E(kC, 9.6, 9.6), QColor(96, 56, 36), 0.6);
      QPainterPath top = E(kC + QPointF(0, -1), 8, 6.5);
      Body(p, top, Mix(QColor(96, 56, 36), c, 0.15), 0);
      QPainterPath dz;
      dz.moveTo(kC + QPointF(-7, -1));
      // Five joined loops, each 3 units further right. Their lower ends switch between 1 and -0.5,
      // so the line looks poured by hand.
      for (int i = 0; i < 5; ++i) dz.quadTo(kC + QPointF(-5.6 + i * 3, -6), kC + QPointF(-4.2 + i * 3, 1 - (i % 2) * 1.5));
      Stroke(p, dz, c, 1.3);
      Shine(p, kC + QPointF(-3.5, -4), 2.2, 1.4, 0.7);
      break;
    }
  }
}

void Sweets(QPainter& p, int set, int kind) {
  DarkBack(p, set, 0.5);
  // Sets 1 to 16 give all seven kinds the same sweet and tell them apart by colour. The last two
  // sets mix the sweets: in set 17, kinds 1 to 7 get types 1 to 7, and in set 18 the last kind
  // wraps to 0.
  int type = set <= 16 ? (set - 1) % 8 : (kind - 1 + set) % 8;
  // Sets 1 and 9 share a sweet but not a palette, which keeps the first sixteen sets apart.
  int palette = set <= 8 ? 4 : set <= 16 ? 1 : 3;
  if (set == 18) palette = 6;
  Sweet(p, type, Pal(palette, kind), set);
}

// ---------------------------------------------------------------- JMVUPIC: flowers
void Flowers(QPainter& p, int set, int kind) {
  DarkBack(p, set, 0.5);
  // Petal counts for nine flower shapes. Sets 10 to 18 go through the same shapes again with
  // another palette.
  const int petalsOf[] = {5, 6, 8, 12, 5, 4, 6, 10, 5};
  int shape = (set - 1) % 9;
  int petals = petalsOf[shape];
  QColor c = Pal(set <= 9 ? 0 : 4, kind);
  if (set > 9 && kind == 2) c = Rgb(0xfff4f0);  // one white flower in the soft sets
  double R = 10.4;
  // Builds one petal that starts at the origin and points to the right. Keeping it there lets the
  // ring place every copy with a single turn.
  auto petal = [&](double len, double wid, int style) {
    QPainterPath pp;
    switch (style) {
      case 0: pp.addEllipse(QPointF(len * 0.55, 0), len * 0.48, wid); break;  // round
      case 1:                                                                // pointed
        pp.moveTo(0, 0);
        pp.quadTo(len * 0.5, -wid * 1.4, len, 0);
        pp.quadTo(len * 0.5, wid * 1.4, 0, 0);
        break;
      default:                                                               // notched
        pp.moveTo(0, 0);
        pp.cubicTo(len * 0.3, -wid * 1.6, len * 1.05, -wid * 1.4, len, -wid * 0.2);
        pp.lineTo(len * 0.82, 0);
        pp.lineTo(len, wid * 0.2);
        pp.cubicTo(len * 1.05, wid * 1.4, len * 0.3, wid * 1.6, 0, 0);
        break;
    }
    return pp;
  };
  // Shapes 1, 3 and 7 have pointed petals, shape 4 has notched ones and the rest are round.
  int style = shape == 1 || shape == 3 || shape == 7 ? 1 : shape == 4 ? 2 : 0;
  // The more petals, the narrower each one: twelve or ten get 1.5, eight get 2.1, five or six get
  // 3.2 and four get 4.2, so a ring is neither crowded nor thin.
  double wid = petals >= 10 ? 1.5 : petals >= 8 ? 2.1 : petals == 4 ? 4.2 : 3.2;
  bool layered = shape == 2 || shape == 6 || shape == 8;
  // Draws a full circle of petals. The gradient is centred on the flower and not on the petal, so
  // the petals share one dark heart and light tips.
  auto ring = [&](double len, double rot, const QColor& col) {
    for (int i = 0; i < petals; ++i) {
      QTransform t;
      t.translate(kC.x(), kC.y());
      // The -90 turns the first petal from pointing right to pointing up.
      t.rotate(rot + 360.0 * i / petals - 90);
      QPainterPath pp = t.map(petal(len, wid, style));
      // Uses the tile's own coordinates, which works because the path is turned and the painter is
      // not.
      QRadialGradient g(kC, len);
      g.setColorAt(0, Darker(col, 0.25));
      g.setColorAt(0.5, col);
      g.setColorAt(1, Lighter(col, 0.35));
      p.save();
      p.setBrush(g);
      p.setPen(QPen(Darker(col, 0.5), 0.45));
      p.drawPath(pp);
      p.restore();
    }
  };
  ring(R, 0, c);
  // The inner ring is shorter and turned by half a petal step, so its petals fall between the
  // outer ones: with eight petals the turn is 22.5 degrees.
  if (layered) ring(R * 0.68, 180.0 / petals, Lighter(c, 0.3));
  const QColor centres[] = {Rgb(0xffd23a), Rgb(0x6a3a1e), Rgb(0xfff6d0)};
  QColor cc = centres[(set + (c.value() > 200 && c.saturation() < 60 ? 0 : 0)) % 3];
  if (kind == 3 && cc == centres[0]) cc = centres[1];  // keep the yellow flower's heart visible
  // Drawn last to cover the place where the petals meet. The flower with four broad petals gets a
  // larger heart.
  Body(p, E(kC, shape == 5 ? 3.6 : 2.9, shape == 5 ? 3.6 : 2.9), cc, 0.4);
  Shine(p, kC + QPointF(-1, -1.1), 1.1, 0.8);
}

// ---------------------------------------------------------------- UVGOPIC: planets
void Planets(QPainter& p, int set, int kind) {
  // Squeezes the hue of the set into 215 to 287, so the sky stays between blue and violet while
  // still differing from set to set.
  p.fillRect(QRectF(0, 0, 23, 23), Hsv(SetHue(set) * 0.2 + 215, 0.6, 0.1));
  // Both numbers go into the seed, so the stars change from tile to tile.
  Rng rng(Seed("stars", set, kind));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    p.setBrush(QColor(255, 255, 255, 90 + rng.Pick(120)));
    p.drawEllipse(QPointF(rng.Range(0.5, 22.5), rng.Range(0.5, 22.5)), 0.35, 0.35);
  }
  // Eighteen sets are six planet styles in three variants. Set 8 gives style 7 % 6 = 1, the ringed
  // planet, and variant 7 / 6 = 1, the pastel palette.
  int style = (set - 1) % 6, variant = (set - 1) / 6;
  QColor a = Pal(variant == 0 ? 0 : variant == 1 ? 1 : 2, kind);
  // The second colour is derived from the first, so the planet as a whole still reads as the
  // colour of its kind: a darker tone for pastels, otherwise a lighter one 25 degrees along the
  // colour wheel.
  QColor b = variant == 1 ? Darker(a, 0.35) : Lighter(Hsv(a.hueF() * 360 + 25, a.saturationF(), a.valueF()), 0.3);
  // For the planet with land the kind's own colour goes to the land and the sea borrows another.
  // The index runs five kinds on with a wrap, so kind 1 takes colour 6 and kind 3 takes colour 1;
  // land and sea never share an index.
  if (style == 3) { b = a; a = Pal(variant == 2 ? 2 : 5, (kind + 4) % 7 + 1); }
  // Planet darkens its first colour for the ground of this style, so the cracks get a lighter tone
  // of the same colour.
  if (style == 4) b = Lighter(a, 0.35);
  p.save();
  IntoBox(p, QRectF(0, 0, 23, 23));
  // The ring reaches 1.75 times the radius. At 30 that is about the width of the box, while 44
  // would push it far outside the tile.
  Planet(p, style, a, b, style == 1 ? 30 : 44, Seed("planet", set, kind));
  p.restore();
}

// ---------------------------------------------------------------- jctspic: marbles
void Marbles(QPainter& p, int set, int kind) {
  DarkBack(p, set, 0.3);
  // Six patterns in three palettes: set 14 has style 13 % 6 = 1, the swirl, and variant 13 / 6 =
  // 2.
  int style = (set - 1) % 6, variant = (set - 1) / 6;
  QColor c = Pal(variant == 0 ? 0 : variant == 1 ? 3 : 6, kind);
  const double r = 10.2;
  QPainterPath disc = E(kC, r, r);
  // Glass body.
  QRadialGradient g(kC + QPointF(-3, -3.5), r * 1.5);
  // The opaque marble uses the pure colour. The others are mixed with a pale blue and stay partly
  // transparent halfway out, so the backdrop shows through like glass.
  QColor glass = style == 2 ? c : Mix(c, QColor(230, 240, 255), 0.35);
  g.setColorAt(0, Lighter(glass, 0.5));
  g.setColorAt(0.5, Alpha(glass, style == 2 ? 1.0 : 0.75));
  g.setColorAt(1, Darker(glass, 0.55));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(disc);
  // Holds until the restore after the rim. The swirls, stripes and the patch are drawn past the
  // edge and count on it.
  p.setClipPath(disc);
  Rng rng(Seed("marble", set, kind));
  switch (style) {
    case 0: {  // cat's eye
      for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(kC);
        // Four blades through the centre, at 10, 55, 100 and 145 degrees. Each reaches 8 units
        // both ways, so together they form a star with eight rays.
        p.rotate(i * 45 + 10);
        QPainterPath blade;
        blade.moveTo(-8, 0);
        blade.quadTo(0, -2.2, 8, 0);
        blade.quadTo(0, 2.2, -8, 0);
        Fill(p, blade, Darker(c, 0.2));
        p.restore();
      }
      break;
    }
    case 1: {  // swirl
      for (int k = 0; k < 3; ++k) {
        QPainterPath sw;
        sw.moveTo(kC + QPointF(-10, -6 + k * 6));
        sw.cubicTo(kC + QPointF(-3, -12 + k * 6), kC + QPointF(3, 6 + k * 2), kC + QPointF(10, -3 + k * 5));
        // The middle one of the three bands is white, the other two a darker tone of the marble.
        Stroke(p, sw, k == 1 ? QColor(255, 255, 255, 200) : Darker(c, 0.25), 1.8);
      }
      break;
    }
    case 2: {  // opaque with a white ribbon
      QPainterPath sw;
      sw.moveTo(kC + QPointF(-10, 4));
      sw.cubicTo(kC + QPointF(-4, -8), kC + QPointF(3, 8), kC + QPointF(10, -4));
      Stroke(p, sw, QColor(255, 255, 255, 215), 2.6);
      break;
    }
    case 3: {  // clear with bubbles
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 6; ++i) {
        double br = rng.Range(0.5, 1.4);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.35));
        p.drawEllipse(kC + QPointF(rng.Range(-6, 6), rng.Range(-5, 6)), br, br);
      }
      Fill(p, E(kC + QPointF(1, 1), 4, 4), Alpha(Darker(c, 0.1), 0.8));
      break;
    }
    case 4: {  // onion skin stripes
      for (int i = -4; i <= 4; ++i) {
        QPainterPath m;
        m.moveTo(kC.x() + i * 2.2, kC.y() - r);
        // The middle of each stripe is pushed outwards in proportion to its distance from the
        // centre, so the stripes bulge like lines on a sphere while the middle one stays straight.
        m.quadTo(kC.x() + i * 3.2, kC.y(), kC.x() + i * 2.2, kC.y() + r);
        Stroke(p, m, i % 2 ? Alpha(Lighter(c, 0.5), 0.7) : Alpha(Darker(c, 0.3), 0.7), 1.0);
      }
      break;
    }
    default: {  // two-colour patch
      // Takes the colour of the next kind from the same palette, and kind 7 wraps round to 1, so
      // the two colours always come from different places.
      QColor other = Pal(variant == 0 ? 0 : variant == 1 ? 3 : 6, kind % 7 + 1);
      QPainterPath patch;
      patch.moveTo(kC + QPointF(-11, 2));
      patch.cubicTo(kC + QPointF(-4, -4), kC + QPointF(2, 8), kC + QPointF(11, 1));
      // The patch runs down past the bottom of the disc; the clip gives it its round lower edge.
      patch.lineTo(kC + QPointF(11, 12));
      patch.lineTo(kC + QPointF(-11, 12));
      patch.closeSubpath();
      Fill(p, patch, Alpha(other, 0.85));
      break;
    }
  }
  // Rim darkening and the bright window highlight.
  QRadialGradient rim(kC, r);
  // Nothing is darkened within 0.7 of the radius, so the pattern keeps its colours and only the
  // edge turns away.
  rim.setColorAt(0.7, QColor(0, 0, 0, 0));
  rim.setColorAt(1, QColor(0, 0, 0, 130));
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawPath(disc);
  p.restore();
  Shine(p, kC + QPointF(-3.6, -4), 3.6, 2.4, 0.95);
  Fill(p, E(kC + QPointF(4.2, 5), 1.5, 1.0), QColor(255, 255, 255, 90));
  // The outline comes after the clip is lifted; under the clip the outer half of the line would be
  // cut off.
  Stroke(p, disc, Darker(c, 0.65), 0.5);
}

// ---------------------------------------------------------------- KPispic: sea shells
void Shells(QPainter& p, int set, int kind) {
  p.fillRect(QRectF(0, 0, 23, 23), QColor(8, 22, 40));
  // set % 3 moves the glow between the hues 195, 215 and 235, so it stays within the blues.
  Halo(p, Hsv(195 + (set % 3) * 20, 0.7, 0.6), 11.5);
  int motif = (set - 1) % 6, variant = (set - 1) / 6;
  QColor c = Pal(variant == 0 ? 4 : variant == 1 ? 6 : 5, kind);
  switch (motif) {
    case 0: {  // scallop
      QPainterPath fan;
      fan.moveTo(kC + QPointF(0, 8.5));
      fan.lineTo(kC + QPointF(-9.8, -2));
      fan.cubicTo(kC + QPointF(-9, -10.5), kC + QPointF(9, -10.5), kC + QPointF(9.8, -2));
      fan.closeSubpath();
      QPainterPath ear;
      ear.addRect(QRectF(kC.x() - 3.5, kC.y() + 6, 7, 3.6));
      // The hinge plate goes down first; the fan then covers its upper part and only the lower
      // edge stays in view.
      Body(p, ear, Darker(c, 0.1), 0.5);
      Body(p, fan, c, 0.6);
      QPainterPath ribs;
      for (int i = -3; i <= 3; ++i) {
        ribs.moveTo(kC + QPointF(0, 8));
        // Seven ribs spread from the hinge. The outer ones end lower, at -6.5 against -8.6 in the
        // middle, to follow the curved top of the fan.
        ribs.lineTo(kC + QPointF(i * 2.9, -8.6 + std::abs(i) * 0.7));
      }
      Stroke(p, ribs, Darker(c, 0.35), 0.6);
      Shine(p, kC + QPointF(-3, -5), 2.6, 1.6, 0.7);
      break;
    }
    case 1: {  // spiral snail shell
      Body(p, E(kC, 9.6, 9.6), c, 0.6);
      QPainterPath sp;
      for (int i = 0; i <= 80; ++i) {
        // Winds inwards: 2.6 turns while the radius shrinks from 8.8 to 0.
        double t = i / 80.0, a = t * 2.6 * 2 * M_PI, rr = 8.8 * (1 - t);
        QPointF q = kC + QPointF(rr * std::cos(a), rr * std::sin(a));
        if (i == 0) sp.moveTo(q); else sp.lineTo(q);
      }
      Stroke(p, sp, Darker(c, 0.45), 0.9);
      Shine(p, kC + QPointF(-3.5, -3.5), 2.6, 1.8);
      break;
    }
    case 2: {  // starfish
      QPainterPath st = RoundStarPath(kC + QPointF(0, 0.6), 11, 4.6, 5, -90);
      Body(p, st, c, 0.6);
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(Alpha(Lighter(c, 0.6), 0.9));
      for (int i = 0; i < 5; ++i)
        for (int k = 1; k <= 2; ++k) {
          double a = (-90 + 72 * i) * M_PI / 180;
          // Two dots on each arm, 3.2 and 6.4 from the middle. They carry the same shift of 0.6 as
          // the starfish itself and would sit off its arms without it.
          p.drawEllipse(kC + QPointF(0, 0.6) + QPointF(std::cos(a) * k * 3.2, std::sin(a) * k * 3.2), 0.7, 0.7);
        }
      p.restore();
      break;
    }
    case 3: {  // sand dollar
      Body(p, E(kC, 9.8, 9.8), c, 0.6);
      for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(kC);
        // Five petal marks, 72 degrees apart with the first pointing up, each drawn along the x
        // axis after the turn.
        p.rotate(-90 + 72 * i);
        QPainterPath pe;
        pe.moveTo(1.5, 0);
        pe.quadTo(4.5, -2, 7.2, 0);
        pe.quadTo(4.5, 2, 1.5, 0);
        Stroke(p, pe, Lighter(c, 0.6), 0.7);
        p.restore();
      }
      Shine(p, kC + QPointF(-3.6, -3.8), 2.6, 1.7, 0.7);
      break;
    }
    case 4: {  // pearl in an open shell
      QPainterPath clam;
      clam.moveTo(kC + QPointF(-10.5, 1));
      clam.cubicTo(kC + QPointF(-9, 11), kC + QPointF(9, 11), kC + QPointF(10.5, 1));
      // Closing the curve draws the straight upper edge of the shell. The pearl comes afterwards
      // and lies over that edge.
      clam.closeSubpath();
      Body(p, clam, Darker(c, 0.15), 0.6);
      Ball(p, kC + QPointF(0, -2), 6.4, Mix(c, QColor(250, 248, 245), 0.3), 1.0);
      break;
    }
    default: {  // sea urchin
      QPainterPath sp;
      for (int i = 0; i < 16; ++i) {
        // Sixteen spines at steps of 22.5 degrees. They start at radius 5, under the ball of 6.8
        // drawn next, so no gap can show at their roots.
        double a = i * M_PI / 8;
        sp.moveTo(kC + QPointF(std::cos(a) * 5, std::sin(a) * 5));
        sp.lineTo(kC + QPointF(std::cos(a) * 10.8, std::sin(a) * 10.8));
      }
      Stroke(p, sp, Lighter(c, 0.2), 1.0);
      Ball(p, kC, 6.8, c, 0.9);
      break;
    }
  }
}

// ---------------------------------------------------------------- DSWU1PIC, dswupic2: animals
const int kAnimalOrder[18] = {0, 2, 4, 3, 15, 5, 6, 7, 14, 9, 10, 13, 1, 11, 16, 12, 8, 17};

void Animals1(QPainter& p, int set, int kind) {
  QColor tint = Hsv(SetHue(set), 0.5, 0.9);
  Backdrop(p, QRectF(0, 0, 23, 23), tint);
  Halo(p, Hsv(SetHue(set), 0.55, 0.75), 11.5);
  // Takes seven neighbouring places of the order table, which lists each of the 18 animals once,
  // so a set has no repeats. Since 7 and 18 share no factor, all 18 sets start at different
  // places. Set 3, kind 5 is place 18, which wraps to 0.
  int a = kAnimalOrder[((set - 1) * 7 + kind - 1) % 18];
  // The first three sets keep the natural colours. After that about every third kind gets variant
  // 1: in set 4 these are kinds 2 and 5.
  int v = ((set - 1) / 3 + kind) % 3 == 0 && set > 3 ? 1 : 0;
  p.save();
  // The box nearly fills the tile here, while the badge version below leaves a margin around the
  // face.
  IntoBox(p, QRectF(0.4, 0.2, 22.2, 22.2));
  AnimalFace(p, a, v);
  p.restore();
}

// The second animal bank uses the same faces as Animals1, but on a round badge, with its own hue,
// a shifted animal order and other colour variants, so that equal sets of the two banks look
// different.
void Animals2(QPainter& p, int set, int kind) {
  p.fillRect(QRectF(0, 0, 23, 23), QColor(10, 10, 14));
  QColor badge = Hsv(SetHue(set + 7), 0.55, 0.85);
  QRadialGradient g(kC + QPointF(-3, -4), 14);
  g.setColorAt(0, Lighter(badge, 0.35));
  g.setColorAt(1, Darker(badge, 0.35));
  p.save();
  p.setBrush(g);
  p.setPen(QPen(Lighter(badge, 0.55), 0.8));
  p.drawEllipse(kC, 11, 11);
  p.restore();
  // Three places further on than Animals1 for the same set and kind: set 1, kind 1 is place 3 here
  // and place 0 there.
  int a = kAnimalOrder[((set - 1) * 7 + kind + 2) % 18];
  // The rule for 3 is tested first. Set 1 with kind 2 adds up to 3 and gets variant 2; kind 4
  // gives 5 and variant 1; a sum of 9 fits both rules and becomes 2.
  int v = (set + kind) % 3 == 0 ? 2 : ((set + kind) % 4 == 1 ? 1 : 0);
  p.save();
  IntoBox(p, QRectF(1.6, 1.4, 19.8, 19.8));
  AnimalFace(p, a, v);
  p.restore();
}

// ---------------------------------------------------------------- DSWU3PIC: stars
void Stars(QPainter& p, int set, int kind) {
  DarkBack(p, set, 0.6);
  int style = (set - 1) % 6, variant = (set - 1) / 6;
  QColor c = Pal(variant == 0 ? 0 : variant == 1 ? 6 : 3, kind);
  // Read by the bevelled and puffy styles only; the twinkle and the ringed star below have their
  // point counts written out.
  const int pointsOf[] = {5, 5, 6, 4, 8, 5};
  int n = pointsOf[style];
  // Set 14 would otherwise be the same puffy star as sets 2 and 8 in another colour, so it gets
  // seven points.
  if (variant == 2 && style == 1) n = 7;
  switch (style) {
    case 0: case 2: case 4: {  // bevelled star: light and dark halves of each point
      Halo(p, c, 11.5);
      // The inner radius grows with the number of points, as narrow points on a small core would
      // look like needles.
      double ro = 11, ri = n == 8 ? 6.2 : n == 6 ? 5.6 : 4.8;
      p.save();
      p.setPen(Qt::NoPen);
      for (int i = 0; i < n; ++i) {
        // h is half the angle between two tips, so a - h and a + h are the notches to either side
        // of the tip.
        double a = (-90 + 360.0 * i / n) * M_PI / 180, h = M_PI / n;
        QPointF tip = kC + QPointF(std::cos(a) * ro, std::sin(a) * ro);
        QPointF l = kC + QPointF(std::cos(a - h) * ri, std::sin(a - h) * ri);
        QPointF r = kC + QPointF(std::cos(a + h) * ri, std::sin(a + h) * ri);
        // The cosine is 1 for a tip at -135 degrees, the upper left, and -1 for one at the lower
        // right. It then brightens the light halves of points near the light and darkens the dark
        // halves of those away from it.
        double lit = std::cos(a + M_PI * 0.75);
        QPolygonF t1, t2;
        t1 << kC << l << tip;
        t2 << kC << tip << r;
        p.setBrush(Lighter(c, 0.2 + 0.25 * std::max(0.0, lit)));
        p.drawPolygon(t1);
        p.setBrush(Darker(c, 0.15 + 0.2 * std::max(0.0, -lit)));
        p.drawPolygon(t2);
      }
      p.restore();
      // Uses the radii and point count of the triangles, so the outline falls exactly on their
      // outer edges.
      Stroke(p, StarPath(kC, ro, ri, n), Darker(c, 0.55), 0.5);
      break;
    }
    case 1: {  // puffy round star
      Halo(p, c, 11.5);
      Body(p, RoundStarPath(kC + QPointF(0, 0.6), 11, 5.6, n, -90), c, 0.6);
      Shine(p, kC + QPointF(-2.2, -2.4), 2.6, 1.8);
      break;
    }
    case 3: {  // twinkle on a disc
      // A darker disc of the same colour lets the bright twinkle stand out without losing the hue
      // of the kind.
      Ball(p, kC, 10.4, Darker(c, 0.45), 0.4);
      QPainterPath tw = StarPath(kC, 9.6, 2.2, 4, -90);
      Body(p, tw, Lighter(c, 0.2), 0.4);
      Sparkle(p, kC + QPointF(5, -5), 2.2);
      break;
    }
    default: {  // star in a ring
      Stroke(p, E(kC, 9.6, 9.6), c, 1.6);
      Body(p, StarPath(kC + QPointF(0, 0.5), 7.6, 3.2, 5), Lighter(c, 0.15), 0.5);
      break;
    }
  }
}

// ---------------------------------------------------------------- DSWU4PIC: leaves
QPainterPath LeafShape(int shape) {
  QPainterPath lf;
  switch (shape % 6) {
    case 0:  // oval leaf
      lf.moveTo(kC + QPointF(-7, 7));
      lf.cubicTo(kC + QPointF(-9, -3), kC + QPointF(-1, -9), kC + QPointF(8, -8));
      lf.cubicTo(kC + QPointF(8, 1), kC + QPointF(3, 9), kC + QPointF(-7, 7));
      return lf;
    case 1:  // maple
      return RoundStarPath(kC + QPointF(0, -0.6), 9.6, 4.4, 5, -90);
    case 2: {  // clover
      for (int i = 0; i < 3; ++i) {
        double a = (-90 + 120 * i);
        QTransform t;
        t.translate(kC.x(), kC.y());
        t.rotate(a + 90);
        // Each heart is made above the origin, turned by 0, 120 or 240 degrees and then moved to
        // the centre, so the three tips meet in the middle.
        lf.addPath(t.map(HeartPath(QPointF(0, -4.6), 4.8)));
      }
      lf.setFillRule(Qt::WindingFill);
      // simplified() merges the lobes into one outline. Otherwise the outline stroke would also
      // draw the edges that lie inside the overlaps.
      return lf.simplified();
    }
    case 3:  // ginkgo fan
      lf.moveTo(kC + QPointF(0, 8));
      lf.lineTo(kC + QPointF(-8.5, -3));
      lf.cubicTo(kC + QPointF(-6, -9), kC + QPointF(-1, -8), kC + QPointF(0, -5.5));
      lf.cubicTo(kC + QPointF(1, -8), kC + QPointF(6, -9), kC + QPointF(8.5, -3));
      lf.closeSubpath();
      return lf;
    case 4:  // heart-shaped leaf
      return HeartPath(kC + QPointF(0, 0.2), 8.6);
    default: {  // round leaf cluster
      lf.addEllipse(kC + QPointF(-3.2, -2.6), 5, 5);
      lf.addEllipse(kC + QPointF(3.2, -2.6), 5, 5);
      lf.addEllipse(kC + QPointF(0, 3.2), 5, 5);
      lf.setFillRule(Qt::WindingFill);
      return lf.simplified();
    }
  }
}

// Six leaf shapes on a round disc, with three colour schemes: autumn colours on cream, pastels on
// slate and jewel tones on dark brown. The order is disc, leaf, veins, stem, highlight.
void Leaves(QPainter& p, int set, int kind) {
  int shape = (set - 1) % 6, variant = (set - 1) / 6;
  const unsigned autumn[7] = {0xd8302a, 0xf07a1e, 0xf2c61e, 0x8ac83a, 0x2a9a4a, 0x2aa8a0, 0x8a4aa8};
  // The autumn table is indexed directly and does not wrap, so the kind must lie between 1 and 7.
  QColor c = variant == 1 ? Pal(1, kind) : Rgb(autumn[kind - 1]);
  if (variant == 2) c = Pal(2, kind);
  p.fillRect(QRectF(0, 0, 23, 23), QColor(12, 14, 10));
  QColor disc = variant == 0 ? QColor(236, 228, 206) : variant == 1 ? QColor(40, 48, 66) : QColor(30, 26, 22);
  Ball(p, kC, 11, disc, variant == 0 ? 0.5 : 0.3);
  QPainterPath lf = LeafShape(shape);
  Body(p, lf, c, 0.6);
  QPainterPath vein;
  // The oval leaf lies on the diagonal, so its vein and stem run from the lower left. The other
  // shapes stand upright and use a vertical line.
  vein.moveTo(kC + (shape == 0 ? QPointF(-6, 6) : QPointF(0, 8)));
  vein.lineTo(kC + (shape == 0 ? QPointF(5, -5) : QPointF(0, -3)));
  // The maple shape gets two extra veins from the centre towards its upper side points.
  if (shape == 1) { vein.moveTo(kC); vein.lineTo(kC + QPointF(-6, -3)); vein.moveTo(kC); vein.lineTo(kC + QPointF(6, -3)); }
  Stroke(p, vein, Darker(c, 0.4), 0.6);
  QPainterPath stem;
  stem.moveTo(kC + (shape == 0 ? QPointF(-6.5, 6.5) : QPointF(0, 7)));
  stem.lineTo(kC + (shape == 0 ? QPointF(-9, 9) : QPointF(0.8, 10.5)));
  Stroke(p, stem, Darker(c, 0.45), 0.9);
  Shine(p, kC + QPointF(-3, -4), 2.4, 1.4, 0.55);
}

// ---------------------------------------------------------------- DMNKNEWpic: coins
QPainterPath Emblem(int e, double s) {
  QPainterPath path;
  switch (e % 12) {
    case 0: return StarPath(kC + QPointF(0, 0.4), s, s * 0.42, 5);
    case 1: return HeartPath(kC + QPointF(0, 0.3), s * 0.9);
    // A second circle, moved right and up, bites into the first and leaves a crescent.
    case 2: return E(kC + QPointF(-0.8, 0), s * 0.9, s * 0.9).subtracted(E(kC + QPointF(2.2, -1.2), s * 0.75, s * 0.75));
    case 3: return PolygonPath(kC, s, 4, -90);
    case 4: {  // crown
      path.moveTo(kC + QPointF(-s, s * 0.6));
      path.lineTo(kC + QPointF(-s, -s * 0.5));
      path.lineTo(kC + QPointF(-s * 0.5, s * 0.05));
      path.lineTo(kC + QPointF(0, -s * 0.8));
      path.lineTo(kC + QPointF(s * 0.5, s * 0.05));
      path.lineTo(kC + QPointF(s, -s * 0.5));
      path.lineTo(kC + QPointF(s, s * 0.6));
      path.closeSubpath();
      return path;
    }
    case 5: {  // bolt
      path.moveTo(kC + QPointF(s * 0.3, -s));
      path.lineTo(kC + QPointF(-s * 0.6, s * 0.15));
      path.lineTo(kC + QPointF(-s * 0.02, s * 0.15));
      path.lineTo(kC + QPointF(-s * 0.3, s));
      path.lineTo(kC + QPointF(s * 0.6, -s * 0.15));
      path.lineTo(kC + QPointF(s * 0.02, -s * 0.15));
      path.closeSubpath();
      return path;
    }
    case 6: {  // plus
      path.addRect(QRectF(kC.x() - s * 0.3, kC.y() - s, s * 0.6, s * 2));
      path.addRect(QRectF(kC.x() - s, kC.y() - s * 0.3, s * 2, s * 0.6));
      // The two bars cross in the middle. With the winding rule the crossing stays filled, and
      // simplified() removes the lines inside it.
      path.setFillRule(Qt::WindingFill);
      return path.simplified();
    }
    case 7: return StarPath(kC, s, s * 0.55, 6, -90);
    case 8: return PolygonPath(kC + QPointF(0, 0.6), s * 1.05, 3, -90);
    case 9: return E(kC, s, s).subtracted(E(kC, s * 0.5, s * 0.5));
    case 10: return RoundStarPath(kC, s, s * 0.62, 8, -90);
    default: {  // clover
      for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        // Four round leaves at the quarter turns. Each radius is a little larger than its distance
        // from the centre, so they overlap in the middle and leave no hole.
        path.addEllipse(kC + QPointF(std::cos(a) * s * 0.45, std::sin(a) * s * 0.45), s * 0.48, s * 0.48);
      }
      path.setFillRule(Qt::WindingFill);
      return path.simplified();
    }
  }
}

// A coin is a ball as rim, a flat face with a diagonal gradient, and an emblem raised by a shadow
// below it. The set chooses the emblem and the edge, the kind the colour.
void Coins(QPainter& p, int set, int kind) {
  p.fillRect(QRectF(0, 0, 23, 23), Hsv(SetHue(set), 0.4, 0.1));
  QColor metal = Pal(7, kind);
  if (set > 12) metal = Pal(set % 2 ? 2 : 0, kind);  // enamel-only sets
  const double r = 10.6;
  Ball(p, kC, r, Darker(metal, 0.1), 0.2);
  // Every third set gets 36 short strokes, 10 degrees apart, between radius 9.4 and 10.5. The face
  // drawn afterwards ends at 8.2 and leaves them uncovered.
  if (set % 3 == 0) {  // milled edge
    p.save();
    p.setPen(QPen(Darker(metal, 0.45), 0.45));
    for (int i = 0; i < 36; ++i) {
      double a = i * M_PI / 18;
      p.drawLine(kC + QPointF(std::cos(a) * 9.4, std::sin(a) * 9.4), kC + QPointF(std::cos(a) * 10.5, std::sin(a) * 10.5));
    }
    p.restore();
  }
  QLinearGradient face(kC + QPointF(-7, -7), kC + QPointF(7, 7));
  face.setColorAt(0, Lighter(metal, 0.4));
  face.setColorAt(0.5, metal);
  face.setColorAt(1, Darker(metal, 0.3));
  p.save();
  p.setPen(QPen(Darker(metal, 0.4), 0.6));
  p.setBrush(face);
  p.drawEllipse(kC, 8.2, 8.2);
  p.restore();
  // Sets 13 to 18 come back to the first six emblems; their different palettes, chosen above, keep
  // them apart from sets 1 to 6.
  QPainterPath em = Emblem(set - 1, 5.8);
  p.save();
  // The same emblem is first filled in a dark tone 0.6 to the lower right, then drawn light in its
  // true place. The sliver left in view reads as its shadow.
  p.translate(0.6, 0.6);
  Fill(p, em, Alpha(Darker(metal, 0.7), 0.9));
  p.restore();
  QLinearGradient eg(kC + QPointF(-5, -5), kC + QPointF(5, 5));
  eg.setColorAt(0, Lighter(metal, 0.75));
  eg.setColorAt(1, Lighter(metal, 0.25));
  p.save();
  p.setPen(QPen(Darker(metal, 0.45), 0.35));
  p.setBrush(eg);
  p.drawPath(em);
  p.restore();
  Sparkle(p, kC + QPointF(-5.5, -5.5), 2.0);
}

// ---------------------------------------------------------------- KATSPIC: bubbles
void Bubbles(QPainter& p, int set, int kind) {
  p.fillRect(QRectF(0, 0, 23, 23), Hsv(SetHue(set), 0.5, 0.12));
  int style = (set - 1) % 6, variant = (set - 1) / 6;
  QColor c = Pal(variant == 0 ? 0 : variant == 1 ? 3 : 4, kind);
  // Draws one bubble of radius r at a point. Its parts scale with r, so large and small ones look
  // alike.
  auto bubble = [&](QPointF at, double r) {
    QRadialGradient g(at, r);
    // Thin in the middle and densest at 0.93 of the radius: that is how a hollow skin looks, where
    // a solid ball would be densest at its centre.
    g.setColorAt(0, Alpha(c, 0.25));
    g.setColorAt(0.75, Alpha(c, 0.55));
    g.setColorAt(0.93, Alpha(Lighter(c, 0.3), 0.95));
    g.setColorAt(1, Alpha(Lighter(c, 0.5), 0.6));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), r * 0.12, Qt::SolidLine, Qt::RoundCap));
    // A highlight from 100 to 160 degrees, at the upper left and within the rim. The small dot on
    // the opposite side stands for light coming through.
    p.drawArc(QRectF(at.x() - r * 0.72, at.y() - r * 0.72, r * 1.44, r * 1.44), 100 * 16, 60 * 16);
    p.restore();
    Fill(p, E(at + QPointF(r * 0.42, r * 0.45), r * 0.12, r * 0.12), QColor(255, 255, 255, 170));
  };
  switch (style) {
    case 0: bubble(kC, 10.6); break;
    case 1:
      bubble(kC + QPointF(-2, 1.5), 8.6);
      bubble(kC + QPointF(6.8, -6.4), 3.6);
      bubble(kC + QPointF(7.4, 4.2), 2.2);
      break;
    case 2:
      bubble(kC, 10.6);
      // Seven numbers in a row out of twelve, so each kind of a set holds another emblem. In set 3
      // the kinds get emblems 4 to 10.
      Body(p, Emblem(kind + set, 4.6), Lighter(c, 0.25), 0.4);
      break;
    case 3:
      bubble(kC + QPointF(-3.4, 2.8), 7.2);
      bubble(kC + QPointF(4, -3.4), 6.6);
      break;
    case 4:
      Halo(p, c, 11.5);
      bubble(kC, 9.6);
      // A solid core in the colour of the kind inside the bubble, which keeps the hue strong in
      // this style.
      Ball(p, kC, 4.2, c, 1.0);
      break;
    default:
      bubble(kC, 10.6);
      bubble(kC + QPointF(-2.2, 2.4), 4.2);
      break;
  }
}

// ---------------------------------------------------------------- uvjyPIC: smiley faces
void Face(QPainter& p, int expr, const QColor& skin) {
  const QColor ink(40, 24, 20);
  // The white dot sits up and to the left in the eye, in line with the light on the head.
  auto eye = [&](double x, double y) {
    Fill(p, E(QPointF(x, y), 1.25, 1.6), ink);
    Fill(p, E(QPointF(x - 0.4, y - 0.6), 0.45, 0.45), Qt::white);
  };
  QPainterPath m;
  switch (expr % 10) {
    case 0:  // smile
      eye(8.5, 9.5); eye(14.5, 9.5);
      m.moveTo(7, 13.5); m.quadTo(11.5, 18.5, 16, 13.5);
      Stroke(p, m, ink, 1.0);
      break;
    case 1: {  // laugh
      QPainterPath e;
      e.moveTo(7, 10); e.quadTo(8.5, 7.6, 10, 10);
      e.moveTo(13, 10); e.quadTo(14.5, 7.6, 16, 10);
      Stroke(p, e, ink, 0.9);
      // Closed and filled, since this mouth is open; the plain smiles are open curves that are
      // only stroked. The tongue is then laid on the dark area.
      m.moveTo(6.8, 12.5); m.quadTo(11.5, 20.5, 16.2, 12.5); m.closeSubpath();
      Fill(p, m, ink);
      Fill(p, E(QPointF(11.5, 16.2), 2.4, 1.2), QColor(255, 100, 110));
      break;
    }
    case 2: {  // wink
      eye(8.5, 9.5);
      QPainterPath e;
      // The curve bends upwards in the middle for a wink, while the sleepy eyes below use the same
      // kind of curve bent downwards.
      e.moveTo(13, 9.8); e.quadTo(14.5, 8.4, 16, 9.8);
      Stroke(p, e, ink, 0.9);
      m.moveTo(8, 14); m.quadTo(12, 17.5, 15.5, 13.5);
      Stroke(p, m, ink, 1.0);
      break;
    }
    case 3:  // surprised
      eye(8.5, 9); eye(14.5, 9);
      Fill(p, E(QPointF(11.5, 15.2), 2, 2.5), ink);
      break;
    case 4: {  // cool: dark glasses
      QPainterPath g;
      g.addRoundedRect(QRectF(5.6, 7.6, 5.4, 3.6), 1.4, 1.4);
      g.addRoundedRect(QRectF(12, 7.6, 5.4, 3.6), 1.4, 1.4);
      g.addRect(QRectF(10.6, 8.2, 1.8, 0.8));
      Fill(p, g, QColor(20, 20, 30));
      Fill(p, E(QPointF(7.4, 8.6), 0.9, 0.5), QColor(255, 255, 255, 150));
      m.moveTo(8.5, 14.5); m.quadTo(12, 16.5, 15, 13.6);
      Stroke(p, m, ink, 1.0);
      break;
    }
    case 5: {  // sleepy
      QPainterPath e;
      e.moveTo(7, 9.8); e.quadTo(8.5, 11.2, 10, 9.8);
      e.moveTo(13, 9.8); e.quadTo(14.5, 11.2, 16, 9.8);
      Stroke(p, e, ink, 0.9);
      Fill(p, E(QPointF(11.5, 15), 1.3, 1.1), ink);
      break;
    }
    case 6:  // heart eyes
      Fill(p, HeartPath(QPointF(8.4, 9.6), 2.0), QColor(240, 40, 70));
      Fill(p, HeartPath(QPointF(14.6, 9.6), 2.0), QColor(240, 40, 70));
      m.moveTo(7.5, 13.5); m.quadTo(11.5, 18, 15.5, 13.5);
      Stroke(p, m, ink, 1.0);
      break;
    case 7: {  // tongue out
      eye(8.5, 9.5); eye(14.5, 9.5);
      m.moveTo(7.5, 13.6); m.quadTo(11.5, 16.4, 15.5, 13.6);
      Stroke(p, m, ink, 1.0);
      QPainterPath t;
      t.moveTo(10, 14.8); t.quadTo(11.5, 19.5, 13.4, 14.8);
      Fill(p, t, QColor(255, 100, 120));
      break;
    }
    case 8: {  // star eyes
      Fill(p, StarPath(QPointF(8.5, 9.6), 2.4, 1.0, 5), QColor(255, 250, 230));
      Fill(p, StarPath(QPointF(14.5, 9.6), 2.4, 1.0, 5), QColor(255, 250, 230));
      // The pale stars could be lost on a light head, so each one gets a thin dark edge.
      Stroke(p, StarPath(QPointF(8.5, 9.6), 2.4, 1.0, 5), ink, 0.5);
      Stroke(p, StarPath(QPointF(14.5, 9.6), 2.4, 1.0, 5), ink, 0.5);
      m.moveTo(7.5, 13.5); m.quadTo(11.5, 18.5, 15.5, 13.5); m.closeSubpath();
      Fill(p, m, ink);
      break;
    }
    default: {  // grumpy
      QPainterPath b;
      // Both brows slope down towards the middle. With the mouth curve pulled up between its ends,
      // this turns the face from glad to cross.
      b.moveTo(6.8, 7.2); b.lineTo(10, 8.4);
      b.moveTo(16.2, 7.2); b.lineTo(13, 8.4);
      Stroke(p, b, ink, 0.9);
      eye(8.5, 10.2); eye(14.5, 10.2);
      m.moveTo(8, 16); m.quadTo(11.5, 13, 15, 16);
      Stroke(p, m, ink, 1.0);
      break;
    }
  }
  (void)skin;
}

// The head is a ball in the colour of the kind, and the expression changes with both set and kind,
// so tiles of one set differ in two ways.
void Smileys(QPainter& p, int set, int kind) {
  DarkBack(p, set, 0.5);
  int variant = (set - 1) / 6;
  QColor c = Pal(variant == 0 ? 0 : variant == 1 ? 4 : 6, kind);
  // Seven expressions in a row, starting three further on with each set: set 2 has 3 to 9, and set
  // 3 starts at 6 and wraps to 0 at its fifth kind.
  int expr = ((set - 1) * 3 + kind - 1) % 10;
  // Sets 6, 12 and 18 leave the rule above and use expressions 3 to 9, so the smile, laugh and
  // wink do not appear in them.
  if ((set - 1) % 6 == 5) expr = kind + 2;  // a set of strong expressions
  Ball(p, kC, 10.5, c, 0.8);
  Stroke(p, E(kC, 10.5, 10.5), Darker(c, 0.55), 0.55);
  // Sets 2, 5, 8 and so on get red cheeks. They go on before the face, so the mouth and eyes are
  // drawn over them.
  if ((set - 1) % 3 == 1) {  // blush
    Fill(p, E(QPointF(6.4, 13), 1.6, 1.0), QColor(255, 90, 110, 110));
    Fill(p, E(QPointF(16.6, 13), 1.6, 1.0), QColor(255, 90, 110, 110));
  }
  Face(p, expr, c);
}

// ---------------------------------------------------------------- Wfjmjwpic: sports and pool balls
void NumberDisc(QPainter& p, int number, bool stripe, const QColor& c) {
  Ball(p, kC, 10.6, stripe ? QColor(248, 246, 240) : c, 0);
  if (stripe) {
    p.save();
    // The band is a plain rectangle as wide as the tile, and this clip rounds off its ends at the
    // edge of the ball.
    p.setClipPath(E(kC, 10.6, 10.6));
    QLinearGradient g(0, 5.5, 0, 17.5);
    g.setColorAt(0, Darker(c, 0.1));
    g.setColorAt(0.5, c);
    g.setColorAt(1, Darker(c, 0.35));
    p.fillRect(QRectF(0, 5.8, 23, 11.4), g);
    p.restore();
  }
  Fill(p, E(kC, 4.3, 4.3), QColor(252, 250, 244));
  QFont f("Lato");
  f.setWeight(QFont::Black);
  // Two digits need a smaller font to stay on the white disc of radius 4.3. The size is in tile
  // units and grows with the painter's scale.
  f.setPixelSize(number >= 10 ? 5 : 6);
  p.save();
  p.setFont(f);
  p.setPen(QColor(24, 24, 28));
  // The text box is centred on the tile, so the number stays in the middle whatever the width of
  // its digits.
  p.drawText(QRectF(kC.x() - 5, kC.y() - 4.6, 10, 9.2), Qt::AlignCenter, QString::number(number));
  p.restore();
  Shine(p, kC + QPointF(-3.8, -4.6), 3.2, 2.0, 0.9);
}

// Draws a flat ball with its pattern first and lays the round shading over both at the end. That
// is why the balls below are made with gloss 0: a highlight at that stage would be covered by the
// pattern. The scheme, 0 to 2, changes the colours of most types.
void SportBall(QPainter& p, int type, int scheme) {
  const double r = 10.6;
  QPainterPath disc = E(kC, r, r);
  // Strokes a line cut off at the edge of the ball, so the seams can be given as simple curves
  // that reach past it.
  auto seam = [&](const QPainterPath& s, const QColor& col, double w) {
    p.save();
    p.setClipPath(disc);
    Stroke(p, s, col, w);
    p.restore();
  };
  switch (type % 8) {
    case 0: {  // football
      Ball(p, kC, r, scheme ? Pal(scheme == 1 ? 1 : 0, 6) : QColor(246, 246, 246), 0);
      QColor patch = scheme == 2 ? Rgb(0xe8303a) : QColor(30, 30, 36);
      Fill(p, PolygonPath(kC, 3.6, 5, -90), patch);
      for (int i = 0; i < 5; ++i) {
        // Starts 36 degrees after the top, halfway between two corners of the middle patch. At 9.6
        // from the centre the outer patches cross the edge of the ball, and the clip cuts them
        // there.
        double a = (-90 + 36 + 72 * i) * M_PI / 180;
        QPainterPath pp = PolygonPath(kC + QPointF(std::cos(a) * 9.6, std::sin(a) * 9.6), 3.4, 5, -90 + 36 + 72 * i);
        p.save();
        p.setClipPath(disc);
        Fill(p, pp, patch);
        p.restore();
      }
      break;
    }
    case 1: {  // basketball
      Ball(p, kC, r, scheme == 1 ? Rgb(0x3a6df0) : Rgb(0xf07a28), 0);
      QPainterPath s;
      s.moveTo(kC.x() - r, kC.y()); s.lineTo(kC.x() + r, kC.y());
      s.moveTo(kC.x(), kC.y() - r); s.lineTo(kC.x(), kC.y() + r);
      // The control point lies nearer the centre than the ends, so each side seam bows inwards;
      // its middle is 5.25 from the centre.
      s.moveTo(kC.x() - 7.5, kC.y() - 7.5); s.quadTo(kC.x() - 3, kC.y(), kC.x() - 7.5, kC.y() + 7.5);
      s.moveTo(kC.x() + 7.5, kC.y() - 7.5); s.quadTo(kC.x() + 3, kC.y(), kC.x() + 7.5, kC.y() + 7.5);
      seam(s, QColor(40, 20, 14), 0.7);
      break;
    }
    case 2: {  // tennis
      Ball(p, kC, r, scheme == 1 ? Rgb(0xff7ac0) : Rgb(0xd4f032), 0);
      QPainterPath s;
      s.moveTo(kC.x() - 8, kC.y() - 8); s.quadTo(kC.x() - 1, kC.y(), kC.x() - 8, kC.y() + 8);
      s.moveTo(kC.x() + 8, kC.y() - 8); s.quadTo(kC.x() + 1, kC.y(), kC.x() + 8, kC.y() + 8);
      seam(s, QColor(255, 255, 255, 235), 1.1);
      break;
    }
    case 3: {  // baseball
      Ball(p, kC, r, QColor(246, 244, 236), 0);
      QPainterPath s;
      s.moveTo(kC.x() - 6, kC.y() - 8.6); s.quadTo(kC.x() - 1.5, kC.y(), kC.x() - 6, kC.y() + 8.6);
      s.moveTo(kC.x() + 6, kC.y() - 8.6); s.quadTo(kC.x() + 1.5, kC.y(), kC.x() + 6, kC.y() + 8.6);
      QColor red = scheme == 1 ? Rgb(0x3a6df0) : Rgb(0xe02a2a);
      seam(s, red, 0.8);
      for (int i = -3; i <= 3; ++i)
        for (int sgn : {-1, 1}) {
          // The stitches move outwards with their distance from the middle row, from 3.4 to 5.05,
          // and so follow the curve of the seam.
          double y = kC.y() + i * 2.2, x = kC.x() + sgn * (3.4 + std::abs(i) * 0.55);
          QPainterPath st;
          st.moveTo(x - 0.8, y - 0.5); st.lineTo(x + 0.8, y + 0.5);
          seam(st, red, 0.45);
        }
      break;
    }
    case 4: {  // volleyball
      Ball(p, kC, r, QColor(250, 250, 248), 0);
      const QColor panel[] = {Rgb(0xffd21f), Rgb(0x3a6df0), Rgb(0x3cc43c)};
      for (int i = 0; i < 3; ++i) {
        p.save();
        // Must be set before the translate and rotate: the disc is given in tile coordinates, and
        // a clip is taken in the coordinates valid at that moment.
        p.setClipPath(disc);
        p.translate(kC);
        p.rotate(i * 120);
        QPainterPath band;
        band.moveTo(-2, 0);
        band.quadTo(-2, -r * 0.6, -r * 1.1, -r * 0.9);
        band.lineTo(-r * 1.1, -r * 0.45);
        band.quadTo(-5, -r * 0.35, -5.5, 0);
        band.closeSubpath();
        // The scheme shifts the three colours round by one place, so the same ball looks turned
        // from scheme to scheme.
        Fill(p, band, panel[(i + scheme) % 3]);
        p.restore();
      }
      break;
    }
    case 5: {  // beach ball
      Ball(p, kC, r, QColor(255, 255, 255), 0);
      const QColor seg[] = {Rgb(0xe8303a), Rgb(0xffd21f), Rgb(0x3a6df0)};
      p.save();
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        w.moveTo(kC);
        // Three coloured wedges of 60 degrees with white ones of equal width between them. Each
        // scheme turns the pattern by 20 degrees.
        w.arcTo(QRectF(kC.x() - r, kC.y() - r, 2 * r, 2 * r), 90 + i * 120 + scheme * 20, 60);
        w.closeSubpath();
        p.setBrush(seg[i]);
        p.drawPath(w);
      }
      p.restore();
      Fill(p, E(kC, 1.8, 1.8), QColor(255, 255, 255));
      break;
    }
    case 6: {  // bowling ball
      QColor c = scheme == 1 ? Rgb(0x8a2ad0) : scheme == 2 ? Rgb(0x1a8a5a) : Rgb(0x2a3aa0);
      Ball(p, kC, r, c, 0);
      p.save();
      p.setClipPath(disc);
      QPainterPath swirl;
      swirl.moveTo(kC + QPointF(-r, 3));
      swirl.cubicTo(kC + QPointF(-3, -6), kC + QPointF(3, 8), kC + QPointF(r, -2));
      Stroke(p, swirl, Alpha(Lighter(c, 0.5), 0.55), 1.6);
      p.restore();
      for (auto q : {QPointF(-2.4, -3.6), QPointF(1.6, -4.6), QPointF(0.2, -0.8)})
        Fill(p, E(kC + q, 1.1, 1.1), QColor(10, 10, 14));
      break;
    }
    default: {  // golf ball
      Ball(p, kC, r, scheme == 1 ? Rgb(0xffe04a) : scheme == 2 ? Rgb(0xff8ab0) : QColor(250, 250, 250), 0);
      p.save();
      p.setClipPath(disc);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 40));
      // The grid is square and its corners lie outside the ball, where the clip removes them.
      for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x)
          p.drawEllipse(kC + QPointF(x * 2.4 + (y % 2) * 1.2, y * 2.2), 0.55, 0.55);
      p.restore();
      break;
    }
  }
  // One shading for all types, laid over seams and patches too, so the pattern seems to lie on the
  // sphere.
  SphereShade(p, kC, r, 0.8);
}

// Sets 1 to 9 show sport balls of different types, and each later set has one theme of its own:
// pool balls, snooker colours, glowing balls, boules, and tinted bowling and golf balls.
void SportsBalls(QPainter& p, int set, int kind) {
  p.fillRect(QRectF(0, 0, 23, 23), Hsv(SetHue(set), 0.6, 0.14));
  Halo(p, Hsv(SetHue(set), 0.55, 0.55), 11.5);
  if (set <= 9) {
    // Seven of the eight ball types, a different one left out in each set, three colour schemes.
    int skip = (set - 1) % 8;
    // Kinds before the gap keep their place and the others move up by one. Set 3 skips type 2:
    // kinds 1 and 2 give types 0 and 1, and kind 3 gives type 3.
    int type = kind - 1 >= skip ? kind : kind - 1;
    // Sets 1 to 3 use scheme 0, 4 to 6 scheme 1 and 7 to 9 scheme 2. Sets 1 and 9 leave out the
    // same type, and the scheme is what separates them.
    SportBall(p, type, (set - 1) / 3 % 3);
    return;
  }
  // Colours by ball number, with number 1 at index 0. Striped numbers reuse the first seven
  // entries, so ball 9 has the colour of ball 1.
  const unsigned pool[8] = {0xf2c21a, 0x2a4ad8, 0xe0241e, 0x6a2aa8, 0xf0741a, 0x1a9a4a, 0x8a1e2a, 0x1e1e24};
  const unsigned snooker[7] = {0xd8141e, 0xf2d21a, 0x1a9a3a, 0x7a4a2a, 0x1a4ad8, 0xf28ab8, 0x1a1a20};
  switch (set) {
    case 10: NumberDisc(p, kind, false, Rgb(pool[kind - 1])); break;
    case 11: NumberDisc(p, kind + 8, true, Rgb(pool[kind - 1])); break;
    case 12: Ball(p, kC, 10.6, Rgb(snooker[kind - 1]), 1.0); break;
    // Numbers 2 to 8: kind 1 is ball 2 with entry 1, and kind 7 is the black 8 with entry 7.
    case 13: NumberDisc(p, kind == 7 ? 8 : kind + 1, false, Rgb(pool[kind == 7 ? 7 : kind])); break;
    // Numbers 8 to 14 with stripes. The index runs one behind set 11, so ball 9 still gets entry 0
    // here, and kind 1, ball 8, wraps to entry 6.
    case 14: NumberDisc(p, kind + 7, true, Rgb(pool[(kind + 5) % 7])); break;
    case 15: {  // glow balls
      QColor c = Pal(3, kind);
      Halo(p, c, 11.5);
      Ball(p, kC, 9.8, c, 1.0);
      break;
    }
    case 16: {  // pétanque boules: steel tinted, grooved
      // A little more than half steel grey, so the kinds can still be told apart by their tint.
      QColor c = Mix(QColor(190, 196, 206), Pal(0, kind), 0.45);
      Ball(p, kC, 10.6, c, 0.9);
      p.save();
      p.setClipPath(E(kC, 10.6, 10.6));
      for (int i = -1; i <= 1; ++i) {
        QPainterPath g;
        g.moveTo(kC.x() - 11, kC.y() + i * 4 - 2);
        g.quadTo(kC.x(), kC.y() + i * 4 + 2, kC.x() + 11, kC.y() + i * 4 - 2);
        Stroke(p, g, Alpha(Darker(c, 0.55), 0.8), 0.6);
      }
      p.restore();
      break;
    }
    // The finished ball is covered with a half transparent ball in the kind's colour. Without it
    // the seven kinds would share only three schemes.
    case 17: SportBall(p, 6, kind % 3), Ball(p, kC, 10.6, Alpha(Pal(2, kind), 0.5), 0.3); break;
    default: SportBall(p, 7, 0), Ball(p, kC, 10.6, Alpha(Pal(4, kind), 0.62), 0.4); break;
  }
}

// ---------------------------------------------------------------- Form2, formC: bevelled blocks
enum Material { Glossy, Stone, Metal, Wood, Glass, Neon, Jelly, Marble, Crystal, Brick, Candy,
                Pixel, Quilt, Ice, Lava, Carbon, Emboss, Circuit, kMaterials };

// Draws a square block in layers: dark ground, four bevel faces, the front face, the texture of
// the material clipped to it, then the outlines. Kind is needed for the random seed and for the
// emblem of one material.
void Block(QPainter& p, int material, const QColor& c, int kind, int set, bool rounded) {
  const QRectF outer(0, 0, 23, 23), inner(2.6, 2.6, 17.8, 17.8);
  // Set, material and kind all go into the seed, so the grain or cracks differ between the tiles
  // of a set.
  Rng rng(Seed("block", set * 10 + material, kind));
  // Some materials pull the colour towards their own tone, such as brown for wood. The bevel and
  // face use the mixed colour, while the neon lines, the lava cracks and the carbon strip go back
  // to the pure c.
  QColor base = c;
  if (material == Metal) base = Mix(c, QColor(190, 195, 205), 0.45);
  if (material == Stone) base = Mix(c, QColor(130, 126, 120), 0.45);
  if (material == Wood) base = Mix(c, QColor(150, 98, 52), 0.5);
  if (material == Carbon) base = Mix(c, QColor(40, 40, 46), 0.55);
  if (material == Lava) base = Mix(c, QColor(60, 30, 20), 0.45);
  if (material == Ice) base = Mix(c, QColor(220, 240, 255), 0.5);

  // Remains visible in the corners when the block is rounded, and along the half unit left free
  // around the shape.
  p.fillRect(outer, Darker(base, 0.8));
  double rr = rounded ? 4.0 : 0.0;
  QPainterPath shape;
  shape.addRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), rr, rr);
  // Bevel: light top-left, dark bottom-right.
  p.save();
  p.setPen(Qt::NoPen);
  p.setClipPath(shape);
  if (material == Neon) {
    p.fillRect(outer, QColor(16, 16, 22));
  } else {
    // Four bevel faces: lit from the upper left.
    const QPointF o[4] = {{0, 0}, {23, 0}, {23, 23}, {0, 23}};
    const QPointF i[4] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
    // In the order top, right, bottom, left. Top and left are lightened, right and bottom
    // darkened, so the light seems to come from the upper left.
    const QColor faces[4] = {Lighter(base, 0.55), Darker(base, 0.3), Darker(base, 0.55), Lighter(base, 0.28)};
    for (int k = 0; k < 4; ++k) {
      QPolygonF q;
      // One side of the bevel: an outer edge and the matching inner edge, joined into a
      // four-cornered face.
      q << o[k] << o[(k + 1) % 4] << i[(k + 1) % 4] << i[k];
      p.setBrush(faces[k]);
      p.drawPolygon(q);
    }
  }
  p.restore();
  QPainterPath face;
  face.addRoundedRect(inner, rounded ? 2.6 : 0.6, rounded ? 2.6 : 0.6);
  p.save();
  // Keeps every texture inside the front face, so the bevel stays clear even though many textures
  // are drawn too large.
  p.setClipPath(face);
  QLinearGradient fg(0, inner.top(), 0, inner.bottom());
  fg.setColorAt(0, Lighter(base, 0.18));
  fg.setColorAt(1, Darker(base, 0.15));
  p.fillRect(inner, fg);
  switch (material) {
    case Glossy:
      p.fillRect(QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.45), Alpha(Qt::white, 0.32));
      break;
    case Stone:
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 16; ++i) {
        p.setBrush(rng.Uni() < 0.5 ? Alpha(Darker(base, 0.35), 0.6) : Alpha(Lighter(base, 0.3), 0.6));
        p.drawEllipse(QPointF(rng.Range(3, 20), rng.Range(3, 20)), rng.Range(0.5, 1.4), rng.Range(0.4, 1.1));
      }
      break;
    case Metal:
      for (int i = 0; i < 18; ++i) {
        double y = inner.top() + i;
        // Thin lines one unit apart, light and dark in turn, give the look of brushed metal. The
        // broader bright strip after them is the reflection.
        p.fillRect(QRectF(inner.left(), y, inner.width(), 0.5), Alpha(i % 2 ? Lighter(base, 0.3) : Darker(base, 0.15), 0.35));
      }
      p.fillRect(QRectF(inner.left(), inner.top() + 6, inner.width(), 2), Alpha(Qt::white, 0.3));
      break;
    case Wood:
      for (int i = 0; i < 5; ++i) {
        QPainterPath g;
        double y = inner.top() + 2 + i * 3.6 + rng.Range(-0.6, 0.6);
        g.moveTo(inner.left(), y);
        g.cubicTo(8, y - 1.5, 14, y + 1.5, inner.right(), y);
        Stroke(p, g, Alpha(Darker(base, 0.4), 0.7), 0.6);
      }
      break;
    case Glass:
      p.fillRect(inner, Alpha(Lighter(base, 0.3), 0.35));
      {
        QPainterPath gl;
        gl.moveTo(inner.left(), inner.top() + 7);
        gl.lineTo(inner.left() + 7, inner.top());
        gl.lineTo(inner.left() + 11, inner.top());
        gl.lineTo(inner.left(), inner.top() + 11);
        gl.closeSubpath();
        Fill(p, gl, Alpha(Qt::white, 0.45));
      }
      break;
    case Neon:
      p.fillRect(inner, QColor(14, 14, 20));
      // Lifts the clip to the face so that the wide glow can spread outside it. The save directly
      // after keeps the count right for the restore at the end of the switch.
      p.restore();
      p.save();
      Stroke(p, face, Alpha(c, 0.45), 2.6);
      Stroke(p, face, Lighter(c, 0.35), 0.9);
      p.setClipPath(face);
      Fill(p, E(kC, 3.2, 3.2), Alpha(c, 0.9));
      break;
    case Jelly:
      Shine(p, QPointF(9, 7), 6, 3, 0.75);
      Fill(p, E(QPointF(16.5, 17), 1.6, 1.0), Alpha(Qt::white, 0.35));
      break;
    case Marble: {
      for (int i = 0; i < 3; ++i) {
        QPainterPath v;
        double x = rng.Range(3, 20);
        v.moveTo(x, 2);
        v.cubicTo(x + rng.Range(-6, 6), 8, x + rng.Range(-6, 6), 14, x + rng.Range(-4, 4), 21);
        Stroke(p, v, Alpha(Lighter(base, 0.7), 0.7), 0.5);
      }
      break;
    }
    case Crystal: {
      QPolygonF d;
      d << QPointF(11.5, 3) << QPointF(20, 11.5) << QPointF(11.5, 20) << QPointF(3, 11.5);
      p.setPen(Qt::NoPen);
      p.setBrush(Alpha(Lighter(base, 0.45), 0.8));
      // Together with the next polygon this splits the diamond into a light upper half and a dark
      // lower one. Both bend in to the centre point, which suggests cut facets.
      QPolygonF t1; t1 << d[0] << d[1] << QPointF(11.5, 11.5) << d[3];
      p.drawPolygon(t1);
      p.setBrush(Alpha(Darker(base, 0.2), 0.8));
      QPolygonF t2; t2 << d[1] << d[2] << d[3] << QPointF(11.5, 11.5);
      p.drawPolygon(t2);
      break;
    }
    case Brick: {
      QPainterPath m;
      for (int row = 0; row < 4; ++row) {
        double y = inner.top() + row * 4.45;
        m.moveTo(inner.left(), y); m.lineTo(inner.right(), y);
        // Upright joints are 8.8 apart and shifted by 4.4 in every other row, as in a real wall.
        // Four rows of 4.45 fill the face height of 17.8.
        for (double x = inner.left() + (row % 2 ? 2.2 : 6.6); x < inner.right(); x += 8.8) { m.moveTo(x, y); m.lineTo(x, y + 4.45); }
      }
      Stroke(p, m, Alpha(Lighter(base, 0.55), 0.7), 0.55);
      break;
    }
    case Candy: {
      QPainterPath st;
      for (int i = -6; i <= 6; ++i) { st.moveTo(i * 4.0, 23); st.lineTo(i * 4.0 + 23, 0); }
      Stroke(p, st, Alpha(Qt::white, 0.5), 1.2);
      break;
    }
    case Pixel:
      p.fillRect(QRectF(inner.left() + 3, inner.top() + 3, inner.width() - 6, inner.height() - 6), Darker(base, 0.2));
      p.fillRect(QRectF(inner.left() + 1.2, inner.top() + 1.2, 2.4, 2.4), Alpha(Qt::white, 0.7));
      break;
    case Quilt: {
      QPen pen(Alpha(Lighter(base, 0.65), 0.85), 0.55, Qt::DashLine);
      // Dash lengths are counted in pen widths: with a pen of 0.55 a stitch is 1.1 units long and
      // the gap almost 0.9.
      pen.setDashPattern({2.0, 1.6});
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(inner.adjusted(1.6, 1.6, -1.6, -1.6), 1, 1);
      p.drawLine(QPointF(inner.left() + 2, inner.top() + 2), QPointF(inner.right() - 2, inner.bottom() - 2));
      break;
    }
    case Ice: {
      QPainterPath cr;
      cr.moveTo(5, 18); cr.lineTo(9, 12); cr.lineTo(8, 7); cr.moveTo(9, 12); cr.lineTo(15, 10); cr.lineTo(18, 5);
      Stroke(p, cr, Alpha(Qt::white, 0.8), 0.5);
      p.fillRect(QRectF(inner.left(), inner.top(), inner.width(), 4), Alpha(Qt::white, 0.3));
      break;
    }
    case Lava: {
      QPainterPath cr;
      for (int i = 0; i < 3; ++i) {
        QPointF q(rng.Range(4, 19), rng.Range(4, 19));
        cr.moveTo(q);
        // Each crack wanders on from its last point. It may leave the face, where the clip ends
        // it.
        for (int k = 0; k < 3; ++k) { q += QPointF(rng.Range(-5, 5), rng.Range(-5, 5)); cr.lineTo(q); }
      }
      Stroke(p, cr, Alpha(Lighter(c, 0.3), 0.6), 1.6);
      Stroke(p, cr, Lighter(c, 0.7), 0.5);
      break;
    }
    case Carbon:
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          p.fillRect(QRectF(inner.left() + x * 2.25, inner.top() + y * 2.25, 2.25, 1.1),
                     Alpha((x + y) % 2 ? Lighter(base, 0.25) : Darker(base, 0.3), 0.7));
      p.fillRect(QRectF(inner.left(), inner.top(), inner.width(), 3), Alpha(c, 0.55));
      break;
    case Emboss: {
      // Picks one emblem for each kind, so this material tells the kinds apart by shape as well as
      // by colour.
      const int shapes[7] = {0, 9, 8, 3, 1, 6, 7};
      QPainterPath em = Emblem(shapes[(kind - 1) % 7], 5.2);
      p.translate(0.5, 0.5);
      Fill(p, em, Alpha(Darker(base, 0.5), 0.8));
      // The moves add up: +0.5, then -1, which makes -0.5, then +0.5 back to 0. The dark copy
      // lands at the lower right, the light one at the upper left and the plain one in the middle,
      // so the emblem looks raised.
      p.translate(-1, -1);
      Fill(p, em, Alpha(Lighter(base, 0.6), 0.8));
      p.translate(0.5, 0.5);
      Fill(p, em, base);
      break;
    }
    default: {  // circuit
      QPainterPath tr;
      // Two traces with slanted bends cross the face from side to side and from bottom to top; the
      // dots after them mark one joint on each.
      tr.moveTo(inner.left(), 8); tr.lineTo(9, 8); tr.lineTo(12, 11); tr.lineTo(inner.right(), 11);
      tr.moveTo(8, inner.bottom()); tr.lineTo(8, 15); tr.lineTo(14, 15); tr.lineTo(14, inner.top());
      Stroke(p, tr, Alpha(Lighter(base, 0.6), 0.8), 0.7);
      Fill(p, E(QPointF(12, 11), 1.2, 1.2), Lighter(base, 0.7));
      Fill(p, E(QPointF(8, 15), 1.2, 1.2), Lighter(base, 0.7));
      break;
    }
  }
  p.restore();
  // Neon is left out because its face already has a bright outline that this dark line would
  // cover.
  if (material != Neon) Stroke(p, face, Alpha(Darker(base, 0.45), 0.8), 0.5);
  Stroke(p, shape, Darker(base, 0.7), 0.7);
}

// Serves two banks. Each bank has its own order of the 18 materials, every one used once, and its
// own palettes, so the same set number looks different in the two.
void Lustran(QPainter& p, int set, int kind, bool second) {
  static const int orderA[18] = {Glossy, Stone, Metal, Wood, Glass, Neon, Jelly, Marble, Crystal,
                                 Brick, Candy, Pixel, Quilt, Ice, Lava, Carbon, Emboss, Circuit};
  static const int orderB[18] = {Jelly, Crystal, Glossy, Marble, Neon, Emboss, Metal, Candy, Ice,
                                 Stone, Glass, Circuit, Wood, Lava, Quilt, Pixel, Carbon, Brick};
  // The tables are indexed directly, so the set must be between 1 and 18.
  int material = second ? orderB[set - 1] : orderA[set - 1];
  const int palA[18] = {0, 5, 2, 5, 1, 3, 4, 6, 2, 5, 4, 0, 6, 1, 5, 2, 0, 3};
  const int palB[18] = {4, 1, 0, 6, 3, 2, 7, 1, 6, 0, 4, 3, 5, 2, 1, 4, 6, 0};
  int palette = second ? palB[set - 1] : palA[set - 1];
  QColor c = Pal(palette, kind);
  // Adding 40 gives the second bank other random grains. Rounded corners occur only there, and
  // only in odd sets.
  Block(p, material, c, kind, set + (second ? 40 : 0), second && (set % 2 == 1));
}

// ---------------------------------------------------------------- PICform1: symbols
QPainterPath Symbol(int s) {
  QPainterPath path;
  switch (s % 10) {
    case 0: return HeartPath(kC + QPointF(0, 0.5), 9.6);
    case 1: return RoundStarPath(kC + QPointF(0, 0.7), 11, 5.2, 5);
    case 2: return PolygonPath(kC, 10.8, 4, -90);
    case 3: return E(kC, 9.6, 9.6);
    case 4: {  // triangle with softened corners
      QPolygonF t = PolygonPoints(kC + QPointF(0, 1.8), 11.6, 11.6, 3, -90);
      for (int i = 0; i < 3; ++i) {
        QPointF a = t[i], b = t[(i + 1) % 3], c = t[(i + 2) % 3];
        if (i == 0) path.moveTo(a + (b - a) * 0.14);
        // Each side is drawn only from 14 to 86 percent of its length, and a curve leads round the
        // corner to the next side. The last curve ends where the path began, so closing it adds no
        // visible edge.
        path.lineTo(a + (b - a) * 0.86);
        path.quadTo(b, b + (c - b) * 0.14);
      }
      path.closeSubpath();
      return path;
    }
    case 5: path.addRoundedRect(QRectF(2.8, 2.8, 17.4, 17.4), 4, 4); return path;
    case 6: {  // drop
      path.moveTo(kC + QPointF(0, -10.6));
      path.cubicTo(kC + QPointF(4, -4), kC + QPointF(9, 0), kC + QPointF(8, 4.6));
      path.cubicTo(kC + QPointF(7, 11.5), kC + QPointF(-7, 11.5), kC + QPointF(-8, 4.6));
      path.cubicTo(kC + QPointF(-9, 0), kC + QPointF(-4, -4), kC + QPointF(0, -10.6));
      return path;
    }
    case 7: return E(kC, 10, 10).subtracted(E(kC + QPointF(4.4, -3), 8, 8));  // moon
    case 8: return PolygonPath(kC, 10.4, 6, 0);
    default: {  // club
      path.addEllipse(kC + QPointF(0, -4.6), 4.6, 4.6);
      path.addEllipse(kC + QPointF(-4.8, 1.6), 4.6, 4.6);
      path.addEllipse(kC + QPointF(4.8, 1.6), 4.6, 4.6);
      QPainterPath stem;
      stem.moveTo(kC + QPointF(-1, 1)); stem.lineTo(kC + QPointF(1, 1)); stem.lineTo(kC + QPointF(3, 10.5)); stem.lineTo(kC + QPointF(-3, 10.5));
      stem.closeSubpath();
      path.addPath(stem);
      // The three leaves and the stem overlap; the winding rule fills them as one and simplified()
      // leaves a single outer line.
      path.setFillRule(Qt::WindingFill);
      return path.simplified();
    }
  }
}

// Sets go in groups of three: glossy, cut out on a chip, neon. All three of a group share a
// palette and the same symbols. Set 5 is style 1 in group 1.
void Symbols(QPainter& p, int set, int kind, int size) {
  (void)size;
  int style = (set - 1) % 3, group = (set - 1) / 3;
  const int palettes[6] = {0, 4, 2, 3, 6, 1};
  QColor c = Pal(palettes[group], kind);
  // Seven symbols in a row out of ten, so the kinds of a set differ in shape. Each group starts
  // three further on: group 1 has symbols 3 to 9.
  int sym = (kind - 1 + group * 3) % 10;
  QPainterPath s = Symbol(sym);
  switch (style) {
    case 0: {  // glossy jelly symbol on black
      p.fillRect(QRectF(0, 0, 23, 23), QColor(8, 8, 12));
      Halo(p, c, 11.5);
      Body(p, s, c, 0.6);
      QRectF b = s.boundingRect();
      p.save();
      p.setClipPath(s);
      // Placed from the bounds of the symbol, so it fits tall and wide shapes alike. The clip
      // keeps it off the background where the symbol has a hollow, as the moon has.
      Shine(p, QPointF(b.left() + b.width() * 0.35, b.top() + b.height() * 0.28), b.width() * 0.28, b.height() * 0.16, 0.85);
      p.restore();
      break;
    }
    case 1: {  // symbol cut out of a dark chip
      Ball(p, kC, 11, Darker(c, 0.55), 0.4);
      QTransform t;
      t.translate(kC.x(), kC.y());
      // Shrinks about the centre of the tile: the path is moved to the origin, scaled and moved
      // back. Scaling alone would also pull it to the upper left.
      t.scale(0.68, 0.68);
      t.translate(-kC.x(), -kC.y());
      QPainterPath small = t.map(s);
      Body(p, small, Lighter(c, 0.15), 0.4);
      Stroke(p, E(kC, 10.3, 10.3), Alpha(Lighter(c, 0.3), 0.8), 0.6);
      break;
    }
    default: {  // neon outline
      p.fillRect(QRectF(0, 0, 23, 23), QColor(6, 6, 14));
      QTransform t;
      t.translate(kC.x(), kC.y());
      t.scale(0.86, 0.86);
      t.translate(-kC.x(), -kC.y());
      QPainterPath small = t.map(s);
      Fill(p, small, Alpha(c, 0.22));
      // A wide faint stroke under a thin bright one makes the glow; the smaller size above leaves
      // room for it inside the tile.
      Stroke(p, small, Alpha(c, 0.45), 2.6);
      Stroke(p, small, Lighter(c, 0.45), 1.0);
      break;
    }
  }
}

// ---------------------------------------------------------------- XITSTUBCpic: dice
void Dice(QPainter& p, int set, int kind) {
  p.fillRect(QRectF(0, 0, 23, 23), QColor(12, 12, 16));
  int style = (set - 1) % 6, variant = (set - 1) / 6;
  QColor c = Pal(variant == 0 ? 0 : variant == 1 ? 1 : 5, kind);
  // This style has a nearly white body with a slight tint; the colour of the kind moves to the
  // pips.
  if (style == 2) c = Mix(QColor(248, 246, 240), Pal(variant == 0 ? 1 : variant == 1 ? 5 : 2, kind), 0.18);
  QPainterPath die;
  die.addRoundedRect(QRectF(1.4, 1.4, 20.2, 20.2), 4.2, 4.2);
  Body(p, die, c, 0.6);
  if (style == 3) {  // translucent
    p.save();
    p.setClipPath(die);
    p.fillRect(QRectF(0, 0, 23, 9), Alpha(Qt::white, 0.25));
    p.restore();
  }
  Shine(p, QPointF(7, 5.6), 4.2, 2.0, 0.6);
  QColor pip = style == 2 ? Darker(Pal(0, kind), 0.1 * variant) : style == 4 ? QColor(20, 20, 24) : QColor(255, 255, 255);
  const double g = 5.0;
  std::vector<QPointF> pips;
  // Places a pip on a 3 x 3 grid: x and y are -1, 0 or 1 and the step is 5 units, so at(1, -1) is
  // the upper right.
  auto at = [&](double x, double y) { pips.push_back(kC + QPointF(x * g, y * g)); };
  switch (kind) {
    case 1: at(0, 0); break;
    case 2: at(-1, -1); at(1, 1); break;
    case 3: at(-1, -1); at(0, 0); at(1, 1); break;
    case 4: at(-1, -1); at(1, -1); at(-1, 1); at(1, 1); break;
    case 5: at(-1, -1); at(1, -1); at(0, 0); at(-1, 1); at(1, 1); break;
    case 6: at(-1, -1); at(1, -1); at(-1, 0); at(1, 0); at(-1, 1); at(1, 1); break;
    // Kind 7 does not exist on a real die; it is a six with an added pip in the middle.
    default: at(-1, -1); at(1, -1); at(-1, 0); at(1, 0); at(-1, 1); at(1, 1); at(0, 0); break;
  }
  // A single pip has the whole face to itself and is drawn larger.
  double pr = kind == 1 ? 2.6 : 1.55;
  for (const QPointF& q : pips) {
    // Stars and hearts are made a little larger than round pips, since they fill less of their
    // circle.
    if (style == 5) Fill(p, StarPath(q, pr * 1.4, pr * 0.6, 5), pip);
    else if (style == 1) Fill(p, HeartPath(q, pr * 1.1), pip);
    else {
      Fill(p, E(q, pr, pr), pip);
      Fill(p, E(q + QPointF(0.3, 0.4), pr * 0.55, pr * 0.55), Alpha(Darker(pip, 0.3), 0.5));
    }
  }
}

using TileFn = void (*)(QPainter&, int, int);

}  // namespace

// Draws one tile of a bank. Sets run from 1 to 18 and kinds from 1 to 7; several drawers index
// tables with them unchecked. The bank name must match exactly, and an unknown one calls no
// drawer.
QImage TilePicture(const std::string& bank, int set, int kind, int size) {
  // Built on the first call and then kept. It holds the drawers that need no more than set and
  // kind.
  static const std::map<std::string, TileFn> fns = {
      {"bjgspic", Gems},        {"dmnkPIC", Fruits},      {"DMZIPIC", Sweets},
      {"JMVUPIC", Flowers},     {"UVGOPIC", Planets},     {"jctspic", Marbles},
      {"KPispic", Shells},      {"DSWU1PIC", Animals1},   {"dswupic2", Animals2},
      {"DSWU3PIC", Stars},      {"DSWU4PIC", Leaves},     {"DMNKNEWpic", Coins},
      {"KATSPIC", Bubbles},     {"uvjyPIC", Smileys},     {"Wfjmjwpic", SportsBalls},
      {"XITSTUBCpic", Dice},
  };
  return Render(size, size, [&](QPainter& p) {
    // The drawers work in 23 units whatever the picture size: for a 46 pixel tile the factor is 2.
    p.scale(size / 23.0, size / 23.0);
    // These three banks are handled before the table because their drawers take a further
    // argument: which of the two block banks is meant, or the size.
    if (bank == "Form2") Lustran(p, set, kind, false);
    else if (bank == "formC") Lustran(p, set, kind, true);
    else if (bank == "PICform1") Symbols(p, set, kind, size);
    else if (auto it = fns.find(bank); it != fns.end()) it->second(p, set, kind);
  });
}

}  // namespace art
