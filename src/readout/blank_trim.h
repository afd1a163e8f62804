#pragma once

#include <string>

namespace spherion {

// The text without the spaces and tabs around it.
inline std::string trimmedBlanks(const std::string& text)
{
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

} // namespace spherion
