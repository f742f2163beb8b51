// The four falling-block windows: backgrounds with the board and preview frames, the
// caption plates beside the counters, the button panels and the logo plates; and their
// button faces in the banks Form2, intePIC and bcvppic.
#include <QLinearGradient>
#include <string>
#include <vector>

#include "tools/art-ui/paint.h"
#include "tools/art-ui/scenes.h"

namespace art {

namespace {

enum Role { kNewGame, kStop, kPause, kContinue, kExit };
const char* const kRoleText[] = {"NEW GAME", "STOP", "PAUSE", "CONTINUE", "EXIT"};
const Tone* const kRoleTone[] = {&kTeal, &kCrimson, &kAmber, &kEmerald, &kPlum};

struct Counter {
  const char* caption;
  double x, y;  // twips of the label
};
struct Button {
  Role role;
  double x, y;            // twips
  int w, h;               // pixels (the face's size)
  int released, pressed;  // picture numbers in the face bank
};
struct Layout {
  const char* window;
  int width, height;
  int columns;            // board width W
  double previewLeft;     // twips
  double labelW, labelH;  // twips
  int captionWidth;       // pixels of the caption plate left of each label
  std::vector<Counter> counters;
  std::vector<Button> buttons;
  const char* faceBank;
  QRectF logo;
  const char* logoText;
  QColor tint;
  bool ring = false;
};

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = [] {
    std::vector<Layout> all = {
        {"Form1",
         737,
         519,
         20,
         8600,
         1320,
         360,
         104,
         {{"LEVEL", 9480, 2520}, {"MUN", 9480, 3150}, {"LINES", 9480, 3800}, {"SCORE", 9480, 4420}},
         {{kNewGame, 7800, 4960, 105, 36, 3, 4},
          {kStop, 9370, 4960, 105, 36, 7, 8},
          {kContinue, 7800, 5540, 105, 36, 13, 14},
          {kPause, 9370, 5540, 105, 36, 11, 12},
          {kExit, 7800, 6120, 210, 36, 15, 16}},
         "Form2",
         QRectF(506, 458, 224, 52),
         "RORER UDU",
         QColor(0xa0, 0x30, 0x60, 60)},
        {"integrate",
         567,
         526,
         10,
         4250,
         1170,
         435,
         58,
         {{"Level", 5055, 2430}, {"Num", 7200, 2430}, {"Lines", 5055, 2960}, {"Score", 7200, 2960}},
         {{kNewGame, 4720, 3855, 200, 44, 1, 2},
          {kStop, 4720, 4541, 200, 44, 3, 4},
          {kPause, 4720, 5227, 200, 44, 5, 6},
          {kContinue, 4720, 5913, 200, 44, 7, 8},
          {kExit, 4720, 6600, 200, 44, 9, 10}},
         "intePIC",
         QRectF(407, 22, 153, 126),
         "INTEGRATE",
         QColor(0x20, 0x90, 0xa0, 60),
         true},
        {"animal",
         437,
         526,
         10,
         4250,
         1170,
         435,
         64,
         {{"Level", 5055, 2430}, {"Num", 5055, 2925}, {"Lines", 5055, 3420}, {"Score", 5055, 3930}},
         {{kNewGame, 4120, 4400, 68, 28, 1, 2},
          {kStop, 5220, 4400, 68, 28, 3, 4},
          {kContinue, 4120, 4860, 68, 28, 5, 6},
          {kPause, 5220, 4860, 68, 28, 7, 8},
          {kExit, 4125, 5320, 142, 28, 9, 10}},
         "bcvppic",
         QRectF(268, 396, 160, 96),
         "ANIMAL",
         QColor(0x30, 0xa0, 0x50, 60)},
    };
    // Lustran has Animal's layout and faces, with its own name and tint.
    Layout lustran = all.back();
    lustran.window = "BCVP";
    lustran.logoText = "LUSTRAN";
    lustran.tint = QColor(0x50, 0x40, 0xc0, 60);
    all.push_back(lustran);
    return all;
  }();
  return layouts;
}

QRect ButtonRect(const Button& b) {
  return QRect(Px(b.x), Px(b.y), b.w, b.h);
}

// A frame of gold around a black box that the window fills again at run time.
void BoxFrame(QPainter& p, const QRect& box) {
  const QRectF outer = QRectF(box).adjusted(-8, -8, 8, 8);
  for (int i = 4; i >= 1; --i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRoundedRect(outer.adjusted(-i, -i + 2, i, i + 2), 8 + i, 8 + i);
  }
  GoldFrame(p, outer, 6, 7);
  p.fillRect(QRectF(box).adjusted(-2, -2, 2, 2), QColor(0x02, 0x02, 0x0a));
  p.fillRect(box, Qt::black);
}

void Logo(QPainter& p, const QRectF& r, const QString& name, bool tall) {
  Panel(p, r, 12, QColor(0x30, 0x2a, 0x8a), QColor(0x10, 0x0c, 0x3a));
  const QRectF inner = r.adjusted(8, 6, -8, -6);
  if (tall) {
    // Name, a small row of blocks and the collection's name.
    Title(p, QRectF(inner.left(), inner.top() + 2, inner.width(), inner.height() * 0.36), name,
          Fit(Heavy(30), name, QSizeF(inner.width() - 10, 40)), pal::kGoldLight, QColor(0xd0, 0x8a, 0x1c), 2,
          QColor(0x4f, 0xe3, 0xee, 80));
    const QColor cols[] = {QColor(0x3f, 0xd5, 0xe0), QColor(0xf2, 0xc1, 0x4e), QColor(0xe0, 0x4a, 0x5e),
                           QColor(0x3c, 0xcc, 0x6c)};
    const qreal cell = 13, y = inner.top() + inner.height() * 0.42;
    const qreal x0 = inner.center().x() - cell * 2;
    for (int i = 0; i < 4; ++i) Tile(p, QRectF(x0 + i * cell, y, cell, cell), cols[i]);
    Ink ink;
    ink.fill = QColor(0xbf, 0xf4, 0xf8);
    Letter(p, QRectF(inner.left(), y + cell + 3, inner.width(), inner.bottom() - y - cell - 3),
           QStringLiteral("TUMBRIX"), Spaced(Heavy(15)), ink);
  } else {
    const qreal cell = 9;
    Tetromino(p, QRectF(inner.left() + 2, inner.center().y() - cell, cell * 3, cell * 2), 2,
              QColor(0xe0, 0x4a, 0x5e));
    Tetromino(p, QRectF(inner.right() - cell * 3 - 2, inner.center().y() - cell, cell * 3, cell * 2), 4,
              QColor(0x3f, 0xd5, 0xe0));
    const QRectF text = inner.adjusted(cell * 3 + 8, 0, -cell * 3 - 8, 0);
    Title(p, text, name, Fit(Spaced(Heavy(26)), name, text.size() - QSizeF(6, 8)), pal::kGoldLight,
          QColor(0xd0, 0x8a, 0x1c), 2, QColor(0x4f, 0xe3, 0xee, 80));
  }
}

QImage Background(const Layout& l) {
  QImage img = NewImage(l.width, l.height);
  QPainter p(&img);
  Begin(p);
  Backdrop(p, QRectF(0, 0, l.width, l.height), 200 + l.width + l.columns);
  Glow(p, QPointF(l.width * 0.8, l.height * 0.3), l.width * 0.6, l.tint);
  const QRect board(Px(400), Px(400), l.columns * 23, 20 * 23);
  const QRect preview(Px(l.previewLeft), Px(400), 115, 115);
  BoxFrame(p, board);
  BoxFrame(p, preview);
  if (l.columns == 20) Plaque(p, QRectF(502, 76, 58, 18), QStringLiteral("NEXT"), 12);

  // The counters: a panel, and on it a caption plate and a dark well for each label.
  const int lw = Px(l.labelW), lh = Px(l.labelH);
  // One control panel holds the counters and the buttons, except in Integrate, whose
  // buttons sit inside the tile ring.
  QRectF counters, buttons;
  for (const Counter& c : l.counters) {
    const QRectF cell(Px(c.x) - l.captionWidth - 4, Px(c.y) - 1, l.captionWidth + 4 + lw + 3, lh + 2);
    counters = counters.isNull() ? cell : counters.united(cell);
  }
  for (const Button& b : l.buttons)
    buttons = buttons.isNull() ? QRectF(ButtonRect(b)) : buttons.united(ButtonRect(b));
  if (!l.ring)
    Panel(p, counters.united(buttons).adjusted(-7, -7, 7, 7), 10, QColor(0x26, 0x2a, 0x7a),
          QColor(0x0e, 0x10, 0x3a));
  for (const Counter& c : l.counters) {
    const QRect label(Px(c.x), Px(c.y), lw, lh);
    Plaque(p, QRectF(label.left() - l.captionWidth - 3, label.top() + 1, l.captionWidth, label.height() - 2),
           QString::fromLatin1(c.caption), l.columns == 20 ? 15 : 14);
    Well(p, QRectF(label).adjusted(-1, -1, 2, 1), 5, QColor(0x05, 0x06, 0x1c));
  }

  // The buttons: a panel with a well under each face (inside the tile ring in Integrate).
  if (l.ring) {
    // The ring of 43 tiles lies in a dark channel between two gold lines.
    const QRectF ring(Px(4320), Px(3480), Px(7780) + 23 - Px(4320), Px(7280) + 23 - Px(3480));
    GoldFrame(p, ring.adjusted(-5, -5, 5, 5), 4, 6);
    p.fillRect(ring.adjusted(-1, -1, 1, 1), QColor(0x02, 0x02, 0x0a));
    const QRectF inside = ring.adjusted(23, 23, -23, -23);
    QLinearGradient g(inside.topLeft(), inside.bottomLeft());
    g.setColorAt(0, QColor(0x20, 0x24, 0x6c));
    g.setColorAt(1, QColor(0x0c, 0x0d, 0x34));
    p.fillRect(inside, g);
    p.setPen(QPen(Alpha(pal::kGold, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inside.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  for (const Button& b : l.buttons)
    Well(p, QRectF(ButtonRect(b)).adjusted(-1, -1, 1, 1), b.h * 0.34, QColor(0x06, 0x06, 0x20));

  Logo(p, l.logo, QString::fromLatin1(l.logoText), l.logo.height() > 80);
  GoldFrame(p, QRectF(0, 0, l.width, l.height), 4, 0);
  p.end();
  return img;
}

}  // namespace

void DrawBlocks(Output& out) {
  for (const Layout& l : Layouts()) {
    const QImage bg = Background(l);
    out.Window(l.window, "background", bg);
    QImage shot = bg.copy();
    QPainter p(&shot);
    // animal and BCVP share the faces of bcvppic: draw them once, over BCVP.
    const bool ownsFaces = std::string(l.window) != "animal";
    std::vector<QString> texts;
    for (const Button& b : l.buttons)
      if (b.w == l.buttons.front().w) texts.push_back(QString::fromLatin1(kRoleText[b.role]));
    const QFont font = ButtonFont(texts, QSizeF(l.buttons.front().w, l.buttons.front().h));
    for (const Button& b : l.buttons) {
      const QRect r = ButtonRect(b);
      const QImage base = Crop(bg, r.x(), r.y(), r.width(), r.height());
      const QString text = QString::fromLatin1(kRoleText[b.role]);
      const QFont f =
          b.w == l.buttons.front().w ? font : ButtonFont({text}, QSizeF(b.w, b.h), font.pixelSize() + 2);
      auto draw = [&](Face face) { return LetteredButton(base, text, *kRoleTone[b.role], face, f); };
      const QImage released =
          ownsFaces ? Faces(out, l.faceBank, b.released, b.pressed, draw) : draw(Face::Released);
      p.drawImage(r.topLeft(), b.role == kPause ? draw(Face::Pressed) : released);
    }
    if (out.previews()) {
      p.setPen(Qt::white);
      p.setFont(Bold(l.columns == 20 ? 21 : 24));
      int n = 1;
      for (const Counter& c : l.counters)
        p.drawText(QRect(Px(c.x), Px(c.y), Px(l.labelW), Px(l.labelH)), Qt::AlignCenter,
                   QString::number(n++ * 7));
    }
    p.end();
    out.Preview(l.window, shot);
  }
  QImage black = NewImage(23, 23, Qt::black);
  out.Window("blocks", "Image2", black);
}

}  // namespace art
