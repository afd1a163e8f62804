/*
 * Turns the simulation state into the configuration window's numbers, and those numbers into field
 * texts. configValuesWithoutAngles copies the masses, the speeds, both spheres' directions and the
 * collision frame's three vectors into Triples. configValuesWithAngles starts from that and adds
 * each vector's angle with the x, y and z axes. formatConfig then renders every value with a fixed
 * decimal pattern chosen per kind of field.
 */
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

// Angle of a unit vector with each axis, in degrees.
Triple anglesOf(const Vec3& v)
{
  // Each component is taken as the cosine of the angle with its axis, which holds for a unit
  // vector; dividing exactAcos's result by kPi and multiplying by 180 gives degrees.
  const auto degrees = [](double c) { return exactAcos(c) / kPi * 180; };
  return {degrees(v.x), degrees(v.y), degrees(v.z)};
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
  v.massA = s.a().mass;
  v.massB = s.b().mass;
  v.speedA = s.a().speed;
  v.speedB = s.b().speed;
  v.dirA = elementsOf(s.a().direction);
  v.dirB = elementsOf(s.b().direction);
  v.dirN = elementsOf(s.frame.n);
  v.dirT = elementsOf(s.frame.t);
  v.dirC = elementsOf(s.frame.c);
  return v;
}

ConfigValues configValuesWithAngles(const SimState& s)
{
  // Built on the angle-free values, so the two share every field but the six angle Triples added
  // below.
  ConfigValues v = configValuesWithoutAngles(s);
  v.angleA = anglesOf(s.a().direction);
  v.angleB = anglesOf(s.b().direction);
  v.angleN = anglesOf(s.frame.n);
  v.angleT = anglesOf(s.frame.t);
  v.angleC = anglesOf(s.frame.c);
  return v;
}

} // namespace spherion
