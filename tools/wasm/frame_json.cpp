#include "frame_json.h"

#include "batch_report.h"
#include "config_texts.h"
#include "sim_state.h"
#include "trace_picture.h"

#include <cstdio>
#include <string>

namespace spherion::web {

namespace {

nlohmann::ordered_json point(const SurfacePoint& p)
{
  return {p.x, p.y};
}

nlohmann::ordered_json line(const std::array<SurfacePoint, 2>& ends)
{
  return {point(ends[0]), point(ends[1])};
}

} // namespace

std::string cssColour(PaletteColour colour)
{
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(paletteRgb(colour)));
  return text;
}

nlohmann::ordered_json boxJson(double traceHalf)
{
  const TraceBox box = traceBox(traceHalf);
  nlohmann::ordered_json edges = nlohmann::ordered_json::array();
  for (const auto& edge : box.edges)
    edges.push_back(line(edge));
  return {{"size", 2 * traceHalf},
          {"lineColour", cssColour(kTraceLineColour)},
          {"farWall", line(box.farWall)},
          {"midSection", line(box.midSection)},
          {"edges", edges}};
}

nlohmann::ordered_json frameJson(const SimState& s, RunReadouts& readouts)
{
  nlohmann::ordered_json discs = nlohmann::ordered_json::array();
  for (const TraceDisc& disc : traceDiscs(s))
    discs.push_back({{"sphere", sphereName(disc.sphere)},
                     {"x", disc.centre.x},
                     {"y", disc.centre.y},
                     {"radius", disc.radius},
                     {"fill", cssColour(disc.fill)}});
  const auto xyz = [](const PixelPoint& p) { return nlohmann::ordered_json{p.x, p.y, p.z}; };
  // The tool's report of a run that ended here, so that the texts are its own to the byte;
  // the contact centres stay at their default until the first collision writes them.
  BatchOutcome shown;
  if (readouts.lastContact) {
    shown.end = BatchEnd::Collision;
    shown.contact = *readouts.lastContact;
  }
  nlohmann::ordered_json report = batch::reportJson(s, shown, configValuesWithAngles(s));
  return {{"step", s.stepCount},
          {"hitCountAB", s.hitCountAB},
          {"collided", s.hitFlagAB},
          {"posA", xyz(s.a().position)},
          {"posB", xyz(s.b().position)},
          {"discs", discs},
          {"status", std::move(report["status"])},
          {"config", std::move(report["config"])},
          {"words", describeTrace(s, readouts.words)}};
}

} // namespace spherion::web
