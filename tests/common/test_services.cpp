// The random generator, the settings store and the effect call.
#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include "common/services.h"
#include "common/settings.h"
#include "tests/common/fakes.h"

using namespace lt;

namespace {

using testing::FixedClock;
using testing::RecordingSound;

}  // namespace

class ServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallDefaultServices(); }

  void drawsStayInRange() {
    Random& r = *Env().random;
    r.Reseed(3);
    for (int i = 0; i < 2000; ++i) {
      const double u = r.Next();
      QVERIFY(u >= 0.0 && u < 1.0);
      const int k = r.Draw(7);
      QVERIFY(k >= 1 && k <= 7);
      const int z = r.Draw0(32);
      QVERIFY(z >= 0 && z <= 31);
    }
  }

  // Reseeding from a clock that has not moved on must not restart the sequence: the theme
  // draws reseed three times within one instant and need three independent numbers.
  void reseedWithinOneInstantDoesNotRestart() {
    FixedClock clock(1234.5);
    Services s = Env();
    s.clock = &clock;
    ScopedServices scoped(s);
    Random& r = *Env().random;
    QSet<int> draws;
    for (int i = 0; i < 20; ++i) {
      r.ReseedFromClock();
      draws.insert(r.Draw(146));
    }
    QVERIFY(draws.size() > 10);
  }

  void drawsAreRoughlyUniform() {
    Random& r = *Env().random;
    r.Reseed(99);
    int counts[7] = {};
    for (int i = 0; i < 70000; ++i) ++counts[r.Draw(7) - 1];
    for (int c : counts) QVERIFY2(c > 9300 && c < 10700, qPrintable(QString::number(c)));
  }

  void settingsReadEmptyWhenAbsentAndKeepWhatWasWritten() {
    QCOMPARE(SettingsStore::Read("HiScores", "no-such-key"), QString());
    SettingsStore::Write("Test", "1S", "03750");
    QCOMPARE(SettingsStore::Read("Test", "1S"), QString("03750"));
    QVERIFY(SettingsStore::FilePath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
  }

  void playSoundEffectGoesThroughTheInstalledService() {
    RecordingSound sound;
    Services s = Env();
    s.sound = &sound;
    ScopedServices scoped(s);
    const std::int32_t effect = SoundBomb;
    PlaySoundEffect(effect);
    PlaySoundEffect(5);
    QCOMPARE(sound.played, (std::vector<std::int32_t>{2, 5}));
  }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "test_services.moc"
