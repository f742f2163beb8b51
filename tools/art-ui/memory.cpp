// The memory game: background with the card table and the counter plates, card back,
// time bar, time-up and level-complete panels, the two help icons; and the button faces of
// fjfjkjpic.
#include <QLinearGradient>
#include <QRadialGradient>
#include <string>
#include <tuple>

#include "tools/art-ui/paint.h"
#include "tools/art-ui/scenes.h"

namespace art {

namespace {

// Left and top edges of the 8 x 4 cards, each 120 x 95. Columns lie 119 apart, but 118 between 481
// and 599. The background's slots and the preview's cards both use these tables, so they move
// together.
const int kCardLefts[8] = {5, 124, 243, 362, 481, 599, 718, 837};
const int kCardTops[4] = {100, 195, 290, 385};
// A flat colour laid over the panel's gradient and lattice around each slot. The card back is cut
// from the ground of the first slot alone, and a shaded ground would show at its corners in the
// lower rows.
const QColor kFelt(0x0c, 0x2a, 0x3a);

// r is the sunk well for the counter; the caption goes above it, in the strip from y 499 to 517,
// while the wells start at 520.
struct Plate {
  QRectF r;
  const char* caption;
};
const Plate kPlates[] = {{QRectF(396, 520, 94, 48), "REVEAL"},
                         {QRectF(493, 520, 95, 48), "TIME"},
                         {QRectF(619, 520, 139, 48), "SCORE"},
                         {QRectF(787, 520, 139, 48), "STAGE - LEVEL"}};

QImage MemoryBackground() {
  QImage img = NewImage(965, 578);
  QPainter p(&img);
  Begin(p);
  Backdrop(p, QRectF(0, 0, 965, 578), 402);
  Glow(p, QPointF(200, 40), 260, QColor(0x3f, 0xd5, 0xe0, 40));
  Title(p, QRectF(14, 8, 420, 84), QStringLiteral("Cross Game"), Heavy(60), pal::kGoldLight,
        QColor(0xd0, 0x8a, 0x1c), 3, QColor(0x4f, 0xe3, 0xee, 120));
  // The time bar's trough, with a caption.
  Plaque(p, QRectF(474, 60, 68, 20), QStringLiteral("TIME"), 14);
  // The dark fill starts where the 4 pixel band ends (546 + 4 = 550, 46 + 4 = 50) and runs on to x
  // 965, covering the band on the right. The 413 x 38 bar then lies at (551, 51) with a pixel to
  // spare on each side.
  GoldFrame(p, QRectF(546, 46, 419, 48), 4, 6);
  p.fillRect(QRectF(550, 50, 415, 40), QColor(0x03, 0x03, 0x12));
  // The card table: a felt cloth with a slot under each card, all alike.
  Panel(p, QRectF(1, 94, 963, 392), 10, QColor(0x12, 0x3a, 0x4e), QColor(0x08, 0x1e, 0x2c));
  // The order matters, because each felt fill is wider than the column step: the first slot spans
  // x 3 to 127 and the second one's fill starts at 121, so it trims the right edge of the slot
  // before it.
  for (int top : kCardTops)
    for (int left : kCardLefts) {
      const QRectF slot(left - 2, top - 2, 124, 99);
      p.fillRect(slot.adjusted(-1, -1, 1, 1), kFelt);
      Well(p, slot, 7, QColor(0x04, 0x10, 0x1a));
    }
  // The buttons' place and the counter plates (their captions are drawn in dark green).
  Well(p, QRectF(18, 491, 340, 83), 14, QColor(0x06, 0x06, 0x20));
  for (const Plate& pl : kPlates) {
    Ink ink;
    ink.fill = pal::kGold;
    ink.outlineRadius = 0;
    ink.shadow = QColor(0, 0, 0, 220);
    Letter(p, QRectF(pl.r.left(), 499, pl.r.width(), 18), QString::fromLatin1(pl.caption),
           Fit(Spaced(Bold(13)), QString::fromLatin1(pl.caption), QSizeF(pl.r.width(), 18)), ink);
    Well(p, pl.r, 9, pal::kCream);
  }
  // Drawn last, so that the outer frame lies over whatever reaches the picture's edge.
  GoldFrame(p, QRectF(0, 0, 965, 578), 3, 0);
  p.end();
  return img;
}

// The base has to be the 120 x 95 ground under a card, since it stays visible outside the rounded
// corners. The rectangle starts at 0.5 so that a one pixel pen covers whole pixels instead of
// smearing over two.
QImage CardBack(const QImage& base) {
  return Drawn(base, [](QPainter& p) {
    const QRectF r(0.5, 0.5, 119, 94);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x3a, 0x3f, 0xb0));
    g.setColorAt(1, QColor(0x14, 0x15, 0x50));
    p.setPen(QPen(pal::kInk, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 7, 7);
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(6, 6, -6, -6), 4, 4);
    // The clip holds the lattice inside the inner border; restore drops it again before the gold
    // lines, which lie partly outside it.
    p.save();
    p.setClipPath(clip);
    Lattice(p, r, 10, QColor(0xf2, 0xc1, 0x4e, 70));
    p.restore();
    p.setPen(QPen(pal::kGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);
    p.setPen(QPen(Alpha(pal::kGoldLight, 160), 1));
    p.drawRoundedRect(r.adjusted(6.5, 6.5, -6.5, -6.5), 3.5, 3.5);
    // The medallion in the middle.
    const QPointF c(60, 47.5);
    // The gradient's centre is moved up and left, as if lit from there. The dark disc of radius 17
    // then leaves a gold ring 5 pixels wide of the 22 pixel medallion.
    QRadialGradient m(c + QPointF(-5, -5), 26);
    m.setColorAt(0, pal::kGoldLight);
    m.setColorAt(0.7, pal::kGold);
    m.setColorAt(1, pal::kGoldDark);
    p.setPen(QPen(pal::kInk, 1));
    p.setBrush(m);
    p.drawEllipse(c, 22, 22);
    p.setBrush(QColor(0x1a, 0x1d, 0x5a));
    p.drawEllipse(c, 17, 17);
    Star(p, c, 13, 5.5, pal::kGold);
  });
}

QImage TimeBar() {
  QImage img = NewImage(413, 38);
  QPainter p(&img);
  Begin(p);
  // Red at the left end, where the bar ends when time runs short, teal at the right.
  QLinearGradient g(QPointF(0, 0), QPointF(413, 0));
  g.setColorAt(0, QColor(0xd0, 0x2a, 0x3a));
  g.setColorAt(0.25, QColor(0xf0, 0x8a, 0x2a));
  g.setColorAt(0.5, QColor(0xf2, 0xc1, 0x4e));
  g.setColorAt(0.75, QColor(0x7a, 0xd0, 0x5a));
  g.setColorAt(1, QColor(0x1f, 0xb5, 0xa8));
  // The opaque colours go down first; the gloss and the notches are translucent and only shade
  // what is already there.
  p.fillRect(img.rect(), g);
  QLinearGradient gloss(QPointF(0, 0), QPointF(0, 38));
  gloss.setColorAt(0, QColor(255, 255, 255, 150));
  gloss.setColorAt(0.45, QColor(255, 255, 255, 40));
  gloss.setColorAt(0.55, QColor(0, 0, 0, 30));
  gloss.setColorAt(1, QColor(0, 0, 0, 110));
  p.fillRect(img.rect(), gloss);
  // Notches every tenth of the bar.
  for (int i = 1; i < 10; ++i) {
    // A tenth of the 413 pixel width. The loop runs from 1 to 9, so the notches stand at 41.3 to
    // 371.7 and there is none at either end.
    const qreal x = i * 41.3;
    p.fillRect(QRectF(x, 4, 1, 30), QColor(0, 0, 0, 60));
    p.fillRect(QRectF(x + 1, 4, 1, 30), QColor(255, 255, 255, 50));
  }
  p.setPen(QPen(QColor(0, 0, 0, 140), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 412, 37));
  p.end();
  return img;
}

// Both panels are drawn on the same 480 x 190 piece of background, whose edge pixels stay visible
// around the panel.
QImage Notice(const QImage& base, bool timeUp) {
  return Drawn(base, [timeUp](QPainter& p) {
    if (timeUp)
      Panel(p, QRectF(1, 1, 478, 188), 10, QColor(0x60, 0x16, 0x34), QColor(0x1c, 0x06, 0x16));
    else
      Panel(p, QRectF(1, 1, 478, 188), 10, QColor(0x20, 0x4a, 0x8a), QColor(0x0a, 0x10, 0x40));
    if (timeUp) {
      Title(p, QRectF(20, 14, 440, 70), QStringLiteral("TIME'S UP!"), Heavy(56), QColor(0xff, 0xe0, 0xd0),
            QColor(0xe0, 0x50, 0x40), 3, QColor(0xff, 0x70, 0x50, 110));
      Hourglass(p, QRectF(30, 28, 28, 40));
      Hourglass(p, QRectF(422, 28, 28, 40));
      Ink ink;
      ink.fill = QColor(0xff, 0xe8, 0xd8);
      Letter(p, QRectF(20, 88, 440, 22),
             QStringLiteral("Restart from stage 1, or close to look at the board"), Bold(14), ink);
      // Seats for the two buttons that DrawMemory places at x 80 and 255, y 121, size 153 x 54.
      // Each well is 2 pixels larger on every side, so a button that moves must take its well
      // along.
      for (int x : {80, 255}) Well(p, QRectF(x - 2, 119, 157, 58), 13, QColor(0x10, 0x02, 0x0a));
    } else {
      Title(p, QRectF(20, 20, 440, 76), QStringLiteral("LEVEL COMPLETE!"), Heavy(50), pal::kGoldLight,
            QColor(0xd0, 0x8a, 0x1c), 3, QColor(0x4f, 0xe3, 0xee, 140));
      // The stars form an arch around x 240, the middle of the panel: for i = 0 to 4 the height y
      // is 120, 116, 112, 116, 120.
      for (int i = 0; i < 5; ++i)
        Star(p, QPointF(160 + i * 40, 112 + std::abs(i - 2) * 4), 12, 5, pal::kGold);
      Ink ink;
      ink.fill = QColor(0xd8, 0xf8, 0xff);
      Eye(p, QRectF(128, 142, 30, 22));
      Letter(p, QRectF(162, 140, 96, 26), QStringLiteral("+1 reveal"), Heavy(19), ink,
             Qt::AlignLeft | Qt::AlignVCenter);
      Hourglass(p, QRectF(276, 139, 18, 28));
      Letter(p, QRectF(300, 140, 90, 26), QStringLiteral("+1 time"), Heavy(19), ink,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
  });
}

QImage HelpIcon(const QImage& base, bool reveal) {
  return Drawn(base, [reveal](QPainter& p) {
    // A radius of 13.5 on a side of 27 makes the plate a circle.
    ButtonPlate(p, QRectF(0.5, 0.5, 27, 27), 13.5, reveal ? kTeal : kAmber, Face::Released);
    if (reveal)
      Eye(p, QRectF(5, 8, 18, 12));
    else
      Hourglass(p, QRectF(8.5, 5, 11, 18));
  });
}

}  // namespace

// Each button, icon and panel is painted on a cut-out of what lies beneath it, so its corners
// blend in when it is put back at the same spot. This fixes the order: the background first, then
// the panels, then the buttons that stand on a panel. A position in a Crop call has to agree with
// the one used to lay the picture on the preview.
void DrawMemory(Output& out) {
  const QImage bg = MemoryBackground();
  out.Window("fjfjkj", "background", bg);
  const QImage back = CardBack(Crop(bg, kCardLefts[0], kCardTops[0], 120, 95));
  out.Window("fjfjkj", "Picture1", back);
  const QImage bar = TimeBar();
  out.Window("fjfjkj", "Picture6", bar);
  const QImage noticeBase = Crop(bg, 242, 195, 480, 190);
  const QImage timeUp = Notice(noticeBase, true);
  out.Window("fjfjkj", "Picture7", timeUp);
  out.Window("fjfjkj", "Picture10", Notice(noticeBase, false));
  // These spots lie inside the cream wells of the REVEAL and TIME plates, so that cream shows
  // around the round icons.
  const QImage reveal = HelpIcon(Crop(bg, 400, 531, 28, 28), true);
  const QImage time = HelpIcon(Crop(bg, 496, 531, 28, 28), false);
  out.Window("fjfjkj", "Image1", reveal);
  out.Window("fjfjkj", "Image2", time);

  // A deep copy, so the preview can be painted on while bg stays clean for the later crops.
  QImage shot = bg.copy();
  QPainter p(&shot);
  // Both texts are measured together, which gives the two buttons one common letter size.
  const QFont big = ButtonFont({"New Game", "Exit"}, QSizeF(168, 79), 30);
  // Released faces have odd numbers and the pressed face takes the next one: 1 and 2, then 3 and
  // 4. The buttons meet at 20 + 168 = 188.
  for (auto [released, x, text, tone] :
       {std::tuple{1, 20, "New Game", &kTeal}, std::tuple{3, 188, "Exit", &kPlum}}) {
    const QImage base = Crop(bg, x, 493, 168, 79);
    const QImage up = Faces(out, "fjfjkjpic", released, released + 1, [&](Face face) {
      return LetteredButton(base, QString::fromLatin1(text), *tone, face, big);
    });
    p.drawImage(x, 493, up);
  }
  const QFont small = ButtonFont({"Restart", "Close"}, QSizeF(153, 54), 26);
  QImage panelShot = timeUp.copy();
  QPainter pp(&panelShot);
  for (auto [released, x, text, tone] :
       {std::tuple{5, 80, "Restart", &kTeal}, std::tuple{7, 255, "Close", &kCrimson}}) {
    // Cut from the finished time-up panel and not from the background, because the button stands
    // in the panel's well.
    const QImage base = Crop(timeUp, x, 121, 153, 54);
    const QImage up = Faces(out, "fjfjkjpic", released, released + 1, [&](Face face) {
      return LetteredButton(base, QString::fromLatin1(text), *tone, face, small);
    });
    // The preview shows Restart pushed in and Close released, so that both states can be looked
    // over in one picture.
    pp.drawImage(
        x, 121,
        released == 5 ? LetteredButton(base, QString::fromLatin1(text), *tone, Face::Pressed, small) : up);
  }
  pp.end();
  if (out.previews()) {
    // i % 8 is the column and i / 8 the row: card 10 is column 2 of row 1, at (243, 195).
    for (int i = 0; i < 32; ++i) p.drawImage(kCardLefts[i % 8], kCardTops[i / 8], back);
    p.drawImage(551, 51, bar.copy(0, 0, 300, 38));
    p.drawImage(400, 531, reveal);
    p.drawImage(496, 531, time);
    p.setPen(QColor(0, 128, 0));
    p.setFont(Heavy(32));
    const std::tuple<QRect, const char*> labels[] = {
        {QRect(424, 524, 65, 41), "2"}, {QRect(520, 524, 65, 41), "1"}, {QRect(624, 524, 129, 41), "320"},
        {QRect(792, 524, 49, 41), "1"}, {QRect(840, 523, 33, 33), "-"}, {QRect(864, 524, 57, 41), "4"}};
    for (auto [r, t] : labels) p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(t));
    // The panel goes on a second copy, which leaves shot without it for the plain preview below.
    QImage withPanel = shot.copy();
    QPainter wp(&withPanel);
    wp.drawImage(242, 195, panelShot);
    wp.end();
    out.Preview("fjfjkj-timeup", withPanel);
  }
  p.end();
  out.Preview("fjfjkj", shot);
}

}  // namespace art
