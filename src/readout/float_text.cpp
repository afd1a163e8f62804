/*
 * Converts doubles to and from text through one of two implementations, chosen at compile time.
 * std::to_chars and std::from_chars are used when the library's feature macro says they handle
 * doubles; otherwise the fallback header and {fmt} are used. Each writer returns the end of the
 * text it wrote, and readDouble returns where parsing stopped along with an error code.
 */
#include "float_text.h"

#include <charconv>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// __cpp_lib_to_chars is set by <charconv>, which is why that header comes first; 201611 or above
// marks floating-point support.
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

char* writeFixed(char* first, char* last, double value, int decimals)
{
  return std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr;
}

char* writeGeneral(char* first, char* last, double value, int digits)
{
  return std::to_chars(first, last, value, std::chars_format::general, digits).ptr;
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

char* writeFixed(char* first, char* last, double value, int decimals)
{
  const auto room = static_cast<std::size_t>(last - first);
  // The nested "{}" in the precision lets decimals set the digits after the point at run time.
  return fmt::format_to_n(first, room, "{:.{}f}", value, decimals).out;
}

char* writeGeneral(char* first, char* last, double value, int digits)
{
  const auto room = static_cast<std::size_t>(last - first);
  return fmt::format_to_n(first, room, "{:.{}g}", value, digits).out;
}

ReadResult readDouble(const char* first, const char* last, double& value)
{
  return fallback::readDouble(first, last, value);
}

#endif

} // namespace spherion
