/*
 * Checks the spoken description of the trace view, which gives both centres to one decimal and
 * then the latest event. TraceWords carries what the previous describeTrace call saw. An event is
 * found from counters that rose since then, or from a set collision flag, and it stays the latest
 * until another one replaces it.
 */
#include "trace_words.h"

#include "sim_state.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

class TraceWordsTest : public ::testing::Test {
protected:
  TraceWordsTest()
  {
    applyStartupConstants(s);
    // -0.04 must come out as 0.0 with no minus sign, and 12.34 must round to 12.3.
    s.a().position = {12.34, -5, 100};
    s.b().position = {-0.04, 0, -222.5};
  }
  std::string say() { return describeTrace(s, memory); }

  SimState s;
  TraceWords memory;
};

TEST_F(TraceWordsTest, SaysWhereBothSpheresAreBeforeAnyEvent)
{
  EXPECT_EQ(say(), "sphere A at x 12.3, y -5.0, z 100.0; sphere B at x 0.0, y 0.0, z -222.5; "
                   "no rebound or collision yet");
}

TEST_F(TraceWordsTest, TheLatestEventStaysUntilAnotherComes)
{
  say();
  s.a().wallHits.x = 1;
  s.b().wallHits.z = 2;
  EXPECT_NE(say().find("last: sphere A rebounded from an x wall, sphere B rebounded from a z "
                       "wall"),
            std::string::npos);
  // A move alone is no event, so the remembered one is kept.
  s.a().position.x = 0;
  EXPECT_NE(say().find("last: sphere A rebounded from an x wall, sphere B"), std::string::npos);
  s.hitCountAB = 1; // a collision between two descriptions is not lost
  EXPECT_NE(say().find("last: A and B collided"), std::string::npos);
  s.b().wallHits.y = 1;
  EXPECT_NE(say().find("last: sphere B rebounded from a y wall"), std::string::npos);
  s.hitFlagAB = true; // the step that was just drawn ended in a collision
  EXPECT_NE(say().find("last: A and B collided"), std::string::npos);
}

TEST_F(TraceWordsTest, ANewRunCountsFromZeroAgain)
{
  s.a().wallHits.y = 5;
  s.hitCountAB = 3;
  say();
  // Once the counters fall back to zero, memory forgets the earlier event, and a later rise from
  // zero is reported again.
  resetCounters(s);
  s.hitFlagAB = false;
  EXPECT_NE(say().find("no rebound or collision yet"), std::string::npos);
  s.a().wallHits.y = 1;
  EXPECT_NE(say().find("last: sphere A rebounded from a y wall"), std::string::npos);
}

} // namespace
} // namespace spherion
