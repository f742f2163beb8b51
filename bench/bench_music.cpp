// The music's cost. For each way a track can play (its rendered recording, or its MIDI file
// through the synthesiser), the CPU the whole process spends on one second of music while
// nothing else runs, as a per cent of one core (`cpu_pct`): the music plays on SDL's dummy
// audio driver, which mixes in real time, while the benchmark's thread sleeps. Then the
// synthesiser rendering offline as fast as it can (`of_realtime_pct`: its time per second of
// music), and a track switch as the launcher's tick makes it on the GUI thread: the time until
// the call returns, with the time until the new track sounds beside it (`until_playing_ms`).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>
#include <thread>

#include "common/audio.h"
#include "launcher/audio_music_output.h"

namespace {

const QString kSound = QStringLiteral(LT_SOURCE_DIR "/sound/");

double ProcessCpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

// A sound folder with the tracks 101 and 102: their MIDI files, and with `recordings` their
// rendered recordings too.
QString Folder(QTemporaryDir& dir, bool recordings) {
  for (const char* track : {"101", "102"})
    for (const char* kind : {".mid", ".ogg"})
      if (recordings || QString(kind) == ".mid") QFile::copy(kSound + track + kind, dir.filePath(QString(track) + kind));
  return dir.path() + "/";
}

void MusicCpu(benchmark::State& state, bool recordings, lt::audio::MusicKind expected) {
  QTemporaryDir dir;
  const QString folder = Folder(dir, recordings);
  if (!lt::audio::Open() || !lt::audio::PlayMusic(folder + "101.mid") || lt::audio::PlayingMusic() != expected) {
    state.SkipWithError("the track does not play");
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // past the track's first buffers
  double cpu = 0;
  for (auto _ : state) {
    const double before = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += (ProcessCpuSeconds() - before) / wall;
    state.SetIterationTime(wall);
  }
  state.counters["cpu_pct"] = 100 * cpu / double(state.iterations());
  lt::audio::CloseAll();
}

void BM_MusicCpuRecording(benchmark::State& state) { MusicCpu(state, true, lt::audio::MusicKind::Recording); }
BENCHMARK(BM_MusicCpuRecording)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MusicCpuSynthesiser(benchmark::State& state) { MusicCpu(state, false, lt::audio::MusicKind::Synthesiser); }
BENCHMARK(BM_MusicCpuSynthesiser)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SynthesiserOffline(benchmark::State& state) {
  double seconds = 0, music = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::int16_t> samples = lt::audio::RenderMidi(kSound + "101.mid");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    music += double(samples.size()) / 2 / lt::audio::kMusicRate;
  }
  state.counters["of_realtime_pct"] = music > 0 ? 100 * seconds / music : 0;
}
BENCHMARK(BM_SynthesiserOffline)->Unit(benchmark::kMillisecond)->Iterations(3);

void TrackSwitch(benchmark::State& state, bool recordings) {
  QTemporaryDir dir;
  const QString folder = Folder(dir, recordings);
  if (!lt::audio::Open()) {
    state.SkipWithError("no audio device");
    return;
  }
  lt::AudioMusicOutput out;
  lt::audio::PlayMusic(folder + "102.mid");  // the synthesiser and soundfont are ready
  double untilPlaying = 0;
  int track = 0;
  for (auto _ : state) {
    const QString path = folder + (track++ % 2 ? "102.mid" : "101.mid");
    const auto start = std::chrono::steady_clock::now();
    out.Play(path);
    const auto returned = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(returned - start).count());
    lt::audio::WaitForMusic();
    untilPlaying += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["until_playing_ms"] = 1e3 * untilPlaying / double(state.iterations());
  lt::audio::CloseAll();
}

void BM_TrackSwitchRecording(benchmark::State& state) { TrackSwitch(state, true); }
BENCHMARK(BM_TrackSwitchRecording)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

void BM_TrackSwitchSynthesiser(benchmark::State& state) { TrackSwitch(state, false); }
BENCHMARK(BM_TrackSwitchSynthesiser)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
