#include "scene_rotation.h"

#include "collision_scene.h"

#include <cmath>

namespace spherion {

Rotation::Rotation(Axis a, double angle) : axis(a), cosine(std::cos(angle)), sine(std::sin(angle))
{}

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
void forEachScenePoint(CollisionScene& scene, Turn&& turn)
{
  const auto turnRows = [&](std::vector<ModelPointRow>& table, int count) {
    for (std::size_t i = 1; i <= modelRows(count); ++i)
      turn(table[i]);
  };
  turnRows(scene.model.pointsA, scene.model.pointCountA);
  turnRows(scene.model.pointsB, scene.model.pointCountB);
  for (auto* axis : {&scene.axisX, &scene.axisY, &scene.axisZ}) {
    turn((*axis)[1]);
    turn((*axis)[2]);
  }
  for (auto* path : {&scene.pathA, &scene.pathB})
    for (std::size_t p = 1; p <= 3; ++p)
      turn((*path)[p]);
}

} // namespace

void turnScene(CollisionScene& scene, const Rotation& r)
{
  forEachScenePoint(scene, [&](auto& p) { r.apply(p[1], p[2], p[3]); });
}

void turnScene(CollisionScene& scene, const Rotation& first, const Rotation& then)
{
  forEachScenePoint(scene, [&](auto& p) {
    first.apply(p[1], p[2], p[3]);
    then.apply(p[1], p[2], p[3]);
  });
}

} // namespace spherion
