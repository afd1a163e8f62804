/*
 * Writes a run's trajectory and its events as CSV text, with every number in its shortest
 * round-trip form. formatTrajectoryRow fills a caller-owned fixed buffer and returns a view into
 * it. That view stays valid only until the buffer is reused. eventCsv decides once whether the run
 * is lossy, then interleaves wall rebounds and collisions by step. Every row then carries exactly
 * as many cells as the header.
 */
#include "run_csv.h"

#include "float_text.h"
#include "slot_layout.h"

#include <charconv>

namespace spherion {

namespace {

constexpr std::string_view kEventColumns =
    "kind,time,step,sphere,axes,"
    "contact_ax,contact_ay,contact_az,contact_bx,contact_by,contact_bz,"
    "normal_x,normal_y,normal_z,"
    "va_before_x,va_before_y,va_before_z,vb_before_x,vb_before_y,vb_before_z,"
    "va_after_x,va_after_y,va_after_z,vb_after_x,vb_after_y,vb_after_z,"
    "momentum_before_x,momentum_before_y,momentum_before_z,"
    "momentum_after_x,momentum_after_y,momentum_after_z,"
    "energy_before,energy_after";

// Only a run with restitution below 1 somewhere loses energy: an elastic run's file stays as
// it always was.
constexpr std::string_view kEnergyLostColumn = ",energy_lost";

// The cells a collision fills after the first five.
constexpr int kCollisionCells = 29;

void appendNumber(std::string& out, double value)
{
  char text[32];
  out.append(text, writeShortest(text, text + sizeof text, value));
}

void appendNumber(std::string& out, std::int64_t value)
{
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void appendCells(std::string& out, const Vec3& v)
{
  for (double value : elementsOf(v)) {
    out += ',';
    appendNumber(out, value);
  }
}

// The energy lost cell, in a log that has the column.
void appendEnergyLost(std::string& out, bool lossy, double energyLost)
{
  if (!lossy)
    return;
  out += ',';
  appendNumber(out, energyLost);
}

void appendRebound(std::string& out, const WallRebound& r, bool lossy)
{
  out += "wall,";
  appendNumber(out, r.time);
  out += ',';
  appendNumber(out, r.step);
  out += r.sphere == SphereId::A ? ",A," : ",B,";
  for (Axis axis : kAxes) {
    if (r.reflected(axis))
      out += axisLetter(axis);
  }
  // The 29 empty cells match a collision's nine vectors of three values plus its two energies, so
  // a wall row has the header's 34 columns.
  out.append(kCollisionCells, ',');
  appendEnergyLost(out, lossy, r.energyLost);
  out += '\n';
}

void appendCollision(std::string& out, const Collision& c, bool lossy)
{
  out += "collision,";
  appendNumber(out, c.time);
  out += ',';
  appendNumber(out, c.step);
  // These two commas leave the sphere and axes cells empty; appendCells writes the comma before
  // each of its own values.
  out += ",,";
  for (const Vec3* p : {&c.contactA, &c.contactB, &c.normal, &c.velocityBeforeA, &c.velocityBeforeB,
                        &c.velocityAfterA, &c.velocityAfterB, &c.momentumBefore, &c.momentumAfter})
    appendCells(out, *p);
  for (double energy : {c.energyBefore, c.energyAfter}) {
    out += ',';
    appendNumber(out, energy);
  }
  appendEnergyLost(out, lossy, c.energyLost);
  out += '\n';
}

} // namespace

std::string_view formatTrajectoryRow(TrajectoryRow& row, std::int64_t step, const PixelPoint& posA,
                                     const PixelPoint& posB)
{
  char* const begin = row.data();
  char* const end = begin + row.size();
  // The step comes first. The buffer's 256 characters hold the step and six shortest doubles with
  // their commas, so the writes are not bounds-checked.
  char* p = std::to_chars(begin, end, step).ptr;
  for (const PixelPoint* pos : {&posA, &posB}) {
    for (double value : elementsOf(*pos)) {
      *p++ = ',';
      p = writeShortest(p, end, value);
    }
  }
  *p++ = '\n';
  return std::string_view(begin, static_cast<std::size_t>(p - begin));
}

std::string_view eventCsvColumns()
{
  return kEventColumns;
}

std::string_view energyLostColumn()
{
  // Drops the leading comma, which is only there for appending to the header.
  return kEnergyLostColumn.substr(1);
}

std::string eventCsv(const EventLog& log)
{
  // Decided once, so that the header and every row agree on whether the energy_lost column exists.
  const bool lossy = !log.restitution().elastic();
  std::string out(kEventColumns);
  if (lossy)
    out += kEnergyLostColumn;
  out += '\n';
  // Both lists follow the run, and no step holds events of both kinds.
  const auto& rebounds = log.rebounds();
  const auto& collisions = log.collisions();
  auto r = rebounds.begin();
  auto c = collisions.begin();
  while (r != rebounds.end() || c != collisions.end()) {
    // The event with the lower step goes first. Once one list is used up, the remaining events of
    // the other follow in order.
    if (c == collisions.end() || (r != rebounds.end() && r->step < c->step))
      appendRebound(out, *r++, lossy);
    else
      appendCollision(out, *c++, lossy);
  }
  return out;
}

} // namespace spherion
