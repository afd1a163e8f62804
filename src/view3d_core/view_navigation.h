#pragma once

namespace spherion {

struct CollisionScene;

// Pan step in pixels, zoom step in pixels per model unit, for one key.
inline constexpr double kPanStep = 2;
inline constexpr double kZoomStep = 0.1;
// A key turn is a 36th of pi (5 degrees), written as the real nearest to 1/36.
inline constexpr double kKeyTurnFraction = 0.027777777777777776;

// What the collision window keeps of the navigation: its mode (shown as the crosshair
// pointer when turning) and the last mouse position over the drawing surface. Created with
// the window, so a new window starts in the normal mode.
struct ViewNavigation {
  bool rotationMode = false;
  double lastMouseX = 0;
  double lastMouseY = 0;
};

// A press of any mouse button switches the mode; the next movement only records where
// the mouse is, so entering the turning mode never makes the scene jump.
void navigationMouseDown(CollisionScene& scene, ViewNavigation& nav);

// A movement to (x, y), in pixels of a surface of the given inner size (y downward). In
// the turning mode a movement of width/8 to the right turns the scene by 45 degrees about
// y, one of height/8 downward by 45 degrees about x; the side nearer the viewer follows
// the mouse. Returns whether the scene turned and has to be drawn again.
bool navigationMouseMove(CollisionScene& scene, ViewNavigation& nav, double x, double y,
                         double width, double height);

// A typed character in the normal mode: 8 2 4 6 pan up, down, left, right; + and - zoom;
// 7 and 9 turn about z counter-clockwise and clockwise. Zoom has no lower bound: below 0
// the picture is mirrored through the pan point. Keys do nothing in the turning mode.
// Returns whether the view changed and has to be drawn again.
bool navigationKeyPress(CollisionScene& scene, const ViewNavigation& nav, char32_t key);

} // namespace spherion
