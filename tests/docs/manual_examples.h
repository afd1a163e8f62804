#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace spherion::test {

// One line of a result table in the manual: "| label | value |".
struct QuotedValue {
  std::string label;
  std::string value;
};

// A worked example: a section of the manual with a spherion-batch command in a code block,
// the shipped scenario file it names in its text, and a table headed "What | The program
// shows", in the Japanese edition "項目 | プログラムの表示".
struct ManualExample {
  std::string heading;
  std::vector<std::string> arguments; // the command's words after "spherion-batch"
  std::string scenario;               // the first *.spherion.json named outside code
  std::vector<QuotedValue> quoted;
};

std::vector<ManualExample> manualExamples(const std::string& markdown);

// The centres after each step, as spherion-batch --trajectory writes them: step, A, B.
using TrajectoryRow = std::array<double, 7>;
std::vector<TrajectoryRow> readTrajectory(const std::string& csv);

// The time column of the first collision line of a spherion-batch --events file.
std::optional<double> collisionTime(const std::string& eventsCsv);

// The first collision line of a spherion-batch --events file, by column name; empty without one.
std::map<std::string, std::string> collisionEvent(const std::string& eventsCsv);

// What one run of spherion-batch told: its printed result and the files it wrote.
struct RunRecord {
  nlohmann::json result;
  std::vector<TrajectoryRow> trajectory;
  std::optional<double> collisionTime;
  std::map<std::string, std::string> collisionEvent;
};

// What the program shows for a row of a result table, written as the manual writes it:
// window fields by their captions ("velocity of A", "collision count xyz of B",
// "angles of the tangent vector"), "velocity components of A", "contact place of A" (both
// to three decimals at most), the centres "A after step 12" from the trajectory and "time
// of the collision" (three decimals), "momentum before" and "after" (x, y, z), "kinetic
// energy before" and "after", "energy lost" and "velocity of the centre of mass before" and
// "after" (the momentum over the fields' total mass; three decimals at most) from the
// events. Empty for a label it does not know.
// Labels of the Japanese edition are read as their English ones.
std::optional<std::string> shownValue(const std::string& label, const RunRecord& run);

// A row label of the Japanese edition, which keeps the windows' captions in Japanese word
// order, in the English edition's words: "A の velocity" is "velocity of A", "tangent vector
// の角度" "angles of the tangent vector", "ステップ 12 後の A" "A after step 12" and
// "A の速度成分" "velocity components of A", "A の接触位置" "contact place of A", "衝突の
// 時刻" "time of the collision", "衝突前の運動量" "momentum before", "衝突後の運動エネル
// ギー" "kinetic energy after", "衝突で失われた運動エネルギー" "energy lost" and "衝突前の重心の
// 速度" "velocity of the centre of mass before". Any other label comes back as it is.
std::string englishLabel(const std::string& label);

} // namespace spherion::test
