#include "ordered_pool.h"

#include <cerrno>
#include <ostream>
#include <utility>

namespace spherion::batch {

OrderedPool::OrderedPool(unsigned jobs, std::size_t window, Work work, std::ostream& out)
    : work_(std::move(work)), out_(out), ring_(window < jobs ? jobs : window), jobs_(jobs)
{
  writer_ = std::thread([this] { writeLoop(); });
}

OrderedPool::~OrderedPool()
{
  finish();
}

bool OrderedPool::submit(InputLine line)
{
  std::unique_lock lock(mutex_);
  spaceFree_.wait(lock, [&] { return stopped_ || submitted_ - written_ < ring_.size(); });
  if (stopped_)
    return false;
  Slot& slot = ring_[submitted_ % ring_.size()];
  slot.line = std::move(line);
  slot.done = false;
  ++submitted_;
  lock.unlock();
  // Workers start as lines come, so that a short sweep does not start them all.
  if (workers_.size() < jobs_)
    workers_.emplace_back([this] { workLoop(); });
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
    Slot& slot = ring_[taken_++ % ring_.size()];
    // The slot stays this worker's until its result is written.
    lock.unlock();
    LineResult result = work_(slot.line);
    lock.lock();
    slot.result = std::move(result);
    slot.done = true;
    // Waking the writer costs a system call: under load it is woken for a batch of results,
    // and at once whenever the input has run dry, so that a slow input is answered at once.
    if (closing_ || taken_ == submitted_ || readyAtHead(kWriteBatch) == kWriteBatch)
      headDone_.notify_one();
  }
}

void OrderedPool::writeLoop()
{
  bool unflushed = false;
  int error = 0;
  std::vector<LineResult> batch;
  std::string text;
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
    error = writeBatch(lock, ready, batch, text);
    unflushed = true;
    if (!out_)
      break;
    releaseWritten(ready, batch);
  }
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
                            std::vector<LineResult>& batch, std::string& text)
{
  // The slots stay taken until their lines are out, so the window bounds them all.
  batch.clear();
  for (std::size_t i = 0; i < ready; ++i)
    batch.push_back(std::move(ring_[(written_ + i) % ring_.size()].result));
  lock.unlock();
  text.clear();
  for (const LineResult& result : batch) {
    text += result.text;
    text += '\n';
  }
  errno = 0;
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  const int error = errno;
  lock.lock();
  return error;
}

void OrderedPool::releaseWritten(std::size_t ready, const std::vector<LineResult>& batch)
{
  for (std::size_t i = 0; i < ready; ++i) {
    Slot& slot = ring_[(written_ + i) % ring_.size()];
    slot.line = InputLine{};
    summary_.failed += batch[i].failed ? 1 : 0;
  }
  written_ += ready;
  summary_.written += ready;
  // The reader is woken once half the window is free, not for every line.
  if (submitted_ - written_ <= ring_.size() / 2)
    spaceFree_.notify_one();
}

} // namespace spherion::batch
