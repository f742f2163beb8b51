#pragma once
// Files opened only when they are regular files. A FIFO, a device or a folder at a path is
// never opened, so no read waits for a writer and no open wakes a device.
#include <QByteArray>
#include <QString>
#include <optional>

namespace lt {

enum class PathKind {
  Absent,       // nothing there (or the path cannot be looked at)
  RegularFile,  // a regular file, directly or through symbolic links
  Other,        // a folder, a FIFO, a device, a socket
};

// What is at the path, found without opening it.
PathKind KindOfPath(const QString& path);

// Whether the path is a regular file that can be opened for reading; it is opened and
// closed again.
bool CanReadRegularFile(const QString& path);

// The bytes of a regular file; nothing when the path is not a regular file or cannot be
// read.
std::optional<QByteArray> ReadRegularFile(const QString& path);

// Replaces the file at the path with `bytes` in one step: the bytes go into a new file in
// the same folder, which then takes the path's place, so the path holds either the old
// content or the new, never a part. Refused (false, nothing written) when something other
// than a regular file is at the path; false also when the folder is missing or the write
// fails, and then the path is unchanged.
bool CommitRegularFile(const QString& path, const QByteArray& bytes);

}  // namespace lt
