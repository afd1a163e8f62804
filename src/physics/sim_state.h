#pragma once

#include "mag_vector.h"

#include <cstdint>
#include <vector>

namespace spherion {

inline constexpr int kModelCapacity = 20000; // points and faces per model table

// One row of a model point table: slots 1 to 3 are x, y, z (row 0 is the header).
using ModelPointRow = std::array<double, 4>;
// One row of a model face table: column 1 the vertex count, 2 to 5 the point numbers,
// 6 and 7 spare (row 0 is the header).
using ModelFaceRow = std::array<double, 8>;

// Whether a state carries the wireframe model's tables. Only the collision-situation view
// reads them; a state that never draws (the batch tool) spares their 3.8 MB, whose
// zero-filling would cost more than a whole batch run.
enum class ModelTables { Allocated, None };

// Everything the program knows about the run. One instance, owned by whoever drives it
// (the application, the batch tool, a test) and handed by reference.
struct SimState {
  SimState();
  explicit SimState(ModelTables tables);

  // Constants fixed at start-up.
  double PI = 0;
  double timeStep = 0;
  double radiusA = 0;
  double radiusB = 0;
  double traceHalf = 0;
  double depthOrigin = 0;
  double depthSpan = 0;

  double massA = 0;
  double massB = 0;
  MagVector velA{}, velB{};
  MagVector dirA{}, dirB{};
  MagVector posA{}, posB{};
  MagVector vecN{}, vecC{}, vecT{}; // frame of the last sphere-sphere collision

  // Wider than the 16 bits the counters need for a batch run: an animated run has no
  // step limit, and 32767 steps pass in under an hour.
  std::int64_t stepCount = 0;
  std::int64_t hitCountAB = 0;
  std::array<std::int64_t, 4> wallHitsA{}, wallHitsB{}; // slots 1 to 3: x, y, z

  // Snapshot taken when a batch run starts and written back when its status window closes.
  MagVector savedVelA{}, savedVelB{};
  MagVector savedDirA{}, savedDirB{};
  MagVector savedPosA{}, savedPosB{};
  MagVector savedVecN{}, savedVecC{}, savedVecT{};

  bool hitFlagAB = false;  // the last animated step ended in a sphere-sphere collision
  bool zWallFlagA = false; // A was reflected from a z wall in the last animated step
  bool zWallFlagB = false;

  // Wireframe model, allocated once at full capacity (rows 0 to kModelCapacity), or empty
  // for a state built with ModelTables::None.
  std::vector<ModelPointRow> modelPointsA, modelPointsB;
  std::vector<ModelFaceRow> modelFacesA, modelFacesB;
  int pointCountA = 0, faceCountA = 0;
  int pointCountB = 0, faceCountB = 0;
  double drawHalf = 0;
  double modelScale = 0;

  // Collision-situation scene.
  double viewZoom = 0;
  double viewPanX = 0;
  double viewPanY = 0;
  MagVector modelOffsetB{};
  std::array<MagVector, 3> axisX{}, axisY{}, axisZ{}; // points 1 and 2, slots 1 to 3
  std::array<MagVector, 4> pathA{}, pathB{};          // points 0 to 3, slots 0 to 3
  bool lastMouseValid = false;
};

// Start-up: pi, the step, the radii, the box and its perspective, both starting positions.
void applyStartupConstants(SimState& s);

// The batch run's snapshot of speeds, velocities, directions, positions and the frame.
void takeSnapshot(SimState& s);
void restoreSnapshot(SimState& s);

// stepCount, hitCountAB and the wall counters to 0, as every run starts.
void resetCounters(SimState& s);

} // namespace spherion
