/*
 * Flattens a run's graph data into one JSON object. graphPlots builds the plots from the history's
 * samples and the event log with at most kMaxPlotMarkers markers, graphReadouts gives the totals,
 * and describePlots gives each plot's text. Axes and lines are reshaped here into plain arrays;
 * the other values pass through as the core computes them.
 */
#include "graphs_json.h"

#include "event_log.h"
#include "graph_description.h"
#include "graph_plots.h"
#include "run_history.h"

namespace spherion {

namespace {

nlohmann::ordered_json axisJson(const AxisScale& scale)
{
  nlohmann::ordered_json labels = nlohmann::ordered_json::array();
  // Each tick gets one label from tickLabel with the axis's own decimals, in the same order, so
  // ticks[i] and labels[i] belong together.
  for (double t : scale.ticks)
    labels.push_back(tickLabel(t, scale.decimals));
  return {{"min", scale.min}, {"max", scale.max}, {"ticks", scale.ticks}, {"labels", labels}};
}

nlohmann::ordered_json lineJson(const std::vector<LinePoint>& points)
{
  std::vector<double> flat;
  // Points are interleaved as time then value: points (0, 1) and (0.5, 2) give [0, 1, 0.5, 2], and
  // an empty line gives an empty array.
  flat.reserve(2 * points.size());
  for (const LinePoint& p : points) {
    flat.push_back(p.time);
    flat.push_back(p.value);
  }
  return flat;
}

} // namespace

nlohmann::ordered_json graphsJson(const RunHistory& history, const EventLog& log)
{
  // samples refers into the history and is passed to graphPlots, graphReadouts and describePlots
  // alike, so all three work from the same samples.
  const std::vector<RunSample>& samples = history.samples();
  nlohmann::ordered_json plots = nlohmann::ordered_json::array();
  for (const PlotData& plot : graphPlots(samples, log, kMaxPlotMarkers)) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const auto& line : plot.lines)
      lines.push_back(lineJson(line));
    plots.push_back({{"time", axisJson(plot.time)},
                     {"value", axisJson(plot.value)},
                     {"lines", lines},
                     {"collisions", plot.collisions},
                     {"rebounds", plot.rebounds}});
  }
  // The readouts are copied field by field into a nested object, and the restitution of both the
  // spheres and the walls is read from the log; "samples" carries only the count.
  const GraphReadouts r = graphReadouts(samples, log);
  return {
      {"plots", plots},
      {"readouts",
       {{"energyChange", r.energyChange},
        {"momentumChange", r.momentumChange},
        {"energyDrift", r.energyDrift},
        {"elastic", r.elastic},
        {"lostLatest", r.lostLatest},
        {"lostTotal", r.lostTotal}}},
      {"restitution", {{"spheres", log.restitution().spheres}, {"walls", log.restitution().walls}}},
      {"descriptions", describePlots(samples, log)},
      {"samples", samples.size()}};
}

} // namespace spherion
