/*
 * Turns mouse and key input into changes of the collision scene's view. A mouse press flips the
 * mode and clears the scene's last-mouse flag, so the next movement only records its position.
 * Later movements measure the drag from the position kept in ViewNavigation, turn the scene only
 * in the turning mode, and always store the new position. Keys change pan, zoom or the z turn only
 * in the normal mode.
 */
#include "view_navigation.h"

#include "collision_scene.h"
#include "portable_math.h"
#include "scene_rotation.h"

namespace spherion {

void navigationMouseDown(CollisionScene& scene, ViewNavigation& nav)
{
  nav.rotationMode = !nav.rotationMode;
  scene.lastMouseValid = false;
}

bool navigationMouseMove(CollisionScene& scene, ViewNavigation& nav, double x, double y,
                         double width, double height)
{
  bool turned = false;
  if (!scene.lastMouseValid) {
    scene.lastMouseValid = true;
  } else if (nav.rotationMode && width > 0 && height > 0) {
    // A movement of an eighth of the surface is a turn of 45 degrees; the arc tangent
    // keeps any single movement below 90 degrees.
    const double thetaY = portable::atan((x - nav.lastMouseX) / (width / 8));
    // On a surface 400 pixels high, 50 pixels down gives atan(1), 45 degrees about x; 100 pixels
    // gives atan(2), about 63 degrees. The x turn is applied before the y turn.
    const double thetaX = portable::atan((y - nav.lastMouseY) / (height / 8));
    turnScene(scene, Rotation(Axis::X, thetaX), Rotation(Axis::Y, thetaY));
    turned = true;
  }
  nav.lastMouseX = x;
  nav.lastMouseY = y;
  return turned;
}

bool navigationKeyPress(CollisionScene& scene, const ViewNavigation& nav, char32_t key)
{
  if (nav.rotationMode)
    return false;
  const double pi = 4 * portable::atan(1.0);
  switch (key) {
  case U'8': scene.viewPanY += kPanStep; break;
  case U'2': scene.viewPanY -= kPanStep; break;
  case U'4': scene.viewPanX -= kPanStep; break;
  case U'6': scene.viewPanX += kPanStep; break;
  case U'+': scene.viewZoom += kZoomStep; break;
  case U'-': scene.viewZoom -= kZoomStep; break;
  case U'7': turnScene(scene, Rotation(Axis::Z, pi * kKeyTurnFraction)); break;
  case U'9': turnScene(scene, Rotation(Axis::Z, -pi * kKeyTurnFraction)); break;
  default: return false;
  }
  return true;
}

} // namespace spherion
