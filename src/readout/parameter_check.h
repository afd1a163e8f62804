#pragma once

#include <array>
#include <optional>
#include <string>

namespace spherion {

struct SimState;

// The ten parameter texts as typed, element k of a direction standing for its x, y, z.
struct ParameterTexts {
  std::string massA = "10.0", massB = "10.0";
  std::string speedA = "50.0", speedB = "30.0";
  std::array<std::string, 3> dirA{"1", "1", "1"}, dirB{"1", "1", "1"};
};

// The messages of the input check.
namespace messages {
inline constexpr const char* kMassA = "Aの質量が不正です。";
inline constexpr const char* kMassB = "Bの質量が不正です。";
inline constexpr const char* kSpeedA = "Aの速度が不正です。";
inline constexpr const char* kSpeedB = "Bの速度が不正です。";
inline constexpr const char* kDirectionA = "Aの方向が不正です。";
inline constexpr const char* kDirectionB = "Bの方向が不正です。";
} // namespace messages

// Above these the arithmetic of a run could overflow (squares of speeds, products of
// masses and speeds); they are reported with that sphere's mass or speed message.
inline constexpr double kMaxMass = 1e100;
inline constexpr double kMaxSpeed = 1e50;

// The input check: reads the fields in order, storing each value in the state as soon as
// it is read, and stops at the first one that fails. Returns nothing when all are
// accepted, otherwise the message for the first failure.
std::optional<std::string> checkParameters(SimState& s, const ParameterTexts& texts);

} // namespace spherion
