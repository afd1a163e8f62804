/*
 * Puts the batch tool's help into the language chosen for the core texts. languageAsked scans the
 * raw arguments for --lang before CLI11 parses them, so the caller can set the language first.
 * speakHelpInLanguage then relabels CLI11's formatter, the default option group and the help flag,
 * and sets a translated footer that surrounds the untranslated events column list. It must run
 * before options are added, since only later options take the translated group.
 */
#include "batch_help.h"

#include "core_text.h"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace spherion::batch {

namespace {

// The events file's columns are the file's own words, in every language.
constexpr const char* kEventColumns =
    "  kind,time,step,sphere,axes,contact_ax,contact_ay,contact_az,contact_bx,contact_by,\n"
    "  contact_bz,normal_x,normal_y,normal_z,va_before_x,va_before_y,va_before_z,vb_before_x,\n"
    "  vb_before_y,vb_before_z,va_after_x,va_after_y,va_after_z,vb_after_x,vb_after_y,\n"
    "  vb_after_z,momentum_before_x,momentum_before_y,momentum_before_z,momentum_after_x,\n"
    "  momentum_after_y,momentum_after_z,energy_before,energy_after\n";

// Each paragraph is translated on its own and joined with a newline; the column list, which ends
// in its own newline, sits unchanged between the third and fourth paragraphs.
std::string footer()
{
  return SPHERION_TR(
             "BatchHelp",
             "Runs the batch simulation from the given fields and prints its result as one JSON "
             "object.\n"
             "Exit status: 0 done, 2 input rejected (the message on stderr), 64 usage error,\n"
             "65 scenario file not valid, 66 scenario or sweep file not readable,\n"
             "73 trajectory or events file not created, 74 output not written.") +
         "\n" +
         SPHERION_TR("BatchHelp",
                     "A sweep prints one result per line in input order, with the line's \"id\" "
                     "(or its number)\n"
                     "first; a line that does not run gives "
                     "{\"id\":...,\"error\":{\"status\":S,\"message\":...}},\n"
                     "S being the exit status of a single run. The sweep exits 0 when every line "
                     "ran, else 1.") +
         "\n" +
         SPHERION_TR("BatchHelp", "The events file has one row per wall rebound and per "
                                  "sphere-sphere collision, in the\n"
                                  "order of the run, under the header") +
         "\n" + kEventColumns +
         SPHERION_TR(
             "BatchHelp",
             "kind is wall or collision; time is in seconds at ten steps a second, at the moment "
             "within\n"
             "the step. A wall row names the sphere (A or B) and the axes reflected (x, y, z, or "
             "several\n"
             "at a corner) and leaves the rest empty; a collision row leaves those two empty and "
             "gives\n"
             "the centres at contact, the unit normal from B to A, both velocities before and "
             "after,\n"
             "and the total momentum and kinetic energy before and after.") +
         "\n" +
         SPHERION_TR("BatchHelp",
                     "With a restitution below 1 every row ends in one more column, energy_lost:\n"
                     "the kinetic energy the event took.");
}

// Only the exact codes ja and en are recognised; en_US, JA or an empty value give nothing.
std::optional<CoreLanguage> languageCode(std::string_view code)
{
  if (code == "ja")
    return CoreLanguage::Japanese;
  if (code == "en")
    return CoreLanguage::English;
  return std::nullopt;
}

} // namespace

std::optional<CoreLanguage> languageAsked(int argc, const char* const* argv)
{
  std::optional<CoreLanguage> asked;
  // Starts at 1 to skip the program name and stops at --, after which words are operands.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--")
      break;
    std::optional<CoreLanguage> code;
    // The separate form consumes the next argument, so that value is never examined as an option;
    // a trailing --lang with no value is ignored.
    if (arg == "--lang" && i + 1 < argc)
      code = languageCode(argv[++i]);
    else if (arg.starts_with("--lang="))
      code = languageCode(arg.substr(7));
    // An unknown code keeps an earlier one: --lang ja --lang xx gives Japanese.
    if (code)
      asked = code;
  }
  return asked;
}

void speakHelpInLanguage(CLI::App& app)
{
  const auto formatter = app.get_formatter();
  //: CLI11's heading of the help's first line, before the program's name.
  formatter->label("Usage", SPHERION_TR("BatchHelp", "Usage"));
  //: What the usage line says the options go in: [OPTIONS].
  formatter->label("OPTIONS", SPHERION_TR("BatchHelp", "OPTIONS"));
  //: Before the option an option needs: "--jobs N Needs: --sweep".
  formatter->label("Needs", SPHERION_TR("BatchHelp", "Needs"));
  // Sets the group for options added afterwards; options already added keep theirs.
  app.option_defaults()->group(SPHERION_TR("BatchHelp", "Options"));
  app.set_help_flag("-h,--help", SPHERION_TR("BatchHelp", "Print this help message and exit"));
  app.footer(footer());
}

} // namespace spherion::batch
