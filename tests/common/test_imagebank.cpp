// The image banks against the embedded files: every picture of the catalogue and of the
// windows is there at its size and in its format, a bank decodes once and hands out the same
// objects, and no two slots of a bank share their pixels unless they are meant to.
#include <QCryptographicHash>
#include <QImageReader>
#include <QTest>

#include "common/catalogue.h"
#include "common/imagebank.h"

using namespace lt;

namespace {

QByteArray ExpectedFormat(PicFormat f) {
  switch (f) {
    case PicFormat::Jpeg: return "jpeg";
    case PicFormat::Gif: return "gif";
    case PicFormat::Bmp: return "bmp";
    case PicFormat::Cursor: return "png";
  }
  return {};
}

// The file decoded on its own, in the premultiplied format a picture keeps its pixels in: a
// half-transparent pixel of the file does not come back unchanged from premultiplied form,
// so the two are compared there.
QImage Direct(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool ShowsFile(const Picture& picture, const QString& path) {
  return picture && picture->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == Direct(path);
}

QByteArray PixelHash(const QPixmap& p) {
  const QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32);
  return QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
      QCryptographicHash::Sha1);
}

}  // namespace

class ImageBankTest : public QObject {
  Q_OBJECT

 private slots:
  void catalogueHasThirtyBanks() {
    QCOMPARE(int(Catalogue().size()), 30);
    int tileSetBanks = 0;
    for (const BankSpec& bank : Catalogue()) tileSetBanks += bank.tileSetShape;
    QCOMPARE(tileSetBanks, 19);
    const BankSpec* picform1 = FindBank("PICform1");
    QCOMPARE(picform1->Find("Image4", 5)->width, 19);
    QCOMPARE(picform1->Find("Image17", 1)->format, PicFormat::Bmp);
    int gifs = 0;
    for (const PictureSpec& p : picform1->pictures) gifs += p.format == PicFormat::Gif;
    QCOMPARE(gifs, 24);
  }

  void everyBankPictureIsThereInItsSizeAndFormat() {
    QStringList problems;
    for (const BankSpec& bank : Catalogue()) {
      for (const PictureSpec& p : bank.pictures) {
        const QString path = banks::ResourcePath(bank.name, p);
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead()) {
          problems << path + " missing";
          continue;
        }
        if (reader.format() != ExpectedFormat(p.format)) problems << path + " is " + reader.format();
        if (reader.size() != QSize(p.width, p.height))
          problems << QStringLiteral("%1 is %2 x %3").arg(path).arg(reader.size().width()).arg(reader.size().height());
      }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
  }

  // A window's pictures and banks in one parallel decode: each slot shows its own file, a
  // picture taken before stays the object it was, and later takes decode nothing.
  void preparedPicturesAreTheirFilesDecodedOnce() {
    QVERIFY(!banks::IsLoaded("HELPPIC"));
    const Picture takenBefore = WindowPicture("HELP", "Picture27");
    const int before = banks::DecodedCount();
    PreparePictures("HELP", {"HELPPIC", "HELPPIC", "NoSuchBank"});
    QVERIFY(banks::IsLoaded("HELPPIC"));
    QVERIFY(!banks::IsLoaded("NoSuchBank"));
    QCOMPARE(banks::DecodedCount() - before, 6);
    for (const PictureSpec& p : FindBank("HELPPIC")->pictures)
      QVERIFY2(ShowsFile(banks::Get("HELPPIC", p.control, p.index), banks::ResourcePath("HELPPIC", p)),
               p.FileName().c_str());
    const Picture background = WindowPicture("HELP", "background");
    QVERIFY(ShowsFile(background, ":/assets/HELP/background.jpg"));
    QCOMPARE(WindowPicture("HELP", "Picture27").get(), takenBefore.get());

    PreparePictures("HELP", {"HELPPIC"});
    QCOMPARE(banks::DecodedCount() - before, 6);
    QCOMPARE(WindowPicture("HELP", "background").get(), background.get());
  }

  // A decode started ahead (the program starts the launcher's before its application object)
  // is taken by the prepare that names the same window and banks: each slot shows its own
  // file and nothing decodes twice. What another call made in the meantime stays the picture
  // it is, and a prepare of anything else decodes on its own, leaving the prefetch for its take.
  void aPrefetchIsTakenByItsPrepare() {
    QVERIFY(!banks::IsLoaded("STApic") && !banks::IsLoaded("intePIC"));
    const int before = banks::DecodedCount();
    PrefetchPictures("start", {"STApic", "intePIC"});
    QVERIFY(!banks::IsLoaded("STApic"));

    PreparePictures("start", {"intePIC"});  // not the prefetch's: decodes itself
    const int intePIC = int(FindBank("intePIC")->pictures.size());
    QCOMPARE(banks::DecodedCount() - before, intePIC);
    const Picture background = WindowPicture("start", "background");
    const Picture madeBefore = banks::Get("intePIC", "Picture1");
    QVERIFY(madeBefore && background);
    QVERIFY(!banks::IsLoaded("STApic"));

    PreparePictures("start", {"STApic", "intePIC"});
    QVERIFY(banks::IsLoaded("STApic"));
    QCOMPARE(banks::DecodedCount() - before, intePIC + int(FindBank("STApic")->pictures.size()));
    for (const PictureSpec& p : FindBank("STApic")->pictures)
      QVERIFY2(ShowsFile(banks::Get("STApic", p.control, p.index), banks::ResourcePath("STApic", p)),
               p.FileName().c_str());
    QCOMPARE(WindowPicture("start", "background").get(), background.get());
    QCOMPARE(banks::Get("intePIC", "Picture1").get(), madeBefore.get());
    QVERIFY(ShowsFile(background, ":/assets/start/background.jpg"));
  }

  void everyWindowPictureIsThere() {
    QStringList problems;
    for (const WindowPictureSpec& p : WindowPictures()) {
      const Picture picture = WindowPicture(p.window, p.name);
      if (!picture || picture->isNull()) problems << QString::fromStdString(p.window + "/" + p.name) + " missing";
      else if (picture->size() != QSize(p.width, p.height))
        problems << QString::fromStdString(p.window + "/" + p.name) + " has the wrong size";
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
  }

  void aBankDecodesOnceAndSharesItsPictures() {
    QVERIFY(!banks::IsLoaded("bjgspic"));
    const int before = banks::DecodedCount();
    const Picture first = banks::Get("bjgspic", "Image2", 3);
    QVERIFY(banks::IsLoaded("bjgspic"));
    QCOMPARE(banks::DecodedCount() - before, 126);  // all of the bank at its first use
    QVERIFY(first && !first->isNull());
    QCOMPARE(banks::Get("bjgspic", "Image2", 3).get(), first.get());
    QCOMPARE(banks::DecodedCount() - before, 126);  // later takes decode nothing
    QVERIFY(banks::Get("bjgspic", "Image2", 4).get() != first.get());
    QVERIFY(!banks::Get("bjgspic", "Image19", 1));
    QVERIFY(!banks::Get("NoSuchBank", "Image1", 1));
  }

  // Two slots with equal pixels are still two pictures: identity is the object.
  void equalPixelsAreStillDistinctPictures() {
    const Picture a = banks::Get("paopic", "Picture32", 0);
    const Picture b = banks::Get("paopic", "Picture32", 1);
    QVERIFY(a.get() != b.get());
    QCOMPARE(PixelHash(*a), PixelHash(*b));
  }

  void noTwoSlotsOfABankLookAlike() {
    QStringList problems;
    for (const BankSpec& bank : Catalogue()) {
      QHash<QByteArray, QString> seen;
      for (const PictureSpec& p : bank.pictures) {
        const Picture picture = banks::Get(bank.name, p.control, p.index);
        if (!picture || picture->isNull()) continue;  // reported by the presence test
        const QString slot = QString::fromStdString(p.FileName());
        if (bank.name == "paopic" && p.control == "Picture32" && p.index == 0) continue;
        const QByteArray hash = PixelHash(*picture);
        if (seen.contains(hash)) problems << QString::fromStdString(bank.name) + ": " + slot + " = " + seen[hash];
        seen.insert(hash, slot);
      }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
  }

  // The banks decode on several threads, the largest pictures first: still, every slot holds
  // the picture of its own file.
  void everySlotShowsItsOwnFile() {
    QStringList problems;
    for (const BankSpec& bank : Catalogue())
      for (const PictureSpec& p : bank.pictures)
        if (!ShowsFile(banks::Get(bank.name, p.control, p.index), banks::ResourcePath(bank.name, p)))
          problems << QString::fromStdString(bank.name + "/" + p.FileName());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
  }
};

QTEST_MAIN(ImageBankTest)
#include "test_imagebank.moc"
