/*
 * Builds the spherion Python extension. run() and sweep() pass a scenario, given either as a path
 * or as a dict, to the batch tool's own routines and convert what comes back into Python objects.
 * A RunOutcome whose status is not kExitDone is thrown as a C++ exception chosen by its exit
 * status, which pybind11 raises as InputError, ScenarioError, OSError or RuntimeError. The path or
 * JSON text is built while the GIL is held, and the GIL is released only around the core's work.
 * The language starts as English.
 */
#include "batch_cli.h"
#include "core_language.h"
#include "docstrings.h"
#include "json_objects.h"
#include "scenario_request.h"
#include "spherion_version.h"
#include "sweep_cases.h"
#include "sweep_run.h"

#include <pybind11/pybind11.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace spherion::python {

namespace py = pybind11;

namespace {

// What stops a run, by the exit status the tool would give; each becomes a Python exception.
struct InputRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct NotAScenario : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Always throws. Any status other than the three named ones becomes a plain std::runtime_error,
// which pybind11 raises as RuntimeError.
[[noreturn]] void raiseFor(const batch::RunOutcome& outcome)
{
  switch (outcome.status) {
  case batch::kExitRejected: throw InputRefused(outcome.message);
  case batch::kExitDataError: throw NotAScenario(outcome.message);
  case batch::kExitNoInput: throw Unreadable(outcome.message);
  default: throw std::runtime_error(outcome.message);
  }
}

// Written only by setLanguage, after useCoreLanguage has run, and read by language().
std::atomic<CoreLanguage> languageInPlace{CoreLanguage::English};

// A str, or any object with __fspath__ such as pathlib.Path, counts as a path. Bytes and dicts do
// not count.
bool isPath(py::handle source)
{
  return py::isinstance<py::str>(source) || py::hasattr(source, "__fspath__");
}

std::string pathOf(py::handle source)
{
  const py::module_ os = py::module_::import("os");
  return os.attr("fsdecode")(os.attr("fspath")(source)).cast<std::string>();
}

// A scenario given as a dict, as the text of its file.
std::string scenarioText(py::handle source)
{
  const py::module_ json = py::module_::import("json");
  // allow_nan=False makes json.dumps raise ValueError for a NaN or infinite float, so only
  // standard JSON reaches readJson.
  return json.attr("dumps")(source, py::arg("allow_nan") = false).cast<std::string>();
}

// scenario is assigned only when both readJson and fromJson succeed. Any failure returns
// kExitDataError with the reader's message.
batch::RunOutcome readScenarioText(const std::string& text, scenario::Scenario& scenario)
{
  std::string complaint;
  const auto value = scenario::readJson(text, complaint);
  if (!value)
    return batch::RunOutcome{batch::kExitDataError, {}, complaint};
  const scenario::ReadResult read = scenario::fromJson(*value, scenario);
  if (!read.ok())
    return batch::RunOutcome{batch::kExitDataError, {}, read.message};
  scenario = read.scenario;
  return {};
}

batch::RunOutcome runFile(const std::string& path)
{
  batch::ParsedArguments args;
  args.options.scenarioPath = path;
  // pathOf already ran under the GIL as the argument expression. From here on no Python object is
  // touched, so other Python threads can run for the whole batch run.
  const py::gil_scoped_release release;
  const batch::PreparedRequest prepared = batch::prepareRequest(args);
  if (prepared.status != batch::kExitDone)
    return batch::RunOutcome{prepared.status, {}, prepared.message};
  return batch::runOneCase(prepared.request);
}

batch::RunOutcome runText(const std::string& text)
{
  // As in runFile, the text was built under the GIL before this call, so the release covers only
  // parsing and the run.
  const py::gil_scoped_release release;
  std::string complaint;
  const auto value = scenario::readJson(text, complaint);
  if (!value)
    return batch::RunOutcome{batch::kExitDataError, {}, complaint};
  return batch::runScenarioValue(*value, {}, batch::ParsedArguments{});
}

py::object run(py::handle source)
{
  const batch::RunOutcome outcome =
      isPath(source) ? runFile(pathOf(source)) : runText(scenarioText(source));
  // The release in runFile and runText ends with their scope, so the result is converted here with
  // the GIL held again.
  if (outcome.status != batch::kExitDone)
    raiseFor(outcome);
  return toPython(outcome.result);
}

scenario::Scenario baseScenario(py::handle source)
{
  if (source.is_none())
    return {};
  // A path is loaded the way --scenario loads it, and its failures are raised through raiseFor. A
  // dict goes through json.dumps and readScenarioText instead.
  if (isPath(source)) {
    batch::ScenarioOptions options;
    options.scenarioPath = pathOf(source);
    const batch::BaseScenario base = batch::loadBaseScenario(options);
    if (base.status != batch::kExitDone)
      raiseFor(batch::RunOutcome{base.status, {}, base.message});
    return base.scenario;
  }
  scenario::Scenario scenario;
  const batch::RunOutcome read = readScenarioText(scenarioText(source), scenario);
  if (read.status != batch::kExitDone)
    raiseFor(read);
  return scenario;
}

// None gives one thread per hardware thread, with a floor of 1 because hardware_concurrency may
// return 0. An int outside 1..4096 raises ValueError.
unsigned jobsOf(py::handle jobs)
{
  if (jobs.is_none())
    return std::max(1u, std::thread::hardware_concurrency());
  const long long asked = py::cast<long long>(jobs);
  if (asked < 1 || asked > 4096)
    throw py::value_error("jobs: expected a whole number from 1 to 4096, or None");
  return static_cast<unsigned>(asked);
}

py::dict sweep(const py::dict& arrays, py::handle jobs, py::handle base)
{
  // jobs and base are checked before sweepCases reads the arrays, so a bad jobs value or base
  // fails before any array is examined.
  const unsigned threads = jobsOf(jobs);
  const scenario::Scenario start = baseScenario(base);
  return runSweepCases(sweepCases(arrays), start, threads);
}

void setLanguage(const std::string& code)
{
  if (code != "en" && code != "ja")
    throw py::value_error("language: expected \"en\" or \"ja\", got \"" + code + "\"");
  const CoreLanguage language = code == "ja" ? CoreLanguage::Japanese : CoreLanguage::English;
  // The core is switched first, and languageInPlace only records the result for language().
  useCoreLanguage(language);
  languageInPlace = language;
}

std::string language()
{
  return languageInPlace == CoreLanguage::Japanese ? "ja" : "en";
}

} // namespace

} // namespace spherion::python

PYBIND11_MODULE(spherion, m)
{
  namespace py = pybind11;
  namespace sp = spherion::python;
  // Each docstring starts with the call as Python sees it; pybind11's own would say "handle".
  py::options options;
  options.disable_function_signatures();
  m.doc() = sp::docs::kModule;
  m.attr("__version__") = std::to_string(spherion::version::kMajor) + "." +
                          std::to_string(spherion::version::kMinor) + "." +
                          std::to_string(spherion::version::kPatch);
  // The tool speaks the locale's language; a module's messages are English unless asked.
  sp::setLanguage("en");

  // Both are registered as subclasses of ValueError, so Python code that catches ValueError also
  // catches them.
  auto& inputError = py::register_exception<sp::InputRefused>(m, "InputError", PyExc_ValueError);
  inputError.attr("__doc__") = sp::docs::kInputError;
  auto& scenarioError =
      py::register_exception<sp::NotAScenario>(m, "ScenarioError", PyExc_ValueError);
  scenarioError.attr("__doc__") = sp::docs::kScenarioError;
  // pybind11 hands the exception over by value.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  py::register_exception_translator([](std::exception_ptr thrown) {
    // Only Unreadable is caught here. Any other exception leaves this translator and goes to the
    // translators registered earlier, which cover the two classes above and std::runtime_error.
    try {
      if (thrown)
        std::rethrow_exception(thrown);
    } catch (const sp::Unreadable& e) {
      PyErr_SetString(PyExc_OSError, e.what());
    }
  });

  m.def("run", &sp::run, py::arg("scenario"), sp::docs::kRun);
  m.def("sweep", &sp::sweep, py::arg("arrays"), py::arg("jobs") = py::none(),
        py::arg("base") = py::none(), sp::docs::kSweep);
  m.def("set_language", &sp::setLanguage, py::arg("code"), sp::docs::kSetLanguage);
  m.def("language", &sp::language, sp::docs::kLanguage);
}
