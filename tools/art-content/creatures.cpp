// Animal faces: simple vector shapes, big eyes and strong outlines so that they still read
// at 23 pixels.
#include <QTransform>

#include <cmath>

#include "tools/art-content/kit.h"
#include "tools/art-content/subjects.h"

namespace art {
namespace {

// The faces are drawn about the vertical axis x = 50, on a field roughly 100 units wide and high,
// which the caller scales to size. Paired features mostly come from a loop over s = -1 and 1: 50 +
// s * 21 gives 29 and 71.
QPainterPath E(double cx, double cy, double rx, double ry) { return Oval({cx, cy}, rx, ry); }

QPainterPath Tri(QPointF a, QPointF b, QPointF c) {
  QPainterPath path;
  path.moveTo(a);
  path.lineTo(b);
  path.lineTo(c);
  path.closeSubpath();
  return path;
}

// QTransform applies the last call first: the path moves to the origin, turns, and moves back.
// With y pointing down, a positive angle turns it clockwise on screen.
QPainterPath Rotated(const QPainterPath& path, QPointF about, double deg) {
  QTransform t;
  t.translate(about.x(), about.y());
  t.rotate(deg);
  t.translate(-about.x(), -about.y());
  return t.map(path);
}

void Body(QPainter& p, const QPainterPath& path, const QColor& col, double outline = 3.2) {
  Shaded(p, path, col, outline);
}

// The highlight sits up and to the left in both eyes, not mirrored, so the light seems to come
// from one side. For r = 7 the pupil's radii are 6.3 and 7 and the highlight's is about 2.5.
void Eye(QPainter& p, QPointF c, double r, const QColor& pupil = QColor(20, 18, 24)) {
  Fill(p, E(c.x(), c.y(), r * 0.9, r), pupil);
  Fill(p, E(c.x() - r * 0.3, c.y() - r * 0.35, r * 0.36, r * 0.36), Qt::white);
}

void Eyes(QPainter& p, double y, double dx, double r, const QColor& pupil = QColor(20, 18, 24)) {
  Eye(p, QPointF(50 - dx, y), r, pupil);
  Eye(p, QPointF(50 + dx, y), r, pupil);
}

// The colour is translucent and tints what is already there, so this must come after the head.
void Cheeks(QPainter& p, double y, double dx, double r) {
  Fill(p, E(50 - dx, y, r, r * 0.65), QColor(255, 110, 130, 120));
  Fill(p, E(50 + dx, y, r, r * 0.65), QColor(255, 110, 130, 120));
}

void Line(QPainter& p, const QPainterPath& path, const QColor& col, double w) { Stroke(p, path, col, w); }

// Two shallow arcs that meet at (cx, cy), one to each side. A quadratic curve goes only half way
// to its control point: Smile(50, 71, 7, 6) runs from x = 43 to 57 and dips to y = 74, not 77.
QPainterPath Smile(double cx, double cy, double w, double depth) {
  QPainterPath path;
  path.moveTo(cx - w, cy);
  path.quadTo(cx - w / 2, cy + depth, cx, cy);
  path.quadTo(cx + w / 2, cy + depth, cx + w, cy);
  return path;
}

void Whiskers(QPainter& p, double y, const QColor& col) {
  QPainterPath w;
  for (int s : {-1, 1}) {
    w.moveTo(50 + s * 16, y);
    w.lineTo(50 + s * 38, y - 4);
    w.moveTo(50 + s * 16, y + 4);
    w.lineTo(50 + s * 38, y + 7);
  }
  Line(p, w, col, 1.8);
}

const QColor kInk(28, 22, 26);
const QColor kPink(255, 150, 170);

// The coat is chosen by remainder, here and in most of the other animals, so v must not be
// negative: -1 % 3 is -1, before the start of the array. Parts are painted back to front, so the
// head hides the lower ends of the ears.
void Cat(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0xf2a444), Rgb(0xa9b1c2), Rgb(0x4a4656)};
  QColor c = fur[v % 3];
  for (int s : {-1, 1}) {
    // The factors are written as 36.0 and not 36 because the points are built in braces: an int
    // computed from s would be a narrowing conversion there and would not compile. Constants such
    // as 44 may stay int.
    QPainterPath ear = Tri({50 + s * 36.0, 44}, {50 + s * 30.0, 9}, {50 + s * 6.0, 28});
    Body(p, ear, c);
    Fill(p, Tri({50 + s * 30.0, 36}, {50 + s * 28.0, 17}, {50 + s * 14.0, 29}), kPink);
  }
  Body(p, E(50, 58, 40, 33), c);
  // This tests v itself and not the remainder, so only variant 0 has stripes.
  if (v == 0) {  // tabby stripes
    QPainterPath st;
    for (int i = -1; i <= 1; ++i) { st.moveTo(50 + i * 8, 27); st.lineTo(50 + i * 6, 38); }
    Line(p, st, Darker(c, 0.3), 3.0);
  }
  QColor eye = v == 2 ? Rgb(0xd8e040) : kInk;
  // On the dark coat ink-coloured eyes would hardly show, so this variant gets yellow eyes with
  // upright slits.
  if (v == 2) {
    Fill(p, E(36, 54, 7.5, 8.5), eye);
    Fill(p, E(64, 54, 7.5, 8.5), eye);
    Fill(p, E(36, 54, 2.2, 7), kInk);
    Fill(p, E(64, 54, 2.2, 7), kInk);
    Fill(p, E(34, 51, 1.8, 1.8), Qt::white);
    Fill(p, E(62, 51, 1.8, 1.8), Qt::white);
  } else {
    Eyes(p, 54, 14, 7);
  }
  Fill(p, Tri({45, 64}, {55, 64}, {50, 70}), kPink);
  Line(p, Smile(50, 71, 7, 6), Darker(c, 0.7), 2.4);
  Whiskers(p, 68, v == 2 ? QColor(220, 220, 230) : Darker(c, 0.55));
}

void Dog(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0xd09a5e), Rgb(0xefe3cf), Rgb(0x8a5a3a)};
  const QColor ears[] = {Rgb(0x7a4a2a), Rgb(0xb08050), Rgb(0x4a2e1e)};
  QColor c = fur[v % 3], e = ears[v % 3];
  Body(p, E(50, 54, 35, 35), c);
  // The ears come after the head because they hang over it. Opposite angles mirror them: the left
  // one turns 18 degrees clockwise, which swings its lower end outwards.
  for (int s : {-1, 1}) Body(p, Rotated(E(50 + s * 33, 50, 11, 24), {50 + s * 33.0, 50}, -s * 18), e);
  // The patch surrounds the right eye at (64, 50), so it must be painted before the eyes.
  if (v == 1) Fill(p, E(64, 46, 12, 11), Alpha(Rgb(0x8a5a3a), 0.8));  // patch
  Body(p, E(50, 70, 19, 14), Lighter(c, 0.5), 2.2);
  Eyes(p, 50, 14, 6.5);
  Fill(p, E(50, 63, 8, 5.5), kInk);
  Fill(p, E(47.5, 61.5, 2.5, 1.5), QColor(255, 255, 255, 170));
  Line(p, Smile(50, 72, 7, 6), kInk, 2.4);
  Fill(p, E(50, 80, 5, 5), Rgb(0xff7088));
}

void Frog(QPainter& p, int v) {
  const QColor skin[] = {Rgb(0x6ccf4e), Rgb(0x38b8a8), Rgb(0xe0c83a)};
  QColor c = skin[v % 3];
  // The head covers the lower part of these bumps; the eye whites come after the head so that they
  // stay whole.
  for (int s : {-1, 1}) Body(p, E(50 + s * 21, 35, 15, 14), c);
  Body(p, E(50, 62, 42, 29), c);
  for (int s : {-1, 1}) {
    Fill(p, E(50 + s * 21, 35, 10.5, 10.5), Qt::white);
    Eye(p, {50 + s * 21.0, 36}, 6.5);
  }
  Body(p, E(50, 74, 24, 11), Lighter(c, 0.4), 0);
  Line(p, Smile(50, 66, 22, 16), Darker(c, 0.65), 3.0);
  Cheeks(p, 64, 30, 6);
}

void Panda(QPainter& p, int v) {
  QColor dark = v == 1 ? Rgb(0x6a3a2a) : Rgb(0x24222a);
  QColor face = v == 2 ? Rgb(0xf3e8d8) : Rgb(0xf6f6f8);
  for (int s : {-1, 1}) Body(p, E(50 + s * 29, 25, 13, 13), dark);
  Body(p, E(50, 57, 38, 34), face);
  // The angle changes sign with the side, so the two patches mirror each other, with their tops
  // leaning outwards.
  for (int s : {-1, 1}) Fill(p, Rotated(E(50 + s * 15, 53, 9, 12), {50 + s * 15.0, 53}, s * 30), dark);
  // The dark pupils that Eyes draws would sink into the dark patches, so white discs go under them
  // here. Both pupils shift 0.5 right and down, which makes them look the same way.
  for (int s : {-1, 1}) {
    Fill(p, E(50 + s * 14, 52, 3.6, 3.8), Qt::white);
    Fill(p, E(50 + s * 14 + 0.5, 52.5, 2.2, 2.4), kInk);
  }
  Fill(p, E(50, 67, 7, 4.8), dark);
  Line(p, Smile(50, 72, 6, 5), dark, 2.4);
}

void Pig(QPainter& p, int v) {
  const QColor skin[] = {Rgb(0xf7a7b6), Rgb(0xf2c0a8), Rgb(0xe88aa8)};
  QColor c = skin[v % 3];
  for (int s : {-1, 1}) Body(p, Tri({50 + s * 36.0, 36}, {50 + s * 32.0, 10}, {50 + s * 12.0, 26}), Darker(c, 0.08));
  Body(p, E(50, 56, 40, 35), c);
  Body(p, E(50, 66, 16, 11), Darker(c, 0.12), 2.4);
  Fill(p, E(45, 66, 3.2, 4.5), Darker(c, 0.55));
  Fill(p, E(55, 66, 3.2, 4.5), Darker(c, 0.55));
  Eyes(p, 47, 16, 5.5);
  Cheeks(p, 62, 27, 6);
}

void Mouse(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0xb4b8c6), Rgb(0xc8a27a), Rgb(0xf0eef2)};
  QColor c = fur[v % 3];
  for (int s : {-1, 1}) {
    Body(p, E(50 + s * 28, 30, 20, 20), c);
    Fill(p, E(50 + s * 28, 31, 12.5, 12.5), kPink);
  }
  Body(p, E(50, 62, 31, 29), c);
  Eyes(p, 58, 12, 6);
  Fill(p, E(50, 72, 5, 4), Rgb(0xff6f8a));
  Whiskers(p, 74, Darker(c, 0.5));
}

void Owl(QPainter& p, int v) {
  const QColor plume[] = {Rgb(0x9c6c44), Rgb(0x8a7ab8), Rgb(0xb8b4aa)};
  QColor c = plume[v % 3];
  // One outline makes head and ear tufts: the curves meet at a sharp corner at (14, 18) and at
  // (86, 18). Points on the left and right add up to 100 in x, so a change on one side needs its
  // partner on the other.
  QPainterPath head;
  head.moveTo(14, 18);
  head.quadTo(30, 26, 50, 24);
  head.quadTo(70, 26, 86, 18);
  head.quadTo(92, 50, 84, 70);
  head.quadTo(72, 94, 50, 94);
  head.quadTo(28, 94, 16, 70);
  head.quadTo(8, 50, 14, 18);
  Body(p, head, c);
  Fill(p, E(50, 78, 20, 14), Alpha(Lighter(c, 0.45), 0.9));
  for (int s : {-1, 1}) {
    Fill(p, E(50 + s * 17, 50, 15.5, 15.5), Lighter(c, 0.6));
    Fill(p, E(50 + s * 17, 50, 11.5, 11.5), Rgb(0xffd23c));
    Eye(p, {50 + s * 17.0, 51}, 6.5);
  }
  Fill(p, Tri({44, 62}, {56, 62}, {50, 74}), Rgb(0xf08a28));
}

void Fox(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0xf07a30), Rgb(0xd8dce4), Rgb(0xc9503a)};
  QColor c = fur[v % 3];
  for (int s : {-1, 1}) {
    Body(p, Tri({50 + s * 40.0, 44}, {50 + s * 34.0, 6}, {50 + s * 10.0, 28}), c);
    Fill(p, Tri({50 + s * 33.0, 34}, {50 + s * 32.0, 15}, {50 + s * 19.0, 28}), kInk);
  }
  QPainterPath head;
  head.moveTo(10, 40);
  head.quadTo(30, 22, 50, 24);
  head.quadTo(70, 22, 90, 40);
  head.quadTo(90, 60, 50, 88);
  head.quadTo(10, 60, 10, 40);
  Body(p, head, c);
  QPainterPath cheeks;
  cheeks.moveTo(12, 46);
  cheeks.quadTo(34, 54, 50, 66);
  cheeks.quadTo(66, 54, 88, 46);
  cheeks.quadTo(84, 62, 50, 88);
  cheeks.quadTo(16, 62, 12, 46);
  Fill(p, cheeks, Rgb(0xfaf4ec));
  // The white cheeks run out to the edge of the head and cover part of its outline, so the outline
  // is drawn a second time.
  Stroke(p, head, Darker(c, 0.6), 3.2);
  Eyes(p, 48, 15, 5.5);
  Fill(p, E(50, 80, 6, 4.5), kInk);
}

void Bear(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0x9a6438), Rgb(0xf2f0ea), Rgb(0x4a3a34)};
  QColor c = fur[v % 3];
  for (int s : {-1, 1}) {
    Body(p, E(50 + s * 28, 26, 14, 14), c);
    Fill(p, E(50 + s * 28, 27, 8, 8), Mix(c, Rgb(0xe8b890), 0.6));
  }
  Body(p, E(50, 58, 38, 34), c);
  // The pale coat of variant 1 takes a smaller mixing factor for the muzzle than the other coats.
  Body(p, E(50, 70, 17, 13), Mix(c, Rgb(0xf0d0a8), v == 1 ? 0.2 : 0.7), 2.2);
  Eyes(p, 52, 15, 6);
  Fill(p, E(50, 65, 7, 5), kInk);
  Line(p, Smile(50, 74, 5, 4), kInk, 2.2);
}

void Rabbit(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0xf6f2f6), Rgb(0xc8b8a8), Rgb(0xa8b0c0)};
  QColor c = fur[v % 3];
  for (int s : {-1, 1}) {
    // The pivot at y = 40 lies below the ear's centre at y = 24, so the ears fan out from their
    // base. The pink inner ear must use the same pivot and angle to stay in line.
    QPainterPath ear = Rotated(E(50 + s * 14, 24, 9.5, 23), {50 + s * 14.0, 40}, s * 10);
    Body(p, ear, c);
    Fill(p, Rotated(E(50 + s * 14, 26, 4.5, 16), {50 + s * 14.0, 40}, s * 10), kPink);
  }
  Body(p, E(50, 66, 33, 28), c);
  Eyes(p, 62, 13, 5.8);
  Fill(p, Tri({46, 71}, {54, 71}, {50, 76}), Rgb(0xff6f8a));
  // addRect returns nothing, so a lambda called on the spot builds the path inside the argument.
  // The square is centred: 46.5 + 3.5 = 50.
  Fill(p, QPainterPath([] { QPainterPath t; t.addRect(46.5, 79, 7, 7); return t; }()), Qt::white);
  Cheeks(p, 74, 22, 6);
}

void Lion(QPainter& p, int v) {
  const QColor mane[] = {Rgb(0xc0602a), Rgb(0x8a4a2a), Rgb(0xe08a30)};
  // The mane goes first, as the backdrop for the rest. It alone changes with the variant; the face
  // colour is fixed.
  Body(p, RoundStarPath({50, 52}, 47, 38, 12, -90), mane[v % 3]);
  QColor face = Rgb(0xf6c450);
  for (int s : {-1, 1}) Body(p, E(50 + s * 22, 28, 8, 8), face);
  Body(p, E(50, 55, 29, 27), face);
  Eyes(p, 50, 11, 5.2);
  Body(p, E(50, 66, 13, 9), Lighter(face, 0.5), 0);
  Fill(p, Tri({44, 60}, {56, 60}, {50, 66}), Rgb(0x6a3a2a));
  Line(p, Smile(50, 70, 6, 5), Rgb(0x6a3a2a), 2.2);
}

void Tiger(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0xf58a2a), Rgb(0xf2f2f4), Rgb(0xf0b030)};
  QColor c = fur[v % 3];
  for (int s : {-1, 1}) {
    Body(p, E(50 + s * 30, 24, 11, 11), c);
    Fill(p, E(50 + s * 30, 25, 5.5, 5.5), kInk);
  }
  Body(p, E(50, 56, 41, 35), c);
  QPainterPath st;
  st.moveTo(50, 22); st.lineTo(50, 34);
  st.moveTo(42, 23); st.lineTo(44, 31);
  st.moveTo(58, 23); st.lineTo(56, 31);
  for (int s : {-1, 1}) {
    st.moveTo(50 + s * 40, 50); st.lineTo(50 + s * 28, 53);
    st.moveTo(50 + s * 39, 62); st.lineTo(50 + s * 28, 62);
  }
  Line(p, st, kInk, 3.4);
  Fill(p, E(40, 70, 12, 10), Rgb(0xfbf6ee));
  Fill(p, E(60, 70, 12, 10), Rgb(0xfbf6ee));
  Eyes(p, 50, 15, 5.8);
  Fill(p, Tri({44, 62}, {56, 62}, {50, 68}), Rgb(0xf06a80));
  Line(p, Smile(50, 72, 6, 5), kInk, 2.2);
}

void Monkey(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0x8c5a36), Rgb(0x6a6470), Rgb(0xb07040)};
  QColor c = fur[v % 3], skin = Rgb(0xf2c8a0);
  for (int s : {-1, 1}) {
    Body(p, E(50 + s * 37, 54, 13, 13), c);
    Fill(p, E(50 + s * 37, 54, 7.5, 7.5), skin);
  }
  Body(p, E(50, 52, 33, 34), c);
  QPainterPath face;
  face.addEllipse(QPointF(39, 48), 13, 13);
  face.addEllipse(QPointF(61, 48), 13, 13);
  face.addEllipse(QPointF(50, 68), 21, 15);
  // With the default odd-even rule the overlaps of the ellipses would become holes. The winding
  // rule turns them into one area, and simplified() drops the edges inside it.
  face.setFillRule(Qt::WindingFill);
  Fill(p, face.simplified(), skin);
  Eyes(p, 49, 11, 5.5);
  Fill(p, E(46, 64, 1.8, 1.6), Darker(skin, 0.6));
  Fill(p, E(54, 64, 1.8, 1.6), Darker(skin, 0.6));
  Line(p, Smile(50, 72, 9, 7), Darker(skin, 0.65), 2.4);
}

void Penguin(QPainter& p, int v) {
  const QColor back[] = {Rgb(0x2a3040), Rgb(0x3a4a78), Rgb(0x505058)};
  QColor c = back[v % 3];
  Body(p, E(50, 54, 39, 38), c);
  QPainterPath mask;
  mask.addEllipse(QPointF(37, 56), 16, 19);
  mask.addEllipse(QPointF(63, 56), 16, 19);
  mask.addEllipse(QPointF(50, 70), 22, 16);
  // The two eye ellipses overlap between x = 47 and 53, so this union needs the winding rule too.
  mask.setFillRule(Qt::WindingFill);
  Fill(p, mask.simplified(), Rgb(0xf8f8fa));
  Eyes(p, 52, 12, 5.5);
  QPainterPath beak = Tri({41, 62}, {59, 62}, {50, 73});
  Body(p, beak, Rgb(0xf79a2a), 1.8);
  Cheeks(p, 66, 24, 5);
}

void Koala(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0x9ea4b0), Rgb(0xb8aaa0), Rgb(0x7e8898)};
  QColor c = fur[v % 3];
  for (int s : {-1, 1}) {
    Body(p, E(50 + s * 32, 34, 18, 18), c);
    Fill(p, E(50 + s * 32, 35, 10.5, 10.5), Rgb(0xf2e6ee));
  }
  Body(p, E(50, 60, 34, 31), c);
  Eyes(p, 53, 15, 5);
  Body(p, E(50, 66, 8.5, 12), Rgb(0x2e2a32), 0);
  Fill(p, E(47.5, 61, 2.5, 3), QColor(255, 255, 255, 140));
}

void Chick(QPainter& p, int v) {
  const QColor down[] = {Rgb(0xffd83a), Rgb(0xfff0a0), Rgb(0xffb43a)};
  QColor c = down[v % 3];
  QPainterPath tuft;
  // The tuft's foot meets the top of the head, which lies at 58 - 36 = 22.
  tuft.moveTo(46, 22);
  tuft.quadTo(40, 6, 50, 10);
  tuft.quadTo(56, 4, 56, 20);
  tuft.closeSubpath();
  Body(p, tuft, c, 2.4);
  Body(p, E(50, 58, 37, 36), c);
  Eyes(p, 52, 14, 5.8);
  Body(p, Tri({41, 62}, {59, 62}, {50, 72}), Rgb(0xf78a24), 1.8);
  Cheeks(p, 66, 24, 6);
}

void Cow(QPainter& p, int v) {
  // No remainder here: variants 1 and 2 have colours of their own, and any other value gives the
  // white cow with black spots.
  QColor c = v == 1 ? Rgb(0xe8c89a) : Rgb(0xf6f6f4);
  QColor spot = v == 2 ? Rgb(0x8a4a2a) : Rgb(0x2a2628);
  for (int s : {-1, 1}) {
    Body(p, Rotated(E(50 + s * 42, 40, 11, 6.5), {50 + s * 42.0, 40}, -s * 20), c);
    QPainterPath horn;
    horn.moveTo(50 + s * 20, 26);
    horn.quadTo(50 + s * 30, 18, 50 + s * 28, 8);
    horn.quadTo(50 + s * 38, 20, 50 + s * 28, 30);
    horn.closeSubpath();
    Body(p, horn, Rgb(0xe8d8b0), 2.0);
  }
  Body(p, E(50, 52, 32, 36), c);
  Fill(p, E(36, 34, 10, 8), spot);
  Fill(p, E(66, 44, 7, 9), spot);
  Body(p, E(50, 74, 24, 15), Rgb(0xf7aebc), 2.4);
  Fill(p, E(43, 74, 3.2, 4), Rgb(0xb85a6a));
  Fill(p, E(57, 74, 3.2, 4), Rgb(0xb85a6a));
  Eyes(p, 50, 14, 5.2);
}

void Raccoon(QPainter& p, int v) {
  const QColor fur[] = {Rgb(0x9a9aa4), Rgb(0xa08a78), Rgb(0x8890a8)};
  QColor c = fur[v % 3];
  for (int s : {-1, 1}) {
    Body(p, Tri({50 + s * 38.0, 42}, {50 + s * 30.0, 12}, {50 + s * 10.0, 30}), c);
    Fill(p, Tri({50 + s * 31.0, 36}, {50 + s * 29.0, 20}, {50 + s * 18.0, 30}), kInk);
  }
  Body(p, E(50, 58, 41, 33), c);
  Fill(p, E(50, 70, 24, 16), Rgb(0xf4f2f0));
  QPainterPath mask;
  mask.addEllipse(QPointF(35, 53), 13, 9);
  mask.addEllipse(QPointF(65, 53), 13, 9);
  mask.setFillRule(Qt::WindingFill);
  Fill(p, mask.simplified(), Rgb(0x2a2830));
  // As with the panda, white discs keep the pupils visible on the dark mask, and both pupils shift
  // the same way.
  for (int s : {-1, 1}) {
    Fill(p, E(50 + s * 15, 53, 4.5, 4.8), Qt::white);
    Fill(p, E(50 + s * 15 + 0.5, 53.5, 2.8, 3.0), kInk);
  }
  Fill(p, E(50, 66, 6, 4.5), kInk);
  Line(p, Smile(50, 73, 5, 4), kInk, 2.0);
}

}  // namespace

// The index wraps in both directions. In C++ the remainder takes the sign of the dividend, so the
// count is added and the remainder taken again: -1 becomes kAnimalCount - 1. The variant is passed
// on as it is and must not be negative. A new animal needs a case here as well as a change to
// kAnimalCount.
void AnimalFace(QPainter& p, int animal, int variant) {
  p.save();
  switch (((animal % kAnimalCount) + kAnimalCount) % kAnimalCount) {
    case 0: Cat(p, variant); break;
    case 1: Dog(p, variant); break;
    case 2: Frog(p, variant); break;
    case 3: Panda(p, variant); break;
    case 4: Pig(p, variant); break;
    case 5: Mouse(p, variant); break;
    case 6: Owl(p, variant); break;
    case 7: Fox(p, variant); break;
    case 8: Bear(p, variant); break;
    case 9: Rabbit(p, variant); break;
    case 10: Lion(p, variant); break;
    case 11: Tiger(p, variant); break;
    case 12: Monkey(p, variant); break;
    case 13: Penguin(p, variant); break;
    case 14: Koala(p, variant); break;
    case 15: Chick(p, variant); break;
    case 16: Cow(p, variant); break;
    default: Raccoon(p, variant); break;
  }
  p.restore();
}

}  // namespace art
