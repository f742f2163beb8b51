// The launcher (title artwork, the GAME SELECT panel and its buttons) and the help window.
#include <QLinearGradient>
#include <QRadialGradient>
#include <iterator>
#include <tuple>

#include "tools/art-ui/paint.h"
#include "tools/art-ui/scenes.h"

namespace art {

namespace {

// Paints two window backgrounds with QPainter, then builds button faces on crops of them and
// passes the results to Output. DrawLauncher, the one function outside the unnamed namespace,
// drives the rest in a fixed order: StartBackground is finished first, MenuPanel is built on a
// crop of it, and the close button and menu entries on crops of that panel. Each face is thus
// given the pixels that lie behind it, so crop positions must agree with the wells painted under
// them. The help window repeats the pattern with its own background. Composite previews are put
// together only when out.previews() is true.
const QColor kBlockColours[] = {QColor(0x3f, 0xd5, 0xe0), QColor(0xf2, 0xc1, 0x4e), QColor(0xe0, 0x4a, 0x5e),
                                QColor(0x3c, 0xcc, 0x6c), QColor(0x9a, 0x5a, 0xe0), QColor(0xf0, 0x8a, 0x2a),
                                QColor(0x4a, 0x7a, 0xf0)};

// A falling piece for the decoration, tilted a little.
void Piece(QPainter& p, QPointF at, int kind, qreal cell, qreal angle, int alpha = 255) {
  // The piece is drawn around the origin after the shift, so it turns about its own centre: with
  // cell 20 its box runs from (-40, -20) to (40, 20) and lands centred on the given point. The
  // save and restore pair keeps the tilt and opacity from reaching whatever is painted next.
  p.save();
  p.translate(at);
  p.rotate(angle);
  p.setOpacity(alpha / 255.0);
  // The same number picks shape and colour; the modulus is the length of kBlockColours and has to
  // follow it if colours are added or removed.
  Tetromino(p, QRectF(-cell * 2, -cell, cell * 4, cell * 2), kind, kBlockColours[kind % 7]);
  p.restore();
}

// Layers go down back to front, so a later shape covers an earlier one. DrawLauncher crops the
// menu panel and button bases from the result, so moving artwork here also changes what shows in
// those pictures.
QImage StartBackground() {
  QImage img = NewImage(800, 540);
  QPainter p(&img);
  Begin(p);
  Backdrop(p, QRectF(0, 0, 800, 540), 101);
  Glow(p, QPointF(400, 190), 330, QColor(0x2a, 0x6a, 0xd0, 60));
  // Centred on the main button, which DrawLauncher crops at (258, 375) with size 270 x 50: 258 +
  // 135 = 393 and 375 + 25 = 400. Move the two together.
  Glow(p, QPointF(393, 400), 170, QColor(0x3f, 0xd5, 0xe0, 45));
  // Falling pieces down the left side, balls and cards on the right.
  // Each falling piece trails a faint streak.
  struct Falling {
    QPointF at;
    int kind;
    qreal cell, angle;
  };
  const Falling falling[] = {{{72, 78}, 2, 19, -10},  {{148, 178}, 0, 22, 14}, {{66, 288}, 5, 23, -6},
                             {{160, 380}, 3, 21, 8},  {{222, 70}, 6, 14, 20}};
  for (const Falling& f : falling) {
    // The gradient runs from 4.5 cells above the piece, fully clear, to 1 cell above it. The
    // strips stop 1.2 cells above, just short of full strength: with cell 20 they span 90 to 24
    // pixels above the centre.
    QLinearGradient trail(f.at - QPointF(0, f.cell * 4.5), f.at - QPointF(0, f.cell));
    trail.setColorAt(0, QColor(0x4f, 0xe3, 0xee, 0));
    trail.setColorAt(1, QColor(0x4f, 0xe3, 0xee, 110));
    // Three strips, 0.9 of a cell apart, painted before the piece so that it covers any overlap.
    for (int i = -1; i <= 1; ++i)
      p.fillRect(QRectF(f.at.x() + i * f.cell * 0.9 - 1, f.at.y() - f.cell * 4.5, 2, f.cell * 3.3), trail);
    // A small piece is fainter and so looks further away; of the five, only the one with cell 14
    // falls under the limit of 16.
    Piece(p, f.at, f.kind, f.cell, f.angle, f.cell < 16 ? 150 : 235);
  }
  Ball(p, {690, 130}, 24, QColor(0xe0, 0x4a, 0x5e));
  Ball(p, {735, 170}, 17, QColor(0x3f, 0xd5, 0xe0));
  Ball(p, {650, 185}, 15, QColor(0xf2, 0xc1, 0x4e));
  Ball(p, {700, 225}, 20, QColor(0x3c, 0xcc, 0x6c));
  Ball(p, {610, 95}, 9, QColor(0x9a, 0x5a, 0xe0));
  Ball(p, {760, 240}, 10, QColor(0xf0, 0x8a, 0x2a));
  p.save();
  p.translate(680, 350);
  p.rotate(-8);
  Cards(p, QRectF(-60, -55, 120, 110));
  p.restore();
  for (int i = 0; i < 9; ++i) {
    // Seeding from the index gives each star its own number sequence, so adding or dropping a star
    // leaves the others where they are.
    Rng rng(700 + i);
    Star(p, QPointF(250 + rng.Next() * 320, 40 + rng.Next() * 260), 3.5 + rng.Next() * 3, 1.6,
         pal::kGoldLight);
  }
  // The title.
  Title(p, QRectF(150, 52, 500, 120), QStringLiteral("Lustran"), Heavy(112), pal::kGoldLight,
        QColor(0xd0, 0x8a, 0x1c), 4, QColor(0x4f, 0xe3, 0xee, 150));
  Title(p, QRectF(150, 160, 500, 120), QStringLiteral("Tumbrix"), Heavy(112), pal::kGoldLight,
        QColor(0xd0, 0x8a, 0x1c), 4, QColor(0x4f, 0xe3, 0xee, 150));
  // A gold rule with a tagline under the title.
  QLinearGradient rule(QPointF(230, 0), QPointF(570, 0));
  // Both ends are the same gold at zero alpha, so the line fades out without a shift in hue. The
  // gradient's 230 to 570 matches the rectangle's left edge and width of 340.
  rule.setColorAt(0, Alpha(pal::kGold, 0));
  rule.setColorAt(0.5, pal::kGold);
  rule.setColorAt(1, Alpha(pal::kGold, 0));
  p.fillRect(QRectF(230, 298, 340, 2), rule);
  Ink tag;
  tag.fill = QColor(0xbf, 0xf4, 0xf8);
  Letter(p, QRectF(200, 306, 400, 26), QStringLiteral("SEVEN GAMES  \u2022  ONE COLLECTION"), Bold(15), tag);
  // The floor: a stack of settled blocks along the bottom edge.
  Rng rng(55);
  // Columns start at 6 and step by the tile width; the last starts at 776 and ends at 798, inside
  // the 800 pixel picture.
  for (int x = 6; x < 794; x += 22) {
    // The stack is higher at the sides and at most one tile in the middle, from x = 250 to 550,
    // which keeps the space under the main button open. Row 0 covers y 512 to 534, just above the
    // 5 pixel frame at the bottom edge.
    const int rows = (x < 250 || x > 550) ? 1 + rng.Int(3) : (rng.Next() < 0.5 ? 1 : 0);
    for (int r = 0; r < rows; ++r)
      Tile(p, QRectF(x, 512 - r * 22, 22, 22), Scale(kBlockColours[rng.Int(7)], 0.8));
  }
  // Painted after the tiles so that it darkens them towards the bottom; only the alpha changes,
  // from 0 to 120.
  QLinearGradient fade(QPointF(0, 440), QPointF(0, 540));
  fade.setColorAt(0, QColor(7, 8, 34, 0));
  fade.setColorAt(1, QColor(7, 8, 34, 120));
  p.fillRect(QRectF(0, 440, 800, 100), fade);
  GoldFrame(p, QRectF(0, 0, 800, 540), 5, 0);
  p.end();
  return img;
}

// One line of the game menu. The two numbers name its pictures in the STApic bank.
struct Entry {
  int released, pressed;
  const char* text;
  int emblem;  // 0..3 a falling piece, 4 cards, 5 large balls, 6 small balls
};
const Entry kEntries[] = {{6, 7, "Lustran Tumbrix", 2},     {8, 11, "Animal Tumbrix", 3},
                          {12, 13, "Integrate Tumbrix", 0}, {14, 15, "Rorer Udu Tumbrix", 1},
                          {18, 19, "Cross Game", 4},        {20, 21, "Large Drop Game", 5},
                          {24, 25, "Super Baffling", 6}};
// Tops of the entries in panel coordinates, paired by index with kEntries, so both arrays need the
// same length and order. MenuPanel places its wells from these values and DrawLauncher its crops.
const int kEntryTops[] = {57, 99, 140, 182, 224, 266, 308};

// Values up to 3 go to the tetromino branch, and anything above 5 ends in the last one. The colour
// index (emblem * 2 + 1) % 7 yields 1, 3, 5 and 0 for emblems 0 to 3, so the four pieces differ in
// colour.
void Emblem(QPainter& p, const QRectF& box, int emblem) {
  if (emblem <= 3) {
    Tetromino(p, box.adjusted(2, 6, -2, -6),
              emblem == 1   ? 5
              : emblem == 3 ? 4
              : emblem == 0 ? 0
                            : 2,
              kBlockColours[(emblem * 2 + 1) % 7]);
  } else if (emblem == 4) {
    Cards(p, box.adjusted(4, 1, -4, -1));
  } else if (emblem == 5) {
    const QPointF c = box.center();
    Ball(p, c + QPointF(-8, 2), 8, QColor(0xe0, 0x4a, 0x5e));
    Ball(p, c + QPointF(8, 2), 8, QColor(0x3f, 0xd5, 0xe0));
    Ball(p, c + QPointF(0, -6), 7, QColor(0xf2, 0xc1, 0x4e));
  } else {
    const QPointF c = box.center();
    const QColor cols[] = {QColor(0x3c, 0xcc, 0x6c), QColor(0x9a, 0x5a, 0xe0), QColor(0xf2, 0xc1, 0x4e)};
    // Two rows of three, the lower one shifted right by half a ball: i = 2 sits at (10, -5) and i
    // = 3 at (-5, 5). Adding i / 3 to the colour index starts the lower row one colour later, so i
    // = 3 takes colour 1 rather than 0.
    for (int i = 0; i < 6; ++i)
      Ball(p, c + QPointF(-10 + (i % 3) * 10 + (i / 3) * 5, -5 + (i / 3) * 10), 5, cols[(i + i / 3) % 3]);
  }
}

// The emblem takes 40 pixels from left + 6 and the text starts at left + 52, which leaves a gap of
// 6. The text width, c.width() - 64, is that 52 plus a right margin of 12. The font is fitted for
// each entry, so sizes can differ between names.
QImage MenuEntry(const QImage& base, const Entry& e, Face face) {
  return ButtonFace(
      base, kIndigo, face,
      [&](QPainter& p, const QRectF& c) {
        const QRectF emblem(c.left() + 6, c.top(), 40, c.height());
        Emblem(p, emblem, e.emblem);
        const QRectF box(c.left() + 52, c.top() + 6, c.width() - 64, c.height() - 12);
        QFont f = Fit(Heavy(21), QString::fromLatin1(e.text), box.size(), 10);
        Ink ink;
        ink.fill = face == Face::Pressed ? Mix(pal::kWarmWhite, pal::kGold, 0.4) : pal::kWarmWhite;
        ink.outlineRadius = 2;
        Letter(p, box, QString::fromLatin1(e.text), f, ink);
      },
      1, 9);
}

// Starting from a crop of the start background keeps the surroundings visible outside the rounded
// corners, so the panel blends in when laid at (224, 65). That holds only at this position.
QImage MenuPanel(const QImage& startBackground) {
  QImage img = Crop(startBackground, 224, 65, 385, 369);
  QPainter p(&img);
  Begin(p);
  HeadedPanel(p, QRectF(1, 1, 383, 367), 16, QRectF(12, 9, 340, 40), QStringLiteral("GAME SELECT"), 30);
  // Each well reaches 2 pixels past its 312 x 38 entry on every side: 33 against 35 across, y - 2
  // against y down.
  for (int y : kEntryTops) Well(p, QRectF(33, y - 2, 316, 42), 11, QColor(0x08, 0x08, 0x26));
  // The close button is 17 pixels square at (360, 6), so this leaves 2 pixels around it; a radius
  // of half the side makes the well round.
  Well(p, QRectF(358, 4, 21, 21), 10.5, QColor(0x08, 0x08, 0x26));
  p.end();
  return img;
}

QImage CloseButton(const QImage& base, Face face) {
  return ButtonFace(
      base, kCrimson, face,
      [](QPainter& p, const QRectF& c) { Cross(p, c.adjusted(3.5, 3.5, -3.5, -3.5), 1.6); }, 0.5, 8);
}

// The text area stays empty here; DrawLauncher writes sample text over it for the preview only.
QImage HelpBackground() {
  QImage img = NewImage(640, 480);
  QPainter p(&img);
  Begin(p);
  Backdrop(p, QRectF(0, 0, 640, 480), 106);
  Title(p, QRectF(94, 10, 350, 46), QStringLiteral("Lustran Tumbrix"), Heavy(38), pal::kGoldLight,
        QColor(0xd0, 0x8a, 0x1c), 2.5, QColor(0x4f, 0xe3, 0xee, 110));
  // The text panel: a title band and the body below it.
  Panel(p, QRectF(94, 62, 350, 360), 14, QColor(0x12, 0x2a, 0x3e), QColor(0x06, 0x10, 0x1e));
  Well(p, QRectF(104, 72, 334, 340), 8, QColor(0x06, 0x14, 0x20));
  QLinearGradient divider(QPointF(120, 0), QPointF(420, 0));
  divider.setColorAt(0, Alpha(pal::kGold, 0));
  divider.setColorAt(0.5, Alpha(pal::kGold, 200));
  divider.setColorAt(1, Alpha(pal::kGold, 0));
  p.fillRect(QRectF(120, 113, 300, 1), divider);
  // The button column, with a medallion between the page buttons and the close button.
  Panel(p, QRectF(447, 62, 182, 258), 14, QColor(0x24, 0x28, 0x74), QColor(0x0c, 0x0d, 0x34));
  // These tops repeat the y values of HelpButton in DrawLauncher and must change with them. Each
  // well shows 1 pixel around a 167 x 45 face.
  for (int y : {75, 210, 255}) Well(p, QRectF(452, y - 1, 169, 47), 13, QColor(0x08, 0x08, 0x26));
  Glow(p, QPointF(537, 165), 40, QColor(0x4f, 0xe3, 0xee, 80));
  p.setPen(QPen(pal::kInk, 1));
  // The gradient's centre lies 7 pixels up and left of the disc's, which puts the highlight there.
  // The disc at y = 165 is midway between the first button's bottom, 120, and the second's top,
  // 210.
  QRadialGradient medal(QPointF(530, 158), 30);
  medal.setColorAt(0, pal::kGoldLight);
  medal.setColorAt(0.7, pal::kGold);
  medal.setColorAt(1, pal::kGoldDark);
  p.setBrush(medal);
  p.drawEllipse(QPointF(537, 165), 26, 26);
  // The smaller dark disc covers the middle of the gold one and leaves a ring 6 pixels wide.
  p.setBrush(QColor(0x1a, 0x1d, 0x5a));
  p.drawEllipse(QPointF(537, 165), 20, 20);
  QuestionMark(p, QRectF(521, 149, 32, 32));
  // Below the button column, one medallion for each kind of game: falling blocks, balls
  // and cards.
  for (int i = 0; i < 3; ++i) {
    // Centres fall at x = 477, 537 and 597, so the middle one lines up with the medallion in the
    // button column.
    const QPointF c(477 + i * 60, 372);
    Glow(p, c, 34, QColor(0x4f, 0xe3, 0xee, 50));
    p.setPen(QPen(pal::kInk, 1));
    QRadialGradient rim(c + QPointF(-6, -6), 30);
    rim.setColorAt(0, pal::kGoldLight);
    rim.setColorAt(0.7, pal::kGold);
    rim.setColorAt(1, pal::kGoldDark);
    p.setBrush(rim);
    p.drawEllipse(c, 25, 25);
    p.setBrush(QColor(0x1a, 0x1d, 0x5a));
    p.drawEllipse(c, 20, 20);
    const QRectF box(c.x() - 17, c.y() - 17, 34, 34);
    if (i == 0) Tetromino(p, box.adjusted(2, 6, -2, -6), 2, kBlockColours[0]);
    if (i == 1) {
      Ball(p, c + QPointF(-7, 4), 7, QColor(0xe0, 0x4a, 0x5e));
      Ball(p, c + QPointF(7, 4), 7, QColor(0x3c, 0xcc, 0x6c));
      Ball(p, c + QPointF(0, -7), 7, QColor(0xf2, 0xc1, 0x4e));
    }
    if (i == 2) Cards(p, box.adjusted(3, 3, -3, -3));
  }
  Ink foot;
  foot.fill = QColor(0xbf, 0xf4, 0xf8);
  Letter(p, QRectF(94, 430, 350, 30), QStringLiteral("SEVEN GAMES  \u2022  ONE COLLECTION"), Bold(13), foot);
  // The window shows 638 x 479 pixels of the picture.
  GoldFrame(p, QRectF(0, 0, 638, 479), 5, 0);
  p.end();
  return img;
}

}  // namespace

void DrawLauncher(Output& out) {
  const QImage start = StartBackground();
  out.Window("start", "background", start);
  const QImage panel = MenuPanel(start);
  out.Window("start", "Picture2", panel);
  // Cropped from the finished panel, not from the start picture, so the base includes the well. In
  // window coordinates this spot is (584, 71).
  const QImage closeBase = Crop(panel, 360, 6, 17, 17);
  out.Window("start", "Picture15", CloseButton(closeBase, Face::Released));
  out.Window("start", "Picture16", CloseButton(closeBase, Face::Pressed));

  // The help and exit buttons at the top right, and the main button.
  QImage shot = start.copy();
  // Faces are painted into this composite as they are made. Bases are still cropped from start,
  // which stays unpainted, so no face picks up another button.
  QPainter sp(&shot);
  for (auto [released, pressed, x] : {std::tuple{1, 2, 720}, std::tuple{9, 10, 752}}) {
    const QImage base = Crop(start, x, 8, 32, 32);
    // The picture number 1 tells the help button from the exit button; renumbering it would also
    // swap its tone and symbol.
    const bool help = released == 1;
    const QImage up = Faces(out, "STApic", released, pressed, [&](Face face) {
      return ButtonFace(
          base, help ? kIndigo : kCrimson, face,
          [&](QPainter& p, const QRectF& c) {
            if (help)
              QuestionMark(p, c.adjusted(4, 3, -4, -3));
            else
              Cross(p, c.adjusted(7, 7, -7, -7), 3);
          },
          1, 15);
    });
    sp.drawImage(x, 8, up);
  }
  const QImage mainBase = Crop(start, 258, 375, 270, 50);
  // This button has a third, hover face, so its pictures go to the bank one by one instead of
  // through Faces, which takes a released and a pressed number.
  const std::pair<int, Face> mains[] = {{3, Face::Released}, {4, Face::Hover}, {5, Face::Pressed}};
  for (auto [n, face] : mains) {
    out.Bank("STApic", "Picture" + std::to_string(n),
             ButtonFace(
                 mainBase, kTeal, face,
                 [face](QPainter& p, const QRectF& c) {
                   Ink ink;
                   ink.outlineRadius = 2;
                   ink.fill = face == Face::Hover     ? QColor(255, 255, 255)
                              : face == Face::Pressed ? Mix(pal::kWarmWhite, pal::kGold, 0.35)
                                                      : pal::kWarmWhite;
                   // The font is fitted to a box 40 narrower and 14 lower than the face, which
                   // keeps the letters off the rounded ends, while the text is placed in the full
                   // area.
                   Letter(p, c, QStringLiteral("NEW GAME"),
                          Fit(Heavy(28), QStringLiteral("NEW GAME"), c.size() - QSizeF(40, 14)), ink);
                 },
                 5, 20));
  }
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    const QImage base = Crop(panel, 35, kEntryTops[i], 312, 38);
    Faces(out, "STApic", kEntries[i].released, kEntries[i].pressed,
          [&](Face face) { return MenuEntry(base, kEntries[i], face); });
  }

  // Two composites are made: the window with its panel closed, then with it open. The painter on
  // shot ends before the copy is taken, and the copy is taken before the panel goes on.
  if (out.previews()) {
    sp.drawImage(258, 375, LetteredButton(mainBase, "NEW GAME", kTeal, Face::Hover));
    sp.end();
    QImage open = shot.copy();
    out.Preview("start", shot);
    QPainter q(&open);
    QImage opened = panel.copy();
    {
      // The inner block ends this painter before opened is drawn into the window below.
      QPainter pp(&opened);
      for (std::size_t i = 0; i < std::size(kEntries); ++i)
        pp.drawImage(35, kEntryTops[i],
                     MenuEntry(Crop(panel, 35, kEntryTops[i], 312, 38), kEntries[i],
                               i == 2 ? Face::Pressed : Face::Released));
      pp.drawImage(360, 6, CloseButton(closeBase, Face::Released));
    }
    q.drawImage(224, 65, opened);
    q.end();
    out.Preview("start-panel", open);
  }

  const QImage help = HelpBackground();
  out.Window("HELP", "background", help);
  struct HelpButton {
    int released, pressed, y;
    const char* text;
    const Tone* tone;
  };
  const HelpButton buttons[] = {{1, 2, 75, "Description", &kIndigo},
                                {7, 8, 210, "Support", &kTeal},
                                {9, 10, 255, "QUIT TO MENU", &kCrimson}};
  for (const HelpButton& b : buttons) {
    // Position and size must match the wells in HelpBackground and the preview below.
    const QImage base = Crop(help, 453, b.y, 167, 45);
    Faces(out, "HELPPIC", b.released, b.pressed,
          [&](Face face) { return LetteredButton(base, QString::fromLatin1(b.text), *b.tone, face, 20); });
  }
  if (out.previews()) {
    QImage shot = help.copy();
    QPainter p(&shot);
    for (const HelpButton& b : buttons)
      p.drawImage(453, b.y,
                  LetteredButton(Crop(help, 453, b.y, 167, 45), QString::fromLatin1(b.text), *b.tone,
                                 Face::Released, 20));
    // Sample page text, to show how lettering sits in the panel; it goes into the preview copy and
    // not into the background already handed out.
    p.setPen(QColor(192, 255, 192));
    QFont title = Heavy(29);
    p.setFont(title);
    p.drawText(QRect(112, 77, 329, 41), Qt::AlignHCenter | Qt::AlignTop, "Description");
    p.setFont(Heavy(15));
    p.drawText(QRect(124, 115, 315, 289), Qt::TextWordWrap,
               "    Lustran Tumbrix is full of intention and immortal Tumbrix game.\n    It includes five "
               "absolutely "
               "different variations of the famous game with falling blocks: Lustran, Animal, Integrate, Gem "
               "and Baffling.");
    p.end();
    out.Preview("HELP", shot);
  }
}

}  // namespace art
