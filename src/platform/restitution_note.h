#pragma once

#include "restitution.h"

#include <QString>

namespace spherion {

// What a caption or a plot adds when a run is not elastic, "inelastic: e = 0.8, walls e = 1",
// so that no picture of the run passes for an elastic one; empty when both coefficients are 1.
QString restitutionNote(const Restitution& restitution);

// A caption with that note after it; the caption alone when the run is elastic.
QString withRestitutionNote(const QString& caption, const Restitution& restitution);

} // namespace spherion
