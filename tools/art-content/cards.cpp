// The memory cards' faces (three stages: animals, fruit, space) and the lettered strips of
// the launcher's bank.
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "tools/art-content/art.h"
#include "tools/art-content/kit.h"
#include "tools/art-content/subjects.h"

namespace art {

// Paints from back to front: dark ground, rounded face, glowing disc, corner pips, subject, shine.
// The stage sets the colours and the kind of subject; index picks the subject itself and the hue
// of its disc.
QImage CardFace(int stage, int index) {
  return Render(120, 95, [&](QPainter& p) {
    const QRectF card(0, 0, 120, 95);
    // Stage colours: warm cream for the animals, fresh mint for the fruit, night for space.
    const QColor tops[3] = {Rgb(0xfff4e0), Rgb(0xeafbe8), Rgb(0x1c2a5a)};
    const QColor bottoms[3] = {Rgb(0xffd9a8), Rgb(0xb8ecc4), Rgb(0x0a0f2a)};
    const QColor rims[3] = {Rgb(0xd07a2a), Rgb(0x2a9a5a), Rgb(0x8a9ae8)};
    // Stages count from 1: stage 3 gives s = 2, the night colours, and stage 4 wraps round to 0.
    // Stage 0 would give -1, before the start of the arrays.
    const int s = (stage - 1) % 3;
    p.fillRect(card, Darker(rims[s], 0.4));
    QPainterPath face;
    face.addRoundedRect(card.adjusted(2, 2, -2, -2), 9, 9);
    QLinearGradient g(0, 0, 0, 95);
    g.setColorAt(0, tops[s]);
    g.setColorAt(1, bottoms[s]);
    Fill(p, face, QColor(0, 0, 0));
    p.save();
    p.setPen(QPen(rims[s], 2.2));
    p.setBrush(g);
    p.drawPath(face);
    p.restore();
    // A disc behind the subject, a hue of its own for every card of the set.
    QColor disc = Hsv(index * 22.5 + (s == 1 ? 10 : 0), s == 2 ? 0.55 : 0.35, s == 2 ? 0.45 : 1.0);
    // The glow is fully transparent at radius 42, the radius of the ellipse itself, so no hard
    // edge shows. Hue steps of 22.5 go once round the circle in 16 cards.
    QRadialGradient dg(QPointF(60, 47.5), 42);
    dg.setColorAt(0, Alpha(disc, 0.95));
    dg.setColorAt(0.8, Alpha(disc, 0.6));
    dg.setColorAt(1, Alpha(disc, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(dg);
    p.drawEllipse(QPointF(60, 47.5), 42, 42);
    if (s == 2) {
      Rng rng(Seed("cardstars", index));
      for (int k = 0; k < 18; ++k) {
        p.setBrush(QColor(255, 255, 255, 90 + rng.Pick(150)));
        p.drawEllipse(QPointF(rng.Range(8, 112), rng.Range(8, 87)), 0.7, 0.7);
      }
    }
    // Corner pips in the rim colour.
    for (QPointF c : {QPointF(11, 11), QPointF(109, 84)})
      Fill(p, StarPath(c, 4.5, 1.9, 5), Alpha(rims[s], 0.8));
    // The subjects draw in their own coordinates, so the mapping must be undone before Shine,
    // which works in card pixels. The box shares the disc's centre: 21 + 39 = 60 and 8.5 + 39 =
    // 47.5.
    p.save();
    IntoBox(p, QRectF(21, 8.5, 78, 78));
    if (s == 0) AnimalFace(p, index, 0);
    else if (s == 1) Fruit(p, index);
    else SpaceThing(p, index);
    p.restore();
    Shine(p, QPointF(34, 10), 22, 4, 0.35);
  }, 3);
}

// n = 1 gives the gold strip and any other n the blue one; size and lettering are the same.
QImage TitleStrip(int n) {
  return Render(283, 28, [&](QPainter& p) {
    const bool gold = n == 1;
    QLinearGradient bg(0, 0, 0, 28);
    bg.setColorAt(0, gold ? Rgb(0x3a1a5a) : Rgb(0x0a2a4a));
    bg.setColorAt(1, gold ? Rgb(0x12061e) : Rgb(0x020c18));
    p.fillRect(QRectF(0, 0, 283, 28), bg);
    QFont f("Lato");
    f.setWeight(QFont::Black);
    f.setPixelSize(19);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    QPainterPath text;
    text.addText(0, 0, f, "LUSTRAN TUMBRIX");
    QRectF b = text.boundingRect();
    // addText puts the baseline at y = 0, so the letters lie above it. Centring on the measured
    // bounding box holds for whatever font Qt picks.
    text.translate(141.5 - b.center().x(), 14 - b.center().y());
    Stroke(p, text, QColor(0, 0, 0, 200), 3.2);
    QLinearGradient tg(0, 5, 0, 23);
    tg.setColorAt(0, gold ? Rgb(0xfff2b0) : Rgb(0xe8f6ff));
    tg.setColorAt(0.5, gold ? Rgb(0xf2b830) : Rgb(0x8ac8f0));
    tg.setColorAt(1, gold ? Rgb(0xb86a10) : Rgb(0x3a6ab0));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(text);
    for (double x : {14.0, 269.0}) {
      Sparkle(p, QPointF(x, 14), 7, gold ? Rgb(0xffe27a) : Rgb(0xbfe6ff));
      Fill(p, Oval(QPointF(x, 14), 1.6, 1.6), Qt::white);
    }
  });
}

}  // namespace art
