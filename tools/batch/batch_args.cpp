/*
 * Turns the batch tool's command line into a ParsedArguments: a request to run, the help text, or
 * a usage complaint followed by the help. CLI11 first fills plain strings with the option texts,
 * defaults included. The directions, positions, restitutions, output files and scenario options
 * are then checked by hand in that order, and the first failure ends the parse as usage.
 * splitTriple, readPoint and readRestitution are the value checks this uses. withEmptyValuesApart
 * rewrites "--name=" so that CLI11 sees an empty value.
 */
#include "batch_args.h"

#include "batch_help.h"
#include "core_text.h"
#include "file_set.h"
#include "number_format.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace spherion::batch {

// Splits at commas into exactly three texts, any of which may be empty. For example "1,,3" gives
// "1", "", "3", while "1,2" and "1,2,3,4" give nothing.
std::optional<TextTriple> splitTriple(std::string_view value)
{
  TextTriple parts;
  std::size_t start = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t comma = value.find(',', start);
    const bool last = k == 2;
    // The first two parts must end at a comma, and the third must run to the end with no comma
    // left.
    if (last != (comma == std::string_view::npos))
      return std::nullopt; // fewer or more than three parts
    const std::size_t end = last ? value.size() : comma;
    parts[k] = std::string(value.substr(start, end - start));
    // After the third part, start points past the end, but it is no longer read.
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

std::optional<double> readRestitution(std::string_view value)
{
  const auto number = readNumber(value);
  // A number outside the range isRestitution accepts is refused the same way as text that is not a
  // number.
  if (!number || !isRestitution(*number))
    return std::nullopt;
  return number;
}

namespace {

ParsedArguments usage(const CLI::App& app, const std::string& complaint)
{
  ParsedArguments parsed;
  parsed.kind = ParsedArguments::Kind::Usage;
  // The complaint is prefixed with the program name and followed by the full help.
  parsed.text = "spherion-batch: " + complaint + "\n" + app.help();
  return parsed;
}

// CLI11 reads "--name=" as the name alone and takes its value from the next argument; the
// empty text after the equals sign is the value, as "--name ''" gives it.
std::vector<std::string> withEmptyValuesApart(int argc, const char* const* argv)
{
  std::vector<std::string> args;
  bool options = true;
  // Index 0 is the program name and is never split.
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Arguments after "--" are left whole, and "--" itself is passed on unchanged.
    if (arg == "--")
      options = false;
    // Only an argument whose first '=' is its last character, after at least one name character,
    // is split. For example "--events=" becomes "--events" and "". "--a=b=" is passed on whole.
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
  // An option that was not given gives no path and no complaint.
  if (app.count(option) == 0)
    return std::nullopt;
  // An empty name here comes from "--trajectory=" or from an empty quoted value.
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
  // The defaults are strings, so they go through the same checks after parsing as typed values.
  std::string dirA = "1,1,1", dirB = "1,1,1";
  std::string posA, posB, trajectory, events, language;
  std::string restitution = "1", wallRestitution = "1";

  CLI::App app{SPHERION_TR("BatchHelp",
                           "Two elastic spheres in a closed box: the batch run without a window."),
               "spherion-batch"};
  speakHelpInLanguage(app);
  app.add_option("--mass-a", request.texts.massA,
                 SPHERION_TR("BatchHelp", "mass of A, as typed into its field"))
      ->capture_default_str();
  app.add_option("--mass-b", request.texts.massB, SPHERION_TR("BatchHelp", "mass of B"))
      ->capture_default_str();
  app.add_option("--speed-a", request.texts.speedA, SPHERION_TR("BatchHelp", "speed of A"))
      ->capture_default_str();
  app.add_option("--speed-b", request.texts.speedB, SPHERION_TR("BatchHelp", "speed of B"))
      ->capture_default_str();
  app.add_option("--dir-a", dirA,
                 SPHERION_TR("BatchHelp", "direction of A: the three fields, comma-separated"))
      ->type_name("X,Y,Z")
      ->capture_default_str();
  app.add_option("--dir-b", dirB, SPHERION_TR("BatchHelp", "direction of B"))
      ->type_name("X,Y,Z")
      ->capture_default_str();
  app.add_option(
         "--pos-a", posA,
         SPHERION_TR("BatchHelp", "starting centre of A (default: where the program starts it)"))
      ->type_name("X,Y,Z");
  app.add_option("--pos-b", posB, SPHERION_TR("BatchHelp", "starting centre of B"))
      ->type_name("X,Y,Z");
  app.add_option("--restitution", restitution,
                 SPHERION_TR("BatchHelp", "restitution of the spheres' collisions, from 0 "
                                          "(sticking along the normal) to 1 (elastic)"))
      ->type_name("E")
      ->capture_default_str();
  app.add_option("--wall-restitution", wallRestitution,
                 SPHERION_TR("BatchHelp", "restitution of the walls, from 0 to 1"))
      ->type_name("E")
      ->capture_default_str();
  app.add_option("--trajectory", trajectory,
                 SPHERION_TR("BatchHelp", "write the centres after every step to this CSV file"))
      ->type_name("FILE");
  app.add_option(
         "--events", events,
         SPHERION_TR("BatchHelp",
                     "write the rebounds and collisions to this CSV file; not with --sweep"))
      ->type_name("FILE");
  ScenarioOptionTexts scenarioTexts;
  addScenarioOptions(app, scenarioTexts);
  app.add_option("--lang", language,
                 SPHERION_TR("BatchHelp",
                             "language of the messages and of this help, ja or en (default: the "
                             "locale's, from LC_ALL, LC_MESSAGES or LANG; Japanese for ja, English "
                             "for any other)"))
      ->type_name("LANG")
      ->check(CLI::IsMember({"ja", "en"}));

  // The pointers point into args, which must outlive the parse below.
  const std::vector<std::string> args = withEmptyValuesApart(argc, argv);
  std::vector<const char*> argPointers;
  argPointers.reserve(args.size());
  for (const std::string& arg : args)
    argPointers.push_back(arg.c_str());
  // CLI11's CallForHelp is itself a ParseError, so its handler must come first or --help would be
  // reported as a usage error.
  try {
    app.parse(static_cast<int>(argPointers.size()), argPointers.data());
  } catch (const CLI::CallForHelp&) {
    parsed.kind = ParsedArguments::Kind::Help;
    parsed.text = app.help();
    return parsed;
  } catch (const CLI::ParseError& e) {
    return usage(app, e.what());
  }

  // Directions are only split into three texts and are kept as typed, as form fields would hold
  // them.
  const auto textsA = splitTriple(dirA);
  if (!textsA)
    return usage(app, "--dir-a needs exactly three comma-separated texts");
  const auto textsB = splitTriple(dirB);
  if (!textsB)
    return usage(app, "--dir-b needs exactly three comma-separated texts");
  request.texts.dirA = *textsA;
  request.texts.dirB = *textsB;

  // A position is checked and set only when its option was given; otherwise request.posA stays
  // empty.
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
  // Both coefficients, the defaults of "1" included, must read as numbers from 0 to 1.
  for (const auto& [option, given, coefficient] :
       {std::tuple{"--restitution", &restitution, &request.restitution.spheres},
        std::tuple{"--wall-restitution", &wallRestitution, &request.restitution.walls}}) {
    const auto e = readRestitution(*given);
    if (!e)
      return usage(app, std::string(option) + " needs a number from 0 to 1");
    *coefficient = *e;
  }
  // takeOutputFile sets the path only when the name is acceptable.
  for (const auto& [option, given, path] :
       {std::tuple{"--trajectory", &trajectory, &request.trajectoryPath},
        std::tuple{"--events", &events, &request.eventsPath}})
    if (const auto complaint = takeOutputFile(app, option, *given, *path))
      return usage(app, *complaint);
  // When both files are given, the paths are compared through filewrite::replaceOneFile. A true
  // result is reported as the two naming the same file.
  if (request.trajectoryPath && request.eventsPath &&
      filewrite::replaceOneFile(*request.trajectoryPath, *request.eventsPath))
    return usage(app, "--trajectory and --events name the same file");
  // The scenario options are checked last and fill parsed.options.
  if (const auto complaint = finishScenarioOptions(app, scenarioTexts, parsed.options))
    return usage(app, *complaint);
  // The check on --lang lets only "ja" or "en" through, so anything but "ja" here is English.
  // Without --lang, parsed.language is left as it was.
  if (!language.empty())
    parsed.language = language == "ja" ? CoreLanguage::Japanese : CoreLanguage::English;
  return parsed;
}

} // namespace spherion::batch
