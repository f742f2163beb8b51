#include "common/files.h"

#include <QFile>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lt {

namespace {

// A descriptor for reading the path, open only when the path is a regular file. The open
// does not block, and the descriptor is checked once more, so a FIFO swapped in after the
// first look is closed again unread.
int OpenRegularFile(const QString& path) {
  if (KindOfPath(path) != PathKind::RegularFile) return -1;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

PathKind KindOfPath(const QString& path) {
  if (path.isEmpty()) return PathKind::Absent;
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return PathKind::Absent;
  return S_ISREG(st.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

bool CanReadRegularFile(const QString& path) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::optional<QByteArray> ReadRegularFile(const QString& path) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return std::nullopt;
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

bool CommitRegularFile(const QString& path, const QByteArray& bytes) {
  if (KindOfPath(path) == PathKind::Other) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // An uncommitted file is discarded when it goes out of scope.
  return file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace lt
