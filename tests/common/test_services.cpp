// The random generator, the settings store, the effect call and the epoch.
#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include "common/epoch.h"
#include "common/services.h"
#include "common/settings.h"
#include "tests/fakes/fakes.h"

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

    // The reseed decides the draws: fresh generators reseeded with one number draw alike,
    // with another number otherwise, and unlike one that was never reseeded.
    const auto next = [](Random& random) {
      QList<double> numbers;
      for (int i = 0; i < 8; ++i) numbers << random.Next();
      return numbers;
    };
    const std::unique_ptr<Random> a = MakeDefaultRandom(), b = MakeDefaultRandom(),
                                  c = MakeDefaultRandom(), d = MakeDefaultRandom();
    a->Reseed(1234.5);
    b->Reseed(1234.5);
    c->Reseed(1235.5);
    const QList<double> drawn = next(*a);
    QCOMPARE(next(*b), drawn);
    QVERIFY(next(*c) != drawn);
    QVERIFY(next(*d) != drawn);
  }

  // The real pause: AnimationPause and DoEvents let a pending event run before they return,
  // Sleep lets nothing run.
  void realPauseRunsPendingEvents_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("runs");
    QTest::newRow("AnimationPause") << "AnimationPause" << true;
    QTest::newRow("DoEvents") << "DoEvents" << true;
    QTest::newRow("Sleep") << "Sleep" << false;
  }
  void realPauseRunsPendingEvents() {
    QFETCH(QString, call);
    QFETCH(bool, runs);
    bool ran = false;
    QObject context;  // takes the pending call with it when the row ends
    QMetaObject::invokeMethod(&context, [&ran] { ran = true; }, Qt::QueuedConnection);
    Pause& pause = *Env().pause;
    if (call == "AnimationPause") pause.AnimationPause(1);
    else if (call == "DoEvents") pause.DoEvents();
    else pause.Sleep(1);
    QCOMPARE(ran, runs);
  }

  void drawsAreRoughlyUniform() {
    Random& r = *Env().random;
    r.Reseed(99);
    int counts[7] = {};
    for (int i = 0; i < 70000; ++i) ++counts[r.Draw(7) - 1];
    for (int c : counts) QVERIFY2(c > 9300 && c < 10700, qPrintable(QString::number(c)));
  }

  void settingsReadEmptyWhenAbsentAndKeepWhatWasWritten() {
    QCOMPARE(Env().settings->Read("HiScores", "no-such-key"), QString());
    Env().settings->Write("Test", "1S", "03750");
    QCOMPARE(Env().settings->Read("Test", "1S"), QString("03750"));
    QVERIFY(IniSettingsStore::UserFilePath().startsWith(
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

  // A stamp stays current, however often it is checked, until the epoch advances; then it
  // is stale for good, and the stamp taken next is current.
  void epochStampGoesStaleAtTheNextAdvance() {
    Epoch epoch;
    const Epoch::Stamp first = epoch.Now();
    QVERIFY(epoch.Current(first));
    QVERIFY(epoch.Current(first));
    epoch.Advance();
    QVERIFY(!epoch.Current(first));
    const Epoch::Stamp second = epoch.Now();
    QVERIFY(second != first);
    QVERIFY(epoch.Current(second));
    epoch.Advance();
    epoch.Advance();
    QVERIFY(!epoch.Current(first));
    QVERIFY(!epoch.Current(second));
    QVERIFY(epoch.Current(epoch.Now()));
  }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "test_services.moc"
