#pragma once

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <vector>

namespace spherion::python {

// A sweep's cases as the tool's sweep lines would give them.
struct SweepCases {
  struct Field {
    std::string key;
    // One value per case, or one for every case; nothing where the key is left out.
    std::vector<std::optional<nlohmann::json>> values;
  };
  std::size_t count = 0;
  std::vector<Field> fields;
  pybind11::object ids; // the "id" array given, else the cases counted from 1

  // A case's scenario keys, without an "id". Needs no GIL.
  nlohmann::json row(std::size_t index) const;
};

// The cases of a dict of arrays keyed as a sweep line is: massA, massB, speedA, speedB (one
// text or number per case), dirA, dirB (three per case), posA, posB (three numbers per case,
// all NaN where the program places the sphere itself) and id. A value without the case axis
// holds for every case. ValueError or TypeError for arrays that do not fit; what the values
// say is left to the scenario reader and the input check, as in a sweep. Needs the GIL.
SweepCases sweepCases(const pybind11::dict& arrays);

} // namespace spherion::python
