#pragma once

#include "collision_scene.h"
#include "scene_capture.h"
#include "view_navigation.h"

#include <nlohmann/json.hpp>

namespace spherion::web {

// An animated run's collision-situation view: the scene the desktop's view captures at a
// collision, how it is being looked at, and the speeds it shows.
struct CollisionView {
  CollisionScene scene;
  ViewNavigation nav;
  ImpactSpeeds speeds;
};

// The view as a browser draws it, in the desktop's order and colours: the farther model copy,
// the nearer, the axes, then the path lines, each group {colour, width, lines} with lines
// flat [x1, y1, x2, y2, ...] in pixels of a square of "size"; the speeds as the window's
// fields show them, whether the mouse turns the scene ("turning"), and the figures the
// desktop's spoken description gives ("figures": contact, zoom, right, up).
nlohmann::ordered_json viewJson(const CollisionView& view);

// The turn of one arrow key in the turning mode (0 left, 1 right, 2 up, 3 down), as the
// desktop's view makes it; false in the normal mode, where the arrows are keypad keys.
bool turnWithArrow(CollisionView& view, int arrow);

} // namespace spherion::web
