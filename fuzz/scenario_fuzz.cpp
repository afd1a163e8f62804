// The scenario reader on arbitrary bytes, as a scenario file or a sweep line brings them:
// it either refuses them with a message or gives a scenario that writes out and reads back
// as itself.
#include "scenario.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
  if (!condition)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  using namespace spherion::scenario;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Scenario base;
  base.massA = "base";
  base.posB = Centre{1, 2, 3};
  const ReadResult read = parseScenario(text, base);
  if (!read.ok()) {
    require(read.problem == Problem::Invalid && !read.message.empty());
    require(read.scenario == base);
    return 0;
  }
  // The parser would stop at a NUL byte; a text that holds one is never taken.
  require(text.find('\0') == std::string_view::npos);
  const ReadResult again = parseScenario(toText(read.scenario));
  require(again.ok());
  require(again.scenario == read.scenario);
  return 0;
}
