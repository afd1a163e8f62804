#pragma once

#include "config_texts.h"
#include "sim_state.h"
#include "swept_contact.h"
#include "time_step.h"
#include "wall_rule.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace spherion {

// Vectors and counters as failed checks print them.
template <class T>
void PrintTo(const Xyz<T>& v, std::ostream* out)
{
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace spherion

namespace spherion::test {

// A double's bits, for comparing to the last bit (std::bit_cast is missing from some
// libraries the core builds with).
inline std::uint64_t bitsOf(double value)
{
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A state as start-up leaves it; the model tables are not needed by the physics.
inline SimState startedState()
{
  SimState s;
  applyStartupConstants(s);
  return s;
}

// Keeps every parameter set the set-up shows.
class RecordingObserver : public ConfigObserver {
public:
  void showConfig(const ConfigValues& values) override { shown.push_back(values); }
  std::vector<ConfigValues> shown;
};

// Counts what the step reports through its hooks.
class CountingHooks : public StepHooks {
public:
  SetUpObserver* setUpObserver() override { return &observer; }
  void afterWalls(const SimState&) override { ++wallSteps; }
  void wallRebound(const SimState&, SphereId, const WallResult&) override { ++rebounds; }
  void beforeImpact(const SimState&, const ContactResult&) override { ++touches; }
  void afterImpact(const SimState&, const ContactResult&) override { ++impacts; }
  RecordingObserver observer;
  int wallSteps = 0, rebounds = 0, touches = 0, impacts = 0;
};

// Names a table's test after its row's label: fixed from build to build, and telling.
inline constexpr auto rowLabel = [](const auto& info) { return std::string(info.param.label); };

inline bool allFinite(const Vec3& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Every number of a sphere's motion.
inline bool allFinite(const Sphere& sphere)
{
  return allFinite(sphere.position) && std::isfinite(sphere.speed) && allFinite(sphere.velocity) &&
         allFinite(sphere.direction) && std::isfinite(sphere.directionLength);
}

// Every number of the two motions equal, bit for bit (a NaN never is).
inline bool sameMotion(const SphereMotion& a, const SphereMotion& b)
{
  return a.position == b.position && a.speed == b.speed && a.velocity == b.velocity &&
         a.direction == b.direction && a.directionLength == b.directionLength;
}

// A contact with the centres at a and b (which the response moves the spheres to).
inline ContactResult contactAt(const PixelPoint& a, const PixelPoint& b)
{
  ContactResult c;
  c.contact = Contact::Crossing;
  c.tIn = 0.5;
  c.contactA = a;
  c.contactB = b;
  return c;
}

// Sets a sphere's velocity as the set-up leaves it: speed, unit direction, components.
inline void setVelocity(Sphere& sphere, double x, double y, double z)
{
  const double speed = std::sqrt(x * x + y * y + z * z);
  sphere.speed = speed;
  sphere.velocity = {x, y, z};
  sphere.direction = speed > 0 ? Vec3{x / speed, y / speed, z / speed} : Vec3{};
  sphere.directionLength = speed > 0 ? 1 : 0;
}

// Random masses over twelve decades, speeds, directions and places anywhere in the box
// (overlapping spheres included).
inline void randomise(SimState& s, std::mt19937_64& rng)
{
  std::uniform_real_distribution<double> unit(-1, 1), decade(-6, 6), speed(0, 400);
  for (Sphere& sphere : s.spheres)
    sphere.mass = std::pow(10.0, decade(rng));
  for (Sphere& sphere : s.spheres)
    sphere.speed = speed(rng);
  for (Axis axis : kAxes) {
    for (Sphere& sphere : s.spheres)
      sphere.direction[axis] = unit(rng);
    for (Sphere& sphere : s.spheres)
      sphere.position[axis] = unit(rng) * (s.traceHalf - sphere.radius);
  }
}

// A state at step n whose positions and speed tell the step apart, for the records of a run.
inline SimState stateTellingStep(std::int64_t n)
{
  SimState s;
  s.stepCount = n;
  s.a().mass = 2;
  s.b().mass = 1;
  s.a().speed = 3;
  s.a().velocity = {3, 0, 0};
  s.b().speed = static_cast<double>(n);
  s.b().velocity = {0, 0, 0};
  s.a().position = {static_cast<double>(n), 1, 2};
  s.b().position = {-static_cast<double>(n), 3, 4};
  return s;
}

} // namespace spherion::test
