#pragma once

#include "config_texts.h"
#include "sim_state.h"

#include <cmath>
#include <string>
#include <vector>

namespace spherion::test {

// A state as start-up leaves it; the model tables are not needed by the physics.
inline SimState startedState()
{
  SimState s(ModelTables::None);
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

} // namespace spherion::test
