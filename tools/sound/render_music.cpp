// Renders the nine music tracks, "101.mid" .. "109.mid" of a sound folder, into the recordings
// the launcher plays, "101.ogg" .. "109.ogg": each through the synthesiser of the audio back end,
// with the settings and soundfont it plays MIDI with, then encoded by oggenc (vorbis-tools) at
// quality 4. A track that does not render is left alone.
//
// Usage: render_music <sound folder>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "common/audio.h"
#include "output_folder.h"

namespace {

// 16-bit stereo PCM at the music's rate.
bool WriteWav(const QString& path, const std::vector<std::int16_t>& samples) {
  const auto le = [](quint32 v, int bytes) {
    QByteArray b;
    for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xff));
    return b;
  };
  const quint32 data = quint32(samples.size() * 2);
  const int rate = lt::audio::kMusicRate;
  QByteArray head = "RIFF" + le(36 + data, 4) + "WAVE";
  head += "fmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(rate, 4) + le(rate * 4, 4) + le(4, 2) + le(16, 2);
  head += "data" + le(data, 4);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(head);
  f.write(reinterpret_cast<const char*>(samples.data()), qint64(data));
  return f.error() == QFile::NoError;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = OutputFolder(argc, argv);
  if (folder.empty()) return 2;
  QCoreApplication app(argc, argv);
  QTemporaryDir work;
  int failed = 0;
  for (int track = 101; track <= 109; ++track) {
    const QString base = QString::fromStdString(folder) + QString::number(track);
    const std::vector<std::int16_t> samples = lt::audio::RenderMidi(base + ".mid");
    const QString wav = work.filePath(QString::number(track) + ".wav");
    if (samples.empty() || !WriteWav(wav, samples)) {
      std::fprintf(stderr, "%d.mid: not rendered\n", track);
      ++failed;
      continue;
    }
    const int encoded = QProcess::execute("oggenc", {"-Q", "-q", "4", "-o", base + ".ogg", wav});
    if (encoded != 0) {
      std::fprintf(stderr, "%d.ogg: oggenc failed\n", track);
      ++failed;
      continue;
    }
    std::printf("%d.ogg: %.1f s\n", track, double(samples.size()) / 2 / lt::audio::kMusicRate);
  }
  return failed ? 1 : 0;
}
