/*
 * Turns the collision scene about the coordinate axes. A Rotation works out its cosine and sine
 * once, and apply turns one point with them. turnScene passes every scene point through
 * forEachScenePoint: both model copies' rows 1 to their counts, the axes' ends, and each path's
 * centre, line ends and arrow tip. Coordinates go by reference, so each point is turned in place.
 * The two-rotation form applies both turns to a point before moving on to the next one.
 */
#include "scene_rotation.h"

#include "collision_scene.h"
#include "portable_math.h"

namespace spherion {

Rotation::Rotation(Axis a, double angle)
    : axis(a), cosine(portable::cos(angle)), sine(portable::sin(angle))
{}

void Rotation::apply(double& x, double& y, double& z) const
{
  // Each case keeps one new coordinate in a temporary, so the second formula still reads the
  // unturned value.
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
      turn(table[i][1], table[i][2], table[i][3]);
  };
  const auto turnPoint = [&](Vec3& p) { turn(p.x, p.y, p.z); };
  turnRows(scene.model.pointsA, scene.model.pointCountA);
  turnRows(scene.model.pointsB, scene.model.pointCountB);
  for (AxisLine* axis : {&scene.axisX, &scene.axisY, &scene.axisZ}) {
    turnPoint(axis->from);
    turnPoint(axis->to);
  }
  for (ScenePath* path : {&scene.pathA, &scene.pathB}) {
    turnPoint(path->centre);
    turnPoint(path->beforeEnd);
    turnPoint(path->afterEnd);
    turnPoint(path->velocityEnd);
  }
}

} // namespace

void turnScene(CollisionScene& scene, const Rotation& r)
{
  forEachScenePoint(scene, [&](double& x, double& y, double& z) { r.apply(x, y, z); });
}

void turnScene(CollisionScene& scene, const Rotation& first, const Rotation& then)
{
  forEachScenePoint(scene, [&](double& x, double& y, double& z) {
    first.apply(x, y, z);
    then.apply(x, y, z);
  });
}

} // namespace spherion
