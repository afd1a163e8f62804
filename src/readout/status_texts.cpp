#include "status_texts.h"

#include "number_format.h"
#include "sim_state.h"

namespace spherion {

StatusTexts statusTexts(const SimState& s)
{
  StatusTexts t;
  // Elapsed time counts steps at the animated pace of ten per second.
  t.txtET = formatNumber(static_cast<double>(s.stepCount) / 10, Pattern::Elapsed);
  t.txtCTAB = formatCount(s.hitCountAB);
  for (int k = 0; k < 3; ++k) {
    t.txtCTA[k] = formatCount(s.wallHitsA[k + 1]);
    t.txtCTB[k] = formatCount(s.wallHitsB[k + 1]);
    t.txtCOA[k] = formatNumber(s.posA[k + 1], Pattern::OneDecimal);
    t.txtCOB[k] = formatNumber(s.posB[k + 1], Pattern::OneDecimal);
  }
  return t;
}

ContactTexts contactTexts(const ContactResult& contact)
{
  ContactTexts t;
  for (int k = 0; k < 3; ++k) {
    t.txtCOABA[k] = formatNumber(contact.contactA[k], Pattern::OneDecimal);
    t.txtCOABB[k] = formatNumber(contact.contactB[k], Pattern::OneDecimal);
  }
  return t;
}

} // namespace spherion
