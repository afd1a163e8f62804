// Replaying a run from its keyframes: every step reached again bit for bit, and the event
// index landing on the event log's steps.
#include "batch_run.h"
#include "event_index.h"
#include "event_log.h"
#include "parameter_check.h"
#include "physics_test_support.h"
#include "run_record.h"
#include "run_start.h"
#include "trace_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <vector>

namespace spherion {
namespace {

// Every number of the state as its bits, so -0 differs from 0 and a NaN equals itself.
std::vector<std::uint64_t> bitsOf(const SimState& s)
{
  std::vector<std::uint64_t> out;
  const auto add = [&out](double d) { out.push_back(test::bitsOf(d)); };
  const auto add3 = [&add](const Vec3& v) {
    add(v.x);
    add(v.y);
    add(v.z);
  };
  const auto addMotion = [&](const SphereMotion& m) {
    add3(m.position);
    add(m.speed);
    add3(m.velocity);
    add3(m.direction);
    add(m.directionLength);
  };
  const auto addFrame = [&](const CollisionFrame& f) {
    add3(f.n);
    add3(f.c);
    add3(f.t);
    add(f.lengthN);
    add(f.lengthC);
    add(f.lengthT);
  };
  add(s.timeStep);
  add(s.traceHalf);
  for (const Sphere& sphere : s.spheres) {
    addMotion(sphere);
    add(sphere.mass);
    add(sphere.radius);
    for (Axis axis : kAxes)
      out.push_back(static_cast<std::uint64_t>(sphere.wallHits[axis]));
    out.push_back(sphere.zWallFlag);
  }
  addFrame(s.frame);
  for (const SphereMotion& m : s.saved.spheres)
    addMotion(m);
  addFrame(s.saved.frame);
  out.push_back(static_cast<std::uint64_t>(s.stepCount));
  out.push_back(static_cast<std::uint64_t>(s.hitCountAB));
  out.push_back(s.hitFlagAB);
  return out;
}

// A runs into the x-y edge, turns on both axes in one step and comes back onto B.
SimState cornerRun()
{
  SimState s = test::startedState();
  ParameterTexts texts;
  texts.speedB = "0";
  texts.dirA = {"1", "1", "0"};
  EXPECT_EQ(checkParameters(s, texts), std::nullopt);
  s.a().position = {100, 100, 0};
  s.b().position = {-100, -100, 0};
  return s;
}

// A in front of the centre along x, B behind it along y: they never meet.
SimState neverMeeting()
{
  SimState s = test::startedState();
  ParameterTexts texts;
  texts.dirA = {"1", "0", "0"};
  texts.dirB = {"0", "1", "0"};
  EXPECT_EQ(checkParameters(s, texts), std::nullopt);
  s.a().position = {0, 0, 100};
  s.b().position = {0, 0, -100};
  return s;
}

// A run recorded as the program records it, with every state it passed through kept.
struct Recorded {
  RunRecord record;
  EventLog log;
  std::vector<SimState> states;    // after 0, 1, 2, ... steps
  std::vector<StepResult> results; // of steps 1, 2, ...
};

class Straight final : public StepHooks {};

void recordAnimated(Recorded& r, SimState s, int steps)
{
  beginAnimatedRun(s, nullptr);
  r.record.restart(s, RunMode::Animated);
  r.states.push_back(s);
  Straight run;
  KeyframeHooks keyed(r.record, run);
  LoggedHooks logged(r.log, keyed);
  for (int i = 0; i < steps; ++i) {
    r.results.push_back(timeStep(s, RunMode::Animated, logged));
    r.states.push_back(s);
  }
}

// A batch run, each of its steps taken again from a copy to keep the states between.
BatchOutcome recordBatch(Recorded& r, SimState s)
{
  beginBatchRun(s, nullptr);
  r.record.restart(s, RunMode::Batch);
  r.states.push_back(s);
  class Keep final : public StepHooks {
  public:
    explicit Keep(Recorded& r) : r_(r) {}
    void afterWalls(const SimState& s) override { r_.states.push_back(s); }
    void afterImpact(const SimState& s, const ContactResult&) override { r_.states.push_back(s); }

  private:
    Recorded& r_;
  } keep(r);
  KeyframeHooks keyed(r.record, keep);
  LoggedHooks logged(r.log, keyed);
  return runBatch(s, logged);
}

void expectEveryStepReplayed(const Recorded& r)
{
  ASSERT_EQ(r.record.lastStep() + 1, std::ssize(r.states));
  for (std::int64_t step = 0; step <= r.record.lastStep(); ++step) {
    const SimState replayed = r.record.stateAt(step);
    ASSERT_EQ(bitsOf(replayed), bitsOf(r.states[static_cast<std::size_t>(step)]))
        << "step " << step;
  }
}

TEST(RunRecordTest, AnimatedRunWithCollisionsAndCornersReplaysEveryStepBitForBit)
{
  Recorded r;
  recordAnimated(r, cornerRun(), 3000);
  // The run has what the replay must get through: collisions and a corner.
  ASSERT_GE(r.log.collisions().size(), 2u);
  ASSERT_TRUE(std::any_of(r.log.rebounds().begin(), r.log.rebounds().end(),
                          [](const WallRebound& w) { return std::popcount(w.axes) >= 2; }));
  expectEveryStepReplayed(r);
  // Few keyframes for many steps: the first state and one every spacing.
  EXPECT_EQ(r.record.keyframeCount(), 1u + 3000 / RunRecord::kKeyframeSpacing);

  // Each collision step replayed alone reports what the run's step reported.
  for (const Collision& c : r.log.collisions()) {
    const RunRecord::Replayed again = r.record.replay(c.step);
    const StepResult& then = r.results[static_cast<std::size_t>(c.step - 1)];
    EXPECT_TRUE(again.step.contact.touched());
    EXPECT_EQ(again.step.speedBeforeA, then.speedBeforeA);
    EXPECT_EQ(again.step.speedBeforeB, then.speedBeforeB);
    EXPECT_EQ(again.step.contact.contactA, then.contact.contactA);
    EXPECT_EQ(again.step.contact.contactB, then.contact.contactB);
    EXPECT_EQ(again.step.prevA, then.prevA);
    EXPECT_EQ(bitsOf(again.state), bitsOf(r.states[static_cast<std::size_t>(c.step)]));
  }
}

TEST(RunRecordTest, BatchRunsToTheStepLimitAndToACollisionReplayBitForBit)
{
  Recorded limit;
  ASSERT_EQ(recordBatch(limit, neverMeeting()).end, BatchEnd::StepLimit);
  EXPECT_EQ(limit.record.lastStep(), kBatchStepLimit);
  expectEveryStepReplayed(limit);

  Recorded hit;
  ASSERT_EQ(recordBatch(hit, cornerRun()).end, BatchEnd::Collision);
  EXPECT_EQ(hit.record.lastStep(), hit.log.collisions().back().step);
  expectEveryStepReplayed(hit);
}

TEST(RunRecordTest, StepsOutsideTheRunAreHeldAtItsEnds)
{
  Recorded r;
  recordAnimated(r, cornerRun(), 300);
  EXPECT_EQ(bitsOf(r.record.stateAt(-5)), bitsOf(r.states.front()));
  EXPECT_EQ(bitsOf(r.record.stateAt(301)), bitsOf(r.states.back()));
  // A new run drops the last one's record.
  r.record.restart(r.states.front(), RunMode::Batch);
  EXPECT_EQ(r.record.lastStep(), 0);
  EXPECT_EQ(r.record.keyframeCount(), 1u);
  EXPECT_EQ(RunRecord{}.stateAt(3).stepCount, 0);
}

TEST(EventIndexTest, PreviousAndNextLandOnTheLogsStepsAndNameTheirEvents)
{
  Recorded r;
  recordAnimated(r, cornerRun(), 3000);
  std::set<std::int64_t> logged;
  for (const WallRebound& w : r.log.rebounds())
    logged.insert(w.step);
  for (const Collision& c : r.log.collisions())
    logged.insert(c.step);

  const EventIndex index(r.log);
  std::vector<std::int64_t> forward, backward;
  for (auto at = index.next(0); at; at = index.next(*at))
    forward.push_back(*at);
  for (auto at = index.previous(3001); at; at = index.previous(*at))
    backward.insert(backward.begin(), *at);
  const std::vector<std::int64_t> expected(logged.begin(), logged.end());
  EXPECT_EQ(forward, expected);
  EXPECT_EQ(backward, expected);
  // From between two events, each way lands on the nearer one of its side.
  const std::int64_t first = expected[0], second = expected[1];
  if (second - first > 1) {
    EXPECT_EQ(index.previous(first + 1), first);
    EXPECT_EQ(index.next(first + 1), second);
    EXPECT_EQ(index.latest(second - 1), first);
  }
  EXPECT_EQ(index.latest(first - 1), std::nullopt);

  // The words name each step's events, a corner as both walls.
  for (const Collision& c : r.log.collisions())
    EXPECT_EQ(eventWords(index, c.step), "A and B collided");
  const auto corner =
      std::find_if(r.log.rebounds().begin(), r.log.rebounds().end(), [](const WallRebound& w) {
        return w.axes == (axisBit(Axis::X) | axisBit(Axis::Y));
      });
  ASSERT_NE(corner, r.log.rebounds().end());
  EXPECT_EQ(eventWords(index, corner->step),
            std::string("sphere ") + sphereName(corner->sphere) + " rebounded from an x wall, " +
                "sphere " + sphereName(corner->sphere) + " rebounded from a y wall");
  EXPECT_EQ(eventWords(index, first - 1), "");
  EXPECT_EQ(index.latestCollision(r.log.collisions()[0].step - 1), nullptr);
  EXPECT_EQ(index.latestCollision(r.log.collisions()[1].step - 1), &r.log.collisions()[0]);
}

} // namespace
} // namespace spherion
