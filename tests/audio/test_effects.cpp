// The effect service's decisions, through a device that records what it is asked to do: which
// number plays which file, when a file is decoded, dropped or decoded again, and that the
// channel is stopped before a sample that may be playing is freed.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <map>

#include "common/audio.h"

using namespace lt;
using namespace lt::audio;

namespace {

// A device with one channel. Samples are numbered in load order; a file whose content ends
// with "broken" does not decode.
class FakeDevice final : public EffectDevice {
 public:
  bool ready = true;
  QStringList log;
  int playing = 0;                   // the sample on the channel, 0 for none
  std::map<int, QString> live;       // decoded and not yet freed: number -> file name
  int loaded = 0;

  bool Ready() override { return ready; }
  Sample Load(const QString& path) override {
    const QString name = path.section(QLatin1Char('/'), -1);
    log << "load " + name;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.readAll().endsWith("broken")) return nullptr;
    live[++loaded] = name;
    return reinterpret_cast<Sample>(static_cast<quintptr>(loaded));
  }
  void Free(Sample s) override {
    const int n = Number(s);
    log << "free " + live.at(n);
    if (playing == n) log << "FREED WHILE PLAYING";
    live.erase(n);
  }
  void Play(Sample s) override {
    const int n = Number(s);
    log << "play " + live.at(n);
    playing = n;
  }
  void Halt() override {
    log << "halt";
    playing = 0;
  }
  QString Playing() const { return playing ? live.at(playing) : QString(); }

 private:
  static int Number(Sample s) { return static_cast<int>(reinterpret_cast<quintptr>(s)); }
};

// A WAV file: RIFF/WAVE header, a format chunk for 16-bit mono at 44.1 kHz and `data` as the
// samples.
QByteArray Wav(const QByteArray& data, quint32 declaredRiff = 0, quint32 declaredData = 0) {
  const auto le = [](quint32 v, int bytes) {
    QByteArray b;
    for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xff));
    return b;
  };
  const quint32 dataLength = declaredData ? declaredData : quint32(data.size());
  QByteArray w = "RIFF" + le(declaredRiff ? declaredRiff : quint32(36 + data.size()), 4) + "WAVE";
  w += "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(44100, 4) + le(88200, 4) + le(2, 2) + le(16, 2);
  w += "data" + le(dataLength, 4) + data;
  return w;
}

}  // namespace

class EffectsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QString folder;

  void Write(const QString& name, const QByteArray& content) {
    QFile f(folder + name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  }
  void WriteAll() {
    for (int e = 0; e <= 4; ++e) Write(EffectFileName(e), Wav(QByteArray::number(e)));
  }

 private slots:
  void init() {
    QVERIFY(dir.isValid());
    folder = dir.path() + "/sound/";
    QDir().mkpath(folder);
    for (const QString& f : QDir(folder).entryList(QDir::Files)) QFile::remove(folder + f);
  }

  void numberToFile_data() {
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("file");
    QTest::newRow("SoundApple") << 0 << "apple.wav";
    QTest::newRow("SoundWin") << 1 << "win.wav";
    QTest::newRow("SoundBomb") << 2 << "bomb.wav";
    QTest::newRow("SoundGameOver") << 3 << "gameover.wav";
    QTest::newRow("SoundNewGame") << 4 << "newgame.wav";
    QTest::newRow("-1") << -1 << "";
    QTest::newRow("5") << 5 << "";
    QTest::newRow("INT_MIN") << INT_MIN << "";
    QTest::newRow("INT_MAX") << INT_MAX << "";
  }
  void numberToFile() {
    QFETCH(int, effect);
    QFETCH(QString, file);
    QCOMPARE(EffectFileName(effect), file);
    WriteAll();
    FakeDevice device;
    EffectPlayer player(device, folder);
    player.Play(effect);
    if (file.isEmpty()) {
      QVERIFY(device.log.isEmpty());
    } else {
      QCOMPARE(device.log, (QStringList{"load " + file, "play " + file}));
    }
  }

  // PlaySoundEffect takes the number by reference and leaves it alone.
  void playSoundEffectLeavesTheNumber() {
    WriteAll();
    FakeDevice device;
    EffectPlayer player(device, folder);
    ScopedServices services(Services{&player, nullptr, nullptr, nullptr});
    const std::int32_t effect = SoundWin;
    PlaySoundEffect(effect);
    QCOMPARE(effect, std::int32_t{SoundWin});
    QCOMPARE(device.Playing(), QString("win.wav"));
  }

  void missingFileIsSilent() {
    FakeDevice device;
    EffectPlayer player(device, folder);
    player.Play(SoundBomb);
    QVERIFY(device.log.isEmpty());
    // No folder at all.
    EffectPlayer nowhere(device, dir.path() + "/no-such-folder/");
    nowhere.Play(SoundBomb);
    QVERIFY(device.log.isEmpty());
  }

  // A folder bearing the effect's name is not an ordinary file.
  void directoryIsNotAFile() {
    QVERIFY(QDir().mkpath(folder + "bomb.wav"));
    FakeDevice device;
    EffectPlayer player(device, folder);
    player.Play(SoundBomb);
    QVERIFY(device.log.isEmpty());
    QDir(folder + "bomb.wav").removeRecursively();
  }

  void noDeviceIsSilent() {
    WriteAll();
    FakeDevice device;
    device.ready = false;
    EffectPlayer player(device, folder);
    for (int e = -1; e <= 5; ++e) player.Play(e);
    QVERIFY(device.log.isEmpty());
  }

  void secondEffectCutsOffTheFirst() {
    WriteAll();
    FakeDevice device;
    EffectPlayer player(device, folder);
    player.Play(SoundBomb);
    QCOMPARE(device.Playing(), QString("bomb.wav"));
    player.Play(SoundApple);
    QCOMPARE(device.Playing(), QString("apple.wav"));
    player.Play(SoundWin);
    QCOMPARE(device.Playing(), QString("win.wav"));
    // The same effect again restarts it.
    player.Play(SoundWin);
    QCOMPARE(device.log.filter("play ").size(), 4);
  }

  void eachFileIsDecodedOnce() {
    WriteAll();
    FakeDevice device;
    EffectPlayer player(device, folder);
    for (int i = 0; i < 5; ++i) {
      player.Play(SoundBomb);
      player.Play(SoundApple);
    }
    QCOMPARE(device.log.filter("load ").size(), 2);
    QCOMPARE(device.log.filter("play ").size(), 10);
  }

  // A file that changed (size, or only its modification time) is decoded again; the old
  // sample, which may still be playing, is freed only after the channel stopped.
  void changedFileIsDecodedAgain_data() {
    QTest::addColumn<bool>("sameSize");
    QTest::newRow("new size") << false;
    QTest::newRow("same size, new time") << true;
  }
  void changedFileIsDecodedAgain() {
    QFETCH(bool, sameSize);
    WriteAll();
    FakeDevice device;
    EffectPlayer player(device, folder);
    player.Play(SoundApple);
    Write("apple.wav", sameSize ? Wav("9") : Wav("-longer"));
    QFile f(folder + "apple.wav");
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    device.log.clear();
    player.Play(SoundApple);
    QCOMPARE(device.log, (QStringList{"halt", "free apple.wav", "load apple.wav", "play apple.wav"}));
    device.log.clear();
    player.Play(SoundApple);
    QCOMPARE(device.log, QStringList{"play apple.wav"});
  }

  // A vanished file is dropped and silent; freeing it stops the channel only when it is the
  // effect last started there.
  void vanishedFileIsDropped() {
    WriteAll();
    FakeDevice device;
    EffectPlayer player(device, folder);
    player.Play(SoundApple);
    QVERIFY(QFile::remove(folder + "apple.wav"));
    device.log.clear();
    player.Play(SoundApple);
    QCOMPARE(device.log, (QStringList{"halt", "free apple.wav"}));
    QCOMPARE(device.Playing(), QString());

    // Back again: decoded anew.
    Write("apple.wav", Wav("again"));
    player.Play(SoundApple);
    player.Play(SoundBomb);
    QVERIFY(QFile::remove(folder + "apple.wav"));
    device.log.clear();
    player.Play(SoundApple);
    QCOMPARE(device.log, QStringList{"free apple.wav"});  // bomb.wav plays on
    QCOMPARE(device.Playing(), QString("bomb.wav"));
    QVERIFY(!device.log.contains("FREED WHILE PLAYING"));
  }

  // A file that does not decode is silent and not tried again until it changes.
  void brokenFileIsSilent() {
    WriteAll();
    Write("win.wav", Wav("broken"));
    FakeDevice device;
    EffectPlayer player(device, folder);
    player.Play(SoundBomb);
    player.Play(SoundWin);
    player.Play(SoundWin);
    QCOMPARE(device.log, (QStringList{"load bomb.wav", "play bomb.wav", "load win.wav"}));
    QCOMPARE(device.Playing(), QString("bomb.wav"));  // the broken effect cut nothing off
    Write("win.wav", Wav("-repaired"));
    device.log.clear();
    player.Play(SoundWin);
    QCOMPARE(device.log, (QStringList{"load win.wav", "play win.wav"}));
  }

  // Files that are no sane WAV file never reach the decoder: silence, the effect playing goes
  // on, and the file is not looked into again until it changes.
  void insaneFileIsNotDecoded_data() {
    QTest::addColumn<QByteArray>("content");
    QFile midi(QStringLiteral(LT_SOURCE_DIR "/sound/101.mid"));
    QVERIFY(midi.open(QIODevice::ReadOnly));
    QTest::newRow("MIDI file") << midi.readAll();
    QTest::newRow("data claims 4 GB") << Wav("1234", 0, 0xFFFFFFF0u);
    QTest::newRow("RIFF claims 4 GB") << Wav("1234", 0xFFFFFFF0u);
    QTest::newRow("data one byte past the end") << Wav("1234", 0, 5);
    QTest::newRow("larger than the cap") << Wav(QByteArray(int(kMaxEffectFileBytes), '\0'));
    QTest::newRow("RIFF of another form") << Wav("1234").replace(8, 4, "AVI ");
    QTest::newRow("no format chunk") << Wav("1234", 4 + 12).remove(12, 24);
    QTest::newRow("no data chunk") << Wav("", 28).left(36);
    QTest::newRow("text") << QByteArray("not a wave file at all");
    QTest::newRow("empty") << QByteArray();
  }
  void insaneFileIsNotDecoded() {
    QFETCH(QByteArray, content);
    WriteAll();
    Write("win.wav", content);
    QVERIFY(!IsSaneWavFile(folder + "win.wav"));
    QVERIFY(IsSaneWavFile(folder + "bomb.wav"));
    FakeDevice device;
    EffectPlayer player(device, folder);
    player.Play(SoundBomb);
    player.Play(SoundWin);
    player.Play(SoundWin);
    QCOMPARE(device.log, (QStringList{"load bomb.wav", "play bomb.wav"}));
    QCOMPARE(device.Playing(), QString("bomb.wav"));
  }

  // The shipped effects pass the check, and so does a file exactly at the cap.
  void saneFilesAreDecoded() {
    for (int e = 0; e <= 4; ++e)
      QVERIFY2(IsSaneWavFile(QStringLiteral(LT_SOURCE_DIR "/sound/") + EffectFileName(e)),
               qPrintable(EffectFileName(e)));
    Write("win.wav", Wav(QByteArray(int(kMaxEffectFileBytes) - 44, '\0')));
    QVERIFY(IsSaneWavFile(folder + "win.wav"));
  }

  void clearFreesEverything() {
    WriteAll();
    FakeDevice device;
    {
      EffectPlayer player(device, folder);
      for (int e = 0; e <= 4; ++e) player.Play(e);
      QCOMPARE(device.live.size(), std::size_t{5});
      player.Clear();
      QVERIFY(device.live.empty());
      QCOMPARE(device.Playing(), QString());
      player.Play(SoundBomb);
    }
    QVERIFY(device.live.empty());  // and the destructor frees what was decoded after
    QVERIFY(!device.log.contains("FREED WHILE PLAYING"));
  }
};

QTEST_GUILESS_MAIN(EffectsTest)
#include "test_effects.moc"
