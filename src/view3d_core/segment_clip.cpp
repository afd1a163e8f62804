#include "segment_clip.h"

#include <cmath>

namespace spherion {

namespace {

bool finite(const Segment& s)
{
  return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

bool inside(double x, double y, const ClipBox& box)
{
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// One edge of the box narrows the range t0 to t1 of the segment's parameter that stays on
// its inner side; p is the segment's rate toward the edge's outside, q the start's distance
// inside it. False when nothing is left.
bool narrowToEdge(double p, double q, double& t0, double& t1)
{
  if (p == 0)
    return !(q < 0); // parallel to this edge: all inside it or all outside
  const double t = q / p;
  if (p < 0) {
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
  return true;
}

} // namespace

bool clipSegment(Segment& s, const ClipBox& box)
{
  if (!finite(s))
    return false;
  const bool inside1 = inside(s.x1, s.y1, box);
  const bool inside2 = inside(s.x2, s.y2, box);
  if (inside1 && inside2)
    return true;

  // Liang-Barsky: the segment is p(t) = p1 + t (p2 - p1), 0 <= t <= 1; each box edge
  // narrows the range of t that stays inside.
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t0 = 0, t1 = 1;
  if (!narrowToEdge(-dx, s.x1 - box.left, t0, t1) || !narrowToEdge(dx, box.right - s.x1, t0, t1) ||
      !narrowToEdge(-dy, s.y1 - box.top, t0, t1) || !narrowToEdge(dy, box.bottom - s.y1, t0, t1))
    return false;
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
  return finite(s);
}

} // namespace spherion
