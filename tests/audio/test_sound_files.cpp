// The files of the sound folder, read by real readers: the effects decode in SDL2_mixer and
// are clean 16-bit PCM at sensible levels; the music tracks are General MIDI files with
// several instruments and drums that SDL2_mixer loads, and rendered through FluidSynth each
// one sounds and lasts about its slot in the launcher's schedule; their recordings decode in
// SDL2_mixer, last as long as the MIDI file sounds and play at its level.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "common/audio.h"

namespace {

const QString kSound = QStringLiteral(LT_SOURCE_DIR "/sound/");
const QString kSoundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

quint32 Le(const QByteArray& b, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[at + i]);
  return v;
}
quint32 Be(const QByteArray& b, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<quint8>(b[at + i]);
  return v;
}

// A 16-bit PCM WAV file.
struct Wav {
  bool ok = false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<qint16> samples;  // interleaved
  double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
  // Seconds up to the last sample louder than `db` dBFS.
  double AudibleSeconds(double db) const {
    const double threshold = 32768.0 * std::pow(10.0, db / 20.0);
    for (std::size_t i = samples.size(); i-- > 0;)
      if (std::abs(samples[i]) > threshold) return double(i / channels) / rate;
    return 0;
  }
  int Peak() const {
    int peak = 0;
    for (qint16 s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
  }
  double RmsDb(std::size_t from, std::size_t to) const {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return 10 * std::log10(sum / double(std::max<std::size_t>(1, to - from)) / (32768.0 * 32768.0));
  }
};

Wav ReadWav(const QString& path) {
  Wav w;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return w;
  const QByteArray b = f.readAll();
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return w;
  qsizetype at = 12;
  bool fmt = false;
  while (at + 8 <= b.size()) {
    const QByteArray id = b.mid(at, 4);
    const qsizetype len = Le(b, at + 4, 4);
    const qsizetype body = at + 8;
    if (id == "fmt ") {
      w.format = int(Le(b, body, 2));
      w.channels = int(Le(b, body + 2, 2));
      w.rate = int(Le(b, body + 4, 4));
      w.bits = int(Le(b, body + 14, 2));
      fmt = true;
    } else if (id == "data" && fmt && w.bits == 16) {
      const qsizetype n = std::min(len, b.size() - body) / 2;
      w.samples.resize(std::size_t(n));
      for (qsizetype i = 0; i < n; ++i) w.samples[std::size_t(i)] = qint16(Le(b, body + 2 * i, 2));
      w.ok = true;
    }
    at = body + len + (len & 1);
  }
  return w;
}

// What the music files hold: the format, the programs used, whether channel 10 has notes and
// the key signature.
struct Midi {
  bool ok = false;
  int format = -1, tracks = 0;
  std::set<int> programs;
  int drumNotes = 0, notes = 0;
  QByteArray keySignature;
};

Midi ReadMidi(const QString& path) {
  Midi m;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return m;
  const QByteArray b = f.readAll();
  if (!b.startsWith("MThd")) return m;
  m.format = int(Be(b, 8, 2));
  m.tracks = int(Be(b, 10, 2));
  qsizetype at = 14;
  for (int t = 0; t < m.tracks; ++t) {
    if (b.mid(at, 4) != "MTrk") return m;
    const qsizetype end = at + 8 + Be(b, at + 4, 4);
    qsizetype i = at + 8;
    int status = 0;
    auto varLen = [&] {
      quint32 v = 0;
      while (i < end) {
        const quint8 c = quint8(b[i++]);
        v = (v << 7) | (c & 0x7f);
        if (!(c & 0x80)) break;
      }
      return v;
    };
    while (i < end) {
      varLen();
      quint8 c = quint8(b[i]);
      if (c == 0xff) {
        const quint8 type = quint8(b[i + 1]);
        i += 2;
        const quint32 len = varLen();
        if (type == 0x59) m.keySignature = b.mid(i, len);
        i += len;
        continue;
      }
      if (c == 0xf0 || c == 0xf7) {
        ++i;
        i += varLen();
        continue;
      }
      if (c & 0x80) {
        status = c;
        ++i;
      }
      const int kind = status & 0xf0, channel = status & 0x0f;
      if (kind == 0xc0 || kind == 0xd0) {
        if (kind == 0xc0) m.programs.insert(quint8(b[i]));
        i += 1;
      } else {
        if (kind == 0x90 && quint8(b[i + 1]) > 0) {
          ++m.notes;
          if (channel == 9) ++m.drumNotes;
        }
        i += 2;
      }
    }
    at = end;
  }
  m.ok = true;
  return m;
}

// The slot of each track in the launcher's schedule, in seconds.
const std::map<QString, int> kSlots = {{"101", 68},  {"102", 200}, {"103", 128},
                                       {"104", 201}, {"105", 146}, {"106", 160},
                                       {"107", 115}, {"108", 163}, {"109", 216}};

}  // namespace

class SoundFilesTest : public QObject {
  Q_OBJECT

  QTemporaryDir renders;
  std::map<QString, Wav> rendered;  // track -> its rendering, made once for all rows
  bool renderedAll = false;

  // Renders the nine tracks in parallel at a low sample rate.
  void RenderAll(const QString& fluidsynth) {
    if (renderedAll) return;
    renderedAll = true;
    std::vector<std::pair<QString, std::unique_ptr<QProcess>>> jobs;
    for (const auto& [track, slot] : kSlots) {
      auto p = std::make_unique<QProcess>();
      p->setProcessChannelMode(QProcess::MergedChannels);
      p->start(fluidsynth, {"-ni", "-q", "-g", "0.5", "-r", "11025", "-O", "s16", "-T", "wav", "-F",
                            renders.filePath(track + ".wav"), kSoundFont, kSound + track + ".mid"});
      jobs.emplace_back(track, std::move(p));
    }
    for (auto& [track, p] : jobs) {
      p->waitForFinished(120000);
      rendered[track] = ReadWav(renders.filePath(track + ".wav"));
    }
  }

 private slots:
  void initTestCase() {
    QVERIFY(renders.isValid());
    QVERIFY2(lt::audio::Open(), "SDL_AUDIODRIVER=dummy should give a device");
    // SDL2_mixer's own MIDI player, which the tracks are checked against, wants the soundfont.
    if (QFileInfo(kSoundFont).isFile()) Mix_SetSoundFonts(QFile::encodeName(kSoundFont).constData());
  }
  void cleanupTestCase() { lt::audio::CloseAll(); }

  void effects_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("seconds");
    QTest::newRow("apple") << "apple.wav" << 0.25;
    QTest::newRow("win") << "win.wav" << 1.0;
    QTest::newRow("bomb") << "bomb.wav" << 0.12;
    QTest::newRow("gameover") << "gameover.wav" << 1.5;
    QTest::newRow("newgame") << "newgame.wav" << 1.2;
  }
  void effects() {
    QFETCH(QString, file);
    QFETCH(double, seconds);
    const Wav w = ReadWav(kSound + file);
    QVERIFY(w.ok);
    QCOMPARE(w.format, 1);  // PCM
    QCOMPARE(w.bits, 16);
    QCOMPARE(w.rate, 44100);
    QVERIFY(w.channels == 1 || w.channels == 2);
    QVERIFY2(std::abs(w.Seconds() - seconds) <= seconds * 0.25, qPrintable(QString::number(w.Seconds())));
    // Loud enough to hear, never clipped.
    QVERIFY2(w.Peak() > 32768 / 4, qPrintable(QString::number(w.Peak())));
    QVERIFY2(w.Peak() < 32000, qPrintable(QString::number(w.Peak())));
    // It starts and ends at silence, so it does not click.
    const std::size_t edge = std::size_t(w.channels) * 8;
    for (std::size_t i = 0; i < edge; ++i) {
      QVERIFY(std::abs(w.samples[i]) < 300);
      QVERIFY(std::abs(w.samples[w.samples.size() - 1 - i]) < 300);
    }
    // SDL2_mixer decodes it.
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(kSound + file).constData());
    QVERIFY2(chunk, Mix_GetError());
    QVERIFY(chunk->alen > 0);
    Mix_FreeChunk(chunk);
  }

  void tracks_data() {
    QTest::addColumn<QString>("track");
    QTest::addColumn<int>("slot");
    for (const auto& [track, slot] : kSlots) QTest::newRow(qPrintable(track)) << track << slot;
  }

  // Standard MIDI files of format 1, with several General MIDI instruments and drums on
  // channel 10, that SDL2_mixer loads as MIDI music.
  void tracks() {
    QFETCH(QString, track);
    const QString path = kSound + track + ".mid";
    const Midi m = ReadMidi(path);
    QVERIFY(m.ok);
    QCOMPARE(m.format, 1);
    QVERIFY(m.tracks >= 5);
    QVERIFY2(m.programs.size() >= 4, qPrintable(QString::number(m.programs.size())));
    QVERIFY(m.drumNotes > 100);
    QVERIFY(m.notes - m.drumNotes > 300);
    if (!QFileInfo(kSoundFont).isFile()) QSKIP("no General MIDI soundfont");
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(path).constData());
    QVERIFY2(music, Mix_GetError());
    QCOMPARE(Mix_GetMusicType(music), MUS_MID);
    Mix_FreeMusic(music);
  }

  // Nine different pieces: no two share a key.
  void tracksAreInDifferentKeys() {
    std::set<QByteArray> keys;
    for (const auto& [track, slot] : kSlots) {
      const Midi m = ReadMidi(kSound + track + ".mid");
      QCOMPARE(m.keySignature.size(), 2);
      keys.insert(m.keySignature);
    }
    QCOMPARE(keys.size(), kSlots.size());
  }

  // The recording of each track: Ogg Vorbis that SDL2_mixer decodes, as long as the MIDI file
  // sounds (rendered through FluidSynth here), at the level the synthesiser plays it (its gain
  // 0.45 against the 0.5 here), and without clipping.
  void recordings_data() { tracks_data(); }
  void recordings() {
    QFETCH(QString, track);
    QFETCH(int, slot);
    const QString path = kSound + track + ".ogg";
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(path).constData());
    QVERIFY2(music, Mix_GetError());
    QCOMPARE(Mix_GetMusicType(music), MUS_OGG);
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    QVERIFY2(seconds >= slot - 15 && seconds <= slot + 2, qPrintable(QString::number(seconds)));
    // Decoded whole, as the device plays it: 16-bit stereo at 44.1 kHz.
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    QVERIFY2(chunk, Mix_GetError());
    Wav w;
    w.ok = true;
    w.channels = 2;
    w.rate = lt::audio::kMusicRate;
    const auto* pcm = reinterpret_cast<const qint16*>(chunk->abuf);
    w.samples.assign(pcm, pcm + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    QVERIFY2(w.Peak() < 32700, qPrintable(QString::number(w.Peak())));
    const double audible = w.AudibleSeconds(-50);
    const std::size_t end = std::size_t(audible) * std::size_t(w.rate * w.channels);
    const double rms = w.RmsDb(0, end);
    const QString fluidsynth = QStandardPaths::findExecutable("fluidsynth");
    if (fluidsynth.isEmpty()) QSKIP("the fluidsynth program is not installed");
    if (!QFileInfo(kSoundFont).isFile()) QSKIP("no General MIDI soundfont");
    RenderAll(fluidsynth);
    const Wav& midi = rendered[track];
    QVERIFY(midi.ok);
    const double midiAudible = midi.AudibleSeconds(-50);
    QVERIFY2(std::abs(audible - midiAudible) < 1.0, qPrintable(QString("%1 against %2").arg(audible).arg(midiAudible)));
    const double midiRms = midi.RmsDb(0, std::size_t(midiAudible) * std::size_t(midi.rate * midi.channels));
    const double gain = 20 * std::log10(0.45 / 0.5);
    QVERIFY2(std::abs(rms - (midiRms + gain)) < 1.0, qPrintable(QString("%1 dB against %2 dB").arg(rms).arg(midiRms + gain)));
  }

  void tracksSoundForTheirSlot_data() { tracks_data(); }
  void tracksSoundForTheirSlot() {
    QFETCH(QString, track);
    QFETCH(int, slot);
    const QString fluidsynth = QStandardPaths::findExecutable("fluidsynth");
    if (fluidsynth.isEmpty()) QSKIP("the fluidsynth program is not installed");
    if (!QFileInfo(kSoundFont).isFile()) QSKIP("no General MIDI soundfont");
    RenderAll(fluidsynth);
    const Wav& w = rendered[track];
    QVERIFY(w.ok);
    // The music lasts about its slot: up to 15 s shorter, at most 2 s longer (its last notes
    // fading away under -50 dBFS do not count).
    const double audible = w.AudibleSeconds(-50);
    QVERIFY2(audible >= slot - 15 && audible <= slot + 2, qPrintable(QString::number(audible)));
    // It sounds throughout, at a sensible level, without clipping.
    const std::size_t perSecond = std::size_t(w.rate * w.channels);
    const std::size_t end = std::size_t(audible) * perSecond;
    for (std::size_t from = 0; from + 10 * perSecond <= end; from += 10 * perSecond)
      QVERIFY2(w.RmsDb(from, from + 10 * perSecond) > -45,
               qPrintable(QString("silent at %1 s").arg(from / perSecond)));
    const double rms = w.RmsDb(0, end);
    QVERIFY2(rms > -32 && rms < -18, qPrintable(QString::number(rms)));
    QVERIFY2(w.Peak() < 32000, qPrintable(QString::number(w.Peak())));
  }
};

QTEST_GUILESS_MAIN(SoundFilesTest)
#include "test_sound_files.moc"
