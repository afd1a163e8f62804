#include "ordered_pool.h"

#include <cerrno>
#include <ostream>
#include <system_error>
#include <utility>

namespace spherion::batch {

// How the threads wake one another. One mutex guards the window and its counters
// (submitted_ >= taken_ >= written_), and each condition variable has one kind of waiter; every
// wait tests its condition again under the mutex, so a notification nobody waits for is harmless.
// - workAvailable_: workers wait for a line not yet taken, or for the end. submit() wakes one
//   per line; finish() and a failed output wake them all.
// - headDone_: the writer waits for the result at the head of the window. A worker wakes it,
//   after storing its result under the mutex, only when closing, when every submitted line has
//   been taken (the input has run dry, so no later result would wake it), or when kWriteBatch
//   results lie ready in order at the head. The last result of a full window always meets the
//   second case, so the writer cannot sleep on results it could write.
// - spaceFree_: submit() waits for a free slot and room under the byte limit. The writer wakes
//   it once half the window, or half the bytes, are free again, not per line; an empty window
//   always meets that, so a waiting reader is always woken. A failed output wakes it for good,
//   and submit() then returns false.

namespace {

// What a text holds on to: its capacity, which its size alone would understate.
std::size_t heldBytes(const std::string& text)
{
  return text.capacity();
}

// Gives the line's memory back. Assigning an empty line would keep its capacity, and a slot
// of the window would hold on to the longest line that ever passed through it.
void release(InputLine& line)
{
  InputLine gone = std::move(line);
  line = InputLine{};
}

} // namespace

OrderedPool::OrderedPool(unsigned jobs, std::size_t window, std::size_t maxBytes,
                         WorkBound workBound, Work work, std::ostream& out)
    : workBound_(std::move(workBound)), work_(std::move(work)), out_(out),
      ring_(window < jobs ? jobs : window), maxBytes_(maxBytes), jobs_(jobs)
{
  if (jobs == 0) {
    here_ = true;
    return;
  }
  try {
    writer_ = std::thread([this] { writeLoop(); });
  } catch (const std::system_error&) {
    here_ = true;
  }
}

OrderedPool::~OrderedPool()
{
  finish();
}

bool OrderedPool::roomFor(std::size_t bytes) const
{
  return submitted_ - written_ < ring_.size() &&
         (bytesInFlight_ == 0 || bytesInFlight_ + bytes <= maxBytes_);
}

void OrderedPool::charge(Slot& slot, std::size_t bytes)
{
  bytesInFlight_ = bytesInFlight_ - slot.bytes + bytes;
  slot.bytes = bytes;
  if (bytesInFlight_ > summary_.mostBytesInFlight)
    summary_.mostBytesInFlight = bytesInFlight_;
}

std::size_t OrderedPool::bytesInFlight()
{
  std::lock_guard lock(mutex_);
  return bytesInFlight_;
}

bool OrderedPool::submit(InputLine line)
{
  const std::size_t bytes = heldBytes(line.text) + workBound_(line.text.size());
  std::unique_lock lock(mutex_);
  spaceFree_.wait(lock, [&] { return stopped_ || roomFor(bytes); });
  if (stopped_)
    return false;
  Slot& slot = ring_[submitted_ % ring_.size()];
  slot.line = std::move(line);
  slot.done = false;
  charge(slot, bytes);
  ++submitted_;
  if (here_)
    return workAndWriteHere(lock);
  lock.unlock();
  // Workers start as lines come, so that a short sweep does not start them all. When the
  // system has no room for another thread, those already running do the work.
  if (workers_.size() < jobs_) {
    try {
      workers_.emplace_back([this] { workLoop(); });
    } catch (const std::system_error&) {
      if (workers_.empty())
        throw;
      jobs_ = static_cast<unsigned>(workers_.size());
    }
  }
  workAvailable_.notify_one();
  return true;
}

OrderedPool::Summary OrderedPool::finish()
{
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  workAvailable_.notify_all();
  headDone_.notify_all();
  for (std::thread& worker : workers_)
    worker.join();
  workers_.clear();
  if (writer_.joinable())
    writer_.join();
  return summary_;
}

bool OrderedPool::headReady() const
{
  return readyAtHead(1) > 0;
}

std::size_t OrderedPool::readyAtHead(std::size_t most) const
{
  std::size_t ready = 0;
  while (ready < most && written_ + ready < submitted_ &&
         ring_[(written_ + ready) % ring_.size()].done)
    ++ready;
  return ready;
}

void OrderedPool::workLoop()
{
  std::unique_lock lock(mutex_);
  for (;;) {
    workAvailable_.wait(lock, [&] { return stopped_ || closing_ || taken_ < submitted_; });
    if (stopped_ || taken_ == submitted_)
      return; // closing with nothing left, or the output is gone
    workOne(lock);
    // Waking the writer costs a system call: under load it is woken for a batch of results,
    // and at once whenever the input has run dry, so that a slow input is answered at once.
    if (closing_ || taken_ == submitted_ || readyAtHead(kWriteBatch) == kWriteBatch)
      headDone_.notify_one();
  }
}

void OrderedPool::workOne(std::unique_lock<std::mutex>& lock)
{
  Slot& slot = ring_[taken_++ % ring_.size()];
  // The slot stays this worker's until its result is written.
  lock.unlock();
  LineResult result = work_(slot.line);
  // The line has served; only its result waits for the output, as it will be written.
  release(slot.line);
  result.text += '\n';
  result.text.shrink_to_fit();
  const std::size_t bytes = heldBytes(result.text);
  lock.lock();
  slot.result = std::move(result);
  slot.done = true;
  charge(slot, bytes);
}

bool OrderedPool::workAndWriteHere(std::unique_lock<std::mutex>& lock)
{
  workOne(lock);
  std::vector<LineResult> batch;
  std::uint64_t failed = 0;
  const std::size_t ready = readyAtHead(ring_.size());
  int error = writeBatch(lock, ready, batch, failed);
  if (out_)
    error = flushOutput(lock);
  if (!out_) {
    stopForFailedOutput(error);
    return false;
  }
  releaseWritten(ready, failed);
  return true;
}

void OrderedPool::writeLoop()
{
  bool unflushed = false;
  int error = 0;
  std::vector<LineResult> batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    const std::size_t ready = readyAtHead(ring_.size());
    if (ready == 0) {
      if (unflushed) {
        error = flushOutput(lock);
        unflushed = false;
        if (!out_)
          break;
        continue; // a result may have come in meanwhile
      }
      if (closing_ && written_ == submitted_)
        return;
      headDone_.wait(lock, [&] { return headReady() || (closing_ && written_ == submitted_); });
      continue;
    }
    std::uint64_t failed = 0;
    error = writeBatch(lock, ready, batch, failed);
    unflushed = true;
    if (!out_)
      break;
    releaseWritten(ready, failed);
  }
  stopForFailedOutput(error);
}

void OrderedPool::stopForFailedOutput(int error)
{
  summary_.outputFailed = true;
  summary_.outputError = error;
  stopped_ = true;
  spaceFree_.notify_all();
  workAvailable_.notify_all();
}

int OrderedPool::flushOutput(std::unique_lock<std::mutex>& lock)
{
  // Without the lock: the workers go on while the output drains.
  lock.unlock();
  errno = 0;
  out_.flush();
  const int error = errno;
  lock.lock();
  return error;
}

int OrderedPool::writeBatch(std::unique_lock<std::mutex>& lock, std::size_t ready,
                            std::vector<LineResult>& batch, std::uint64_t& failed)
{
  // The slots stay taken until their lines are out, so the window bounds them all.
  batch.clear();
  for (std::size_t i = 0; i < ready; ++i)
    batch.push_back(std::move(ring_[(written_ + i) % ring_.size()].result));
  lock.unlock();
  errno = 0;
  failed = 0;
  for (const LineResult& result : batch) {
    out_.write(result.text.data(), static_cast<std::streamsize>(result.text.size()));
    if (!out_)
      break;
    failed += result.failed ? 1 : 0;
  }
  const int error = errno;
  // Gone before the slots count as free, so that the limit on bytes holds.
  batch.clear();
  lock.lock();
  return error;
}

void OrderedPool::releaseWritten(std::size_t ready, std::uint64_t failed)
{
  for (std::size_t i = 0; i < ready; ++i)
    charge(ring_[(written_ + i) % ring_.size()], 0);
  summary_.failed += failed;
  written_ += ready;
  summary_.written += ready;
  // The reader is woken once half the window is free, not for every line.
  if (submitted_ - written_ <= ring_.size() / 2 || bytesInFlight_ <= maxBytes_ / 2)
    spaceFree_.notify_one();
}

} // namespace spherion::batch
