#pragma once

#include <QString>

namespace spherion {

struct CollisionScene;
struct ImpactSpeeds;

// What the collision view shows, for a screen reader: where B touches A in the box's units,
// the speeds before and after, the zoom and pan, and what the keys do in the
// current mode.
QString describeScene(const CollisionScene& scene, const ImpactSpeeds& speeds, bool turning);

} // namespace spherion
