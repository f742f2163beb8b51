// The two ball windows: the Baffling background, its tile panel and result overlays, the
// Large Drop board frame, button bar and theme panel; and the button faces of paopic.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>

#include "tools/art-ui/paint.h"
#include "tools/art-ui/scenes.h"

namespace art {

namespace {

// Paints the artwork of two ball-game windows with QPainter and hands it to an Output object. The
// helpers in the unnamed namespace each build one complete picture; DrawBalls at the end calls
// them, then cuts the ground of each button out of the finished picture, so that a button blends
// with what surrounds it. The helpers leave dark wells where buttons go, and DrawBalls repeats
// those positions as plain numbers, so a well and its button must be moved together. Sample
// buttons and figures are drawn onto copies, which keeps them out of the window pictures.
const QColor kBallColours[] = {QColor(0xe0, 0x4a, 0x5e), QColor(0x3f, 0xd5, 0xe0), QColor(0xf2, 0xc1, 0x4e),
                               QColor(0x3c, 0xcc, 0x6c), QColor(0x9a, 0x5a, 0xe0), QColor(0xf0, 0x8a, 0x2a)};

// A caption in gold small capitals over the dark ground.
void Caption(QPainter& p, const QRectF& r, const QString& text, int pixels = 11) {
  // The pixel size is a starting point: Fit gets it together with the size of the rectangle, so
  // the caption is chosen to suit the space it has.
  Ink ink;
  ink.fill = pal::kGold;
  ink.outlineRadius = 0;
  ink.shadow = QColor(0, 0, 0, 200);
  Letter(p, r, text, Fit(Spaced(Bold(pixels)), text, r.size()), ink);
}

// ---- Baffling (paopao) ------------------------------------------------------------

// The cells of the tile panel: previews and theme buttons (pixels), by column and row.
const int kPreviewLefts[4] = {47, 171, 296, 420};
// A preview is three cells of 23 pixels, so in the first column it runs from 47 to 116 and the
// button starts at 127. The button tops lie one pixel below the preview tops, which centres a
// button 21 high beside cells 23 high.
const int kThemeButtonLefts[4] = {127, 252, 376, 499};
const int kPreviewTops[5] = {104, 143, 182, 220, 258};
const int kThemeButtonTops[5] = {105, 144, 183, 221, 259};

// The paint order matters: ground first, plates next, wells on the plates, and the thin outer
// frame last so that it lies over the edges of everything else.
QImage BafflingBackground() {
  QImage img = NewImage(636, 537);
  QPainter p(&img);
  Begin(p);
  Backdrop(p, QRectF(0, 0, 636, 537), 304);
  Glow(p, QPointF(520, 30), 200, QColor(0x3f, 0xd5, 0xe0, 40));
  // The counters: a plate with cream wells (their captions are drawn in black) and the two
  // switches of the result overlay.
  Panel(p, QRectF(2, 2, 396, 56), 10, QColor(0x26, 0x2a, 0x7a), QColor(0x0e, 0x10, 0x3a));
  const QRectF wells[] = {QRectF(8, 23, 113, 25), QRectF(124, 23, 81, 25), QRectF(208, 23, 89, 25)};
  const char* captions[] = {"SCORE", "CLEARED", "BOARDS LEFT"};
  // The well gives its caption the left edge and width, so moving a well moves its caption too.
  // Both arrays need three entries.
  for (int i = 0; i < 3; ++i) {
    Well(p, wells[i], 6, pal::kCream);
    Caption(p, QRectF(wells[i].left(), 7, wells[i].width(), 14), QString::fromLatin1(captions[i]));
  }
  Caption(p, QRectF(300, 7, 93, 14), QStringLiteral("RESULT"));
  // Holds the two 40 by 15 switches that DrawBalls places at x 304 and 349, y 25. That leaves 2
  // pixels of well around the pair and 5 between them.
  Well(p, QRectF(302, 23, 89, 19), 6, QColor(0x06, 0x06, 0x20));
  // The title at the top right.
  Title(p, QRectF(404, 4, 228, 54), QStringLiteral("Super Baffling"), Heavy(32), pal::kGoldLight,
        QColor(0xd0, 0x8a, 0x1c), 2, QColor(0x4f, 0xe3, 0xee, 100));
  // The playfield frame; the board covers its inside.
  const QRect field(32, 68, 577, 387);
  // The frame goes 9 pixels outside the field and the dark fill after it 2 pixels outside. The
  // tile panel and result overlays are 388 high, one more than the field, and that extra row still
  // falls within the dark margin.
  GoldFrame(p, QRectF(field).adjusted(-9, -9, 9, 9), 7, 8);
  p.fillRect(QRectF(field).adjusted(-2, -2, 2, 2), QColor(0x02, 0x02, 0x0a));
  // The bottom buttons on their plate, and balls at the right.
  Panel(p, QRectF(8, 489, 346, 46), 10, QColor(0x26, 0x2a, 0x7a), QColor(0x0e, 0x10, 0x3a));
  // The wells are one pixel larger on each side than the 110 by 32 buttons at y 496, which leaves
  // a dark rim around them.
  for (int x : {16, 130, 244}) Well(p, QRectF(x - 1, 495, 112, 34), 11, QColor(0x06, 0x06, 0x20));
  // Stepping by four through six colours gives 0, 4, 2 and then repeats, so neighbours always
  // differ. Odd balls sit 14 pixels lower, making a zigzag.
  for (int i = 0; i < 9; ++i)
    Ball(p, QPointF(384 + i * 27, 499 + (i % 2) * 14), 11, kBallColours[(i * 4) % 6]);
  GoldFrame(p, QRectF(0, 0, 636, 537), 3, 0);
  p.end();
  return img;
}

// Paints the panel without its buttons and with empty preview cells. Its 577 by 388 size matches
// the result overlays, and DrawBalls shows it at the corner of the playfield, (32, 68).
QImage TilePanel() {
  QImage img = NewImage(577, 388, Qt::black);
  QPainter p(&img);
  Begin(p);
  HeadedPanel(p, QRectF(1, 1, 575, 386), 14, QRectF(20, 16, 537, 48), QStringLiteral("CHOOSE YOUR BALLS"),
              34);
  Ink hint;
  hint.fill = QColor(0xbf, 0xf4, 0xf8);
  Letter(p, QRectF(20, 66, 537, 20),
         QStringLiteral("Pick a set of balls for a new board  \u2022  each deal costs one board"), Bold(13),
         hint);
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 4; ++col) {
      // The slot surrounds preview and button with a margin of 4 pixels. In the first column it
      // runs from 43 to 164, a width of 121; the height is 23 + 2 * 4 = 31.
      const QRectF slot(kPreviewLefts[col] - 4, kPreviewTops[row] - 4,
                        kThemeButtonLefts[col] + 33 + 4 - (kPreviewLefts[col] - 4), 31);
      Well(p, slot, 8, QColor(0x06, 0x06, 0x20));
      // The last slot keeps its well, drawn just above, but gets no preview cells, because one
      // wide button fills it. DrawBalls skips the same slot when it places the ticks.
      if (row == 4 && col == 3) continue;  // the random-tiles button
      for (int i = 0; i < 3; ++i) {
        const QRectF cell(kPreviewLefts[col] + i * 23, kPreviewTops[row], 23, 23);
        p.fillRect(cell, QColor(0x10, 0x12, 0x3a));
      }
    }
  // The close button's place, between two gold rules.
  Well(p, QRectF(258, 326, 46, 30), 9, QColor(0x06, 0x06, 0x20));
  // The gradient is in panel coordinates, not relative to a rectangle, so the left and right
  // pieces share one fade. It peaks at x 288.5, in the gap between them, and the left piece ends
  // at 250 with an alpha of about 183.
  QLinearGradient rule(QPointF(60, 0), QPointF(517, 0));
  rule.setColorAt(0, Alpha(pal::kGold, 0));
  rule.setColorAt(0.5, Alpha(pal::kGold, 220));
  rule.setColorAt(1, Alpha(pal::kGold, 0));
  p.fillRect(QRectF(60, 303, 190, 1), rule);
  p.fillRect(QRectF(312, 303, 205, 1), rule);
  p.fillRect(QRectF(60, 341, 190, 1), rule);
  p.fillRect(QRectF(312, 341, 205, 1), rule);
  // The left group takes colours 0 to 3 and the right group 2 to 5, so together they show the
  // whole palette.
  for (int i = 0; i < 4; ++i) {
    Ball(p, QPointF(70 + i * 26, 365), 9, kBallColours[i]);
    Ball(p, QPointF(430 + i * 26, 365), 9, kBallColours[(i + 2) % 6]);
  }
  p.end();
  return img;
}

// The result overlays: the message in the middle, clear of the three rings of cells
// (23 pixels each) that lie along the edges.
QImage ResultOverlay(bool win) {
  // Both results share the layout and differ in colours, wording and the row of ornaments at the
  // bottom.
  QImage img = NewImage(577, 388);
  QPainter p(&img);
  Begin(p);
  // The corners are about 347 pixels from the centre, just beyond the radius of 340, so the outer
  // colour is reached there and simply continues.
  QRadialGradient g(QPointF(288, 194), 340);
  g.setColorAt(0, win ? QColor(0x1a, 0x6a, 0x8a) : QColor(0x6a, 0x14, 0x2c));
  g.setColorAt(1, win ? QColor(0x08, 0x0c, 0x34) : QColor(0x12, 0x04, 0x12));
  p.fillRect(img.rect(), g);
  // Rays from the centre.
  p.save();
  p.translate(288, 194);
  // The rotation adds up: 24 steps of 15 degrees make a full turn. A ray is about 11.4 degrees
  // wide, leaving narrow gaps, and its length of 400 carries it past the corners. Strong and faint
  // rays alternate.
  for (int i = 0; i < 24; ++i) {
    p.rotate(15);
    QPainterPath ray;
    ray.moveTo(0, 0);
    ray.lineTo(400, -40);
    ray.lineTo(400, 40);
    ray.closeSubpath();
    p.fillPath(ray, QColor(255, 255, 255, i % 2 ? 10 : 20));
  }
  // Without this the shifted origin would stay in force and the panel and text below would land
  // off centre.
  p.restore();
  const QRectF middle(72, 72, 433, 244);
  Panel(p, middle.adjusted(14, 30, -14, -30), 16, win ? QColor(0x20, 0x3a, 0x8a) : QColor(0x50, 0x14, 0x30),
        win ? QColor(0x0a, 0x10, 0x40) : QColor(0x1a, 0x04, 0x12));
  // This comes to (96, 108) with a size of 385 by 172, which is 10 pixels inside the panel at the
  // sides and 6 at top and bottom. The text and ornaments below are placed from it.
  const QRectF inner = middle.adjusted(24, 36, -24, -36);
  if (win) {
    Title(p, QRectF(inner.left(), inner.top() + 6, inner.width(), 70), QStringLiteral("WELL DONE!"),
          Heavy(52), pal::kGoldLight, QColor(0xd0, 0x8a, 0x1c), 3, QColor(0x4f, 0xe3, 0xee, 140));
    Ink ink;
    ink.outlineRadius = 2;
    Letter(p, QRectF(inner.left(), inner.top() + 84, inner.width(), 32),
           QStringLiteral("BOARD CLEARED  +500"), Spaced(Heavy(24)), ink);
    // The middle star is highest and its neighbours drop 4 pixels per step, so the row forms a
    // shallow arch with offsets 8, 4, 0, 4, 8.
    for (int i = 0; i < 5; ++i)
      Star(p, QPointF(inner.center().x() + (i - 2) * 40, inner.bottom() - 24 + std::abs(i - 2) * 4), 12, 5,
           pal::kGold);
  } else {
    // This message is longer than the winning one, so its font is fitted to the width, less 30
    // pixels, instead of being fixed.
    Title(p, QRectF(inner.left(), inner.top() + 6, inner.width(), 70), QStringLiteral("NO MORE MOVES"),
          Fit(Heavy(46), QStringLiteral("NO MORE MOVES"), QSizeF(inner.width() - 30, 60)),
          QColor(0xff, 0xd0, 0xd0), QColor(0xd0, 0x40, 0x50), 3, QColor(0xff, 0x60, 0x60, 110));
    Ink ink;
    ink.outlineRadius = 2;
    Letter(p, QRectF(inner.left(), inner.top() + 84, inner.width(), 32), QStringLiteral("BOARD LOST"),
           Spaced(Heavy(24)), ink);
    for (int i = 0; i < 3; ++i)
      Ball(p, QPointF(inner.center().x() + (i - 1) * 44, inner.bottom() - 26), 13,
           Scale(kBallColours[i], 0.55));
  }
  p.end();
  return img;
}

// ---- Large Drop (PAOpao2) ---------------------------------------------------------

struct ThemeKind {
  // The picture numbers of the two button states in the paopic bank, followed by the label and the
  // three ball colours. The first colour also tints the medallion behind the balls.
  int released, pressed;
  const char* name;
  QColor a, b, c;
};
// The order here is the order on the panel from top to bottom and sets the theme number on the
// button. The picture numbers have gaps, 16 to 19 and 26 to 28, so they can't be worked out from
// the position.
const ThemeKind kThemeKinds[] = {
    {15, 16, "Balloons", QColor(0x3a, 0x6a, 0xf0), QColor(0x3f, 0xd5, 0xe0), QColor(0x9a, 0xb8, 0xff)},
    {19, 20, "Gems", QColor(0xe0, 0x4a, 0x2e), QColor(0xf0, 0x9a, 0x2a), QColor(0xf2, 0xd1, 0x4e)},
    {21, 22, "Potions", QColor(0x2c, 0xb0, 0x5c), QColor(0x8a, 0xe0, 0x5a), QColor(0x1f, 0xa5, 0xa8)},
    {23, 24, "Ice Cream", QColor(0x9a, 0x4a, 0xe0), QColor(0xd0, 0x7a, 0xf0), QColor(0x5a, 0x3a, 0xc0)},
    {25, 26, "Rockets", QColor(0xf0, 0x6a, 0x7a), QColor(0xff, 0xa8, 0x8a), QColor(0xe0, 0x3a, 0x8a)},
    {28, 29, "Baubles", QColor(0x3c, 0xe0, 0x9c), QColor(0x4f, 0x8a, 0xee), QColor(0xc0, 0x5a, 0xe0)},
    {30, 31, "Monsters", QColor(0xf2, 0xc1, 0x4e), QColor(0xf0, 0xf0, 0xff), QColor(0x8a, 0x9a, 0xd0)},
};
// One entry per theme kind, since DrawBalls uses the same index for both arrays. The step of 60
// equals the height of a well, so the wells meet edge to edge around buttons 56 high.
const int kThemeButtonTopsPx[] = {63, 123, 183, 243, 303, 363, 423};

QImage ThemePanel() {
  QImage img = NewImage(338, 539, Qt::black);
  QPainter p(&img);
  Begin(p);
  HeadedPanel(p, QRectF(1, 1, 336, 537), 14, QRectF(12, 12, 314, 42), QStringLiteral("CHOOSE A THEME"), 30);
  for (int y : kThemeButtonTopsPx) Well(p, QRectF(21, y - 2, 292, 60), 14, QColor(0x06, 0x06, 0x20));
  // The credits: a caption, and a dark well behind the big yellow number.
  Plaque(p, QRectF(18, 493, 100, 22), QStringLiteral("CREDITS"), 14);
  Ink note;
  note.fill = QColor(0xbf, 0xf4, 0xf8);
  note.outlineRadius = 0;
  Letter(p, QRectF(14, 517, 108, 14), QStringLiteral("one per theme"), Bold(11), note);
  Well(p, QRectF(128, 478, 84, 56), 10, QColor(0x06, 0x06, 0x20));
  Well(p, QRectF(234, 491, 79, 35), 11, QColor(0x06, 0x06, 0x20));
  p.end();
  return img;
}

// Paints one state of a theme button. The emblem, label and stars are placed from the rectangle
// that ButtonFace passes in, not from fixed positions, so they follow it.
QImage ThemeButton(const QImage& base, const ThemeKind& k, int number, Face face) {
  return ButtonFace(
      base, kNavy, face,
      [&](QPainter& p, const QRectF& c) {
        // The emblem: three balls of the kind's colours on a small medallion.
        const QPointF m(c.left() + 30, c.center().y());
        p.save();
        p.setPen(QPen(pal::kInk, 1));
        QRadialGradient rg(m, 22);
        rg.setColorAt(0, Alpha(k.a, 90));
        rg.setColorAt(1, QColor(0, 0, 0, 60));
        p.setBrush(rg);
        p.drawEllipse(m, 21, 21);
        p.restore();
        // The balls are closer together than their diameter of 18, so they overlap; the upper one
        // is painted last and lies in front.
        Ball(p, m + QPointF(-8, 5), 9, k.a);
        Ball(p, m + QPointF(8, 5), 9, k.b);
        Ball(p, m + QPointF(0, -8), 9, k.c);
        // The emblem ends 51 pixels from the left edge, so starting at 60 keeps the text clear of
        // it.
        const QRectF text(c.left() + 60, c.top() + 4, c.width() - 72, c.height() - 8);
        Ink ink;
        ink.outlineRadius = 2;
        ink.fill = face == Face::Pressed ? Mix(pal::kWarmWhite, pal::kGold, 0.35) : pal::kWarmWhite;
        const QString name = QString::fromLatin1(k.name);
        Letter(p, QRectF(text.left(), text.top() - 1, text.width(), text.height() * 0.6), name,
               Fit(Heavy(24), name, QSizeF(text.width(), 24)), ink, Qt::AlignLeft | Qt::AlignVCenter);
        Ink small;
        small.fill = pal::kGold;
        small.outlineRadius = 0;
        Letter(p, QRectF(text.left(), text.top() + text.height() * 0.66, text.width(), text.height() * 0.32),
               QStringLiteral("THEME %1  \u2022  1 CREDIT").arg(number), Spaced(Bold(11)), small,
               Qt::AlignLeft | Qt::AlignVCenter);
        for (int i = 0; i < 3; ++i)
          Star(p, QPointF(c.right() - 12 - i * 13, c.top() + 12), 5, 2.2,
               i == 0 ? pal::kGoldLight : Alpha(pal::kGold, 160));
      },
      1, 14);
}

QImage ButtonBar() {
  QImage img = NewImage(1004, 26);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(QPointF(0, 0), QPointF(0, 26));
  g.setColorAt(0, QColor(0x30, 0x34, 0x90));
  g.setColorAt(0.5, QColor(0x16, 0x18, 0x52));
  g.setColorAt(1, QColor(0x0a, 0x0a, 0x2c));
  p.fillRect(img.rect(), g);
  Lattice(p, QRectF(img.rect()), 12, QColor(255, 255, 255, 10));
  p.fillRect(QRectF(0, 0, 1004, 1), pal::kGold);
  p.fillRect(QRectF(0, 1, 1004, 1), pal::kGoldDark);
  p.fillRect(QRectF(0, 25, 1004, 1), pal::kInk);
  // These surround the 65 by 19 buttons that DrawBalls cuts out at y 4, with one pixel to spare on
  // each side. The 22 by 22 well further on does the same for the button that opens the themes.
  for (int x : {28, 124}) Well(p, QRectF(x - 1, 3, 67, 21), 7, QColor(0x06, 0x06, 0x20));
  Plaque(p, QRectF(200, 5, 58, 17), QStringLiteral("BOARDS"), 11);
  Well(p, QRectF(262, 3, 51, 21), 5, QColor(0x05, 0x06, 0x1c));
  Plaque(p, QRectF(330, 5, 58, 17), QStringLiteral("SCORE"), 11);
  Well(p, QRectF(391, 3, 86, 21), 5, QColor(0x05, 0x06, 0x1c));
  Well(p, QRectF(493, 2, 22, 22), 7, QColor(0x06, 0x06, 0x20));
  Caption(p, QRectF(520, 6, 60, 15), QStringLiteral("THEMES"), 11);
  Title(p, QRectF(760, 1, 236, 24), QStringLiteral("LARGE DROP"), Spaced(Heavy(19)), pal::kGoldLight,
        QColor(0xd0, 0x8a, 0x1c), 1.5, QColor(0, 0, 0, 0));
  for (int i = 0; i < 6; ++i) Ball(p, QPointF(620 + i * 22, 13), 7, kBallColours[i]);
  p.end();
  return img;
}

QImage BoardFrame() {
  QImage img = NewImage(990, 653);
  QPainter p(&img);
  Begin(p);
  p.fillRect(img.rect(), QColor(0x02, 0x02, 0x0a));
  GoldFrame(p, QRectF(0, 0, 990, 653), 6, 8);
  p.end();
  return img;
}

}  // namespace

// Window pictures come first because the button grounds are cut from them. Crops are taken from
// the untouched pictures, never from the preview copies, so no button ends up in the ground of
// another.
void DrawBalls(Output& out) {
  // Baffling.
  const QImage bg = BafflingBackground();
  out.Window("paopao", "background", bg);
  const QImage panel = TilePanel();
  out.Window("paopao", "Picture35", panel);
  struct Lettered {
    int released, pressed;
    int x, y, w, h;
    const char* text;
    const Tone* tone;
  };
  const Lettered bottom[] = {{1, 2, 16, 496, 110, 32, "New game", &kTeal},
                             {33, 34, 130, 496, 110, 32, "Tiles", &kAmber},
                             {3, 4, 244, 496, 110, 32, "Back", &kPlum}};
  // One font is worked out from the three captions together, so the buttons in the row have
  // lettering of the same size.
  const QFont bottomFont = ButtonFont({"New game", "Tiles", "Back"}, QSizeF(110, 32));
  QImage shot = bg.copy();
  QPainter sp(&shot);
  for (const Lettered& b : bottom) {
    const QImage base = Crop(bg, b.x, b.y, b.w, b.h);
    const QImage released = Faces(out, "paopic", b.released, b.pressed, [&](Face face) {
      return LetteredButton(base, QString::fromLatin1(b.text), *b.tone, face, bottomFont);
    });
    sp.drawImage(b.x, b.y, released);
  }
  // The switches of the result overlay: Image1/2 hide it, Image3/4 show it.
  const QFont switchFont = ButtonFont({"HIDE", "SHOW"}, QSizeF(40, 15));
  // The braces must give both tuples identical types, or the loop's list can't be deduced. The
  // lambda below captures the names unpacked here, which standard C++ allows from C++20 on.
  for (auto [released, x, text] : {std::tuple{1, 349, "HIDE"}, std::tuple{3, 304, "SHOW"}}) {
    const QImage base = Crop(bg, x, 25, 40, 15);
    const Tone& tone = released == 1 ? kCrimson : kTeal;
    // The numbers 1 to 4 are also used by New game and Back above; the last argument, "Image",
    // keeps these pictures apart from those.
    const QImage up = Faces(
        out, "paopic", released, released + 1,
        [&](Face face) { return LetteredButton(base, QString::fromLatin1(text), tone, face, switchFont); },
        "Image");
    sp.drawImage(x, 25, up);
  }
  // The tile panel's buttons: a tick beside each preview, random tiles, and close.
  const QImage themeBase = Crop(panel, kThemeButtonLefts[0], kThemeButtonTops[0], 33, 21);
  auto themeFace = [&](Face face) {
    return ButtonFace(
        themeBase, kTeal, face,
        [](QPainter& p, const QRectF& c) {
          Tick(p, QRectF(c.center().x() - 6, c.center().y() - 4.5, 12, 9), 2.2);
        },
        0.5, 7);
  };
  const QImage themeUp = Faces(out, "paopic", 5, 6, themeFace);
  const QImage randomBase = Crop(panel, 418, 258, 114, 23);
  const QImage randomUp = Faces(out, "paopic", 37, 38, [&](Face face) {
    return LetteredButton(randomBase, "Random tiles", kAmber, face);
  });
  const QImage closeBase = Crop(panel, 260, 328, 42, 26);
  const QImage closeUp = Faces(out, "paopic", 39, 40, [&](Face face) {
    return ButtonFace(
        closeBase, kCrimson, face,
        [](QPainter& p, const QRectF& c) {
          Cross(p, QRectF(c.center().x() - 5, c.center().y() - 5, 10, 10), 2.2);
        },
        0.5, 8);
  });
  // The name Picture35 also appears on the tile panel, but that one is filed under the window
  // paopao and this one under the bank paopic.
  out.Bank("paopic", "Picture35", ResultOverlay(true));
  out.Bank("paopic", "Picture36", ResultOverlay(false));
  // Puts the tile panel with its released buttons over the playfield. Both branches end the
  // painter, and here that happens before the picture is passed on.
  if (out.previews()) {
    QImage open = panel.copy();
    QPainter pp(&open);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 4; ++col)
        if (!(row == 4 && col == 3)) pp.drawImage(kThemeButtonLefts[col], kThemeButtonTops[row], themeUp);
    pp.drawImage(418, 258, randomUp);
    pp.drawImage(260, 328, closeUp);
    pp.end();
    sp.drawImage(32, 68, open);
    sp.end();
    out.Preview("paopao", shot);
  } else {
    sp.end();
  }

  // Large Drop.
  out.Window("PAOpao2", "Picture6", BoardFrame());
  const QImage bar = ButtonBar();
  out.Window("PAOpao2", "Picture4", bar);
  const QImage themes = ThemePanel();
  out.Window("PAOpao2", "Picture9", themes);
  const QFont barFont = ButtonFont({"New game", "Exit"}, QSizeF(65, 19));
  for (auto [released, x, text, tone] :
       {std::tuple{7, 28, "New game", &kTeal}, std::tuple{9, 124, "Exit", &kPlum}}) {
    const QImage base = Crop(bar, x, 4, 65, 19);
    // The returned picture isn't kept, so the bar preview at the end paints these two buttons
    // again and must use the same positions and sizes.
    Faces(out, "paopic", released, released + 1,
          [&](Face face) { return LetteredButton(base, QString::fromLatin1(text), *tone, face, barFont); });
  }
  const QImage openBase = Crop(bar, 494, 3, 20, 20);
  const QImage openUp = Faces(out, "paopic", 11, 12, [&](Face face) {
    return ButtonFace(
        openBase, kAmber, face,
        [](QPainter& p, const QRectF& c) {
          const QPointF m = c.center();
          Ball(p, m + QPointF(-3, 2), 3.2, kBallColours[0]);
          Ball(p, m + QPointF(3, 2), 3.2, kBallColours[1]);
          Ball(p, m + QPointF(0, -3), 3.2, kBallColours[3]);
        },
        0.5, 9);
  });
  const QImage closeThemes = Crop(themes, 236, 493, 75, 31);
  const QImage closeThemesUp = Faces(
      out, "paopic", 13, 14, [&](Face face) { return LetteredButton(closeThemes, "Close", kCrimson, face); });
  QImage themeShot = themes.copy();
  QPainter tp(&themeShot);
  // The lambda in the loop reads this by reference, so it may be raised only after both faces and
  // the preview of the current theme are painted.
  int number = 1;
  for (std::size_t i = 0; i < std::size(kThemeKinds); ++i) {
    const ThemeKind& k = kThemeKinds[i];
    const QImage base = Crop(themes, 23, kThemeButtonTopsPx[i], 288, 56);
    const QImage up = Faces(out, "paopic", k.released, k.pressed,
                            [&](Face face) { return ThemeButton(base, k, number, face); });
    // The preview shows the third theme pressed so that both states can be seen; the pictures in
    // the bank aren't affected.
    tp.drawImage(23, kThemeButtonTopsPx[i], i == 2 ? ThemeButton(base, k, number, Face::Pressed) : up);
    ++number;
  }
  tp.drawImage(236, 493, closeThemesUp);
  tp.setPen(QColor(0x80, 0xff, 0xff));
  QFont credits = Heavy(48);
  credits.setItalic(true);
  tp.setFont(credits);
  // A sample figure for the preview; the exported panel keeps an empty well. The text box starts 6
  // pixels above the well because the text is aligned to its top.
  tp.drawText(QRect(128, 472, 81, 73), Qt::AlignHCenter | Qt::AlignTop, "5");
  tp.end();
  out.Preview("PAOpao2-themes", themeShot);
  if (out.previews()) {
    QImage barShot = bar.copy();
    QPainter bp(&barShot);
    bp.drawImage(28, 4, LetteredButton(Crop(bar, 28, 4, 65, 19), "New game", kTeal, Face::Released, barFont));
    bp.drawImage(124, 4, LetteredButton(Crop(bar, 124, 4, 65, 19), "Exit", kPlum, Face::Released, barFont));
    bp.drawImage(494, 3, openUp);
    bp.setPen(Qt::white);
    bp.setFont(Heavy(16));
    bp.drawText(QRect(263, 1, 49, 25), Qt::AlignCenter, "3");
    bp.drawText(QRect(392, 1, 84, 20), Qt::AlignCenter, "1250");
    bp.end();
    // Exactly twice the size of the 1004 by 26 bar. With the default mode of scaled, pixels are
    // repeated rather than smoothed.
    out.Preview("PAOpao2-bar", barShot.scaled(2008, 52));
  }
}

}  // namespace art
