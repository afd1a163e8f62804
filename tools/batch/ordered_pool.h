#pragma once

#include "line_reader.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace spherion::batch {

struct LineResult {
  std::string text; // one line of output, without its end
  bool failed = false;
};

// Works on lines with several threads and writes their results in the order the lines were
// submitted. At most `window` lines are between submission and output at any time, so memory
// stays bounded however long the input; submit() waits while the window is full. Output is
// flushed whenever the writer has to wait for the next result, so a slow input is answered
// line by line.
class OrderedPool {
public:
  using Work = std::function<LineResult(const InputLine&)>;

  OrderedPool(unsigned jobs, std::size_t window, Work work, std::ostream& out);
  ~OrderedPool();
  OrderedPool(const OrderedPool&) = delete;
  OrderedPool& operator=(const OrderedPool&) = delete;

  // False once the output has failed: further lines would be lost.
  bool submit(InputLine line);

  struct Summary {
    std::uint64_t written = 0, failed = 0;
    bool outputFailed = false;
    int outputError = 0; // its errno, when the stream left one
  };
  // Waits until every submitted line is written.
  Summary finish();

private:
  struct Slot {
    InputLine line;
    LineResult result;
    bool done = false;
  };
  void workLoop();
  void writeLoop();
  // The writer's parts: each takes and gives back the lock it is handed.
  int flushOutput(std::unique_lock<std::mutex>& lock);
  int writeBatch(std::unique_lock<std::mutex>& lock, std::size_t ready,
                 std::vector<LineResult>& batch, std::string& text);
  void releaseWritten(std::size_t ready, const std::vector<LineResult>& batch);
  bool headReady() const;
  // How many results from the next one to write on are done, counting up to most.
  std::size_t readyAtHead(std::size_t most) const;

  static constexpr std::size_t kWriteBatch = 32;

  Work work_;
  std::ostream& out_;
  std::vector<Slot> ring_;
  std::mutex mutex_;
  std::condition_variable workAvailable_, headDone_, spaceFree_;
  std::uint64_t submitted_ = 0, taken_ = 0, written_ = 0;
  bool closing_ = false, stopped_ = false;
  unsigned jobs_;
  std::vector<std::thread> workers_; // started and joined by the submitting thread only
  Summary summary_;
  std::thread writer_;
};

} // namespace spherion::batch
