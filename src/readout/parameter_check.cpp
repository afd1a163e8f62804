#include "parameter_check.h"

#include "number_format.h"
#include "sim_state.h"

namespace spherion {

namespace {

// Reads a magnitude into `target`; false when the text is not numeric or out of bounds.
bool readBounded(const std::string& text, double& target, bool zeroAllowed, double maximum)
{
  const auto value = readNumber(text);
  if (!value)
    return false;
  target = *value;
  if (zeroAllowed ? target < 0 : target <= 0)
    return false;
  return target <= maximum;
}

bool readDirection(const std::array<std::string, 3>& texts, MagVector& target)
{
  for (int k = 0; k < 3; ++k) {
    const auto value = readNumber(texts[k]);
    if (!value)
      return false;
    target[k + 1] = *value;
  }
  return !(target[1] == 0 && target[2] == 0 && target[3] == 0);
}

} // namespace

std::optional<std::string> checkParameters(SimState& s, const ParameterTexts& t)
{
  if (!readBounded(t.massA, s.massA, false, kMaxMass))
    return messages::kMassA;
  if (!readBounded(t.massB, s.massB, false, kMaxMass))
    return messages::kMassB;
  if (!readBounded(t.speedA, s.velA[0], true, kMaxSpeed))
    return messages::kSpeedA;
  if (!readBounded(t.speedB, s.velB[0], true, kMaxSpeed))
    return messages::kSpeedB;
  if (!readDirection(t.dirA, s.dirA))
    return messages::kDirectionA;
  if (!readDirection(t.dirB, s.dirB))
    return messages::kDirectionB;
  return std::nullopt;
}

} // namespace spherion
