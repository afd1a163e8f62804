#include "sphere_mesh.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace spherion::modelgen {

SphereMesh makeSphere(int bands, int segments, double radius)
{
  const double pi = 4 * std::atan(1.0);
  SphereMesh mesh;
  mesh.points.push_back({0, radius, 0});
  // Ring r (1 to bands - 1) lies at the polar angle pi r / bands from +y; segment 0 of
  // every ring faces the viewer (+z), and x grows with the segment number there.
  for (int r = 1; r < bands; ++r) {
    const double polar = pi * r / bands;
    for (int j = 0; j < segments; ++j) {
      const double around = 2 * pi * j / segments;
      mesh.points.push_back({radius * std::sin(polar) * std::sin(around), radius * std::cos(polar),
                             radius * std::sin(polar) * std::cos(around)});
    }
  }
  mesh.points.push_back({0, -radius, 0});

  const int north = 0;
  const int south = static_cast<int>(mesh.points.size()) - 1;
  const auto at = [segments](int ring, int j) { return 1 + (ring - 1) * segments + j % segments; };
  // Seen from outside with the north pole up, segment j is left of segment j + 1, so
  // counter-clockwise goes down the left side, along the bottom and up the right side.
  for (int j = 0; j < segments; ++j)
    mesh.faces.push_back({3, {north, at(1, j), at(1, j + 1), 0}});
  for (int r = 1; r + 1 < bands; ++r)
    for (int j = 0; j < segments; ++j)
      mesh.faces.push_back({4, {at(r, j), at(r + 1, j), at(r + 1, j + 1), at(r, j + 1)}});
  for (int j = 0; j < segments; ++j)
    mesh.faces.push_back({3, {at(bands - 1, j), south, at(bands - 1, j + 1), 0}});
  return mesh;
}

namespace {

std::string plain(double value)
{
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.')
    s.pop_back();
  return s == "-0" ? "0" : s;
}

} // namespace

void writeModel(std::ostream& out, const SphereMesh& mesh)
{
  out << mesh.points.size() << ",0,0\n";
  for (const auto& p : mesh.points)
    out << plain(p[0]) << ',' << plain(p[1]) << ',' << plain(p[2]) << '\n';
  out << mesh.faces.size() << ",0,0,0,0\n";
  for (const MeshFace& f : mesh.faces)
    out << f.vertexCount << ',' << f.vertices[0] << ',' << f.vertices[1] << ',' << f.vertices[2]
        << ',' << f.vertices[3] << '\n';
}

} // namespace spherion::modelgen
