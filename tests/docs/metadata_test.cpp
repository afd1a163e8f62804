// The manual pages and the AppStream file against the program: the options of
// spherion-batch as its --help lists them, and the version in project().
#include "tool_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace spherion::test {
namespace {

const std::string kDataDir = SPHERION_DATA_DIR;

// roff writes a hyphen that must print as one as "\-".
std::string withoutRoffHyphens(std::string text)
{
  // Erasing the backslash leaves the hyphen at `at`, so the next search starts there: "\-\-mass"
  // becomes "-\-mass", then "--mass".
  for (auto at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
    text.erase(at, 1);
  return text;
}

std::set<std::string> longOptions(const std::string& text)
{
  // Two hyphens, a lowercase letter, then lowercase letters, digits or hyphens: "--mass-a"
  // matches, but "-h" and "--A" do not; the set keeps one copy of an option named twice.
  static const std::regex option("--[a-z][a-z0-9-]*");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

// Each option of the help with the default it shows ("--mass-a TEXT=10.0").
std::map<std::string, std::string> helpDefaults(const std::string& help)
{
  // An indented option followed by a token holding "=", with the value after it captured: "
  // --mass-a TEXT=10.0" gives "--mass-a" and "10.0". An option whose argument shows no "=" gets no
  // entry.
  static const std::regex line(R"(^\s+(--[a-z][a-z0-9-]*)\s+\S+=(\S+))");
  std::map<std::string, std::string> defaults;
  std::istringstream lines(help);
  std::smatch match;
  for (std::string text; std::getline(lines, text);) {
    if (std::regex_search(text, match, line))
      defaults[match[1]] = match[2];
  }
  return defaults;
}

// The paragraphs of the page's OPTIONS section, one per option entry.
std::vector<std::string> optionEntries(const std::string& page)
{
  const auto start = page.find("\n.SH OPTIONS\n");
  if (start == std::string::npos)
    return {};
  // If OPTIONS is the last section, `end` is npos and substr takes the rest of the page.
  const auto end = page.find("\n.SH ", start + 1);
  const std::string section = page.substr(start, end - start);
  std::vector<std::string> entries;
  // Splits on each ".TP" request; an entry starts 5 characters on, past "\n.TP\n", so the ".SH
  // OPTIONS" line before the first one is dropped, and the last entry runs to the section's end.
  for (auto at = section.find("\n.TP\n"); at != std::string::npos;) {
    const auto next = section.find("\n.TP\n", at + 1);
    entries.push_back(section.substr(at + 5, next == std::string::npos ? next : next - at - 5));
    at = next;
  }
  return entries;
}

TEST(BatchManPage, DescribesExactlyTheOptionsOfTheHelpWithTheirDefaults)
{
  const ToolRun help = runTool({"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.err;
  const auto listed = longOptions(help.out);
  // Fails early if the help lists too few options to check, rather than passing on near-empty
  // output.
  ASSERT_GE(listed.size(), 10u) << help.out;

  const auto entries = optionEntries(withoutRoffHyphens(readFile(kDataDir + "/spherion-batch.1")));
  ASSERT_FALSE(entries.empty()) << "no OPTIONS section";
  std::map<std::string, std::string> described; // option -> its entry
  for (const auto& entry : entries) {
    // Only an entry's first line, its tag, counts, so an option mentioned in another option's
    // description is not taken as described; a tag naming two spellings maps both to the entry.
    for (const auto& option : longOptions(entry.substr(0, entry.find('\n'))))
      described[option] = entry;
  }
  for (const auto& option : listed)
    EXPECT_TRUE(described.contains(option)) << option << " is in --help but not in the page";
  for (const auto& [option, entry] : described)
    EXPECT_TRUE(listed.contains(option)) << option << " is in the page but not in --help";

  // Confirms the default parsing found something; options missing from the page are skipped here
  // because the loop above already reports them.
  const auto defaults = helpDefaults(help.out);
  EXPECT_TRUE(defaults.contains("--mass-a")) << help.out;
  for (const auto& [option, value] : defaults) {
    if (described.contains(option)) {
      EXPECT_NE(described[option].find("default " + value), std::string::npos)
          << option << " defaults to " << value << " but the page says otherwise";
    }
  }
}

// The column list a document gives, from "kind," to "energy_after", with the line breaks, the
// indentation and roff's bold requests taken out.
std::string columnsIn(const std::string& text)
{
  // The search for the end starts at `start`, so a missing start also gives npos; the 12 added
  // characters keep "energy_after" itself.
  const auto start = text.find("kind,time,");
  const auto end = text.find("energy_after", start);
  if (start == std::string::npos || end == std::string::npos)
    return {};
  std::string columns;
  std::istringstream lines(text.substr(start, end + 12 - start));
  for (std::string line; std::getline(lines, line);) {
    line.erase(0, line.find_first_not_of(' '));
    if (line.starts_with(".B "))
      line.erase(0, 3);
    // Lines join with no separator, so a list wrapped after a comma rejoins: "kind,time," and "
    // .B energy_after" give "kind,time,energy_after".
    columns += line;
  }
  return columns;
}

TEST(EventsFile, ColumnsOfTheHelpThePageAndTheReadmeAreTheHeaderTheToolWrites)
{
  const std::string dir = freshDirectory();
  const ToolRun run = runTool({"--events", dir + "/events.csv"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string written = readFile(dir + "/events.csv");
  // The header is the written file's first line, which every document must reproduce exactly.
  const std::string header = written.substr(0, written.find('\n'));
  ASSERT_TRUE(header.starts_with("kind,")) << header;

  const ToolRun help = runTool({"--help"});
  EXPECT_EQ(columnsIn(help.out), header) << "--help";
  EXPECT_EQ(columnsIn(readFile(kDataDir + "/spherion-batch.1")), header) << "the manual page";
  EXPECT_EQ(columnsIn(readFile(SPHERION_README)), header) << "README.md";
  std::filesystem::remove_all(dir);
}

TEST(ManPages, CarryTheProgramsVersion)
{
  // The ".TH" line quotes its source field, so the quotes are part of what must appear.
  const std::string expected = "\"Spherion " SPHERION_VERSION_MAJOR_MINOR "\"";
  for (const char* page : {"spherion.1", "spherion-batch.1"}) {
    const std::string text = readFile(kDataDir + "/" + page);
    const std::string title = text.substr(0, text.find('\n'));
    EXPECT_TRUE(title.starts_with(".TH ")) << page;
    EXPECT_NE(title.find(expected), std::string::npos) << page << ": " << title;
  }
}

TEST(Metainfo, NewestReleaseIsTheProjectVersion)
{
  const std::string text = readFile(kDataDir + "/org.example.spherion.metainfo.xml");
  // regex_search returns the first release, so the release listed first is taken as the newest.
  static const std::regex release(R"re(<release\s+version="([^"]+)")re");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(text, match, release));
  EXPECT_EQ(match[1].str(), std::string(SPHERION_VERSION));
}

// The package's release history starts with this version, on the day the AppStream file
// gives it.
TEST(Changelog, NewestEntryIsTheProjectVersionOnTheMetainfosDay)
{
  const std::string changelog = readFile(kDataDir + "/changelog");
  // Without a multiline flag, "^" anchors at the start of the file, so the newest entry must open
  // it.
  static const std::regex entry(R"(^spherion \(([^)]+)\) \S+; urgency=\S+\n)");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(changelog, match, entry)) << changelog.substr(0, 80);
  EXPECT_EQ(match[1].str(), std::string(SPHERION_VERSION));

  // The first trailer belongs to the newest entry; it captures day, month abbreviation and year
  // after the two spaces and weekday.
  static const std::regex trailer(R"(\n -- [^<\n]+<[^>\n]+>  \w{3}, (\d{1,2}) (\w{3}) (\d{4}) )");
  ASSERT_TRUE(std::regex_search(changelog, match, trailer)) << "no trailer line";
  static const std::map<std::string, std::string> months = {
      {"Jan", "01"}, {"Feb", "02"}, {"Mar", "03"}, {"Apr", "04"}, {"May", "05"}, {"Jun", "06"},
      {"Jul", "07"}, {"Aug", "08"}, {"Sep", "09"}, {"Oct", "10"}, {"Nov", "11"}, {"Dec", "12"}};
  ASSERT_TRUE(months.contains(match[2].str())) << match[2];
  // A one-digit day is padded and the month mapped, so day "5" of "Jul" becomes "07-05", the
  // year-month-day form the AppStream date is compared in.
  const std::string day = match[1].str().size() == 1 ? "0" + match[1].str() : match[1].str();
  const std::string date = match[3].str() + "-" + months.at(match[2].str()) + "-" + day;

  const std::string metainfo = readFile(kDataDir + "/org.example.spherion.metainfo.xml");
  // The version and date attributes must come in that order, with only whitespace between them.
  static const std::regex release(R"re(<release\s+version="([^"]+)"\s+date="([^"]+)")re");
  ASSERT_TRUE(std::regex_search(metainfo, match, release));
  EXPECT_EQ(match[1].str(), std::string(SPHERION_VERSION));
  EXPECT_EQ(match[2].str(), date);
}

// Debian's machine-readable copyright: every licence a paragraph names has its text.
TEST(Copyright, EveryLicenceNamedHasItsText)
{
  const std::string copyright = readFile(kDataDir + "/copyright");
  EXPECT_TRUE(copyright.starts_with(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  std::set<std::string> named, withText;
  // Each "Files:" paragraph, skipping lazily to its first "License:" line and capturing that
  // line's licence expression.
  static const std::regex files(R"(\nFiles: [^\n]+\n(?:[^\n]+\n)*?License: ([^\n]+)\n)");
  for (std::sregex_iterator it(copyright.begin(), copyright.end(), files), end; it != end; ++it) {
    std::istringstream names((*it)[1].str());
    // Connectives are dropped, so "GPL-2+ or MIT" names two licences.
    for (std::string name; names >> name;) {
      if (name != "and" && name != "or")
        named.insert(name);
    }
  }
  // A stand-alone licence paragraph: a blank line, "License:" with a single name, then a text line
  // that begins with a space.
  static const std::regex text(R"(\n\nLicense: (\S+)\n )");
  for (std::sregex_iterator it(copyright.begin(), copyright.end(), text), end; it != end; ++it)
    withText.insert((*it)[1].str());
  // Confirms the paragraph parsing works on two licences the file must name, before checking that
  // each name has its text.
  EXPECT_TRUE(named.contains("IPA-1")) << "the embedded IPAGothic glyphs";
  EXPECT_TRUE(named.contains("none-granted")) << "the project's own files";
  for (const std::string& name : named)
    EXPECT_TRUE(withText.contains(name)) << name << " has no text";
}

} // namespace
} // namespace spherion::test
