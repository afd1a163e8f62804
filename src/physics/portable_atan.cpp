#include "exact_sums.h"
#include "portable_math.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace spherion::portable {

namespace {

// atan(x) = atan(c) + atan(t), t = (x - c) / (1 + x c), with c the point tan(k pi/64)
// nearest x in angle, so that |t| <= tan(pi/128). Beyond the last point c is infinite and
// t = -1/x. tools/mathcheck prints these values from MPFR.
struct AtanPoint {
  double c;      // tan(k pi/64) rounded
  double hi, lo; // atan(c) of that double, as a sum of two
  double upTo;   // tan((k + 1/2) pi/64): where the next point takes over
};

constexpr std::array<AtanPoint, 32> kPoints{{
    {0x0p+0, 0x0p+0, 0x0p+0, 0x1.92346247a91fp-6},
    {0x1.927278a3b1162p-5, 0x1.921fb54442d18p-5, 0x1.0cfd9fb9692d4p-59, 0x1.2e239ccff3831p-4},
    {0x1.936bb8c5b2da2p-4, 0x1.921fb54442d18p-4, -0x1.a6a92370f06b7p-60, 0x1.f93183a8db9e9p-4},
    {0x1.2fcac73a6064p-3, 0x1.2d97c7f3321d2p-3, 0x1.022642da0ba65p-59, 0x1.635c990ce0d36p-3},
    {0x1.975f5e0553158p-3, 0x1.921fb54442d18p-3, 0x1.f93470dfef04ap-58, 0x1.cbe4ceb4b4cf2p-3},
    {0x1.007fa758626aep-2, 0x1.f6a7a2955385ep-3, 0x1.b017e2a8d9129p-61, 0x1.1b6103d3597e9p-2},
    {0x1.36a08355c63dcp-2, 0x1.2d97c7f3321d2p-2, 0x1.ab73d134ce998p-56, 0x1.5248ae1701b17p-2},
    {0x1.6e649f7d78649p-2, 0x1.5fdbbe9bba775p-2, 0x1.4013ddde46922p-58, 0x1.8b00196b3d022p-2},
    {0x1.a827999fcef32p-2, 0x1.921fb54442d18p-2, 0x1.c398861b78b55p-59, 0x1.c5e87185e67b6p-2},
    {0x1.e450e0d273e7ap-2, 0x1.c463abeccb2bbp-2, 0x1.b8cc97fdf13c5p-59, 0x1.01b819b5a7cf7p-1},
    {0x1.11ab7190834ecp-1, 0x1.f6a7a2955385fp-2, 0x1.502d27c7987c2p-58, 0x1.220b5ef047825p-1},
    {0x1.32e1889047ffdp-1, 0x1.1475cc9eedf01p-1, -0x1.d4ee605cf8163p-57, 0x1.44386db9ce5dbp-1},
    {0x1.561b82ab7f99p-1, 0x1.2d97c7f3321d2p-1, -0x1.8f57cafebcf16p-58, 0x1.6897514751db6p-1},
    {0x1.7bb99ed2990cfp-1, 0x1.46b9c347764a4p-1, -0x1.dbf2b4991eap-61, 0x1.8f9197bf85eebp-1},
    {0x1.a43002ae4285p-1, 0x1.5fdbbe9bba775p-1, 0x1.756cab91ebae2p-55, 0x1.b9a77c18c1af2p-1},
    {0x1.d00cbc7384d2ep-1, 0x1.78fdb9effea47p-1, -0x1.6475dcf58b5bdp-55, 0x1.e776eafc91706p-1},
    {0x1p+0, 0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55, 0x1.0ce29d0883c99p+0},
    {0x1.1a73d55278c4bp+0, 0x1.ab41b09886fe9p-1, 0x1.bf3fc4acd808cp-55, 0x1.28c66fdaf8f09p+0},
    {0x1.37efd8d87607ep+0, 0x1.c463abeccb2bbp-1, 0x1.8c8af69547e5ep-55, 0x1.48089f8bf42ccp+0},
    {0x1.592d11142fa55p+0, 0x1.dd85a7410f58dp-1, -0x1.312380e926c3ep-55, 0x1.6b7df862652p+0},
    {0x1.7f218e25a7461p+0, 0x1.f6a7a2955385ep-1, 0x1.34dfa5661a3cbp-56, 0x1.9444a7462122ap+0},
    {0x1.ab1c35d8a74eap+0, 0x1.07e4cef4cbd98p+0, -0x1.4d6f5018fa16p-57, 0x1.c3e738086bc0fp+0},
    {0x1.def13b73c1406p+0, 0x1.1475cc9eedf01p+0, -0x1.5c0c8981e68dfp-54, 0x1.fc95abad6cf4ap+0},
    {0x1.0ea21d716fbf7p+1, 0x1.2106ca4910069p+0, 0x1.85556a5859ac2p-54, 0x1.20c36c6a7f38ep+1},
    {0x1.3504f333f9de6p+1, 0x1.2d97c7f3321d2p+0, 0x1.fc774dbe287ap-56, 0x1.4bd3d87fe065p+1},
    {0x1.65bc6cc825147p+1, 0x1.3a28c59d5433bp+0, -0x1.7c664b36e2c25p-57, 0x1.837626d70fdb8p+1},
    {0x1.a5f59e90600ddp+1, 0x1.46b9c347764a4p+0, -0x1.eb08d130d92fep-55, 0x1.ce885653127e7p+1},
    {0x1.ff01305ecd8dcp+1, 0x1.534ac0f19860cp+0, 0x1.f9e464faa605ep-54, 0x1.1d0143e71565fp+2},
    {0x1.41bfee2424771p+2, 0x1.5fdbbe9bba775p+0, 0x1.e3cdb040ef2b3p-55, 0x1.70d751908c1b1p+2},
    {0x1.af73f4ca3310fp+2, 0x1.6c6cbc45dc8dep+0, 0x1.26fa52561ae39p-58, 0x1.0372fb36b87e2p+3},
    {0x1.44e6c595afdccp+3, 0x1.78fdb9effea47p+0, -0x1.0f05e34745b3ep-54, 0x1.b1d03c03d2f7fp+3},
    {0x1.45affed201b55p+4, 0x1.858eb79a20bbp+0, -0x1.ee2d0eb1eed11p-54, 0x1.45e2455e4aaa7p+5},
}};
constexpr double kHalfPiHi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLo = 0x1.1a62633145c07p-54;

// Taylor's series of atan(t) - t over t^3 in powers of t^2, highest first: the next term is
// below 2^-70 t for |t| <= tan(pi/128).
constexpr std::array<double, 6> kTerms{-1.0 / 13, 1.0 / 11, -1.0 / 9, 1.0 / 7, -1.0 / 5, 1.0 / 3};

double seriesTail(double t)
{
  const double z = t * t;
  double sum = 0;
  for (double term : kTerms)
    sum = sum * z + term;
  return -(t * z * sum);
}

// (x - c) / (1 + x c) as a sum of two, for 0 < c and x within a factor of 4 of c.
TwoDoubles offset(double x, double c)
{
  const TwoDoubles num = twoSum(x, -c);
  const TwoDoubles xc = twoProduct(x, c);
  const TwoDoubles den = twoSum(1, xc.hi);
  const double denLo = den.lo + xc.lo;
  const double t = num.hi / den.hi;
  const TwoDoubles back = twoProduct(t, den.hi);
  return {t, ((((num.hi - back.hi) - back.lo) + num.lo) - t * denLo) / den.hi};
}

// 1/x's negative as a sum of two; past 2^500 the second part is far below what counts.
TwoDoubles negativeInverse(double x)
{
  const double t = -1 / x;
  if (x > 0x1p500)
    return {t, 0};
  const TwoDoubles back = twoProduct(t, x);
  return {t, ((-1 - back.hi) - back.lo) / x};
}

} // namespace

double atan(double x)
{
  const double ax = std::fabs(x);
  if (!(ax >= 0x1p-27))
    return x; // atan(x) rounds to x; NaN and zero's sign stay
  std::size_t k = 0;
  while (k < kPoints.size() && !(ax < kPoints[k].upTo))
    ++k;
  double result;
  if (k == 0) {
    result = ax + seriesTail(ax);
  } else {
    const bool last = k == kPoints.size();
    const double hi = last ? kHalfPiHi : kPoints[k].hi;
    const double lo = last ? kHalfPiLo : kPoints[k].lo;
    const TwoDoubles t = last ? negativeInverse(ax) : offset(ax, kPoints[k].c);
    // atan(t.hi + t.lo) = atan(t.hi) + t.lo to far below an ulp; |hi| > |t|.
    const TwoDoubles head = fastTwoSum(hi, t.hi);
    result = head.hi + (((lo + t.lo) + head.lo) + seriesTail(t.hi));
  }
  return x < 0 ? -result : result;
}

} // namespace spherion::portable
