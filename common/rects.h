#pragma once
// Rectangle records and the two overlap tests on them. A record is four 32-bit signed
// integers: left, top, width and height. Sums are taken without overflow, so a rectangle
// reaching past the largest 32-bit number still compares by its true right or bottom edge.
#include <cstdint>

namespace lt {

struct RectRecord {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// True when p and q overlap, every comparison strict: q.left < p.left + p.width,
// p.left < q.left + q.width, q.top < p.top + p.height and p.top < q.top + q.height.
// Rectangles that only touch do not overlap. Sizes are taken as they are: a rectangle of
// zero width still overlaps one that reaches past it on both sides, and a negative width
// is not turned round.
bool RectsOverlap(const RectRecord& p, const RectRecord& q);

// True when q.top <= p.top + p.height, q.left < p.left + p.width and
// p.left < q.left + q.width: q shares columns with p and its top is not below p's bottom.
bool RectsOverlapAbove(const RectRecord& p, const RectRecord& q);

}  // namespace lt
