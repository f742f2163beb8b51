// The launcher's time to its first shown window, against the floor: a bare Qt frameless window
// showing one picture. Each iteration starts the program afresh (offscreen platform, SDL's
// dummy audio driver), which reports from inside when its first window has been exposed and
// painted (first_window_report.cpp). The time of an iteration is from just before main;
// `from_exec_ms` counts from the start of the process, with the loading of its libraries.
// The launcher's row gives the floor measured in the same iterations and the ratio beside it.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Start {
  double fromMain = -1;  // seconds
  double fromExec = -1;
};

std::string BesideMe(const char* name) {
  char self[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir(self, n > 0 ? std::size_t(n) : 0);
  return dir.substr(0, dir.rfind('/') + 1) + name;
}

double Monotonic() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + now.tv_nsec * 1e-9;
}

// Starts the program and reads its report; a program that reports nothing gives -1.
Start Run(const std::string& program) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("QT_QPA_PLATFORM=", 0) && v.rfind("SDL_AUDIODRIVER=", 0) && v.rfind("LT_FIRST_WINDOW_FD=", 0))
      env.push_back(v);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back("LT_FIRST_WINDOW_FD=" + std::to_string(pipeFds[1]));
  std::vector<char*> envp;
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  // The programs' own messages would only clutter the table.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const double spawned = Monotonic();
  const bool started = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&quiet);
  close(pipeFds[1]);
  Start result;
  char line[128] = {};
  std::size_t got = 0;
  for (ssize_t n; started && got < sizeof line - 1 && (n = read(pipeFds[0], line + got, sizeof line - 1 - got)) > 0;)
    got += std::size_t(n);
  close(pipeFds[0]);
  long long fromMain = 0, at = 0;
  if (started && std::sscanf(line, "%lld %lld", &fromMain, &at) == 2) {
    result.fromMain = fromMain * 1e-9;
    result.fromExec = at * 1e-9 - spawned;
  }
  if (started) waitpid(pid, nullptr, 0);
  return result;
}

void Measure(benchmark::State& state, const char* program, bool withFloor) {
  const std::string path = BesideMe(program), floor = BesideMe("lt_floor_window");
  double fromMain = 0, fromExec = 0, floorMain = 0;
  int runs = 0;
  for (auto _ : state) {
    const Start s = Run(path);
    if (s.fromMain < 0) {
      state.SkipWithError("the program reported no window");
      return;
    }
    state.SetIterationTime(s.fromMain);
    fromMain += s.fromMain;
    fromExec += s.fromExec;
    if (withFloor) {
      state.PauseTiming();
      floorMain += Run(floor).fromMain;
      state.ResumeTiming();
    }
    ++runs;
  }
  if (!runs) return;
  state.counters["from_exec_ms"] = 1e3 * fromExec / runs;
  if (withFloor) {
    state.counters["floor_ms"] = 1e3 * floorMain / runs;
    state.counters["x_floor"] = fromMain / floorMain;
  }
}

void BM_FirstWindowFloor(benchmark::State& state) { Measure(state, "lt_floor_window", false); }
BENCHMARK(BM_FirstWindowFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FirstWindowLauncher(benchmark::State& state) { Measure(state, "lt_bench_launcher", true); }
BENCHMARK(BM_FirstWindowLauncher)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
