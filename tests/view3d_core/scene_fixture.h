#pragma once

#include "collision_scene.h"
#include "model_file.h"
#include "sim_state.h"
#include "surface_layout.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace spherion::testing_support {

// The collision-view half width every test uses: the real surface's.
inline constexpr double kSurfaceHalf = layout::kDrawHalf;

// The state after start-up, and a scene with a model read from text (the real one when
// none given).
inline void startUp(SimState& s, CollisionScene& scene, const std::string& modelText)
{
  applyStartupConstants(s);
  scene.drawHalf = layout::kDrawHalf;
  std::istringstream in(modelText);
  loadModelStream(in, "test.csv", scene.model);
}

// A collision step: A came from the left along x at speed 50 and touches B, which stood
// to its lower left and came up along y at speed 0.5. After the impact A goes up and B
// goes left.
inline StepResult collisionStep(SimState& s)
{
  StepResult step;
  step.contact.contact = Contact::Crossing;
  step.contact.contactA = {10, 20, 30};
  step.contact.contactB = {10 - 12, 20 - 16, 30};
  s.a().position = step.contact.contactA;
  s.b().position = step.contact.contactB;
  step.prevA = s.a().position;
  step.prevA.x -= 15;
  step.prevB = s.b().position;
  step.prevB.y -= 0.15;
  step.speedBeforeA = 50;
  step.speedBeforeB = 0.5;
  s.a().speed = 30;
  s.a().velocity = {0, 30, 0};
  s.b().speed = 40;
  s.b().velocity = {-40, 0, 0};
  s.a().direction = {0, 1, 0};
  s.a().directionLength = 1;
  s.b().direction = {-1, 0, 0};
  s.b().directionLength = 1;
  return step;
}

// A point where it should be, to well below a pixel.
inline void expectPoint(const Vec3& p, double x, double y, double z)
{
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

} // namespace spherion::testing_support
