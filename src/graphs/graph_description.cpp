/*
 * Turns a run's samples and event log into conservation figures and into one screen-reader
 * sentence per plot. describePlots builds on conservationFigures and rounds each value against the
 * largest size its plot reaches.
 */
#include "graph_description.h"

#include "axis_scale.h"
#include "event_log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace spherion {

namespace {

// A value as a reader hears it: six digits at most, and rounding around zero said as 0.
QString spoken(double value, double scale)
{
  // A value no bigger than kRoundingFloor times the plot's scale is said as 0, so rounding noise
  // is not read out as a tiny number; with scale 0 only an exact zero passes.
  if (std::abs(value) <= kRoundingFloor * scale)
    value = 0;
  // Six significant digits: 123.4567 is said as 123.457.
  return QString::number(value, 'g', 6);
}

QString figure(double value)
{
  return QString::number(value, 'g', 3);
}

} // namespace

ConservationFigures conservationFigures(const std::vector<RunSample>& samples, const EventLog& log)
{
  const CollisionChanges changes = largestChanges(log);
  ConservationFigures out{changes.collisions, changes.relativeEnergy, changes.momentum, 0};
  if (samples.empty())
    return out;
  const double start = samples.front().energy;
  for (const RunSample& s : samples) {
    const double away = std::abs(s.energy - start);
    // Drift is measured from the first sample and relative to it, or as an absolute distance when
    // that start is zero: a start of 10 and a later 10.5 give 0.05.
    out.energyDrift = std::max(out.energyDrift, start != 0 ? away / std::abs(start) : away);
  }
  return out;
}

std::array<QString, 3> describePlots(const std::vector<RunSample>& samples, const EventLog& log)
{
  if (samples.empty()) {
    const QString none =
        QCoreApplication::translate("GraphDescription", "empty until a run starts");
    return {none, none, none};
  }
  const RunSample& now = samples.back();
  const QString span = QCoreApplication::translate("GraphDescription", "from 0 to %1 s")
                           .arg(QString::number(now.time, 'f', 1));
  const ConservationFigures figures = conservationFigures(samples, log);
  const auto collisions = static_cast<qlonglong>(log.collisions().size());
  const auto rebounds = static_cast<qlonglong>(log.rebounds().size());

  // The energy range starts at the latest value; speeds and momentum start from 0 and keep the
  // largest size seen, which is the scale spoken rounds against.
  double speedScale = 0, energyLow = now.energy, energyHigh = now.energy, momentumScale = 0;
  for (const RunSample& s : samples) {
    speedScale = std::max({speedScale, s.speedA, s.speedB});
    energyLow = std::min(energyLow, s.energy);
    energyHigh = std::max(energyHigh, s.energy);
    momentumScale = std::max(momentumScale, s.momentumScale);
  }

  std::array<QString, 3> out;
  out[0] = QCoreApplication::translate(
               "GraphDescription",
               "Speeds %1, in px per 1/3 s. Now speed A %2, speed B %3. %4 collisions.")
               .arg(span, spoken(now.speedA, speedScale), spoken(now.speedB, speedScale))
               .arg(collisions);
  // When the whole energy range lies within the rounding floor of its larger magnitude, the
  // sentence calls it constant instead of quoting two bounds that look equal.
  const double energyScale = std::max(std::abs(energyLow), std::abs(energyHigh));
  const QString energyShape =
      energyHigh - energyLow <= kRoundingFloor * energyScale
          ? QCoreApplication::translate("GraphDescription", "constant but for rounding")
          : QCoreApplication::translate("GraphDescription", "between %1 and %2")
                .arg(spoken(energyLow, energyScale), spoken(energyHigh, energyScale));
  out[1] = QCoreApplication::translate(
               "GraphDescription",
               "Total kinetic energy %1: now %2, %3. Relative drift over the run %4; largest "
               "relative change at a collision %5.")
               .arg(span, spoken(now.energy, energyScale), energyShape, figure(figures.energyDrift),
                    figure(figures.energyChange));
  // The four-string arg fills %1 to %4; each later single arg fills the lowest marker left, so the
  // call order gives %5 rebounds, %6 collisions and %7 the change.
  out[2] = QCoreApplication::translate(
               "GraphDescription",
               "Total momentum %1: now x %2, y %3, z %4. %5 wall rebounds, %6 collisions; "
               "largest change at a collision %7.")
               .arg(span, spoken(now.momentum.x, momentumScale),
                    spoken(now.momentum.y, momentumScale), spoken(now.momentum.z, momentumScale))
               .arg(rebounds)
               .arg(collisions)
               .arg(figure(figures.momentumChange));
  return out;
}

} // namespace spherion
