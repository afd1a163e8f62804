#pragma once

#include <mpfr.h>

namespace spherion::mathcheck {

// One MPFR number, cleared on leaving scope.
struct MpfrNumber {
  mpfr_t v;
  explicit MpfrNumber(mpfr_prec_t precision = 256) { mpfr_init2(v, precision); }
  ~MpfrNumber() { mpfr_clear(v); }
  MpfrNumber(const MpfrNumber&) = delete;
  MpfrNumber& operator=(const MpfrNumber&) = delete;
};

} // namespace spherion::mathcheck
