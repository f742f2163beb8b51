// The jukebox's schedule, driven tick by tick with a recording output.
#include <QTest>

#include "launcher/jukebox.h"
#include "tests/fakes/recording_music.h"

using namespace lt;

namespace {

using testing::RecordingMusic;

// Runs the jukebox from its start through `ticks` ticks and returns what it played at which
// tick (0 is the start).
struct Run {
  RecordingMusic out;
  Jukebox box{out, QStringLiteral("/prog/sound/")};
  QList<QPair<int, QString>> switches;
  void Ticks(int n, int& tick) {
    for (int i = 0; i < n; ++i) {
      const qsizetype before = out.played.size();
      box.Tick();
      ++tick;
      if (out.played.size() != before) switches.append({tick, out.played.last()});
    }
  }
};

}  // namespace

class JukeboxTest : public QObject {
  Q_OBJECT

 private slots:
  void startPlaysTheFirstTrack() {
    RecordingMusic out;
    Jukebox box(out, QStringLiteral("/prog/sound/"));
    box.Start();
    QCOMPARE(out.played, QStringList{"/prog/sound/101.mid"});
    QCOMPARE(box.MusicSeconds(), 1);
    QCOMPARE(box.Label10(), QString("1"));
  }

  // The tick count after the start at which each track starts, the label it leaves and the
  // counter after that tick.
  void schedule_data() {
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("counter");
    QTest::newRow("102") << 68 << "102.mid" << "2" << 69;
    QTest::newRow("103") << 268 << "103.mid" << "3" << 269;
    QTest::newRow("104") << 396 << "104.mid" << "4" << 397;
    QTest::newRow("105") << 597 << "105.mid" << "5" << 598;
    QTest::newRow("106") << 743 << "106.mid" << "6" << 744;
    QTest::newRow("107") << 903 << "107.mid" << "7" << 904;
    QTest::newRow("108") << 1018 << "108.mid" << "8" << 1019;
    QTest::newRow("109") << 1181 << "109.mid" << "9" << 1182;
    QTest::newRow("wrap to 101") << 1397 << "101.mid" << "1" << 1;
    QTest::newRow("102 again") << 1397 + 68 << "102.mid" << "2" << 69;
    QTest::newRow("109 again") << 1397 + 1181 << "109.mid" << "9" << 1182;
    QTest::newRow("second wrap") << 2 * 1397 << "101.mid" << "1" << 1;
  }
  void schedule() {
    QFETCH(int, tick);
    QFETCH(QString, file);
    QFETCH(QString, label);
    QFETCH(int, counter);
    Run run;
    run.box.Start();
    int t = 0;
    run.Ticks(tick - 1, t);
    const QString labelBefore = run.box.Label10();
    const qsizetype playedBefore = run.out.played.size();
    run.Ticks(1, t);
    QCOMPARE(run.out.played.size(), playedBefore + 1);
    QCOMPARE(run.out.played.last(), "/prog/sound/" + file);
    QCOMPARE(run.box.Label10(), label);
    QCOMPARE(run.box.MusicSeconds(), counter);
    QVERIFY(labelBefore != label);
  }

  // Over two whole cycles exactly the nine switches per cycle happen, at the listed ticks,
  // and nothing in between.
  void nothingPlaysBetweenTheSwitches() {
    Run run;
    run.box.Start();
    int t = 0;
    run.Ticks(2 * 1397 + 100, t);
    const int starts[] = {68, 268, 396, 597, 743, 903, 1018, 1181, 1397};
    QList<int> expected;
    for (int cycle = 0; cycle < 2; ++cycle)
      for (int s : starts) expected << cycle * 1397 + s;
    expected << 2 * 1397 + 68;
    QList<int> got;
    for (const auto& s : run.switches) got << s.first;
    QCOMPARE(got, expected);
    // The counter stays within 1..1398 throughout.
    QVERIFY(run.box.MusicSeconds() >= 1 && run.box.MusicSeconds() <= 1398);
  }

  void counterCountsTicks() {
    Run run;
    run.box.Start();
    int t = 0;
    run.Ticks(10, t);
    QCOMPARE(run.box.MusicSeconds(), 11);
    QCOMPARE(run.box.Label10(), QString("1"));
  }

  // The first switch needs the label to read 1. Reached without the start (the label never
  // set), tick 69 plays nothing and only the later switches happen.
  void firstSwitchNeedsTheLabelToReadOne() {
    RecordingMusic out;
    Jukebox box(out, QStringLiteral("/s/"));
    for (int i = 0; i < 69; ++i) box.Tick();
    QCOMPARE(box.MusicSeconds(), 69);
    QVERIFY(out.played.isEmpty());
    QCOMPARE(box.Label10(), QString());
    for (int i = 69; i < 269; ++i) box.Tick();
    QCOMPARE(out.played, QStringList{"/s/103.mid"});
    QCOMPARE(box.Label10(), QString("3"));
  }
};

QTEST_GUILESS_MAIN(JukeboxTest)
#include "test_jukebox.moc"
