#include "scene_rotation.h"

#include "sim_state.h"

#include <algorithm>
#include <cmath>

namespace spherion {

Rotation::Rotation(Axis a, double angle) : axis(a), cosine(std::cos(angle)), sine(std::sin(angle))
{
}

void Rotation::apply(double& x, double& y, double& z) const
{
  const double c = cosine, s = sine;
  switch (axis) {
  case Axis::X: {
    const double ny = y * c - z * s;
    z = y * s + z * c;
    y = ny;
    break;
  }
  case Axis::Y: {
    const double nx = x * c + z * s;
    z = -x * s + z * c;
    x = nx;
    break;
  }
  case Axis::Z: {
    const double nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
    break;
  }
  }
}

namespace {

template <typename Turn>
void forEachScenePoint(SimState& s, Turn&& turn)
{
  const auto turnRows = [&](std::vector<ModelPointRow>& table, int count) {
    const std::size_t rows = static_cast<std::size_t>(std::clamp(count, 0, kModelCapacity));
    for (std::size_t i = 1; i <= rows; ++i)
      turn(table[i]);
  };
  turnRows(s.modelPointsA, s.pointCountA);
  turnRows(s.modelPointsB, s.pointCountB);
  for (auto* axis : {&s.axisX, &s.axisY, &s.axisZ}) {
    turn((*axis)[1]);
    turn((*axis)[2]);
  }
  for (auto* path : {&s.pathA, &s.pathB})
    for (std::size_t p = 1; p <= 3; ++p)
      turn((*path)[p]);
}

} // namespace

void turnScene(SimState& s, const Rotation& r)
{
  forEachScenePoint(s, [&](auto& p) { r.apply(p[1], p[2], p[3]); });
}

void turnScene(SimState& s, const Rotation& first, const Rotation& then)
{
  forEachScenePoint(s, [&](auto& p) {
    first.apply(p[1], p[2], p[3]);
    then.apply(p[1], p[2], p[3]);
  });
}

} // namespace spherion
