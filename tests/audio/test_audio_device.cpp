// The audio back end on a real SDL2_mixer device (SDL's dummy driver, no sound card), and
// with no device at all: the effects share one channel, a new track replaces the one playing, a missing track stops the
// old one without holding up the jukebox, and everything is silent once the device is closed.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SDL_mixer.h>

#include "common/audio.h"
#include "launcher/audio_music_output.h"

using namespace lt;

class AudioDeviceTest : public QObject {
  Q_OBJECT

  const QString sound = QStringLiteral(LT_SOURCE_DIR "/sound/");

 private slots:
  void initTestCase() {
    // With no device everything is silent, and nothing fails.
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    QVERIFY(!audio::Open());
    QVERIFY(!audio::PlayMusic(sound + "101.mid"));
    audio::EffectPlayer player(audio::MixerEffectDevice(), sound);
    for (int e = 0; e <= 4; ++e) player.Play(e);
    audio::CloseAll();
    qputenv("SDL_AUDIODRIVER", driver);

    QVERIFY2(audio::Open(), "SDL_AUDIODRIVER=dummy should give a device");
    QVERIFY(audio::Open());  // a second call keeps the open device
  }
  void cleanup() {
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) return;  // closed by the last case
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }

  void soundFolderIsBesideTheProgram() {
    QCOMPARE(audio::SoundFolder(), QCoreApplication::applicationDirPath() + "/sound/");
  }

  // Every effect starts on the same channel, so a second one cuts off the first.
  void effectsShareOneChannel() {
    audio::EffectPlayer player(audio::MixerEffectDevice(), sound);
    player.Play(SoundWin);
    QCOMPARE(Mix_Playing(-1), 1);
    player.Play(SoundGameOver);
    player.Play(SoundNewGame);
    QCOMPARE(Mix_Playing(-1), 1);
    // A number outside 0..4 leaves the playing effect alone.
    player.Play(5);
    QCOMPARE(Mix_Playing(-1), 1);
  }

  // A file that is not a WAV decodes to nothing: silent, and the effect playing goes on.
  void brokenFileIsSilent() {
    QTemporaryDir dir;
    QFile f(dir.path() + "/bomb.wav");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a wave file at all");
    f.close();
    QVERIFY(QFile::copy(sound + "win.wav", dir.path() + "/win.wav"));
    audio::EffectPlayer player(audio::MixerEffectDevice(), dir.path() + "/");
    player.Play(SoundBomb);
    QCOMPARE(Mix_Playing(-1), 0);
    player.Play(SoundWin);
    player.Play(SoundBomb);
    QCOMPARE(Mix_Playing(-1), 1);
  }

  // The program's own service looks beside the test executable, where there is no sound
  // folder: silence.
  void programServiceWithoutFolderIsSilent() {
    QVERIFY(!QFileInfo::exists(audio::SoundFolder() + "bomb.wav"));
    audio::Effects().Play(SoundBomb);
    QCOMPARE(Mix_Playing(-1), 0);
  }

  // MIDI tracks play through one synthesiser, made with its soundfont at the first of them,
  // and it starts no threads of its own (the soundfont's loading would start one per core).
  // Runs before every other MIDI track of this test.
  void synthesiserIsMadeOnceAndStartsNoThreads() {
    QCOMPARE(audio::SoundFontLoads(), 0);
    QTemporaryDir dir;
    for (const char* f : {"101.mid", "103.mid"}) QVERIFY(QFile::copy(sound + f, dir.filePath(f)));
    const auto threads = [] { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    QVERIFY(audio::WaitForMusic());  // the worker is running
    const qsizetype before = threads();
    for (const char* f : {"101.mid", "103.mid", "101.mid"}) {
      QVERIFY(audio::PlayMusic(dir.filePath(f)));
      QCOMPARE(audio::PlayingMusic(), audio::MusicKind::Synthesiser);
    }
    QCOMPARE(audio::SoundFontLoads(), 1);
    QCOMPARE(threads(), before);
  }

  void musicReplacesTheTrackPlaying() {
    QVERIFY(audio::PlayMusic(sound + "101.mid"));
    QVERIFY(audio::MusicPlaying());
    QVERIFY(audio::PlayMusic(sound + "105.mid"));
    QVERIFY(audio::MusicPlaying());
    // A missing file stops the old track.
    QVERIFY(!audio::PlayMusic(sound + "100.mid"));
    QVERIFY(!audio::MusicPlaying());
    // So does a file that is no MIDI file.
    QVERIFY(audio::PlayMusic(sound + "102.mid"));
    QVERIFY(!audio::PlayMusic(sound));  // the folder itself
    QVERIFY(!audio::MusicPlaying());
  }

  // A track plays its recording where the folder has one, and is synthesised from its MIDI
  // file where it has not; a broken recording falls back to the MIDI file.
  void recordingWhereThereIsOne() {
    QTemporaryDir dir;
    for (const char* f : {"101.mid", "101.ogg", "102.mid"}) QVERIFY(QFile::copy(sound + f, dir.filePath(f)));
    QFile broken(dir.filePath("102.ogg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("OggS, but no more");
    broken.close();
    QVERIFY(audio::PlayMusic(dir.filePath("101.mid")));
    QCOMPARE(audio::PlayingMusic(), audio::MusicKind::Recording);
    QVERIFY(audio::PlayMusic(dir.filePath("102.mid")));
    QCOMPARE(audio::PlayingMusic(), audio::MusicKind::Synthesiser);
    QVERIFY(audio::PlayMusic(dir.filePath("101.mid")));
    QCOMPARE(audio::PlayingMusic(), audio::MusicKind::Recording);
  }

  // A playlist with track 102 missing: its slot is silent, and 103 still starts on time.
  void jukeboxGoesOnPastAMissingTrack() {
    QTemporaryDir dir;
    for (const char* f : {"101.mid", "103.mid"})
      QVERIFY(QFile::copy(sound + f, dir.path() + "/" + f));
    AudioMusicOutput out;
    Jukebox box(out, dir.path() + "/");
    box.Start();
    QVERIFY(audio::WaitForMusic());
    QVERIFY(audio::MusicPlaying());
    for (int i = 0; i < 68; ++i) box.Tick();
    QCOMPARE(box.Label10(), QString("2"));
    QVERIFY(audio::WaitForMusic());
    QVERIFY(!audio::MusicPlaying());
    for (int i = 0; i < 200; ++i) box.Tick();
    QCOMPARE(box.Label10(), QString("3"));
    QVERIFY(audio::WaitForMusic());
    QVERIFY(audio::MusicPlaying());
  }

  // Last: after CloseAll nothing plays and nothing fails; Open works again.
  void closedDeviceIsSilent() {
    QVERIFY(audio::PlayMusic(sound + "101.mid"));
    audio::CloseAll();
    audio::CloseAll();
    QVERIFY(!audio::PlayMusic(sound + "101.mid"));
    audio::EffectPlayer player(audio::MixerEffectDevice(), sound);
    player.Play(SoundApple);  // no device: nothing is decoded or played
    QVERIFY(audio::Open());
    player.Play(SoundApple);
    QCOMPARE(Mix_Playing(-1), 1);
    audio::CloseAll();
  }
};

QTEST_GUILESS_MAIN(AudioDeviceTest)
#include "test_audio_device.moc"
