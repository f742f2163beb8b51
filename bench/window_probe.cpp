// Measures a program's start on a running X server, from outside: the time from its start to
// the mapping of its first window, then (with --idle) its CPU use while it sits idle and its
// resident memory. For the before/after tables of the README's Performance section; run it on
// an X server with no window manager (bench/measure-start.sh starts one).
//
//   lt_window_probe [--settle SECONDS] [--idle SECONDS] -- PROGRAM [ARGUMENTS...]
//
// Prints one line: first_window_s=... and, with --idle, idle_cpu_pct=... (of one core, over
// the idle seconds, after the settle seconds) rss_mb=... threads=... (at the end).
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// utime + stime of a process, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// A number field of /proc/PID/status ("VmRSS", "Threads").
long StatusField(pid_t pid, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  double settle = 2, idle = 0;
  int at = 1;
  for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
    if (at + 1 < argc && !std::strcmp(argv[at], "--settle")) settle = std::atof(argv[++at]);
    else if (at + 1 < argc && !std::strcmp(argv[at], "--idle")) idle = std::atof(argv[++at]);
  }
  if (at + 1 >= argc) {
    std::fprintf(stderr, "usage: %s [--settle S] [--idle S] -- PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X server\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  // A round trip, so the server has the mask before the program starts.
  free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

  pid_t pid = 0;
  const auto start = Clock::now();
  if (posix_spawnp(&pid, argv[at + 1], nullptr, nullptr, argv + at + 1, environ) != 0) {
    std::perror("spawn");
    return 2;
  }
  double firstWindow = -1;
  pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
  while (firstWindow < 0 && Clock::now() - start < std::chrono::seconds(20)) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
      if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
        firstWindow = std::chrono::duration<double>(Clock::now() - start).count();
      free(e);
    }
    if (firstWindow < 0) poll(&fd, 1, 100);
  }
  std::printf("first_window_s=%.4f", firstWindow);
  if (idle > 0 && firstWindow >= 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double cpu0 = CpuSeconds(pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(idle));
    const double cpu1 = CpuSeconds(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf(" idle_cpu_pct=%.2f rss_mb=%.1f threads=%ld", 100 * (cpu1 - cpu0) / wall,
                StatusField(pid, "VmRSS") / 1024.0, StatusField(pid, "Threads"));
  }
  std::printf("\n");
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  xcb_disconnect(x);
  return firstWindow >= 0 ? 0 : 1;
}
