// Writes the wireframe sphere the collision view draws for both spheres.
#include "sphere_mesh.h"
#include "wireframe_model.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <fstream>
#include <iostream>

namespace {

int writeSphere(int argc, char** argv)
{
  CLI::App app{"Writes a wireframe sphere of radius 100 as a Spherion model file"};
  int bands = spherion::modelgen::kShippedBands;
  int segments = spherion::modelgen::kShippedSegments;
  std::string output;
  app.add_option("--bands", bands, "Rings of faces from pole to pole")->check(CLI::Range(2, 200));
  app.add_option("--segments", segments, "Faces around each ring")->check(CLI::Range(3, 400));
  app.add_option("-o,--output", output, "File to write (standard output when not given)");
  CLI11_PARSE(app, argc, argv);

  const auto mesh = spherion::modelgen::makeSphere(bands, segments, 100);
  constexpr std::size_t capacity = spherion::kModelCapacity;
  if (mesh.points.size() > capacity || mesh.faces.size() > capacity) {
    std::cerr << "The model would have " << mesh.points.size() << " points and "
              << mesh.faces.size() << " faces; a model file holds at most " << capacity
              << " of each.\n";
    return 1;
  }
  if (output.empty()) {
    spherion::modelgen::writeModel(std::cout, mesh);
    return 0;
  }
  std::ofstream out(output, std::ios::binary);
  spherion::modelgen::writeModel(out, mesh);
  out.close();
  if (!out) {
    std::cerr << "Cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

} // namespace

int main(int argc, char** argv)
{
  // Nothing but a failure to allocate or to write can throw here; it ends the tool with a
  // message and status 1 like any other failure.
  try {
    return writeSphere(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "spherion-modelgen: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "spherion-modelgen: failed\n";
  }
  return 1;
}
