#pragma once

#include <array>
#include <cstddef>

namespace spherion {

// How fast an animated run is shown, as a multiple of one step every 100 ms. The pace
// decides only when the steps are shown, never what they are.
enum class RunPace { Quarter, Half, Normal, Double, Quadruple };

inline constexpr std::array<RunPace, 5> kRunPaces{RunPace::Quarter, RunPace::Half, RunPace::Normal,
                                                  RunPace::Double, RunPace::Quadruple};

constexpr double paceFactor(RunPace pace)
{
  constexpr std::array<double, 5> factors{0.25, 0.5, 1, 2, 4};
  return factors[static_cast<std::size_t>(pace)];
}

// The period of tmrTrace at that pace: 100 ms at 1x.
constexpr int tickMs(RunPace pace)
{
  return static_cast<int>(100 / paceFactor(pace));
}

} // namespace spherion
