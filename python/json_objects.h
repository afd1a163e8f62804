#pragma once

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>

namespace spherion::python {

// The value as Python's json module would read its text: objects become dicts in their
// order, and every number keeps its exact value and its kind (int or float).
pybind11::object toPython(const nlohmann::ordered_json& value);

} // namespace spherion::python
