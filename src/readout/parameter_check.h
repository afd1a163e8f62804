#pragma once

#include "core_text.h"
#include "parameter_texts.h"

#include <optional>
#include <string>

namespace spherion {

struct SimState;

// The messages of the input check.
namespace messages {
inline constexpr const char* kMassA = SPHERION_TRANSLATABLE("InputCheck", "Aの質量が不正です。");
inline constexpr const char* kMassB = SPHERION_TRANSLATABLE("InputCheck", "Bの質量が不正です。");
inline constexpr const char* kSpeedA = SPHERION_TRANSLATABLE("InputCheck", "Aの速度が不正です。");
inline constexpr const char* kSpeedB = SPHERION_TRANSLATABLE("InputCheck", "Bの速度が不正です。");
inline constexpr const char* kDirectionA =
    SPHERION_TRANSLATABLE("InputCheck", "Aの方向が不正です。");
inline constexpr const char* kDirectionB =
    SPHERION_TRANSLATABLE("InputCheck", "Bの方向が不正です。");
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
