#pragma once

#include "motion_setup.h"
#include "parameter_texts.h"
#include "slot_layout.h"

#include <array>
#include <string>

namespace spherion {

struct SimState;

using TextTriple = std::array<std::string, 3>;

// What the configuration window shows: the parameters and the collision frame, with the
// angle in degrees of every vector with each axis.
struct ConfigValues {
  double massA = 0, massB = 0;
  double speedA = 0, speedB = 0;
  Triple dirA{}, dirB{}, angleA{}, angleB{};
  Triple dirN{}, dirT{}, dirC{}, angleN{}, angleT{}, angleC{};
};

// The thirty-four field texts: the ten parameter fields, as the input check reads them, and
// the read-outs, named after their fields.
struct ConfigTexts {
  ParameterTexts parameters;
  TextTriple txtAA, txtAB;
  TextTriple txtDN, txtDT, txtDC, txtAN, txtAT, txtAC;
};

ConfigTexts formatConfig(const ConfigValues& v);

// Values of the current state with every angle computed, as the set-up shows them.
ConfigValues configValuesWithAngles(const SimState& s);

// Values of the current state with every angle 0.0, as the close of a batch run's status
// window rewrites the fields (the directions as they stand, not normalised).
ConfigValues configValuesWithoutAngles(const SimState& s);

// Receives what the set-up shows, with every angle computed. The configuration window
// implements it.
class ConfigObserver : public SetUpObserver {
public:
  virtual void showConfig(const ConfigValues& values) = 0;
  void motionSetUp(const SimState& s) final { showConfig(configValuesWithAngles(s)); }
};

} // namespace spherion
