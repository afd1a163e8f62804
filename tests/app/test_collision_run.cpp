// An animated run without the collision view: each collision beeps, turns both spheres
// yellow, writes the contact centres and the run goes on.
#include "run_fixture.h"

#include "number_format.h"

#include <QColor>

#include <cmath>
#include <cstdint>

namespace spherion::testing {
namespace {

const QColor kYellow(255, 255, 0);

// A oblique to B's path: they touch in the second step and again near step 235; walls
// are hit in between.
class CollisionRunTest : public RunTest {
protected:
  void typeObliqueMeeting()
  {
    typeSphere("A", "10", "200", {"0.1", "-1", "0.05"});
    typeSphere("B", "25", "150", {"0", "1", "0"});
  }
};

TEST_F(CollisionRunTest, WithoutCollisionSituationEachCollisionBeepsIsShownAndTheRunGoesOn)
{
  typeObliqueMeeting();
  ASSERT_FALSE(chkCS()->isChecked());
  click("cmdStart");

  int collisions = 0;
  std::int64_t wallHits = 0;
  for (int n = 0; n < 300 && collisions < 2; ++n) {
    const std::int64_t before = app->state().hitCountAB;
    ASSERT_TRUE(tick());
    const SimState& s = app->state();
    // A beep for each collision and for nothing else.
    ASSERT_EQ(fakes.beeper.beeps, s.hitCountAB);
    wallHits = s.a().wallHits.x + s.a().wallHits.y + s.a().wallHits.z + s.b().wallHits.x +
               s.b().wallHits.y + s.b().wallHits.z;
    if (s.hitCountAB == before)
      continue;
    ++collisions;
    SCOPED_TRACE(collisions);
    EXPECT_EQ(statusText("txtCTAB"), QString::number(collisions));
    // The spheres stand where they touched; the contact fields say so.
    EXPECT_NEAR(std::hypot(s.a().position.x - s.b().position.x, s.a().position.y - s.b().position.y,
                           s.a().position.z - s.b().position.z),
                s.a().radius + s.b().radius, 1e-9);
    QStringList contact;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(statusText(indexed("txtCOABA", k)), oneDecimal(s.a().position[kAxes[k]]));
      EXPECT_EQ(statusText(indexed("txtCOABB", k)), oneDecimal(s.b().position[kAxes[k]]));
      EXPECT_EQ(statusText(indexed("txtCOA", k)), statusText(indexed("txtCOABA", k)));
      contact << statusText(indexed("txtCOABA", k)) << statusText(indexed("txtCOABB", k));
    }
    EXPECT_EQ(traceColourAtSphere(true), kYellow);
    EXPECT_EQ(traceColourAtSphere(false), kYellow);
    EXPECT_FALSE(drawShown());
    expectRunning();

    // The next step moves on and keeps the contact on show.
    ASSERT_TRUE(tick());
    ASSERT_EQ(app->state().hitCountAB, collisions);
    EXPECT_NE(statusText("txtCOA(1)"), statusText("txtCOABA(1)"));
    QStringList still;
    for (int k = 0; k < 3; ++k)
      still << statusText(indexed("txtCOABA", k)) << statusText(indexed("txtCOABB", k));
    EXPECT_EQ(still, contact);
    EXPECT_NE(traceColourAtSphere(true), kYellow);
  }
  EXPECT_EQ(collisions, 2);
  EXPECT_GT(wallHits, 0);
  EXPECT_EQ(fakes.beeper.beeps, 2);
}

} // namespace
} // namespace spherion::testing
