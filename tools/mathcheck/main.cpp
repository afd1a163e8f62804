// Measures the portable sin, cos and atan against MPFR over many millions of arguments and
// prints the largest error in ulps, with where it occurred; fails if any is over 1 ulp.
// `--tables` prints the constants they are built from instead.

#include "math_tables.h"
#include "sample_error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
  using spherion::mathcheck::Function;
  if (argc > 1 && std::strcmp(argv[1], "--tables") == 0) {
    spherion::mathcheck::printTables();
    return 0;
  }
  const long count = argc > 1 ? std::atol(argv[1]) : 10'000'000;
  struct Case {
    Function f;
    spherion::mathcheck::SampleRange range;
  };
  // The angles of a run, the reduction's whole domain, and atan's whole range.
  const Case cases[] = {{Function::Sin, {4, 20}},     {Function::Cos, {4, 20}},
                        {Function::Sin, {1.6e6, 20}}, {Function::Cos, {1.6e6, 20}},
                        {Function::Atan, {100, 40}},  {Function::Atan, {2, 1023}}};
  int failures = 0;
  for (const Case& c : cases) {
    const auto e = spherion::mathcheck::measureSample(c.f, c.range, count, 20240601);
    std::printf("%-4s %ld arguments (|x| <= %g, 2^-30..2^%d): max %.3f ulp at %a, %ld over 1 ulp\n",
                functionName(c.f), count, c.range.range, c.range.maxExponent, e.worstUlps,
                e.worstArgument, e.overOneUlp);
    failures += e.overOneUlp > 0;
  }
  return failures == 0 ? 0 : 1;
}
