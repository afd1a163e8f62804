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
  std::string text; // one line of output, without its end (the pool adds it)
  bool failed = false;
};

// Works on lines with several threads and writes their results in the order the lines were
// submitted. At most `window` lines, and `maxBytes` of memory for them, are between
// submission and output at any time, so memory stays bounded however long the input and
// however many the workers; submit() waits while either is full (a single line is taken
// whatever its size). A line counts from its submission with its text and the most that
// working on it takes, result included, which `workBound` tells from the line's length; once
// worked on, with its result alone. Each result goes out in one write of the stream, with its
// line end, so a stream that writes straight through never shows half a line. Output is
// flushed whenever the writer has to wait for the next result, so a slow input is answered
// line by line. With no jobs, or where no thread can be started (WebAssembly without
// threads), each line is worked on and written within submit().
class OrderedPool {
public:
  using Work = std::function<LineResult(const InputLine&)>;
  using WorkBound = std::function<std::size_t(std::size_t lineBytes)>;

  OrderedPool(unsigned jobs, std::size_t window, std::size_t maxBytes, WorkBound workBound,
              Work work, std::ostream& out);
  ~OrderedPool();
  OrderedPool(const OrderedPool&) = delete;
  OrderedPool& operator=(const OrderedPool&) = delete;

  // False once the output has failed: further lines would be lost.
  bool submit(InputLine line);

  // The bytes of the lines and results held now, as the limit counts them.
  std::size_t bytesInFlight();

  struct Summary {
    std::uint64_t written = 0, failed = 0;
    std::size_t mostBytesInFlight = 0;
    bool outputFailed = false;
    int outputError = 0; // its errno, when the stream left one
  };
  // Waits until every submitted line is written.
  Summary finish();

private:
  struct Slot {
    InputLine line;
    LineResult result;
    std::size_t bytes = 0; // what the slot adds to bytesInFlight_
    bool done = false;
  };
  bool roomFor(std::size_t bytes) const;
  void charge(Slot& slot, std::size_t bytes);
  void workLoop();
  // Takes the next submitted line, works on it without the lock and keeps its result.
  void workOne(std::unique_lock<std::mutex>& lock);
  void writeLoop();
  // The thread-less submit(): works on the line just submitted and writes it.
  bool workAndWriteHere(std::unique_lock<std::mutex>& lock);
  void stopForFailedOutput(int error);
  // The writer's parts: each takes and gives back the lock it is handed.
  int flushOutput(std::unique_lock<std::mutex>& lock);
  // Writes the results ready at the head and lets go of their texts; returns the errno of a
  // failed write and counts the failed lines among them.
  int writeBatch(std::unique_lock<std::mutex>& lock, std::size_t ready,
                 std::vector<LineResult>& batch, std::uint64_t& failed);
  void releaseWritten(std::size_t ready, std::uint64_t failed);
  bool headReady() const;
  // How many results from the next one to write on are done, counting up to most.
  std::size_t readyAtHead(std::size_t most) const;

  static constexpr std::size_t kWriteBatch = 32;

  WorkBound workBound_;
  Work work_;
  std::ostream& out_;
  std::vector<Slot> ring_;
  std::mutex mutex_;
  std::condition_variable workAvailable_, headDone_, spaceFree_;
  std::uint64_t submitted_ = 0, taken_ = 0, written_ = 0;
  std::size_t maxBytes_, bytesInFlight_ = 0;
  bool closing_ = false, stopped_ = false;
  unsigned jobs_;
  bool here_ = false;                // no threads: submit() does it all
  std::vector<std::thread> workers_; // started and joined by the submitting thread only
  Summary summary_;
  std::thread writer_;
};

} // namespace spherion::batch
