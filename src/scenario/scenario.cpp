/*
 * Reads and writes scenario files as JSON. readJson turns text into a JSON value, refusing NUL
 * bytes, nesting beyond kMaxJsonDepth and anything the parser rejects; fromJson then copies each
 * known key over a base scenario, and parseScenario chains the two. Every bad value throws a
 * Complaint from the helper that reads it, caught once in fromJson, which then returns the
 * untouched base with the message, so a partly read scenario never escapes. Writing goes the other
 * way through toJson, which picks the oldest format version that holds the scenario, and toText,
 * which lays it out as file text.
 */
#include "scenario.h"

#include "core_text.h"
#include "float_text.h"

#include <algorithm>

#include <cmath>
#include <string>

namespace spherion::scenario {

namespace {

using Json = nlohmann::json;

// Keys of the format; the names of the window's controls are in the schema.
constexpr const char* kFormatKey = "formatVersion";
constexpr const char* kMassA = "massA";
constexpr const char* kMassB = "massB";
constexpr const char* kSpeedA = "speedA";
constexpr const char* kSpeedB = "speedB";
constexpr const char* kDirA = "dirA";
constexpr const char* kDirB = "dirB";
constexpr const char* kPosA = "posA";
constexpr const char* kPosB = "posB";
constexpr const char* kCollisionSituation = "collisionSituation";
constexpr const char* kDescription = "description";
constexpr const char* kRestitution = "restitution";
constexpr const char* kWallRestitution = "wallRestitution";

// A complaint about one value, thrown from deep inside and caught once in fromJson.
struct Complaint {
  std::string message;
};

// Thrown from the parser's callback to stop at the first level too deep.
struct TooDeep {};

// Where a byte stands, as the parser's own messages say it.
std::string placeOf(std::string_view text, std::size_t offset)
{
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n');
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  const std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return fillIn(SPHERION_TR("Scenario", "line %1, column %2"),
                {std::to_string(line), std::to_string(column)});
}

std::string found(const Json& value)
{
  switch (value.type()) {
  case Json::value_t::null: return SPHERION_TR("Scenario", "found null");
  case Json::value_t::object: return SPHERION_TR("Scenario", "found an object");
  case Json::value_t::array: return SPHERION_TR("Scenario", "found an array");
  case Json::value_t::string: return SPHERION_TR("Scenario", "found a string");
  case Json::value_t::boolean: return SPHERION_TR("Scenario", "found a boolean");
  case Json::value_t::number_integer:
  case Json::value_t::number_unsigned:
  case Json::value_t::number_float: return SPHERION_TR("Scenario", "found a number");
  // These two kinds fall through to the library's own type name.
  case Json::value_t::binary:
  case Json::value_t::discarded: break;
  }
  return fillIn(SPHERION_TR("Scenario", "found %1"), {value.type_name()});
}

std::string foundElements(const Json& value)
{
  // For an array the count is what is wrong, as in "found 2 elements"; anything else is named by
  // its kind.
  return value.is_array()
             ? fillIn(SPHERION_TR("Scenario", "found %1 elements"), {std::to_string(value.size())})
             : found(value);
}

std::string shortestText(double value)
{
  char text[32];
  return std::string(text, writeShortest(text, text + sizeof text, value));
}

std::string fieldText(const Json& value, const std::string& where)
{
  // is_number_unsigned is tested before is_number_integer because the library also counts unsigned
  // values as integers, and a value above the int64 range would not survive the signed branch.
  if (value.is_string())
    return value.get<std::string>();
  if (value.is_number_unsigned())
    return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer())
    return std::to_string(value.get<std::int64_t>());
  // A float becomes the shortest text that reads back as the same double, so 0.1 is written "0.1"
  // rather than with all its digits.
  if (value.is_number_float())
    return shortestText(value.get<double>());
  throw Complaint{fillIn(SPHERION_TR("Scenario", "%1: expected a text or a number, %2"),
                         {where, found(value)})};
}

Texts3 fieldTexts(const Json& value, const std::string& where)
{
  if (!value.is_array() || value.size() != 3)
    throw Complaint{
        fillIn(SPHERION_TR("Scenario", "%1: expected an array of three texts (x, y, z), %2"),
               {where, foundElements(value)})};
  Texts3 texts;
  for (std::size_t k = 0; k < 3; ++k)
    texts[k] = fieldText(value[k], where + "[" + std::to_string(k) + "]");
  return texts;
}

Centre centre(const Json& value, const std::string& where)
{
  if (!value.is_array() || value.size() != 3)
    throw Complaint{
        fillIn(SPHERION_TR("Scenario", "%1: expected an array of three numbers (x, y, z), %2"),
               {where, foundElements(value)})};
  Centre point{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (!value[k].is_number())
      throw Complaint{fillIn(SPHERION_TR("Scenario", "%1[%2]: expected a number, %3"),
                             {where, std::to_string(k), found(value[k])})};
    // get<double> also takes integer JSON numbers, so 3 reads as 3.0.
    point[k] = value[k].get<double>();
  }
  return point;
}

// A coefficient of restitution: a number from 0 to 1.
double coefficient(const Json& value, const std::string& where)
{
  const double e = value.is_number() ? value.get<double>() : -1;
  // Only numbers from 0 to 1 pass; 1.5 or -0.2 fails the range test and the message quotes it as
  // written, "found 1.5".
  if (!value.is_number() || !(e >= 0 && e <= 1))
    throw Complaint{fillIn(SPHERION_TR("Scenario", "%1: expected a number from 0 to 1, %2"),
                           {where, value.is_number()
                                       ? fillIn(SPHERION_TR("Scenario", "found %1"), {value.dump()})
                                       : found(value)})};
  return e;
}

void checkFormat(const Json& value)
{
  const double version = value.is_number() ? value.get<double>() : 0;
  // 2.5 fails the floor test and 0 the lower bound; 3 passes here but is refused below as newer
  // than kFormatVersion, which is 2.
  if (!value.is_number() || version < 1 || version != std::floor(version))
    throw Complaint{fillIn(
        SPHERION_TR("Scenario", "%1: expected a whole number from 1 up, %2"),
        {kFormatKey, value.is_number() ? fillIn(SPHERION_TR("Scenario", "found %1"), {value.dump()})
                                       : found(value)})};
  if (version > kFormatVersion)
    throw Complaint{fillIn(SPHERION_TR("Scenario", "%1 %2 is newer than this program reads (%3)"),
                           {kFormatKey, value.dump(), std::to_string(kFormatVersion)})};
}

template <typename Read>
void readKey(const Json& object, const char* key, Read&& read)
{
  // A missing key leaves the base's value; present keys are read in the order of the calls in
  // fromJson, not in the file's order.
  const auto it = object.find(key);
  if (it != object.end())
    read(*it, std::string(key));
}

Json textsJson(const Texts3& texts)
{
  return Json::array({texts[0], texts[1], texts[2]});
}

} // namespace

// Only the six text members are carried; centres, the box, restitution and the description stay
// out of this conversion.
ParameterTexts parameterTextsOf(const Scenario& s)
{
  return {.massA = s.massA,
          .massB = s.massB,
          .speedA = s.speedA,
          .speedB = s.speedB,
          .dirA = s.dirA,
          .dirB = s.dirB};
}

// posA, posB, the box, both restitutions and the description keep their values.
void setParameterTexts(Scenario& s, const ParameterTexts& t)
{
  s.massA = t.massA;
  s.massB = t.massB;
  s.speedA = t.speedA;
  s.speedB = t.speedB;
  s.dirA = t.dirA;
  s.dirB = t.dirB;
}

ReadResult fromJson(const nlohmann::json& value, const Scenario& base)
{
  // Starts as base, so every key left out keeps base's value.
  ReadResult result{base, Problem::None, {}};
  Scenario& s = result.scenario;
  try {
    if (!value.is_object())
      throw Complaint{
          fillIn(SPHERION_TR("Scenario", "expected a JSON object, %1"), {found(value)})};
    // The version first: a newer file is reported as such, whatever else it holds.
    readKey(value, kFormatKey, [](const Json& v, const std::string&) { checkFormat(v); });
    readKey(value, kMassA, [&](const Json& v, const std::string& k) { s.massA = fieldText(v, k); });
    readKey(value, kMassB, [&](const Json& v, const std::string& k) { s.massB = fieldText(v, k); });
    readKey(value, kSpeedA,
            [&](const Json& v, const std::string& k) { s.speedA = fieldText(v, k); });
    readKey(value, kSpeedB,
            [&](const Json& v, const std::string& k) { s.speedB = fieldText(v, k); });
    readKey(value, kDirA, [&](const Json& v, const std::string& k) { s.dirA = fieldTexts(v, k); });
    readKey(value, kDirB, [&](const Json& v, const std::string& k) { s.dirB = fieldTexts(v, k); });
    readKey(value, kPosA, [&](const Json& v, const std::string& k) { s.posA = centre(v, k); });
    readKey(value, kPosB, [&](const Json& v, const std::string& k) { s.posB = centre(v, k); });
    readKey(value, kCollisionSituation, [&](const Json& v, const std::string& k) {
      // Only JSON true or false; 0, 1 or the text "true" is refused.
      if (!v.is_boolean())
        throw Complaint{
            fillIn(SPHERION_TR("Scenario", "%1: expected true or false, %2"), {k, found(v)})};
      s.collisionSituation = v.get<bool>();
    });
    readKey(value, kRestitution,
            [&](const Json& v, const std::string& k) { s.restitution = coefficient(v, k); });
    readKey(value, kWallRestitution,
            [&](const Json& v, const std::string& k) { s.wallRestitution = coefficient(v, k); });
    readKey(value, kDescription, [&](const Json& v, const std::string& k) {
      if (!v.is_string())
        throw Complaint{fillIn(SPHERION_TR("Scenario", "%1: expected a text, %2"), {k, found(v)})};
      s.description = v.get<std::string>();
    });
  } catch (const Complaint& complaint) {
    // base is returned rather than s, so values read before the bad key are dropped.
    return ReadResult{base, Problem::Invalid, complaint.message};
  }
  return result;
}

std::optional<nlohmann::json> readJson(std::string_view text, std::string& complaint)
{
  // The parser takes a NUL byte for the end of its input and would ignore what follows.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    complaint = fillIn(SPHERION_TR("Scenario", "not JSON: a NUL byte at %1"), {placeOf(text, nul)});
    return std::nullopt;
  }
  // The parser tells how many arrays and objects enclose the one it starts.
  const Json::parser_callback_t limitDepth = [](int enclosing, Json::parse_event_t event, Json&) {
    const bool starts =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (starts && enclosing >= kMaxJsonDepth)
      throw TooDeep{};
    // Returning true keeps every parsed value in the result.
    return true;
  };
  try {
    // The whole range is parsed, so any non-space text after the value is a parse error.
    return Json::parse(text.begin(), text.end(), limitDepth);
  } catch (const TooDeep&) {
    complaint = fillIn(SPHERION_TR("Scenario", "not JSON: nested more than %1 levels deep"),
                       {std::to_string(kMaxJsonDepth)});
    return std::nullopt;
  } catch (const Json::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where.
    std::string what = e.what();
    const auto tagEnd = what.find("] ");
    // Only a message that starts with the library's tag is cut; any other is passed on whole.
    if (what.starts_with("[json.exception.") && tagEnd != std::string::npos)
      what.erase(0, tagEnd + 2);
    complaint = fillIn(SPHERION_TR("Scenario", "not JSON: %1"), {what});
    return std::nullopt;
  }
}

ReadResult parseScenario(std::string_view text, const Scenario& base)
{
  std::string complaint;
  const auto value = readJson(text, complaint);
  if (!value)
    return ReadResult{base, Problem::Invalid, complaint};
  return fromJson(*value, base);
}

int formatVersionOf(const Scenario& s)
{
  // Restitution 0.8 gives version 2; with both at 1 the scenario is version 1, which older readers
  // still take.
  return s.restitution == 1 && s.wallRestitution == 1 ? kElasticFormatVersion : kFormatVersion;
}

nlohmann::ordered_json toJson(const Scenario& s)
{
  // ordered_json keeps insertion order, so the file lists formatVersion first, then the
  // description, then the fields in this order.
  nlohmann::ordered_json j;
  j[kFormatKey] = formatVersionOf(s);
  // An empty description is left out of the file.
  if (!s.description.empty())
    j[kDescription] = s.description;
  j[kMassA] = s.massA;
  j[kMassB] = s.massB;
  j[kSpeedA] = s.speedA;
  j[kSpeedB] = s.speedB;
  j[kDirA] = textsJson(s.dirA);
  j[kDirB] = textsJson(s.dirB);
  // An unset centre is left out, so a reader keeps its base's value for it.
  if (s.posA)
    j[kPosA] = {(*s.posA)[0], (*s.posA)[1], (*s.posA)[2]};
  if (s.posB)
    j[kPosB] = {(*s.posB)[0], (*s.posB)[1], (*s.posB)[2]};
  j[kCollisionSituation] = s.collisionSituation;
  // Left out at 1, which is what a file without the key means to fromJson's default base.
  if (s.restitution != 1)
    j[kRestitution] = s.restitution;
  if (s.wallRestitution != 1)
    j[kWallRestitution] = s.wallRestitution;
  return j;
}

std::string toText(const Scenario& s)
{
  // Texts from a file are valid UTF-8; anything else typed is kept visible, not refused.
  return toJson(s).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

} // namespace spherion::scenario
