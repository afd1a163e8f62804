/*
 * Reads the manual's Markdown into worked examples and turns one spherion-batch run into the texts
 * the manual quotes. manualExamples walks the lines once. It splits sections at headings, takes
 * the command from code blocks and the first scenario file name from the prose, and collects
 * result-table rows. readTrajectory, collisionTime and collisionEvent parse the CSV files the tool
 * writes. shownValue first passes a row label through englishLabel, so both editions follow the
 * same rules. It then maps the label to a window field, an event column or a trajectory row of a
 * RunRecord, formatted as the manual writes it.
 */
#include "manual_examples.h"

#include "blank_trim.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

namespace spherion::test {

namespace {

// The head of a result table in the English and in the Japanese edition.
const std::string kTableHeadings[] = {"What|The program shows", "項目|プログラムの表示"};
const std::string kCommand = "spherion-batch";

// The cells of a Markdown table row; empty for any other line.
std::vector<std::string> tableCells(const std::string& line)
{
  // A row must start and end with "|" once trimmed. The outer bars are dropped before splitting,
  // so "| a | b |" gives {"a", "b"}, while "||" gives no cells and counts as no row.
  const std::string row = trimmedBlanks(line);
  if (row.size() < 2 || row.front() != '|' || row.back() != '|')
    return {};
  std::vector<std::string> cells;
  std::istringstream parts(row.substr(1, row.size() - 2));
  for (std::string cell; std::getline(parts, cell, '|');)
    cells.push_back(trimmedBlanks(cell));
  return cells;
}

bool isRule(const std::vector<std::string>& cells)
{
  for (const auto& cell : cells) {
    // A separator row has only dashes and colons in each cell, such as "---" or ":--". An empty
    // cell makes the row a data row.
    if (cell.empty() || cell.find_first_not_of("-:") != std::string::npos)
      return false;
  }
  return true;
}

std::vector<std::string> words(const std::string& text)
{
  std::vector<std::string> result;
  std::istringstream in(text);
  // Splits on any whitespace, dropping runs of blanks such as the indentation of a continued
  // command line.
  for (std::string word; in >> word;)
    result.push_back(word);
  return result;
}

std::string joined(const std::vector<std::string>& parts)
{
  std::string text;
  for (const auto& part : parts)
    text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string fixed(double value, const char* format)
{
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Three decimals at most, without trailing zeros: 34, -12, 0.5.
std::string plain(double value)
{
  // 0.5 prints as "0.500" and becomes "0.5". 34 becomes "34.000", then "34.", then "34". -0.0001
  // becomes "-0.000", then "-0", and is returned as "0". Zeros before the point survive because
  // the point stops the trimming.
  std::string text = fixed(value, "%.3f");
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.')
    text.pop_back();
  return text == "-0" ? "0" : text;
}

struct WindowField {
  const char* label;
  const char* window; // "status" or "config" in the printed result
  const char* name;
};

// Each caption the manual uses for a window field, with the object of the printed result it sits
// in and its key there.
constexpr WindowField kFields[] = {
    {"elapse time (sec)", "status", "txtET"},
    {"collision count AB", "status", "txtCTAB"},
    {"collision count xyz of A", "status", "txtCTA"},
    {"collision count xyz of B", "status", "txtCTB"},
    {"collision coordinates of A", "status", "txtCOABA"},
    {"collision coordinates of B", "status", "txtCOABB"},
    {"coordinates of A", "status", "txtCOA"},
    {"coordinates of B", "status", "txtCOB"},
    {"mass of A", "config", "txtMA"},
    {"mass of B", "config", "txtMB"},
    {"velocity of A", "config", "txtVA"},
    {"velocity of B", "config", "txtVB"},
    {"direction of A", "config", "txtDA"},
    {"direction of B", "config", "txtDB"},
    {"angles of A", "config", "txtAA"},
    {"angles of B", "config", "txtAB"},
    {"normal vector", "config", "txtDN"},
    {"cousin vector", "config", "txtDC"},
    {"tangent vector", "config", "txtDT"},
    {"angles of the normal vector", "config", "txtAN"},
    {"angles of the cousin vector", "config", "txtAC"},
    {"angles of the tangent vector", "config", "txtAT"},
};

std::string fieldText(const nlohmann::json& value)
{
  // A field is either one string or an array of strings. An array is shown joined, so
  // ["50.0","12.0","0.0"] becomes "50.0, 12.0, 0.0".
  if (value.is_string())
    return value.get<std::string>();
  std::vector<std::string> parts;
  for (const auto& part : value)
    parts.push_back(part.get<std::string>());
  return joined(parts);
}

} // namespace

std::vector<ManualExample> manualExamples(const std::string& markdown)
{
  std::vector<ManualExample> examples;
  ManualExample current;
  bool inCode = false, inTable = false;
  // Matches a name ending in ".spherion.json" whose stem is letters, digits, "_" or "-". Only the
  // first match in a section is kept.
  static const std::regex scenarioName("[A-Za-z0-9_-]+\\.spherion\\.json");
  std::string command;
  // A section becomes an example only when it has table rows. Otherwise its heading, command and
  // scenario are dropped. current is reset either way.
  const auto finishSection = [&] {
    if (!current.quoted.empty())
      examples.push_back(current);
    current = {};
  };
  std::istringstream lines(markdown);
  for (std::string line; std::getline(lines, line);) {
    // Any line starting with three backticks toggles code, so "```sh" does too.
    if (line.starts_with("```")) {
      inCode = !inCode;
      continue;
    }
    if (inCode) {
      // Inside a block, lines are collected only from the one starting with spherion-batch
      // onwards. Earlier lines of the block are skipped.
      if (command.empty() && !line.starts_with(kCommand))
        continue;
      command += line;
      // A trailing backslash becomes a blank and the next line is appended. So "spherion-batch
      // --mass-a 30.0 \" and "    --pos-b 50,12,0" make one command.
      if (command.back() == '\\') { // continued on the next line
        command.back() = ' ';
        continue;
      }
      const auto all = words(command);
      // The first word, the program's name, is dropped. A later command in the same section
      // replaces earlier arguments.
      current.arguments.assign(all.begin() + 1, all.end());
      command.clear();
      continue;
    }
    if (line.starts_with("#")) {
      finishSection();
      // The heading is the text after the leading "#" signs, trimmed, so "## Example" gives
      // "Example". A heading also ends any open table.
      current.heading = trimmedBlanks(line.substr(line.find_first_not_of('#')));
      inTable = false;
      continue;
    }
    std::smatch named;
    // Code lines never reach this point, so a scenario named only inside a code block is not
    // taken.
    if (current.scenario.empty() && std::regex_search(line, named, scenarioName))
      current.scenario = named.str();
    const auto cells = tableCells(line);
    // A two-cell row reading either edition's heading, joined as "What|The program shows", opens a
    // table. Another header, such as "| Field | Other |", does not, so its rows are ignored. A
    // line that is not a row closes the table, and rule rows are skipped. A row without exactly
    // two cells is kept with "?" as its value.
    if (cells.size() == 2 && std::ranges::count(kTableHeadings, cells[0] + "|" + cells[1]) > 0)
      inTable = true;
    else if (cells.empty())
      inTable = false;
    else if (inTable && !isRule(cells))
      current.quoted.push_back({cells[0], cells.size() == 2 ? cells[1] : std::string("?")});
  }
  // The last section has no heading after it, so it is finished here.
  finishSection();
  return examples;
}

std::vector<TrajectoryRow> readTrajectory(const std::string& csv)
{
  std::vector<TrajectoryRow> rows;
  std::istringstream lines(csv);
  std::string line;
  // Each line after the header gives seven numbers: the step, A's x, y, z, then B's x, y, z. stod
  // throws on a field that is not a number.
  std::getline(lines, line); // the header
  while (std::getline(lines, line)) {
    TrajectoryRow row{};
    std::istringstream fields(line);
    std::string field;
    for (double& value : row) {
      std::getline(fields, field, ',');
      value = std::stod(field);
    }
    rows.push_back(row);
  }
  return rows;
}

std::optional<double> collisionTime(const std::string& eventsCsv)
{
  std::istringstream lines(eventsCsv);
  for (std::string line; std::getline(lines, line);) {
    // Only the first line of kind "collision" counts. stod reads its second column up to the next
    // comma, so "collision,3.01283,31,..." gives 3.01283.
    if (line.starts_with("collision,"))
      return std::stod(line.substr(line.find(',') + 1));
  }
  return std::nullopt;
}

std::map<std::string, std::string> collisionEvent(const std::string& eventsCsv)
{
  // getline keeps empty cells between commas but yields none after a final comma. The pairing loop
  // below therefore stops at the shorter of the two lists.
  const auto fields = [](const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream parts(line);
    for (std::string cell; std::getline(parts, cell, ',');)
      cells.push_back(cell);
    return cells;
  };
  std::istringstream lines(eventsCsv);
  std::string header;
  std::getline(lines, header);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("collision,"))
      continue;
    const auto names = fields(header);
    const auto values = fields(line);
    std::map<std::string, std::string> event;
    // Cells pair with the header's names by position. For example, header "kind,time,energy_lost"
    // with "collision,0.8,4499.9999999" maps energy_lost to "4499.9999999".
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
      event[names[i]] = values[i];
    return event;
  }
  return {};
}

std::string englishLabel(const std::string& label)
{
  static const std::regex centre("ステップ ([0-9]+) 後の (A|B)");
  static const std::regex components("(A|B) の速度成分");
  static const std::regex contact("(A|B) の接触位置");
  if (label == "衝突の時刻")
    return "time of the collision";
  if (label == "衝突で失われた運動エネルギー")
    return "energy lost";
  static const std::regex centreOfMass("衝突(前|後)の重心の速度");
  static const std::regex eventTotal("衝突(前|後)の(運動量|運動エネルギー)");
  static const std::regex angles("(.+) の角度");
  static const std::regex ofSphere("(A|B) の (.+)");
  std::smatch match;
  if (std::regex_match(label, match, centreOfMass))
    return "velocity of the centre of mass " + std::string(match[1] == "前" ? "before" : "after");
  if (std::regex_match(label, match, eventTotal))
    return (match[2] == "運動量" ? "momentum " : "kinetic energy ") +
           std::string(match[1] == "前" ? "before" : "after");
  // "ステップ 12 後の A" gives "A after step 12".
  if (std::regex_match(label, match, centre))
    return match[2].str() + " after step " + match[1].str();
  if (std::regex_match(label, match, components))
    return "velocity components of " + match[1].str();
  if (std::regex_match(label, match, contact))
    return "contact place of " + match[1].str();
  if (std::regex_match(label, match, angles))
    return (match[1] == "A" || match[1] == "B" ? "angles of " : "angles of the ") + match[1].str();
  // "A の velocity" gives "velocity of A". "C の velocity" matches no pattern and comes back
  // unchanged.
  if (std::regex_match(label, match, ofSphere))
    return match[2].str() + " of " + match[1].str();
  return label;
}

std::optional<std::string> shownValue(const std::string& writtenLabel, const RunRecord& run)
{
  // English labels pass through englishLabel unchanged, so both editions share every rule below.
  const std::string label = englishLabel(writtenLabel);
  const nlohmann::json& result = run.result;
  for (const WindowField& field : kFields) {
    if (label == field.label)
      return fieldText(result.at(field.window).at(field.name));
  }
  if (label == "time of the collision")
    return run.collisionTime ? fixed(*run.collisionTime, "%.3f") : "(no collision)";
  // Group 1 holds the quantity and group 2 "before" or "after". For "energy lost" both groups are
  // empty.
  static const std::regex eventTotal(
      "(momentum|kinetic energy|velocity of the centre of mass) (before|after)|energy lost");
  std::smatch total;
  if (std::regex_match(label, total, eventTotal)) {
    if (run.collisionEvent.empty())
      return "(no collision)";
    // The centre of mass moves with the total momentum over the total mass.
    const double perMass = total[1] == "velocity of the centre of mass"
                               ? 1 / (std::stod(fieldText(result.at("config").at("txtMA"))) +
                                      std::stod(fieldText(result.at("config").at("txtMB"))))
                               : 1;
    // at throws when the column is missing. Tiny values vanish: 2.4e-14 and -0.0004 both show as
    // "0".
    const auto column = [&](const std::string& name) {
      return plain(std::stod(run.collisionEvent.at(name)) * perMass);
    };
    if (label == "energy lost") {
      // Written only by a run with restitution below 1.
      return run.collisionEvent.contains("energy_lost") ? column("energy_lost")
                                                        : "(elastic: no energy_lost column)";
    }
    // "kinetic energy after" reads the column energy_after.
    if (total[1] == "kinetic energy")
      return column("energy_" + total[2].str());
    const std::string prefix = "momentum_" + total[2].str() + "_";
    // "momentum before" reads momentum_before_x, momentum_before_y and momentum_before_z.
    return joined({column(prefix + "x"), column(prefix + "y"), column(prefix + "z")});
  }
  static const std::regex components("velocity components of (A|B)");
  static const std::regex contact("contact place of (A|B)");
  static const std::regex centre("(A|B) after step ([0-9]+)");
  std::smatch match;
  if (std::regex_match(label, match, components) || std::regex_match(label, match, contact)) {
    // Both patterns put the sphere in group 1, so the label's first word tells a velocity from a
    // contact place.
    const bool velocity = label.starts_with("velocity");
    const auto& vector = result.at(velocity ? (match[1] == "A" ? "velA" : "velB")
                                            : (match[1] == "A" ? "contactA" : "contactB"));
    // A null vector, as printed when there is no contact, is shown as a note rather than numbers.
    if (vector.is_null())
      return "(no contact)";
    // A velocity is its length and then x, y, z; a contact place is x, y, z.
    const std::size_t x = velocity ? 1 : 0;
    // For velA [36.0555, 34.0, -12.0, -0.0001] this gives "34, -12, 0".
    return joined({plain(vector.at(x)), plain(vector.at(x + 1)), plain(vector.at(x + 2))});
  }
  if (std::regex_match(label, match, centre)) {
    // The step is compared exactly with the CSV's first column. Both sides are parsed by stod, so
    // whole step numbers match.
    const double step = std::stod(match[2]);
    // Columns 1 to 3 hold A's centre and 4 to 6 hold B's. Two decimals turn 0.126 into "0.13".
    const int first = match[1] == "A" ? 1 : 4;
    for (const TrajectoryRow& row : run.trajectory) {
      if (row[0] == step)
        return joined({fixed(row[first], "%.2f"), fixed(row[first + 1], "%.2f"),
                       fixed(row[first + 2], "%.2f")});
    }
    return "(no such step)";
  }
  // Labels no rule knows, such as "speed of A", give nothing.
  return std::nullopt;
}

} // namespace spherion::test
