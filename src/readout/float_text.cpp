#include "float_text.h"

#include <charconv>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define SPHERION_LIBRARY_FLOAT_TEXT 1
#else
#include "float_text_fallback.h"
#endif

namespace spherion {

#ifdef SPHERION_LIBRARY_FLOAT_TEXT

char* writeShortest(char* first, char* last, double value)
{
  return std::to_chars(first, last, value).ptr;
}

char* writeShortestScientific(char* first, char* last, double value)
{
  return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
}

ReadResult readDouble(const char* first, const char* last, double& value)
{
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  return {ptr, ec};
}

#else

char* writeShortest(char* first, char* last, double value)
{
  return fallback::writeShortest(first, last, value, false);
}

char* writeShortestScientific(char* first, char* last, double value)
{
  return fallback::writeShortest(first, last, value, true);
}

ReadResult readDouble(const char* first, const char* last, double& value)
{
  return fallback::readDouble(first, last, value);
}

#endif

} // namespace spherion
