#pragma once

#include "scenario.h"
#include "sweep_cases.h"

#include <pybind11/pybind11.h>

namespace spherion::python {

// Runs every case over base on `jobs` threads, without the GIL, and gathers the results as
// NumPy arrays: the result's columns, "id" first and "error" last ({"status", "message"}:
// 0 and an empty text where the case ran). The main thread takes the GIL back now and then
// to see Ctrl-C, which stops the sweep and raises KeyboardInterrupt.
pybind11::dict runSweepCases(SweepCases cases, const scenario::Scenario& base, unsigned jobs);

} // namespace spherion::python
