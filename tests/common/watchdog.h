#pragma once
// A guard for calls that must never wait for a FIFO: the call runs on the caller's thread
// (so it may be a click on a window) while a guard thread watches the time. When the call
// is still running after the limit, the guard opens both ends of the FIFO, which releases a
// call blocked in opening it or reading from it, and the test fails instead of hanging.
#include <QFile>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <thread>
#include <unistd.h>

namespace lt::testing {

// True when `call` returned within `limit`, false when the guard had to release it.
inline bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& call,
                           const QString& fifo) {
  std::atomic<bool> done{false};
  std::atomic<bool> released{false};
  const QByteArray path = QFile::encodeName(fifo);
  std::thread guard([&] {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done) {
      if (std::chrono::steady_clock::now() >= deadline) {
        released = true;
        for (int mode : {O_RDONLY, O_WRONLY}) {
          const int fd = ::open(path.constData(), mode | O_NONBLOCK);
          if (fd >= 0) ::close(fd);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  call();
  done = true;
  guard.join();
  return !released;
}

}  // namespace lt::testing
