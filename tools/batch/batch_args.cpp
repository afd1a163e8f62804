#include "batch_args.h"

#include "file_set.h"
#include "number_format.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace spherion::batch {

std::optional<TextTriple> splitTriple(std::string_view value)
{
  TextTriple parts;
  std::size_t start = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t comma = value.find(',', start);
    const bool last = k == 2;
    if (last != (comma == std::string_view::npos))
      return std::nullopt; // fewer or more than three parts
    const std::size_t end = last ? value.size() : comma;
    parts[k] = std::string(value.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::optional<PixelPoint> readPoint(std::string_view value)
{
  const auto parts = splitTriple(value);
  if (!parts)
    return std::nullopt;
  Triple point{};
  for (int k = 0; k < 3; ++k) {
    const auto number = readNumber((*parts)[k]); // finite, or nothing
    if (!number)
      return std::nullopt;
    point[k] = *number;
  }
  return xyzOf(point);
}

namespace {

constexpr const char* kFooter =
    "Runs the batch simulation from the given fields and prints its result as one JSON object.\n"
    "Exit status: 0 done, 2 input rejected (the message on stderr), 64 usage error,\n"
    "65 scenario file not valid, 66 scenario or sweep file not readable,\n"
    "73 trajectory or events file not created, 74 output not written.\n"
    "A sweep prints one result per line in input order, with the line's \"id\" (or its number)\n"
    "first; a line that does not run gives {\"id\":...,\"error\":{\"status\":S,\"message\":...}},\n"
    "S being the exit status of a single run. The sweep exits 0 when every line ran, else 1.\n"
    "The events file has one row per wall rebound and per sphere-sphere collision, in the\n"
    "order of the run, under the header\n"
    "  kind,time,step,sphere,axes,contact_ax,contact_ay,contact_az,contact_bx,contact_by,\n"
    "  contact_bz,normal_x,normal_y,normal_z,va_before_x,va_before_y,va_before_z,vb_before_x,\n"
    "  vb_before_y,vb_before_z,va_after_x,va_after_y,va_after_z,vb_after_x,vb_after_y,\n"
    "  vb_after_z,momentum_before_x,momentum_before_y,momentum_before_z,momentum_after_x,\n"
    "  momentum_after_y,momentum_after_z,energy_before,energy_after\n"
    "kind is wall or collision; time is in seconds at ten steps a second, at the moment within\n"
    "the step. A wall row names the sphere (A or B) and the axes reflected (x, y, z, or several\n"
    "at a corner) and leaves the rest empty; a collision row leaves those two empty and gives\n"
    "the centres at contact, the unit normal from B to A, both velocities before and after,\n"
    "and the total momentum and kinetic energy before and after.";

ParsedArguments usage(const CLI::App& app, const std::string& complaint)
{
  ParsedArguments parsed;
  parsed.kind = ParsedArguments::Kind::Usage;
  parsed.text = "spherion-batch: " + complaint + "\n" + app.help();
  return parsed;
}

// CLI11 reads "--name=" as the name alone and takes its value from the next argument; the
// empty text after the equals sign is the value, as "--name ''" gives it.
std::vector<std::string> withEmptyValuesApart(int argc, const char* const* argv)
{
  std::vector<std::string> args;
  bool options = true;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--")
      options = false;
    if (i > 0 && options && arg.size() > 3 && arg.starts_with("--") &&
        arg.find('=') == arg.size() - 1) {
      args.emplace_back(arg.substr(0, arg.size() - 1));
      args.emplace_back();
    } else {
      args.emplace_back(arg);
    }
  }
  return args;
}

// A file option's name, unless it is missing or names standard output; the complaint if so.
std::optional<std::string> takeOutputFile(const CLI::App& app, const std::string& option,
                                          const std::string& given,
                                          std::optional<std::string>& path)
{
  if (app.count(option) == 0)
    return std::nullopt;
  if (given.empty())
    return option + " needs a file name";
  if (given == "-")
    return option + " cannot be -: standard output carries the JSON result";
  path = given;
  return std::nullopt;
}

} // namespace

ParsedArguments parseArguments(int argc, const char* const* argv)
{
  ParsedArguments parsed;
  BatchRequest& request = parsed.request;
  std::string dirA = "1,1,1", dirB = "1,1,1";
  std::string posA, posB, trajectory, events, language;

  CLI::App app{"Two elastic spheres in a closed box: the batch run without a window.",
               "spherion-batch"};
  app.footer(kFooter);
  app.add_option("--mass-a", request.texts.massA, "mass of A, as typed into its field")
      ->capture_default_str();
  app.add_option("--mass-b", request.texts.massB, "mass of B")->capture_default_str();
  app.add_option("--speed-a", request.texts.speedA, "speed of A")->capture_default_str();
  app.add_option("--speed-b", request.texts.speedB, "speed of B")->capture_default_str();
  app.add_option("--dir-a", dirA, "direction of A: the three fields, comma-separated")
      ->type_name("X,Y,Z")
      ->capture_default_str();
  app.add_option("--dir-b", dirB, "direction of B")->type_name("X,Y,Z")->capture_default_str();
  app.add_option("--pos-a", posA, "starting centre of A (default: where the program starts it)")
      ->type_name("X,Y,Z");
  app.add_option("--pos-b", posB, "starting centre of B")->type_name("X,Y,Z");
  app.add_option("--trajectory", trajectory, "write the centres after every step to this CSV file")
      ->type_name("FILE");
  app.add_option("--events", events,
                 "write the rebounds and collisions to this CSV file; not with --sweep")
      ->type_name("FILE");
  ScenarioOptionTexts scenarioTexts;
  addScenarioOptions(app, scenarioTexts);
  app.add_option("--lang", language,
                 "language of the messages, ja or en (default: the locale's, from LC_ALL, "
                 "LC_MESSAGES or LANG; Japanese for ja, English for any other)")
      ->type_name("LANG")
      ->check(CLI::IsMember({"ja", "en"}));

  const std::vector<std::string> args = withEmptyValuesApart(argc, argv);
  std::vector<const char*> argPointers;
  argPointers.reserve(args.size());
  for (const std::string& arg : args)
    argPointers.push_back(arg.c_str());
  try {
    app.parse(static_cast<int>(argPointers.size()), argPointers.data());
  } catch (const CLI::CallForHelp&) {
    parsed.kind = ParsedArguments::Kind::Help;
    parsed.text = app.help();
    return parsed;
  } catch (const CLI::ParseError& e) {
    return usage(app, e.what());
  }

  const auto textsA = splitTriple(dirA);
  if (!textsA)
    return usage(app, "--dir-a needs exactly three comma-separated texts");
  const auto textsB = splitTriple(dirB);
  if (!textsB)
    return usage(app, "--dir-b needs exactly three comma-separated texts");
  request.texts.dirA = *textsA;
  request.texts.dirB = *textsB;

  if (app.count("--pos-a") > 0) {
    request.posA = readPoint(posA);
    if (!request.posA)
      return usage(app, "--pos-a needs three finite numbers X,Y,Z");
  }
  if (app.count("--pos-b") > 0) {
    request.posB = readPoint(posB);
    if (!request.posB)
      return usage(app, "--pos-b needs three finite numbers X,Y,Z");
  }
  for (const auto& [option, given, path] :
       {std::tuple{"--trajectory", &trajectory, &request.trajectoryPath},
        std::tuple{"--events", &events, &request.eventsPath}})
    if (const auto complaint = takeOutputFile(app, option, *given, *path))
      return usage(app, *complaint);
  if (request.trajectoryPath && request.eventsPath &&
      filewrite::replaceOneFile(*request.trajectoryPath, *request.eventsPath))
    return usage(app, "--trajectory and --events name the same file");
  if (const auto complaint = finishScenarioOptions(app, scenarioTexts, parsed.options))
    return usage(app, *complaint);
  if (!language.empty())
    parsed.language = language == "ja" ? CoreLanguage::Japanese : CoreLanguage::English;
  return parsed;
}

} // namespace spherion::batch
