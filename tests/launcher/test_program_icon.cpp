// The embedded program icon: one sharp picture for each size of the icon theme, so no size
// is scaled from another.
#include <QGuiApplication>
#include <QTest>

#include "launcher/program_icon.h"

using namespace lt;

class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  void everyThemeSizeIsItsOwnPicture() {
    const QIcon icon = ProgramIcon();
    QList<int> sizes;
    for (const QSize& s : icon.availableSizes()) sizes << s.width();
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 32, 48, 64, 128, 256}));
    for (int n : sizes) {
      const QImage img = icon.pixmap(QSize(n, n)).toImage();
      QCOMPARE(img.size(), QSize(n, n));
      // Opaque in the middle, all but clear at the rounded corners.
      QCOMPARE(qAlpha(img.pixel(n / 2, n / 2)), 255);
      QVERIFY2(qAlpha(img.pixel(0, 0)) < 32, qPrintable(QString::number(qAlpha(img.pixel(0, 0)))));
    }
  }
};

QTEST_MAIN(ProgramIconTest)
#include "test_program_icon.moc"
