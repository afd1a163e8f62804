#include "config_texts.h"

#include "exact_acos.h"
#include "number_format.h"
#include "sim_state.h"

namespace spherion {

namespace {

TextTriple formatTriple(const Triple& t, Pattern p)
{
  return {formatNumber(t[0], p), formatNumber(t[1], p), formatNumber(t[2], p)};
}

Triple components(const MagVector& v)
{
  return {v[1], v[2], v[3]};
}

// Angle of a unit vector with each axis, in degrees.
Triple anglesOf(const MagVector& v, double pi)
{
  Triple a{};
  for (int k = 0; k < 3; ++k)
    a[k] = exactAcos(v[k + 1]) / pi * 180;
  return a;
}

} // namespace

ConfigTexts formatConfig(const ConfigValues& v)
{
  ConfigTexts t;
  ParameterTexts& p = t.parameters;
  p.massA = formatNumber(v.massA, Pattern::OneDecimal);
  p.massB = formatNumber(v.massB, Pattern::OneDecimal);
  p.speedA = formatNumber(v.speedA, Pattern::ThreeDecimals);
  p.speedB = formatNumber(v.speedB, Pattern::ThreeDecimals);
  p.dirA = formatTriple(v.dirA, Pattern::FiveDecimals);
  p.dirB = formatTriple(v.dirB, Pattern::FiveDecimals);
  t.txtAA = formatTriple(v.angleA, Pattern::OneDecimal);
  t.txtAB = formatTriple(v.angleB, Pattern::OneDecimal);
  t.txtDN = formatTriple(v.dirN, Pattern::FiveDecimals);
  t.txtDT = formatTriple(v.dirT, Pattern::FiveDecimals);
  t.txtDC = formatTriple(v.dirC, Pattern::FiveDecimals);
  t.txtAN = formatTriple(v.angleN, Pattern::OneDecimal);
  t.txtAT = formatTriple(v.angleT, Pattern::OneDecimal);
  t.txtAC = formatTriple(v.angleC, Pattern::OneDecimal);
  return t;
}

ConfigValues configValuesWithoutAngles(const SimState& s)
{
  ConfigValues v;
  v.massA = s.massA;
  v.massB = s.massB;
  v.speedA = s.velA[0];
  v.speedB = s.velB[0];
  v.dirA = components(s.dirA);
  v.dirB = components(s.dirB);
  v.dirN = components(s.vecN);
  v.dirT = components(s.vecT);
  v.dirC = components(s.vecC);
  return v;
}

ConfigValues configValuesWithAngles(const SimState& s)
{
  ConfigValues v = configValuesWithoutAngles(s);
  v.angleA = anglesOf(s.dirA, s.PI);
  v.angleB = anglesOf(s.dirB, s.PI);
  v.angleN = anglesOf(s.vecN, s.PI);
  v.angleT = anglesOf(s.vecT, s.PI);
  v.angleC = anglesOf(s.vecC, s.PI);
  return v;
}

} // namespace spherion
