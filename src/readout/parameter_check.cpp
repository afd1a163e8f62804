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

// Reads x, y and z in order into `target`, each stored as soon as it is read.
bool readDirection(const std::array<std::string, 3>& texts, Vec3& target)
{
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const auto value = readNumber(texts[k]);
    if (!value)
      return false;
    target[kAxes[k]] = *value;
  }
  return !(target.x == 0 && target.y == 0 && target.z == 0);
}

} // namespace

std::optional<std::string> checkParameters(SimState& s, const ParameterTexts& t)
{
  if (!readBounded(t.massA, s.a().mass, false, kMaxMass))
    return messages::kMassA;
  if (!readBounded(t.massB, s.b().mass, false, kMaxMass))
    return messages::kMassB;
  if (!readBounded(t.speedA, s.a().speed, true, kMaxSpeed))
    return messages::kSpeedA;
  if (!readBounded(t.speedB, s.b().speed, true, kMaxSpeed))
    return messages::kSpeedB;
  if (!readDirection(t.dirA, s.a().direction))
    return messages::kDirectionA;
  if (!readDirection(t.dirB, s.b().direction))
    return messages::kDirectionB;
  return std::nullopt;
}

} // namespace spherion
