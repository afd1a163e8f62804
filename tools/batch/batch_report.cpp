#include "batch_report.h"

#include "sim_state.h"
#include "slot_layout.h"
#include "status_texts.h"

namespace spherion::batch {

namespace {

using Json = nlohmann::ordered_json;

template <class T>
Json xyz(const Xyz<T>& v)
{
  const auto e = elementsOf(v);
  return Json::array({e[0], e[1], e[2]});
}

Json withMagnitude(double magnitude, const Vec3& v)
{
  const MagnitudeSlots slots = magnitudeSlots(magnitude, v);
  return Json::array({slots[0], slots[1], slots[2], slots[3]});
}

Json texts(const std::array<std::string, 3>& t)
{
  return Json::array({t[0], t[1], t[2]});
}

Json statusJson(const SimState& s, const BatchOutcome& outcome)
{
  const StatusTexts st = statusTexts(s);
  // The collision coordinates keep the window's default until a collision writes them.
  ContactTexts contact;
  contact.txtCOABA.fill("0.0");
  contact.txtCOABB.fill("0.0");
  if (outcome.end == BatchEnd::Collision)
    contact = contactTexts(outcome.contact);

  Json j;
  j["txtET"] = st.txtET;
  j["txtCTAB"] = st.txtCTAB;
  j["txtCTA"] = texts(st.txtCTA);
  j["txtCTB"] = texts(st.txtCTB);
  j["txtCOA"] = texts(st.txtCOA);
  j["txtCOB"] = texts(st.txtCOB);
  j["txtCOABA"] = texts(contact.txtCOABA);
  j["txtCOABB"] = texts(contact.txtCOABB);
  return j;
}

Json configJson(const ConfigValues& values)
{
  const ConfigTexts t = formatConfig(values);
  Json j;
  j["txtMA"] = t.parameters.massA;
  j["txtMB"] = t.parameters.massB;
  j["txtVA"] = t.parameters.speedA;
  j["txtVB"] = t.parameters.speedB;
  j["txtDA"] = texts(t.parameters.dirA);
  j["txtDB"] = texts(t.parameters.dirB);
  j["txtAA"] = texts(t.txtAA);
  j["txtAB"] = texts(t.txtAB);
  j["txtDN"] = texts(t.txtDN);
  j["txtDT"] = texts(t.txtDT);
  j["txtDC"] = texts(t.txtDC);
  j["txtAN"] = texts(t.txtAN);
  j["txtAT"] = texts(t.txtAT);
  j["txtAC"] = texts(t.txtAC);
  return j;
}

} // namespace

nlohmann::ordered_json reportJson(const SimState& s, const BatchOutcome& outcome,
                                  const ConfigValues& shownConfig)
{
  const bool collided = outcome.end == BatchEnd::Collision;
  Json j;
  j["traceHalf"] = s.traceHalf;
  // Only where a run was not elastic, so that an elastic run's result reads as it always did.
  if (s.restitution.spheres != 1)
    j["restitution"] = s.restitution.spheres;
  if (s.restitution.walls != 1)
    j["wallRestitution"] = s.restitution.walls;
  j["end"] = collided ? "collision" : "step-limit";
  j["stepCount"] = s.stepCount;
  j["hitCountAB"] = s.hitCountAB;
  j["wallHitsA"] = xyz(s.a().wallHits);
  j["wallHitsB"] = xyz(s.b().wallHits);
  j["posA"] = xyz(s.a().position);
  j["posB"] = xyz(s.b().position);
  j["velA"] = withMagnitude(s.a().speed, s.a().velocity);
  j["velB"] = withMagnitude(s.b().speed, s.b().velocity);
  j["dirA"] = withMagnitude(s.a().directionLength, s.a().direction);
  j["dirB"] = withMagnitude(s.b().directionLength, s.b().direction);
  j["vecN"] = withMagnitude(s.frame.lengthN, s.frame.n);
  j["vecC"] = withMagnitude(s.frame.lengthC, s.frame.c);
  j["vecT"] = withMagnitude(s.frame.lengthT, s.frame.t);
  j["contactA"] = collided ? xyz(outcome.contact.contactA) : Json(nullptr);
  j["contactB"] = collided ? xyz(outcome.contact.contactB) : Json(nullptr);
  j["status"] = statusJson(s, outcome);
  j["config"] = configJson(shownConfig);
  return j;
}

} // namespace spherion::batch
