// The soak test: a seeded stream of random input across every window, with the rules of
// rules.h checked after each event. The seed and the number of events come from the
// environment (LT_SOAK_SEED, LT_SOAK_EVENTS), so a failure or a long run is one command:
//   LT_SOAK_SEED=123 LT_SOAK_EVENTS=5000 ./build/tests/soak/test_soak soak
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "common/ask.h"
#include "common/fonts.h"
#include "tests/soak/program.h"
#include "tests/soak/soak.h"

namespace {

long long FromEnvironment(const char* name, long long fallback) {
  bool ok = false;
  const long long value = qEnvironmentVariable(name).toLongLong(&ok);
  return ok && value >= 0 ? value : fallback;
}

// The offscreen platform cannot grab the mouse or raise a window, and says so each time.
QtMessageHandler g_nextHandler = nullptr;
void QuietAboutGrabs(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  g_nextHandler(type, context, message);
}

void PrintFigures(std::uint64_t seed, const soak::Figures& f, double seconds) {
  std::printf("soak seed %llu: %ld events and %ld more inside animations (nested up to %d deep), "
              "%ld Qt input events, %ld event passes, %ld program starts\n",
              static_cast<unsigned long long>(seed), f.events, f.nested, f.deepest, f.inputs, f.passes, f.starts);
  std::printf("soak seed %llu: %ld music tracks started, %ld questions answered, %ld web pages opened\n",
              static_cast<unsigned long long>(seed), f.tracks, f.questions, f.webPages);
  std::printf("soak seed %llu: %.1f s, %.0f events/s\n", static_cast<unsigned long long>(seed), seconds,
              seconds > 0 ? (f.events + f.nested) / seconds : 0.0);
  std::printf("  %-11s %8s %7s %8s %7s %7s\n", "window", "events", "visits", "apple", "win", "bomb");
  for (int w = 0; w < soak::Program::kWindows; ++w) {
    const soak::WindowFigures& x = f.windows[static_cast<std::size_t>(w)];
    std::printf("  %-11s %8ld %7ld %8ld %7ld %7ld\n", soak::Program::Label(w), x.events, x.visits,
                x.effects[lt::SoundApple], x.effects[lt::SoundWin], x.effects[lt::SoundBomb]);
  }
  std::fflush(stdout);
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 public:
  // Before the application starts: a long run takes longer than the 5 minutes Qt Test lets
  // one test function run by default, so the limit grows with the events, 5 ms each.
  static void initMain() {
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) return;
    const long long ms = std::max(300000LL, 5 * FromEnvironment("LT_SOAK_EVENTS", 0));
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
  }

 private slots:
  void initTestCase() {
    lt::RegisterFontSubstitutions();
    g_nextHandler = qInstallMessageHandler(QuietAboutGrabs);
    soak::ReportDeathsOf(qPrintable(QCoreApplication::applicationFilePath()));
  }

  void soak() {
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("LT_SOAK_SEED", 1));
    const long events = static_cast<long>(FromEnvironment("LT_SOAK_EVENTS", 20000));
    soak::Soak run(seed);
    QElapsedTimer clock;
    clock.start();
    const QString failure = run.Run(events);
    PrintFigures(seed, run.Stats(), clock.elapsed() / 1000.0);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
  }

  // Should a window ever open a modal box, the run reports it and goes on: it never waits
  // for a person.
  void aModalBoxIsReportedNotAwaited() {
    soak::Sieve sieve;
    qApp->installEventFilter(&sieve);
    const bool yes = lt::MessageBoxAsker().AskYesNo(nullptr, {QStringLiteral("Quit"), QStringLiteral("Sure?")});
    qApp->removeEventFilter(&sieve);
    QVERIFY(!yes);
    QCOMPARE(sieve.failure, QStringLiteral("a modal box opened: \"Quit\""));
  }

  // A replay is only worth its command if the same seed takes the same road.
  void sameSeedSameRun() {
    std::uint64_t traces[2] = {};
    for (std::uint64_t& trace : traces) {
      soak::Soak run(7);
      const QString failure = run.Run(1500);
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
      trace = run.Trace();
    }
    QCOMPARE(traces[0], traces[1]);
    soak::Soak other(8);
    QVERIFY(other.Run(1500).isEmpty());
    QVERIFY(other.Trace() != traces[0]);
  }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
