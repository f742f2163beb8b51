// The music loader's decisions, with a device that records what it is asked to do and jobs that
// run only when the test says so: a request returns at once, a superseded request never plays
// and what it loaded is freed, a track that cannot be loaded stops the one playing, and the
// rendered recording of a number is preferred to its MIDI file. Then the worker thread that
// runs the program's jobs, waited on with a bound.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "common/audio.h"

using namespace lt::audio;

namespace {

// A loaded track that says when it is freed.
class FakeTrack final : public MusicTrack {
 public:
  FakeTrack(QStringList& log, QString name) : log_(log), name_(std::move(name)) {}
  ~FakeTrack() override { log_ << "free " + name_; }
  const QString& Name() const { return name_; }

 private:
  QStringList& log_;
  QString name_;
};

// Files whose name is in `loadable` load; `duringLoad` runs inside a load, as another thread
// would meanwhile.
class RecordingDevice final : public MusicDevice {
 public:
  bool ready = true;
  QStringList loadable;
  QStringList log;
  std::function<void()> duringLoad;
  std::unique_ptr<MusicTrack> playing;

  bool Ready() override { return ready; }
  std::unique_ptr<MusicTrack> Load(const QString& file) override {
    const QString name = file.section(QLatin1Char('/'), -1);
    log << "load " + name;
    if (duringLoad) std::exchange(duringLoad, nullptr)();
    if (!loadable.contains(name)) return nullptr;
    return std::make_unique<FakeTrack>(log, name);
  }
  void Start(std::unique_ptr<MusicTrack> track) override {
    log << (track ? "start " + static_cast<FakeTrack&>(*track).Name() : QString("stop"));
    playing = std::move(track);  // the old track is freed here
  }
  QString Playing() const { return playing ? static_cast<FakeTrack&>(*playing).Name() : QString(); }
};

// Jobs wait until the test runs them.
class HeldJobs final : public JobRunner {
 public:
  std::vector<std::function<void()>> jobs;
  void Post(std::function<void()> job) override { jobs.push_back(std::move(job)); }
  void RunAll() {
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i]();
    jobs.clear();
  }
};

}  // namespace

class MusicLoaderTest : public QObject {
  Q_OBJECT

  RecordingDevice device;
  HeldJobs jobs;

 private slots:
  void init() {
    device.playing.reset();  // freed before its log goes
    device = RecordingDevice{};
    device.loadable = {"101.mid", "102.mid", "103.mid"};
    jobs.jobs.clear();
  }

  // The request only hands a job over: nothing is loaded on the caller's thread.
  void requestReturnsAtOnce() {
    MusicLoader loader(device, jobs);
    loader.Request("/s/101.mid");
    QVERIFY(device.log.isEmpty());
    QCOMPARE(jobs.jobs.size(), std::size_t{1});
    jobs.RunAll();
    QCOMPARE(device.log, (QStringList{"load 101.mid", "start 101.mid"}));
    QCOMPARE(device.Playing(), QString("101.mid"));
  }

  // The next track replaces the one playing, which is freed only after the new one started.
  void nextTrackReplacesTheOld() {
    MusicLoader loader(device, jobs);
    loader.Request("/s/101.mid");
    jobs.RunAll();
    device.log.clear();
    loader.Request("/s/102.mid");
    jobs.RunAll();
    QCOMPARE(device.log, (QStringList{"load 102.mid", "start 102.mid", "free 101.mid"}));
  }

  // Two requests before the worker gets to them: only the newer is loaded.
  void requestSupersededBeforeItsJobIsNotLoaded() {
    MusicLoader loader(device, jobs);
    loader.Request("/s/101.mid");
    loader.Request("/s/102.mid");
    jobs.RunAll();
    QCOMPARE(device.log, (QStringList{"load 102.mid", "start 102.mid"}));
  }

  // A load that finishes after a newer request came is freed, not played; the newer plays.
  void loadFinishingAfterANewerRequestIsFreed() {
    MusicLoader loader(device, jobs);
    device.duringLoad = [&] { loader.Request("/s/103.mid"); };
    loader.Request("/s/101.mid");
    jobs.RunAll();
    QCOMPARE(device.log, (QStringList{"load 101.mid", "free 101.mid", "load 103.mid", "start 103.mid"}));
    QCOMPARE(device.Playing(), QString("103.mid"));
  }

  // A track that does not load stops the one playing: silence in its slot.
  void unloadableTrackStopsTheMusic() {
    MusicLoader loader(device, jobs);
    loader.Request("/s/101.mid");
    jobs.RunAll();
    device.log.clear();
    loader.Request("/s/109.mid");
    jobs.RunAll();
    QCOMPARE(device.log, (QStringList{"load 109.mid", "stop", "free 101.mid"}));
    QCOMPARE(device.Playing(), QString());
  }

  void noDeviceLoadsNothing() {
    device.ready = false;
    MusicLoader loader(device, jobs);
    loader.Request("/s/101.mid");
    jobs.RunAll();
    QVERIFY(device.log.isEmpty());
  }

  // Cancelled requests (the program's exit) end without playing.
  void cancelledRequestDoesNotPlay() {
    MusicLoader loader(device, jobs);
    loader.Request("/s/101.mid");
    loader.Cancel();
    jobs.RunAll();
    QVERIFY(device.log.isEmpty());
  }

  // The rendered recording first; its MIDI file when the recording does not load.
  void recordingBeforeMidi() {
    QTemporaryDir dir;
    for (const char* f : {"101.mid", "101.ogg", "102.mid"}) {
      QFile file(dir.filePath(f));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    MusicLoader loader(device, jobs);
    device.loadable = {"101.ogg", "102.mid"};
    loader.Request(dir.filePath("101.mid"));
    jobs.RunAll();
    QCOMPARE(device.log, (QStringList{"load 101.ogg", "start 101.ogg"}));
    device.loadable = {"101.mid"};  // a broken recording
    device.log.clear();
    loader.Request(dir.filePath("101.mid"));
    jobs.RunAll();
    QCOMPARE(device.log, (QStringList{"load 101.ogg", "load 101.mid", "start 101.mid", "free 101.ogg"}));
  }

  void filesOfARequest_data() {
    QTest::addColumn<QStringList>("present");  // files made in the folder; a trailing '/' makes a folder
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("recording and MIDI") << QStringList{"101.ogg", "101.mid"} << "101.mid" << QStringList{"101.ogg", "101.mid"};
    QTest::newRow("MIDI alone") << QStringList{"101.mid"} << "101.mid" << QStringList{"101.mid"};
    QTest::newRow("recording alone") << QStringList{"101.ogg"} << "101.mid" << QStringList{"101.ogg", "101.mid"};
    QTest::newRow("nothing") << QStringList{} << "101.mid" << QStringList{"101.mid"};
    QTest::newRow("recording is a folder") << QStringList{"101.ogg/"} << "101.mid" << QStringList{"101.mid"};
    QTest::newRow("another track's recording") << QStringList{"102.ogg"} << "101.mid" << QStringList{"101.mid"};
    QTest::newRow("not a MIDI name") << QStringList{"101.ogg"} << "101" << QStringList{"101"};
  }
  void filesOfARequest() {
    QFETCH(QStringList, present);
    QFETCH(QString, request);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    for (const QString& f : present) {
      if (f.endsWith('/')) {
        QVERIFY(QDir(dir.path()).mkpath(f));
      } else {
        QFile file(dir.filePath(f));
        QVERIFY(file.open(QIODevice::WriteOnly));
      }
    }
    QStringList expected;
    for (const QString& f : files) expected << dir.filePath(f);
    QCOMPARE(MusicFilesFor(dir.filePath(request)), expected);
  }

  // The worker runs the jobs in order on a thread of its own, only once started; a job given
  // to Start runs before those already queued.
  void workerRunsJobsInOrder() {
    WorkerThread worker;
    std::mutex m;
    QStringList ran;
    std::thread::id where;
    const auto job = [&](const QString& name) {
      return [&, name] {
        const std::lock_guard lock(m);
        ran << name;
        where = std::this_thread::get_id();
      };
    };
    worker.Post(job("a"));
    worker.Post(job("b"));
    QVERIFY(!worker.WaitIdle(0));  // not started: nothing runs
    {
      const std::lock_guard lock(m);
      QVERIFY(ran.isEmpty());
    }
    worker.Start(job("first"));
    QVERIFY(worker.WaitIdle(10000));
    worker.Post(job("c"));
    QVERIFY(worker.WaitIdle(10000));
    const std::lock_guard lock(m);
    QCOMPARE(ran, (QStringList{"first", "a", "b", "c"}));
    QVERIFY(where != std::this_thread::get_id());
  }
};

QTEST_GUILESS_MAIN(MusicLoaderTest)
#include "test_music_loader.moc"
