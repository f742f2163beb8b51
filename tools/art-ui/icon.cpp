// lt-art-icon: draws the program's icon at each size of the desktop's icon theme, in the
// theme's own folder layout:
//   lt-art-icon <icons folder>   writes <folder>/hicolor/<n>x<n>/apps/lustran-tumbrix.png
// The icon is the launcher in small: a night-blue tile in a gold rim, where a cyan piece
// falls towards the gap in a stack of coloured blocks and a red ball rests on the stack.
// Every shape lies on a grid of sixteenths of the icon, so each size has whole-pixel edges;
// the small sizes use plain pixel bevels, the large ones the launcher's glossy blocks.
#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cstdio>

#include "tools/art-ui/paint.h"

namespace art {
namespace {

const int kSizes[] = {16, 32, 48, 64, 128, 256};

const QColor kCyan(0x3f, 0xd5, 0xe0);
const QColor kOrange(0xf0, 0x8a, 0x2a);
const QColor kGreen(0x3c, 0xcc, 0x6c);
const QColor kGoldBlock(0xf2, 0xc1, 0x4e);
const QColor kPink(0xe0, 0x4a, 0x5e);
const QColor kViolet(0x9a, 0x5a, 0xe0);
const QColor kBlue(0x4a, 0x7a, 0xf0);
const QColor kBallRed(0xe8, 0x3a, 0x4a);

// The cells, on a 4 x 4 board of cells three sixteenths wide that starts two sixteenths in.
struct Cell {
  int col, row;
  const QColor* colour;
};
// The falling piece: a T, one row above the place it fits.
const Cell kPiece[] = {{0, 0, &kCyan}, {1, 0, &kCyan}, {2, 0, &kCyan}, {1, 1, &kCyan}};
// The stack, with the gap that the piece's stem drops into.
const Cell kStack[] = {{0, 2, &kOrange}, {2, 2, &kGreen},  {3, 2, &kGoldBlock}, {0, 3, &kViolet},
                       {1, 3, &kPink},   {2, 3, &kOrange}, {3, 3, &kBlue}};

QRect CellRect(int size, const Cell& c) {
  const int u = size / 16;
  return QRect((2 + 3 * c.col) * u, (2 + 3 * c.row) * u, 3 * u, 3 * u);
}

// A block with a bevel of whole pixels: light top and left, dark bottom and right.
void PixelTile(QPainter& p, const QRect& r, const QColor& colour) {
  const int e = std::max(1, r.width() / 6);
  p.fillRect(r, Scale(colour, 0.62));
  p.fillRect(r.x(), r.y(), r.width() - e, e, Mix(colour, Qt::white, 0.5));
  p.fillRect(r.x(), r.y() + e, e, r.height() - 2 * e, Mix(colour, Qt::white, 0.25));
  p.fillRect(r.adjusted(e, e, -e, -e), colour);
}

void Block(QPainter& p, int size, const Cell& c) {
  const QRect r = CellRect(size, c);
  if (size <= 32)
    PixelTile(p, r, *c.colour);
  else
    Tile(p, QRectF(r), *c.colour);
}

// A star of whole pixels: a bright point with dimmer arms.
void Glint(QPainter& p, const QPoint& at, const QColor& colour) {
  p.fillRect(at.x(), at.y(), 1, 1, colour);
  for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
    p.fillRect(at.x() + d.x(), at.y() + d.y(), 1, 1, Alpha(colour, 110));
}

// The rim: one gold pixel at the small sizes, the launcher's grooved gold frame above.
void Rim(QPainter& p, const QRectF& all, qreal radius, int size) {
  if (size >= 64) {
    GoldFrame(p, all, size / 32.0, radius);
    return;
  }
  const qreal w = size >= 48 ? 2 : 1;
  QPainterPath ring;
  ring.addRoundedRect(all, radius, radius);
  QPainterPath hole;
  hole.addRoundedRect(all.adjusted(w, w, -w, -w), radius - w, radius - w);
  QLinearGradient g(all.topLeft(), all.bottomRight());
  g.setColorAt(0, pal::kGoldLight);
  g.setColorAt(0.5, pal::kGold);
  g.setColorAt(1, QColor(0xb0, 0x78, 0x1c));
  p.fillPath(ring.subtracted(hole), g);
}

QImage Icon(int size) {
  const int u = size / 16;
  QImage img = NewImage(size, size);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, size, size);
  const qreal radius = 3 * u;
  QPainterPath shape;
  shape.addRoundedRect(all, radius, radius);
  p.setClipPath(shape);
  QLinearGradient night(all.topLeft(), all.bottomLeft());
  night.setColorAt(0, QColor(0x26, 0x2b, 0x7a));
  night.setColorAt(1, pal::kNightBottom);
  p.fillRect(all, night);
  if (size >= 48) {
    // A soft cyan light behind the falling piece, and stars in the open corner: drawn ones
    // where there is room for their points, pixel glints below.
    Glow(p, QPointF(5.5 * u, 4 * u), 7 * u, QColor(0x4f, 0xe3, 0xee, 70));
    Rng rng(16);
    for (int i = 0; i < 4; ++i) {
      const QPointF at((11.5 + rng.Next() * 3) * u, (1.5 + rng.Next() * 2.5) * u);
      if (size >= 128)
        Star(p, at, 0.35 * u + 1, 0.15 * u + 0.5, pal::kGoldLight);
      else
        Glint(p, at.toPoint(), pal::kGoldLight);
    }
  }
  p.setClipping(false);
  for (const Cell& c : kStack) Block(p, size, c);
  for (const Cell& c : kPiece) Block(p, size, c);
  if (size >= 48) {
    // Where the piece's stem will land: a faint outline in the gap.
    const QRectF gap = QRectF(CellRect(size, {1, 2, &kCyan})).adjusted(u * 0.5, u * 0.5, -u * 0.5, -u * 0.5);
    p.setPen(QPen(Alpha(kCyan, 150), std::max(1.0, u / 6.0), Qt::DashLine));
    p.setBrush(Alpha(kCyan, 25));
    p.drawRect(gap);
  }
  // The ball rests on the gold block.
  const QPointF centre(12.5 * u, 6.5 * u);
  const qreal r = 1.5 * u;
  if (size <= 16) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBallRed);
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(255, 220, 220));
    p.drawRect(QRectF(centre.x() - 1, centre.y() - 1, 1, 1));
  } else {
    Ball(p, centre, r, kBallRed);
  }
  Rim(p, all, radius, size);
  p.end();
  return img;
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: lt-art-icon <icons folder>\n");
    return 2;
  }
  int errors = 0;
  for (int size : art::kSizes) {
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    const QString file = dir + QStringLiteral("/lustran-tumbrix.png");
    if (!QDir().mkpath(dir) || !art::Icon(size).save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      ++errors;
    }
  }
  return errors == 0 ? 0 : 1;
}
