#include "ordered_pool.h"

#include <gtest/gtest.h>

#include <atomic>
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
  for (unsigned jobs : {1u, 3u, 8u}) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::atomic<long long> submitted{0};
    std::atomic<long long> widest{0};
    {
      OrderedPool pool(
          jobs, kWindow,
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

TEST(OrderedPool, StopsTakingLinesOnceTheOutputFails)
{
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  OrderedPool pool(
      2, 4,
      [](const InputLine& line) {
        return LineResult{line.text, false};
      },
      out);
  bool refused = false;
  for (long long n = 1; n <= 1000 && !refused; ++n)
    refused = !pool.submit(InputLine{"x", n, false});
  EXPECT_TRUE(refused);
  const OrderedPool::Summary summary = pool.finish();
  EXPECT_TRUE(summary.outputFailed);
  EXPECT_EQ(summary.written, 0u);
}

} // namespace
} // namespace spherion::batch
