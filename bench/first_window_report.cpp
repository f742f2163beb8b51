// Linked into a program that is measured for its start: when the environment variable
// LT_FIRST_WINDOW_FD names an open file descriptor, the program writes one line there once its
// first window has been exposed and painted, and ends at once:
//   <nanoseconds from just before main> <CLOCK_MONOTONIC nanoseconds at that moment>
// Without the variable it changes nothing.
#include <QCoreApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Static initialisation of this program: after the shared libraries loaded, just before main.
const auto g_start = std::chrono::steady_clock::now();

class FirstWindowReport final : public QObject {
 public:
  explicit FirstWindowReport(int fd) : fd_(fd) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      QCoreApplication::instance()->removeEventFilter(this);
      // After the window has painted, which it does in the handling of this event.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    return false;
  }

 private:
  void Report() {
    const auto fromMain = std::chrono::steady_clock::now() - g_start;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%lld %lld\n",
                                static_cast<long long>(std::chrono::nanoseconds(fromMain).count()),
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (n > 0 && ::write(fd_, line, static_cast<std::size_t>(n)) < 0) ::_exit(1);
    ::_exit(0);
  }
  int fd_;
};

void InstallFirstWindowReport() {
  bool ok = false;
  const int fd = qEnvironmentVariableIntValue("LT_FIRST_WINDOW_FD", &ok);
  if (ok && fd > 2) QCoreApplication::instance()->installEventFilter(new FirstWindowReport(fd));
}
Q_COREAPP_STARTUP_FUNCTION(InstallFirstWindowReport)

}  // namespace
