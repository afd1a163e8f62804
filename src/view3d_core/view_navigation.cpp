#include "view_navigation.h"

#include "scene_rotation.h"
#include "sim_state.h"

#include <cmath>

namespace spherion {

void navigationMouseDown(SimState& s, ViewNavigation& nav)
{
  nav.rotationMode = !nav.rotationMode;
  s.lastMouseValid = false;
}

bool navigationMouseMove(SimState& s, ViewNavigation& nav, double x, double y, double width,
                         double height)
{
  bool turned = false;
  if (!s.lastMouseValid) {
    s.lastMouseValid = true;
  } else if (nav.rotationMode && width > 0 && height > 0) {
    // A movement of an eighth of the surface is a turn of 45 degrees; the arc tangent
    // keeps any single movement below 90 degrees.
    const double thetaY = std::atan((x - nav.lastMouseX) / (width / 8));
    const double thetaX = std::atan((y - nav.lastMouseY) / (height / 8));
    turnScene(s, Rotation(Axis::X, thetaX), Rotation(Axis::Y, thetaY));
    turned = true;
  }
  nav.lastMouseX = x;
  nav.lastMouseY = y;
  return turned;
}

bool navigationKeyPress(SimState& s, const ViewNavigation& nav, char32_t key)
{
  if (nav.rotationMode)
    return false;
  switch (key) {
  case U'8':
    s.viewPanY += kPanStep;
    break;
  case U'2':
    s.viewPanY -= kPanStep;
    break;
  case U'4':
    s.viewPanX -= kPanStep;
    break;
  case U'6':
    s.viewPanX += kPanStep;
    break;
  case U'+':
    s.viewZoom += kZoomStep;
    break;
  case U'-':
    s.viewZoom -= kZoomStep;
    break;
  case U'7':
    turnScene(s, Rotation(Axis::Z, s.PI * kKeyTurnFraction));
    break;
  case U'9':
    turnScene(s, Rotation(Axis::Z, -s.PI * kKeyTurnFraction));
    break;
  default:
    return false;
  }
  return true;
}

} // namespace spherion
