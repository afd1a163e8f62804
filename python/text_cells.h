#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace spherion::python {

// Texts for many cells, kept in slots of one size: a sweep allocates them once, and threads
// fill distinct cells without a lock. The rare text too long for a slot is kept aside.
// A cell never set is an empty text.
class TextCells {
public:
  explicit TextCells(std::size_t cells);

  // Safe from several threads at once for distinct cells.
  void set(std::size_t cell, std::string_view text);

  // A NumPy array of str of the given shape, as wide as the longest text. Needs the GIL.
  pybind11::object toNumpy(const std::vector<pybind11::ssize_t>& shape) const;

private:
  static constexpr std::size_t kSlot = 23;
  static constexpr std::uint8_t kAside = 0xff; // the length of a text kept aside

  std::string_view text(std::size_t cell) const;

  std::size_t cells_;
  std::vector<std::uint8_t> lengths_;
  std::unique_ptr<char[]> slots_; // written only where a text is set
  mutable std::mutex asideMutex_;
  std::unordered_map<std::size_t, std::string> aside_;
};

} // namespace spherion::python
