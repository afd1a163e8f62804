#include "ordered_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>

namespace spherion::batch {
namespace {

// Keeps what is written and counts its lines as they come, so that a worker can see how far
// the output is. Without a put area every character passes through here.
class CountingBuffer : public std::streambuf {
public:
  std::atomic<long long> lines{0};
  std::string text;

protected:
  int_type overflow(int_type c) override
  {
    if (c != traits_type::eof())
      put(static_cast<char>(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override
  {
    for (std::streamsize i = 0; i < n; ++i)
      put(s[i]);
    return n;
  }

private:
  void put(char c)
  {
    text += c;
    if (c == '\n')
      ++lines;
  }
};

// Work whose length varies a lot from line to line, so that later lines overtake earlier ones.
std::uint64_t busyWork(long long number)
{
  std::uint64_t x = static_cast<std::uint64_t>(number);
  const long long rounds = (number * 7919) % 13 == 0 ? 400000 : (number % 5) * 2000;
  for (long long i = 0; i < rounds; ++i)
    x = x * 6364136223846793005u + 1442695040888963407u;
  return x;
}

TEST(OrderedPool, WritesResultsInInputOrderWithinItsWindow)
{
  constexpr long long kLines = 3000;
  constexpr std::size_t kWindow = 8;
  // No jobs: each line is worked on and written within submit(), as without threads.
  for (unsigned jobs : {0u, 1u, 3u, 8u}) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::atomic<long long> submitted{0};
    std::atomic<long long> widest{0};
    {
      OrderedPool pool(
          jobs, kWindow, std::size_t{1} << 20, [](std::size_t n) { return n + 32; },
          [&](const InputLine& line) {
            // Lines handed in but not yet out: never more than the window.
            const long long open = submitted.load() - buffer.lines.load();
            long long seen = widest.load();
            while (open > seen && !widest.compare_exchange_weak(seen, open)) {
            }
            const std::uint64_t x = busyWork(line.number);
            return LineResult{std::to_string(line.number) + " " + line.text + (x == 42 ? "!" : ""),
                              line.number % 10 == 0};
          },
          out);
      for (long long n = 1; n <= kLines; ++n) {
        ASSERT_TRUE(pool.submit(InputLine{"line", n, false}));
        ++submitted;
      }
      const OrderedPool::Summary summary = pool.finish();
      EXPECT_EQ(summary.written, static_cast<std::uint64_t>(kLines));
      EXPECT_EQ(summary.failed, static_cast<std::uint64_t>(kLines / 10));
      EXPECT_FALSE(summary.outputFailed);
    }
    std::istringstream written(buffer.text);
    long long expected = 1;
    for (std::string line; std::getline(written, line); ++expected)
      ASSERT_EQ(line, std::to_string(expected) + " line") << jobs << " jobs";
    EXPECT_EQ(expected, kLines + 1);
    // The submit counter lags one line behind the pool's own count at most.
    EXPECT_LE(widest.load(), static_cast<long long>(kWindow) + 1) << jobs << " jobs";
  }
}

// While the first line holds up the output, every later result waits in memory. Long results
// (a long "id" comes back whole) would fill the window of ten thousand lines; the limit in
// bytes stops the input first, whatever the number of workers.
TEST(OrderedPool, HoldsNoMoreBytesThanItsLimitWhileTheHeadHoldsUp)
{
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  GTEST_SKIP() << "no threads: each line is written before the next is taken";
#endif
  constexpr std::size_t kBudget = 64 << 10, kLineBytes = 2000, kResultBytes = 4000;
  constexpr long long kLines = 300;
  for (unsigned jobs : {2u, 64u}) {
    std::ostringstream out;
    std::mutex mutex;
    std::condition_variable allIn;
    bool submittedAll = false;
    OrderedPool pool(
        jobs, 10000, kBudget, [](std::size_t) { return kResultBytes + 1; },
        [&](const InputLine& line) {
          if (line.number == 1) {
            // Until the input is all in, or has waited a while for room: with a limit it
            // never is, and the while only keeps the test from waiting for ever.
            std::unique_lock lock(mutex);
            allIn.wait_for(lock, std::chrono::seconds(2), [&] { return submittedAll; });
          }
          return LineResult{std::string(kResultBytes, 'r'), false};
        },
        out);
    for (long long n = 1; n <= kLines; ++n)
      ASSERT_TRUE(pool.submit(InputLine{std::string(kLineBytes, 'x'), n, false}));
    {
      std::lock_guard lock(mutex);
      submittedAll = true;
    }
    allIn.notify_all();
    const OrderedPool::Summary summary = pool.finish();
    EXPECT_EQ(summary.written, static_cast<std::uint64_t>(kLines));
    EXPECT_EQ(out.str().size(), kLines * (kResultBytes + 1));
    EXPECT_LE(summary.mostBytesInFlight, kBudget) << jobs << " jobs";
    // The accounting sees what the lines and results hold, and all of it comes back.
    EXPECT_GT(summary.mostBytesInFlight, kBudget - 2 * (kResultBytes + kLineBytes + 1))
        << jobs << " jobs";
    EXPECT_EQ(pool.bytesInFlight(), 0u);
  }
}

// A line larger than the whole limit still goes through, alone.
TEST(OrderedPool, TakesALineLargerThanItsLimit)
{
  std::ostringstream out;
  OrderedPool pool(
      2, 8, 100, [](std::size_t n) { return n + 1; },
      [](const InputLine& line) {
        return LineResult{line.text, false};
      },
      out);
  for (long long n = 1; n <= 3; ++n)
    ASSERT_TRUE(pool.submit(InputLine{std::string(1000, static_cast<char>('a' + n)), n, false}));
  EXPECT_EQ(pool.finish().written, 3u);
  EXPECT_EQ(out.str(), std::string(1000, 'b') + "\n" + std::string(1000, 'c') + "\n" +
                           std::string(1000, 'd') + "\n");
}

TEST(OrderedPool, StopsTakingLinesOnceTheOutputFails)
{
  for (unsigned jobs : {0u, 2u}) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    OrderedPool pool(
        jobs, 4, std::size_t{1} << 20, [](std::size_t) { return 0; },
        [](const InputLine& line) {
          return LineResult{line.text, false};
        },
        out);
    bool refused = false;
    for (long long n = 1; n <= 1000 && !refused; ++n)
      refused = !pool.submit(InputLine{"x", n, false});
    EXPECT_TRUE(refused) << jobs << " jobs";
    const OrderedPool::Summary summary = pool.finish();
    EXPECT_TRUE(summary.outputFailed) << jobs << " jobs";
    EXPECT_EQ(summary.written, 0u) << jobs << " jobs";
  }
}

} // namespace
} // namespace spherion::batch
