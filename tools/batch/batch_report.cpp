/*
 * Turns a finished batch run into its reported result through a ReportVisitor. visitReport sends
 * the top-level state values, then the status and config objects, each between an enter and a
 * leave. reportJson feeds the same calls to a JsonBuilder that nests them into ordered JSON.
 * Restitution keys appear only when a coefficient differs from 1, and the contact points are null
 * unless the run ended in a collision.
 */
#include "batch_report.h"

#include "sim_state.h"
#include "slot_layout.h"
#include "status_texts.h"

#include <vector>

namespace spherion::batch {

namespace {

using Json = nlohmann::ordered_json;

// The span converts into the ReportValue alternative for its element type; an element type the
// variant does not list does not compile.
template <class T, std::size_t N>
ReportValue row(const std::array<T, N>& values)
{
  return std::span<const T>(values);
}

void visitStatus(const SimState& s, const BatchOutcome& outcome, ReportVisitor& visitor)
{
  const StatusTexts st = statusTexts(s);
  // The collision coordinates keep the window's default until a collision writes them.
  ContactTexts contact;
  // Every element of both rows starts as the text 0.0, which a collision overwrites; a step-limit
  // end reports these defaults.
  contact.txtCOABA.fill("0.0");
  contact.txtCOABB.fill("0.0");
  if (outcome.end == BatchEnd::Collision)
    contact = contactTexts(outcome.contact);

  visitor.value("txtET", std::string_view(st.txtET));
  visitor.value("txtCTAB", std::string_view(st.txtCTAB));
  visitor.value("txtCTA", row(st.txtCTA));
  visitor.value("txtCTB", row(st.txtCTB));
  visitor.value("txtCOA", row(st.txtCOA));
  visitor.value("txtCOB", row(st.txtCOB));
  visitor.value("txtCOABA", row(contact.txtCOABA));
  visitor.value("txtCOABB", row(contact.txtCOABB));
}

void visitConfig(const ConfigValues& values, ReportVisitor& visitor)
{
  // All config values are reported as texts as formatConfig writes them: a scalar as one text, a
  // vector as a row of texts.
  const ConfigTexts t = formatConfig(values);
  visitor.value("txtMA", std::string_view(t.parameters.massA));
  visitor.value("txtMB", std::string_view(t.parameters.massB));
  visitor.value("txtVA", std::string_view(t.parameters.speedA));
  visitor.value("txtVB", std::string_view(t.parameters.speedB));
  visitor.value("txtDA", row(t.parameters.dirA));
  visitor.value("txtDB", row(t.parameters.dirB));
  visitor.value("txtAA", row(t.txtAA));
  visitor.value("txtAB", row(t.txtAB));
  visitor.value("txtDN", row(t.txtDN));
  visitor.value("txtDT", row(t.txtDT));
  visitor.value("txtDC", row(t.txtDC));
  visitor.value("txtAN", row(t.txtAN));
  visitor.value("txtAT", row(t.txtAT));
  visitor.value("txtAC", row(t.txtAC));
}

// Builds the JSON the tool prints, objects nested as entered.
class JsonBuilder final : public ReportVisitor {
public:
  // Creates or replaces the object under key in the innermost open object and makes it innermost.
  // The pointers in open_ point into their parents, and an ordered_json object keeps its members
  // in a vector, so a parent must gain no member while a child is open, which the enter and leave
  // pairing ensures.
  void enter(std::string_view key) override
  {
    Json& object = (*open_.back())[std::string(key)];
    object = Json::object();
    open_.push_back(&object);
  }
  // Each leave matches an earlier enter; the root stays at the bottom of the stack.
  void leave() override { open_.pop_back(); }
  // std::visit picks the toJson overload for the alternative held: the template takes double and
  // int64, the span overload the three row kinds.
  void value(std::string_view key, const ReportValue& value) override
  {
    (*open_.back())[std::string(key)] = std::visit([](const auto& v) { return toJson(v); }, value);
  }
  // Moves the result out, so it is called once, after the last leave.
  Json take() { return std::move(top_); }

private:
  static Json toJson(std::nullptr_t) { return nullptr; }
  static Json toJson(std::string_view text) { return std::string(text); }
  template <class T>
  static Json toJson(T number)
  {
    return number;
  }
  template <class T>
  static Json toJson(std::span<const T> values)
  {
    // Copies each element, so the JSON keeps nothing that points into the caller's arrays, which
    // last only for the call.
    return Json::array_t(values.begin(), values.end());
  }

  Json top_ = Json::object();
  // The stack of open objects starts with the root, so values sent before any enter go to the top
  // level.
  std::vector<Json*> open_{&top_};
};

} // namespace

void visitReport(const SimState& s, const BatchOutcome& outcome, const ConfigValues& shownConfig,
                 ReportVisitor& visitor)
{
  const bool collided = outcome.end == BatchEnd::Collision;
  visitor.value("traceHalf", s.traceHalf);
  // Only where a run was not elastic, so that an elastic run's result reads as it always did.
  if (s.restitution.spheres != 1)
    visitor.value("restitution", s.restitution.spheres);
  if (s.restitution.walls != 1)
    visitor.value("wallRestitution", s.restitution.walls);
  // Any end other than Collision reads as step-limit.
  visitor.value("end", std::string_view(collided ? "collision" : "step-limit"));
  visitor.value("stepCount", s.stepCount);
  visitor.value("hitCountAB", s.hitCountAB);
  visitor.value("wallHitsA", row(elementsOf(s.a().wallHits)));
  visitor.value("wallHitsB", row(elementsOf(s.b().wallHits)));
  visitor.value("posA", row(elementsOf(s.a().position)));
  visitor.value("posB", row(elementsOf(s.b().position)));
  visitor.value("velA", row(magnitudeSlots(s.a().speed, s.a().velocity)));
  visitor.value("velB", row(magnitudeSlots(s.b().speed, s.b().velocity)));
  visitor.value("dirA", row(magnitudeSlots(s.a().directionLength, s.a().direction)));
  visitor.value("dirB", row(magnitudeSlots(s.b().directionLength, s.b().direction)));
  visitor.value("vecN", row(magnitudeSlots(s.frame.lengthN, s.frame.n)));
  visitor.value("vecC", row(magnitudeSlots(s.frame.lengthC, s.frame.c)));
  visitor.value("vecT", row(magnitudeSlots(s.frame.lengthT, s.frame.t)));
  // Outside a collision the contact points are null rather than absent, so every result has the
  // same keys apart from the restitution ones.
  visitor.value("contactA", collided ? row(elementsOf(outcome.contact.contactA)) : nullptr);
  visitor.value("contactB", collided ? row(elementsOf(outcome.contact.contactB)) : nullptr);
  // The two nested objects come after all top-level values, status before config.
  visitor.enter("status");
  visitStatus(s, outcome, visitor);
  visitor.leave();
  visitor.enter("config");
  visitConfig(shownConfig, visitor);
  visitor.leave();
}

nlohmann::ordered_json reportJson(const SimState& s, const BatchOutcome& outcome,
                                  const ConfigValues& shownConfig)
{
  JsonBuilder builder;
  visitReport(s, outcome, shownConfig, builder);
  return builder.take();
}

} // namespace spherion::batch
