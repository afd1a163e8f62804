#include "batch_report.h"

#include "sim_state.h"
#include "status_texts.h"

namespace spherion::batch {

namespace {

using Json = nlohmann::ordered_json;

Json xyz(const MagVector& v)
{
  return Json::array({v[1], v[2], v[3]});
}

Json withMagnitude(const MagVector& v)
{
  return Json::array({v[0], v[1], v[2], v[3]});
}

Json counters(const std::array<std::int64_t, 4>& c)
{
  return Json::array({c[1], c[2], c[3]});
}

Json point(const Point3& p)
{
  return Json::array({p[0], p[1], p[2]});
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
  j["end"] = collided ? "collision" : "step-limit";
  j["stepCount"] = s.stepCount;
  j["hitCountAB"] = s.hitCountAB;
  j["wallHitsA"] = counters(s.wallHitsA);
  j["wallHitsB"] = counters(s.wallHitsB);
  j["posA"] = xyz(s.posA);
  j["posB"] = xyz(s.posB);
  j["velA"] = withMagnitude(s.velA);
  j["velB"] = withMagnitude(s.velB);
  j["dirA"] = withMagnitude(s.dirA);
  j["dirB"] = withMagnitude(s.dirB);
  j["vecN"] = withMagnitude(s.vecN);
  j["vecC"] = withMagnitude(s.vecC);
  j["vecT"] = withMagnitude(s.vecT);
  j["contactA"] = collided ? point(outcome.contact.contactA) : Json(nullptr);
  j["contactB"] = collided ? point(outcome.contact.contactB) : Json(nullptr);
  j["status"] = statusJson(s, outcome);
  j["config"] = configJson(shownConfig);
  return j;
}

} // namespace spherion::batch
