/*
 * Two helpers for the sweep tests: writeFile stores text byte for byte and returns its path, and
 * linesOf splits text at newlines, with no empty piece after a final one.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace spherion::test {

inline std::string writeFile(const std::string& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

inline std::vector<std::string> linesOf(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

} // namespace spherion::test
