/*
 * Turns a simulation state into the strings the status window shows: elapsed time, the A-B
 * collision count, each sphere's wall hits per axis and both centres. It also turns a
 * sphere-sphere contact into the collision coordinate fields.
 */
#include "status_texts.h"

#include "number_format.h"
#include "sim_state.h"
#include "slot_layout.h"

namespace spherion {

namespace {

using Texts3 = std::array<std::string, 3>;

Texts3 countTexts(const WallCounts& c)
{
  // elementsOf fixes the x, y, z order as elements 0 to 2, matching the window's three fields.
  const auto e = elementsOf(c);
  return {formatCount(e[0]), formatCount(e[1]), formatCount(e[2])};
}

Texts3 coordinateTexts(const PixelPoint& p)
{
  const Triple e = elementsOf(p);
  return {formatNumber(e[0], Pattern::OneDecimal), formatNumber(e[1], Pattern::OneDecimal),
          formatNumber(e[2], Pattern::OneDecimal)};
}

} // namespace

StatusTexts statusTexts(const SimState& s)
{
  StatusTexts t;
  // Elapsed time counts steps at the animated pace of ten per second.
  t.txtET = formatNumber(static_cast<double>(s.stepCount) / 10, Pattern::Elapsed);
  t.txtCTAB = formatCount(s.hitCountAB);
  t.txtCTA = countTexts(s.a().wallHits);
  t.txtCTB = countTexts(s.b().wallHits);
  t.txtCOA = coordinateTexts(s.a().position);
  t.txtCOB = coordinateTexts(s.b().position);
  return t;
}

ContactTexts contactTexts(const ContactResult& contact)
{
  ContactTexts t;
  t.txtCOABA = coordinateTexts(contact.contactA);
  t.txtCOABB = coordinateTexts(contact.contactB);
  return t;
}

} // namespace spherion
