/*
 * Runs a sweep's cases on worker threads and gathers them into NumPy arrays. Result columns, the
 * status array and message cells are all made first, with the GIL held. The GIL is then released,
 * and each worker claims blocks of rows from a shared atomic counter and writes only those rows.
 * The main thread waits on a condition variable, waking every kSignalCheck to take the GIL and
 * check for signals. The first exception a worker throws stops the others, and it is rethrown once
 * every thread has been joined.
 */
#include "sweep_run.h"

#include "batch_cli.h"
#include "result_columns.h"
#include "scenario_request.h"
#include "text_cells.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace spherion::python {

namespace py = pybind11;

namespace {

// How often a waiting sweep looks for a signal: short enough for Ctrl-C to feel immediate.
constexpr std::chrono::milliseconds kSignalCheck{100};
// Rows claimed per fetch_add: one worker takes rows 0 to 7, the next takes 8 to 15.
constexpr std::size_t kRowsTaken = 8;

// next and stop are read without the lock; running and failure are guarded by mutex.
struct SharedWork {
  const SweepCases& cases;
  const scenario::Scenario& base;
  ResultColumns& columns;
  std::int64_t* statuses;
  TextCells& messages;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex mutex{};
  std::condition_variable finished{};
  unsigned running = 0;
  std::exception_ptr failure{};
};

void runCase(SharedWork& shared, std::size_t row)
{
  const batch::ParsedArguments noOptions;
  const batch::RunOutcome run =
      batch::runScenarioValue(shared.cases.row(row), shared.base, noOptions);
  // A status is written for every row, whether the run finished or not.
  shared.statuses[row] = run.status;
  if (run.status == batch::kExitDone) {
    shared.columns.fill(row, run.result);
  } else {
    shared.columns.leaveEmpty(row);
    shared.messages.set(row, run.message);
  }
}

void work(SharedWork& shared)
{
  const std::size_t count = shared.cases.count;
  try {
    // Neighbouring rows share cache lines in every column: each worker takes a few at once.
    for (std::size_t first = shared.next.fetch_add(kRowsTaken); first < count && !shared.stop;
         first = shared.next.fetch_add(kRowsTaken))
      for (std::size_t row = first; row < std::min(first + kRowsTaken, count); ++row)
        runCase(shared, row);
  } catch (...) {
    const std::lock_guard lock(shared.mutex);
    // Only the first failure is kept.
    if (!shared.failure)
      shared.failure = std::current_exception();
    shared.stop = true;
  }
  // Reached on every path, the failure included, so the waiter's predicate can see running reach
  // 0.
  const std::lock_guard lock(shared.mutex);
  --shared.running;
  shared.finished.notify_all();
}

// Runs the workers to the end, or until a signal's handler raises; true when it did.
bool runWorkers(SharedWork& shared, unsigned jobs)
{
  bool interrupted = false;
  py::gil_scoped_release release;
  std::vector<std::thread> threads;
  for (unsigned j = 0; j < jobs; ++j) {
    {
      const std::lock_guard lock(shared.mutex);
      // Counted before the thread starts, so a worker that ends at once cannot take the unsigned
      // count below zero.
      ++shared.running;
    }
    try {
      threads.emplace_back(work, std::ref(shared));
    } catch (const std::system_error&) {
      // Fewer threads than asked for still do every case; none at all is an error.
      const std::lock_guard lock(shared.mutex);
      // The count is undone for the thread that did not start.
      --shared.running;
      if (threads.empty())
        throw;
      break;
    }
  }
  std::unique_lock lock(shared.mutex);
  // wait_for returns false on a timeout while workers are still running, and only then are signals
  // checked.
  while (!shared.finished.wait_for(lock, kSignalCheck, [&] { return shared.running == 0; })) {
    // The mutex is not held while waiting for the GIL, so workers can still report that they have
    // finished.
    lock.unlock();
    {
      py::gil_scoped_acquire acquire;
      // PyErr_CheckSignals runs Python's handlers; a non-zero result means one raised and left its
      // exception set.
      interrupted = PyErr_CheckSignals() != 0;
    }
    lock.lock();
    if (interrupted) {
      shared.stop = true;
      break;
    }
  }
  lock.unlock();
  // Every thread is joined, even after an interrupt, because the workers use this call's locals.
  for (std::thread& thread : threads)
    thread.join();
  return interrupted;
}

} // namespace

py::dict runSweepCases(SweepCases cases, const scenario::Scenario& base, unsigned jobs)
{
  const std::size_t count = cases.count;
  ResultColumns columns(count);
  py::array_t<std::int64_t> status(static_cast<py::ssize_t>(count));
  TextCells messages(count);
  SharedWork shared{cases, base, columns, status.mutable_data(), messages};
  // For example, jobs 0 becomes 1, and 16 jobs for 5 cases become 5.
  jobs = static_cast<unsigned>(std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(count, 1)));
  if (runWorkers(shared, jobs))
    throw py::error_already_set();
  if (shared.failure)
    std::rethrow_exception(shared.failure);

  py::dict out;
  out["id"] = cases.ids;
  for (const auto& [key, value] : columns.toNumpy())
    out[key] = value;
  py::dict error;
  error["status"] = status;
  error["message"] = messages.toNumpy({static_cast<py::ssize_t>(count)});
  out["error"] = error;
  return out;
}

} // namespace spherion::python
