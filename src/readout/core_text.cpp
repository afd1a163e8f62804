/*
 * Keeps one process-wide lookup for the core's marked texts, read atomically by coreText, and
 * fills numbered markers in a single left-to-right pass, so substituted text is never scanned
 * again.
 */
#include "core_text.h"

#include <atomic>
#include <vector>

namespace spherion {

namespace {

std::atomic<TextLookup> lookupInPlace{nullptr};

} // namespace

void setTextLookup(TextLookup lookup)
{
  lookupInPlace.store(lookup);
}

std::string coreText(const char* context, const char* source)
{
  const TextLookup lookup = lookupInPlace.load();
  return lookup ? lookup(context, source) : std::string(source);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args)
{
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto n = static_cast<std::size_t>(next - '1');
    // For a next that is not a digit, n wraps to a huge value but is never used. "%2" with one
    // argument gives n = 1, which is not below 1, so "%2" stays literal.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
      out += values[n];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

} // namespace spherion
