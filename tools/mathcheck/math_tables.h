#pragma once

namespace spherion::mathcheck {

// Prints the constants the portable maths is built from, computed afresh with MPFR, for
// comparing with the ones in src/physics/portable_math.cpp.
void printTables();

} // namespace spherion::mathcheck
