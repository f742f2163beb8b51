// The rectangle tests, the masked copy and the region of a picture.
#include <QTest>
#include <limits>

#include "common/drawing.h"
#include "common/rects.h"

using namespace lt;

// The macro has to stand at global scope, outside the unnamed namespace; it lets addColumn and
// QFETCH carry a RectRecord through the table's QVariant cells.
Q_DECLARE_METATYPE(lt::RectRecord)

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A picture one pixel high with the given colours, or the null picture for none.
QImage Row(const QList<uint>& colours) {
  if (colours.isEmpty()) return QImage();
  QImage image(static_cast<int>(colours.size()), 1, QImage::Format_RGB32);
  // Format_RGB32 expects the top byte of a pixel to be 0xFF, so it is added here and masked off
  // again in Colours; the tables can then use plain 0xRRGGBB numbers.
  for (int x = 0; x < image.width(); ++x) image.setPixel(x, 0, 0xFF000000u | colours[x]);
  return image;
}

QList<uint> Colours(const QImage& image) {
  QList<uint> out;
  for (int x = 0; x < image.width(); ++x) out << (image.pixel(x, 0) & 0xFFFFFFu);
  return out;
}

// A picture drawn as text: every character a pixel, the same character the same colour.
QImage Drawn(const QStringList& rows) {
  // The first row sets the width, so there must be at least one row and the others must be no
  // shorter than it.
  QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF000000u | (rows[y][x].unicode() * 0x10101u));
  return image;
}

// Four different destination colours, so that a copy that lands one pixel off or touches a
// neighbour shows up in the result.
constexpr uint A = 0x123456, B = 0x654321, C = 0xABCDEF, D = 0x0F0F0F;
constexpr uint kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00;

}  // namespace

class DrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void rectangles_data() {
    QTest::addColumn<RectRecord>("p");
    QTest::addColumn<RectRecord>("q");
    QTest::addColumn<bool>("overlap");
    QTest::addColumn<bool>("above");
    // The fields are read as left, top, width, height, with the right and bottom edges exclusive:
    // this box covers columns and rows 0 to 9, so a rectangle starting at 10 only touches it.
    const RectRecord box{0, 0, 10, 10};
    QTest::newRow("the same") << box << box << true << true;
    QTest::newRow("q inside p") << box << RectRecord{2, 2, 3, 3} << true << true;
    QTest::newRow("p inside q") << RectRecord{2, 2, 3, 3} << box << true << true;
    QTest::newRow("one pixel in common") << box << RectRecord{9, 9, 5, 5} << true << true;
    QTest::newRow("touching on the right") << box << RectRecord{10, 0, 10, 10} << false << false;
    QTest::newRow("touching on the left") << box << RectRecord{-10, 0, 10, 10} << false << false;
    // The "above" answer needs shared columns and a q whose top is at or above p's bottom edge.
    // Here 10 <= 10 holds although no pixel is shared; in the next row 11 <= 10 does not.
    QTest::newRow("touching below") << box << RectRecord{0, 10, 10, 10} << false << true;
    QTest::newRow("a row below") << box << RectRecord{0, 11, 10, 10} << false << false;
    QTest::newRow("touching above") << box << RectRecord{0, -10, 10, 10} << false << true;
    QTest::newRow("far above") << box << RectRecord{0, -100, 10, 10} << false << true;
    QTest::newRow("beside, no column shared") << box << RectRecord{20, 0, 5, 5} << false << false;
    // A rectangle without width still overlaps when its position lies strictly between the other's
    // edges: 5 < 10 and 0 < 5. On the left edge the second comparison becomes 0 < 0 and fails.
    QTest::newRow("zero width inside") << RectRecord{5, 0, 0, 10} << box << true << true;
    QTest::newRow("zero width on the left edge") << RectRecord{0, 0, 0, 10} << box << false << false;
    QTest::newRow("both zero width, same place") << RectRecord{5, 0, 0, 10} << RectRecord{5, 0, 0, 10} << false << false;
    QTest::newRow("zero height inside") << RectRecord{0, 5, 10, 0} << box << true << true;
    QTest::newRow("negative width reaching q") << RectRecord{10, 0, -5, 10} << RectRecord{0, 0, 20, 10} << true << true;
    // The edges are used as given, left 10 and right 5. Against columns 6 to 8, 10 < 8 fails;
    // swapping the edges into order would give 5 to 10 and wrongly report an overlap.
    QTest::newRow("negative width not turned round") << RectRecord{10, 0, -5, 10} << RectRecord{6, 0, 2, 10} << false << false;
    QTest::newRow("negative height") << box << RectRecord{0, 5, 10, -8} << false << true;
    // The right edge, kMax - 5 + 10, does not fit in 32 bits. The row expects the true sum to be
    // compared, since a wrapped, negative edge would lose the overlap.
    QTest::newRow("past the largest number") << RectRecord{kMax - 5, 0, 10, 10} << RectRecord{kMax - 1, 0, 1, 1} << true << true;
    QTest::newRow("below the largest number") << RectRecord{0, kMax - 5, 10, 10} << RectRecord{0, kMax, 10, 10} << true << true;
  }
  void rectangles() {
    QFETCH(RectRecord, p);
    QFETCH(RectRecord, q);
    QFETCH(bool, overlap);
    QFETCH(bool, above);
    QCOMPARE(RectsOverlap(p, q), overlap);
    // Overlap must not depend on the order of its arguments. The "above" test does: with box and
    // the rectangle at top 11 swapped, the top 0 is compared with the bottom 21 and the answer
    // turns true.
    QCOMPARE(RectsOverlap(q, p), overlap);
    QCOMPARE(RectsOverlapAbove(p, q), above);
  }

  // Destination A B C D; the mask and sprite are copied at x with the sprite's scale width.
  void maskedCopy_data() {
    QTest::addColumn<QList<uint>>("mask");
    QTest::addColumn<QList<uint>>("sprite");
    QTest::addColumn<double>("scaleWidth");
    QTest::addColumn<double>("scaleHeight");
    QTest::addColumn<int>("x");
    QTest::addColumn<QList<uint>>("result");
    QTest::addColumn<bool>("copied");
    // A black mask pixel clears the destination before the sprite is ORed in, and a white one
    // keeps it. The sprite is black where the mask is white, so the OR changes nothing there and B
    // shows through.
    const QList<uint> mask{kBlack, kWhite, kBlack};
    const QList<uint> sprite{kRed, kBlack, kGreen};
    QTest::newRow("sprite through its mask") << mask << sprite << 3.0 << 1.0 << 0 << QList<uint>{kRed, B, kGreen, D} << true;
    QTest::newRow("at x = 1") << mask << sprite << 3.0 << 1.0 << 1 << QList<uint>{A, kRed, C, kGreen} << true;
    QTest::newRow("2.4 wide copies 2") << mask << sprite << 2.4 << 1.0 << 0 << QList<uint>{kRed, B, C, D} << true;
    // Halves go to the even number: 2.5 becomes 2 here, and 0.5 becomes 0 below. Rounding half up
    // would copy 3 pixels and 1 pixel and fail both rows.
    QTest::newRow("2.5 wide copies 2") << mask << sprite << 2.5 << 1.0 << 0 << QList<uint>{kRed, B, C, D} << true;
    QTest::newRow("2.6 wide copies 3") << mask << sprite << 2.6 << 1.0 << 0 << QList<uint>{kRed, B, kGreen, D} << true;
    QTest::newRow("0.5 wide copies nothing") << mask << sprite << 0.5 << 1.0 << 0 << QList<uint>{A, B, C, D} << true;
    QTest::newRow("0.4 high copies nothing") << mask << sprite << 3.0 << 0.4 << 0 << QList<uint>{A, B, C, D} << true;
    QTest::newRow("negative width copies nothing") << mask << sprite << -3.0 << 1.0 << 0 << QList<uint>{A, B, C, D} << true;
    // Destination pixel 0 takes source pixel 1, which is white in the mask and black in the
    // sprite, so A stays; pixel 1 takes source pixel 2 and turns green.
    QTest::newRow("clipped on the left") << mask << sprite << 3.0 << 1.0 << -1 << QList<uint>{A, kGreen, C, D} << true;
    QTest::newRow("clipped on the right") << mask << sprite << 3.0 << 1.0 << 2 << QList<uint>{A, B, kRed, D} << true;
    // The pictures are three pixels wide, so a scale width of 9 still copies three and leaves D
    // alone.
    QTest::newRow("wider than its pictures") << mask << sprite << 9.0 << 1.0 << 0 << QList<uint>{kRed, B, kGreen, D} << true;
    // Bitwise, not blended: 0x123456 AND 0x0F0F0F = 0x020406, then OR 0xF00000.
    QTest::newRow("AND then OR on the bits") << QList<uint>{D} << QList<uint>{0xF00000} << 1.0 << 1.0 << 0
                                             << QList<uint>{0xF20406, B, C, D} << true;
    // A false result does not mean an untouched destination: the mask's AND has already blackened
    // pixels 0 and 2.
    QTest::newRow("no sprite: the mask alone, not copied") << mask << QList<uint>{} << 3.0 << 1.0 << 0
                                                           << QList<uint>{kBlack, B, kBlack, D} << false;
    // Without the AND the sprite is ORed onto what is there: 0x123456 with red gives 0xFF3456, not
    // pure red.
    QTest::newRow("no mask: the sprite alone") << QList<uint>{} << sprite << 3.0 << 1.0 << 0
                                               << QList<uint>{A | kRed, B, C | kGreen, D} << true;
  }
  void maskedCopy() {
    QFETCH(QList<uint>, mask);
    QFETCH(QList<uint>, sprite);
    QFETCH(double, scaleWidth);
    QFETCH(double, scaleHeight);
    QFETCH(int, x);
    QFETCH(QList<uint>, result);
    QFETCH(bool, copied);
    // Both functions must give the same results for the whole table. The copy changes its
    // destination in place, so each gets a fresh one.
    for (auto* copy : {&MaskedBlt, &MaskedBlt2}) {
      QImage destination = Row({A, B, C, D});
      QCOMPARE(copy(Row(sprite), QSizeF(scaleWidth, scaleHeight), Row(mask), destination, x, 0), copied);
      QCOMPARE(Colours(destination), result);
    }
  }

  void maskedCopyOnTheSecondRow() {
    QImage destination(2, 2, QImage::Format_RGB32);
    // On white, an OR alone would change nothing, so the sprite's colour can appear at (1, 1) only
    // if the black mask cleared that pixel first.
    destination.fill(Qt::white);
    QImage sprite = Drawn({"a"});
    QImage mask(1, 1, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QVERIFY(MaskedBlt(sprite, QSizeF(1, 1), mask, destination, 1, 1));
    QCOMPARE(destination.pixel(1, 1), sprite.pixel(0, 0));
    // The neighbours in the same row and the same column must keep their white, which also catches
    // x and y being exchanged.
    QCOMPARE(destination.pixel(0, 1), qRgb(255, 255, 255));
    QCOMPARE(destination.pixel(1, 0), qRgb(255, 255, 255));
  }

  void maskedCopyOntoAPaletteImageFails() {
    QImage destination(2, 1, QImage::Format_Indexed8);
    destination.setColorTable({qRgb(1, 2, 3)});
    destination.fill(0);
    // A black mask and a red sprite would change the pixel if the copy ran, so the unchanged
    // colour below shows that the refusal comes before any drawing.
    QVERIFY(!MaskedBlt(Row({kRed}), QSizeF(1, 1), Row({kBlack}), destination, 0, 0));
    QCOMPARE(destination.pixel(0, 0), qRgb(1, 2, 3));
  }

  void regions_data() {
    QTest::addColumn<QStringList>("picture");
    QTest::newRow("a ring with a hole") << QStringList{".....", ".###.", ".#.#.", ".###.", "....."};
    QTest::newRow("one pixel") << QStringList{"#"};
    QTest::newRow("uniform") << QStringList{"...", "..."};
    // The background is whatever colour the top-left pixel has, not a fixed one: here '#' is left
    // out and the five dots form the region.
    QTest::newRow("the top-left pixel is the background") << QStringList{"#..", "..."};
    QTest::newRow("two other colours") << QStringList{".#o", "o.#"};
    QTest::newRow("runs split by the background") << QStringList{".##.#", "#...#"};
    // The differing run reaches the right edge, with no background pixel after it to end it.
    QTest::newRow("the last column") << QStringList{"...#"};
  }
  void regions() {
    QFETCH(QStringList, picture);
    const QRegion region = RegionFromPicture(Drawn(picture));
    const QChar background = picture[0][0];
    bool any = false;
    for (int y = 0; y < picture.size(); ++y)
      for (int x = 0; x < picture[y].size(); ++x) {
        const bool differs = picture[y][x] != background;
        any = any || differs;
        QVERIFY2(region.contains(QPoint(x, y)) == differs, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
    // The loop looks only at points inside the picture; this makes sure that the region does not
    // reach beyond it.
    QVERIFY(region.subtracted(QRect(0, 0, picture[0].size(), picture.size())).isEmpty());
    QCOMPARE(region.isEmpty(), !any);
  }

  // A null image has no top-left pixel to take a background from, so it has to give an empty
  // region.
  void regionOfNoPictureIsEmpty() { QVERIFY(RegionFromPicture(QImage()).isNull()); }
};

// QImage and QRegion work without a GUI application object. A test that used QPixmap here would
// need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(DrawingTest)
#include "test_drawing.moc"
