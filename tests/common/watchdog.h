#pragma once
// Runs a call that might block on a FIFO on a thread of its own, and gives up after a time:
// a test of something that must never wait for a FIFO fails instead of hanging when it does.
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <unistd.h>

namespace lt::testing {

// True when `call` returned within `limit`. Otherwise both ends of the FIFO at `fifo` are
// opened once, which releases a call blocked in opening it, and false is returned after
// the call has come back.
inline bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& call,
                           const QString& fifo) {
  std::future<void> done = std::async(std::launch::async, call);
  if (done.wait_for(limit) == std::future_status::ready) {
    done.get();
    return true;
  }
  const QByteArray path = QFile::encodeName(fifo);
  while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    for (int mode : {O_RDONLY, O_WRONLY}) {
      const int fd = ::open(path.constData(), mode | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }
  done.get();
  return false;
}

}  // namespace lt::testing
