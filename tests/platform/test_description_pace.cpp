/*
 * Checks DescriptionPace, which reads time from an injected clock and lets at most one description
 * through per second unless release() is called, and spokenCaption, which turns caption line
 * breaks into spaces or drops them.
 */
#include "accessibility.h"

#include <gtest/gtest.h>

#include <chrono>

namespace spherion::ui {
namespace {

using namespace std::chrono_literals;

TEST(DescriptionPace, LetsOneDescriptionThroughPerSecondAndAReleasedOneAtOnce)
{
  // The lambda captures now by reference, so changing it moves the pace's clock.
  std::chrono::steady_clock::time_point now{};
  DescriptionPace pace([&now] { return now; });
  EXPECT_TRUE(pace.due()); // the first picture is always told
  EXPECT_FALSE(pace.due());
  now += 999ms;
  EXPECT_FALSE(pace.due());
  now += 1ms;
  EXPECT_TRUE(pace.due());
  now += 10ms;
  EXPECT_FALSE(pace.due());
  pace.release();
  EXPECT_TRUE(pace.due());
  // The released one starts a new second.
  now += 999ms;
  EXPECT_FALSE(pace.due());
}

TEST(SpokenCaption, DropsTheLineBreaksACaptionCarriesForLayout)
{
  EXPECT_EQ(spokenCaption(QStringLiteral("simulation\r\n")), "simulation");
  EXPECT_EQ(spokenCaption(QStringLiteral("two\r\nlines")), "two lines");
  EXPECT_EQ(spokenCaption(QStringLiteral("ｼｽﾃﾑ情報(&S)...")), "ｼｽﾃﾑ情報(&S)...");
}

} // namespace
} // namespace spherion::ui
