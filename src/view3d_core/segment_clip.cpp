#include "segment_clip.h"

#include <cmath>

namespace spherion {

bool clipSegment(Segment& s, const ClipBox& box)
{
  if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) ||
      !std::isfinite(s.y2))
    return false;
  const bool inside1 = s.x1 >= box.left && s.x1 <= box.right && s.y1 >= box.top &&
                       s.y1 <= box.bottom;
  const bool inside2 = s.x2 >= box.left && s.x2 <= box.right && s.y2 >= box.top &&
                       s.y2 <= box.bottom;
  if (inside1 && inside2)
    return true;

  // Liang-Barsky: the segment is p(t) = p1 + t (p2 - p1), 0 <= t <= 1; each box edge
  // narrows the range of t that stays inside.
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - box.left, box.right - s.x1, s.y1 - box.top, box.bottom - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0)
        return false; // parallel to this edge and outside it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1)
        return false;
      if (t > t0)
        t0 = t;
    } else {
      if (t < t0)
        return false;
      if (t < t1)
        t1 = t;
    }
  }
  // Ends that lie inside stay exactly where they were.
  const Segment original = s;
  if (!inside1) {
    s.x1 = original.x1 + t0 * dx;
    s.y1 = original.y1 + t0 * dy;
  }
  if (!inside2) {
    s.x2 = original.x1 + t1 * dx;
    s.y2 = original.y1 + t1 * dy;
  }
  return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
         std::isfinite(s.y2);
}

} // namespace spherion
