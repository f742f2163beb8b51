#pragma once
// A picture is a shared, immutable object. Banks hand out the same object every time, and
// two pictures are the same when they are the same object, never when their pixels match.
#include <QPixmap>
#include <memory>

namespace lt {

using Picture = std::shared_ptr<const QPixmap>;

inline bool SamePicture(const Picture& a, const Picture& b) { return a == b; }

}  // namespace lt
