// The shipped example scenarios, each run with the built tool and checked for what its name
// promises.
#include "tool_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace spherion::batch {
namespace {

using nlohmann::json;
using Row = std::vector<double>; // step, ax, ay, az, bx, by, bz
using Check = std::function<void(const json& example, const json& result,
                                 const std::vector<Row>& trajectory)>;

std::vector<Row> readTrajectory(const std::string& text)
{
  std::vector<Row> rows;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line); // the header
  while (std::getline(in, line)) {
    Row row;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');)
      row.push_back(std::stod(field));
    rows.push_back(row);
  }
  return rows;
}

double distance(const Row& row)
{
  return std::hypot(row[1] - row[4], row[2] - row[5], row[3] - row[6]);
}

double startDistance(const json& example)
{
  const auto a = example["posA"].get<std::vector<double>>();
  const auto b = example["posB"].get<std::vector<double>>();
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

double number(const json& text)
{
  return std::stod(text.get<std::string>());
}

void expectCollision(const json& result)
{
  EXPECT_EQ(result["end"], "collision");
  EXPECT_EQ(result["hitCountAB"], 1);
}

// x, y, z of a printed vector that leads with its length.
std::array<double, 3> xyz(const json& vector)
{
  return {vector[1].get<double>(), vector[2].get<double>(), vector[3].get<double>()};
}

double dot(const std::array<double, 3>& u, const std::array<double, 3>& v)
{
  return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

std::array<double, 3> unitDirection(const json& fields)
{
  std::array<double, 3> d{number(fields[0]), number(fields[1]), number(fields[2])};
  const double length = std::sqrt(dot(d, d));
  for (double& c : d)
    c /= length;
  return d;
}

const std::map<std::string, Check>& checks()
{
  static const std::map<std::string, Check> all = {
      {"equal-masses-head-on",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         // Speeds swap and both turn round along x.
         EXPECT_DOUBLE_EQ(r["velA"][0].get<double>(), number(example["speedB"]));
         EXPECT_DOUBLE_EQ(r["velB"][0].get<double>(), number(example["speedA"]));
         EXPECT_DOUBLE_EQ(r["velA"][1].get<double>(), -number(example["speedB"]));
         EXPECT_DOUBLE_EQ(r["velB"][1].get<double>(), number(example["speedA"]));
       }},
      {"heavy-hits-light",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         const double mA = number(example["massA"]), mB = number(example["massB"]);
         const double v = number(example["speedA"]);
         EXPECT_DOUBLE_EQ(r["velA"][1].get<double>(), v * (mA - mB) / (mA + mB));
         EXPECT_DOUBLE_EQ(r["velB"][1].get<double>(), v * 2 * mA / (mA + mB));
         EXPECT_GT(r["velA"][1].get<double>(), 0.9 * v) << "the heavy one goes on";
         EXPECT_GT(r["velB"][1].get<double>(), 1.9 * v) << "the light one flies off";
       }},
      {"light-hits-heavy-at-rest",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         EXPECT_EQ(number(example["speedB"]), 0);
         const double v = number(example["speedA"]);
         EXPECT_LT(r["velA"][1].get<double>(), -0.9 * v) << "the light one bounces back";
         EXPECT_GT(r["velB"][1].get<double>(), 0);
         EXPECT_LT(r["velB"][1].get<double>(), 0.05 * v) << "the heavy one creeps";
       }},
      {"three-to-one",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         EXPECT_EQ(number(example["speedB"]), 0);
         EXPECT_EQ(number(example["massB"]), 3 * number(example["massA"]));
         // Head-on at 3 : 1 the light one bounces back at half its speed, and the heavy one
         // leaves as fast the other way.
         const double v = number(example["speedA"]);
         EXPECT_NEAR(r["velA"][1].get<double>(), -v / 2, 1e-9);
         EXPECT_NEAR(r["velB"][1].get<double>(), v / 2, 1e-9);
       }},
      {"glancing-blow",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         // Oblique: the line of centres is not the line of motion.
         EXPECT_LT(std::fabs(r["vecN"][1].get<double>()), 0.9);
         // Equal masses, one at rest: they leave at a right angle, with the energy kept.
         double dot = 0;
         for (int k = 1; k <= 3; ++k)
           dot += r["velA"][k].get<double>() * r["velB"][k].get<double>();
         EXPECT_NEAR(dot, 0, 1e-9);
         const double a = r["velA"][0], b = r["velB"][0], v = number(example["speedA"]);
         EXPECT_NEAR(a * a + b * b, v * v, 1e-9);
         EXPECT_GT(a, 0.1 * v);
         EXPECT_GT(b, 0.1 * v);
       }},
      {"corner-rebound",
       [](const json&, const json& r, const std::vector<Row>& t) {
         expectCollision(r);
         EXPECT_EQ(r["wallHitsA"], json::array({1, 1, 0}));
         // The step in which A turns back on x is the one in which it turns back on y.
         auto turn = [&](int column) {
           for (std::size_t i = 2; i < t.size(); ++i) {
             if ((t[i][column] - t[i - 1][column]) * (t[i - 1][column] - t[i - 2][column]) < 0)
               return static_cast<int>(t[i][0]);
           }
           return -1;
         };
         EXPECT_GT(turn(1), 0);
         EXPECT_EQ(turn(1), turn(2));
       }},
      {"three-to-one-inelastic",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         const double e = example["restitution"].get<double>();
         EXPECT_EQ(r["restitution"], e);
         EXPECT_LT(e, 1);
         // Head-on with B at rest: they part at e times the speed of approach, and the
         // momentum of the light one alone before is the total after.
         const double mA = number(example["massA"]), mB = number(example["massB"]);
         const double v = number(example["speedA"]);
         const double vA = r["velA"][1].get<double>(), vB = r["velB"][1].get<double>();
         EXPECT_NEAR(vB - vA, e * v, 1e-9);
         EXPECT_NEAR(mA * vA + mB * vB, mA * v, 1e-9);
         EXPECT_LT(vA, 0) << "the light one still bounces back";
       }},
      {"centre-of-mass-moves-on",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         // The centre of mass moves on through the collision unchanged.
         const double mA = number(example["massA"]), mB = number(example["massB"]);
         const auto dA = unitDirection(example["dirA"]), dB = unitDirection(example["dirB"]);
         const auto after = [&](int i) {
           return (mA * r["velA"][i + 1].get<double>() + mB * r["velB"][i + 1].get<double>()) /
                  (mA + mB);
         };
         for (int i = 0; i < 3; ++i) {
           const double before =
               (mA * number(example["speedA"]) * dA[i] + mB * number(example["speedB"]) * dB[i]) /
               (mA + mB);
           EXPECT_NEAR(after(i), before, 1e-9) << "axis " << i;
         }
         // An oblique meeting of moving spheres: both directions change.
         EXPECT_LT(dot(xyz(r["velA"]), dA), 0.99 * r["velA"][0].get<double>());
         EXPECT_LT(dot(xyz(r["velB"]), dB), 0.99 * r["velB"][0].get<double>());
       }},
      {"default-fields-heavier-a",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         EXPECT_GT(number(example["massA"]), number(example["massB"]));
         // A meets the top wall, then an edge, and comes back head-on along the diagonal.
         EXPECT_EQ(r["wallHitsA"], json::array({1, 1, 1}));
         EXPECT_NEAR(std::fabs(r["vecN"][1].get<double>()), 1 / std::sqrt(3.0), 1e-12);
         // The heavy one goes on the way it went, slowed; the light one is knocked back.
         EXPECT_NEAR(r["velA"][0].get<double>(), 10, 1e-9);
         EXPECT_NEAR(r["velB"][0].get<double>(), 90, 1e-9);
         EXPECT_LT(dot(xyz(r["velA"]), xyz(r["vecN"])), 0);
         EXPECT_LT(dot(xyz(r["velB"]), xyz(r["vecN"])), 0);
       }},
      {"heavier-b-diagonal",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         EXPECT_LT(number(example["massA"]), number(example["massB"]));
         // Before, A came along -N and B along +N; both turn round.
         EXPECT_GT(dot(xyz(r["velA"]), xyz(r["vecN"])), 0);
         EXPECT_LT(dot(xyz(r["velB"]), xyz(r["vecN"])), 0);
         EXPECT_NEAR(r["velA"][0].get<double>(), 70, 1e-9);
         EXPECT_NEAR(r["velB"][0].get<double>(), 10, 1e-9);
       }},
      {"oblique-on-resting-sphere",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         EXPECT_EQ(number(example["speedB"]), 0);
         // Oblique, and B, pushed only along the line of centres, leaves along it.
         EXPECT_LT(std::fabs(r["vecN"][1].get<double>()), 0.9);
         EXPECT_NEAR(dot(xyz(r["velB"]), xyz(r["vecN"])), -r["velB"][0].get<double>(), 1e-9);
         EXPECT_NEAR(r["velA"][0].get<double>(), std::sqrt(1300.0), 1e-9);
         EXPECT_NEAR(r["velB"][0].get<double>(), 60, 1e-9);
       }},
      {"grazing-hit",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         EXPECT_EQ(number(example["speedB"]), 0);
         // The line of centres is nearly across A's path, so A keeps most of its speed.
         EXPECT_LT(std::fabs(dot(xyz(r["vecN"]), unitDirection(example["dirA"]))), 0.35);
         EXPECT_GT(r["velA"][0].get<double>(), 0.95 * number(example["speedA"]));
         EXPECT_GT(r["velB"][0].get<double>(), 0);
       }},
      {"out-of-the-page",
       [](const json&, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         // A level line of centres with a part along z: the cousin vector points straight
         // down.
         EXPECT_EQ(r["vecN"][2].get<double>(), 0);
         EXPECT_GT(std::fabs(r["vecN"][3].get<double>()), 0.1);
         EXPECT_NEAR(r["vecC"][2].get<double>(), -1, 1e-12);
       }},
      {"oblique-meeting",
       [](const json& example, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         EXPECT_TRUE(example["collisionSituation"].get<bool>());
         // The four lines of the collision view: back along each path, on along each new
         // direction; no two of them overlap.
         const auto backA = unitDirection(example["dirA"]), backB = unitDirection(example["dirB"]);
         const std::array<std::array<double, 3>, 4> lines{
             std::array<double, 3>{-backA[0], -backA[1], -backA[2]},
             xyz(r["dirA"]),
             {-backB[0], -backB[1], -backB[2]},
             xyz(r["dirB"])};
         for (std::size_t i = 0; i < lines.size(); ++i)
           for (std::size_t j = i + 1; j < lines.size(); ++j)
             EXPECT_LT(dot(lines[i], lines[j]), 0.99) << i << " and " << j;
       }},
      {"contact-beyond-plane",
       [](const json&, const json& r, const std::vector<Row>&) {
         expectCollision(r);
         // The contact comes before the walls: B is left beyond its plane, unturned.
         const double plane = r["traceHalf"].get<double>() - 10;
         EXPECT_GT(r["contactB"][0].get<double>(), plane);
         EXPECT_EQ(r["wallHitsB"], json::array({0, 0, 0}));
       }},
      {"step-limit",
       [](const json&, const json& r, const std::vector<Row>& t) {
         EXPECT_EQ(r["end"], "step-limit");
         EXPECT_EQ(r["stepCount"], 6000);
         EXPECT_EQ(r["hitCountAB"], 0);
         EXPECT_EQ(r["status"]["txtET"], "600.0");
         EXPECT_EQ(t.size(), 6000u);
       }},
      {"touching-sliding-apart",
       [](const json& example, const json& r, const std::vector<Row>& t) {
         EXPECT_DOUBLE_EQ(startDistance(example), 20) << "the radii add up to 20";
         EXPECT_EQ(r["hitCountAB"], 0) << "touching is no collision";
         EXPECT_EQ(r["end"], "step-limit");
         ASSERT_GE(t.size(), 10u);
         for (std::size_t i = 1; i < 10; ++i)
           EXPECT_GT(distance(t[i]), distance(t[i - 1])) << "they draw apart";
       }},
  };
  return all;
}

TEST(Examples, EachDoesWhatItsNameSays)
{
  const std::string dir = test::freshDirectory();
  std::size_t seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SPHERION_SCENARIOS_DIR)) {
    // Named for the desktop, which opens *.spherion.json with the program.
    std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ASSERT_TRUE(name.ends_with(".spherion.json"));
    name.erase(name.size() - std::string_view(".spherion.json").size());
    const auto check = checks().find(name);
    ASSERT_NE(check, checks().end()) << "an example without a check of what it shows";
    ++seen;
    const std::string trajectory = dir + "/" + name + ".csv";
    const auto run =
        test::runTool({"--scenario", entry.path().string(), "--trajectory", trajectory});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json example = json::parse(test::readFile(entry.path().string()));
    check->second(example, json::parse(run.out), readTrajectory(test::readFile(trajectory)));
  }
  EXPECT_EQ(seen, checks().size());
}

// Every example also runs in one sweep, each line with the name as its id.
TEST(Examples, RunTogetherAsOneSweep)
{
  const std::string dir = test::freshDirectory();
  std::string lines;
  std::vector<std::string> singles;
  for (const auto& [name, check] : checks()) {
    const std::string path = std::string(SPHERION_SCENARIOS_DIR) + "/" + name + ".spherion.json";
    json line = json::parse(test::readFile(path));
    line["id"] = name;
    lines += line.dump() + "\n";
    const std::string out = test::runTool({"--scenario", path}).out;
    singles.push_back("{\"id\":\"" + name + "\"," + out.substr(1));
  }
  std::ofstream(dir + "/examples.jsonl") << lines;
  const auto run = test::runTool({"--sweep", dir + "/examples.jsonl"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::string expected;
  for (const std::string& single : singles)
    expected += single;
  EXPECT_EQ(run.out, expected);
}

} // namespace
} // namespace spherion::batch
