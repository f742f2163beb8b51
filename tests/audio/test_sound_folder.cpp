// The sound folder's lookup: beside the program, then ../share/lustran-tumbrix/sound from
// the program's folder, then the configured data folder, each only when it is a folder; and
// the program's sound folder, which looks in the data folder only when it was given one.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/audio.h"
#include "common/sound_folder.h"

using namespace lt;

namespace {

// The three places, as bits of a test row.
enum Place { kBeside = 1, kShare = 2, kInstalled = 4 };

// A scratch tree: <root>/prefix/bin is the program's folder, <root>/prefix/share/... the
// relative data folder and <root>/configured/sound the configured one.
struct Tree {
  QTemporaryDir root;
  QString bin() const { return root.path() + "/prefix/bin"; }
  QString path(Place place) const {
    switch (place) {
      case kBeside: return root.path() + "/prefix/bin/sound";
      case kShare: return root.path() + "/prefix/share/lustran-tumbrix/sound";
      case kInstalled: return root.path() + "/configured/sound";
    }
    return {};
  }
};

}  // namespace

Q_DECLARE_METATYPE(Place)

class SoundFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void firstFolderThatExists_data() {
    QTest::addColumn<int>("folders");  // the places that are folders
    QTest::addColumn<int>("files");    // the places that are plain files
    QTest::addColumn<Place>("chosen");
    QTest::newRow("all three: beside") << (kBeside | kShare | kInstalled) << 0 << kBeside;
    QTest::newRow("beside and configured: beside") << (kBeside | kInstalled) << 0 << kBeside;
    QTest::newRow("share and configured: share") << (kShare | kInstalled) << 0 << kShare;
    QTest::newRow("only share") << int(kShare) << 0 << kShare;
    QTest::newRow("only configured") << int(kInstalled) << 0 << kInstalled;
    QTest::newRow("none: beside") << 0 << 0 << kBeside;
    // A file of that name is not a folder and is passed over.
    QTest::newRow("beside is a file") << (kShare | kInstalled) << int(kBeside) << kShare;
    QTest::newRow("share is a file") << int(kInstalled) << int(kShare) << kInstalled;
    QTest::newRow("every place a file: beside") << 0 << (kBeside | kShare | kInstalled) << kBeside;
  }
  void firstFolderThatExists() {
    QFETCH(int, folders);
    QFETCH(int, files);
    QFETCH(Place, chosen);
    Tree tree;
    QVERIFY(tree.root.isValid());
    QVERIFY(QDir().mkpath(tree.bin()));
    for (Place place : {kBeside, kShare, kInstalled}) {
      const QString p = tree.path(place);
      if (folders & place) QVERIFY(QDir().mkpath(p));
      if (files & place) {
        QVERIFY(QDir().mkpath(QFileInfo(p).path()));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
      }
    }
    QCOMPARE(FindSoundFolder(tree.bin(), tree.path(kInstalled)), tree.path(chosen) + "/");
  }

  // The relative place is given without "..", and an empty configured folder is no place.
  void answersAreClean() {
    Tree tree;
    QVERIFY(QDir().mkpath(tree.bin()));
    QVERIFY(QDir().mkpath(tree.path(kShare)));
    const QString found = FindSoundFolder(tree.bin(), QString());
    QCOMPARE(found, tree.path(kShare) + "/");
    QVERIFY(!found.contains(".."));
    QDir(tree.path(kShare)).removeRecursively();
    QCOMPARE(FindSoundFolder(tree.bin(), QString()), tree.path(kBeside) + "/");
    // A program folder given with its trailing slash gives the same answer.
    QCOMPARE(FindSoundFolder(tree.bin() + "/", QString()), tree.path(kBeside) + "/");
  }

  // The program is configured with <datadir>/lustran-tumbrix/sound as its data folder.
  void configuredFolderIsUnderTheDataFolder() {
    const QString folder = QStringLiteral(LT_INSTALLED_SOUND_DIR);
    QVERIFY2(QDir::isAbsolutePath(folder), qPrintable(folder));
    QVERIFY2(folder.endsWith("/lustran-tumbrix/sound"), qPrintable(folder));
  }

  // The program's sound folder takes the data folder it was given as its last place; a test
  // program has none given, so nothing installed on the machine reaches it. There is no
  // sound folder beside this test program, nor under ../share from it.
  void programTakesTheDataFolderItWasGiven() {
    const QString beside = QCoreApplication::applicationDirPath() + "/sound/";
    QCOMPARE(audio::SoundFolder(), beside);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    audio::SetInstalledSoundFolder(data.path());
    QCOMPARE(audio::SoundFolder(), data.path() + "/");
    audio::SetInstalledSoundFolder(data.path() + "/missing");
    QCOMPARE(audio::SoundFolder(), beside);
    audio::SetInstalledSoundFolder(QString());
    QCOMPARE(audio::SoundFolder(), beside);
  }
};

QTEST_GUILESS_MAIN(SoundFolderTest)
#include "test_sound_folder.moc"
