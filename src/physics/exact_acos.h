#pragma once

namespace spherion {

// Arc-cosine in radians, 0 to pi, exact at 0, 1 and -1. Arguments pushed past +-1 by
// rounding are clamped to the nearer end.
double exactAcos(double x);

} // namespace spherion
