/*
 * Turns a captured collision scene into the JSON a browser draws: two wireframe model copies,
 * three axes and the path lines, each as a group of colour, width and flat pixel coordinates.
 * Model copies go through the shared WireframeTables, which loadModel fills and classifyFaces
 * marks, so each modelLines call overwrites what the previous one left. viewJson puts the groups
 * in drawing order and adds the speeds, figures, zoom, pan and navigation mode. turnWithArrow
 * changes the scene that the next viewJson reads.
 */
#include "collision_json.h"

#include "frame_json.h"

#include "number_format.h"
#include "palette.h"
#include "scene_rotation.h"
#include "segment_clip.h"
#include "wireframe_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace spherion::web {

namespace {

using Json = nlohmann::ordered_json;

// The colours and widths of the desktop's collision view.
constexpr PaletteColour kModelA = PaletteColour::LightBlue;
constexpr PaletteColour kModelB = PaletteColour::LightRed;
constexpr PaletteColour kAxisX = PaletteColour::LightGreen;
constexpr PaletteColour kAxisY = PaletteColour::LightBlue;
constexpr PaletteColour kAxisZ = PaletteColour::LightRed;
constexpr PaletteColour kBeforeA = PaletteColour::LightCyan;
constexpr PaletteColour kBeforeB = PaletteColour::LightMagenta;
constexpr PaletteColour kAfterA = PaletteColour::LightBlue;
constexpr PaletteColour kAfterB = PaletteColour::LightRed;
constexpr int kThinLine = 1;
constexpr int kPathLine = 2;
// Lines are cut this far outside the surface, as the desktop's canvas cuts them.
constexpr double kClipMargin = 4;

// Each group starts with an empty lines array, which the callers either fill or replace.
Json group(PaletteColour colour, int width)
{
  return {{"colour", cssColour(colour)}, {"width", width}, {"lines", Json::array()}};
}

// The renderer's tables are large; made once, at the first view.
WireframeTables& tables()
{
  // A function-local static is built on the first call and lives until the program exits; every
  // caller shares these same tables.
  static const auto made = std::make_unique<WireframeTables>();
  return *made;
}

// One model copy's faces that face the viewer, seen along z.
Json modelLines(const CollisionScene& scene, const std::vector<ModelPointRow>& points,
                int pointCount, const std::vector<ModelFaceRow>& faces, int faceCount,
                PaletteColour colour)
{
  WireframeTables& t = tables();
  loadModel(t, points, pointCount, faces, faceCount);
  classifyFaces(t);
  const double side = 2 * scene.drawHalf;
  const ClipBox box{-kClipMargin, -kClipMargin, side + kClipMargin, side + kClipMargin};
  // Columns grow right of the centre, shifted by the pan and scaled by the zoom. Rows subtract
  // because screen rows grow downward: with drawHalf 25, zoom 2 and no pan, scene point (3, 4)
  // lands at column 31, row 17.
  const auto column = [&](double x) {
    return scene.drawHalf + scene.viewPanX + x * scene.viewZoom;
  };
  const auto row = [&](double y) { return scene.drawHalf - scene.viewPanY - y * scene.viewZoom; };
  Json g = group(colour, kThinLine);
  std::array<std::size_t, 4> rows{};
  // Faces are numbered from 1, and the face count is clamped into 0 to kModelCapacity before it
  // bounds the loop.
  for (int i = 1; i <= std::clamp(t.wfFaceCount, 0, kModelCapacity); ++i) {
    // Only faces whose entry 6 is 0 after classifyFaces are drawn; any other value skips the face.
    if (t.wfFaces[static_cast<std::size_t>(i)][6] != 0)
      continue;
    // faceVertexRows fills rows with the face's point rows and returns how many it filled, so (j +
    // 1) % n closes the outline from the last point back to the first.
    const int n = faceVertexRows(t, i, rows);
    for (int j = 0; j < n; ++j) {
      const ModelPointRow& from = t.wfPoints[rows[static_cast<std::size_t>(j)]];
      const ModelPointRow& to = t.wfPoints[rows[static_cast<std::size_t>((j + 1) % n)]];
      // A point row's entries 1 and 2 are used as x and y; the third coordinate is dropped, since
      // the view looks along z.
      Segment s{column(from[1]), row(from[2]), column(to[1]), row(to[2])};
      // Only segments that clipSegment keeps, cut to a box reaching kClipMargin pixels past each
      // side, are added, as four numbers each.
      if (clipSegment(s, box))
        for (double v : {s.x1, s.y1, s.x2, s.y2})
          g["lines"].push_back(v);
    }
  }
  return g;
}

Json axisLines(const CollisionScene& scene, const AxisLine& axis, PaletteColour colour)
{
  const double c = scene.drawHalf;
  Json g = group(colour, kThinLine);
  // Axis ends are added to the centre as they stand, with no pan or zoom; y is subtracted because
  // rows grow downward.
  g["lines"] = {c + axis.from.x, c - axis.from.y, c + axis.to.x, c - axis.to.y};
  return g;
}

Json pathLine(const CollisionScene& scene, const Vec3& from, const Vec3& to, PaletteColour colour)
{
  const auto column = [&](double x) {
    return scene.drawHalf + scene.viewPanX + x * scene.viewZoom;
  };
  const auto row = [&](double y) { return scene.drawHalf - scene.viewPanY - y * scene.viewZoom; };
  Json g = group(colour, kPathLine);
  g["lines"] = {column(from.x), row(from.y), column(to.x), row(to.y)};
  return g;
}

} // namespace

nlohmann::ordered_json viewJson(const CollisionView& view)
{
  const CollisionScene& scene = view.scene;
  const WireframeModel& m = scene.model;
  Json a = modelLines(scene, m.pointsA, m.pointCountA, m.facesA, m.faceCountA, kModelA);
  Json b = modelLines(scene, m.pointsB, m.pointCountB, m.facesB, m.faceCountB, kModelB);
  // The copy whose first point lies deeper is drawn first, so the nearer one covers it.
  const bool bFirst = m.pointCountA > 0 && m.pointsA[1][3] > m.pointsB[1][3];
  // With no points in copy A, the test stops before reading either copy's rows, and A is drawn
  // first.
  Json groups = Json::array();
  groups.push_back(bFirst ? std::move(b) : std::move(a));
  groups.push_back(bFirst ? std::move(a) : std::move(b));
  groups.push_back(axisLines(scene, scene.axisX, kAxisX));
  groups.push_back(axisLines(scene, scene.axisY, kAxisY));
  groups.push_back(axisLines(scene, scene.axisZ, kAxisZ));
  // Each before-line depends on hasBeforeLine for its sphere, while both after-lines are always
  // added.
  if (hasBeforeLine(scene, true))
    groups.push_back(pathLine(scene, scene.pathA.beforeEnd, scene.pathA.centre, kBeforeA));
  if (hasBeforeLine(scene, false))
    groups.push_back(pathLine(scene, scene.pathB.beforeEnd, scene.pathB.centre, kBeforeB));
  groups.push_back(pathLine(scene, scene.pathA.centre, scene.pathA.afterEnd, kAfterA));
  groups.push_back(pathLine(scene, scene.pathB.centre, scene.pathB.afterEnd, kAfterB));
  // Speeds are shown with three decimals and the figures with one, following formatNumber's
  // patterns.
  const auto speed = [](double v) { return formatNumber(v, Pattern::ThreeDecimals); };
  const auto tenth = [](double v) { return formatNumber(v, Pattern::OneDecimal); };
  const Vec3& c = scene.contactFromA;
  return {{"size", 2 * scene.drawHalf},
          {"groups", std::move(groups)},
          {"speeds",
           {{"txtBVA", speed(view.speeds.beforeA)},
            {"txtBVB", speed(view.speeds.beforeB)},
            {"txtAVA", speed(view.speeds.afterA)},
            {"txtAVB", speed(view.speeds.afterB)}}},
          {"contactFromA", {c.x, c.y, c.z}},
          // What the desktop's description says of the scene, with one decimal.
          {"figures",
           {{"contact", {tenth(c.x), tenth(c.y), tenth(c.z)}},
            {"zoom", tenth(scene.viewZoom)},
            {"right", tenth(scene.viewPanX)},
            {"up", tenth(scene.viewPanY)}}},
          {"zoom", scene.viewZoom},
          {"pan", {scene.viewPanX, scene.viewPanY}},
          {"turning", view.nav.rotationMode}};
}

bool turnWithArrow(CollisionView& view, int arrow)
{
  // An arrow outside 0 to 3, or any arrow in the normal mode, leaves the scene untouched and
  // returns false.
  if (!view.nav.rotationMode || arrow < 0 || arrow > 3)
    return false;
  // Pi, from 4 atan(1), times kKeyTurnFraction gives the turn angle in radians.
  const double angle = 4 * std::atan(1.0) * kKeyTurnFraction;
  // Left and right turn about y, and up and down turn about x, with the first of each pair
  // negative: arrow 2 (up) turns by minus the angle about x.
  const Axis axes[] = {Axis::Y, Axis::Y, Axis::X, Axis::X};
  const double signs[] = {-1, 1, -1, 1};
  turnScene(view.scene, Rotation(axes[arrow], signs[arrow] * angle));
  return true;
}

} // namespace spherion::web
