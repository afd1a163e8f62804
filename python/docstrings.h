/*
 * Raw string constants holding the help texts of the Python module. The module entry in module.cpp
 * attaches kModule as the module docstring, passes the four function texts to m.def after
 * switching pybind11's generated signatures off, and sets the two error texts as the __doc__ of
 * InputError and ScenarioError. Each function text opens with its own call line because no
 * signature is generated above it.
 */
#pragma once

// The texts help(spherion) shows.
namespace spherion::python::docs {

// The list names the four functions that m.def registers. The dict example uses texts for numbers
// and lists for centres, and scenarioText turns any such dict into JSON text before it is read.
inline constexpr const char* kModule =
    R"(Spherion's batch run from Python: two elastic spheres in a closed box.

The same core as the program and its command-line tool spherion-batch: a
scenario gives the same numbers here, in the tool and on every platform.

    run(scenario)        one batch run, as `spherion-batch --scenario FILE`
    sweep(arrays, jobs)  many runs at once into NumPy arrays, as `--sweep`
    set_language(code)   the language of the messages ("en", the default, or "ja")
    language()           the language in place

A scenario is a dict in the scenario file's format, for example
{"massA": "10.0", "speedA": "50.0", "dirA": ["1", "0", "0"],
 "posA": [-100, 0, 0], "posB": [50, 12, 0]}. Its fields are the configuration
window's texts as typed; a number stands for its shortest text.

Errors: InputError (a ValueError) when the input check refuses a field or the
spheres cannot start where they are put, ScenarioError (a ValueError) when a
scenario is not valid, OSError when a scenario file cannot be read. Their
messages are the tool's own.)";

// Attached to run(). A str or an os.PathLike object is taken as a file path, and anything else is
// taken as a dict and serialised by json.dumps with NaN refused.
inline constexpr const char* kRun = R"(run(scenario) -> dict

Runs a scenario to the first collision of the spheres or to the step limit, as
the configuration window's batch run does, and returns the result that
`spherion-batch --scenario FILE` prints, with the same keys and numbers: the
final state (posA, velA, ..., stepCount, end), the contact points (None without
a collision), and the status and configuration windows' texts under "status"
and "config".

scenario: a dict in the scenario file's format (keys left out keep the window's
start-up values), or the path of a scenario file.

Raises InputError, ScenarioError or OSError with the tool's message. The GIL is
released while the run lasts.)";

// Attached to sweep(). jobsOf enforces the jobs range of 1 to 4096, None maps to
// hardware_concurrency with a floor of 1, and base goes through baseScenario before any array is
// read.
inline constexpr const char* kSweep = R"(sweep(arrays, jobs=None, base=None) -> dict of NumPy arrays

Runs many cases at once, as `spherion-batch --sweep` runs the lines of a file,
and gives every number and text of the results as arrays with one row per case.

arrays: a dict keyed as a sweep line is. massA, massB, speedA, speedB and the
coefficients of restitution (restitution, wallRestitution: 0 to 1, 1 elastic) hold
one value per case, dirA, dirB, posA, posB three (x, y, z): shape (n,) and (n, 3).
A value without the case axis, such as 10.0 or [1, 0, 0], holds for every case;
a field left out keeps base's value. Texts (str arrays) are taken as typed,
numbers stand for their shortest text. A centre of three NaN leaves the sphere
where the program places it. An optional "id" array is returned as it came.

jobs: threads to run on; None for one per core. The GIL is released while the
cases run, and Ctrl-C stops the sweep (KeyboardInterrupt).

base: the scenario the cases start from (a dict or a file's path), as
`--scenario` with `--sweep`; None for the window's start-up values.

Returns a dict with "id", then the keys of run()'s result (but for the
coefficients of restitution, which are the caller's own), nested the same way
(out["posA"] has shape (n, 3), out["status"]["txtET"] shape (n,)), then "error":
{"status": the exit status the tool would give the case (0 where it ran, 2 where
the input check refused it, 65 where it is not a valid scenario), "message": the
tool's message or ""}. A case that did not run holds NaN, -1 and "", as does a
contact point where the run ended without a collision. The numbers are those of
`spherion-batch --sweep`, bit for bit, whatever the number of jobs.

Raises ValueError or TypeError for arrays that do not fit, and ScenarioError or
OSError for a base that cannot be had.)";

// setLanguage accepts only these two codes and raises ValueError for any other. The module calls
// it with "en" while it loads, so "en" is the default named here.
inline constexpr const char* kSetLanguage = R"(set_language(code)

Chooses the language of the messages and texts the core makes, as the tool's
--lang: "en" (the module's default) or "ja". It holds for the runs that start
after it; set it before a sweep rather than during one.)";

// Reads languageInPlace, which setLanguage writes after it has switched the core.
inline constexpr const char* kLanguage = R"(language() -> str

The language of the messages now: "en" or "ja".)";

// Set as the __doc__ of InputError, which is raised for the kExitRejected status.
inline constexpr const char* kInputError =
    R"(The input check refused a field, or the spheres cannot start where the scenario
puts them. The message is the one the program shows.)";

// Set as the __doc__ of ScenarioError, which is raised for kExitDataError. readScenarioText also
// returns that status when the JSON or a field cannot be read.
inline constexpr const char* kScenarioError =
    R"(Not a valid scenario: not JSON, a value of the wrong type, or a newer format.
The message says which value and why, as the tool does.)";

} // namespace spherion::python::docs
