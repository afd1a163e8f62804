#pragma once

#include "config_texts.h"
#include "sim_state.h"
#include "swept_contact.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace spherion::test {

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

// Names a table's test after its row's label: fixed from build to build, and telling.
inline constexpr auto rowLabel = [](const auto& info) { return std::string(info.param.label); };

inline bool allFinite(const MagVector& v)
{
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3]);
}

inline double dot(const MagVector& a, const MagVector& b)
{
  return a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

// A contact with the centres at a and b (which the response moves the spheres to).
inline ContactResult contactAt(const Point3& a, const Point3& b)
{
  ContactResult c;
  c.contact = Contact::Crossing;
  c.tIn = 0.5;
  c.contactA = a;
  c.contactB = b;
  return c;
}

// Sets a sphere's velocity as the set-up leaves it: speed, unit direction, components.
inline void setVelocity(MagVector& vel, MagVector& dir, double x, double y, double z)
{
  const double speed = std::sqrt(x * x + y * y + z * z);
  vel = {speed, x, y, z};
  dir = speed > 0 ? MagVector{1, x / speed, y / speed, z / speed} : MagVector{};
}

// Random masses over twelve decades, speeds, directions and places anywhere in the box
// (overlapping spheres included).
inline void randomise(SimState& s, std::mt19937_64& rng)
{
  std::uniform_real_distribution<double> unit(-1, 1), decade(-6, 6), speed(0, 400);
  s.massA = std::pow(10.0, decade(rng));
  s.massB = std::pow(10.0, decade(rng));
  s.velA[0] = speed(rng);
  s.velB[0] = speed(rng);
  for (int k = 1; k <= 3; ++k) {
    s.dirA[k] = unit(rng);
    s.dirB[k] = unit(rng);
    s.posA[k] = unit(rng) * (s.traceHalf - s.radiusA);
    s.posB[k] = unit(rng) * (s.traceHalf - s.radiusB);
  }
}

} // namespace spherion::test
