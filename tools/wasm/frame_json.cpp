/*
 * Builds the trace view's JSON. boxJson turns traceBox's lines into pairs of [x, y] points, and
 * frameJson combines traceDiscs with the state's counters and centres into one frame. Every colour
 * goes through cssColour as a six-digit hex string.
 */
#include "frame_json.h"

#include "sim_state.h"
#include "trace_picture.h"

#include <cstdio>
#include <string>

namespace spherion::web {

namespace {

std::string cssColour(PaletteColour colour)
{
  char text[8];
  // Eight chars hold '#', six hex digits and the terminator; a palette value of 0xff8000 gives
  // "#ff8000".
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(paletteRgb(colour)));
  return text;
}

nlohmann::ordered_json point(const SurfacePoint& p)
{
  return {p.x, p.y};
}

// A line is written as its two ends, [[x1, y1], [x2, y2]].
nlohmann::ordered_json line(const std::array<SurfacePoint, 2>& ends)
{
  return {point(ends[0]), point(ends[1])};
}

} // namespace

nlohmann::ordered_json boxJson(double traceHalf)
{
  const TraceBox box = traceBox(traceHalf);
  nlohmann::ordered_json edges = nlohmann::ordered_json::array();
  for (const auto& edge : box.edges)
    edges.push_back(line(edge));
  // The size is the full side, twice the half-width passed in: a traceHalf of 150 gives 300.
  return {{"size", 2 * traceHalf},
          {"lineColour", cssColour(kTraceLineColour)},
          {"farWall", line(box.farWall)},
          {"midSection", line(box.midSection)},
          {"edges", edges}};
}

nlohmann::ordered_json frameJson(const SimState& s)
{
  nlohmann::ordered_json discs = nlohmann::ordered_json::array();
  for (const TraceDisc& disc : traceDiscs(s))
    discs.push_back({{"sphere", sphereName(disc.sphere)},
                     {"x", disc.centre.x},
                     {"y", disc.centre.y},
                     {"radius", disc.radius},
                     {"fill", cssColour(disc.fill)}});
  // Positions go out as [x, y, z] arrays taken straight from the state, without the projection the
  // discs get.
  const auto xyz = [](const PixelPoint& p) { return nlohmann::ordered_json{p.x, p.y, p.z}; };
  return {{"step", s.stepCount},         {"hitCountAB", s.hitCountAB},  {"collided", s.hitFlagAB},
          {"posA", xyz(s.a().position)}, {"posB", xyz(s.b().position)}, {"discs", discs}};
}

} // namespace spherion::web
