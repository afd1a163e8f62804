#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace spherion::test {

// A fresh folder for each test, named by process and count, so tests running beside one
// another never share one; what a write leaves behind shows in names().
class ScratchFolderTest : public testing::Test {
protected:
  void SetUp() override
  {
    static std::atomic<int> counter{0};
    dir = (std::filesystem::path(testing::TempDir()) /
           ("spherion-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
              .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string path(const std::string& name) const { return dir + "/" + name; }
  static void put(const std::string& file, const std::string& text)
  {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string contents(const std::string& file)
  {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Every name in the folder (or in another one), sorted.
  std::vector<std::string> names(const std::string& folder = {}) const
  {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? dir : folder))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  std::string dir;
};

} // namespace spherion::test
