#include "common/rects.h"

namespace lt {

namespace {

// The edge a start and an extent reach, in 64 bits.
std::int64_t End(std::int32_t start, std::int32_t extent) {
  return std::int64_t{start} + std::int64_t{extent};
}

// The two column tests that both overlap tests share.
bool ColumnsOverlap(const RectRecord& p, const RectRecord& q) {
  return q.left < End(p.left, p.width) && p.left < End(q.left, q.width);
}

}  // namespace

bool RectsOverlap(const RectRecord& p, const RectRecord& q) {
  return ColumnsOverlap(p, q) && q.top < End(p.top, p.height) && p.top < End(q.top, q.height);
}

bool RectsOverlapAbove(const RectRecord& p, const RectRecord& q) {
  return q.top <= End(p.top, p.height) && ColumnsOverlap(p, q);
}

}  // namespace lt
